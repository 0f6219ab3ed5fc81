#include "games/mixed_ten/room/hand_end.h"

#include "common/sound_names.h"
#include "core/root_node.h"
#include "drive/mixed_ten_robot.h"
#include "engine/audio.h"
#include "games/mixed_ten/cards.h"
#include "games/mixed_ten/room/hand_play.h"
#include "games/mixed_ten/room/room_controller.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "sandbox/mixed_ten/mixed_ten_table.h"
#include "sandbox/server.h"
#include "strings/mixedTen/room.h"
#include "strings/table.h"
#include "support/hall_test.h"
#include "ui/button.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace mixed_ten {
namespace {

using hall::MyUserData;

// What the server says is injected beside the sandbox's own hand; each check is made before that hand moves on.
class MixedTenHandEnd : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        robot.sitAtATable();
    }

    template <class Packet>
    void tell(const Packet& packet) {
        sandboxServer().hall.send(MyUserData().getId(), packet);
        step();
        step();
    }

    RoomController& room() { return robot.room(); }
    const Table& table() { return room().table(); }
    HandPlay& play() { return room().play(); }
    Player& me() { return *table().seats.getMyPlayer(); }

    Player& someoneElse() {
        until([&] { return table().seats.getPlayerCount() >= 2; }, "another player");
        for (Player* player : table().seats.all()) {
            if (!player->isEmpty() && !player->isUser())
                return *player;
        }
        throw drive::Failure("nobody else sits here");
    }

    /// The own turn of a stacked deal, the new card drawn and in the hand, and by default landed there.
    void drawOnTheOwnTurn(bool landed = true, std::string_view hand = "Ks Kd 8h 2c 7s") {
        server(fmt::format("mixed-ten-deck 3d | {} | Qs Qd 5c 5h 9c | 4c", hand));
        robot.awaitDeal();
        until([&] { return table().onlineData.getRemainBtnEnable(); }, "the own turn");
        tap("btn_remainCards");
        until([&] { return play().hand().cards().size() == 6; }, "the draw");
        if (landed)
            robot.settle();
    }

    /// The server's table as a relogin finds it on the own turn, the drawn card held; the wild card is the three.
    ReconnectSnapshot ownTurnAfterTheDraw() {
        ReconnectSnapshot snapshot;
        snapshot.status = TableStatus::Playing;
        snapshot.gameLevel = table().room.level.get();
        snapshot.baseChip = 100;
        snapshot.playStatus = 1;
        for (const Player* player : table().seats.all()) {
            if (!player->isEmpty())
                snapshot.user.push_back({.seatId = player->getSeatId(),
                                         .uid = player->getId(),
                                         .chip = player->getChip(),
                                         .userInfo = "{}",
                                         .playStatus = 1});
        }
        snapshot.hand = {.currentUid = me().getId(),
                         .currentSeatId = me().getSeatId(),
                         .currentCardNum = 6,
                         .alarmTime = 10,
                         .wildCard = Card(Suit::Diamonds, 3),
                         .remainCount = 30,
                         .disCardTable = {},
                         .totalChip = 200};
        snapshot.myCardTable = play().hand().cards();
        snapshot.isTrustee = 0;
        return snapshot;
    }

    drive::MixedTenRobot robot{*this};
};

// A start that comes while the last win's payout still waits pays it first, to the winner, at once.
TEST_F(MixedTenHandEnd, AStartWithinTwoSecondsOfAWinCreditsThePayoutFirst) {
    robot.awaitDeal();
    Player& winner = someoneElse();
    const Chips before = winner.getChip();
    tell(Won{.winType = WinType::Won, .uid = winner.getId(), .seatId = winner.getSeatId(), .winChip = 700});
    EXPECT_EQ(winner.getChip(), before);
    tell(GameStarted{.totalChip = 200});
    EXPECT_EQ(winner.getChip(), before + 700);
    EXPECT_EQ(winner.getWin(), std::nullopt); // the new hand clears the results
    // Nothing is paid a second time when the chips would have flown.
    wait(3s);
    EXPECT_LE(winner.getChip(), before + 700);
}

