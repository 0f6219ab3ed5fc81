#include "strings/zarn/room.h"

#include "base/json.h"
#include "base/log.h"
#include "common/image_number.h"
#include "common/toolkit.h"
#include "core/event_dispatcher.h"
#include "core/image_source.h"
#include "core/runtime.h"
#include "drive/scene.h"
#include "drive/slave_robot.h"
#include "effects/anim_chat.h"
#include "engine/engine.h"
#include "engine/io.h"
#include "games/slave/cards.h"
#include "games/slave/lobby/game.h"
#include "games/slave/room/hand_view.h"
#include "games/slave/room/played_pile.h"
#include "games/slave/room/popups.h"
#include "games/slave/room/room_controller.h"
#include "games/slave/room/round_flow.h"
#include "games/slave/room/seat_looks.h"
#include "games/slave/rules/tribute.h"
#include "hall/data/game_setting.h"
#include "hall/data/lobby_game.h"
#include "hall/data/user_data.h"
#include "hall/net/messages.h"
#include "hall/net/socket_mgr.h"
#include "hall/shell/app.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "phone/native_protocol.h"
#include "sandbox/server.h"
#include "sandbox/slave/slave_game.h"
#include "sandbox/table/private_rooms.h"
#include "sandbox/table/tables.h"
#include "screens/lobby/lobby_game_button.h"
#include "strings/private_table.h"
#include "strings/table.h"
#include "support/hall_test.h"
#include "table/room_list.h"
#include "ui/image.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <map>

namespace slave {
namespace {

using hall::MyUserData;
using hall::States;

// The sandbox's Slave rooms, as the hall's room list brings them: 19 columns, the ante third, the least chips to
// carry in eighth and the most that quick start sends there fifteenth.
class SlaveTableTest : public support::HallTest {
protected:
    explicit SlaveTableTest(const app::Launch& launch = {}) : HallTest(launch) {}

    void SetUp() override {
        logIn();
        roomListArrives(kGameId, sandboxRows());
        game = std::make_unique<Game>();
    }

    std::string sandboxRows() {
        std::string rows;
        for (const base::Json& row : sandboxServer().catalogue("rooms/1005")["room"].items())
            rows += (rows.empty() ? "" : ", ") + row.dump();
        return rows;
    }

    // Sends the user to watch the first table of the first room, which four bots fill.
    const sandbox::Table& watchAFullTable() {
        auto& tables = sandboxServer().module<sandbox::Tables>();
        const sandbox::Table& full = tables.open(tables.roomsOf(kGameId).front());
        game->enterRoom(States::Lobby, game->getRoomList().front(), full.seated().front());
        waitFor(States::GameRoom);
        until([&] { return room().table().seats.getPlayerCount() == SEAT_COUNT; }, "a full table", 30s);
        return full;
    }

    void openRoomList() {
        game->enterLobby();
        waitFor(States::GameLobby);
        until("btn_quickStart");
        wait(1s); // the shade of a popup that has just closed
    }

    std::vector<core::DrawingBase*> tiles() {
        return dynamic_cast<ui::ScrollView&>(find("view_roomList/sv_roomList")).getChildren();
    }

    RoomController& room() {
        auto* controller = dynamic_cast<RoomController*>(hall::StateChange::currentController());
        EXPECT_NE(controller, nullptr);
        return *controller;
    }

