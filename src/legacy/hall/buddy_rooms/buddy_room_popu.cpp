/*
 * Keeps a list of friends' rooms current and leads the player into one. Opening the popup, the
 * refresh button and a repeating timer share one path: requestList sends the command, and the
 * answer comes back to onGetBuddyRoomList, which replaces m_tables and has the rows rebuilt from
 * it. The rows lean on m_tables, whose shared pointers keep the players' models alive. Joining and
 * creating pass the same two checks, a game with private rooms and the version manager's consent,
 * before enterPrivateRoom is called.
 */
#include "legacy/hall/buddy_rooms/buddy_room_popu.h"

#include "common/base_layer.h"
#include "common/image_number.h"
#include "common/toolkit.h"
#include "core/property.h"
#include "hall/data/images.h"
#include "hall/data/user_data.h"
#include "hall/net/php_manager.h"
#include "hall/net/web_answer.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "hall/update/game_version_manager.h"
#include "screens/kit/portrait.h"
#include "screens/lobby/lobby_controller.h"
#include "strings/legacy.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace legacy {

namespace {

using hall::app;

constexpr int kFeedbackId = 16;
constexpr int kFirstEdition = 100;

/// The games that can have buddy rooms, and so a create button.
constexpr int kBuddyGames[] = {1004, 1005, 1006};

constexpr const char* kAtlas = "pintu/buddyRoom";

// Anything that is not a number gives the fallback, so a malformed field never drops a whole room
// by itself.
int numberOr(const base::Json& value, int fallback) {
    return value.isNumber() ? value.asInt() : fallback;
}

core::ImageSource headMask() {
    return core::atlas("pintu/popu")["popu.public.head_mask.png"];
}

/// The game's object, when its package is installed and it opens private rooms; a buddy room is one of those.
hall::BaseGame* buddyGame(int gameId) {
    hall::BaseGame* game = app().getGame(gameId);
    return game && game->hasPrivateRooms() ? game : nullptr;
}

} // namespace

std::vector<BuddyTable> readBuddyTables(const base::Json& data) {
    std::vector<BuddyTable> tables;
    for (const base::Json& room : data.items()) {
        // A room without a numeric status counts as playing, so it is listed after the waiting
        // rooms.
        BuddyTable table{.gameStatus = numberOr(room["status"], BuddyTable::kPlaying),
                         .tableId = numberOr(room["tid"], 0),
                         .gameId = numberOr(room["gameid"], 0),
                         .userCount = numberOr(room["userCount"], 0),
                         .playerList = {}};
        // Tested before the players are read, so that no head models are built for a room that
        // will not be shown.
        if (!app().getGame(table.gameId))
            continue;
        for (const base::Json& user : room["userList"].items()) {
            auto head = std::make_shared<hall::HeadData>();
            // The sex is converted only from a number; any other value leaves the male default.
            head->setSex(user["msex"].isNumber() ? hall::sexFromAnswer(user["msex"]) : hall::Sex::Male);
            head->setHeadUrl(user["icon"].asText());
            table.playerList.push_back(std::move(head));
        }
        tables.push_back(std::move(table));
    }
    // The smaller status comes first, then the larger user count. Rooms given as (1, 3), (0, 1),
    // (0, 2) come out as (0, 2), (0, 1), (1, 3). The sort is stable, so rooms equal in both keep
    // the order of the answer and do not swap places for no reason at a refresh.
    std::ranges::stable_sort(tables, [](const BuddyTable& a, const BuddyTable& b) {
        return a.gameStatus != b.gameStatus ? a.gameStatus < b.gameStatus : a.userCount > b.userCount;
    });
    return tables;
}

void BuddyRoomPopu::initView() {
    closeOnClick("btn_back");
    initPlayer();
    initLevel();
    auto& refresh = find<ui::Button>("btn_refresh");
    refresh.setOnClick({*this, [this] { requestList(true); }});
    find<ui::Text>("text_noRoom").setText(STR_BUDDY_NO_ROOM_LIST);
    initCreateRoomList();
    // The timer passes true as a press does, so the refresh button is also disabled during each
    // periodic request.
    m_refresh = find("img_buddyListBg").every(kRefreshPeriod, [this] { requestList(true); });
    onClick("btn_feedback", [] {
        hall::windowManager().showWindow(hall::WindowTag::FeedbackPopu,
                                         {.feedbackId = kFeedbackId, .chooseGame = false});
    });
    initDownload();
    // The handler is registered while the view is built, before onShowEnd sends the first request,
    // so that its answer finds a receiver.
    hall::onAnswer(*this, hall::WebCommand::GET_BUDDY_ROOM_LIST,
                   [this](const hall::WebAnswer& answer) { onGetBuddyRoomList(answer); });
}