// A win in a hand's first second, before the stakes have flown: the stakes go in first, and the shooter's payment
// stays in the pot's figure on top of them.
TEST_F(MixedTenHandEnd, AWinInTheFirstSecondKeepsTheShootersPaymentInThePot) {
    robot.awaitDeal();
    robot.awaitHandOver();
    Player& winner = someoneElse();
    const Chips mine = me().getChip();
    // The round here is the test's own, which the sandbox's wallet never settled: the wallet's word once the table has
    // paid is held back, so the seats show what the packets told.
    server("delay PerInfo.getMoneyAfterPay 600000");
    tell(GameStarted{.totalChip = 200});
    tell(Won{.winType = WinType::Won,
             .uid = winner.getId(),
             .seatId = winner.getSeatId(),
             .winChip = 300,
             .shootUid = me().getId(),
             .shootSeatId = me().getSeatId(),
             .shootMoney = -100});
    EXPECT_EQ(table().onlineData.getTotalChip(), 300);
    EXPECT_EQ(me().getChip(), mine - *table().baseChip - 100);
}

// The server has settled when it tells a win or a start: a total of the user's chips that the hall tells before the
// seats show it (here the wallet asked for at once) already holds the win, or lacks the stake. Once the payout or the
// stake has landed the wallet is asked again, and the money and the seat end as the wallet, not a hand's result off.
TEST_F(MixedTenHandEnd, ChipsToldWhileAHandSettlesEndAsTheWallet) {
    const auto heard = std::make_shared<int>(0);
    const auto listened = std::make_shared<int>(0);
    sandboxServer().hall.said.add([heard, listened](sandbox::Uid uid, int command, std::string_view) {
        if (uid == MyUserData().getId() && command == *listened)
            ++*heard;
    });
    const auto askAt = [&](int command) {
        *listened = command;
        *heard = 0;
        return [&] {
            until([&] { return *heard > 0; }, "the settling packet");
            hall::httpModule().execute(hall::WebCommand::GET_USER_MONEY);
        };
    };
    const auto wallet = [&] { return sandboxServer().wallet.balance(MyUserData().getId()); };

    const auto atTheWin = askAt(Won::kCommand);
    drawOnTheOwnTurn(true, "Ks Kd 8h 2c 3s");
    until([&] { return room().find<ui::Button>("btn_win").getEnable(); }, "the win tip");
    tap("btn_win");
    atTheWin();
    // The total holds the win already, so the landing payout leaves the seat as it is.
    until([&] { return me().getWin().value_or(0) > 0; }, "the payout landed");
    EXPECT_EQ(me().getChip(), wallet()) << "as the payout lands";
    robot.awaitHandOver();
    wait(1s);
    EXPECT_EQ(MyUserData().getMoney(), wallet()) << "after the win";
    EXPECT_EQ(me().getChip(), wallet()) << "after the win";

    const auto atTheStart = askAt(GameStarted::kCommand);
    atTheStart();
    until([&] { return me().getWin().value_or(0) < 0; }, "the stake taken");
    EXPECT_EQ(me().getChip(), wallet()) << "as the stake is taken";
    wait(3s);
    EXPECT_EQ(MyUserData().getMoney(), wallet()) << "after the start";
    EXPECT_EQ(me().getChip(), wallet()) << "after the start";
}

// The wallet holds the win as soon as the server settles: a total of it that the hall tells before the room has read
// the win is not paid onto the seat a second time as the payout lands, not even for a moment.
TEST_F(MixedTenHandEnd, ATotalToldBeforeTheWinShowsTheWinOnce) {
    drawOnTheOwnTurn();
    wait(2s); // the stake has left the seat
    const auto wallet = [&] { return sandboxServer().wallet.balance(MyUserData().getId()); };
    sandboxServer().wallet.pay(MyUserData().getId(), 500, "the win, settled");
    hall::httpModule().execute(hall::WebCommand::GET_USER_MONEY);
    until([&] { return MyUserData().getMoney() == wallet(); }, "the total told");
    tell(Won{.winType = WinType::Won,
             .uid = me().getId(),
             .seatId = me().getSeatId(),
             .cards = play().hand().cards(),
             .winChip = 500});
    Chips most = 0;
    const auto watch = [&] {
        most = std::max({most, me().getChip(), MyUserData().getMoney()});
        return me().getWin().value_or(0) > 0;
    };
    until(watch, "the payout landed");
    for (int frame = 0; frame < 300; ++frame) {
        step();
        watch();
    }
    EXPECT_LE(most, wallet());
    EXPECT_EQ(me().getChip(), wallet());
}