    // With chips enough for the first room, seated as the lobby seats him, the bots round him.
    drive::SlaveRobot atAFullTable() {
        MyUserData().setMoney(50'000);
        drive::SlaveRobot robot{*this};
        robot.sitAtATable();
        until([&] { return room().table().seats.getPlayerCount() == SEAT_COUNT; }, "a full table", 30s);
        return robot;
    }

    std::unique_ptr<Game> game;
};

core::Rect rectOf(const core::DrawingBase& drawing) {
    return {drawing.getAbsolutePos(), drawing.getSize()};
}

TEST_F(SlaveTableTest, TheRoomListShowsEachRoomsAnteAndMinimumAndAShorterListDropsTheSurplus) {
    openRoomList();
    ASSERT_EQ(tiles().size(), 4U);
    EXPECT_EQ(textOf("room_1/text_ante"), "เดิมพัน100");
    EXPECT_EQ(textOf("room_1/text_minlimit"), "นำเข้าต่ำสุด2K");
    EXPECT_EQ(textOf("room_4/text_minlimit"), "นำเข้าต่ำสุด2M");

    roomListArrives(kGameId, "[1, 1, 100, 20, 15, 4, 5, 2000, 200000, 0, 0, 0, 0, 0, 100000],"
                             "[2, 1, 1000, 20, 15, 4, 5, 20000, 2000000, 0, 0, 0, 0, 0, 1000000]");
    // The hall refreshes only the games that it lists; this one learns the list from the first answer and the screen
    // from the second.
    game->initRoom();
    roomListArrives(kGameId, "[1, 1, 100, 20, 15, 4, 5, 2000, 200000, 0, 0, 0, 0, 0, 100000],"
                             "[2, 1, 1000, 20, 15, 4, 5, 20000, 2000000, 0, 0, 0, 0, 0, 1000000]");
    until([&] { return tiles().size() == 2U; }, "the shorter list");
    EXPECT_EQ(game->getRoomList().size(), 2U);
    EXPECT_EQ(textOf("room_2/text_minlimit"), "นำเข้าต่ำสุด20K");
}

// A room's card takes chips up to its most as well as from its least, the ends included; above the most it offers to
// choose a room and stays on the list.
TEST_F(SlaveTableTest, ARoomsCardRefusesMoreChipsThanItsMost) {
    const base::Chips most = game->getRoomList().front().maxchip;
    ASSERT_EQ(most, 200'000);
    MyUserData().setMoney(most + 1);
    openRoomList();
    tap("room_1/btn_bg");
    until("lobbyConfirmPopuLayout/btn_confirm");
    EXPECT_TRUE(shows("lobbyConfirmPopuLayout", STR_MONEY_GREATER_THAN_ANTE(ToolKit::skipMoney(most))));
    wait(1s);
    EXPECT_EQ(hall::StateChange::currentState(), States::GameLobby);
    hall::windowManager().closeWindowByTag(hall::WindowTag::LobbyExitPopu);
    wait(1s);
    MyUserData().setMoney(most);
    tap("room_1/btn_bg");
    waitFor(States::GameRoom);
}

// An empty seat tapped by a watcher with more chips than the room's most is refused before it is asked for; a user
// stood up for too few chips, but not bankrupt, is told that no room suits them; the emptied seat is all that the
// stand-up shows.
TEST_F(SlaveTableTest, TheSeatTapChecksTheMostAndTheStandUpSaysWhy) {
    atAFullTable();
    const int seat = room().table().seats.getMySeatId();
    sandboxServer().module<sandbox::Tables>().tableOf(MyUserData().getId())->vacate(MyUserData().getId());
    sandboxServer().hall.send(
        MyUserData().getId(),
        StandUpRsp{.code = 0, .seatId = seat, .reason = wire::StandUpReason::TooFewChips, .money = 1'500});
    until("lobbyConfirmPopuLayout/btn_confirm");
    EXPECT_TRUE(shows("lobbyConfirmPopuLayout", STR_MONEY_LESS_THAN_MIN.text()));
    EXPECT_EQ(MyUserData().getMoney(), 1'500);
    wait(1s); // the popup's opening
    hall::windowManager().closeWindowByTag(hall::WindowTag::LobbyExitPopu);
    wait(1s);
    ASSERT_EQ(room().table().seats.getMySeatId(), 0);

    MyUserData().setMoney(200'001);
    const std::string place = "seat_" + std::to_string(room().table().seats.at(seat)->getLocalSeatId());
    tap(place + "/btn_player");
    until("lobbyConfirmPopuLayout/btn_confirm");
    EXPECT_TRUE(shows("lobbyConfirmPopuLayout", STR_TOO_MUCH_MONEY_SIT_DOWN(200'000)));
    wait(2s);
    EXPECT_EQ(room().table().seats.getMySeatId(), 0);
    EXPECT_EQ(sandboxServer().module<sandbox::Tables>().tableOf(MyUserData().getId())->seatOf(MyUserData().getId()), 0);
}

// A user who reaches a room's table with more chips than its most, past the room card, is refused the seat by the
// server, told so, and leaves on the answer; with the most itself he sits.
TEST_F(SlaveTableTest, TheServerRefusesASeatToMoreChipsThanTheRoomsMost) {
    const hall::GameRoom first = game->getRoomList().front();
    server("chips " + std::to_string(first.maxchip + 1));
    until([&] { return MyUserData().getMoney() == first.maxchip + 1; }, "the chips told");
    game->enterRoom(States::GameLobby, first);
    waitFor(States::GameRoom);
    until("lobbyConfirmPopuLayout/btn_confirm");
    EXPECT_TRUE(shows("lobbyConfirmPopuLayout", STR_TOO_MUCH_MONEY.text()));
    EXPECT_TRUE(shows("lobbyConfirmPopuLayout", STR_EXIT_ROOM_TITLE.text()));
    EXPECT_EQ(room().table().seats.getMySeatId(), 0);
    const sandbox::Table* table = sandboxServer().module<sandbox::Tables>().tableOf(MyUserData().getId());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->seatOf(MyUserData().getId()), 0);
    EXPECT_EQ(MyUserData().getMoney(), first.maxchip + 1);
    wait(1s); // the popup's opening
    tap("lobbyConfirmPopuLayout/btn_confirm");
    until([] { return hall::StateChange::currentState() != States::GameRoom; }, "out of the room");

    server("chips " + std::to_string(first.maxchip));
    until([&] { return MyUserData().getMoney() == first.maxchip; }, "the chips told");
    game->enterRoom(States::GameLobby, first);
    waitFor(States::GameRoom);
    until([&] { return room().table().seats.getMySeatId() != 0; }, "seated with the most");
}

// Back from the background at his seat before he has said ready, the user is asked again: the ready button shows and
// a tap on it keeps his seat past the ready time.
TEST_F(SlaveTableTest, BackBetweenMatchesTheReadyButtonComesBack) {
    [[maybe_unused]] drive::SlaveRobot robot = atAFullTable();
    until("btn_ready");
    pause();
    until([] { return !hall::GameSocketMgr().isSocketOpen(); }, "the cut");
    wait(1s);
    resume();
    until([] { return hall::GameSocketMgr().isSocketOpen(); }, "the way back");
    wait(3s);
    ASSERT_NE(room().table().seats.getMySeatId(), 0);
    ASSERT_TRUE(shows("btn_ready"));
    tap("btn_ready");
    wait(25s);
    EXPECT_NE(room().table().seats.getMySeatId(), 0);
}

// The login answer names the table's stake and the most that fours raise it to, which the plate and the result take
// over the row that the user tapped.
TEST_F(SlaveTableTest, TheLoginAnswerNamesTheStakeAndTheMostTimes) {
    [[maybe_unused]] drive::SlaveRobot robot = atAFullTable();
    LoginSnapshot snapshot{
        .gameLevel = 1, .readyTimeout = 20, .baseChips = 1'000, .maxTimes = 8, .totalRound = 2, .round = 0};
    for (const Player* player : room().table().seats.all())
        snapshot.user.push_back({.uid = player->getId(),
                                 .seatId = player->getSeatId(),
                                 .isReady = 1,
                                 .money = player->getChip(),
                                 .userInfo = "{}"});
    sandboxServer().hall.send(MyUserData().getId(), snapshot);
    wait(500ms);
    EXPECT_EQ(textOf("img_info/text_ante"), std::string(strings::zarn::TABLE_ANTE(ToolKit::formatMoney(1'000))));
    EXPECT_EQ(room().table().state.getMaxTimes(), 8);
    // Between matches the plate holds the stake alone, in its middle.
    const auto& ante = dynamic_cast<const ui::Text&>(find("img_info/text_ante"));
    const core::Rect plate = rectOf(find("img_info"));
    EXPECT_NEAR(rectOf(ante).x + ante.getTextSize().width / 2, plate.x + plate.width / 2, 2);
}

// A server may play more rounds to a match than two: a table found in the third comes back with every round's rank.
TEST_F(SlaveTableTest, AThreeRoundMatchComesBack) {
    [[maybe_unused]] drive::SlaveRobot robot = atAFullTable();
    const int me = MyUserData().getId();
    ReconnectSnapshot snapshot{.timeOutCard = 15,
                               .outRemainTime = 10,
                               .totalRound = 3,
                               .curRound = 3,
                               .outPath = Direction::Clockwise,
                               .nextOutUserId = me,
                               .curBigUser = -1,
                               .largessRemainTime = -1,
                               .seatId = room().table().seats.getMySeatId(),
                               .status = PlayerState::Playing,
                               .cards = cards("3c 4c 5c"),
                               .clearTime = 1,
                               .maxTimes = 16};
    snapshot.rankUsers.push_back({me, {{1, 2, 2}, {2, 3, 1}, {0, 3, 0}}});
    sandboxServer().hall.send(me, snapshot);
    wait(500ms);
    EXPECT_EQ(room().table().state.getRound(), 3);
    const RoundList& ranks = room().table().seats.getMyPlayer()->getStatus();
    ASSERT_GE(ranks.size(), 4U);
    EXPECT_EQ(ranks[1], 1);
    EXPECT_EQ(ranks[2], 2);
    EXPECT_EQ(ranks[3], 0);
}

// Only a faulty server names a round past the longest match or deals a card twice: the table refuses the packet, stays
// as it was and says so once in the log. A login that names such a match holds it to the longest.
TEST_F(SlaveTableTest, AStartPastTheLongestMatchAndADealOfRepeatedCardsAreRefused) {
    [[maybe_unused]] drive::SlaveRobot robot = atAFullTable();
    const int me = MyUserData().getId();
    const base::log::Capture log;
    sandboxServer().hall.send(me, GameStarted{.uid1 = me, .round = std::numeric_limits<int>::max()});
    sandboxServer().hall.send(me, HandDealt{Cards(40, card("7h"))});
    wait(500ms);
    const auto lines = [&](std::string_view piece) {
        return std::ranges::count_if(
            log.lines(), [piece](const std::string& line) { return line.find(piece) != std::string::npos; });
    };
    // A card of no suit and value is no card of the pack either.
    sandboxServer().hall.send(me, HandDealt{Cards{card("3c"), Card(0x4f)}});
    wait(500ms);
    EXPECT_EQ(lines("a start of round 2147483647 refused"), 1);
    EXPECT_EQ(lines("no hand of the pack"), 2);
    EXPECT_FALSE(room().table().state.getStart());
    EXPECT_EQ(room().table().state.getRound(), 0);
    EXPECT_FALSE(room().table().seats.getMyPlayer()->getCards());

    // Coming back, the hand keeps only cards of the pack, each once.
    ReconnectSnapshot back{.seatId = room().table().seats.getMySeatId(),
                           .status = PlayerState::Playing,
                           .cards = {card("7h"), card("7h"), Card(0xff), card("3c")}};
    sandboxServer().hall.send(me, back);
    wait(500ms);
    EXPECT_EQ(lines("named by the snapshot, kept as"), 1);
    EXPECT_EQ(room().table().seats.getMyPlayer()->getCards(), (Cards{card("7h"), card("3c")}));

    LoginSnapshot snapshot{.totalRound = std::numeric_limits<int>::max(), .round = 1 << 30};
    sandboxServer().hall.send(me, snapshot);
    wait(500ms);
    EXPECT_EQ(room().table().state.getTotalRound(), 64);
    EXPECT_EQ(room().table().state.getRound(), 64);
}

// A cut in the count of 3, 2, 1 before the first deal leaves every seat dealt its whole hand when the deal comes, each
// count on screen the sandbox's.
TEST_F(SlaveTableTest, ACutInTheCountKeepsTheCounts) {
    drive::SlaveRobot robot = atAFullTable();
    until("btn_ready");
    wait(2s);
    server("bot-moment 100");
    wait(1s);
    const auto& referee = robot.referee();
    tap("btn_ready");
    until([&] { return referee.roundNumber() == 1; }, "the start");
    wait(300ms);
    pause();
    until([] { return !hall::GameSocketMgr().isSocketOpen(); }, "the cut");
    wait(500ms);
    resume();
    until([] { return hall::GameSocketMgr().isSocketOpen(); }, "the way back");
    until([&] { return room().hand().cards().size() == kHandSize; }, "the dealt hand", 30s);
    wait(1s);
    for (const Player* player : room().table().seats.all())
        EXPECT_GT(player->getCardNumber(), 0) << player->getSeatId();
    EXPECT_EQ(robot.agreement(), "");
}

// The ends of a range are inside it, the earlier of two overlapping rooms wins, and above the last there is none.
TEST_F(SlaveTableTest, QuickStartTakesTheRoomWhoseRangeHoldsTheChips) {
    struct Case {
        base::Chips chips;
        std::optional<int> level;
    };
    for (const Case& test : {Case{2'000, 1}, Case{100'000, 1}, Case{20'000, 1}, Case{100'001, 2},
                             Case{1'999, std::nullopt}, Case{2'000'000'000'000'000, std::nullopt}}) {
        const auto room = game->getRoomFromMoney(test.chips);
        EXPECT_EQ(room ? std::optional(room->level) : std::nullopt, test.level) << test.chips;
    }
}

// From the room list to a dealt hand: the user sits at the lower left, the bots fill the other seats, and the hand
// on the screen is the one that the sandbox dealt him.
TEST_F(SlaveTableTest, ATapOnARoomSeatsTheUserAndTheDealBringsHisHand) {
    MyUserData().setMoney(50'000);
    openRoomList();
    tap("room_1/btn_bg");
    waitFor(States::GameRoom);
    until([&] { return room().table().seats.getMySeatId() != 0 && !room().seatsMoving(); }, "a seat");
    EXPECT_EQ(room().table().seats.getMyPlayer()->getLocalSeatId(), MY_LOCAL_SEAT_ID);
    until([&] { return room().table().seats.getPlayerCount() == SEAT_COUNT; }, "a full table", 30s);

    until("btn_ready");
    tap("btn_ready");
    until([&] { return room().hand().cards().size() == kHandSize; }, "the dealt hand", 60s);
    const auto* table = sandboxServer().module<sandbox::slave::SlaveGame>().tableOf(MyUserData().getId());
    ASSERT_TRUE(table);
    // The play begins once the deal has been shown; the user's hand is still whole until his own first play.
    until([&] { return table->round() != nullptr; }, "the play");
    const int seat = table->seatOf(MyUserData().getId());
    EXPECT_EQ(toString(sortedByRank(room().hand().cards())),
              toString(sortedByRank(table->round()->hands()[static_cast<std::size_t>(seat - 1)])));
    for (const auto* player : room().table().seats.all()) {
        if (!player->isUser()) {
            EXPECT_EQ(player->getCardNumber(), kHandSize) << player->getSeatId();
        }
    }
    EXPECT_TRUE(shows("view_hand/card_13"));

    // Cut off in the middle of the round, the user comes back to his seat with his hand as the sandbox holds it and
    // every other seat's count. The table does not yet follow the plays, so they are compared as the snapshot lands.
    server("drop");
    until([] { return !hall::GameSocketMgr().isSocketOpen(); }, "the cut");
    const auto agrees = [&] {
        if (!table->round() || room().table().seats.getMySeatId() != seat)
            return false;
        const auto& hands = table->round()->hands();
        if (sortedByRank(room().hand().cards()) != sortedByRank(hands[static_cast<std::size_t>(seat - 1)]))
            return false;
        return std::ranges::all_of(room().table().seats.all(), [&](const Player* player) {
            return player->getLocalSeatId() != 0 &&
                   player->getCardNumber() ==
                       static_cast<int>(hands[static_cast<std::size_t>(player->getSeatId() - 1)].size());
        });
    };
    until([] { return hall::GameSocketMgr().isSocketOpen(); }, "the way back");
    until(agrees, "the table as the sandbox keeps it");
}

// A seat taken under the user's tap sends him to another table without a word; a full table says so and finds him
// another too, its notice open over the new table. Either way he sits at the new table and stays seated there.
TEST_F(SlaveTableTest, ATakenSeatOrAFullTableChangesTable) {
    MyUserData().setMoney(50'000);
    for (const auto& [refusal, notice] : {std::pair{"deny sit 8", false}, std::pair{"deny sit 2", true}}) {
        SCOPED_TRACE(refusal);
        server(refusal);
        openRoomList();
        tap("room_1/btn_bg");
        waitFor(States::GameRoom);
        until([&] { return room().table().tableId.getId() != 0; }, "a table");
        const int first = room().table().tableId.getId();
        until([&] { return room().table().tableId.getId() != first; }, "another table");
        until([&] { return room().table().seats.getMySeatId() != 0 && !room().seatsMoving(); }, "a seat");
        EXPECT_EQ(hall::StateChange::currentState(), States::GameRoom);
        EXPECT_EQ(hall::windowManager().containsWindowByTag(hall::WindowTag::LobbyExitPopu) != nullptr, notice);
        const auto* table = sandboxServer().module<sandbox::slave::SlaveGame>().tableOf(MyUserData().getId());
        ASSERT_TRUE(table);
        EXPECT_EQ(table->id(), room().table().tableId.getId());
        wait(3s);
        EXPECT_NE(room().table().seats.getMySeatId(), 0);
        EXPECT_EQ(table->seatOf(MyUserData().getId()), room().table().seats.getMySeatId());
        // The notice's confirm leaves, as the back key's does.
        if (!notice)
            hall::StateChange::currentController()->onBack();
        until("lobbyConfirmPopuLayout/btn_confirm");
        wait(1s); // the popup's opening
        tap("lobbyConfirmPopuLayout/btn_confirm");
        until([] { return hall::StateChange::currentState() != States::GameRoom; }, "out of the room");
    }
}

// A login answer that lists four others finds the user another table, where he sits; one who follows a friend to a
// table that four bots fill watches it: each seat's count of cards and the play to beat follow the sandbox, and he has
// no hand and no buttons.
TEST_F(SlaveTableTest, AFullTableIsChangedUnlessAFriendIsFollowedThere) {
    MyUserData().setMoney(50'000);
    drive::SlaveRobot robot = atAFullTable();
    const int first = room().table().tableId.getId();
    std::vector<SeatedUser> four;
    for (int seat = 1; seat <= SEAT_COUNT; ++seat)
        four.push_back({.uid = 90 + seat, .seatId = seat, .money = 9'000, .userInfo = "{}"});
    sandboxServer().hall.send(MyUserData().getId(), LoginSnapshot{.gameLevel = 1, .user = four});
    until([&] { return room().table().tableId.getId() != first; }, "another table");
    until([&] { return room().table().seats.getMySeatId() != 0 && !room().seatsMoving(); }, "a seat there");
    EXPECT_EQ(hall::StateChange::currentState(), States::GameRoom);
    hall::StateChange::currentController()->onBack();
    until("lobbyConfirmPopuLayout/btn_confirm");
    wait(1s); // the popup's opening
    tap("lobbyConfirmPopuLayout/btn_confirm");
    until([] { return hall::StateChange::currentState() != States::GameRoom; }, "out of the room");

    server("bots 4");
    auto& tables = sandboxServer().module<sandbox::Tables>();
    const sandbox::Table& full = tables.open(tables.roomsOf(kGameId).front());
    ASSERT_EQ(full.seated().size(), 4U);
    game->enterRoom(States::Lobby, game->getRoomList().front(), full.seated().front());
    waitFor(States::GameRoom);
    until([&] { return room().table().seats.getPlayerCount() == SEAT_COUNT; }, "a full table", 30s);
    EXPECT_EQ(sandboxServer().module<sandbox::Tables>().tableOf(MyUserData().getId()), &full);
    EXPECT_EQ(room().table().seats.getMySeatId(), 0);
    until([&] { return robot.referee().round() && !room().pile().plays().empty(); }, "a play", 60s);
    EXPECT_EQ(robot.agreement(), "");
    EXPECT_TRUE(room().hand().empty());
    EXPECT_FALSE(shows("btn_outcard"));
    EXPECT_FALSE(shows("btn_ready"));
}

// A friend followed to a table that four bots fill is watched again after a cut: the hall names the table to the
// watcher too, and he comes back to it, still watching, rather than to the lobby.
TEST_F(SlaveTableTest, AWatcherCutOffComesBackToTheTableHeWatches) {
    MyUserData().setMoney(50'000);
    drive::SlaveRobot robot{*this};
    server("bots 4");
    const sandbox::Table& full = watchAFullTable();
    ASSERT_EQ(room().table().seats.getMySeatId(), 0);

    server("drop");
    until([] { return !hall::GameSocketMgr().isSocketOpen(); }, "the cut");
    until([] { return hall::GameSocketMgr().isSocketOpen(); }, "the way back");
    wait(3s);
    ASSERT_EQ(hall::StateChange::currentState(), States::GameRoom);
    EXPECT_EQ(sandboxServer().module<sandbox::Tables>().tableOf(MyUserData().getId()), &full);
    EXPECT_EQ(room().table().seats.getMySeatId(), 0);
    EXPECT_EQ(room().table().seats.getPlayerCount(), SEAT_COUNT);
    until([&] { return robot.referee().round() && !room().pile().plays().empty(); }, "a play", 60s);
    EXPECT_EQ(robot.agreement(), "");
}

// A watcher who comes back in the count of 3, 2, 1, before any hand is dealt, counts every seat's cards from the deal
// on, as a seated player does.
TEST_F(SlaveTableTest, AWatcherBackBeforeTheDealCountsEverySeatsCards) {
    MyUserData().setMoney(50'000);
    drive::SlaveRobot robot{*this};
    server("bots 4");
    server("bot-moment 100");
    watchAFullTable();
    ASSERT_EQ(room().table().seats.getMySeatId(), 0);
    const auto& referee = robot.referee();
    until([&] { return referee.roundNumber() == 0; }, "the end of a match", 300s);
    until([&] { return referee.roundNumber() == 1; }, "the count", 60s);
    pause();
    until([] { return !hall::GameSocketMgr().isSocketOpen(); }, "the cut");
    wait(300ms);
    resume();
    until([&] { return room().table().state.getStart(); }, "the table back");
    ASSERT_EQ(referee.round(), nullptr) << "back after the deal";
    until([&] { return referee.round() && !room().pile().plays().empty(); }, "a play", 30s);
    EXPECT_EQ(robot.agreement(), "");
    for (const Player* player : room().table().seats.all())
        EXPECT_GT(player->getCardNumber(), 0) << player->getSeatId();
}

// A finger swept across a hand with nothing lifted, on the user's turn, lifts a play that beats the table, whatever
// stretch it covers, or nothing.
TEST_F(SlaveTableTest, ASweepAcrossTheHandLiftsALegalPlay) {
    drive::SlaveRobot robot = atAFullTable();
    robot.awaitDeal();
    int sweeps = 0;
    for (int turn = 0; turn < 4 && robot.referee().isPlaying(MyUserData().getId()); ++turn) {
        robot.playUntil([&] { return robot.myTurn(); });
        const int count = static_cast<int>(room().hand().slots().size());
        for (int from = 0; from + 1 < count; from += 3) {
            // A tap on a lifted card drops it: the sweep starts from a hand with nothing lifted.
            for (std::size_t place = room().hand().slots().size(); place-- > 0;) {
                if (room().hand().slots()[place].selected) {
                    tapAt(room().handView().pointOf(static_cast<int>(place)));
                    step();
                }
            }
            ASSERT_TRUE(room().hand().selected().empty());
            drag(room().handView().pointOf(from), room().handView().pointOf(std::min(from + 2, count - 1)), 200ms);
            step();
            const Cards lifted = room().hand().selected();
            if (lifted.empty())
                continue;
            ++sweeps;
            EXPECT_TRUE(playOf(lifted).valid()) << toString(lifted) << " of " << toString(room().hand().cards());
            EXPECT_TRUE(beats(lifted, room().flow().lastOutCards()))
                << toString(lifted) << " on " << toString(room().flow().lastOutCards());
        }
        robot.move();
    }
    EXPECT_GT(sweeps, 0);
}

// A finger in the band above the resting cards is on no card, unless a lifted one reaches there: it drops that one.
TEST_F(SlaveTableTest, AFingerAboveTheRestingCardsPicksOnlyALiftedOne) {
    drive::SlaveRobot robot = atAFullTable();
    robot.awaitDeal();
    robot.playUntil([&] { return robot.myTurn() && room().hand().touchable(); });
    const core::Vec2 lift{0, -110}; // from a card's lower part to the band above the row's resting cards
    const auto enabled = [&] {
        for (std::size_t place = 0; place < room().hand().slots().size(); ++place) {
            if (room().hand().slots()[place].enabled)
                return static_cast<int>(place);
        }
        return -1;
    };
    const int place = enabled();
    ASSERT_GE(place, 0);
    ASSERT_TRUE(room().hand().selected().empty());
    tapAt(room().handView().pointOf(place) + lift);
    step();
    EXPECT_TRUE(room().hand().selected().empty()) << "above a resting card";
    tapAt(room().handView().pointOf(place));
    step();
    const auto lifted = [&] { return room().hand().slots()[static_cast<std::size_t>(place)].selected; };
    ASSERT_TRUE(lifted());
    tapAt(room().handView().pointOf(place) + lift);
    step();
    EXPECT_FALSE(lifted()) << "on the lifted card's top";
}

// The order button does nothing while the dealt cards are on their way, and turns the hand once they have landed.
TEST_F(SlaveTableTest, TheOrderButtonWaitsForTheDeal) {
    drive::SlaveRobot robot = atAFullTable();
    until("btn_ready");
    tap("btn_ready");
    until([&] { return !room().hand().empty(); }, "the deal", 60s);
    ASSERT_TRUE(room().hand().isLocked(HandState::Lock::Animation));
    tap("btn_order");
    EXPECT_FALSE(room().hand().falling());
    robot.settle();
    tap("btn_order");
    EXPECT_TRUE(room().hand().falling());
    EXPECT_EQ(room().hand().cards(), sortedByRank(room().hand().cards(), true));
    // The row closes up and opens again in its new order, untouched meanwhile; a tap then changes nothing.
    EXPECT_TRUE(room().hand().isLocked(HandState::Lock::Animation));
    const auto firstDrawn = [&] { return dynamic_cast<ui::Image&>(find("view_hand/card_1")).getFile().file; };
    wait(100ms);
    EXPECT_EQ(firstDrawn(), cardFile(sortedByRank(room().hand().cards()).front()));
    tap("btn_order");
    EXPECT_TRUE(room().hand().falling());
    wait(400ms);
    EXPECT_FALSE(room().hand().isLocked(HandState::Lock::Animation));
    EXPECT_EQ(firstDrawn(), cardFile(room().hand().cards().front()));
}

// Named a giver while his cards are still fanning out, the user sees them land as dealt: his highest rise and are
// fixed only once they have landed. Named after that, he has them raised at once.
TEST_F(SlaveTableTest, AGiversHighestCardsRiseWhenTheDealHasLanded) {
    atAFullTable();
    std::vector<int> others;
    for (const Player* player : room().table().seats.all()) {
        if (!player->isEmpty() && !player->isUser())
            others.push_back(player->getId());
    }
    ASSERT_EQ(others.size(), 3U);
    const Cards dealt = cards("4c 4d 5c 5d 6c 6h 7c 7d 8c 8d 9h 10c Jd");
    const TributeRoles roles{.kingUid = others[0],
                             .queenUid = others[1],
                             .peopleUid = others[2],
                             .slaveUid = MyUserData().getId(),
                             .largessTimer = 10};
    const auto raisedAndFixed = [&] {
        Cards fixed;
        for (const HandState::Slot& slot : room().hand().slots()) {
            if (slot.selected && !slot.enabled)
                fixed.push_back(slot.card);
        }
        return sortedByRank(fixed);
    };
    sandboxServer().hall.send(MyUserData().getId(), HandDealt{dealt});
    until([&] { return !room().hand().empty(); }, "the deal");
    ASSERT_TRUE(room().hand().isLocked(HandState::Lock::Animation));
    sandboxServer().hall.send(MyUserData().getId(), roles);
    until([&] { return room().table().seats.getMyPlayer()->getTribute() == -2; }, "the roles");
    ASSERT_TRUE(room().hand().isLocked(HandState::Lock::Animation));
    EXPECT_TRUE(room().hand().selected().empty());
    until([&] { return !room().hand().isLocked(HandState::Lock::Animation); }, "the cards landed");
    EXPECT_EQ(raisedAndFixed(), sortedByRank(highestCards(dealt, 2)));

    // Roles that come once the hand has landed raise the highest at once.
    room().table().seats.getMyPlayer()->setTribute(0);
    sandboxServer().hall.send(MyUserData().getId(), HandDealt{dealt});
    until([&] { return room().hand().selected().empty(); }, "a new deal");
    until([&] { return !room().hand().isLocked(HandState::Lock::Animation); }, "the cards landed");
    EXPECT_TRUE(room().hand().selected().empty());
    sandboxServer().hall.send(MyUserData().getId(), roles);
    until([&] { return !raisedAndFixed().empty(); }, "the highest raised");
    EXPECT_EQ(raisedAndFixed(), sortedByRank(highestCards(dealt, 2)));
}

// Two rounds against the bots, tapped and swept on the screen: after each of the user's moves the hand, the play to
// beat and every count of cards are the sandbox's, and after the match so are the ranks of both rounds and the chips.
TEST_F(SlaveTableTest, AWholeMatchPlaysOnTheScreenAsTheSandboxPlaysIt) {
    drive::SlaveRobot robot = atAFullTable();
    const int moves = robot.playMatch();
    EXPECT_GT(moves, 2);
    EXPECT_EQ(robot.referee().matchRanks().size(), 2U);
    EXPECT_EQ(room().flow().lastResult().size(), static_cast<std::size_t>(SEAT_COUNT));
    EXPECT_EQ(robot.differences(), "");

    // The result lists the four by their points, the user's row with his chips won less the fee, and its ready
    // button says ready for the next match.
    until([] { return hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu) != nullptr; }, "the result");
    wait(1s);
    const auto ranked = rankByTotal(room().flow().lastResult());
    const auto mine = std::ranges::find_if(ranked, [](const auto& player) { return player->isUser(); });
    ASSERT_NE(mine, ranked.end());
    const std::string row = std::array{"king_bg", "queen_bg", "people_bg", "slave_bg"}[mine - ranked.begin()];
    EXPECT_EQ(textOf(row + "/text_money"), wonText((*mine)->getWinMoney(), (*mine)->getFee()));
    EXPECT_EQ(textOf(row + "/view_totalscore/text_score"), std::to_string((*mine)->getTotalScore()));
    EXPECT_TRUE(shows("gameResultLayout/btn_ready"));
    EXPECT_TRUE(shows("roomLayout/btn_ready"));
    // The server is slow to answer: the table's own ready button has gone with the popup all the same, and the seat
    // shows its player ready.
    server(fmt::format("refuse {:#x}", CLIENT_COMMAND_READY));
    tap("gameResultLayout/btn_ready");
    step();
    EXPECT_FALSE(shows("roomLayout/btn_ready"));
    EXPECT_TRUE(room().table().seats.getMyPlayer()->getBeReady());
    server("mend");
    until([] { return hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu) == nullptr; },
          "the result closed");
}

// A match opens with a count of 3, 2, 1 and then the start, which swells in, rises and fades, while the deal comes;
// the first lead shows which way the play goes round with an arrow that spins in.
TEST_F(SlaveTableTest, TheMatchOpensWithTheCountAndTheStart) {
    drive::SlaveRobot robot = atAFullTable();
    until("btn_ready");
    tap("btn_ready");
    until([&] { return room().table().state.getStart(); }, "the start", 60s);
    EXPECT_TRUE(shows("view_start"));
    // Nobody holds cards before the deal.
    for (int local = 1; local <= SEAT_COUNT; ++local)
        EXPECT_FALSE(shows("seat_" + std::to_string(local) + "/img_cards")) << local;
    until("view_start/img_start", 4s);
    until([&] { return !room().hand().empty(); }, "the deal");
    EXPECT_TRUE(shows("view_start/img_start"));
    until([&] { return !shows("view_start"); }, "the start gone", 3s);
    robot.playMatch();
    EXPECT_EQ(robot.differences(), "");
}

// The first play tells the way round: both arrows about the pile spin in twice, half a turn against it, and the round
// stands over them.
TEST_F(SlaveTableTest, TheArrowsRoundThePileSpinInTwiceTheWayThePlayGoes) {
    drive::SlaveRobot robot = atAFullTable();
    until("btn_ready");
    tap("btn_ready");
    until([&] { return room().table().state.getPath() >= 0; }, "the way round", 60s);
    EXPECT_TRUE(shows("view_turn/img_clockpath"));
    const bool clockwise = room().table().state.getPath() == 0;
    const auto file = [&](std::string_view arrow) {
        return dynamic_cast<ui::Image&>(find(std::string("view_turn/") + std::string(arrow))).getFile().file;
    };
    EXPECT_EQ(file("img_clockpath"), clockwise ? "zarn/room/turn_left_up.png" : "zarn/room/turn_left_down.png");
    EXPECT_EQ(file("img_clockwisepath"), clockwise ? "zarn/room/turn_right_down.png" : "zarn/room/turn_right_up.png");
    EXPECT_EQ(file("img_turn"), "zarn/room/turn1_tips.png");
    const double against = clockwise ? -1 : 1;
    // Halfway through the first spin, halfway through the second, and at rest.
    for (const auto& [after, turned] : {std::pair{200ms, 90.0}, std::pair{400ms, 90.0}, std::pair{300ms, 0.0}}) {
        wait(after);
        for (const std::string_view arrow : {"view_turn/img_clockpath", "view_turn/img_clockwisepath"})
            EXPECT_NEAR(find(arrow).getRotate(), against * turned, 25) << arrow << " " << after.count() << " ms on";
    }
    robot.playMatch();
    EXPECT_EQ(robot.differences(), "");
    // The next match's count stands on a cloth bare of the last one's arrows: they come again with its first play.
    until("btn_ready");
    tap("btn_ready");
    until([&] { return room().table().state.getStart(); }, "the next start", 60s);
    EXPECT_FALSE(shows("view_turn/img_clockpath"));
    EXPECT_FALSE(shows("view_turn/img_clockwisepath"));
}

// The arrows lie on one circle about the middle of the pile, wide enough that no play of it, however far it lands
// from the middle and however wide its fan, reaches their sweeps, which run no nearer the middle than a quarter of
// their picture's width inside its outer edge.
TEST_F(SlaveTableTest, ThePileStaysInsideTheArrowsRoundIt) {
    drive::SlaveRobot robot = atAFullTable();
    until("btn_ready");
    tap("btn_ready");
    until([&] { return room().table().state.getPath() >= 0; }, "the way round", 60s);
    wait(1s); // the arrows at rest after their spins
    const core::Rect left = find("view_turn/img_clockpath").getScreenRect();
    const core::Rect right = find("view_turn/img_clockwisepath").getScreenRect();
    const core::Vec2 middle{(left.x + right.x + right.width) / 2, left.y + left.height / 2};
    const float clear = middle.x - left.x - left.width / 4;
    float farthest = 0;
    int faces = 0;
    // A card is measured once its flight and its fan are done, 400 ms after it came.
    std::map<const core::DrawingBase*, base::Millis> came;
    robot.playUntilInMatch([&] {
        const base::Millis now = core::runtime().engine().now();
        for (const core::DrawingBase* play : find("view_outcard").getChildren()) {
            for (const core::DrawingBase* face : play->getChildren()) {
                if (now - came.try_emplace(face, now).first->second < 450ms)
                    continue;
                ++faces;
                const core::Size size = face->getSize();
                for (const core::Vec2 at :
                     {core::Vec2{}, {size.width, 0}, {0, size.height}, {size.width, size.height}}) {
                    const core::Vec2 off = face->convertPointToSurface(at) - middle;
                    farthest = std::max(farthest, std::hypot(off.x, off.y));
                }
            }
        }
        return false;
    });
    EXPECT_GT(faces, 0);
    EXPECT_LT(farthest, clear) << faces << " looks at a card";
}

// The server's play for a player who let his turn go by ends with the round: in the next he plays his own turns
// again, and the table and the server agree on it.
TEST_F(SlaveTableTest, AutomaticPlayEndsWithTheRound) {
    drive::SlaveRobot robot = atAFullTable();
    until("btn_ready");
    tap("btn_ready");
    const auto me = [&]() -> const Player& { return *room().table().seats.getMyPlayer(); };
    until([&] { return me().getAi(); }, "automatic play", 120s);
    until([&] { return room().table().state.getRound() == 2 && room().table().state.getStart(); }, "round 2", 300s);
    EXPECT_FALSE(me().getAi());
    EXPECT_FALSE(shows("btn_trusteeship"));
    until([&] { return robot.myTurn(); }, "his own turn", 120s);
    EXPECT_TRUE(room().hand().touchable());
    wait(2500ms);
    EXPECT_TRUE(robot.myTurn()) << "the server does not play for him";
    robot.playMatch();
    EXPECT_EQ(robot.differences(), "");
}

// A bubble opens beside its seat toward the middle of the table, and stays on the screen.
TEST_F(SlaveTableTest, EachBubbleOpensTowardTheMiddle) {
    atAFullTable();
    until([&] { return !room().seatsMoving(); }, "the seats at rest");
    for (const Player* player : room().table().seats.all()) {
        const int local = player->getLocalSeatId();
        SCOPED_TRACE(local);
        sandboxServer().hall.send(MyUserData().getId(), wire::SendChatRsp{.mid = player->getId(), .msg = "สวัสดี"});
        const std::string bubble = "chat_" + std::to_string(local);
        until(bubble);
        const core::Rect drawn = rectOf(find(bubble));
        const core::Rect seat = rectOf(find("seat_" + std::to_string(local) + "/btn_player"));
        EXPECT_GE(drawn.x, 0);
        EXPECT_LE(drawn.right(), 1280);
        const bool left = local == 1 || local == MY_LOCAL_SEAT_ID;
        EXPECT_EQ(drawn.center().x > seat.center().x, left);
    }
    // The user's own bubble leaves his seconds to get ready in sight.
    const std::string countdown = "seat_" + std::to_string(MY_LOCAL_SEAT_ID) + "/img_readytime";
    ASSERT_TRUE(shows(countdown));
    sandboxServer().hall.send(MyUserData().getId(), wire::SendChatRsp{.mid = MyUserData().getId(), .msg = "สวัสดี"});
    until("chat_" + std::to_string(MY_LOCAL_SEAT_ID));
    // The bubble is drawn from its corner, its own size unset.
    const core::Rect bubble{find("chat_" + std::to_string(MY_LOCAL_SEAT_ID)).getAbsolutePos(),
                            effects::AnimChat::bubbleSize()};
    EXPECT_TRUE(bubble.intersection(rectOf(find(countdown))).empty());
    // Nor does it hide the cards of his hand, nor his name and chips, nor the plate of the seat above.
    EXPECT_LE(bubble.bottom(), rectOf(find("view_hand")).y);
    for (const int local : {1, MY_LOCAL_SEAT_ID}) {
        EXPECT_TRUE(bubble.intersection(rectOf(find("seat_" + std::to_string(local) + "/img_nickbg"))).empty())
            << local;
    }
}

// In play, with no seconds to get ready beside him, the user's bubble comes down by his portrait: its tail, low on its
// left side, is nearer to him than to the plate of the seat above.
TEST_F(SlaveTableTest, TheUsersBubbleInPlayPointsAtHim) {
    atAFullTable();
    until("btn_ready");
    tap("btn_ready");
    until([&] { return room().hand().cards().size() == 13U; }, "the dealt hand", 60s);
    const std::string own = "seat_" + std::to_string(MY_LOCAL_SEAT_ID);
    ASSERT_FALSE(shows(own + "/img_readytime"));
    sandboxServer().hall.send(MyUserData().getId(), wire::SendChatRsp{.mid = MyUserData().getId(), .msg = "สวัสดี"});
    until("chat_" + std::to_string(MY_LOCAL_SEAT_ID));
    const core::Rect bubble{find("chat_" + std::to_string(MY_LOCAL_SEAT_ID)).getAbsolutePos(),
                            effects::AnimChat::bubbleSize()};
    const auto apart = [](core::Vec2 point, const core::Rect& rect) {
        return std::hypot(std::max({rect.x - point.x, 0.F, point.x - rect.right()}),
                          std::max({rect.y - point.y, 0.F, point.y - rect.bottom()}));
    };
    const core::Vec2 tail{bubble.x, bubble.y + bubble.height / 2};
    const float toHim = apart(tail, rectOf(find(own + "/btn_player")));
    const float toTheSeatAbove = apart(tail, rectOf(find("seat_1/img_nickbg")));
    EXPECT_LT(toHim, toTheSeatAbove) << toHim << " " << toTheSeatAbove;
    EXPECT_LE(bubble.bottom(), rectOf(find("view_hand")).y);
}

// The task button opens the tasks from the table, and is marked while rewards wait.
TEST_F(SlaveTableTest, TheTaskButtonOpensTheTasks) {
    atAFullTable();
    EXPECT_FALSE(shows("btn_task/img_hasAward"));
    MyUserData().setTaskAward(2);
    EXPECT_TRUE(shows("btn_task/img_hasAward"));
    tap("btn_task");
    until([] { return hall::windowManager().containsWindowByTag(hall::WindowTag::TaskPopu) != nullptr; }, "the tasks");
}

// The first entry on this device counts the game as taken up, once; the login answer's level becomes the room's.
TEST_F(SlaveTableTest, TheFirstEntryIsCountedOnceADevice) {
    int counted = 0;
    sandboxServer().web.called.add([&](const std::string& method, const sandbox::WebCall&) {
        counted += method == "ActivityCenter.countGameRegisterNum";
    });
    MyUserData().setMoney(50'000);
    for (int entry = 0; entry < 2; ++entry) {
        openRoomList();
        tap("room_1/btn_bg");
        waitFor(States::GameRoom);
        until([&] { return room().table().seats.getMySeatId() != 0; }, "a seat");
        wait(1s);
        if (entry == 1) {
            sandboxServer().hall.send(MyUserData().getId(), LoginSnapshot{.gameLevel = 3});
            until([&] { return room().table().room.level.get() == 3; }, "the answer's level");
        }
        hall::StateChange::currentController()->onBack();
        until("lobbyConfirmPopuLayout/btn_confirm");
        wait(1s); // the popup's opening
        tap("lobbyConfirmPopuLayout/btn_confirm");
        until([] { return hall::StateChange::currentState() != States::GameRoom; }, "out of the room");
    }
    EXPECT_EQ(counted, 1);
    EXPECT_TRUE(hall::gameSetting().getRegisterGame().ends_with(",1005"));
}

// The server takes a player away from his seat, and brings one to an empty seat, between the table's other news.
TEST_F(SlaveTableTest, APlayerLoggedOutLeavesHisSeatAndOneLoggedInTakesIt) {
    atAFullTable();
    const Player* other = nullptr;
    for (const Player* player : room().table().seats.all()) {
        if (!player->isUser())
            other = player;
    }
    ASSERT_TRUE(other);
    const int seatId = other->getSeatId();
    const int uid = other->getId();
    const std::string place = "seat_" + std::to_string(other->getLocalSeatId());
    sandboxServer().hall.send(MyUserData().getId(), wire::UserLoggedOut{.uid = uid});
    until([&] { return room().table().seats.at(seatId)->isEmpty(); }, "the seat emptied");
    EXPECT_FALSE(shows(place + "/img_nickbg"));
    sandboxServer().hall.send(
        MyUserData().getId(),
        wire::UserLoggedIn{.uid = uid, .seatId = seatId, .money = 7'000, .userInfo = R"({"nick":"ส้มโอ"})"});
    until([&] { return room().table().seats.at(seatId)->getId() == uid; }, "the seat taken");
    EXPECT_EQ(room().table().seats.at(seatId)->getChip(), 7'000);
    EXPECT_EQ(textOf(place + "/text_nick"), "ส้มโอ");
}

// Between matches a seat that has yet to say ready shows the seconds it has left; saying ready puts them away.
TEST_F(SlaveTableTest, ASeatShowsTheSecondsLeftToSayReady) {
    atAFullTable();
    until("btn_ready");
    until([&] { return !room().seatsMoving(); }, "the seats at rest");
    const Player& me = *room().table().seats.getMyPlayer();
    EXPECT_GT(me.getReadyTime(), 0);
    EXPECT_TRUE(shows("seat_4/img_readytime"));
    tap("btn_ready");
    EXPECT_FALSE(shows("seat_4/img_readytime"));
}

// The user's seat and his chips are one figure: chips that reach or leave him while seated show on his seat's plate.
TEST_F(SlaveTableTest, TheUsersSeatFollowsHisChips) {
    atAFullTable();
    // The sitting was told to the phone's advert partner.
    const base::Json advert =
        base::Json::parse(engine().io().stores.getString("vantrelAd", phone::parameterKey("vantrelAd")).value_or(""));
    EXPECT_EQ(advert["type"].asInt(), 4);
    EXPECT_EQ(advert["value"].asText(), std::to_string(MyUserData().getId()));
    const Player& me = *room().table().seats.getMyPlayer();
    MyUserData().setMoney(49'500);
    EXPECT_EQ(me.getChip(), 49'500);
    EXPECT_EQ(textOf("seat_4/img_nickbg/text_chip"), ToolKit::formatMoney(49'500));
}

// A player who goes out while the server plays for him is played for no more: the user's band goes and his hand is
// his own again.
TEST_F(SlaveTableTest, GoingOutEndsAutomaticPlay) {
    drive::SlaveRobot robot = atAFullTable();
    robot.stackHand("3c 2c 2d 2h 2s Ac Ad Ah As Kc Kd Kh Ks");
    until("btn_ready");
    tap("btn_ready");
    const Player& me = *room().table().seats.getMyPlayer();
    until([&] { return me.getAi(); }, "automatic play", 120s);
    until([&] { return me.getCardNumber() == 0; }, "the user out", 120s);
    EXPECT_FALSE(me.getAi());
    EXPECT_FALSE(shows("view_trusteeship"));
    EXPECT_FALSE(room().hand().isLocked(HandState::Lock::AutoPlay));
}

// The robot plays a match to its end whichever way the user finishes, also when he has gone out of the last round
// before it takes over.
TEST_F(SlaveTableTest, TheRobotFinishesAMatchOnceTheUserIsOut) {
    drive::SlaveRobot robot = atAFullTable();
    const std::string_view strong = "3c 2c 2d 2h 2s Ac Ad Ah As Kc Kd Kh Ks";
    robot.stackHand(strong);
    robot.awaitDeal();
    robot.stackHand(strong); // for the second round's deal
    const Player& me = *room().table().seats.getMyPlayer();
    robot.playUntil([&] { return room().table().state.getRound() == 2 && me.getCardNumber() == 0; });
    ASSERT_TRUE(robot.referee().isPlaying(MyUserData().getId()));
    robot.playMatch();
    EXPECT_FALSE(robot.referee().isPlaying(MyUserData().getId()));
    EXPECT_EQ(robot.differences(), "");
}

// A private table is opened, or entered by its number; the server's answer names the table, where it logs the player
// in by itself, and he sits. A full private table is shown, not changed, and going to the background enters it again
// while others sit there.
TEST_F(SlaveTableTest, APrivateTableIsOpenedOrEnteredAndKeptWhenFull) {
    MyUserData().setMoney(50'000);
    const int uid = MyUserData().getId();
    auto& rooms = sandboxServer().module<sandbox::PrivateRooms>();
    game->enterBuddyRoom(States::GameLobby, true);
    waitFor(States::GameRoom);
    until([&] { return room().table().seats.getMySeatId() != 0 && !room().seatsMoving(); }, "a seat at the new table");
    ASSERT_TRUE(rooms.codeOf(uid));
    const int code = *rooms.codeOf(uid);
    const sandbox::Table* table = rooms.tableOf(code);
    ASSERT_TRUE(table);
    EXPECT_TRUE(room().table().room.isPrivate());
    EXPECT_EQ(room().table().tableId.getId(), table->id());
    EXPECT_EQ(room().table().room.tableId, table->id());
    EXPECT_EQ(room().table().room.serverId, sandbox::Table::kServerId);
    EXPECT_EQ(table->seatOf(uid), room().table().seats.getMySeatId());
    EXPECT_EQ(hall::windowManager().containsWindowByTag(hall::WindowTag::LobbyExitPopu), nullptr);
    // Every empty seat invites a friend to the table instead of seating the user.
    EXPECT_FALSE(shows("seat_1/btn_player"));
    tap("seat_1/btn_invite");
    until([] { return hall::windowManager().containsWindowByTag(hall::WindowTag::BuddyRoomInvitePopu) != nullptr; },
          "the invitation");
    wait(1s); // the popup's opening
    hall::windowManager().closeWindowByTag(hall::WindowTag::BuddyRoomInvitePopu);
    wait(1s);

    std::vector<SeatedUser> four;
    for (int seat = 1; seat <= SEAT_COUNT; ++seat)
        four.push_back({.uid = 90 + seat, .seatId = seat, .money = 9'000, .userInfo = "{}"});
    sandboxServer().hall.send(uid, LoginSnapshot{.gameLevel = hall::kPrivateRoomLevel, .user = four});
    until([&] { return room().table().seats.getPlayerCount() == SEAT_COUNT; }, "the four shown");
    wait(1s);
    EXPECT_EQ(room().table().tableId.getId(), table->id());
    EXPECT_TRUE(room().table().room.isPrivate());
    EXPECT_EQ(hall::StateChange::currentState(), States::GameRoom);
    ASSERT_TRUE(room().table().room.isCreate);
    pause();
    EXPECT_FALSE(room().table().room.isCreate);
    resume();
    until([&] { return room().table().seats.getMySeatId() != 0; }, "back at the private table");
    EXPECT_EQ(room().table().tableId.getId(), table->id());

    // Left and entered again by its number and server.
    hall::StateChange::currentController()->onBack();
    until("lobbyConfirmPopuLayout/btn_confirm");
    wait(1s); // the popup's opening
    tap("lobbyConfirmPopuLayout/btn_confirm");
    until([] { return hall::StateChange::currentState() != States::GameRoom; }, "out of the room");
    game->enterBuddyRoom(States::GameLobby, false, code, sandbox::Table::kServerId);
    waitFor(States::GameRoom);
    until([&] { return room().table().tableId.getId() == table->id() && room().table().seats.getMySeatId() != 0; },
          "the same private table");
}

// A private table that cannot be entered says so, and leaves.
TEST_F(SlaveTableTest, APrivateTableThatIsNotThereCannotBeEntered) {
    MyUserData().setMoney(50'000);
    game->enterBuddyRoom(States::GameLobby, false, 123'456, sandbox::Table::kServerId);
    waitFor(States::GameRoom);
    until("lobbyConfirmPopuLayout/btn_confirm");
    EXPECT_TRUE(shows("lobbyConfirmPopuLayout", STR_ENTER_ROOM_FAILED.text()));
}

// An invitation to a private room is refused in the middle of a match, with a notice; between matches the user
// leaves the table for it.
TEST_F(SlaveTableTest, AnInvitationIsRefusedInAMatchAndTakenBetweenMatches) {
    drive::SlaveRobot robot = atAFullTable();
    robot.awaitDeal();
    ASSERT_TRUE(room().table().inThisGame);
    core::dispatch(hall::message::acceptPrivateRoomInvite{.gameId = 1006, .code = 160001});
    EXPECT_EQ(textOf("AlarmTip"), STR_PRIVATE_ROOM_CANT_BE_INVITED.text());
    wait(1s);
    EXPECT_EQ(hall::StateChange::currentState(), States::GameRoom);
    robot.playMatch();
    ASSERT_FALSE(room().table().inThisGame);
    core::dispatch(hall::message::acceptPrivateRoomInvite{.gameId = 1006, .code = 160001});
    until([] { return hall::StateChange::currentState() != States::GameRoom; }, "leaving the table");
}

// A user stood up keeps his empty place where he sat, at the lower left, and nothing more is shown; another player who
// takes it sits at the same place.
TEST_F(SlaveTableTest, AUserStoodUpLeavesHisPlaceEmptyWhereHeSat) {
    atAFullTable();
    until([&] { return !room().seatsMoving(); }, "the seats at rest");
    const core::Vec2 sat = find("seat_4").getAbsolutePos();
    const int seat = room().table().seats.getMySeatId();
    sandboxServer().module<sandbox::Tables>().tableOf(MyUserData().getId())->vacate(MyUserData().getId());
    sandboxServer().hall.send(MyUserData().getId(),
                              StandUpRsp{.code = 0, .seatId = seat, .reason = wire::StandUpReason::Idle});
    until([&] { return room().table().seats.getMySeatId() == 0; }, "the user stood up");
    step();
    EXPECT_EQ(find("seat_4").getAbsolutePos(), sat);
    EXPECT_TRUE(shows("seat_4/text_empty"));
    EXPECT_EQ(room().table().seats.at(seat)->getLocalSeatId(), MY_LOCAL_SEAT_ID);
    sandboxServer().hall.send(MyUserData().getId(),
                              BroadcastSitDown{.uid = 77, .seatId = seat, .chip = 5'000, .userInfo = "{}"});
    until([&] { return room().table().seats.at(seat)->getId() == 77; }, "another player there");
    step();
    EXPECT_EQ(find("seat_4").getAbsolutePos(), sat);
}

// Another player's card offers the chips that the room's row lists, to give him.
TEST_F(SlaveTableTest, APlayersCardOffersTheRoomsChips) {
    atAFullTable();
    until([&] { return !room().seatsMoving(); }, "the seats at rest");
    tap("seat_1/btn_player");
    until("btn_chip4");
    const hall::GameRoom& listed = room().table().room.listed;
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(textOf("btn_chip" + std::to_string(j) + "/text_title"),
                  ToolKit::formatChip(listed.column(static_cast<std::size_t>(15 + j))));
    }
}

// Chips that one player gives another fly, the chip of the amount from the giver's seat to the receiver's, and fade
// there; the receiver's chips stay as the server keeps them.
TEST_F(SlaveTableTest, ChipsGivenBetweenPlayersFlyFromSeatToSeat) {
    atAFullTable();
    until([&] { return !room().seatsMoving(); }, "the seats at rest");
    std::vector<const Player*> others;
    for (const Player* player : room().table().seats.all()) {
        if (!player->isUser())
            others.push_back(player);
    }
    ASSERT_GE(others.size(), 2U);
    const Player& giver = *others[0];
    const Player& receiver = *others[1];
    const base::Chips before = receiver.getChip();
    const std::string to = "seat_" + std::to_string(receiver.getLocalSeatId());
    sandboxServer().hall.send(MyUserData().getId(), wire::SendPropRsp{.type = wire::ThrowType::Chips,
                                                                      .mid = giver.getId(),
                                                                      .dest_mid = receiver.getId(),
                                                                      .msg_info = R"({"addMoney":5000})"});
    until("view_anim/gift_chip");
    const core::DrawingBase& chip = find("view_anim/gift_chip");
    const core::Vec2 start = rectOf(chip).center();
    EXPECT_LT((start - rectOf(find("seat_" + std::to_string(giver.getLocalSeatId()))).center()).length(), 40.F);
    wait(1300ms);
    EXPECT_LT((rectOf(find("view_anim/gift_chip")).center() - rectOf(find(to)).center()).length(), 40.F);
    until([&] { return !shows("view_anim/gift_chip"); }, "the chip gone", 2s);
    EXPECT_EQ(receiver.getChip(), before);
}

// A four doubles the stake: the plate says so and a flash of 16 frames plays over the middle of the table, then goes.
TEST_F(SlaveTableTest, AFourDoublesTheStakeWithAFlash) {
    drive::SlaveRobot robot = atAFullTable();
    robot.stackHand("3c 3d 3h 3s 5c 6d 7h 8s 9c 10d Jh Qs Kc");
    robot.awaitDeal();
    robot.settle();
    until([&] { return robot.myTurn(); }, "the opening lead");
    drag(room().handView().pointOf(0), room().handView().pointOf(3));
    ASSERT_EQ(sortedByRank(room().hand().selected()), cards("3c 3d 3h 3s"));
    EXPECT_FALSE(shows("view_x2"));
    tap("btn_outcard");
    until("view_x2/img_x2");
    EXPECT_EQ(room().table().state.getTimes(), 2);
    wait(16 * 80ms + 100ms);
    EXPECT_FALSE(shows("view_x2")) << room().table().state.getTimes();
    robot.playMatch();
    EXPECT_EQ(robot.differences(), "");
}

// A player who goes out wears his rank beside his portrait, toward the middle and level with it, clear of the seat
// above or below.
TEST_F(SlaveTableTest, EachRankStandsBesideItsPortrait) {
    drive::SlaveRobot robot = atAFullTable();
    robot.awaitDeal();
    const auto rankedOthers = [&] {
        return std::ranges::count_if(room().table().seats.all(), [&](const Player* player) {
            const int round = room().table().state.getRound();
            return !player->isUser() && player->getStatus().size() > static_cast<std::size_t>(round) &&
                   player->getStatus()[static_cast<std::size_t>(round)] != 0;
        });
    };
    robot.playUntil([&] { return rankedOthers() >= 2; });
    wait(600ms);
    for (int local = 1; local <= 3; ++local) {
        const std::string seat = "seat_" + std::to_string(local);
        if (!shows(seat + "/img_status"))
            continue;
        SCOPED_TRACE(seat);
        const core::Rect badge = rectOf(find(seat + "/img_status"));
        const core::Rect portrait = rectOf(find(seat + "/btn_player"));
        EXPECT_LE(std::max(badge.x - portrait.right(), portrait.x - badge.right()), 80.0F);
        EXPECT_GT(badge.center().y, portrait.y);
        EXPECT_LT(badge.center().y, portrait.bottom());
        for (int other = 1; other <= 3; ++other) {
            const std::string plate = "seat_" + std::to_string(other) + "/img_nickbg";
            if (other != local && shows(plate)) {
                EXPECT_TRUE(rectOf(find(plate)).intersection(badge).empty()) << plate;
            }
        }
    }
    robot.playMatch();
    EXPECT_EQ(robot.differences(), "");
}

// The user's rank, stamped beside his portrait while he still holds cards, as a dethroned king does, falls from above
// its place without passing under his hand.
TEST_F(SlaveTableTest, TheUsersStampFallsClearOfHisHand) {
    drive::SlaveRobot robot = atAFullTable();
    robot.awaitDeal();
    robot.settle();
    Player& me = *room().table().seats.getMyPlayer();
    RoundList ranks = me.getStatus();
    ranks[1] = static_cast<int>(Rank::Slave);
    me.setStatus(ranks);
    sandboxServer().hall.send(MyUserData().getId(), UserReady{me.getId()});
    until("seat_4/img_status");
    core::Rect badge = rectOf(find("seat_4/img_status"));
    // A low rank's stamp starts 30 above its place; a high one is only earned with the hand empty.
    badge.y -= 30;
    ASSERT_FALSE(find("view_hand").getChildren().empty());
    for (const core::DrawingBase* card : find("view_hand").getChildren())
        EXPECT_TRUE(card->getScreenRect().intersection(badge).empty()) << card->getName();
}

// From the second round on each seat also wears the first round's rank, in a picture of its own that names the round,
// on the portrait's corner and clear of the rank being played for.
TEST_F(SlaveTableTest, TheFirstRoundsRankIsWornApartFromTheRoundsOwn) {
    drive::SlaveRobot robot = atAFullTable();
    robot.awaitDeal();
    const auto round = [&] { return room().table().state.getRound(); };
    robot.playUntil([&] { return round() == 2 && room().table().state.getStart(); });
    for (const Player* player : room().table().seats.all()) {
        const std::string seat = "seat_" + std::to_string(player->getLocalSeatId());
        SCOPED_TRACE(seat);
        ASSERT_TRUE(shows(seat + "/img_status1"));
        const int first = player->getStatus()[1];
        EXPECT_EQ(dynamic_cast<ui::Image&>(find(seat + "/img_status1")).getFile().file,
                  "zarn/room/score/" + std::to_string(first) + "_s.png");
    }
    const auto apart = [&](int local) {
        const std::string seat = "seat_" + std::to_string(local);
        return !shows(seat + "/img_status") ||
               rectOf(find(seat + "/img_status")).intersection(rectOf(find(seat + "/img_status1"))).empty();
    };
    robot.playUntil([&] { return !room().table().state.getStart(); });
    for (int local = 1; local <= SEAT_COUNT; ++local)
        EXPECT_TRUE(apart(local)) << local;
    robot.playMatch();
    EXPECT_EQ(robot.differences(), "");
}

class SlaveOnAScreen : public SlaveTableTest, public testing::WithParamInterface<engine::PixelSize> {
protected:
    SlaveOnAScreen() : SlaveTableTest({.engine = {.screen = GetParam()}}) {}
};

bool apart(const core::Rect& one, const core::Rect& other) {
    return one.intersection(other).empty();
}

// On every screen the user sits on the felt's left across from the lower right seat, below the upper left one; the
// cards left after the first round, and in the second each seat's first-round rank, lie in sight, clear of every
// portrait with its turn ring, of every plate, count, warning and rank of the round, and of the buttons.
TEST_P(SlaveOnAScreen, TheUsersSeatKeepsInLineAndTheRanksAndCardsLeftKeepClear) {
    drive::SlaveRobot robot = atAFullTable();
    until([&] { return !room().seatsMoving(); }, "the seats at rest");
    const auto screenRect = [&](std::string_view name) { return find(name).getScreenRect(); };
    EXPECT_FLOAT_EQ(screenRect("seat_4").y, screenRect("seat_3").y);
    EXPECT_FLOAT_EQ(screenRect("seat_4").x, screenRect("seat_1").x);
    EXPECT_LT(screenRect("seat_4").right(), room().root().getSize().width / 2);
    EXPECT_TRUE(apart(screenRect("seat_4/img_nickbg"), screenRect("view_hand")));

    const core::Rect screen{{}, room().root().getSize()};
    // Whatever stands on the table now, each portrait with its turn ring.
    const auto standing = [&] {
        std::vector<std::pair<std::string, core::Rect>> parts;
        for (const std::string_view button : {"btn_back", "btn_chat", "btn_rule", "btn_task", "img_info"})
            parts.emplace_back(button, screenRect(button));
        for (int local = 1; local <= SEAT_COUNT; ++local) {
            const std::string seat = "seat_" + std::to_string(local);
            const core::Rect portrait = screenRect(seat + "/btn_player");
            parts.emplace_back(seat + " portrait",
                               core::Rect{portrait.x - 9, portrait.y - 9, portrait.width + 18, portrait.height + 18});
            for (const std::string_view part :
                 {"img_nickbg", "img_cards", "img_warning", "img_status", "img_readytime"}) {
                if (shows(seat + "/" + std::string(part)))
                    parts.emplace_back(seat + "/" + std::string(part), screenRect(seat + "/" + std::string(part)));
            }
        }
        return parts;
    };
    const auto keepsClear = [&](const core::Rect& rect, const std::vector<std::pair<std::string, core::Rect>>& parts) {
        EXPECT_EQ(rect.intersection(screen), rect);
        for (const auto& [name, part] : parts)
            EXPECT_TRUE(apart(rect, part)) << name;
    };

    robot.awaitDeal();
    const auto& state = room().table().state;
    robot.playUntil([&] { return state.getRound() == 1 && !state.getStart(); });
    wait(1s);
    EXPECT_FALSE(find("view_leftcards").getChildren().empty()) << "the slave's cards left";
    for (const core::DrawingBase* row : find("view_leftcards").getChildren()) {
        SCOPED_TRACE(row->getName());
        keepsClear(row->getScreenRect(), standing());
    }
    robot.playUntil([&] { return state.getRound() == 2 && state.getStart(); });
    wait(1s);
    const auto parts = standing();
    for (int local = 1; local <= SEAT_COUNT; ++local) {
        const std::string badge = "seat_" + std::to_string(local) + "/img_status1";
        SCOPED_TRACE(badge);
        ASSERT_TRUE(shows(badge));
        keepsClear(screenRect(badge), parts);
    }
    robot.playMatch();
    EXPECT_EQ(robot.differences(), "");
}

// On a screen of any shape the top's buttons keep to its top, the felt runs from below them to the hand, which lies
// across its lower edge, and the upper seats stand on its top edge as the lower ones stand beside the pile.
TEST_P(SlaveOnAScreen, TheButtonsKeepToTheTopAndTheFeltFillsTheScreensHeight) {
    atAFullTable();
    until([&] { return !room().seatsMoving(); }, "the seats at rest");
    const auto screenRect = [&](std::string_view name) { return find(name).getScreenRect(); };
    const float height = room().root().getSize().height;
    for (const std::string_view button : {"btn_back", "btn_chat", "btn_rule", "btn_task", "img_info"})
        EXPECT_LE(screenRect(button).y, 16) << button;
    const core::Rect felt = screenRect("img_table");
    EXPECT_FLOAT_EQ(felt.y, 90);
    EXPECT_FLOAT_EQ(height - felt.bottom(), 110);
    for (const std::string_view seat : {"seat_1", "seat_2"})
        EXPECT_FLOAT_EQ(screenRect(seat).y - felt.y, 10) << seat;
    const core::Rect pile = screenRect("view_cloth/view_outcard");
    for (const std::string_view seat : {"seat_3/btn_player", "seat_4/btn_player"}) {
        EXPECT_GT(screenRect(seat).bottom(), pile.y) << seat;
        EXPECT_LT(screenRect(seat).y, pile.bottom()) << seat;
    }
    const core::Rect hand = screenRect("view_hand");
    EXPECT_LT(hand.y, felt.bottom());
    EXPECT_GT(hand.bottom(), felt.bottom());
}

// A card lifted anywhere in a full hand, the last one too, stays clear of every seat's portrait, plate and count, and
// of the buttons.
TEST_P(SlaveOnAScreen, ALiftedCardKeepsClearOfEverySeat) {
    drive::SlaveRobot robot = atAFullTable();
    robot.awaitDeal();
    until([&] { return room().hand().slots().size() == 13 && room().hand().touchable(); }, "the hand dealt");
    std::vector<std::pair<std::string, core::Rect>> parts;
    for (const std::string_view button : {"btn_back", "btn_chat", "btn_rule", "btn_task", "btn_order"})
        parts.emplace_back(button, find(button).getScreenRect());
    for (int local = 1; local <= SEAT_COUNT; ++local) {
        const std::string seat = "seat_" + std::to_string(local);
        const core::Rect portrait = find(seat + "/btn_player").getScreenRect();
        parts.emplace_back(seat + " portrait",
                           core::Rect{portrait.x - 9, portrait.y - 9, portrait.width + 18, portrait.height + 18});
        for (const std::string_view part : {"img_nickbg", "img_cards"}) {
            if (shows(seat + "/" + std::string(part)))
                parts.emplace_back(seat + "/" + std::string(part),
                                   find(seat + "/" + std::string(part)).getScreenRect());
        }
    }
    // A lifted card stands at the row's top: the band from the first card to the last, the row's whole height.
    const auto& cards = find("view_hand").getChildren();
    ASSERT_EQ(cards.size(), 13U);
    const core::Rect row = find("view_hand").getScreenRect();
    const float left = cards.front()->getScreenRect().x;
    const core::Rect band{left, row.y, cards.back()->getScreenRect().right() - left, row.height};
    for (const auto& [name, part] : parts)
        EXPECT_TRUE(apart(band, part)) << name;
}

INSTANTIATE_TEST_SUITE_P(Sizes, SlaveOnAScreen,
                         testing::Values(engine::PixelSize{1280, 720}, engine::PixelSize{1024, 768},
                                         engine::PixelSize{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

Cards joined(Cards cards, const Cards& more) {
    cards.insert(cards.end(), more.begin(), more.end());
    return sortedByRank(cards);
}

// In the second round the first round's king gives back two cards of his choice for the slave's two highest, and a
// slave's two highest are raised and fixed for him until they go up; the hand after the exchange is the sandbox's.
TEST_F(SlaveTableTest, TheExchangeGoesUpFromTheSlaveAndBackFromTheKing) {
    struct Case {
        std::string_view hand;
        int tribute; ///< what the first round makes of the user
    };
    drive::SlaveRobot robot = atAFullTable();
    for (const Case& test :
         {Case{"3c 2c 2d 2h 2s Ac Ad Ah As Kc Kd Kh Ks", 2}, Case{"4c 4d 5c 5d 6c 6h 7c 7d 8c 8d 9h 10c Jd", -2}}) {
        SCOPED_TRACE(test.hand);
        robot.stackHand(test.hand);
        robot.awaitDeal();
        const Player& me = *room().table().seats.getMyPlayer();
        robot.playUntil([&] { return me.getTribute() != 0 && room().table().state.getRound() == 2; });
        ASSERT_EQ(me.getTribute(), test.tribute);
        EXPECT_TRUE(shows("view_largess/img_timer/img_seconds"));
        // The roles come while the cards fan out; a slave's are raised once they are down.
        robot.settle();
        const Cards dealt = room().hand().cards();
        if (test.tribute < 0) {
            EXPECT_EQ(sortedByRank(room().hand().selected()), sortedByRank(highestCards(dealt, 2)));
            EXPECT_FALSE(shows("btn_largess"));
        } else {
            // A wrong count is refused on the spot and sends nothing.
            tap("btn_largess");
            EXPECT_TRUE(shows("btn_largess"));
            robot.move();
        }
        until([&] { return me.getLargess().has_value(); }, "the exchange");
        const Largess made = *me.getLargess();
        EXPECT_EQ(made.given.size(), 2U);
        EXPECT_EQ(sortedByRank(room().hand().cards()), joined(without(dealt, made.given), made.received));
        if (test.tribute < 0) {
            EXPECT_EQ(sortedByRank(made.given), sortedByRank(highestCards(dealt, 2)));
        }
        EXPECT_FALSE(shows("view_largess"));
        // The given cards fly off to the partner's seat as the received ones come from there into their places, the
        // row standing as it was and untouched; it closes up and opens again with the received cards sorted in,
        // which then pulse three times.
        for (const Card card : made.given)
            EXPECT_TRUE(shows("going_" + toString(card))) << toString(card);
        for (const Card card : made.received)
            EXPECT_TRUE(shows("coming_" + toString(card))) << toString(card);
        // They fly over the seats' plates, never under them.
        const core::DrawingBase& players = find("view_players");
        const auto over = [&](const core::DrawingBase& card) {
            const core::DrawingBase* layer = &card;
            while (layer->getParent() && layer->getParent() != players.getParent())
                layer = layer->getParent();
            const auto order = players.getParent()->drawOrder();
            return std::ranges::find(order, layer) > std::ranges::find(order, &players);
        };
        EXPECT_TRUE(over(find("going_" + toString(made.given[0]))));
        EXPECT_TRUE(over(find("coming_" + toString(made.received[0]))));
        const auto drawnFiles = [&] {
            std::vector<std::string> files;
            for (const core::DrawingBase* card : find("view_hand").getChildren())
                files.push_back(card->getVisible() ? dynamic_cast<const ui::Image&>(*card).getFile().file : "");
            return files;
        };
        std::vector<std::string> before;
        for (const Card card : dealt)
            before.push_back(holds(made.given, card) ? "" : cardFile(card));
        EXPECT_EQ(drawnFiles(), before) << "the given cards' places stand empty";
        EXPECT_TRUE(room().hand().isLocked(HandState::Lock::Animation));
        wait(550ms);
        EXPECT_FALSE(shows("coming_" + toString(made.received[0])));
        EXPECT_TRUE(room().hand().isLocked(HandState::Lock::Animation)) << "the row closes up";
        wait(400ms);
        EXPECT_FALSE(room().hand().isLocked(HandState::Lock::Animation));
        std::vector<std::string> after;
        for (const HandState::Slot& slot : room().hand().slots())
            after.push_back(cardFile(slot.card));
        EXPECT_EQ(drawnFiles(), after);
        EXPECT_EQ(room().handView().pulsing(), made.received);
        wait(200ms);
        EXPECT_LT(room().handView().brightness(), 255);
        wait(2300ms);
        EXPECT_TRUE(room().handView().pulsing().empty()) << "three pulses of 780 ms";
        robot.playMatch();
        EXPECT_EQ(robot.differences(), "");
    }
}

// Cut off in the exchange, the king comes back to it with the seconds that the server has left, and chooses then.
// Cut off on his turn, the user comes back to it with the ring as far round as the server's clock has gone; the next
// turn's ring starts whole.
TEST_F(SlaveTableTest, ACutOnTheTurnComesBackWithTheRingPartWay) {
    drive::SlaveRobot robot = atAFullTable();
    robot.awaitDeal();
    robot.playUntil([&] { return robot.myTurn(); });
    pause();
    until([] { return !hall::GameSocketMgr().isSocketOpen(); }, "the cut");
    wait(3s);
    resume();
    until([] { return hall::GameSocketMgr().isSocketOpen(); }, "the way back");
    until([&] { return robot.myTurn() && shows("ring_4"); }, "the turn again");
    // The play that lies on the table is laid there, not flown in from anywhere.
    for (const core::DrawingBase* play : find("view_cloth/view_outcard").getChildren())
        EXPECT_EQ(play->getPose().offset, core::Vec2{}) << play->getName();
    wait(100ms);
    // The spark runs with the ring's edge: its turn is the share of the turn gone by.
    const auto ringTurn = [&] { return find("ring_4").getChildren()[1]->getRotate(); };
    EXPECT_GT(ringTurn(), 360.0 * 2 / 15);
    robot.move();
    until([&] { return !robot.myTurn(); }, "the turn over");
    robot.playUntil([&] { return robot.myTurn(); });
    wait(100ms);
    EXPECT_LT(ringTurn(), 360.0 / 15);
    robot.playMatch();
    EXPECT_EQ(robot.differences(), "");
}

// The server that restarted has forgotten the table: what lay on it goes with it, and another table is asked for.
TEST_F(SlaveTableTest, AHallLoginAtNoTableClearsTheHandThatWasPlayed) {
    drive::SlaveRobot robot = atAFullTable();
    robot.awaitDeal();
    robot.playUntil([&] { return !find("view_cloth/view_outcard").getChildren().empty(); });
    core::dispatch(hall::message::loginserver{});
    EXPECT_TRUE(find("view_cloth/view_outcard").getChildren().empty());
    for (int seat = 1; seat <= 4; ++seat)
        EXPECT_FALSE(shows("ring_" + std::to_string(seat))) << seat;
}

TEST_F(SlaveTableTest, ACutInTheExchangeComesBackToIt) {
    drive::SlaveRobot robot = atAFullTable();
    robot.stackHand("3c 2c 2d 2h 2s Ac Ad Ah As Kc Kd Kh Ks");
    robot.awaitDeal();
    const auto me = [&]() -> const Player& { return *room().table().seats.getMyPlayer(); };
    robot.playUntil([&] { return robot.owesReturn(); });
    const Cards dealt = sortedByRank(room().hand().cards());
    // Away for a moment: the phone closes the connection and opens it again on the way back.
    pause();
    until([] { return !hall::GameSocketMgr().isSocketOpen(); }, "the cut");
    wait(2s);
    resume();
    until([] { return hall::GameSocketMgr().isSocketOpen(); }, "the way back");
    until([&] { return robot.owesReturn(); }, "the exchange again");
    EXPECT_EQ(me().getTribute(), 2);
    EXPECT_EQ(sortedByRank(room().hand().cards()), dealt);
    EXPECT_TRUE(shows("view_largess/img_timer/img_seconds"));
    EXPECT_LT(std::stoi(textOf("view_largess/img_timer/img_seconds")), 10);
    robot.move();
    robot.playMatch();
    EXPECT_EQ(robot.differences(), "");
}

// A ready said at once at the end of a match, while the experience still rises, leaves the result to be seen: it
// opens all the same, and the next match, which bots as quick as the user would start at once, waits until it has
// been read.
TEST_F(SlaveTableTest, AReadySaidAtOnceStillShowsTheMatchsResult) {
    drive::SlaveRobot robot = atAFullTable();
    server("bot-moment 300");
    robot.playMatch();
    until("btn_ready");
    tap("btn_ready");
    const auto resultShows = [] { return hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu); };
    until([&] { return resultShows() || room().table().state.getStart(); }, "the result or the next match", 30s);
    ASSERT_TRUE(resultShows()) << "the next match began before the result opened";
    wait(2s);
    EXPECT_TRUE(resultShows()) << "the result is read before the next match";
    until([&] { return room().table().state.getStart(); }, "the next match", 30s);
    until([&] { return !resultShows(); }, "the result closed by the start");
}

// The experience of a match rises over the user's seat in the hall's experience digits, ending in the word, before
// the result opens.
TEST_F(SlaveTableTest, TheMatchsExperienceRisesInTheExperienceDigits) {
    drive::SlaveRobot robot = atAFullTable();
    robot.playMatch();
    const auto resultShows = [] { return hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu); };
    ASSERT_FALSE(resultShows());
    until("view_anim/view_exp");
    const auto& figure = dynamic_cast<const common::ImageNumber&>(find("view_anim/view_exp"));
    EXPECT_THAT(figure.shownText(), testing::MatchesRegex("\\+[0-9]+~"));
    const auto* last = dynamic_cast<const ui::Image*>(figure.getChildren().back());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getFile(), core::atlas("pintu/expNumber")["exp.png"]);
    until([&] { return resultShows(); }, "the result");
    EXPECT_FALSE(shows("view_anim/view_exp"));
}

// The ready said for a match holds through it: between its rounds no seat is shown as yet to get ready.
TEST_F(SlaveTableTest, BetweenTheRoundsOfAMatchNobodyIsAskedToGetReady) {
    drive::SlaveRobot robot = atAFullTable();
    robot.awaitDeal();
    const auto& state = room().table().state;
    robot.playUntil([&] { return state.getRound() == 1 && !state.getStart(); });
    for (int local = 1; local <= SEAT_COUNT; ++local) {
        const std::string seat = "seat_" + std::to_string(local);
        EXPECT_FALSE(shows(seat + "/img_notready")) << seat;
        EXPECT_FALSE(shows(seat + "/img_being_ready")) << seat;
    }
    EXPECT_FALSE(shows("btn_ready"));
    robot.playMatch();
    EXPECT_EQ(robot.differences(), "");
}

// A player close to going out is warned of beside his count, until his rank of the round is settled: then his stamp
// stands there alone.
TEST_F(SlaveTableTest, TheFewCardsWarningGivesWayToTheRankOfTheRound) {
    drive::SlaveRobot robot = atAFullTable();
    server("bot-moment 60000");
    robot.awaitDeal();
    Player* other = nullptr;
    for (Player* player : room().table().seats.all())
        other = !player->isEmpty() && !player->isUser() ? player : other;
    ASSERT_TRUE(other);
    const std::string warning = "seat_" + std::to_string(other->getLocalSeatId()) + "/img_warning";
    // Any news of the table draws the seats again.
    const auto redraw = [&] { sandboxServer().hall.send(MyUserData().getId(), UserReady{other->getId()}); };
    other->setCardNumber(2);
    redraw();
    until(warning);
    RoundList ranks = other->getStatus();
    ranks[static_cast<std::size_t>(room().table().state.getRound())] = 4;
    other->setStatus(ranks);
    redraw();
    until([&] { return !shows(warning); }, "the warning gone");
}

// A user who reads the result past the time to get ready is stood up, the seconds running beside its ready button,
// and the result goes with his seat: its ready button no longer has a match to ask for. The table waits a while for
// him, then a bot takes his place and the next match is played while he watches.
TEST_F(SlaveTableTest, StoodUpForNotSayingReadyTheUserLosesTheResultWithTheSeat) {
    drive::SlaveRobot robot = atAFullTable();
    robot.playMatch();
    const auto resultShows = [] { return hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu); };
    until([&] { return resultShows(); }, "the result");
    // He sees the seconds run out beside the result's ready button, as his seat counts them.
    until("gameResultLayout/img_readytime");
    EXPECT_NEAR(std::stoi(textOf("gameResultLayout/img_readytime")), std::stoi(textOf("seat_4/img_readytime")), 1);
    until([&] { return room().table().seats.getMySeatId() == 0; }, "stood up", 40s);
    step();
    EXPECT_FALSE(resultShows());
    until([&] { return robot.referee().round() != nullptr; }, "the next match, without him", 60s);
    EXPECT_FALSE(robot.referee().isPlaying(MyUserData().getId()));
    EXPECT_EQ(room().table().seats.getPlayerCount(), SEAT_COUNT);
}

// Cut off as the match's last play goes by, the user misses its result: back, he sees it as the others saw it, with
// the ranks of both rounds, and the table as it now is, with his ready button.
TEST_F(SlaveTableTest, AResultMissedInACutIsShownOnTheWayBack) {
    drive::SlaveRobot robot = atAFullTable();
    const auto& referee = robot.referee();
    robot.awaitDeal();
    robot.playUntil([&] { return referee.roundNumber() == 2 && referee.round() && referee.round()->over(); });
    pause();
    until([] { return !hall::GameSocketMgr().isSocketOpen(); }, "the cut");
    until([&] { return !referee.isBusy(); }, "the end of the match", 10s);
    resume();
    until([] { return hall::GameSocketMgr().isSocketOpen(); }, "the way back");
    const auto resultShows = [] { return hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu); };
    until([&] { return resultShows(); }, "the result", 10s);
    EXPECT_EQ(robot.agreement(), "");
    until("btn_ready");
}

// A result told again between matches, after the login's answer has set the table to no round, is the last round's:
// it is shown, not dropped.
TEST_F(SlaveTableTest, AResultToldBetweenMatchesIsTheLastRounds) {
    atAFullTable();
    ASSERT_EQ(room().table().state.getRound(), 0);
    GameOver over{.baseChip = 100, .times = 1, .isNewRound = 0, .fee = 5};
    for (const Player* player : room().table().seats.all())
        over.user.push_back({.seatId = player->getSeatId(),
                             .uid = player->getId(),
                             .status = static_cast<Byte>(player->getSeatId()),
                             .money = player->getChip(),
                             .winMoney = 0,
                             .points = 0,
                             .turnPoints = 0,
                             .turnExp = 0,
                             .fee = 0});
    sandboxServer().hall.send(MyUserData().getId(), over);
    until([] { return hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu); }, "the result");
    for (const auto& player : room().flow().lastResult())
        EXPECT_EQ(player->getStatus().at(2), player->getSeatId()) << player->getSeatId();
}

/// SLAVE_SEED gives each of several runs a game of its own: the sandbox's deals and bots take their chance from it.
std::uint64_t seedOfTheRun(std::uint64_t usual) {
    const char* seed = std::getenv("SLAVE_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : usual;
}

class SlaveCutRun : public SlaveTableTest {
protected:
    SlaveCutRun() : SlaveTableTest({.engine = {.seed = seedOfTheRun(1)}}) {}
};

// The connection is cut after one packet of a match, a different one each time: the table comes back as the sandbox
// keeps it, in the deal, the exchange or the play, and the match is played to its end. SLAVE_CUTS=N cuts after each of
// the first N packets in turn; a dozen spread over a match by default.
TEST_F(SlaveCutRun, CutAfterAPacketTheTableComesBackAndTheMatchEnds) {
    std::vector<int> cuts{1, 2, 3, 4, 6, 9, 14, 22, 35, 50, 80, 120, 160};
    if (const char* count = std::getenv("SLAVE_CUTS")) {
        cuts.clear();
        for (int cut = 1; cut <= std::atoi(count); ++cut)
            cuts.push_back(cut);
    }
    MyUserData().setMoney(500'000);
    drive::SlaveRobot robot{*this};
    robot.sitAtATable();
    until([&] { return room().table().seats.getPlayerCount() == SEAT_COUNT; }, "a full table", 30s);
    int exchanges = 0;
    for (const int cut : cuts) {
        SCOPED_TRACE(cut);
        // Now the king, now the slave of the first round, so that the second opens with the exchange either way.
        try {
            // A cut later than the match's last packet falls between the matches: the table is back first.
            until([&] { return sandboxServer().hall.isOnline(MyUserData().getId()); }, "the connection", 30s);
            robot.stackHand(cut % 2 == 0 ? "3c 2c 2d 2h 2s Ac Ad Ah As Kc Kd Kh Ks"
                                         : "4c 4d 5c 5d 6c 6h 7c 7d 8c 8d 9h 10c Jd");
            server("drop " + std::to_string(cut));
            robot.playMatch([&] { exchanges += room().table().seats.getMyPlayer()->getTribute() != 0; });
        } catch (const std::exception& failure) {
            FAIL() << "cut after packet " << cut << " of seed " << seedOfTheRun(1) << ": " << failure.what();
        }
        ASSERT_EQ(robot.differences(), "") << "cut after packet " << cut;
    }
    EXPECT_GT(exchanges, 0);
}

// A match from each of several seeds, tapped and swept against the bots, the screen equal to the sandbox after every
// move and the ranks and chips after the match.
class SlaveMatches : public support::HallTest, public testing::WithParamInterface<std::uint64_t> {
protected:
    explicit SlaveMatches(std::uint64_t seed) : HallTest({.engine = {.seed = seed}}) {}
    SlaveMatches() : SlaveMatches(GetParam()) {}

    void SetUp() override {
        logIn();
        MyUserData().setMoney(800'000);
        robot.sitAtATable();
        until([&] { return robot.room().table().seats.getPlayerCount() == SEAT_COUNT; }, "a full table", 30s);
    }

    drive::SlaveRobot robot{*this};
};

TEST_P(SlaveMatches, AMatchPlaysAsTheSandboxPlaysIt) {
    EXPECT_GT(robot.playMatch(), 2);
    EXPECT_EQ(robot.differences(), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, SlaveMatches, testing::Values(3, 7, 42));

class SlaveLongRun : public SlaveMatches {
protected:
    SlaveLongRun() : SlaveMatches(seedOfTheRun(5)) {}
};

// Match after match at one table, the chips kept equal to the wallet's. SLAVE_MATCHES=500 makes it a long run.
TEST_F(SlaveLongRun, ManyMatchesInARow) {
    const char* wanted = std::getenv("SLAVE_MATCHES");
    const int matches = wanted ? std::atoi(wanted) : 3;
    for (int match = 0; match < matches; ++match) {
        try {
            robot.playMatch();
        } catch (const std::exception& failure) {
            FAIL() << "in match " << match << ": " << failure.what();
        }
        ASSERT_EQ(robot.differences(), "") << "in match " << match;
        // Whoever is too poor for the room has gone; the robot keeps playing while the bots fill the table.
        until([&] { return robot.room().table().seats.getPlayerCount() == SEAT_COUNT; }, "a full table", 60s);
    }
}

// The game's tile on the screen, on whichever page of the lobby shows it.
const screens::LobbyGameButton* tileOf(const core::DrawingBase& drawing, int gameId) {
    if (const auto* tile = dynamic_cast<const screens::LobbyGameButton*>(&drawing);
        tile && tile->getGameId() == gameId && tile->isShown() && tile->getAbsolutePos().x >= 0 &&
        tile->getAbsolutePos().x + tile->getSize().width <= 1280)
        return tile;
    for (const core::DrawingBase* child : drawing.getChildren()) {
        if (const auto* tile = tileOf(*child, gameId))
            return tile;
    }
    return nullptr;
}

// The lobby's Slave tile is open: its tap seats the user at a table of a room that his chips fit, the ready button
// starts a match, and the whole match is played there.
class SlaveTileTest : public support::HallTest {};

TEST_F(SlaveTileTest, FromTheLobbyTileToAWholeMatch) {
    logIn();
    MyUserData().setMoney(50'000);
    const auto tile = [&] { return tileOf(hall::StateChange::currentController()->root(), kGameId); };
    until("btn_unselect");
    wait(1s);
    // The card games have a page of their own.
    for (core::DrawingBase* page : drive::findShown("btn_unselect")) {
        if (tile())
            break;
        tap(*page);
        wait(1s);
    }
    ASSERT_NE(tile(), nullptr);
    EXPECT_FALSE(hall::app().getGameStatus(kGameId).getStatus() == hall::GameStatus::Closed);
    const core::Vec2 at = tile()->getAbsolutePos();
    tapAt({at.x + tile()->getSize().width / 2, at.y + tile()->getSize().height / 2});
    // The tile starts at once, at a room that the chips fit.
    waitFor(States::GameRoom);
    drive::SlaveRobot robot{*this};
    until([&] { return robot.room().table().seats.getPlayerCount() == SEAT_COUNT; }, "a full table", 30s);
    EXPECT_GT(robot.playMatch(), 2);
    EXPECT_EQ(robot.differences(), "");
}

} // namespace
} // namespace slave
