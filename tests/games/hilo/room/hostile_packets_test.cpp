#include "drive/hilo_robot.h"
#include "games/hilo/protocol/requests.h"
#include "games/hilo/room/board.h"
#include "games/hilo/room/bowl.h"
#include "games/hilo/room/chip_flights.h"
#include "games/hilo/room/payout.h"
#include "games/hilo/room/room_controller.h"
#include "hall/data/user_data.h"
#include "sandbox/server.h"
#include "strings/table.h"
#include "support/hall_test.h"
#include "table/seat_views.h"
#include "table/table.h"
#include "ui/mask.h"

namespace hilo {
namespace {

using hall::MyUserData;

/// What a broken or hostile server may send to a seated player, sent as the server would.
class HiloHostilePackets : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        robot.sitAtATable();
    }

    template <class Packet>
    void send(const Packet& packet) {
        sandboxServer().hall.send(MyUserData().getId(), packet);
        step();
        step();
    }

    const table::SeatsOf<Player>& seats() { return robot.room().table().seats; }
    int mySeat() { return seats().getMySeatId(); }
    Player& me() { return *seats().getMyPlayer(); }

    /// A seat other than the user's that someone holds.
    Player& other() {
        for (Player* player : seats().all()) {
            if (!player->isEmpty() && !player->isUser())
                return *player;
        }
        throw std::runtime_error("nobody else sits here");
    }

    static EndSeat winner(int seatId, int uid) {
        return {seatId, uid, {{.type = 14, .param = 1, .multiple = 1, .chip = 100, .win = 200}}};
    }

    drive::HiloRobot robot{*this};
};

// The round's end pays by the seat only while the seat still holds the winner; a round start pays what is pending at
// once, and the open that was under way pays nothing more.
TEST_F(HiloHostilePackets, AWinIsPaidOnceAndOnlyToTheSeatThatStillHoldsTheWinner) {
    // The round here is the test's own, which the sandbox's wallet never settled: the wallet's word once the table has
    // paid is held back, so the seats show what the packets told.
    server("delay PerInfo.getMoneyAfterPay 600000");
    until([&] { return seats().getPlayerCount() >= 2; }, "a bot");
    const Chips mine = me().getChip();
    Player& bot = other();
    const Chips theirs = bot.getChip();
    send(GameEnd{.dice = {1, 2, 3},
                 .user = {winner(mySeat(), MyUserData().getId()), winner(bot.getSeatId(), bot.getId() + 1)}});
    send(GameStarted{});
    EXPECT_EQ(me().getChip(), mine + 200);
    EXPECT_EQ(bot.getChip(), theirs) << "another's win";
    // Past the moment when the open and the payout that the round start cancelled would have paid.
    wait(Bowl::kEndTipBounce + Bowl::kHeld + Payout::kTakeTime + Payout::kPayTime + 1s);
    EXPECT_EQ(me().getChip(), mine + 200) << "paid once";
}

// One who stands up as the round ends still takes his winning chips off the board, to the seat he has left.
TEST_F(HiloHostilePackets, AUserWhoStoodUpTakesHisWinningChipsToTheSeatHeLeft) {
    server("dice 1 2 3");
    robot.awaitBetting();
    robot.bet(1, "btn_small");
    until([&] { return robot.room().chips().flying() == 0; }, "the chips landed");
    // He stands up as the bowl opens, before the players collect.
    until([&] { return robot.room().settling(); }, "the round's end");
    table::send(StandUpReq{});
    until([&] { return mySeat() == 0; }, "the user stood up");
    ASSERT_TRUE(!robot.room().roundEnd().running() || robot.room().chips().chipsIn({14, 1}) > 0);
    until([&] { return robot.room().roundEnd().running(); }, "the payout");
    wait(Payout::kTakeTime + Payout::kPayTime + Payout::kCollectTime);
    EXPECT_EQ(robot.room().chips().chipsIn({14, 1}), 0) << "his stake and its win left on the board";
}

// A bet that the server accepts from a user who watches is his all the same: booked, on the board, and flown in.
TEST_F(HiloHostilePackets, ABetAcceptedFromAUserWithoutASeatIsBookedAndShown) {
    send(StandUpRsp{.code = 0, .seatId = mySeat(), .reason = StandUpReason::OwnChoice});
    ASSERT_EQ(mySeat(), 0);
    send(BetRsp{BetCode::Accepted, {.type = 14, .param = 1, .money = 100}});
    const Board& board = robot.room().board();
    EXPECT_EQ(board.areaOf({14, 1})->getChip(), 100);
    EXPECT_EQ(board.book(), (BetBook{{{14, 1}, 100}}));
    until([&] { return robot.room().chips().flying() == 0; }, "the chips landed");
    EXPECT_EQ(robot.room().chips().chipsIn({14, 1}), 1);
}

