#include "common/image_number.h"
#include "core/root_node.h"
#include "drive/hilo_robot.h"
#include "engine/audio.h"
#include "games/hilo/protocol/requests.h"
#include "games/hilo/room/board.h"
#include "games/hilo/room/bowl.h"
#include "games/hilo/room/dealer_controller.h"
#include "games/hilo/room/history.h"
#include "games/hilo/room/payout.h"
#include "games/hilo/room/popups.h"
#include "hall/data/user_data.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "sandbox/hilo/hilo_table.h"
#include "sandbox/server.h"
#include "support/hall_test.h"
#include "table/table.h"
#include "ui/image.h"
#include "ui/text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace hilo {
namespace {

using hall::MyUserData;

/// What a broken or hostile server may send to a player at a banker table, sent as the server would.
class HiloBankerHostilePackets : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        robot.sitAtABankerTable();
        until([&] { return other() != nullptr; }, "a bot");
    }

    template <class Packet>
    void send(const Packet& packet) {
        sandboxServer().hall.send(MyUserData().getId(), packet);
        step();
        step();
    }

    DealerController& room() { return robot.dealerRoom(); }
    const table::SeatsOf<Player>& slots() { return room().table().seats; }
    Player& slot(int number) { return *slots().at(number); }

    /// A visible seat other than the user's that someone holds.
    Player* other() {
        for (int seat = 1; seat <= DEALER_SEAT_COUNT; ++seat) {
            if (!slot(seat).isEmpty() && !slot(seat).isUser())
                return &slot(seat);
        }
        return nullptr;
    }

    static DealerEndSeat settled(int seatId, int uid, Chips money) {
        return {{seatId, uid, {{.type = 14, .param = 1, .multiple = 1, .chip = 100, .win = 200}}}, money, 100, 0};
    }

    drive::HiloRobot robot{*this};
};

// The user's slot and the banker's are never a packet's to take, and seats outside the six name none.
TEST_F(HiloBankerHostilePackets, SeatsOutsideTheSixNeitherFillNorEmptyTheUsersOrTheBankersSlot) {
    const int mine = room().getMySeatId();
    const int banker = room().banker().getId();
    send(BroadcastSitDown{.uid = 999, .seatId = mine, .chip = 5, .money = 5, .userInfo = "{}"});
    send(BroadcastSitDown{.uid = 998, .seatId = 0, .chip = 5, .money = 5, .userInfo = "{}"});
    send(SitDownRsp{.retcode = SitDownCode::Seated, .money = MyUserData().getMoney(), .seatId = 8, .chip = 5});
    send(SitDownRsp{.retcode = SitDownCode::Seated, .money = MyUserData().getMoney(), .seatId = 0, .chip = 5});
    send(StandUpRsp{.code = 0, .seatId = 8, .reason = StandUpReason::OwnChoice});
    send(StandUpRsp{.code = 0, .seatId = 12, .reason = StandUpReason::OwnChoice});
    send(BroadcastStandUp{.seatId = 7});
    send(BroadcastStandUp{.seatId = 8});
    send(OthersBet{.user = {{.seatId = 0, .bet = {{14, 1, 100}}}}});
    EXPECT_TRUE(slot(MY_SEAT_ID).isUser());
    EXPECT_EQ(room().banker().getId(), banker);
    EXPECT_EQ(room().getMySeatId(), mine);
    EXPECT_EQ(room().board().areaOf({14, 1})->getAllChip(), 0);
}

// Without a seat the user bets from his own slot: a refused seat, whatever its reason, leaves him at the table as he
// was, with the answer's money, and shows nothing.
TEST_F(HiloBankerHostilePackets, ARefusedSeatLeavesTheUserAtTheTableAndShowsNothing) {
    table::send(StandUpReq{});
    until([&] { return room().getMySeatId() == 0; }, "standing");
    wait(1s);
    for (int code = 2; code <= 8; ++code) {
        const Chips money = MyUserData().getMoney() - code;
        send(SitDownRsp{.retcode = static_cast<SitDownCode>(code), .money = money});
        wait(1s);
        EXPECT_FALSE(shows("lobbyConfirmPopuLayout")) << code;
        EXPECT_FALSE(shows("AlarmTip")) << code;
        EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameRoom) << code;
        EXPECT_EQ(MyUserData().getMoney(), money) << code;
        EXPECT_TRUE(slot(MY_SEAT_ID).isUser()) << code;
        EXPECT_EQ(room().getMySeatId(), 0) << code;
    }
}

