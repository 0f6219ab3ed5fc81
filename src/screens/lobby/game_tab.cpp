/*
 * Builds the lobby's game panel and runs its category switches, entrance slides, beginner guide
 * and tile taps. The constructor makes the four pagers, fills them from the game ids and only then
 * selects a category, because select() animates tiles that must already exist. select() alone
 * changes m_selected and stores the choice in the game settings; title buttons and the pagers' end
 * callbacks lead to it. Taps reach quickStart() or chooseRoom(), which both ask offerRelief()
 * first. Category numbers run from 1, while the arrays behind them start at 0.
 */
#include "screens/lobby/game_tab.h"

#include "common/base_layer.h"
#include "common/constants.h"
#include "effects/alarm_tip.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/settings.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "screens/lobby/lobby_game_button.h"
#include "strings/common.h"
#include "strings/lobby.h"
#include "strings/table.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/tab_view.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace screens {

using namespace std::chrono_literals;
using core::Ease;
namespace WindowTag = hall::WindowTag;

namespace {

// Ties a category to the layout: title and holder are node names to search for, and holder also
// names the pager put inside it. The type is compared with the type in the user's game list;
// Recent is filled from the play record instead.
struct Category {
    const char* title;
    common::StringId caption;
    const char* holder;
    const char* type;
};

// One node can run animations in different slots side by side. Slide and settle are both
// translations, but enterHallAnim() sets the two on the same node at once, so they need separate
// slots.
enum Slot { kSlideSlot = 1, kFadeSlot, kSettleSlot, kPulseSlot };

constexpr int kRecent = 1;
constexpr int kMaxRecent = 2;
constexpr int kTilesPerPage = 4;
constexpr base::Chips kLeastMoney = 1000;
constexpr core::Millis kAnimTime = 150ms;
constexpr core::Millis kIntervalTime = 50ms;
constexpr core::Millis kDelayAll = 350ms;
constexpr core::Millis kHighlightTime = 200ms;
constexpr float kDesignWidth = 1280;

// A page is two by two, indexed by position % kTilesPerPage: 0 and 1 share the first y, 2 and 3
// the second.
constexpr std::array<core::Vec2, kTilesPerPage> kSlots{{{20, -10}, {350, -10}, {20, 200}, {350, 200}}};

// The order defines the category numbers 1 to 4, which are also stored in the game settings as
// typeIndex; a reordering would make a remembered number open another category.
const std::array<Category, 4>& categories() {
    static const std::array<Category, 4> table{{
        {"view_recent", STR_TYPE_RECENT, "tab_recent", ""},
        {"view_card", STR_TYPE_CARD, "tab_card", "card"},
        {"view_dice", STR_TYPE_DICE, "tab_dice", "dice"},
        {"view_chess", STR_TYPE_CHESS, "tab_chess", "chess"},
    }};
    return table;
}

/// The main tile's and the category panel's distance from the screen's sides on the canvas.
constexpr float kSideMargin = 34;

// On a screen wider than the canvas the two anchors would pull the main tile and the category panel apart; the spare
// width goes to the sides instead, so that the pair keeps its gap in the middle of the screen.
void keepPairTogether(core::DrawingBase& main, core::DrawingBase& other, float width) {
    // At a width of 1480 the spare 200 is halved, giving a margin of 34 + 100 = 134; at 1280 or
    // less it stays 34.
    const float margin = kSideMargin + std::max(0.0f, width - kDesignWidth) / 2;
    main.setPos(margin, main.getPos().y);
    other.setPos(margin, other.getPos().y);
}

} // namespace

float screenWidth(const core::DrawingBase& filling) {
    return std::max(kDesignWidth, filling.getSize().width);
}

