/*
 * Shows the rules and scoring patterns of the mahjong tables, two scroll lists for each game,
 * filled page by page. initView creates the lists hidden and picks a game. From then on a chosen
 * game, a tapped tab and a reached bottom all run through onClickTab, which adds the next page, if
 * any is left, and shows that list alone. loadPage does the paging, and the entry functions lay
 * out one item and return its height, which places the item after it. Load counters and data are
 * kept by game, so a hidden list keeps its pages.
 */
#include "legacy/hall/mahjong_help/help_popu.h"

#include "core/system.h"
#include "hall/data/game_setting.h"
#include "hall/shell/window_manager.h"
#include "legacy/hall/mahjong/ornament.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scroll_view.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <fmt/format.h>

#include <algorithm>

namespace legacy {

namespace {

using mahjong::FanText;
using mahjong::RuleText;

constexpr core::Color kYellow{255, 230, 0};
constexpr core::Color kWhite{255, 255, 255};
constexpr float kHeadingSize = 32;
constexpr float kTextSize = 26;
constexpr float kGap = 20;
constexpr float kTileOverlap = 5;
constexpr float kKongRaise = 22;
constexpr float kKongDrop = 10;
constexpr float kTileScale = 0.8F;
constexpr float kFaceShift = -15;

// The three arrays run in step: one index stands for a game, its button and the shape of that
// button's image, so a change to one needs the same change in the others.
constexpr MahjongGame kGames[] = {MahjongGame::GBMJ, MahjongGame::GDMJ, MahjongGame::SHMJ, MahjongGame::HBMJ};
constexpr const char* kVariantButtons[] = {"btn_guobiao", "btn_guangdong", "btn_shanghai", "btn_hebei"};
constexpr const char* kVariantImages[] = {"left", "mid", "mid", "right"};

// Hands back the text node because callers need its measured size to place what follows.
core::DrawingBase& line(core::DrawingBase& page, const std::string& text, float size, core::Color colour, float y) {
    auto& shown = page.add<ui::Text>(text, core::TextOptions{.fontSize = size, .color = colour});
    shown.setPos(0, y);
    return shown;
}

/// The next page of a list: ten items at least, or all that remain; past ten it goes on while it is no taller than
/// the list, so that it ends with the item that first takes it past. None once the list is whole.
template <class Item, class Entry>
core::Owned<core::DrawingBase> loadPage(const std::vector<Item>& items, int& load, float width, float height,
                                        Entry entry) {
    const auto count = static_cast<int>(items.size());
    if (load >= count)
        return {};
    auto page = core::make<ui::Node>();
    float y = 0;
    // load counts the items already shown and items are numbered from 1 here, so after a first
    // page of 10 the next starts at 11.
    const int start = load + 1;
    for (int i = start; i <= count; ++i) {
        // i - start is the number of items already on this page, and y their height. Both must be
        // past their limits to stop, so short items go on filling the page.
        if (i - start >= HelpPopu::kPageItems && y > height)
            break;
        // load refers to the caller's counter; advancing it with each item is what lets the next
        // call go on from here.
        ++load;
        y += entry(*page, items[static_cast<std::size_t>(i - 1)], y);
    }
    page->setSize(width, y);
    return page;
}

} // namespace

MahjongTile::MahjongTile(int code)
    : m_code(code), m_face(add<ui::Image>(core::ImageSource(fmt::format("mahjong/face_{}.png", code)))) {
    // Added after the face, so it is the levels that put it behind.
    auto& background = add<ui::Image>(core::ImageSource("mahjong/tile_bg.png"));
    background.setLevel(0);
    m_face.setLevel(1);
    // The face sits low on a fresh tile: an example hand lifts it into place.
    m_face.setAlign(core::kAlignCenter);
    // This is +15; the shift of -15 in createCards brings the offset back to 0.
    m_face.setPos(0, -kFaceShift);
    background.setAlign(core::kAlignTopLeft);
    setSize(background.getSize());
}

// Multiplies the current sizes, so calls add up: 0.8 twice leaves 0.64. Positions stay as they
// are, the face's offset included.
void MahjongTile::scaleCardTo(float sx, float sy) {
    for (core::DrawingBase* part : getChildren())
        part->setSize(part->getSize().width * sx, part->getSize().height * sy);
    setSize(getSize().width * sx, getSize().height * sy);
}

void MahjongTile::shiftCardMove(float dx, float dy) {
    m_face.setPos(m_face.getPos().x + dx, m_face.getPos().y + dy);
}

// Gives nothing for an empty hand, which fanEntry takes as no row to add.
core::Owned<core::DrawingBase> createCards(const std::vector<int>& cards) {
    if (cards.empty())
        return {};
    auto row = core::make<ui::Node>();
    // A kong anywhere lowers the whole row to make room for its raised tile, so it has to be known
    // before the first tile is placed.
    bool kong = false;
    for (std::size_t i = 3; i < cards.size(); ++i)
        kong = kong || (cards[i] == cards[i - 1] && cards[i] == cards[i - 2] && cards[i] == cards[i - 3]);
    const float drop = kong ? kKongDrop : 0;
    float x = 0;
    float height = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        auto& tile = row->add<MahjongTile>(cards[i]);
        tile.setAlign(core::kAlignTopLeft);
        // Read before scaleCardTo shrinks the tile, so the steps use the full width: a tile 60
        // wide moves x on by 55 and is then drawn 48 wide.
        const core::Size size = tile.getSize();
        // With tiles 60 wide, three equal ones sit at 0, 55 and 110 and x is 165. The fourth goes
        // to 165 - 2 * 55 = 55, at height 10 - 22 = -12. x does not move on, so the next tile
        // follows the third without a hole.
        const bool onTop = i >= 3 && cards[i] == cards[i - 1] && cards[i] == cards[i - 2] && cards[i] == cards[i - 3];
        if (onTop) {
            // The fourth of a kong lies on the middle one of the three, raised.
            tile.setPos(x - 2 * (size.width - kTileOverlap), drop - kKongRaise);
            height = std::max(height, size.height + drop);
        } else {
            tile.setPos(x, drop);
            x += size.width - kTileOverlap;
            height = std::max(height, size.height);
        }
        tile.scaleCardTo(kTileScale, kTileScale);
        tile.shiftCardMove(0, kFaceShift);
    }
    // The width is left at 0; fanEntry uses only the height, to move on to the next entry.
    row->setSize(0, height);
    return row;
}

