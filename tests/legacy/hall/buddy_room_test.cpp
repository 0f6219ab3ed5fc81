/*
 * Drives the buddy room popup in a logged-in hall against a sandbox server and checks how room
 * lists are sorted, drawn, refreshed and acted on. The fixture registers two games, links the
 * popup and counts the list requests; a test then sets the answer with serve(), opens the popup
 * and taps rows or buttons by node path. An answer meant for the opening must be served before
 * open(), because the popup asks for its list as it opens. The first test checks readBuddyTables()
 * without the popup, and the last asks the sandbox for its own list after entering a room.
 */
#include "drive/scene.h"
#include "games/mixed_ten/lobby/game.h"
#include "games/slave/lobby/game.h"
#include "hall/data/images.h"
#include "hall/data/lobby_game.h"
#include "hall/net/http_module.h"
#include "hall/net/web_answer.h"
#include "hall/shell/app.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "legacy/hall/buddy_rooms/buddy_room_popu.h"
#include "strings/legacy.h"
#include "support/hall_test.h"
#include "ui/button.h"

namespace legacy {
namespace {

using base::Json;
using hall::windowManager;

constexpr int kDummy = 1008;
constexpr int kSlave = 1005;
constexpr int kMixedTen = 1006;

/// On a desktop every listed package counts as installed; Slave and Mixed Ten have their code here too.
class BuddyRoomTest : public support::HallTest {
protected:
    BuddyRoomTest() : HallTest({.engine = {.platform = engine::Platform::Desktop}}) {}

    void SetUp() override {
        logIn();
        hall::app().registerGame<slave::Game>("zarn");
        hall::app().registerGame<mixed_ten::Game>("mixedTen");
        // As a server that has both packages would list them.
        std::vector<hall::GamePackage> games = hall::MyUserData().getLobbyGames();
        // The loop edits a local copy, so the hall sees the new paths only once setLobbyGames()
        // stores it. The paths repeat the names given to registerGame() above, so change both
        // together.
        for (hall::GamePackage& game : games) {
            if (game.gameid == kSlave)
                game.path = "zarn";
            if (game.gameid == kMixedTen)
                game.path = "mixedTen";
        }
        hall::MyUserData().setLobbyGames(games);
        wait(2500ms);
        linkBuddyRoom();
        // Added after the login, so m_asked counts list requests from here on; other web calls
        // pass through uncounted.
        sandboxServer().web.called.add([this](const std::string& method, const sandbox::WebCall&) {
            if (method == "Friends.friendRoomList")
                ++m_asked;
        });
    }

    /// The sandbox answers the list with these rooms from now on.
    void serve(Json rooms) {
        // The handler keeps its own copy of the rooms and gives the same answer to each request
        // until the next replace.
        sandboxServer().web.replace("Friends.friendRoomList",
                                    [rooms](const sandbox::WebCall&) -> sandbox::WebReply { return rooms; });
    }

    void open() {
        windowManager().showWindow(kBuddyRoomPopu);
        wait(1500ms);
    }

    BuddyRoomPopu& popup() {
        // Call this only while the popup is open: the pointer from the lookup is dereferenced as
        // it is, and a window of another type would throw std::bad_cast.
        return dynamic_cast<BuddyRoomPopu&>(*windowManager().containsWindowByTag(kBuddyRoomPopu));
    }