GameTab::GameTab() : m_bg(addChild(ui::SceneLoader::load(common::hallLayout("lobbyGameTab")))) {
    m_bg.setAlign(core::kAlignCenter);
    setSize(m_bg.getSize());
    setFillParent();
    for (int i = 1; i <= 4; ++i) {
        const Category& category = categories()[i - 1];
        auto& title = find(category.title);
        title.find<ui::Text>("text_button").setText(category.caption);
        title.find<ui::Button>("btn_unselect").setOnClick({*this, [this, i] { select(i); }});

        auto& holder = find(category.holder);
        auto& pager = holder.addChild(core::make<ui::TabViewEx>(core::Rect({}, holder.getSize())));
        pager.setDirection(ui::kHorizontal);
        pager.setScrollAlways(true);
        pager.setName(category.holder);
        pager.setFillParent();
        m_pagers[i - 1] = &pager;
        // The categories form a ring: the start of 1 leads to 4, and the end of 4 leads to 1.
        pager.setArriveStartCallback({*this, [this, i] {
                                          select(i == 1 ? 4 : i - 1);
                                          hideGuide();
                                      }});
        pager.setArriveEndCallback({*this, [this, i] {
                                        select(i == 4 ? 1 : i + 1);
                                        hideGuide();
                                    }});
        pager.setTabChangedCallback({*this, [this](int current, int previous) {
                                         // Only the page changes here; the stored category is read
                                         // back first so that it survives the write.
                                         auto pos =
                                             hall::gameSetting().getLastGameTabPos().value_or(hall::GameTabPos{});
                                         pos.tabIndex = current;
                                         hall::gameSetting().setLastGameTabPos(pos);
                                         if (current != previous)
                                             hideGuide();
                                     }});
    }

    // The three fillers share one list of ids. Its first entry becomes the main tile, and
    // addRecentGame() counts on that when it leaves this game out.
    const auto games = hall::app().getGameIds();
    addMainButton(games);
    addRecentGame(games);
    addTabGameButton(games);

    const auto remembered = hall::gameSetting().getLastGameTabPos();
    if (remembered) {
        // A stored number outside 1 to 4 would index past the tables, so it is clamped.
        select(std::clamp(remembered->typeIndex, 1, 4));
        // The page is checked against today's tab count, as the category may hold fewer games than
        // when it was stored. The value is a copy, so the write inside select() does not disturb
        // it.
        if (remembered->tabIndex >= 1 && remembered->tabIndex <= pager(m_selected).getTabCount())
            pager(m_selected).scrollToTabIndex(remembered->tabIndex);
    } else {
        hall::gameSetting().setLastGameTabPos(hall::GameTabPos{});
        select(kRecent);
    }
}

void GameTab::addMainButton(const std::vector<int>& games) {
    if (games.empty())
        return;
    // Without games m_mainGameBtn stays null, which is why its users test it.
    auto& tile = find("view_main").addChild(core::make<LobbyGameButton>(games.front(), true));
    tile.setAlign(core::kAlignTop);
    tile.setName("btn_mainGame");
    initButtonClick(tile);
    m_mainGameBtn = &tile;
}

// Fills page one of Recent: the second game, marked hot, in slot 2, two played games in slots 0
// and 1, and the private room in slot 3. With games A, B, C, D and a record of D, A: A is the main
// tile, B takes slot 2, D slot 0, A is skipped as already shown, and C fills slot 1.
void GameTab::addRecentGame(const std::vector<int>& games) {
    std::set<int> shown;
    const auto listed = [&games](int id) { return std::ranges::find(games, id) != games.end(); };
    if (!games.empty() && games[0] > 0)
        shown.insert(games[0]);
    if (games.size() > 1 && games[1] > 0) {
        addGameButton(kRecent, 2, games[1], true);
        shown.insert(games[1]);
    }
    const auto record = hall::gameSetting().playRecord();
    std::vector<int> slots{0, 1};
    std::size_t next = 0;
    // The iterator outlives the loop: the second page goes on from where the first two slots
    // stopped.
    auto recent = record.begin();
    for (; recent != record.end() && next < slots.size(); ++recent) {
        if (listed(*recent) && !shown.contains(*recent)) {
            addGameButton(kRecent, slots[next++], *recent, false);
            shown.insert(*recent);
        }
    }
    // The record gave fewer than two usable games, so the rest of the list fills up, from index 2
    // because 0 and 1 are placed already.
    if (next < kMaxRecent) {
        for (std::size_t i = 2; i < games.size() && next < slots.size(); ++i) {
            if (games[i] > 0 && !shown.contains(games[i])) {
                addGameButton(kRecent, slots[next++], games[i], false);
                shown.insert(games[i]);
            }
        }
    } else {
        // Position 4 is the first slot of page two, and stopping at 8 holds Recent to two pages.
        int position = kTilesPerPage;
        for (; recent != record.end() && position < 2 * kTilesPerPage; ++recent) {
            if (listed(*recent) && !shown.contains(*recent)) {
                position = addGameButton(kRecent, position, *recent, false);
                shown.insert(*recent);
            }
        }
    }
    // With no game tile there is no page, and then the private room is left out as well.
    if (pager(kRecent).getTabCount() > 0)
        addPrivateRoomButton(listed(common::kBuddyRoomID));
}