// So does the start: a total told before the room hears it, which has the stake taken already, loses it only once.
TEST_F(MixedTenHandEnd, ATotalToldBeforeTheStartTakesTheStakeOnce) {
    robot.awaitDeal();
    wait(3s); // the hand's own stake has left the seat, and the wallet has answered
    const auto wallet = [&] { return sandboxServer().wallet.balance(MyUserData().getId()); };
    ASSERT_TRUE(sandboxServer().wallet.charge(MyUserData().getId(), *table().baseChip, "the next stake"));
    hall::httpModule().execute(hall::WebCommand::GET_USER_MONEY);
    until([&] { return MyUserData().getMoney() == wallet(); }, "the total told");
    tell(GameStarted{.totalChip = 200});
    Chips least = me().getChip();
    for (int frame = 0; frame < 300; ++frame) {
        step();
        least = std::min({least, me().getChip(), MyUserData().getMoney()});
    }
    ASSERT_LT(me().getWin().value_or(0), 0) << "the stake shown";
    EXPECT_GE(least, wallet());
    EXPECT_EQ(me().getChip(), wallet());
}

// A win declared while my drawn card still flies shows all six in my banner, with no hint to throw one.
TEST_F(MixedTenHandEnd, AWinDuringTheDrawsFlightShowsAllSix) {
    drawOnTheOwnTurn(false);
    const auto hinted = [&] {
        const auto held = play().hand().getCurrentCard();
        return std::count_if(held.begin(), held.end(), [](CardNode* node) { return node->badgeShown("img_tip"); });
    };
    ASSERT_GT(hinted(), 0);
    tell(Won{.winType = WinType::Won,
             .uid = me().getId(),
             .seatId = me().getSeatId(),
             .cards = play().hand().cards(),
             .winChip = 500});
    wait(2s);
    const auto nodes = play().hand().getCurrentCard();
    ASSERT_EQ(nodes.size(), 6u);
    EXPECT_TRUE(std::all_of(nodes.begin(), nodes.end(), [](CardNode* node) { return node->getVisible(); }));
    EXPECT_EQ(hinted(), 0);
}

// The user's win plays the hall's coin shower: over the whole screen, above the room and its banner.
TEST_F(MixedTenHandEnd, TheCoinsOfMyWinRainOverTheWholeScreen) {
    drawOnTheOwnTurn();
    tell(Won{.winType = WinType::Won,
             .uid = me().getId(),
             .seatId = me().getSeatId(),
             .cards = play().hand().cards(),
             .winChip = 500});
    wait(200ms);
    ASSERT_TRUE(shows("gameWinLayout"));
    const core::DrawingBase* coins = core::getRootNode().getChildByName("particleMoney");
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->getVisible());
    std::vector<const core::DrawingBase*> painted;
    const std::function<void(const core::DrawingBase&)> walk = [&](const core::DrawingBase& node) {
        painted.push_back(&node);
        for (const core::DrawingBase* child : node.drawOrder())
            walk(*child);
    };
    walk(core::getRootNode());
    const auto paintedAt = [&](const core::DrawingBase* node) {
        return std::ranges::find(painted, node) - painted.begin();
    };
    EXPECT_GT(paintedAt(coins), paintedAt(&room().find("gameWinLayout")));
    EXPECT_GT(paintedAt(coins), paintedAt(&room().find("view_bottom")));
}

