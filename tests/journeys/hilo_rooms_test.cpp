#include "common/toolkit.h"
#include "core/root_node.h"
#include "drive/hilo_robot.h"
#include "drive/scene.h"
#include "games/hilo/protocol/commands.h"
#include "games/hilo/room/dealer_controller.h"
#include "games/hilo/room/room_controller.h"
#include "hall/data/lobby_game.h"
#include "hall/shell/app.h"
#include "hall/shell/state_change.h"
#include "phone/native_protocol.h"
#include "sandbox/hilo/bets.h"
#include "sandbox/hilo/dealer_table.h"
#include "screens/lobby/lobby_game_button.h"
#include "support/hall_test.h"
#include "support/native_recorder.h"
#include "ui/image.h"

#include <gmock/gmock.h>

namespace hilo {
namespace {

using hall::States;

// Whether a drawing in sight has a name that begins so, showing the text if one is given.
bool shownNamed(std::string_view prefix, std::string_view text = {}) {
    bool found = false;
    drive::forEachShown([&](core::DrawingBase& drawing) {
        if (!drawing.getName().starts_with(prefix))
            return;
        const std::vector<std::string> texts = drive::textsOf(drawing);
        found = found || text.empty() || std::ranges::find(texts, text) != texts.end();
    });
    return found;
}

class HiloBankerJourney : public support::HallTest {
protected:
    static constexpr std::string_view kBetLimit = "ขอโทษค่ะ ยอดชิปการแทงรอบนี้เต็มจำนวนแล้ว กรุณารอรอบต่อไปนะคะ";

    // As a player comes: the lobby's dice games, and a tap on the banker room's tile, which seats him at a table.
    void sitFromTheLobby() {
        logIn();
        wait(2s);
        tap("view_dice/btn_unselect");
        wait(1s);
        auto* tile = drive::lobbyTile(kDealerGameId);
        ASSERT_NE(tile, nullptr);
        tap(*tile);
        waitFor(States::GameRoom);
        until("btn_bedealer");
        until([this] { return player.dealerRoom().getMySeatId() != 0; }, "a seat");
    }

    // The betting of the next round, with its clock in sight.
    void awaitBetting() {
        player.awaitBetting();
        until("view_clock");
    }

    void awaitNotice(std::string_view text) {
        until([&] { return shows("AlarmTip", text); }, text);
        until([this] { return !shows("AlarmTip"); }, "the notice gone");
    }

    void askForTheBank() {
        tap("view_top/btn_bedealer");
        until("roomBeDealerLayout/queue_1");
        wait(1500ms); // the queue's opening
        tap("roomBeDealerLayout/btn_bedealer");
    }

    void closeTheQueue() {
        wait(1s);
        tap("roomBeDealerLayout/btn_close");
        until([this] { return !shows("roomBeDealerLayout"); }, "the queue closed");
        wait(1s); // the shade's fading
    }