// Ids the user's game list does not know appear in no category. The loop starts at 2, since Recent
// is not chosen by type.
void GameTab::addTabGameButton(const std::vector<int>& games) {
    const auto& facts = hall::MyUserData().getGameList();
    for (int id : games) {
        const auto site = facts.find(std::to_string(id));
        if (site == facts.end())
            continue;
        for (int i = 2; i <= 4; ++i) {
            if (site->second.type == categories()[i - 1].type)
                m_counts[i - 1] = addGameButton(i, m_counts[i - 1], id, false);
        }
    }
}

// The tile is placed even when the private room is not available; it then shows the maintenance
// picture and a tap does nothing.
void GameTab::addPrivateRoomButton(bool available) {
    auto& page = pageFor(kRecent, 3);
    auto& tile = page.add<ui::Button>("ui/blank.png");
    auto& layout = tile.addChild(ui::SceneLoader::load(common::hallLayout("lobbyGameLayout2")));
    tile.setSize(layout.getSize());
    tile.setPos(kSlots[3]);
    tile.setName("btn_privateRoom");
    tile.find<ui::Text>("text_gameName").setText(STR_PRIVATE_ROOM_NAME);
    tile.find("btn_chooseroom").setVisible(false);
    tile.find<ui::Image>("img_bg").setFile(core::atlas("pintu/lobby")["lobby.gamebg3.png"]);
    auto& picture = tile.find<ui::Image>("img_gamebg");
    picture.setFile(available ? core::atlas("pintu/lobby")["lobby.icon_privateRoom.png"]
                              : core::ImageSource("lobby/icon_maintain.png"));
    tile.setOnClick({*this, [this, available] {
                         if (!available)
                             return;
                         hall::windowManager().showWindow(WindowTag::PrivateRoomPopu, hall::WindowStyle::NORMAL);
                         hideGuide();
                     }});
}

core::DrawingBase& GameTab::pageFor(int category, int position) {
    auto& tabs = pager(category);
    // Positions 0 to 3 give page 1, 4 to 7 page 2. Tabs count from 1, and the loop adds the
    // missing ones up to the wanted page.
    const int page = position / kTilesPerPage + 1;
    while (tabs.getTabCount() < page) {
        auto made = core::make<core::DrawingBase>();
        made->setSize(tabs.getSize());
        tabs.addTab(std::move(made));
    }
    return *tabs.getTab(page);
}

// The background goes with the slot, not the game, so a place looks the same on every page. The
// return value is the next position, ready for the caller's following tile.
int GameTab::addGameButton(int category, int position, int gameId, bool hot) {
    auto& tile = pageFor(category, position).addChild(core::make<LobbyGameButton>(gameId, false));
    const int slot = position % kTilesPerPage;
    tile.setPos(kSlots[slot]);
    tile.find<ui::Image>("img_bg").setFile(core::atlas("pintu/lobby")[fmt::format("lobby.gamebg{}.png", slot)]);
    tile.find("img_hot").setVisible(hot);
    initButtonClick(tile);
    return position + 1;
}

void GameTab::initButtonClick(LobbyGameButton& tile) {
    tile.setOnClickButton([this](LobbyGameButton& pressed) { quickStart(pressed); });
    tile.setOnChooseRoom([this](LobbyGameButton& pressed) { chooseRoom(pressed); });
}

