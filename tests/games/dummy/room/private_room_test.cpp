#include "table/private_room.h"

#include "common/constants.h"
#include "core/event_dispatcher.h"
#include "drive/dummy_robot.h"
#include "games/dummy/room/room_controller.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/messages.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/state_change.h"
#include "sandbox/server.h"
#include "sandbox/store/bag.h"
#include "strings/private_table.h"
#include "support/private_room_test.h"
#include "wire/table_packets.h"

namespace dummy {
namespace {

using hall::MyUserData;
using hall::States;

class DummyPrivateRoom : public support::PrivateRoomTest<drive::DummyRobot> {
protected:
    DummyPrivateRoom() : PrivateRoomTest(kGameId) {}

    void SetUp() override { logIn(); }
};

TEST_F(DummyPrivateRoom, IsOpenedWithACardPlayedWithAnInvitedBotAndLeftThroughItsBill) {
    const int cards = cardsOnServer();
    ASSERT_GT(cards, 0);
    create();
    const int code = room().showTid;
    EXPECT_EQ(code / 10000, 18) << code;
    EXPECT_FALSE(room().isCreate);
    EXPECT_EQ(textOf("view_code"), std::to_string(code));
    EXPECT_NE(textOf("privateRoomCreateSucLayout/text_content").find(std::to_string(code)), std::string::npos);
    EXPECT_EQ(cardsOnServer(), cards - 1);
    EXPECT_EQ(cardsShown(), cards - 1);
    sitDownAlone();
    EXPECT_TRUE(shows("seat_1/btn_invite"));
    server("bot join");
    robot.playHand();
    // The stake moves at the table, so only the result says that the hand has been paid.
    until("gameResultLayout", 30s);
    robot.closeTheResult();
    until("img_billTip/text_tip");
    EXPECT_EQ(textOf("img_billTip/text_tip"), STR_PRIVATE_ROOM_BILL_TIP_FIRST.text());
    EXPECT_EQ(hall::gameSetting().getPrivateBillCount(), 1);
    // The seat holds the room's stake; the player's own chips are the wallet's.
    until([&] { return MyUserData().getMoney() == sandboxServer().wallet.balance(MyUserData().getId()); }, "chips");
    EXPECT_NE(MyUserData().getMoney(), robot.room().table().seats.getMyPlayer()->getChip());

    tap("btn_bill");
    EXPECT_TRUE(find("img_billBg").hasProp(100)) << "it slides in";
    wait(400ms);
    const std::string mine = "img_billBg/sv_bill/bill_" + std::to_string(MyUserData().getId());
    until(mine);
    EXPECT_TRUE(shows("img_billBg/text_leftTime"));
    // The bill opens where its tip stood and puts it away; it leaves the ready plate and the seats in sight.
    EXPECT_FALSE(shows("img_billTip"));
    const core::Rect bill = find("img_billBg").getScreenRect();
    for (const char* clear : {"view_ready", "seat_1", "seat_2", "seat_3", "seat_4"})
        EXPECT_TRUE(bill.intersection(find(clear).getScreenRect()).empty()) << clear;
    const std::string cost = textOf(mine + "/text_cost");
    tap("btn_hidebillList");
    EXPECT_TRUE(shows("img_billBg")) << "it slides out before it goes";
    EXPECT_TRUE(find("img_billBg").hasProp(100));
    wait(400ms);
    EXPECT_FALSE(shows("img_billBg"));

    tap("btn_more");
    wait(250ms);
    tap("btn_back");
    until("privateRoomBillLayout/text_money");
    EXPECT_EQ(textOf("privateRoomBillLayout/text_money"), cost.starts_with("+") ? cost.substr(1) : cost);
    EXPECT_EQ(textOf("privateRoomBillLayout/" + mine.substr(11) + "/text_cost"), cost);
    EXPECT_FALSE(shows("privateRoomBillLayout/view_escape")) << "no hand was left unfinished";
    EXPECT_EQ(hall::StateChange::currentState(), States::GameRoom) << "the bill, not the exit answer, leaves the room";
    wait(1s); // the popup's opening
    tap("privateRoomBillLayout/btn_confirm");
    waitFor(States::Lobby);
}

// The exit answer names the player's own chips, which it sets in a private room too; the bill is what leaves the room.
TEST_F(DummyPrivateRoom, TheExitAnswerSetsThePlayersChipsAndLeavesTheWayOutToTheBill) {
    create();
    wait(1s); // the popup's opening
    tap("privateRoomCreateSucLayout/btn_close");
    until([&] { return robot.room().table().seats.getMySeatId() != 0; }, "the seat");
    const base::Chips stake = robot.room().table().seats.getMyPlayer()->getChip();
    EXPECT_EQ(MyUserData().getMoney(), sandboxServer().wallet.balance(MyUserData().getId()))
        << "sitting down carries a stake in, and leaves the player's own chips alone";
    EXPECT_NE(MyUserData().getMoney(), stake);
    core::dispatch(wire::ExitRoomRsp{.money = 123'456});
    step();
    EXPECT_EQ(MyUserData().getMoney(), 123'456);
    EXPECT_EQ(robot.room().table().seats.getMyPlayer()->getChip(), stake) << "the seat keeps the room's stake";
    EXPECT_EQ(hall::StateChange::currentState(), States::GameRoom);
}

// Renewal takes a card only once a hand has been played, and the end of the time asks for one by itself.
TEST_F(DummyPrivateRoom, TimeIsBoughtWithACardAndTheEndOfTheTimeAsksForOne) {
    create();
    wait(1s); // the popup's opening
    tap("privateRoomCreateSucLayout/btn_close");
    wait(1s); // and its closing
    server("bot join");
    robot.playHand();
    until("gameResultLayout", 30s);
    robot.closeTheResult();

    sandboxServer().bag.add(MyUserData().getId(), sandbox::Prop::RoomCard, 1);
    MyUserData().addPropNum(common::kIDPrivateRoomCard, 1);
    const int cards = cardsShown();
    const int before = robot.room().privateRoom().secondsLeft();
    robot.room().privateRoom().askRenewal();
    until("privateRoomRenewalLayout/text_count");
    EXPECT_EQ(textOf("privateRoomRenewalLayout/text_count"), "X" + std::to_string(cards));
    wait(1s); // the popup's opening
    tap("privateRoomRenewalLayout/btn_confirm");
    until("img_leaveTimeBg/text_leftTime");
    EXPECT_EQ(cardsShown(), cards - 1);
    EXPECT_EQ(cardsOnServer(), cards - 1);
    EXPECT_GT(robot.room().privateRoom().secondsLeft(), before + 20 * 60);

    server("room-time 0");
    until("privateRoomRenewalLayout/text_content");
    wait(5500ms);
    EXPECT_FALSE(shows("privateRoomRenewalLayout/text_content")) << "it goes by itself";
    EXPECT_EQ(cardsOnServer(), cards - 1);
}

// Refusals of a creation, each from the room list, and where each leaves the player.
// The creator of a room that nobody has played in is asked before leaving it; staying asks for every empty seat, and
// the server seats the player on the first that is free.
TEST_F(DummyPrivateRoom, TheCreatorWhoStaysInAnUnplayedRoomSitsDownAgain) {
    create();
    wait(1s); // the popup's opening
    tap("privateRoomCreateSucLayout/btn_close");
    const auto& seats = robot.room().table().seats;
    until([&] { return seats.getMySeatId() != 0; }, "the seat");
    until([&] { return !shows("privateRoomCreateSucLayout") && !shows("shade"); }, "the popup closed");
    tap("btn_more");
    wait(250ms);
    tap("btn_back");
    until("lobbyConfirmPopuLayout/text_content");
    EXPECT_EQ(textOf("lobbyConfirmPopuLayout/text_content"), STR_PRIVATE_ROOM_LEAVE_NO_GAME.text());
    EXPECT_EQ(seats.getMySeatId(), 0) << "the bill stood the player up";
    wait(1s); // the popup's opening
    tap("lobbyConfirmPopuLayout/btn_cancel");
    until([&] { return seats.getMySeatId() != 0; }, "a seat again");
    wait(1s);
    EXPECT_EQ(hall::StateChange::currentState(), States::GameRoom);
    EXPECT_EQ(seats.getPlayerCount(), 1);
    EXPECT_FALSE(shows("lobbyConfirmPopuLayout")) << "the requests for the other seats go unanswered";
}

TEST_F(DummyPrivateRoom, ARefusedCreationLeavesByItsOwnRoad) {
    struct Case {
        const char* refusal;
        const char* popup; ///< to confirm, when one comes
        States landing;
    };
    for (const Case& road :
         {Case{"deny enter 3", "lobbyConfirmPopuLayout/btn_confirm", States::GameLobby},
          Case{"deny enter 9", nullptr, States::Lobby}, Case{"deny renew 2", nullptr, States::Lobby}}) {
        SCOPED_TRACE(road.refusal);
        hall::BaseGame& game = *hall::app().getGame(kGameId);
        hall::app().checkAndDownloadRoomList(kGameId, 0);
        until([&] { return !game.getRoomList().empty(); }, "the room list");
        game.enterLobby();
        waitFor(States::GameLobby);
        server(road.refusal);
        ASSERT_TRUE(game.enterPrivateRoom(States::GameLobby, true));
        waitFor(States::GameRoom);
        if (road.popup) {
            until(road.popup);
            wait(1s); // the popup's opening
            tap(road.popup);
        }
        waitFor(road.landing);
        wait(1s);
        EXPECT_EQ(hall::StateChange::currentState(), road.landing) << "and stays there";
    }
}

// The room that is left for an invitation goes as on any other exit, and a player with cards cannot go.
TEST_F(DummyPrivateRoom, AnInvitationWaitsForTheEndOfTheHandAndReleasesTheRoom) {
    robot.sitAtATable();
    robot.awaitDeal();
    const hall::message::acceptPrivateRoomInvite invitation{.gameId = kGameId, .code = 180001};
    core::dispatch(invitation);
    wait(2s);
    EXPECT_EQ(hall::StateChange::currentState(), States::GameRoom) << "the hand holds the player";

    robot.playHand();
    until("gameResultLayout", 30s);
    core::Weak<RoomController> old = robot.room();
    core::dispatch(invitation);
    // The invited room does not exist, which sends the player on to the hall's lobby.
    until([&] { return !old && hall::StateChange::currentState() == States::Lobby; }, "the lobby", 30s);
    EXPECT_EQ(dynamic_cast<RoomController*>(hall::StateChange::currentController()), nullptr);
}

} // namespace
} // namespace dummy
