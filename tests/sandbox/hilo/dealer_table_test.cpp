#include "sandbox/hilo/hilo_tables.h"
#include "sandbox/modules/games.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace sandbox::hilo {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

class DealerTables : public HiloTablesTest {
protected:
    /// At the first table of the lower level, unseated, as the table list enters it.
    Player arrive(const std::string& device) {
        Player player = logIn(device);
        join(player);
        send(player, wire::LoginGameReq{table().id(), player.uid, player.sesskey, "{}"});
        return player;
    }

    /// As `arrive`, holding these chips.
    Player arriveWith(const std::string& device, Chips chips) {
        Player player = arrive(device);
        server->console.run("chips " + std::to_string(chips)); // the console's player is who logged in last
        return player;
    }

    const DealerTable& table() { return *game().dealerTables().front(); }

    /// The player asks for the bank from the house and holds it from the next round, whose dice are these.
    void takeTheBank(const Player& player, const std::string& dice) {
        awaitStatus(table(), TableStatus::Shaking);
        send(player, BeDealerReq{});
        ASSERT_EQ(last<BeDealerRsp>(player).error_code, BeDealerCode::Queued);
        awaitStatus(table(), TableStatus::Settling);
        server->console.run("dice " + dice);
        awaitStatus(table(), TableStatus::Betting);
        ASSERT_EQ(table().banker(), player.uid);
    }
};

TEST_F(DealerTables, SixTablesOfTwoLevelsStandOpenAndListTheirHeads) {
    Json online = Json::array();
    server->module<Games>().counting(kDealerGameId, online);
    ASSERT_THAT(online.items(), SizeIs(6));
    EXPECT_EQ(online[0]["level"].asInt(), 110);
    EXPECT_EQ(online[5]["level"].asInt(), 111);
    EXPECT_EQ(online[0]["tid"].asInt(), table().id());
}

// The list counts each person at a table once, seated or not, beside the bots.
TEST_F(DealerTables, ATablesHeadsCountEachPersonOnce) {
    const Player me = arrive("mine");
    send(me, wire::SitDownReq{1, chips(me)});
    advance(3s);
    ASSERT_NE(table().seatOf(me.uid), 0);
    Json online = Json::array();
    server->module<Games>().counting(kDealerGameId, online);
    EXPECT_EQ(online[0]["onlineNumber"].asInt(), static_cast<int>(table().members().size()));
}

TEST_F(DealerTables, TheHouseHoldsTheBankAndAPlayerBetsFromAnUnseenPlace) {
    const Player me = arrive("mine");
    const DealerLoginSnapshot login = last<DealerLoginSnapshot>(me);
    EXPECT_EQ(std::tuple(login.bank.dealer.uid, login.bank.dealer.chip, login.bank.awardRadio),
              std::tuple(kSystemDealer, kHouseChips, "0.05%"));
    const auto mine = std::find_if(login.login.table.user.begin(), login.login.table.user.end(),
                                   [&](const SeatRecord& seat) { return seat.uid == me.uid; });
    ASSERT_NE(mine, login.login.table.user.end());
    EXPECT_GT(mine->seatId, DEALER_SEAT_COUNT);

    awaitStatus(table(), TableStatus::Shaking);
    EXPECT_EQ(last<DealerGameStarted>(me).dealerId, kSystemDealer);
    send(me, DealerSeeReq{});
    EXPECT_THAT(received<DealerSeeRsp>(me), SizeIs(0)) << "only the banker peeks";
    send(me, BetReq{14, 1, 100});
    EXPECT_EQ(last<BetRsp>(me).retcode, BetCode::UPBANKER_BET_NOT_BET_STATE);

    awaitStatus(table(), TableStatus::Betting);
    send(me, BetReq{14, 1, 0});
    EXPECT_EQ(last<BetRsp>(me).retcode, BetCode::UPBANKER_BET_MONEY);
    const Chips before = chips(me);
    send(me, BetReq{14, 1, 1000});
    EXPECT_EQ(last<BetRsp>(me).retcode, BetCode::Accepted);
    advance(1s);
    const std::vector<OthersBet> batches = received<OthersBet>(me);
    const auto hasMine = [&](const OthersBet& batch) {
        return std::any_of(batch.user.begin(), batch.user.end(), [&](const SeatBets& seat) {
            return seat.seatId == mine->seatId && seat.bet.at(0).money == 1000;
        });
    };
    EXPECT_TRUE(std::any_of(batches.begin(), batches.end(), hasMine)) << "the bets come batched, his own too";

    awaitStatus(table(), TableStatus::Settling);
    const DealerGameEnd end = last<DealerGameEnd>(me);
    const auto settled = std::find_if(end.round.user.begin(), end.round.user.end(),
                                      [&](const DealerEndSeat& seat) { return seat.seat.uid == me.uid; });
    ASSERT_NE(settled, end.round.user.end());
    EXPECT_EQ(std::tuple(settled->money, settled->win), std::tuple(chips(me), chips(me) - before));
    EXPECT_EQ(settled->win, payout({14, 1}, 1000, calPoint(table().dice())) - 1000);
    EXPECT_EQ(end.dealerChip, kHouseChips);
}