// Swaps the panels in overlapping steps: the highlight slides, the old tiles leave one by one, and
// the new ones follow. Choosing the current category again does nothing.
void GameTab::select(int category) {
    if (category == m_selected)
        return;
    const int previous = m_selected;
    hall::gameSetting().setLastGameTabPos(
        hall::GameTabPos{.typeIndex = category,
                         .tabIndex = hall::gameSetting().getLastGameTabPos().value_or(hall::GameTabPos{}).tabIndex});
    // The title buttons stay disabled until the highlight arrives, so a second tap cannot start
    // another switch during the slide.
    for (const Category& each : categories())
        find(each.title).find<ui::Button>("btn_unselect").setEnable(false);

    auto& holder = find(categories()[category - 1].holder);
    holder.setVisible(true);

    auto& highlight = find("img_select");
    // Centres the highlight on the title, taking view_recent's width for all four: a title at 200
    // that is 160 wide and a highlight of 100 give 200 + 80 - 50 = 230.
    const float target = find(categories()[category - 1].title).getPos().x + find("view_recent").getSize().width / 2 -
                         highlight.getSize().width / 2;
    const float from = highlight.getPos().x;
    // The node moves to its final place at once and the animation supplies the way there as an
    // offset: from 100 to 340 it begins at -240. When the animation ends, the real position is
    // already right.
    highlight.setX(target);
    highlight
        .addPropTranslate(kSlideSlot, {.duration = kHighlightTime, .from = {from - target, 0}, .ease = Ease::BackOut})
        .setEvent({*this, [this] {
                       for (const Category& each : categories())
                           find(each.title).find<ui::Button>("btn_unselect").setEnable(true);
                   }});

    // On the first selection nothing is on show yet, so there is nothing to take away.
    if (previous != 0) {
        auto& old = pager(previous);
        auto& oldHolder = find(categories()[previous - 1].holder);
        std::vector<core::DrawingBase*> leaving;
        if (auto* page = old.getTab(std::max(old.getCurIndex(), 1)))
            leaving = page->getChildren();
        for (std::size_t k = 0; k < leaving.size(); ++k)
            btnHideAnim(*leaving[k], static_cast<int>(k) + 1);
        // Lasts until the final tile has faded: four tiles need 4 * 50 + 150 = 350 ms.
        const auto wait = kIntervalTime * static_cast<int>(leaving.size()) + kAnimTime;
        oldHolder.performWithDelay(
            [&old, &oldHolder, this, previous] {
                // The player may have come back to this category during the wait; hiding it now
                // would empty the panel.
                if (m_selected == previous)
                    return;
                oldHolder.setVisible(false);
                // The next visit animates page one, so the pager must stand there again.
                if (old.getTabCount() > 0)
                    old.scrollToTabIndex(1);
                // btnHideAnim() left the tiles of the page on show invisible, and btnShowAnim()
                // brings back page one only; without this a later page would stay blank.
                for (auto* page : old.getChildren())
                    for (auto* tile : page->getChildren())
                        tile->setVisible(true);
            },
            wait);
    }
    // A category without games has no first tab, and its panel opens empty.
    if (auto* page = pager(category).getTab(1)) {
        const auto tiles = page->getChildren();
        for (std::size_t k = 0; k < tiles.size(); ++k)
            btnShowAnim(*tiles[k], static_cast<int>(k) + 1);
    }
    m_selected = category;
}

// Fade and slide have the same delay and length, so the slide's end event serves both. Removing
// the two props matters: a faded one left in place would keep the tile transparent when it is made
// visible again.
void GameTab::btnHideAnim(core::DrawingBase& tile, int order) {
    const auto delay = kIntervalTime * order;
    tile.addPropTransparency(kFadeSlot, {.duration = kAnimTime, .delay = delay, .from = 1, .to = 0});
    tile.addPropTranslate(kSlideSlot, {.duration = kAnimTime, .delay = delay, .to = {-10, 0}})
        .setEvent({tile, [&tile] {
                       tile.setVisible(false);
                       tile.removeProp(kFadeSlot);
                       tile.removeProp(kSlideSlot);
                   }});
}

void GameTab::btnShowAnim(core::DrawingBase& tile, int order) {
    // The extra kAnimTime makes each new tile start just as the old tile of the same order has
    // gone: the first leaves from 50 to 200 ms, and its successor begins at 200.
    const auto delay = kIntervalTime * order + kAnimTime;
    tile.setVisible(true);
    tile.addPropTransparency(kFadeSlot, {.duration = kAnimTime, .delay = delay, .from = 0, .to = 1});
    tile.addPropTranslate(kSlideSlot, {.duration = kAnimTime, .delay = delay, .from = {-10, 0}});
}