// The win banner says what the winner takes, and the banner of a drawn hand why nobody won and what the stakes do.
TEST_F(MixedTenHandEnd, TheBannersSayWhatTheWinnerTakesAndWhyAHandIsDrawn) {
    robot.awaitDeal();
    Player& winner = someoneElse();
    tell(Won{.winType = WinType::Won, .uid = winner.getId(), .seatId = winner.getSeatId(), .winChip = 2500});
    EXPECT_EQ(textOf("txt_winChip"), "+2,500");
    wait(1s);
    tell(Won{.winType = WinType::Drawn});
    wait(1s);
    EXPECT_TRUE(room().find("txt_drawnHand").getVisible());
    EXPECT_EQ(textOf("txt_drawnHand"), strings::mixedTen::STR_DRAWN_HAND.text());
}

// A money answer in the middle of a hand carries the wallet, which holds no stake any more, as the seat shows it: the
// seat and the user's chips stay the sandbox's through the hand and after it.
TEST_F(MixedTenHandEnd, AMoneyAnswerDuringAHandKeepsTheSeatsChipsTheSandboxs) {
    robot.awaitDeal();
    wait(2s); // the stake has left the seat
    hall::httpModule().execute(hall::WebCommand::GET_USER_MONEY, {}, hall::Earlier::Keep);
    wait(1s);
    EXPECT_EQ(MyUserData().getMoney(), sandboxServer().wallet.balance(MyUserData().getId()));
    robot.playHand();
    EXPECT_EQ(robot.chipDifferences(), "");
}

// The turn and the own draw may come while the deal still lays the hand down: the deal ends at once with its own five,
// the drawn card is the sixth, and the hand is the user's to throw from.
TEST_F(MixedTenHandEnd, ADrawDuringTheDealMakesTheSixthCardAndLeavesTheHandToThrowFrom) {
    server("mixed-ten-deck 3d | Ks Kd 8h 2c 7s | Qs Qd 5c 5h 9c | 4c"); // the sandbox's first turn is the user's too
    robot.awaitDeal();
    robot.settle();
    tell(HandDealt{.cards = cards("Ks Kd 8h 2c 7s")});
    tell(TurnBegun{.uid = me().getId(), .seatId = me().getSeatId(), .alarmTime = 15});
    tell(Drew{.uid = me().getId(),
              .seatId = me().getSeatId(),
              .cardWhere = DrawFrom::NewPile,
              .card = cards("4c").front(),
              .remainCount = 20});
    wait(2s);
    EXPECT_EQ(play().hand().nodes().size(), 6u);
    EXPECT_EQ(play().hand().cards().size(), 6u);
    EXPECT_TRUE(play().hand().getCurrentCard().front()->getPickable());
}

// The card click belongs to a touch: a hand emptied by a game over or a new start makes no sound.
TEST_F(MixedTenHandEnd, AnEmptiedHandMakesNoCardClick) {
    robot.awaitDeal();
    robot.settle();
    const auto clicks = [&] {
        const auto& played = engine().audio().played();
        return std::count_if(played.begin(), played.end(),
                             [](const std::string& sound) { return sound.find("selectCard") != std::string::npos; });
    };
    const auto before = clicks();
    tell(GameOver{.startTime = 5});
    tell(GameStarted{.totalChip = 200});
    EXPECT_EQ(clicks(), before);
}

// A win's chips fly from the pot to the winner with one chip sound, not two at once.
TEST_F(MixedTenHandEnd, APayoutSoundsItsChipsOnce) {
    robot.awaitDeal();
    robot.settle();
    Player& winner = someoneElse();
    engine().audio().forgetPlayed();
    tell(Won{.winType = WinType::Won, .uid = winner.getId(), .seatId = winner.getSeatId(), .winChip = 700});
    wait(3s);
    const auto& played = engine().audio().played();
    EXPECT_EQ(std::count_if(played.begin(), played.end(),
                            [](const std::string& sound) {
                                return sound.find(common::Effects::AudioGetChip) != std::string::npos;
                            }),
              1);
}

