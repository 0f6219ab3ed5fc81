#pragma once

#include "hall/shell/game_window.h"

#include <string_view>

namespace hall {

/// Tag 81: the guide of the three mahjong tables; it is opened with nothing.
struct GuideArgs {};

} // namespace hall

namespace legacy {

/// The guide for a new player of the three mahjong tables: Shanghai, Guangdong and national-standard. The arrows and
/// the three characters choose one, the bubble asks about it, and quick start or close ends the guide.
class GuidePopu : public hall::Popup<hall::GuideArgs> {
public:
    /// The tables by node prefix, from left to right.
    static constexpr std::string_view kTables[] = {"shmj", "gdmj", "gbmj"};

    using Popup::Popup;

    std::size_t chosen() const { return m_chosen; }

private:
    void initView(const hall::GuideArgs& args) override;
    void choose(std::size_t table);

    std::size_t m_chosen = 1;
};

/// Gives tag 81 its class for as long as the window manager lives.
void linkGuidePopu();

} // namespace legacy
