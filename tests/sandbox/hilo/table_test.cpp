/*
 * Plays whole rounds at the Hi-Lo tables without a player's bank and checks the packets a client
 * gets against the wallet and the table's own state. A test seats a player, scripts the dice, then
 * steps the clock through Shaking, Betting and Settling, betting only while the window is open.
 * Dice must be scripted before awaitNextRound, since a round takes them as it starts. Stakes stay
 * in the wallet until Settling, so balances read during a round still include them.
 */
#include "sandbox/hilo/hilo_tables.h"

#include <gmock/gmock.h>

namespace sandbox::hilo {
namespace {

using testing::SizeIs;

class HiloTables : public HiloTablesTest {
protected:
    /// At a table of the lowest room, seated as the client seats itself: at the lowest free seat, with all it has.
    Player arriveSeated(const std::string& device) {
        // The order is fixed: the hall connection must stand before the table is entered, and the
        // table's snapshot must have come before a seat can be picked from it.
        Player player = logIn(device);
        join(player);
        Tables& tables = server->module<Tables>();
        const Table& table = tables.open(game().rooms().front().rules);
        send(player, wire::LoginGameReq{table.id(), player.uid, player.sesskey, "{}"});
        const LoginSnapshot login = last<LoginSnapshot>(player);
        int seat = 1;
        // Bots may already sit here: with seats 1 and 2 taken, the loop stops at 3.
        while (std::any_of(login.table.user.begin(), login.table.user.end(),
                           [seat](const SeatRecord& record) { return record.seatId == seat; }))
            ++seat;
        send(player, wire::SitDownReq{seat, chips(player)});
        return player;
    }

