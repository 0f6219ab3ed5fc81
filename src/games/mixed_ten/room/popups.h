#pragma once

#include "hall/shell/game_window.h"

namespace mixed_ten {

/// The Mixed Ten room's popup tags. Other games use the same numbers for popups of their own, so the room registers
/// its rows for as long as it lives.
namespace WindowTag {
inline constexpr hall::Tag<> RoomHelpPopu{1003};
} // namespace WindowTag

/// Adds the room's popups to the window manager while `room` lives.
void mixedTenPopuInit(core::Object& room);

/// The rules and the way a hand pays, on two tabs that each scroll one picture.
class RoomHelpPopu : public hall::Popup<> {
public:
    using Popup::Popup;

    static constexpr std::string_view kTabs[] = {"view_ruleBtn", "view_accountBtn"};
    static constexpr std::string_view kPages[] = {"sc_rule", "sc_account"};

private:
    void initView() override;
    void select(std::size_t tab);

    bool m_rulesRead = false; ///< the rules have been scrolled to their end, and the cue that more lies below goes
};

} // namespace mixed_ten