// The client warns a player at the fourth round end in a row without a bet; the warning's round of grace is his, and
// he is stood up only as the fifth closes.
TEST_F(DealerTables, AWarnedIdlePlayerKeepsHisSeatForTheRoundOfGrace) {
    const Player me = arrive("mine");
    send(me, wire::SitDownReq{1, chips(me)});
    advance(3s);
    ASSERT_EQ(table().seatOf(me.uid), 1);
    awaitStatus(table(), TableStatus::Shaking);
    for (int end = 1; end <= kIdleRounds + 1; ++end) {
        awaitStatus(table(), TableStatus::Settling);
        awaitStatus(table(), TableStatus::Shaking);
        EXPECT_EQ(table().seatOf(me.uid) == 1, end <= kIdleRounds) << end;
    }
    const StandUpRsp stood = last<StandUpRsp>(me);
    EXPECT_EQ(stood.reason, StandUpReason::Idle);
}

// The betting time ends for everybody at once; the result waits a moment for the banker to open the bowl himself.
TEST_F(DealerTables, TheResultWaitsForTheBankerToOpenTheBowl) {
    const Player me = arrive("mine");
    awaitStatus(table(), TableStatus::Betting);
    advance(kBetTime + 200ms);
    send(me, BetReq{14, 1, 100});
    EXPECT_EQ(last<BetRsp>(me).retcode, BetCode::UPBANKER_BET_NOT_BET_STATE);
    EXPECT_EQ(table().status(), TableStatus::Betting);
    advance(kBankerOpens - 400ms);
    EXPECT_EQ(table().status(), TableStatus::Betting);
    advance(400ms);
    EXPECT_EQ(table().status(), TableStatus::Settling);
}

// A losing bettor whose chips went meanwhile pays the bank what he still holds, and the bank takes its share of that.
TEST_F(DealerTables, ALosingBetSettlesWithinWhatThePlayerStillHolds) {
    const Player me = arrive("mine");
    server->console.run("dice 6 6 5");
    awaitNextRound(table());
    awaitStatus(table(), TableStatus::Betting);
    send(me, BetReq{14, 1, 1000});
    ASSERT_EQ(last<BetRsp>(me).retcode, BetCode::Accepted);
    server->console.run("chips 300");
    awaitStatus(table(), TableStatus::Settling);
    EXPECT_EQ(chips(me), 0);
    const DealerGameEnd end = last<DealerGameEnd>(me);
    const auto settled = std::find_if(end.round.user.begin(), end.round.user.end(),
                                      [&](const DealerEndSeat& seat) { return seat.seat.uid == me.uid; });
    ASSERT_NE(settled, end.round.user.end());
    EXPECT_EQ(std::tuple(settled->money, settled->win), std::tuple(0, -300));
    awaitStatus(table(), TableStatus::Shaking);
}