// Nodes rest at their final positions and slide in from offsets beyond the screen's edge, then
// settle with a small 10 unit swing in a second slot.
void GameTab::enterHallAnim() {
    auto& main = find("view_main");
    // Just past the left edge: a tile at 34 that is 500 wide starts at -544.
    const float mainOut = -(main.getAbsolutePos().x + main.getSize().width + 10);
    main.addPropTranslate(kSlideSlot,
                          {.duration = 300ms, .delay = kDelayAll, .from = {mainOut, 0}, .ease = Ease::SinOut});
    // The 650 ms are kDelayAll plus the 300 ms slide written out, so a change to either has to be
    // repeated here and for the other panel.
    main.addPropTranslate(kSettleSlot, {.duration = 500ms, .delay = 650ms, .from = {10, 0}, .ease = Ease::BackOut});
    if (m_mainGameBtn)
        m_mainGameBtn->find("img_gamebg")
            .addPropTransparency(kFadeSlot, {.duration = 300ms, .delay = kDelayAll, .from = 0.2, .to = 1});

    auto& other = find("img_other");
    // Just past the right edge: on a width of 1280 a panel at 700 starts 590 to the right.
    const float otherOut = screenWidth(*this) - other.getAbsolutePos().x + 10;
    other.addPropTranslate(kSlideSlot,
                           {.duration = 300ms, .delay = kDelayAll, .from = {otherOut, 0}, .ease = Ease::SinOut});
    other.addPropTranslate(kSettleSlot, {.duration = 500ms, .delay = 650ms, .from = {-10, 0}, .ease = Ease::BackOut});

    if (auto* page = pager(kRecent).getTab(1)) {
        // The delays go by the page's order of children, not by slot, and the loop stops at
        // whichever list is shorter.
        constexpr std::array<core::Millis, 4> extra{50ms, 200ms, 100ms, 250ms};
        const auto tiles = page->getChildren();
        for (std::size_t k = 0; k < tiles.size() && k < extra.size(); ++k) {
            auto& tile = *tiles[k];
            const float out = screenWidth(*this) - tile.getAbsolutePos().x + 10;
            tile.addPropTranslate(
                kSlideSlot, {.duration = 400ms, .delay = kDelayAll + extra[k], .from = {out, 0}, .ease = Ease::SinOut});
            tile.addPropTranslate(
                kSettleSlot,
                {.duration = 500ms, .delay = kDelayAll + extra[k] + 400ms, .from = {-10, 0}, .ease = Ease::BackOut});
        }
    }
}

void GameTab::onResized() {
    // The guide must move by the same rule as the panel, or its pointers would no longer lie over
    // the tiles.
    keepPairTogether(find("view_main"), find("img_other"), getSize().width);
    if (auto* guide = m_beginerHelp.get())
        keepPairTogether(guide->find("view_main"), guide->find("view_other"), getSize().width);
}

// Removes an earlier guide first, so that at most one exists. Which half is visible is left to the
// two callers.
core::DrawingBase& GameTab::loadGuide() {
    if (auto* old = m_beginerHelp.get())
        old->removeSelf();
    // The guide's pointers lie over the list's own places, on any screen.
    auto& guide = addChild(ui::SceneLoader::load(common::hallLayout("beginnerGuidLayout")));
    guide.setFillParent();
    keepPairTogether(guide.find("view_main"), guide.find("view_other"), getSize().width);
    // The weak reference reads as null once the guide is gone, and each user tests it.
    m_beginerHelp = guide;
    auto& shade = find("img_shade");
    shade.setVisible(true);
    // Swallowing touches, together with the empty drag handler, keeps input from what lies beneath
    // the shade.
    shade.swallowTouches();
    shade.setEventDrag({shade, [](const core::TouchEvent&) {}});
    return guide;
}

void GameTab::initBeginnerHelpMain() {
    auto& guide = loadGuide();
    find("view_main").setLevel(1);
    find("img_other").setLevel(0);
    find("img_shade").setLevel(0);
    // The guide holds a view_main too, so the search starts at m_bg to reach the panel's own,
    // which is lifted over the shade's level 0.
    m_bg.find("view_main").setLevel(2);
    guide.find("view_main").setVisible(true);
    guide.find("view_other").setVisible(false);
    auto& blink = guide.find<ui::Button>("btn_enterMainGame");
    // Growing and shrinking take 500 ms each, one after the other in the same slot, so both fit
    // into the 2000 ms interval with a pause after them.
    blink.schedule(
        [&blink] {
            blink
                .addPropScale(
                    kPulseSlot,
                    {.duration = 500ms, .from = 0.9, .to = 1.1, .pivot = core::kCenterDrawing, .ease = Ease::SinInOut})
                .setEvent({blink, [&blink] {
                               blink.addPropScale(kPulseSlot, {.duration = 500ms,
                                                               .from = 1.1,
                                                               .to = 0.9,
                                                               .pivot = core::kCenterDrawing,
                                                               .ease = Ease::SinInOut});
                           }});
        },
        2000ms);
    // The click is passed on to the real tile, so the guide's button obeys the same money and room
    // checks.
    blink.setOnClick({*this, [this] {
                          if (m_mainGameBtn)
                              m_mainGameBtn->performClick();
                      }});
    guide.find("view_main").find<ui::TextView>("text_tip").setText(STR_BEGINNER_TIPS1(hall::settings().appName));
}