    int m_asked = 0;
};

// Builds one record of the server's list. The user count and the number of heads are separate so
// that a test can make them differ, and an empty status leaves the field out altogether. Sexes
// alternate from 1, so three heads get 1, 2, 1.
Json room(int gameId, std::optional<int> status, int tid, int userCount, int heads) {
    Json users = Json::array();
    for (int i = 0; i < heads; ++i)
        users.push(Json{{"msex", 1 + i % 2}, {"icon", ""}});
    Json record{{"gameid", gameId}, {"tid", tid}, {"userCount", userCount}, {"userList", users}};
    if (status)
        record.set("status", *status);
    return record;
}

TEST_F(BuddyRoomTest, WaitingRoomsComeFirstThenFullerOnesAndUninstalledGamesAreLeftOut) {
    // Rooms 15 and 13 wait and come first, with 3 users before 1; then come 12 and 11, with 9
    // before 2. Room 14 is dropped although it waits with four users, and so is the record whose
    // game id is no number.
    const Json data = Json::array({room(1006, 1, 11, 2, 2), room(1006, std::nullopt, 12, 9, 1), room(1005, 0, 13, 1, 1),
                                   room(1004, 0, 14, 4, 4), room(1006, 0, 15, 3, 1), Json{{"gameid", "x"}}});
    const std::vector<BuddyTable> tables = readBuddyTables(data);
    std::vector<int> order;
    for (const BuddyTable& table : tables)
        order.push_back(table.tableId);
    // Game 1004 has no package here; a room without a status counts as playing.
    EXPECT_EQ(order, (std::vector<int>{15, 13, 12, 11}));
    // Index 2 is room 12, the one without a status; index 3 is room 11, whose two heads were made
    // with sexes 1 and 2.
    EXPECT_EQ(tables[2].gameStatus, BuddyTable::kPlaying);
    EXPECT_EQ(tables[3].playerList.size(), 2U);
    EXPECT_EQ(tables[3].playerList[0]->getSex(), hall::Sex::Male);
    EXPECT_EQ(tables[3].playerList[1]->getSex(), hall::Sex::Female);
}

TEST_F(BuddyRoomTest, TheListIsAskedForOnOpeningAndShowsEachRoomWithItsHeads) {
    // The playing room is served first, so the position check at the end can pass only if the
    // popup reorders the rows.
    serve(Json::array({room(1006, 1, 180042, 3, 3), room(1005, 0, 170001, 1, 1)}));
    open();
    EXPECT_EQ(m_asked, 1);
    EXPECT_FALSE(shows("text_noRoom"));
    // A row's node is named after the room's tid, which is how the tests reach its children.
    expect("buddy_room_180042/text_gameState", STR_BUDDY_GAMEING.text());
    expect("buddy_room_180042/text_buddyNum", STR_BUDDY_NUM_IN_ROOM(3));
    expect("buddy_room_170001/text_gameState", "");
    expect("buddy_room_170001/text_button", STR_BUDDY_ENTER_ROOM.text());
    EXPECT_EQ(drive::findShown("buddy_room_180042/view_player").size(), 3U);
    // The waiting room stands first.
    EXPECT_LT(find("buddy_room_170001").getPos().y, find("buddy_room_180042").getPos().y);
}

TEST_F(BuddyRoomTest, AFullRoomShowsItsFourHeadsWholeBesideThePlayingMark) {
    serve(Json::array({room(1006, 1, 180042, 4, 4)}));
    open();
    // Screen rectangles are used because the heads and the mark have different parents, so their
    // local positions could not be compared.
    const core::Rect heads = find("buddy_room_180042/sv_head").getScreenRect();
    const core::Rect mark = find("buddy_room_180042/text_gameState").getScreenRect();
    const std::vector<core::DrawingBase*> players = drive::findShown("buddy_room_180042/view_player");
    // Asserted, since the loop below would pass without checking anything if no head were shown.
    ASSERT_EQ(players.size(), 4U);
    for (const core::DrawingBase* player : players) {
        const core::Rect head = player->getScreenRect();
        EXPECT_GE(head.x, heads.x);
        EXPECT_LE(head.x + head.width, heads.x + heads.width) << "not cut by the row's end";
        EXPECT_LE(head.x + head.width, mark.x) << "clear of the playing mark";
    }
}

TEST_F(BuddyRoomTest, AnEmptyListSaysSoAndAFailedAnswerKeepsTheRoomsButFreesTheRefreshButton) {
    serve(Json::array());
    open();
    EXPECT_TRUE(shows("text_noRoom"));
    expect("text_noRoom", STR_BUDDY_NO_ROOM_LIST.text());

    // Replacing the answer changes nothing on screen by itself; the tap on refresh fetches it.
    serve(Json::array({room(1006, 0, 180042, 1, 1)}));
    tap("btn_refresh");
    wait(1s);
    EXPECT_FALSE(shows("text_noRoom"));
    EXPECT_EQ(popup().buddyTableList().size(), 1U);

    server("refuse Friends.friendRoomList");
    tap("btn_refresh");
    // Checked with no wait after the tap, while the request is still unanswered. The button has to
    // come back after a refusal too, or the player could not try again.
    EXPECT_FALSE(dynamic_cast<ui::Button&>(find("btn_refresh")).getEnable());
    wait(1s);
    EXPECT_TRUE(dynamic_cast<ui::Button&>(find("btn_refresh")).getEnable());
    EXPECT_EQ(popup().buddyTableList().size(), 1U);
    EXPECT_TRUE(shows("buddy_room_180042"));
}

TEST_F(BuddyRoomTest, TheListIsAskedForAgainEveryThirtySeconds) {
    serve(Json::array());
    open();
    // The opening asks once and two periods add two more requests. The extra half second leaves
    // room for the last one, and the total stays well short of a third period.
    wait(BuddyRoomPopu::kRefreshPeriod * 2 + 500ms);
    EXPECT_EQ(m_asked, 3);
}

TEST_F(BuddyRoomTest, AGameWithoutBuddyRoomsDoesNothingAndAClosedGameIsNeitherEnteredNorOpened) {
    serve(Json::array({room(kSlave, 0, 170001, 1, 1), room(kDummy, 0, 180042, 1, 1)}));
    open();
    // Slave opens no private rooms here: the taps do nothing, and above all do not fail.
    tap("buddy_room_170001/btn_enterRoom");
    tap("btn_create_1005");
    wait(1s);
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::Lobby);