void BuddyRoomPopu::onShowEnd() {
    // With false the refresh button stays enabled during this first request.
    requestList(false);
    Popup::onShowEnd();
}

void BuddyRoomPopu::initPlayer() {
    hall::UserData& user = hall::MyUserData();
    auto& head = find("view_head");
    // The head follows its model, while the name and the money below are read once, when the popup
    // is built.
    UIEx::follow(head, user.headName, [&head, &user](const std::string&) {
        screens::showPortrait(head, user.getHeadName(), {}, headMask());
    });
    find<ui::Text>("text_name").setText(user.getNick());
    auto& money =
        find("view_money").add<common::ImageNumber>(common::digitsOf("pintu/lobby", "lobby.lobby_moneynumber."));
    money.setNumber(ToolKit::formatMoney(user.getMoney()));
    money.setAlign(core::kAlignLeft);
    onClick("btn_addMoney", [] { hall::windowManager().showWindow(hall::WindowTag::ShopPopu); });
    onClick("btn_head", [] { hall::windowManager().showWindow(hall::WindowTag::UserPopu); });
}

void BuddyRoomPopu::initLevel() {
    const hall::UserData& user = hall::MyUserData();
    auto& track = find("img_levelBg");
    auto& bar = find("img_progress");
    // Both widths are read from the layout as it stands, so this belongs to building the view,
    // before the bar has been resized.
    screens::fillLevelBar(bar, bar.getSize().width, track.getSize().width,
                          screens::levelPercent(user.getLevel(), user.getExp()));
}

void BuddyRoomPopu::initDownload() {
    auto& panel = find("img_downloadBg");
    onClick("btn_download", [&panel] { panel.setVisible(!panel.getVisible()); });
    find<ui::Text>("text_scan").setText(STR_SCAN_CODE_TO_DOWNLOAD);
    const int edition = hall::phpManager().gameId();
    const std::vector<std::string> pages = STR_STORE_DOWNLOAD_PAGE.texts();
    // The maximum keeps the difference from going negative before the cast to an unsigned type.
    // Edition 102 gives index 2. Edition 99 gives index 0, but the check on the next line still
    // turns it into an empty text instead of the first page.
    const std::size_t index = static_cast<std::size_t>(std::max(edition - kFirstEdition, 0));
    find<ui::Text>("text_google").setText(edition >= kFirstEdition && index < pages.size() ? pages[index] : "");
    find<ui::Image>("img_code").setFile(core::ImageSource(fmt::format("buddyRoom/code_{}.png", edition)));
    // Touches on the panel must stop there: a tap that went on to the background would hide the
    // panel through the handler below.
    panel.swallowTouches();
    auto& ground = find("img_popuBg");
    ground.setEventTouch({ground, [&panel](const core::TouchEvent& touch) {
                              if (touch.isTap())
                                  panel.setVisible(false);
                          }});
}

void BuddyRoomPopu::initCreateRoomList() {
    auto& list = find<ui::ScrollView>("sv_gameList");
    list.setDirection(ui::kVertical);
    list.removeAllChildren();
    float y = 0;
    // The buttons follow the order of getGameIds, not that of kBuddyGames, which only filters.
    for (const int gameId : app().getGameIds()) {
        if (std::ranges::find(kBuddyGames, gameId) == std::end(kBuddyGames) || !app().getGame(gameId))
            continue;
        auto button = core::make<ui::Button>(core::atlas(kAtlas)[fmt::format("buddyRoom.btn_{}.png", gameId)]);
        button->setName(fmt::format("btn_create_{}", gameId));
        button->setAlign(core::kAlignTop);
        button->setPos(0, y);
        button->setOnClick({*this, [this, gameId] { createRoom(gameId); }});
        // The next button starts where this one ends, and skipped games leave no gap because y
        // moves only for a button that is added.
        y += button->getSize().height;
        list.addChild(std::move(button));
    }
}

void BuddyRoomPopu::requestList(bool fromPlayer) {
    // The button is disabled until an answer arrives, which keeps the player from sending more
    // requests meanwhile. onGetBuddyRoomList enables it again.
    if (fromPlayer)
        find<ui::Button>("btn_refresh").setEnable(false);
    execHttpCmd(hall::WebCommand::GET_BUDDY_ROOM_LIST, base::Json::object(), {.parentNode = &find("img_buddyListBg")});
}

