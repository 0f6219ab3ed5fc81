#pragma once

#include "hall/shell/game_window.h"
#include "legacy/hall/mahjong/help_texts.h"
#include "ui/node.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace hall {

/// Tag 9: the mahjong help, opened on the table of `gameType` (a `MahjongGame`; Guobiao when absent).
struct HelpArgs {
    std::optional<int> gameType{};
};

} // namespace hall

namespace ui {
class ScrollViewEx;
}

namespace legacy {

/// A mahjong tile: its background and its face, both drawn small for an example hand.
class MahjongTile : public ui::Node {
public:
    explicit MahjongTile(int code);

    int code() const { return m_code; }
    void scaleCardTo(float sx, float sy);
    void shiftCardMove(float dx, float dy);

private:
    int m_code;
    core::DrawingBase& m_face;
};

/// A row of tiles for an example hand: the fourth and later of a run of equal tiles lie on the run's middle tile,
/// raised. None for no tiles.
core::Owned<core::DrawingBase> createCards(const std::vector<int>& cards);

/// The rules and the scoring patterns of the four mahjong tables, each list built a page at a time as it is shown.
class HelpPopu : public hall::Popup<hall::HelpArgs> {
public:
    enum class List { Rule = 1, Fan = 2 };
    static constexpr int kVariants = 4;
    static constexpr int kPageItems = 10;

    explicit HelpPopu(std::string_view layout);

    bool dismiss(const hall::Dismissal& how = {}) override;

    std::optional<MahjongGame> current() const { return mCurHelp; }
    /// How many items of a list have been built into it.
    int loaded(MahjongGame game, List list) const;
    ui::ScrollViewEx& listOf(MahjongGame game, List list) const;

    void onClickHelp(MahjongGame game);
    void onClickTab(MahjongGame game, List list, bool reset);

private:
    void initView(const hall::HelpArgs& args) override;
    core::Owned<core::DrawingBase> loadRule(MahjongGame game, float width, float height);
    core::Owned<core::DrawingBase> loadFan(MahjongGame game, float width, float height);
    float ruleEntry(core::DrawingBase& page, const mahjong::RuleText& item, float y, float width);
    float fanEntry(core::DrawingBase& page, const mahjong::FanText& item, float y, float width);
    /// The heights of the term and of its explanation beside it.
    std::pair<float, float> termRow(core::DrawingBase& page, const std::string& term, const std::string& description,
                                    float y, float width);

    struct Lists {
        core::Weak<ui::ScrollViewEx> rule;
        core::Weak<ui::ScrollViewEx> fan;
        std::optional<std::vector<mahjong::RuleText>> mRuleData;
        std::optional<std::vector<mahjong::FanText>> mFanData;
        int ruleLoad = 0;
        int fanLoad = 0;
    };

    Lists& listsOf(MahjongGame game) { return m_lists[static_cast<std::size_t>(game) - 1]; }
    const Lists& listsOf(MahjongGame game) const { return m_lists[static_cast<std::size_t>(game) - 1]; }

    std::array<Lists, kVariants> m_lists;
    std::optional<MahjongGame> mCurHelp;
};

/// Gives tag 9 its class for as long as the window manager lives.
void linkHelpPopu();

} // namespace legacy