void GameTab::initBeginnerHelpOther() {
    auto& guide = loadGuide();
    m_bg.find("view_main").setLevel(0);
    m_bg.find("img_other").setLevel(2);
    guide.find("view_main").setVisible(false);
    auto& other = guide.find("view_other");
    other.setVisible(true);
    auto& hand = other.find("img_hand");
    // The hand shows, glides 200 to the left within 1000 ms and hides again before the 1500 ms
    // interval is over.
    hand.schedule(
        [&hand] {
            hand.setVisible(true);
            hand.addPropTranslate(kSlideSlot, {.duration = 1000ms, .to = {-200, 0}, .ease = Ease::SinInOut})
                .setEvent({hand, [&hand] { hand.setVisible(false); }});
        },
        1500ms);
    other.find<ui::TextView>("text_tip").setText(STR_BEGINNER_TIPS2);
}

// The guide is hidden, not removed; loadGuide() drops it later. The shade must go with it, since
// it would go on catching touches.
void GameTab::hideGuide() {
    if (auto* guide = m_beginerHelp.get()) {
        guide->setVisible(false);
        find("img_shade").setVisible(false);
    }
}

// True means the tap has been answered with the relief popup and the caller must stop. The limit
// itself passes: 1000 chips are enough, 999 are not.
bool GameTab::offerRelief() {
    if (hall::MyUserData().getMoney() >= kLeastMoney)
        return false;
    hall::windowManager().showWindow(
        WindowTag::LobbyExitPopu,
        {.content = STR_NOT_ENOUGH_MONEY,
         .confirm = STR_GET_BROKEN,
         .confirmFunc = {*this, [] { hall::windowManager().showWindow(WindowTag::BankruptPopu, {.state = 1}); }}});
    return true;
}

void GameTab::quickStart(LobbyGameButton& tile) {
    if (offerRelief())
        return;
    const int gameId = tile.getGameId();
    if (gameId <= 0)
        return;
    if (auto* game = hall::app().getGame(gameId)) {
        const auto money = hall::MyUserData().getMoney();
        // Only the first room is measured. An empty list skips the check and leaves the outcome to
        // enterRoom().
        const auto& rooms = game->getRoomList();
        if (!rooms.empty()) {
            const auto& first = rooms.front();
            // Game 1004 is measured by the room's ante, the others by minchip, where 0 or less
            // sets no limit. With 3000 chips, a minchip of 5000 ends in the popup.
            const bool short1004 = gameId == 1004 && first.ante > money;
            const bool shortOther = gameId != 1004 && first.minchip > 0 && first.minchip > money;
            if (short1004 || shortOther) {
                hall::windowManager().showWindow(
                    WindowTag::LobbyExitPopu, {.content = STR_MONEY_LESS_THAN_MIN, .confirm = STR_EXIT_GAME_CONFIRM});
                return;
            }
        }
        if (!game->enterRoom()) {
            // Entering failed, so the room list is requested and the player is told to try again.
            hall::app().checkAndDownloadRoomList(gameId, 1);
            effects::AlarmTip::play(STR_NETWORK_TERRIBLE_AND_RETRY);
        }
    }
    // Counted even when entry failed, but not after the early returns above.
    hall::app().postFrontStaticstics(fmt::format("click{}QuickStart", gameId));
}

// Money is checked before the id, so a player short of chips gets the relief popup on a closed
// game too. Unlike quickStart(), a closed game is answered with a tip here.
void GameTab::chooseRoom(LobbyGameButton& tile) {
    if (offerRelief())
        return;
    const int gameId = tile.getGameId();
    if (gameId <= 0) {
        effects::AlarmTip::play(STR_GAME_CLOSED);
        return;
    }
    if (auto* game = hall::app().getGame(gameId))
        game->enterLobby();
    hall::app().postFrontStaticstics(fmt::format("click{}ChooseGame", gameId));
}

} // namespace screens