// The count to the next hand is one band, shown again at each game over: it reads the new count's seconds from the
// first moment, never the 0 at which the last count ended.
TEST_F(MixedTenHandEnd, EachCountToTheNextHandReadsItsOwnSecondsFromTheStart) {
    robot.awaitDeal();
    const Player& other = someoneElse();
    GameOver over{.users = {{.uid = me().getId(), .seatId = me().getSeatId()},
                            {.uid = other.getId(), .seatId = other.getSeatId()}},
                  .startTime = 1};
    tell(over);
    wait(3s); // 1, then 0, then the band goes
    over.startTime = 5;
    tell(over);
    EXPECT_EQ(textOf("view_anim/text_loading"), strings::mixedTen::STR_WAIT_BEGIN.text() + " 5");
}

// A game over that comes without a win takes the pot's chips off the cloth.
TEST_F(MixedTenHandEnd, AGameOverClearsThePotsChips) {
    robot.awaitDeal();
    wait(2s);
    ASSERT_TRUE(room().find("img_chip_bg").getVisible());
    tell(GameOver{.startTime = 5});
    EXPECT_FALSE(room().find("img_chip_bg").getVisible());
}

// A winner who leaves before his chips land takes them with him: whoever sits down in his seat meanwhile, the user
// too, is not paid another's win.
TEST_F(MixedTenHandEnd, APayoutGoesOnlyToTheWinnerNotToWhoeverTookHisSeat) {
    robot.awaitDeal();
    Player& winner = someoneElse();
    const int seat = winner.getSeatId();
    // The round here is the test's own, which the sandbox's wallet never settled: the wallet's word once the table has
    // paid is held back, so the seats show what the packets told.
    server("delay PerInfo.getMoneyAfterPay 600000");
    tell(Won{.winType = WinType::Won, .uid = winner.getId(), .seatId = seat, .winChip = 700});
    tell(wire::BroadcastStandUp{.uid = winner.getId(), .seatId = seat});
    tell(wire::BroadcastSitDown{.uid = 987654, .seatId = seat, .money = 1000, .userInfo = R"({"nick":"x"})"});
    wait(4s);
    ASSERT_EQ(winner.getId(), 987654);
    EXPECT_EQ(winner.getChip(), 1000);

    server("delay PerInfo.getMoneyAfterPay 600000");
    tell(Won{.winType = WinType::Won, .uid = 987654, .seatId = seat, .winChip = 700});
    tell(StandUpRsp{.code = 0, .seatId = me().getSeatId(), .reason = wire::StandUpReason::OwnChoice, .money = 5000});
    tell(wire::BroadcastStandUp{.uid = 987654, .seatId = seat});
    tell(wire::SitDownRsp{.retcode = wire::SitDownCode::Seated, .money = 5000, .seatId = seat, .playStatus = 0});
    wait(4s);
    EXPECT_EQ(MyUserData().getMoney(), 5000);
}

// The shooter pays at once, and the pot grows by the payment; the winner is paid as the chips arrive.
TEST_F(MixedTenHandEnd, TheShootersPaymentShowsAtOnceAndThePayoutWhenItsChipsLand) {
    robot.awaitDeal();
    Player& winner = someoneElse();
    const Chips winnerBefore = winner.getChip();
    const Chips mine = me().getChip();
    const Chips pot = table().onlineData.getTotalChip();
    tell(Won{.winType = WinType::Won,
             .uid = winner.getId(),
             .seatId = winner.getSeatId(),
             .winChip = 600,
             .shootUid = me().getId(),
             .shootSeatId = me().getSeatId(),
             .shootMoney = -100});
    EXPECT_EQ(me().getChip(), mine - 100);
    EXPECT_EQ(me().getWin(), -100);
    EXPECT_EQ(table().onlineData.getTotalChip(), pot + 100);
    wait(2s);
    EXPECT_EQ(winner.getChip(), winnerBefore);
    until([&] { return winner.getChip() == winnerBefore + 600; }, "the payout");
    EXPECT_EQ(winner.getWin(), 600);
}