void BuddyRoomPopu::onGetBuddyRoomList(const hall::WebAnswer& answer) {
    // A failed answer leaves the earlier tables and their rows on the screen.
    if (answer.ok()) {
        m_tables = readBuddyTables(answer.data());
        initBuddyTableList();
    }
    // Outside the condition on purpose: after a failed request the player must be able to press
    // the button again.
    find<ui::Button>("btn_refresh").setEnable(true);
}

void BuddyRoomPopu::initBuddyTableList() {
    auto& list = find<ui::ScrollView>("sv_buddyRoomList");
    // The old rows go before the test for an empty list, so an empty answer clears the view and
    // shows the notice in their place.
    list.removeAllChildren();
    find("text_noRoom").setVisible(m_tables.empty());
    if (m_tables.empty())
        return;
    list.setDirection(ui::kVertical);
    float y = 0;
    for (const BuddyTable& table : m_tables) {
        if (!app().getGame(table.gameId))
            continue;
        auto item = ui::SceneLoader::load(common::hallLayout("buddyRoomListItem"));
        item->setName(fmt::format("buddy_room_{}", table.tableId));
        // The atlas may have no icon for a game; the blank picture then stands in and the row can
        // still be used.
        const auto icon = core::atlas(kAtlas).find(fmt::format("buddyRoom.icon_{}.png", table.gameId));
        auto& iconImage = item->find<ui::Image>("img_icon");
        iconImage.setFile(icon.value_or(core::ImageSource("ui/blank.png")));
        // The size comes from the picture just set, so this has to follow setFile.
        iconImage.setSize(iconImage.getResSize());
        item->find<ui::Text>("text_button").setText(STR_BUDDY_ENTER_ROOM);
        item->find<ui::Text>("text_gameState")
            .setText(table.gameStatus == BuddyTable::kPlaying ? std::string(STR_BUDDY_GAMEING) : std::string());
        item->find<ui::Text>("text_buddyNum").setText(STR_BUDDY_NUM_IN_ROOM(table.playerList.size()));
        initPlayerList(*item, table);
        // The two ids are captured by value because `table` refers into m_tables, which the next
        // good answer replaces.
        item->find<ui::Button>("btn_enterRoom")
            .setOnClick(
                {*this, [this, gameId = table.gameId, tableId = table.tableId] { enterRoom(gameId, tableId); }});
        item->setAlign(core::kAlignTopLeft);
        item->setPos(0, y);
        y += item->getSize().height;
        list.addChild(std::move(item));
    }
    list.reposition();
}

void BuddyRoomPopu::initPlayerList(core::DrawingBase& item, const BuddyTable& table) {
    auto& heads = item.find<ui::ScrollView>("sv_head");
    heads.setDirection(ui::kHorizontal);
    heads.removeAllChildren();
    float x = 0;
    for (const auto& player : table.playerList) {
        auto head = ui::SceneLoader::load(common::hallLayout("buddyHeadItem"));
        auto& host = head->find("view_head");
        // The row's model holds the observer, so the observer holds no share of the model.
        hall::HeadData* const person = player.get();
        UIEx::follow(host, player->headName, [&host, person](const std::string&) {
            // Without a picture of their own, the default head of their sex.
            screens::showPortrait(host, person->getHeadName(), {}, headMask());
            // The portrait is drawn first with what is at hand, and only then is the player's own
            // picture asked for.
            person->checkHeadAndDownload();
        });
        head->setAlign(core::kAlignLeft);
        head->setPos(x, 0);
        x += head->getSize().width;
        heads.addChild(std::move(head));
    }
    heads.reposition();
}

void BuddyRoomPopu::enterRoom(int gameId, int tableId) {
    hall::BaseGame* game = buddyGame(gameId);
    // The null check comes first, so the version manager is not asked about a game that is absent
    // or has no private rooms. When it returns false the player stays in the popup.
    if (!game || !hall::MyGameVerManager().updateGameFromNet(gameId))
        return;
    app().postFrontStaticstics("enterBuddyRoomFromPopu");
    // False with a table id joins that table; createRoom passes true and names no table.
    game->enterPrivateRoom(hall::States::Lobby, false, tableId);
}

void BuddyRoomPopu::createRoom(int gameId) {
    // A closed, outdated or half-unpacked game is not entered to open a room either.
    hall::BaseGame* game = buddyGame(gameId);
    if (!game || !hall::MyGameVerManager().updateGameFromNet(gameId))
        return;
    game->enterPrivateRoom(hall::States::Lobby, true);
}

void linkBuddyRoom() {
    hall::windowManager().addWindow<BuddyRoomPopu>(hall::windowManager(), kBuddyRoomPopu,
                                                   {.layout = "buddyRoomLayout", .zOrder = 180});
}

} // namespace legacy