    // Only for a player who is at a table, seated or not, as the pointer is dereferenced
    // unchecked.
    const HiloTable& table(const Player& player) { return *game().tableOf(player.uid); }
};

// Both rooms are listed with their packages and served.
TEST_F(HiloTables, BothRoomsAreListedAndServed) {
    const Player me = logIn("mine");
    for (const Json& game : me.login["gamesListConfig"].items()) {
        const int id = game["gameid"].asInt();
        if (id == kGameId || id == kDealerGameId) {
            EXPECT_EQ(game["path"].asText(), id == kGameId ? "hilo" : "hilo/dealer") << id;
        }
    }
    join(me);
    send(me, wire::GetTableIdReq{3, kGameId});
    const auto given = last<wire::GetTableIdRsp>(me);
    EXPECT_EQ(std::tuple(given.gameLevel, given.gameId, given.isInTable), std::tuple(3, kGameId, 0));
    // For the dealer game the level picks among tables that already stand open, so the answer must
    // be the first of them.
    send(me, wire::GetTableIdReq{110, kDealerGameId});
    EXPECT_EQ(last<wire::GetTableIdRsp>(me).tableId, game().dealerTables().front()->id());
}

TEST_F(HiloTables, BotsSitAndBetAndEveryRoundIsPaidOnceByTheBoard) {
    const Player me = arriveSeated("mine");
    const SitDownRsp seated = last<SitDownRsp>(me);
    ASSERT_EQ(seated.retcode, SitDownCode::Seated);
    EXPECT_EQ(seated.chip, chips(me));
    advance(3s);
    EXPECT_GE(received<BroadcastSitDown>(me).size(), 3u) << "bots sit within seconds";

    for (int round = 0; round < 6; ++round) {
        // On later passes the table is still Settling from the round before, so these dice go to
        // the round that awaitNextRound is about to reach.
        server->console.run(round % 2 ? "dice 1 2 3" : "dice 6 6 5");
        awaitNextRound(table(me));
        awaitStatus(table(me), TableStatus::Betting);
        // Read once the last round is settled and before any bet, so the difference at the end is
        // this round's alone.
        const Chips before = chips(me);
        send(me, BetReq{14, 1, 100});
        send(me, BetReq{15, 6, 200});
        // The second bet on area 14, 1 gets its own answer but joins the first in one record:
        // three answers, two records.
        send(me, BetReq{14, 1, 100});
        EXPECT_THAT(received<BetRsp>(me), SizeIs(3));
        awaitStatus(table(me), TableStatus::Settling);

        const GameEnd end = last<GameEnd>(me);
        const Dice dice = round % 2 ? Dice{1, 2, 3} : Dice{6, 6, 5};
        EXPECT_EQ(end.dice.dice(), dice);
        const auto mine =
            std::find_if(end.user.begin(), end.user.end(), [&](const EndSeat& seat) { return seat.uid == me.uid; });
        ASSERT_NE(mine, end.user.end());
        ASSERT_THAT(mine->bet, SizeIs(2)) << "one record an area";
        // The payout includes the stake. With 6 6 5 the 200 on small is lost and the 200 on six,
        // shown twice, returns 600; with 1 2 3 small returns 400 and six nothing.
        const Chips paid = round % 2 ? 400 : 600;
        EXPECT_EQ(mine->bet[0].win + mine->bet[1].win, paid);
        EXPECT_EQ(chips(me), before - 400 + paid);
        // Only a round that returns more than the 400 staked earns 5; getting just the stakes back
        // earns 2, like a loss would not be told apart here.
        EXPECT_EQ(end.expGainOf(me.uid), paid > 400 ? 5 : 2);
        EXPECT_GE(end.user.size(), 2u) << "the bots bet too";
        // The bots' bets are held to the same payout rule, on whatever areas they chose.
        for (const EndSeat& seat : end.user) {
            for (const EndBet& bet : seat.bet)
                EXPECT_EQ(bet.win, payout(bet.id(), bet.chip, calPoint(dice)));
        }
    }
    EXPECT_THAT(table(me).history(), SizeIs(7)) << "the round under way when he sat, and his six";
}

TEST_F(HiloTables, BetsOutsideTheWindowOfNothingOrBeyondTheChipsAreRefused) {
    const Player me = arriveSeated("mine");
    advance(1s);
    awaitStatus(table(me), TableStatus::Shaking);
    send(me, BetReq{14, 1, 100});
    EXPECT_EQ(last<BetRsp>(me).retcode, BetCode::UPBANKER_BET_NOT_BET_STATE);

    awaitStatus(table(me), TableStatus::Betting);
    // The order matters: the fifth bet stakes everything, so the sixth fails over a single chip.
    // The refused bets before it must leave nothing on the board, or that full stake would not
    // fit.
    const std::pair<BetReq, BetCode> cases[] = {
        {{14, 1, 0}, BetCode::UPBANKER_BET_MONEY},  {{14, 1, -5}, BetCode::UPBANKER_BET_MONEY},
        {{14, 3, 100}, BetCode::UPBANKER_BET_TYPE}, {{14, 1, chips(me) + 1}, BetCode::UPBANKER_BET_MONEY},
        {{14, 1, chips(me)}, BetCode::Accepted},    {{14, 2, 1}, BetCode::UPBANKER_BET_MONEY},
    };
    for (const auto& [request, code] : cases) {
        send(me, request);
        EXPECT_EQ(last<BetRsp>(me).retcode, code) << request.param << " " << request.money;
    }
    // The forced code wins over the table's own check, which would answer UPBANKER_BET_MONEY now
    // that no chips are left to stake.
    server->console.run("refuse-bet 309");
    send(me, BetReq{14, 2, 1});
    EXPECT_EQ(last<BetRsp>(me).retcode, BetCode::UPBANKER_BET_TIMES_TOO_MANY);
    // Every chip is on the board: a tip, chips given at the table or a gift bought for chips would take what the round
    // may still owe.
    const Player friendly = logIn("friendly");
    EXPECT_NE(call(me, "Room.givingTips", {{"money", 100}}, kGameId)["code"], 1);
    EXPECT_NE(call(me, "Room.sendInRoomMoney", {{"fid", friendly.uid}, {"gid", kGameId}, {"money", 100}})["code"], 1);
    EXPECT_NE(call(me, "GiftSystem.buyGift", {{"giftArr", Json{{"1", Json{{"1", 1}}}}}})["code"], 1);
    EXPECT_NE(
        call(me, "GiftSystem.sendGift", {{"giftArr", Json{{"1", 1}}}, {"sendId", Json::array({friendly.uid})}})["code"],
        1);
    // The wallet still holds exactly the stake: none of the refused bets, gifts or transfers took
    // a chip.
    EXPECT_EQ(chips(me), table(me).bets().stakeOf(me.uid));
}

// The client takes a stake from the player's chips as he places it, while the wallet keeps it until the round ends:
// every total that reaches him meanwhile, the shop's, a gift's or the table's, leaves his stakes out.
TEST_F(HiloTables, MoneyToldDuringARoundLeavesTheStakesOnTheBoardOut) {
    const Player me = arriveSeated("mine");
    server->console.run("dice 6 6 5");
    awaitNextRound(table(me));
    awaitStatus(table(me), TableStatus::Betting);
    send(me, BetReq{14, 1, 100});
    ASSERT_EQ(last<BetRsp>(me).retcode, BetCode::Accepted);

    const Json bought = call(me, "GiftSystem.buyGift", {{"giftArr", Json{{"1", Json{{"1", 1}}}}}});
    ASSERT_EQ(bought["code"], 1);
    // The wallet has already paid for the gift here, so the only gap left between it and the told
    // total is the stake of 100.
    EXPECT_EQ(bought["data"]["money"].asInt64(), chips(me) - 100) << "the gift's answer";
    server->tellBalance(me.uid);
    EXPECT_EQ(last<wire::BroadcastRsp>(me).data()["money"].asInt64(), chips(me) - 100) << "the shop's push";
    EXPECT_EQ(server->money(me.uid), chips(me) - 100);

    awaitStatus(table(me), TableStatus::Settling); // small loses to 6 6 5
    EXPECT_EQ(server->money(me.uid), chips(me)) << "the round has taken its stakes";
}

// A win that would take the chips past the most that a wallet holds fills it, and the table goes on.
TEST_F(HiloTables, AWinPaysUpToTheMostThatAWalletHolds) {
    const Player me = arriveSeated("mine");
    server->console.run("dice 6 6 5");
    awaitNextRound(table(me));
    awaitStatus(table(me), TableStatus::Betting);
    // Set after the betting opens and before the bet, so that the wallet has room for 100 chips
    // while the winning bet on 14, 2 would bring 1000.
    server->console.run("chips " + std::to_string(Wallet::kMostChips - 100));
    send(me, BetReq{14, 2, 1000});
    ASSERT_EQ(last<BetRsp>(me).retcode, BetCode::Accepted);
    awaitStatus(table(me), TableStatus::Settling);
    EXPECT_EQ(chips(me), Wallet::kMostChips);
    awaitStatus(table(me), TableStatus::Shaking);
}

TEST_F(HiloTables, ATableSeenAgainHasTheChipsBeforeTheBetsAndTheLastResultWhileSettling) {
    const Player me = arriveSeated("mine");
    server->console.run("dice 2 2 2");
    awaitNextRound(table(me));
    awaitStatus(table(me), TableStatus::Betting);
    const Chips before = chips(me);
    send(me, BetReq{15, 2, 100});
    // Entering the same table again while seated brings a ReloginSnapshot, not the LoginSnapshot
    // of a first entry.
    send(me, wire::LoginGameReq{table(me).id(), me.uid, me.sesskey, "{}"});
    const ReloginSnapshot betting = last<ReloginSnapshot>(me);
    const auto seatOf = [&](const ReloginSnapshot& snapshot) {
        return *std::find_if(snapshot.table.user.begin(), snapshot.table.user.end(),
                             [&](const SeatRecord& seat) { return seat.uid == me.uid; });
    };
    // The snapshot gives chips and stake apart: the chips are not lowered by the 100 listed as a
    // bet.
    EXPECT_EQ(seatOf(betting).chip, before);
    EXPECT_EQ(seatOf(betting).bet.at(0).money, 100);
    EXPECT_GT(betting.table.left_time, 0);
    EXPECT_TRUE(betting.lightArea.empty());

    awaitStatus(table(me), TableStatus::Settling);
    send(me, wire::LoginGameReq{table(me).id(), me.uid, me.sesskey, "{}"});
    const ReloginSnapshot settling = last<ReloginSnapshot>(me);
    // Three twos pay the 100 three times over, so the wallet is up 300. The seat still shows the
    // chips from before the bets, and the gain travels separately in lastTurnMoney.
    EXPECT_EQ(chips(me), before + 300);
    EXPECT_EQ(seatOf(settling).chip, before);
    EXPECT_EQ(settling.lastTurnMoney, 300);
    EXPECT_EQ(settling.history.back().dice(), (Dice{2, 2, 2}));
    EXPECT_FALSE(settling.lightArea.empty());
}

// Chips can leave a bettor before the result (an activity, the console): the round takes no more than he still
// holds, and the table goes on.
TEST_F(HiloTables, ALosingBetSettlesWithinWhatThePlayerStillHolds) {
    const Player me = arriveSeated("mine");
    server->console.run("dice 6 6 5");
    awaitNextRound(table(me));
    awaitStatus(table(me), TableStatus::Betting);
    send(me, BetReq{14, 1, 1000});
    ASSERT_EQ(last<BetRsp>(me).retcode, BetCode::Accepted);
    // Leaves less than the accepted stake of 1000: the loss must stop at the 300 that remain, not
    // take the balance below zero.
    server->console.run("chips 300");
    awaitStatus(table(me), TableStatus::Settling);
    EXPECT_EQ(chips(me), 0);
    awaitStatus(table(me), TableStatus::Shaking);
}

// The fourth round end in a row without a bet brings the client's warning, and the stand-up as that round closes.
TEST_F(HiloTables, APersonWhoNeverBetsIsStoodUpAsTheFourthRoundWithoutABetCloses) {
    const Player me = arriveSeated("mine");
    for (int end = 1; end <= 4; ++end) {
        awaitStatus(table(me), TableStatus::Settling);
        // Checked at each result, the fourth included, so the stand-up cannot come before that
        // round has closed.
        EXPECT_TRUE(received<StandUpRsp>(me).empty()) << end;
        awaitStatus(table(me), TableStatus::Shaking);
    }
    const StandUpRsp stood = last<StandUpRsp>(me);
    EXPECT_EQ(std::tuple(stood.reason, stood.money), std::tuple(StandUpReason::Idle, chips(me)));
    // Seat 0 means unseated: he loses his place but is still at the table, or table(me) would have
    // nothing to return.
    EXPECT_EQ(table(me).seatOf(me.uid), 0);
}

} // namespace
} // namespace sandbox::hilo