// A snapshot holds every seat's chips already: a payout that was still to come is dropped.
TEST_F(MixedTenHandEnd, ASnapshotDropsThePayoutThatWasStillToCome) {
    robot.awaitDeal();
    Player& winner = someoneElse();
    tell(Won{.winType = WinType::Won, .uid = winner.getId(), .seatId = winner.getSeatId(), .winChip = 900});
    LoginSnapshot snapshot;
    snapshot.status = TableStatus::Waiting;
    snapshot.gameLevel = table().room.level.get();
    snapshot.baseChip = 100;
    for (const Player* player : table().seats.all()) {
        if (!player->isEmpty())
            snapshot.user.push_back({.seatId = player->getSeatId(),
                                     .uid = player->getId(),
                                     .chip = 1234,
                                     .userInfo = "{}",
                                     .playStatus = 0});
    }
    tell(snapshot);
    wait(4s);
    EXPECT_EQ(table().seats.at(winner.getSeatId())->getChip(), 1234);
}

// My own win keeps the six cards on the table for the banner; a new hand dealt before its end is left alone.
TEST_F(MixedTenHandEnd, MyWinsBannerNeverTakesAwayALaterHand) {
    drawOnTheOwnTurn();
    tell(Won{.winType = WinType::Won,
             .uid = me().getId(),
             .seatId = me().getSeatId(),
             .cards = play().hand().cards(),
             .winChip = 500});
    EXPECT_EQ(play().hand().getCurrentCard().size(), 6u);
    tell(DealBegun{.wildCard = Card(Suit::Hearts, 5), .remainCount = 30});
    tell(HandDealt{.cards = parseCards("Ah 9h 2s 8s Jc").value()});
    wait(7s);
    EXPECT_EQ(play().hand().cards().size(), 5u);
}

// Emptying the hand forgets the raised card, and the discard button can send nothing.
TEST_F(MixedTenHandEnd, AnEmptiedHandLeavesNoRaisedCardToThrow) {
    drawOnTheOwnTurn();
    CardNode* card = play().hand().getCurrentCard().front();
    tapAt(card->getAbsolutePos() + core::Vec2{50, 60});
    ASSERT_TRUE(table().onlineData.getDisBtnEnable());
    tell(Won{.winType = WinType::Drawn});
    EXPECT_FALSE(table().onlineData.getDisBtnEnable());
    EXPECT_FALSE(room().find<ui::Button>("btn_dis").getEnable());
}

// Back on the own turn with the drawn card held: the user is to discard, so the hand takes touches at once.
TEST_F(MixedTenHandEnd, ARelogInAfterTheOwnDrawLeavesTheHandReadyToDiscard) {
    drawOnTheOwnTurn();
    ReconnectSnapshot snapshot = ownTurnAfterTheDraw();
    tell(snapshot);
    const auto cards = play().hand().getCurrentCard();
    ASSERT_EQ(cards.size(), 6u);
    EXPECT_TRUE(cards.front()->getPickable());
    EXPECT_FALSE(room().find("img_getcard_tips1").getVisible());
    EXPECT_TRUE(room().find("view_wild").getVisible());
}

// The auto-play bar covers the turn: its buttons, the draw hints and the new pile are the server's until the
// user takes the hand back on a turn that is still his.
TEST_F(MixedTenHandEnd, TheAutoPlayBarCoversTheTurnsButtonsAndHints) {
    server("mixed-ten-deck 3d | Ks Kd 8h 2c 7s | Qs Qd 5c 5h 9c | 4c");
    robot.awaitDeal();
    until([&] { return table().onlineData.getRemainBtnEnable(); }, "the own turn");
    const auto turnShows = [&] {
        return std::vector<bool>{room().find("view_btns").getVisible(), room().find("img_getcard_tips1").getVisible(),
                                 room().find<ui::Button>("btn_remainCards").getEnable()};
    };
    ASSERT_EQ(turnShows(), std::vector<bool>({true, true, true}));
    tell(TrusteeRsp{.isTrustee = 1});
    EXPECT_TRUE(room().find("img_trustee_bg").getVisible());
    EXPECT_EQ(turnShows(), std::vector<bool>({false, false, false}));
    tell(TrusteeRsp{.isTrustee = 0});
    EXPECT_EQ(turnShows(), std::vector<bool>({true, true, true}));
}