// The flag raised here is lowered again in dismiss, so the two must stay paired.
HelpPopu::HelpPopu(std::string_view layout) : Popup(layout) {
    hall::gameSetting().setIsSecondScene(true);
}

void HelpPopu::initView(const hall::HelpArgs& args) {
    auto& back = find<ui::Button>("btn_back");
    back.enableAnim(false);
    back.setOnClick({*this, [this] { dismiss(); }});
    for (std::size_t i = 0; i < std::size(kGames); ++i) {
        auto& button = find<ui::Button>(kVariantButtons[i]);
        button.setDebugName(std::string("HelpPopu:") + kVariantButtons[i]);
        button.enableAnim(false);
        button.setOnClick({*this, [this, game = kGames[i]] { onClickHelp(game); }});
    }
    for (const auto& [name, list] : {std::pair{"btn_rule", List::Rule}, std::pair{"btn_fan", List::Fan}}) {
        auto& tab = find<ui::Button>(name);
        tab.enableAnim(false);
        tab.setOnClick({*this, [this, list] {
                            // No game is chosen until onClickHelp has run once; a tab tapped
                            // before that does nothing.
                            if (mCurHelp)
                                onClickTab(*mCurHelp, list, true);
                        }});
    }
    auto& content = find("view_content");
    const core::Size size = content.getSize();
    for (const MahjongGame game : kGames) {
        Lists& lists = listsOf(game);
        for (const List list : {List::Rule, List::Fan}) {
            auto& view = content.add<ui::ScrollViewEx>(core::Rect{0, 0, size.width, size.height}, false);
            view.setName(fmt::format("list_{}_{}", static_cast<int>(game), static_cast<int>(list)));
            view.setDirection(ui::kVertical);
            view.setScrollBarWidth(8);
            view.setVisible(false);
            // Passes false for reset, so the new page is added below and the list stays where the
            // reader is.
            view.setOnReachBottom({view, [this, game, list] { onClickTab(game, list, false); }});
            (list == List::Rule ? lists.rule : lists.fan) = view;
        }
    }
    swingOrnament(find("img_decorate_r2"), find("img_decorate_r"));
    // Without a type the help opens on GBMJ. A type outside the four, such as 7, matches no entry:
    // no list is shown and the tabs stay idle until a game's button is tapped.
    const int type = args.gameType.value_or(static_cast<int>(MahjongGame::GBMJ));
    if (const auto* game = std::ranges::find(kGames, static_cast<MahjongGame>(type)); game != std::end(kGames))
        onClickHelp(*game);
}

int HelpPopu::loaded(MahjongGame game, List list) const {
    return list == List::Rule ? listsOf(game).ruleLoad : listsOf(game).fanLoad;
}

// Dereferences what initView stored, so it must not be called before the lists are made.
ui::ScrollViewEx& HelpPopu::listOf(MahjongGame game, List list) const {
    return *(list == List::Rule ? listsOf(game).rule : listsOf(game).fan);
}

// Opens on the rules, even when the patterns of another game were on show. The game is handed on
// as an argument because mCurHelp changes only at the end.
void HelpPopu::onClickHelp(MahjongGame game) {
    onClickTab(game, List::Rule, true);
    for (std::size_t i = 0; i < std::size(kGames); ++i) {
        const bool chosen = kGames[i] == game;
        auto& button = find<ui::Button>(kVariantButtons[i]);
        button.setFile(
            core::ImageSource(fmt::format("common/scenc_title_{}_bg{}.png", kVariantImages[i], chosen ? 2 : 1)));
        button.find<ui::Text>("text_title").setTextColor(chosen ? kYellow : kWhite);
    }
    mCurHelp = game;
}