    drive::HiloRobot player{*this};
};

// A guest finds the banker room open among the lobby's dice games, takes a table through its list's quick start, and
// plays rounds against the house's bank, the table equal to the sandbox's after each.
TEST_F(HiloBankerJourney, FromTheLobbyTileToRoundsPaidAgainstTheHouse) {
    logIn();
    wait(2s);
    EXPECT_EQ(hall::app().getGameStatus(kDealerGameId).getStatus(), hall::GameStatus::Installed);
    auto* tile = drive::lobbyTile(kDealerGameId);
    ASSERT_NE(tile, nullptr);
    tap("view_dice/btn_unselect");
    wait(1s);
    tap(tile->find("btn_chooseroom"));
    waitFor(States::GameLobby);
    until([this] { return shows("row2_room_1/btn_bg"); }, "the tables");
    wait(1s);
    tap("btn_quickStart");
    waitFor(States::GameRoom);
    drive::HiloRobot robot(*this);
    until([&] { return robot.dealerRoom().getMySeatId() != 0 && !robot.dealerRoom().banker().isEmpty(); },
          "a seat at a banker table");
    EXPECT_EQ(robot.dealerRoom().banker().getId(), kSystemDealer);

    for (int round = 0; round < 2; ++round) {
        server(round == 0 ? "dice 1 2 3" : "dice 6 6 5");
        robot.awaitBetting();
        robot.bet(1, "btn_small");
        robot.bet(2, "btn_big");
        robot.awaitPaid();
        EXPECT_EQ(robot.agreement(), "") << "round " << round;
    }
}

// A guest who holds the bank and wins three rounds in a row is given the honour: the table sees him put on its badge,
// and he shares it.
TEST_F(HiloBankerJourney, ThreeRoundsWonAtTheBankEarnTheHonourAndItsShare) {
    logIn();
    support::NativeRecorder native(*this);
    drive::HiloRobot robot(*this);
    robot.sitAtABankerTable();
    DealerController& room = robot.dealerRoom();
    const auto& referee = dynamic_cast<const sandbox::hilo::DealerTable&>(robot.referee());
    robot.holdTheBank();

    // Every bot's stake on small or big, and a throw of eleven, which is neither: each round is the bank's.
    server("plain-bets on");
    const auto honour = [&] { return shows("dealerHonourEmblemLayout/shareBtn"); };
    for (int round = 0; round < 3 && !honour(); ++round) {
        server("dice 6 4 1");
        robot.awaitBetting();
        EXPECT_EQ(referee.dice(), (Dice{6, 4, 1})) << "round " << round;
        until([&] { return honour() || room.settling(); }, "the round's end", 40s);
        until([&] { return honour() || !room.settling(); }, "the round paid", 40s);
        EXPECT_EQ(hall::MyUserData().getMoney(), sandboxServer().wallet.balance(hall::MyUserData().getId()));
    }
    until(honour, "the honour", 20s);
    until([&] { return room.badge().ends_with("/sandbox/badges/honour.png"); }, "his badge at the head of the table");
    wait(1500ms);
    tap("dealerHonourEmblemLayout/shareBtn");
    EXPECT_THAT(native.calls, testing::Contains(testing::AllOf(testing::StartsWith(std::string(phone::kShare) + "("),
                                                               testing::HasSubstr("honourEmblem"))));
    until([&] { return !shows("dealerHonourEmblemLayout"); }, "the honour closed");
}

// From the lobby to a stake on the banker table in three taps: the dice games, the room's tile, an area, on which the
// first chip, chosen already, is bet.
TEST_F(HiloBankerJourney, FromTheLobbyToABetInThreeTaps) {
    sitFromTheLobby();
    awaitBetting();
    tap("btn_small");
    until([this] { return shows("fig_small/text_mine", "1000"); }, "the stake");
}

// Every refused bet leaves the board as it was. The server's codes as a script forces them: the third of the bank
// passed (308), past 50 bets (309) and chips that do not cover the bet (311) are explained by the bet-limit notice;
// a wrong area (310) and a bet outside the betting time (312) are passed over.
TEST_F(HiloBankerJourney, EachRefusedBetShowsItsNoticeOrNothing) {
    sitFromTheLobby();
    server("chips 1000000");
    const struct {
        int code;
        bool explained;
    } refusals[] = {{308, true}, {309, true}, {311, true}, {310, false}, {312, false}};
    for (const auto& [code, explained] : refusals) {
        awaitBetting();
        server("refuse-bet " + std::to_string(code));
        tap("btn_chip1");
        tap("btn_small");
        if (explained) {
            awaitNotice(kBetLimit);
        } else {
            wait(2s);
            EXPECT_FALSE(shows("AlarmTip")) << code;
        }
        EXPECT_FALSE(shows("fig_small/text_mine")) << code;
        // The next bet is taken, and keeps the seat, which refused bets do not.
        player.bet(1, "btn_big");
    }
}

// Two of the refusals as a player meets them, where the table itself refuses. Chips short of a bet he does not meet
// at the table: the room greys every chip that his chips do not cover.
TEST_F(HiloBankerJourney, BetsTheTableRefusesOfItself) {
    sitFromTheLobby();

    // Outside the betting time: nothing is said and nothing is staked.
    server("chips 1000000");
    player.awaitStatus(TableStatus::Shaking);
    tap("btn_chip1");
    tap("btn_small");
    wait(2s);
    EXPECT_FALSE(shows("AlarmTip"));
    EXPECT_FALSE(shows("fig_small/text_mine"));

    // The fifty-first bet of a round.
    awaitBetting();
    tap("btn_chip1");
    for (int bet = 0; bet < sandbox::hilo::RoundBets::kMostBets; ++bet)
        tap("btn_small");
    until([this] { return shows("fig_small/text_mine", "50000"); }, "fifty bets staked");
    tap("btn_small");
    awaitNotice(kBetLimit);
    expect("fig_small/text_mine", "50000");
}

// Every refused request for the bank has its notice. With too few chips for the fee the room offers the shop before
// anything is asked; a second request and too few chips against a player's bank come of the table's own judgement;
// the fee that the server finds short, a full queue and a bank held too often are forced.
TEST_F(HiloBankerJourney, EachRefusedRequestForTheBankHasItsNotice) {
    sitFromTheLobby();
    askForTheBank(); // with a new player's chips
    until(
        [this] {
            return shows("lobbyConfirmPopuLayout/text_content", "ขอโทษค่ะ ชิปของคุณไม่พอที่จะนำเข้าต่ำสุด รีบไปเติมชิปก่อนสิคะ");
        },
        "the shop offered");
    wait(1s);
    tap("lobbyConfirmPopuLayout/btn_cancel");
    until([this] { return !shows("lobbyConfirmPopuLayout"); }, "the offer closed");
    closeTheQueue();

    server("chips 900000000");
    until([] { return hall::MyUserData().getMoney() == 900'000'000; }, "the chips told");
    const std::pair<int, std::string_view> forced[] = {
        {301, "ขอโทษค่ะ ชิปของคุณต่ำกว่า 5m ไม่สามารถเป็นเจ้ามือได้ค่ะ"},
        {304, "ขอโทษค่ะ รายชื่อการชิงเป็นเจ้ามือเต็มแล้ว กรุณารอรอบต่อไปค่ะ"},
        {313, "ขอโทษค่ะ คุณเป็นเจ้าบ่อยเกินไป กรุณารอสองคนเป็นเจ้าก่อนถึงจะเป็นเจ้าต่อได้ค่ะ"},
        {314, "ขอโทษค่ะ คุณเป็นเจ้าบ่อยเกินไป กรุณารอหนึ่งคนเป็นเจ้าก่อนถึงจะเป็นเจ้าต่อได้ค่ะ"},
    };
    for (const auto& [code, notice] : forced) {
        server("refuse-bank " + std::to_string(code));
        askForTheBank();
        awaitNotice(notice);
        closeTheQueue();
    }

    // A bot takes the bank with its fee; six million is less than one and a half times that.
    server("take-bank");
    until([this] { return player.dealerRoom().banker().getId() != kSystemDealer; }, "a bot at the bank", 90s);
    server("chips 6000000");
    until([] { return hall::MyUserData().getMoney() == 6'000'000; }, "the chips told");
    askForTheBank();
    awaitNotice("ขอโทษค่ะ ชิปของคุณไม่ถึง 1.5 เท่าของเจ้ามือ ไม่สามารถชิงเป็นเจ้ามือได้ค่ะ");

    // Enough to outbid the bot: he joins the queue, and asking again is refused.
    server("chips 900000000");
    until([] { return hall::MyUserData().getMoney() == 900'000'000; }, "the chips told");
    tap("roomBeDealerLayout/btn_bedealer");
    until("roomBeDealerLayout/queue_2");
    tap("roomBeDealerLayout/btn_bedealer");
    awaitNotice("คุณอยู่ในรายชื่อการชิงเป็นเจ้ามือแล้ว จบรอบนี้ระบบจะเลือกเจ้ามือใหม่ตามจำนวนชิปค่ะ");
}

// A guest who asks for the bank takes it at the next round, under the banner with his name. He alone may peek under
// the cup, and sees there the dice that the round will show. He gives the bank up through the same button, and from
// the next round the house holds it again, or a bot that queued for it, under its own banner.
TEST_F(HiloBankerJourney, TakingTheBankPeekingAndGivingItUp) {
    sitFromTheLobby();
    const auto& referee = dynamic_cast<const sandbox::hilo::DealerTable&>(player.referee());
    const std::string nick = hall::MyUserData().getNick();
    // A player who does not hold the bank has no peek: the cup goes to the bank's bar.
    awaitBetting();
    EXPECT_FALSE(shows("btn_peek"));
    server("chips 900000000");
    until([] { return hall::MyUserData().getMoney() == 900'000'000; }, "the chips told");
    // His first round's dice, other than the faces that the cup shows before any peek.
    server("dice 6 5 4");
    askForTheBank();
    until("roomBeDealerLayout/queue_2");
    closeTheQueue();
    until([&] { return shows("beDealerAnimLayout/text_name", nick); }, "his banner as the new banker", 90s);
    EXPECT_EQ(referee.dice(), (Dice{6, 5, 4}));

    until("btn_peek");
    tap("btn_peek");
    const auto peeked = [this, &referee] {
        for (int die = 0; die < 3; ++die) {
            const auto& image = dynamic_cast<const ui::Image&>(
                find("view_cup/img_cupbottom/img_dice" + std::to_string(die + 1) + "/img_face"));
            const std::string& shown = image.getFile().file;
            if (shown != "hilo/room/anim/" + std::to_string(referee.dice()[static_cast<std::size_t>(die)]) + ".png")
                return false;
        }
        return true;
    };
    until(peeked, "the round's dice under the cup");

    // Giving the bank up asks first, and takes effect at the round's end.
    tap("view_top/btn_bedealer");
    until([this] { return shows("lobbyConfirmPopuLayout/text_content", "ยืนยันไม่เป็นเจ้ามือแล้ว?"); }, "the question");
    wait(1s);
    tap("lobbyConfirmPopuLayout/btn_confirm");
    // The house takes the bank back, or a bot that queued for it meanwhile.
    until([&] { return referee.banker() != hall::MyUserData().getId(); }, "the bank given up", 90s);
    const std::string next =
        referee.banker() == kSystemDealer ? "เสี่ยใหญ่" : sandboxServer().accounts.get(referee.banker()).name;
    until([&] { return shows("beDealerAnimLayout/text_name", next); }, "the new banker's banner");
    until([&] { return shows("view_top/img_topbg/text_nick", next); }, "the new banker at the head of the table");
}

// A bot that takes the bank from the house comes with its banner, and the next round is played against its bank.
TEST_F(HiloBankerJourney, ABotTakesTheBankUnderItsBanner) {
    sitFromTheLobby();
    const auto& referee = dynamic_cast<const sandbox::hilo::DealerTable&>(player.referee());
    server("take-bank");
    until([&] { return referee.banker() != kSystemDealer; }, "a bot at the sandbox's bank", 90s);
    const std::string bot = sandboxServer().accounts.get(referee.banker()).name;
    until([&] { return shows("beDealerAnimLayout/text_name", bot); }, "the bot's banner");
    until([&] { return shows("view_top/img_topbg/text_nick", bot); }, "the bot at the head of the table");
}

// A seated player who lets four rounds go by without a bet is warned that the table will ask him to leave; he stays,
// bets nothing in the fifth either, and is stood up and told why. He watches on from the room.
TEST_F(HiloBankerJourney, IdleRoundsBringTheWarningAndThenTheStandUp) {
    sitFromTheLobby();
    const auto question = [this](std::string_view text) {
        return [this, text] { return shows("lobbyConfirmPopuLayout/text_content", text); };
    };
    until(question("หากไม่ดำเนินการใดๆใน 4 ตา จะถูกเชิญออกจากห้องค่ะ!"), "the warning", 200s);
    wait(1s);
    tap("lobbyConfirmPopuLayout/btn_cancel");
    until(question("คุณไม่ได้แทงหลายตาติดกัน ระบบเชิญลุกจากที่นั่งค่ะ"), "the stand-up", 60s);
    EXPECT_EQ(player.referee().seatOf(hall::MyUserData().getId()), 0);
    wait(1s);
    tap("lobbyConfirmPopuLayout/btn_confirm");
    until([this] { return !shows("lobbyConfirmPopuLayout"); }, "the notice closed");
    EXPECT_EQ(hall::StateChange::currentState(), States::GameRoom);
    EXPECT_EQ(player.dealerRoom().getMySeatId(), 0);
}

// A round at a banker table as a player meets it: his bets doubled, the round's result, the award pool's figure, his
// bets repeated in the next round, the rules, the players list, the others' talk (a line in a bubble, a face, a prop
// thrown at him and a gift that flies to him), and the pool's rule.
TEST_F(HiloBankerJourney, ARoundsBetsItsPopupsAndTheTablesTalk) {
    sitFromTheLobby();
    const auto& referee = dynamic_cast<const sandbox::hilo::DealerTable&>(player.referee());
    const auto stakes = [this](std::string_view amount) {
        return [this, amount] { return shows("fig_small/text_mine", amount) && shows("fig_big/text_mine", amount); };
    };
    // Eleven is neither small nor big, on which the bots bet: the bank wins, and the pool takes its share.
    server("plain-bets on");
    server("dice 6 4 1");
    awaitBetting();
    player.bet(1, "btn_small");
    player.bet(1, "btn_big");
    tap("btn_double");
    until(stakes("2000"), "the bets doubled");
    until("gameResultLayout/btn_close");
    wait(1s);
    tap("gameResultLayout/btn_close");
    until([this] { return !shows("gameResultLayout"); }, "the result closed");
    wait(1s); // the shade's fading
    until(
        [&] { return referee.awardPool() > 0 && shows("btn_pool/text_pool", ToolKit::skipMoney(referee.awardPool())); },
        "the pool's figure");

    awaitBetting();
    tap("btn_last");
    until(stakes("2000"), "the bets repeated");

    tap("btn_rule");
    until("hiloRuleLayout/btn_close");
    wait(1s);
    tap("hiloRuleLayout/btn_close");
    until([this] { return !shows("hiloRuleLayout"); }, "the rules closed");
    wait(1s);
    tap("btn_others");
    until([this] { return shows("roomplayersLayout/text_nick", hall::MyUserData().getNick()); },
          "him among the players");
    wait(1s);
    tap("roomplayersLayout/btn_close");
    until([this] { return !shows("roomplayersLayout"); }, "the players closed");

    server("bot chat เฮงๆ รวยๆ");
    until([] { return shownNamed("chat_", "เฮงๆ รวยๆ"); }, "the line in a bubble");
    server("bot face 3");
    until([] { return shownNamed("face_"); }, "the face");
    server("bot prop 2001");
    wait(1500ms);
    server("bot gift 1 1");
    until("gift_flight");

    tap("btn_pool");
    until([this] { return shows("img_pooltips/text_pooltips", "ทุกตาหักกำไรเจ้ามือ 0.05% เข้ากองรางวัล"); }, "its rule");
}

// Chips that another player gives him while his round settles at the bank's table are his on top of the round's
// result, which the bank's end tells as a total.
TEST_F(HiloBankerJourney, ChipsGivenWhileTheRoundSettlesAddToItsResult) {
    sitFromTheLobby();
    until([this] { return player.referee().seated().size() > 1; }, "company at the table");
    server("dice 1 2 3");
    awaitBetting();
    player.bet(1, "btn_small");
    player.awaitStatus(TableStatus::Settling);
    server("bot chips 10000");
    player.awaitPaid();
    // As in the nine-seat room, the giver's seat shows what he gave until his chips are told again.
    const Chips wallet = sandboxServer().wallet.balance(hall::MyUserData().getId());
    EXPECT_EQ(hall::MyUserData().getMoney(), wallet);
    EXPECT_EQ(player.dealerRoom().table().seats.at(MY_SEAT_ID)->getChip(), wallet);
    expect("view_bottom/view_chipnumber", std::to_string(wallet));
}

// The nine-seat room passes over every refused bet, whatever the code: no notice, and the board as it was. The next
// bet is taken.
class HiloNineSeatJourney : public support::HallTest {
protected:
    // The room's tile among the lobby's recent games seats him at once.
    void sitFromTheLobby() {
        logIn();
        wait(2s);
        auto* tile = drive::lobbyTile(kGameId);
        ASSERT_NE(tile, nullptr);
        tap(*tile);
        waitFor(States::GameRoom);
        until([this] { return player.room().table().seats.getMySeatId() != 0; }, "a seat");
    }