// A stand-up answer without its money leaves the money, and asks about bankruptcy only for money really short.
TEST_F(MixedTenHandEnd, AStandUpWithoutItsMoneyLeavesTheMoneyAsItIs) {
    const Chips money = MyUserData().getMoney();
    ASSERT_GT(money, 1000);
    tell(StandUpRsp{.code = 0, .seatId = me().getSeatId(), .reason = wire::StandUpReason::TooFewChips});
    EXPECT_EQ(MyUserData().getMoney(), money);
    EXPECT_EQ(hall::windowManager().containsWindowByTag(hall::WindowTag::BankruptPopu), nullptr);
    EXPECT_EQ(table().seats.getMySeatId(), 0);
}

// The server takes the stakes as it starts the hand, and the seats show it a second later: one who leaves within that
// second leaves with his stake taken, as the server took it.
TEST_F(MixedTenHandEnd, LeavingInAHandsFirstSecondLeavesWithTheStakeTaken) {
    robot.awaitHandOver();
    const Chips before = me().getChip();
    ASSERT_TRUE(table().baseChip);
    const Chips stake = *table().baseChip;
    tell(GameStarted{.totalChip = static_cast<wire::Int>(2 * stake)});
    hall::StateChange::changeState(hall::States::Lobby);
    waitFor(hall::States::Lobby);
    EXPECT_EQ(MyUserData().getMoney(), before - stake);
}

// One stood up for too few chips is told that no room suits them, and may leave.
TEST_F(MixedTenHandEnd, AStandUpForTooFewChipsSaysNoRoomSuitsThem) {
    tell(StandUpRsp{.code = 0,
                    .seatId = me().getSeatId(),
                    .reason = wire::StandUpReason::TooFewChips,
                    .money = MyUserData().getMoney()});
    until("lobbyConfirmPopuLayout/text_content");
    EXPECT_EQ(textOf("lobbyConfirmPopuLayout/text_content"), STR_MONEY_LESS_THAN_MIN.text());
}

// A byte that is no card means the table on the screen is wrong: it is fetched again and drawn from the server's.
TEST_F(MixedTenHandEnd, ACardThatIsNoCardFetchesTheTableAgain) {
    robot.awaitDeal();
    robot.settle();
    tell(HandDealt{.cards = {Card(Suit::Hearts, 14), Card(Suit::Spades, 2)}});
    EXPECT_NE(play().hand().cards().size(), 2u);
    wait(1s);
    robot.settle();
    EXPECT_EQ(robot.agreement(), "");
}

// So does a winning six that holds one: the table's own answer then shows the win.
TEST_F(MixedTenHandEnd, AWinWithACardThatIsNoCardFetchesTheTableAgain) {
    robot.awaitDeal();
    robot.settle();
    int fetches = 0;
    sandboxServer().hall.heard.add(
        [&](sandbox::Uid, const wire::Frame& frame) { fetches += frame.command == wire::GetTableIdReq::kCommand; });
    Player& winner = someoneElse();
    CardList six = cards("Ks Kd 8h 2c 3s");
    six.push_back(Card(Suit::Spades, 15));
    tell(Won{
        .winType = WinType::Won, .uid = winner.getId(), .seatId = winner.getSeatId(), .cards = six, .winChip = 500});
    EXPECT_EQ(fetches, 1);
    wait(1s);
    robot.settle();
    EXPECT_EQ(robot.agreement(), "");
}