// A batch of the others' bets sounds once, however many bets it brings.
TEST_F(HiloBankerHostilePackets, ABatchOfOthersBetsSoundsOnce) {
    robot.awaitStatus(TableStatus::Shaking); // nobody else bets meanwhile
    wait(500ms);
    const Player& bot = *other();
    const auto calls = [&] {
        return std::ranges::count_if(engine().audio().played(), [](const std::string& sound) {
            return sound.find("audio_call") != std::string::npos;
        });
    };
    const auto before = calls();
    send(OthersBet{.user = {{.seatId = robot.referee().seatOf(bot.getId()), .bet = {{14, 1, 100}, {14, 2, 100}}}}});
    EXPECT_EQ(room().board().areaOf({14, 2})->getAllChip(), 100);
    EXPECT_EQ(calls(), before + 1);
}

// A stand-up without its money leaves the money as it is, and the user keeps his own slot.
TEST_F(HiloBankerHostilePackets, AStandUpWithoutItsMoneyLeavesTheMoneyAndTheUsersSlot) {
    const Chips money = MyUserData().getMoney();
    send(StandUpRsp{.code = 0, .seatId = room().getMySeatId(), .reason = StandUpReason::OwnChoice});
    EXPECT_EQ(MyUserData().getMoney(), money);
    EXPECT_EQ(room().getMySeatId(), 0);
    EXPECT_TRUE(slot(MY_SEAT_ID).isUser());
    EXPECT_EQ(slot(MY_SEAT_ID).getChip(), money);
}