// The same command number ends a round of another game, which names another game on the table.
TEST_F(HiloHostilePackets, ARoundEndOfAnotherGamesTableChangesNothing) {
    const Chips mine = me().getChip();
    // As a reply that places the user at another game's table would leave it, before the room goes.
    const_cast<Table&>(robot.room().table()).tableId.setGameId(kGameId + 1);
    send(GameEnd{.dice = {1, 2, 3}, .user = {winner(mySeat(), MyUserData().getId())}});
    wait(Bowl::kEndTipBounce + Bowl::kHeld + Payout::kTakeTime + Payout::kPayTime + 1s);
    EXPECT_EQ(me().getChip(), mine);
    EXPECT_FALSE(robot.room().settling());
}

// A seat refused for too few chips, or for the ante, says so in the room's own words and offers the way out.
TEST_F(HiloHostilePackets, ASeatRefusedForItsChipsSaysTheChipsAreShort) {
    for (const SitDownCode code : {SitDownCode::ERROR_NOT_ENOUGH_MONEY, SitDownCode::ERROR_ANTE_MONEY}) {
        send(SitDownRsp{.retcode = code});
        until("lobbyConfirmPopuLayout/text_content");
        EXPECT_EQ(textOf("lobbyConfirmPopuLayout/text_content"), STR_MONEY_NOT_ENOUGH.text()) << static_cast<int>(code);
        wait(1s); // the popup's opening
        tap("lobbyConfirmPopuLayout/btn_close");
        until([&] { return !shows("lobbyConfirmPopuLayout"); }, "the popup closed");
    }
}

// A player whose portrait is on its way shows no head until it lands: never the stand-in for a moment before his face.
TEST_F(HiloHostilePackets, ASeatShowsNoHeadBeforeItsPortraitLands) {
    int seat = 0;
    for (const Player* player : seats().all())
        seat = player->isEmpty() ? player->getSeatId() : seat;
    ASSERT_NE(seat, 0);
    // A portrait that the device has never had.
    send(BroadcastSitDown{.uid = 999,
                          .seatId = seat,
                          .chip = 5000,
                          .money = 5000,
                          .userInfo = R"({"nick":"ก้อย","sex":1,"micon":")" +
                                      sandboxServer().files.url("newcomer-" + std::to_string(seat) + ".png") +
                                      R"("})"});
    const Player& newcomer = *seats().at(seat);
    ASSERT_EQ(newcomer.getId(), 999);
    ASSERT_TRUE(newcomer.portraitOnItsWay());
    const auto head = [&]() -> std::string {
        const auto* shown =
            dynamic_cast<const ui::Mask*>(newcomer.ui.get()->find("view_phead").getChildByName("img_head"));
        return shown ? shown->getFile().file : "";
    };
    EXPECT_EQ(head(), "");
    std::set<std::string> shown;
    for (int frame = 0; frame < 150 && newcomer.portraitOnItsWay(); ++frame, wait(20ms))
        shown.insert(head());
    EXPECT_FALSE(newcomer.portraitOnItsWay()) << "the portrait never came";
    EXPECT_FALSE(shown.contains(newcomer.getStandInHead()));
    wait(100ms);
    EXPECT_EQ(head(), newcomer.getHeadName());
}

TEST_F(HiloHostilePackets, SeatsOutsideTheRingChangeNothing) {
    const int taken = seats().getPlayerCount();
    const int before = mySeat();
    send(BroadcastSitDown{.uid = 999, .seatId = 0, .chip = 5, .money = 5, .userInfo = "{}"});
    send(BroadcastSitDown{.uid = 999, .seatId = 10, .chip = 5, .money = 5, .userInfo = "{}"});
    send(BroadcastSitDown{.uid = MyUserData().getId(), .seatId = before % SEAT_COUNT + 1, .chip = 5, .money = 5});
    send(SitDownRsp{.retcode = SitDownCode::Seated, .money = MyUserData().getMoney(), .seatId = 12, .chip = 5});
    send(BroadcastStandUp{.seatId = 0});
    send(OtherBet{.seatId = 11, .bet = {14, 1, 100}});
    EXPECT_EQ(seats().getPlayerCount(), taken);
    EXPECT_EQ(mySeat(), before);
}

TEST_F(HiloHostilePackets, AStandUpWithoutItsMoneyLeavesTheMoneyAsItIs) {
    const Chips money = MyUserData().getMoney();
    send(StandUpRsp{.code = 0, .seatId = mySeat(), .reason = StandUpReason::OwnChoice});
    EXPECT_EQ(MyUserData().getMoney(), money);
    EXPECT_EQ(mySeat(), 0);
}

// Whoever the snapshot does not list has gone, the user too, who then takes the first free seat again.
TEST_F(HiloHostilePackets, ASnapshotEmptiesEverySeatThatItDoesNotList) {
    Player& bot = other();
    const SeatRecord listed{.seatId = bot.getSeatId(), .uid = bot.getId(), .chip = 700, .userInfo = "{}"};
    send(LoginSnapshot{.table = {.gameLevel = 1, .gameStatus = TableStatus::Idle, .user = {listed}}});
    EXPECT_EQ(seats().getPlayerCount(), 1);
    EXPECT_EQ(bot.getChip(), 700);
    EXPECT_EQ(mySeat(), 0);
}

} // namespace
} // namespace hilo