void HelpPopu::onClickTab(MahjongGame game, List list, bool reset) {
    ui::ScrollViewEx& view = listOf(game, list);
    const float width = view.getSize().width;
    const float height = view.getSize().height;
    // Each call asks for one more page, on a tapped tab as well as at the bottom, until the list
    // is whole and nothing comes back.
    auto page = list == List::Rule ? loadRule(game, width, height) : loadFan(game, width, height);
    if (page) {
        // The length is taken before the page goes in, when it still marks the end of the earlier
        // pages.
        page->setPos(0, static_cast<float>(view.getViewLength()));
        view.addChild(std::move(page));
    }
    // Hiding all of them first spares keeping track of which list was visible.
    for (const MahjongGame each : kGames) {
        listOf(each, List::Rule).setVisible(false);
        listOf(each, List::Fan).setVisible(false);
    }
    view.setVisible(true);
    for (const auto& [name, tab] : {std::pair{"btn_rule", List::Rule}, std::pair{"btn_fan", List::Fan}}) {
        auto& button = find<ui::Button>(name);
        const bool chosen = tab == list;
        button.setFile(core::ImageSource(chosen ? "help/selected.png" : "help/unselected.png"));
        button.find<ui::Text>("text_title").setTextColor(chosen ? kYellow : kWhite);
    }
    if (reset)
        view.gotoTop();
}

core::Owned<core::DrawingBase> HelpPopu::loadRule(MahjongGame game, float width, float height) {
    Lists& lists = listsOf(game);
    // The table is fetched when its list is first needed and kept, as later pages continue in the
    // same data by index.
    if (!lists.mRuleData)
        lists.mRuleData = mahjong::ruleTable(game);
    return loadPage(*lists.mRuleData, lists.ruleLoad, width, height,
                    [this, width](core::DrawingBase& page, const RuleText& item, float y) {
                        return ruleEntry(page, item, y, width);
                    });
}

// Works like loadRule, but with a counter of its own, so the two lists of a game advance
// independently.
core::Owned<core::DrawingBase> HelpPopu::loadFan(MahjongGame game, float width, float height) {
    Lists& lists = listsOf(game);
    if (!lists.mFanData)
        lists.mFanData = mahjong::fanTable(game);
    return loadPage(*lists.mFanData, lists.fanLoad, width, height,
                    [this, width](core::DrawingBase& page, const FanText& item, float y) {
                        return fanEntry(page, item, y, width);
                    });
}

float HelpPopu::ruleEntry(core::DrawingBase& page, const RuleText& item, float y, float width) {
    // A title makes the whole entry a heading; its term and description are then not read.
    if (!item.title.empty())
        return line(page, item.title, kHeadingSize, kYellow, y).getSize().height + kGap;
    // A rule's row is as tall as its explanation.
    return termRow(page, item.term, item.description, y, width).second + kGap;
}

// Stacks up to three parts, each skipped when empty, and returns their total height. With a group
// heading 30 high, a term of 30 and an explanation of 64, the hand starts at y + (30 + 20) + (64 +
// 20) = y + 134. An entry with no part takes no height.
float HelpPopu::fanEntry(core::DrawingBase& page, const FanText& item, float y, float width) {
    if (!item.title.empty())
        return line(page, item.title, kHeadingSize, kYellow, y).getSize().height + kGap;
    float height = 0;
    if (!item.fan.empty())
        height += line(page, item.fan, kTextSize, kWhite, y).getSize().height + kGap;
    if (!item.term.empty()) {
        const auto [term, description] = termRow(page, item.term, item.description, y + height, width);
        // The taller of the two counts, so that neither a long explanation nor a term beside a
        // short one runs into the next part.
        height += std::max(term, description) + kGap;
    }
    if (auto cards = createCards(item.cards)) {
        cards->setPos(0, y + height);
        // The height must be read before the row is moved into the page.
        height += cards->getSize().height + kGap;
        page.addChild(std::move(cards));
    }
    return height;
}

// The explanation gets the width that the term leaves: in a list 800 wide, a term of 120 leaves
// 680, starting at x 120. Returns the term's height, then the explanation's.
std::pair<float, float> HelpPopu::termRow(core::DrawingBase& page, const std::string& term,
                                          const std::string& description, float y, float width) {
    auto& shown = line(page, term, kTextSize, kWhite, y);
    const float termWidth = shown.getSize().width;
    auto& text = page.add<ui::TextView>(description, core::TextOptions{.size = {width - termWidth, 0},
                                                                       .fontSize = kTextSize,
                                                                       .color = kYellow,
                                                                       .multiLines = core::kTextMultiLines});
    text.setPos(termWidth, y);
    return {shown.getSize().height, text.getSize().height};
}

// Lowers the flag before the base class closes the popup, whatever that call then returns.
bool HelpPopu::dismiss(const hall::Dismissal& how) {
    hall::gameSetting().setIsSecondScene(false);
    return Popup::dismiss(how);
}

void linkHelpPopu() {
    hall::windowManager().link<HelpPopu>(hall::WindowTag::HelpPopu);
}

} // namespace legacy