// The server's settled amounts go to a seat only while it holds their player, once, whatever the open still had
// to show.
TEST_F(HiloBankerHostilePackets, ARoundEndsAmountsGoOnlyToTheSeatThatStillHoldsTheirPlayer) {
    // The round here is the test's own, which the sandbox's wallet never settled: the wallet's word once the table has
    // paid is held back, so the seats show what the packets told.
    server("delay PerInfo.getMoneyAfterPay 600000");
    Player& bot = *other();
    const Chips theirs = bot.getChip();
    const int me = MyUserData().getId();
    DealerGameEnd end;
    end.round.dice = {1, 2, 3};
    end.round.user = {settled(room().getMySeatId(), me, 777'000), settled(bot.getSeatId(), bot.getId() + 1, 5)};
    end.dealerChip = -1;
    send(end);
    send(DealerGameStarted{.isNew = 0, .dealerId = kSystemDealer, .seatId = 0, .chip = 5'000'000'000});
    EXPECT_EQ(MyUserData().getMoney(), 777'000);
    EXPECT_EQ(bot.getChip(), theirs) << "another's amount";
    wait(Bowl::kEndTipBounce + Bowl::kHeld + Payout::kTakeTime + Payout::kPayTime + 1s);
    EXPECT_EQ(MyUserData().getMoney(), 777'000);
    EXPECT_FALSE(room().bowl().isOpen()) << "the round start put the bowl away";
}

// A bank too poor to pay its winners in full shares what it holds: the user's result is what the server settled
// for him, not what his bets would have paid.
TEST_F(HiloBankerHostilePackets, TheResultTellsTheUsersSettledAmountNotHisBetsSum) {
    robot.awaitStatus(TableStatus::Betting);
    const int me = MyUserData().getId();
    DealerEndSeat mine = settled(room().getMySeatId(), me, MyUserData().getMoney() + 40);
    mine.win = 40;
    DealerGameEnd end;
    end.round.dice = {1, 2, 3};
    end.round.user = {mine};
    end.dealerChip = -1;
    send(end);
    until([] { return hall::windowManager().findWindow<GameResultPopu>(WindowTag::GameResultPopu) != nullptr; },
          "the result", 20s);
    const auto* result = hall::windowManager().findWindow<GameResultPopu>(WindowTag::GameResultPopu);
    EXPECT_EQ(result->find<common::ImageNumber>("text_result").shownText(), resultFigure(40));
}

// Bets from players whom no seat shows count in the table's stakes, though their slot holds nobody.
TEST_F(HiloBankerHostilePackets, AnUnseenPlayersBetCountsInTheTablesStakes) {
    robot.awaitStatus(TableStatus::Shaking);
    ASSERT_TRUE(slot(OHTERS_SEAT_ID).isEmpty());
    const Chips before = room().board().areaOf({14, 1})->getAllChip();
    send(OthersBet{.user = {{.seatId = DEALER_SEAT_COUNT + 3, .bet = {{14, 1, 300}}}}});
    EXPECT_EQ(room().board().areaOf({14, 1})->getAllChip(), before + 300);
}

// The batch names the user's bets at his own place: another player's row with the very same bets, before his, is that
// player's, counts in the table's stakes and comes off his chips.
TEST_F(HiloBankerHostilePackets, ARowEqualToTheUsersBetsAtAnotherSeatIsThatPlayers) {
    robot.awaitStatus(TableStatus::Shaking);
    Player& bot = *other();
    const Chips before = room().board().areaOf({14, 1})->getAllChip();
    const Chips botChips = bot.getChip();
    send(BetRsp{.retcode = BetCode::Accepted, .bet = {14, 1, 1000}});
    send(OthersBet{.user = {{.seatId = bot.getSeatId(), .bet = {{14, 1, 1000}}},
                            {.seatId = room().getMySeatId(), .bet = {{14, 1, 1000}}}}});
    EXPECT_EQ(room().board().areaOf({14, 1})->getAllChip(), before + 2000);
    EXPECT_EQ(bot.getChip(), botChips - 1000);
}

// Whoever the snapshot does not list has gone; the user keeps his own slot and takes a free seat again, and the
// snapshot's history replaces the strip.
TEST_F(HiloBankerHostilePackets, ASnapshotEmptiesEverySeatThatItDoesNotList) {
    Player& bot = *other();
    const int seat = bot.getSeatId();
    const int uid = bot.getId();
    DealerLoginSnapshot snapshot;
    snapshot.login.table = {.gameLevel = 110,
                            .gameStatus = TableStatus::Idle,
                            .user = {{.seatId = seat, .uid = uid, .chip = 700, .userInfo = "{}"}}};
    snapshot.login.pokerLog = {{1, 2, 3}};
    snapshot.bank = {.dealer = {.seatId = 0, .uid = kSystemDealer, .chip = 5}, .awardPool = 9, .awardRadio = "0.05%"};
    send(snapshot);
    EXPECT_EQ(slot(seat).getId(), uid);
    EXPECT_EQ(slot(seat).getChip(), 700);
    for (int each = 1; each <= DEALER_SEAT_COUNT; ++each)
        EXPECT_TRUE(each == seat || slot(each).isEmpty()) << each;
    EXPECT_TRUE(slot(MY_SEAT_ID).isUser());
    EXPECT_EQ(room().history().throws().size(), 1u);
    EXPECT_EQ(room().awardPool(), 9);
}

// A peek from before this round, as after a relogin, is forgotten: the banker sees only this round's dice.
TEST_F(HiloBankerHostilePackets, APeekIsForgottenAtTheRoundStart) {
    send(DealerGameStarted{.isNew = 0, .dealerId = MyUserData().getId(), .seatId = 0, .chip = MyUserData().getMoney()});
    ASSERT_TRUE(room().isSelfDealer());
    send(DealerSeeRsp{{4, 5, 6}});
    ASSERT_TRUE(room().peeked());
    send(DealerGameStarted{.isNew = 0, .dealerId = MyUserData().getId(), .seatId = 0, .chip = MyUserData().getMoney()});
    EXPECT_FALSE(room().peeked());
    send(DealerSeeRsp{{7, 0, 1}});
    EXPECT_FALSE(room().peeked()) << "no dice";
}

// Every bubble stays wholly on the screen, beside its seat: the left column's open to the right, the right column's
// to the left, and a line from a player whom no seat shows opens at the players' button.
TEST_F(HiloBankerHostilePackets, ALineShowsInABubbleOnTheScreenWhereverItsSpeakerSits) {
    until([&] { return slots().getPlayerCount() >= 5; }, "bots");
    const core::Rect screen{core::Vec2{0, 0}, core::getRootNode().getSize()};
    const auto bubble = [&](int slot) {
        return room().find("view_anim").getChildByName("chat_" + std::to_string(slot));
    };
    for (int number = 1; number <= DEALER_SEAT_COUNT; ++number) {
        if (slot(number).isEmpty())
            continue;
        send(wire::SendChatRsp{.mid = slot(number).getId(), .msg = "เฮงๆ"});
        ASSERT_NE(bubble(number), nullptr) << number;
        const core::Rect shown = bubble(number)->getScreenRect();
        EXPECT_GE(shown.x, screen.x) << number;
        EXPECT_LE(shown.x + shown.width, screen.x + screen.width) << number;
    }
    send(wire::SendChatRsp{.mid = 424242, .msg = "สวัสดีค่ะ"});
    ASSERT_NE(bubble(OHTERS_SEAT_ID), nullptr);
    const core::Rect shown = bubble(OHTERS_SEAT_ID)->getScreenRect();
    EXPECT_LE(shown.x + shown.width, screen.x + screen.width);
}

// A prop thrown by a player whom no seat shows flies from the players' button; one between two such players shows
// nothing.
TEST_F(HiloBankerHostilePackets, APropFromAPlayerWithoutASeatFliesFromThePlayersButton) {
    const auto thrown = [&](int from, int to) {
        const std::size_t before = room().find("view_anim").getChildren().size();
        send(wire::SendPropRsp{
            .type = wire::ThrowType::Prop, .mid = from, .dest_mid = to, .msg_info = R"({"id":2003})"});
        return room().find("view_anim").getChildren().size() > before;
    };
    EXPECT_TRUE(thrown(424242, MyUserData().getId()));
    EXPECT_FALSE(thrown(424242, 434343));
}

// A player's nick, long or short, shows nowhere on his seat: only his chips do.
TEST_F(HiloBankerHostilePackets, ASeatShowsNoNickLongOrShort) {
    const int seat = room().getMySeatId() == 1 ? 2 : 1;
    send(BroadcastStandUp{.seatId = seat});
    for (const std::string nick : {"เสี่ยใหญ่ร้อยล้านแห่งบางกอก", "ก้อย"}) {
        send(BroadcastSitDown{
            .uid = 999, .seatId = seat, .chip = 5, .money = 5, .userInfo = R"({"nick":")" + nick + R"("})"});
        EXPECT_FALSE(shows("seat_" + std::to_string(seat) + "/text_nick")) << nick;
        EXPECT_EQ(textOf("seat_" + std::to_string(seat) + "/text_chip"), "5") << nick;
    }
}

// A table seen again mid-round goes on where the round is: no start tip, no shake and no tip that the bets open, the
// clock showing what is left of the betting.
TEST_F(HiloBankerHostilePackets, ATableSeenAgainMidRoundNeitherShakesNorOpensTheBetsAgain) {
    robot.awaitStatus(TableStatus::Betting);
    wait(3s);
    const SeatRecord mine{.seatId = room().getMySeatId(), .uid = MyUserData().getId(), .chip = MyUserData().getMoney()};
    const DealerBlock bank{
        .dealer = {.uid = kSystemDealer, .chip = 5'000'000'000}, .awardPool = 8, .awardRadio = "0.05%"};
    for (const TableStatus status : {TableStatus::Shaking, TableStatus::Betting}) {
        DealerReloginSnapshot snapshot{.relogin = {.table = {.gameStatus = status, .user = {mine}, .left_time = 9}},
                                       .bank = bank};
        send(snapshot);
        EXPECT_FALSE(shows("roomStartTip")) << int(status);
        EXPECT_FALSE(shows("img_croupier_large")) << int(status);
        EXPECT_FALSE(shows("img_bet_tip")) << int(status);
    }
    EXPECT_TRUE(shows("view_clock"));
    EXPECT_EQ(room().bowl().secondsLeft(), 9);
}

// A badge that names anybody but the present banker leaves the bank's star; the house wears none.
TEST_F(HiloBankerHostilePackets, ABadgeForAnybodyButTheBankerShowsNothing) {
    send(wire::SendPropRsp{.type = wire::ThrowType::Badge,
                           .mid = 5,
                           .dest_mid = 0,
                           .msg_info = R"({"url":"http://127.0.0.1:1/badge.png","mid":12345})"});
    send(wire::SendPropRsp{.type = wire::ThrowType::Badge, .mid = 5, .dest_mid = 0, .msg_info = "not json"});
    EXPECT_EQ(room().badge(), "");
    EXPECT_EQ(room().find<ui::Image>("seat_8/img_delear").getFile().file, "hilo/room/icon_dealer.png");
}

} // namespace
} // namespace hilo