// A table fetched again for such a byte whose answer holds one too is drawn without it, rather than fetched again and
// again under the loading shade.
TEST_F(MixedTenHandEnd, ATableThatItselfHoldsAByteThatIsNoCardIsFetchedOnce) {
    robot.awaitDeal();
    robot.settle();
    int fetches = 0;
    sandboxServer().hall.heard.add(
        [&](sandbox::Uid, const wire::Frame& frame) { fetches += frame.command == wire::GetTableIdReq::kCommand; });
    ReconnectSnapshot unreadable{.playStatus = 1, .myCardTable = cards("Ks Kd 8h 2c 7s"), .isTrustee = 0};
    unreadable.gameLevel = 1;
    unreadable.status = TableStatus::Playing;
    unreadable.baseChip = 100;
    unreadable.user = {{.seatId = me().getSeatId(), .uid = me().getId(), .chip = me().getChip(), .playStatus = 1}};
    unreadable.hand = {.currentUid = me().getId(),
                       .currentSeatId = me().getSeatId(),
                       .alarmTime = 20,
                       .wildCard = cards("3d").front(),
                       .remainCount = 20,
                       .disCardTable = {cards("4c").front(), Card(Suit::Hearts, 14)},
                       .totalChip = 200};
    // The second stands for the answer to the fetch that the first starts, and holds the same byte.
    sandboxServer().hall.send(MyUserData().getId(), unreadable);
    sandboxServer().hall.send(MyUserData().getId(), unreadable);
    wait(2s);
    EXPECT_EQ(fetches, 1);
    robot.settle();
    EXPECT_EQ(robot.agreement(), "") << "the server's own answer is drawn last";
}

// Only a win tip of the hand in play lights the win button: a table drawn anew between hands, for one who missed the
// next start, has it grey, and so is the new pile whose button the last hand hid.
TEST_F(MixedTenHandEnd, ATableDrawnAnewLightsNoWinOfTheLastHand) {
    server("mixed-ten-deck 3d | Ks Kd 8h 2c 3s | Qs Qd 5c 5h 9c | 4c");
    robot.awaitDeal();
    until([&] { return table().onlineData.getRemainBtnEnable(); }, "the own turn");
    tap("btn_remainCards");
    until([&] { return room().find<ui::Button>("btn_win").getEnable(); }, "the win tip");
    ReconnectSnapshot between{.playStatus = 0, .isTrustee = 0};
    between.gameLevel = 1;
    between.status = TableStatus::Waiting;
    between.baseChip = 100;
    between.user = {{.seatId = me().getSeatId(), .uid = me().getId(), .chip = me().getChip(), .playStatus = 0}};
    between.startTime = 5;
    tell(between);
    EXPECT_FALSE(room().find<ui::Button>("btn_win").getEnable());
    EXPECT_FALSE(table().onlineData.getRemainBtnEnable());
}

// Back on the own turn with six cards, the win button is lit by the hand itself when it makes three pairs, whether
// the server tells the win tip again or not; and grey when it makes none.
TEST_F(MixedTenHandEnd, ARelogInOnTheOwnTurnLightsTheWinOfTheSixHeld) {
    for (const auto& [hand, wins] : {std::pair{"Ks Kd 8h 2c 3s", true}, std::pair{"Ks Kd 8h 2c 7s", false}}) {
        SCOPED_TRACE(hand);
        drawOnTheOwnTurn(true, hand);
        EXPECT_EQ(room().find<ui::Button>("btn_win").getEnable(), wins) << "the server's tip";
        tell(ownTurnAfterTheDraw());
        EXPECT_EQ(room().find<ui::Button>("btn_win").getEnable(), wins);
        robot.playHand();
    }
}

// The turn clock warns at each of the last five seconds and never at 0: a turn of three seconds warns twice, and one
// of 75 seconds runs as 60.
TEST_F(MixedTenHandEnd, TheTurnClockWarnsAtTheLastSecondsOnly) {
    robot.awaitDeal();
    robot.awaitHandOver();
    Player& bot = someoneElse();
    const auto warnings = [this] {
        const auto& played = engine().audio().played();
        return std::count_if(played.begin(), played.end(), [](const std::string& sound) {
            return sound.find("audio_timewarning") != std::string::npos;
        });
    };
    const auto before = warnings();
    tell(TurnBegun{.uid = bot.getId(), .seatId = bot.getSeatId(), .alarmTime = 3});
    wait(3500ms);
    EXPECT_EQ(warnings() - before, 2);
    tell(TurnBegun{.uid = bot.getId(), .seatId = bot.getSeatId(), .alarmTime = 75});
    EXPECT_EQ(play().clockSeconds(), 60);
    EXPECT_EQ(bot.getTimeAnim(), 60);
}

} // namespace
} // namespace mixed_ten