    drive::HiloRobot player{*this};
};

// From the lobby to a stake in the nine-seat room in two taps: the room's tile and an area.
TEST_F(HiloNineSeatJourney, FromTheLobbyToABetInTwoTaps) {
    sitFromTheLobby();
    player.awaitBetting();
    until("view_clock");
    tap("btn_small");
    until([this] { return shows("fig_small/text_mine", "100"); }, "the stake");
}

TEST_F(HiloNineSeatJourney, RefusedBetsLeaveTheBoardAsItWas) {
    sitFromTheLobby();
    for (const int code : {308, 309, 310, 311, 312}) {
        player.awaitBetting();
        until("view_clock");
        server("refuse-bet " + std::to_string(code));
        tap("btn_chip1");
        tap("btn_small");
        wait(2s);
        EXPECT_FALSE(shows("AlarmTip")) << code;
        EXPECT_FALSE(shows("fig_small/text_mine")) << code;
        player.bet(1, "btn_big");
    }
}

// The others at the table talk to the player: a line in a bubble beside the seat, a face over it, a prop, and a gift
// that flies to him and stays at his seat.
TEST_F(HiloNineSeatJourney, TheOthersTalkThrowAndGive) {
    sitFromTheLobby();
    until([this] { return player.referee().seated().size() > 1; }, "company at the table");
    server("bot chat เฮงๆ รวยๆ");
    until([] { return shownNamed("chat_", "เฮงๆ รวยๆ"); }, "the line in a bubble");
    server("bot face 3");
    until([] { return shownNamed("face_"); }, "the face");
    server("bot prop 2001");
    wait(1500ms);
    server("bot gift 1 1");
    until("gift_flight");
    until([this] { return !shows("gift_flight"); }, "the gift landed");
    EXPECT_TRUE(player.room().table().seats.getMyPlayer()->getGiftId().has_value());
}

// Chips that another player gives him while his round settles are his on top of the round's result.
TEST_F(HiloNineSeatJourney, ChipsGivenWhileTheRoundSettlesAddToItsResult) {
    sitFromTheLobby();
    until([this] { return player.referee().seated().size() > 1; }, "company at the table");
    server("dice 1 2 3");
    player.awaitBetting();
    player.bet(1, "btn_small");
    player.awaitStatus(TableStatus::Settling);
    server("bot chips 10000");
    player.awaitPaid();
    // The giver's seat shows the chips that he gave until his chips are told again: a relayed gift adds to the
    // receiver only.
    const Chips wallet = sandboxServer().wallet.balance(hall::MyUserData().getId());
    EXPECT_EQ(hall::MyUserData().getMoney(), wallet);
    EXPECT_EQ(player.room().table().seats.getMyPlayer()->getChip(), wallet);
    expect("view_bottom/view_chipnumber", std::to_string(wallet));
}

} // namespace
} // namespace hilo