TEST_F(DealerTables, APlayerQueuesHoldsTheBankPeeksAndGivesItUp) {
    const Player me = arriveWith("mine", 6'000'000);
    const Player other = arriveWith("other", 9'000'000);
    awaitStatus(table(), TableStatus::Shaking);

    send(other, BeDealerReq{});
    EXPECT_EQ(last<BeDealerRsp>(other).error_code, BeDealerCode::Queued) << "the house gives way to anybody";
    send(other, BePlayerReq{});
    EXPECT_EQ(last<BePlayerRsp>(other).error_code, 0) << "he leaves the queue";
    send(me, BeDealerReq{});
    EXPECT_EQ(last<BeDealerRsp>(me).error_code, BeDealerCode::Queued);
    send(me, BeDealerReq{});
    EXPECT_EQ(last<BeDealerRsp>(me).error_code, BeDealerCode::AlreadyQueued);
    send(me, GetDealersReq{});
    const GetDealersRsp queue = last<GetDealersRsp>(me);
    ASSERT_THAT(queue.users, SizeIs(2));
    EXPECT_EQ(std::tuple(queue.users[0].id, queue.users[1].id), std::tuple(kSystemDealer, me.uid));

    awaitStatus(table(), TableStatus::Settling);
    EXPECT_TRUE(last<DealerGameEnd>(me).changesDealer());
    server->console.run("dice 6 6 6"); // the bank takes the small bets, and the pool its share
    awaitStatus(table(), TableStatus::Shaking);
    const DealerGameStarted start = last<DealerGameStarted>(other);
    EXPECT_EQ(std::tuple(start.isNew, start.dealerId, start.chip), std::tuple(1, me.uid, 6'000'000));
    send(me, DealerSeeReq{});
    EXPECT_EQ(last<DealerSeeRsp>(me).dice(), (Dice{6, 6, 6}));
    send(other, DealerSeeReq{});
    EXPECT_THAT(received<DealerSeeRsp>(other), SizeIs(0));
    advance(7s);
    EXPECT_EQ(table().status(), TableStatus::Shaking) << "the new banker's banner comes first";
    awaitStatus(table(), TableStatus::Betting);

    send(me, BetReq{14, 1, 100});
    EXPECT_EQ(last<BetRsp>(me).retcode, BetCode::UPBANKER_BET_NOT_BET_STATE) << "the banker does not bet";
    send(other, BetReq{14, 1, 2'000'001});
    EXPECT_EQ(last<BetRsp>(other).retcode, BetCode::UPBANKER_BET_TOTAL_TOO_MUCH) << "a third of the bank at most";
    send(other, BetReq{14, 1, 100'000});
    EXPECT_EQ(last<BetRsp>(other).retcode, BetCode::Accepted);
    send(me, BePlayerReq{});
    EXPECT_EQ(last<BePlayerRsp>(me).error_code, 0);
    const Chips pool = table().awardPool(); // the house's profit feeds it too

    awaitStatus(table(), TableStatus::Settling);
    const DealerGameEnd end = last<DealerGameEnd>(other);
    Chips playersWon = 0;
    for (const DealerEndSeat& seat : end.round.user)
        playersWon += seat.win;
    EXPECT_EQ(end.dealerWin + end.dealerFee, -playersWon);
    EXPECT_EQ(std::tuple(end.dealerChip, end.dealerWin), std::tuple(chips(me), chips(me) - 6'000'000));
    EXPECT_GT(end.dealerFee, 0);
    EXPECT_EQ(end.awardPool - pool, (end.dealerWin + end.dealerFee) * kPoolShare / 10'000);
    EXPECT_EQ(end.awardPool, table().awardPool());
    EXPECT_TRUE(end.changesDealer());

    awaitStatus(table(), TableStatus::Shaking);
    EXPECT_EQ(last<DealerGameStarted>(other).dealerId, kSystemDealer);
}

// The bank goes to the richest of those waiting, as the queue lists them, not to the first who asked.
TEST_F(DealerTables, TheBankGoesToTheRichestOfThoseWaiting) {
    const Player first = arriveWith("first", 6'000'000);
    const Player richer = arriveWith("richer", 9'000'000);
    awaitStatus(table(), TableStatus::Shaking);
    send(first, BeDealerReq{});
    ASSERT_EQ(last<BeDealerRsp>(first).error_code, BeDealerCode::Queued);
    send(richer, BeDealerReq{});
    ASSERT_EQ(last<BeDealerRsp>(richer).error_code, BeDealerCode::Queued);
    awaitStatus(table(), TableStatus::Settling);
    awaitStatus(table(), TableStatus::Shaking);
    EXPECT_EQ(last<DealerGameStarted>(first).dealerId, richer.uid);
    EXPECT_THAT(table().queue(), ElementsAre(first.uid)) << "the other waits on";
}

// A banker whose chips went during the round pays the winners what the losers and he still hold, and no more.
TEST_F(DealerTables, TheWinnersShareWhatTheBankStillHolds) {
    const Player other = arriveWith("other", 9'000'000);
    const Player me = arriveWith("mine", 6'000'000); // the console's player from here on
    takeTheBank(me, "6 6 6");
    send(other, BetReq{15, 6, 1'500'000});
    ASSERT_EQ(last<BetRsp>(other).retcode, BetCode::Accepted);
    server->console.run("chips 300");

    awaitStatus(table(), TableStatus::Settling);
    const DealerGameEnd end = last<DealerGameEnd>(other);
    EXPECT_EQ(std::tuple(end.dealerChip, end.dealerFee), std::tuple(chips(me), 0));
    Chips playersWon = 0;
    for (const DealerEndSeat& seat : end.round.user)
        playersWon += seat.win;
    // The shares are rounded down: what they leave stays with the bank.
    EXPECT_EQ(playersWon + chips(me), 300) << "the losers' chips and the bank's 300 went to the winners";
    EXPECT_LT(chips(me), static_cast<Chips>(end.round.user.size()));
    EXPECT_LT(chips(other), 9'000'000 + 3 * 1'500'000) << "he shares it";
}

// What the bets could take of the bank is not the banker's to spend on gifts or give away while the round runs.
TEST_F(DealerTables, TheBankerSpendsOnlyWhatTheBetsCannotTakeOfTheBank) {
    const Player other = arriveWith("other", 9'000'000);
    const Player me = arriveWith("mine", 6'003'000);
    takeTheBank(me, "6 6 6");
    // The bets fill the bank's third: nobody else bets this round.
    send(other, BetReq{15, 6, 2'000'000});
    send(other, BetReq{14, 1, 1'000});
    ASSERT_EQ(last<BetRsp>(other).retcode, BetCode::Accepted);
    EXPECT_EQ(table().chipsInPlay(me.uid), 5'999'000) << "three sixes pay three times, and small loses";
    EXPECT_EQ(call(me, "GiftSystem.buyGift", {{"giftArr", Json{{"1", Json{{"1", 1}}}}}})["code"], 1)
        << "500 of the 4,000 that the bets leave";
    EXPECT_NE(
        call(me, "GiftSystem.sendGift", {{"giftArr", Json{{"1", 3}}}, {"sendId", Json::array({other.uid})}})["code"], 1)
        << "5,000";
    EXPECT_NE(call(me, "Room.sendInRoomMoney", {{"fid", other.uid}, {"gid", kDealerGameId}, {"money", 3501}})["code"],
              1);

    awaitStatus(table(), TableStatus::Settling);
    EXPECT_EQ(chips(other), 9'000'000 + 5'999'000) << "the bank pays the whole win";
    EXPECT_EQ(chips(me), 3500);
}

// A win that would take the bank past the most that a wallet holds fills it, and the table goes on.
TEST_F(DealerTables, TheBankWinsUpToTheMostThatAWalletHolds) {
    const Player other = arriveWith("other", 9'000'000);
    const Player me = arriveWith("mine", Wallet::kMostChips - 100);
    takeTheBank(me, "6 6 5");
    send(other, BetReq{14, 1, 1000});
    ASSERT_EQ(last<BetRsp>(other).retcode, BetCode::Accepted);
    awaitStatus(table(), TableStatus::Settling);
    EXPECT_EQ(chips(me), Wallet::kMostChips);
    EXPECT_EQ(chips(other), 9'000'000 - 1000);
    EXPECT_EQ(last<DealerGameEnd>(other).dealerWin, 100);
    awaitStatus(table(), TableStatus::Shaking);
}

TEST_F(DealerTables, ABotTakesTheBankHoldsItAFewRoundsAndTheHouseTakesItBack) {
    const Player me = arrive("mine");
    advance(3s);
    server->console.run("take-bank");
    std::set<Uid> bankers;
    for (int round = 0; round < 8; ++round) {
        awaitNextRound(table());
        bankers.insert(last<DealerGameStarted>(me).dealerId);
        EXPECT_THAT(last<DealerGameEnd>(me).round.user, Each(Field(&DealerEndSeat::fee, 0)));
    }
    EXPECT_TRUE(bankers.contains(kSystemDealer));
    EXPECT_GT(bankers.size(), 1u) << "a bot held the bank";
}

// The hall tells a player with chips on the board what he may spend, as the table counts them gone at the bet: money
// that an answer names during the round leaves his stakes out, and they come back with the result.
TEST_F(DealerTables, MoneyToldDuringARoundLeavesTheStakesOut) {
    const Player me = arriveWith("mine", 50'000);
    awaitStatus(table(), TableStatus::Betting);
    send(me, BetReq{14, 1, 1000});
    ASSERT_EQ(last<BetRsp>(me).retcode, BetCode::Accepted);
    EXPECT_EQ(call(me, "PerInfo.getMoneyAfterPay")["data"]["money"].asInt64(), 49'000);
    awaitStatus(table(), TableStatus::Shaking);
    EXPECT_EQ(call(me, "PerInfo.getMoneyAfterPay")["data"]["money"].asInt64(), chips(me)) << "settled";
}

// A bot that goes for the bank brings the chips that the bank asks for to the table, where nobody has seen him before:
// a seated player's chips from one round's end to the next move by his results alone.
TEST_F(DealerTables, ASeatedBotsChipsMoveOnlyByItsResults) {
    const Player me = arrive("mine");
    std::map<int, Chips> shown;
    bool queued = false;
    for (int round = 0; round < 12; ++round) {
        awaitStatus(table(), TableStatus::Settling);
        for (const DealerEndSeat& entry : last<DealerGameEnd>(me).round.user) {
            const int uid = entry.seat.uid;
            if (shown.contains(uid)) {
                EXPECT_EQ(entry.money, shown[uid] + entry.win) << "round " << round << ", player " << uid;
            }
            shown[uid] = entry.money;
        }
        queued |= !table().queue().empty();
        awaitStatus(table(), TableStatus::Shaking);
    }
    EXPECT_TRUE(queued) << "no bot went for the bank";
}

} // namespace
} // namespace sandbox::hilo