    // A closed game: no room of it is opened, though it has rooms.
    hall::app().getGameStatus(kMixedTen).setStatus(hall::GameStatus::Closed);
    // The room list arrives after the game was closed, and the assertion makes sure that it did
    // not change the status. Otherwise the tap below would not be testing a closed game.
    roomListArrives(kMixedTen, "[1, 100, 2000, 200000]");
    ASSERT_EQ(hall::app().getGameStatus(kMixedTen).getStatus(), hall::GameStatus::Closed);
    tap("btn_create_1006");
    wait(1s);
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::Lobby);

    // The row was already built when the game is closed here, so the status has to be looked up at
    // the tap and not when the list is drawn.
    hall::app().getGameStatus(kDummy).setStatus(hall::GameStatus::Closed);
    tap("buddy_room_180042/btn_enterRoom");
    wait(1s);
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::Lobby);
}

TEST_F(BuddyRoomTest, AnOpenGameEntersTheFriendsRoom) {
    serve(Json::array({room(kDummy, 0, 180042, 1, 1)}));
    open();
    // The same room and tap as in the closed case above, but with the game's status left alone, so
    // the status is what makes the difference.
    tap("buddy_room_180042/btn_enterRoom");
    waitFor(hall::States::GameRoom);
}

TEST_F(BuddyRoomTest, AnOpenGameOpensANewRoom) {
    hall::app().getGameStatus(kMixedTen).setStatus(hall::GameStatus::Installed);
    roomListArrives(kMixedTen, "[1, 100, 2000, 200000]");
    open();
    tap("btn_create_1006");
    waitFor(hall::States::GameRoom);
}

TEST_F(BuddyRoomTest, TheSandboxListsTheRoomsWhereThePlayerOrAFriendSits) {
    // Sitting in a private room gives the sandbox something to list; without it the answer would
    // have no room of this player.
    ASSERT_TRUE(hall::app().getGame(kDummy)->enterPrivateRoom(hall::States::Lobby, true));
    waitFor(hall::States::GameRoom);
    wait(2s);
    Json rooms;
    // The callback writes into rooms by reference. As rooms is declared first, it is destroyed
    // after the listener. The listener must also be registered before the request goes out.
    auto listener = core::make<core::Object>();
    hall::onGoodAnswer(*listener, hall::WebCommand::GET_BUDDY_ROOM_LIST, [&rooms](const Json& data) { rooms = data; });
    hall::httpModule().execute(hall::WebCommand::GET_BUDDY_ROOM_LIST, Json::object());
    wait(1s);
    ASSERT_EQ(rooms.items().size(), 1U) << rooms.dump();
    EXPECT_EQ(rooms[0]["gameid"].asInt(), kDummy);
    EXPECT_GE(rooms[0]["tid"].asInt(), 100'000);
    // The count and the user list are separate fields of the answer, so they are checked against
    // each other.
    EXPECT_EQ(rooms[0]["userCount"].asInt(), static_cast<int>(rooms[0]["userList"].items().size()));
    EXPECT_GE(rooms[0]["userCount"].asInt(), 1);
}

} // namespace
} // namespace legacy
