#include "games/slave/cards.h"
#include "sandbox/slave/slave_game.h"
#include "sandbox/slave/strategy.h"
#include "support/sandbox_test.h"

#include <gmock/gmock.h>

namespace sandbox::slave {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

class SlaveTables : public support::SandboxTest {
protected:
    /// What has come for the player so far, kept in one place since reading packets takes them.
    struct Heard {
        std::vector<HandDealt> deals;
        std::vector<Millis> dealtAt;
        std::vector<TributeRoles> roles;
        std::vector<Millis> rolesAt;
        std::vector<LargessResult> exchanges;
        std::vector<GameOver> overs;
        std::vector<HandsLeft> leftovers;
        std::vector<OutCardError> errors;
    };

    Player arrive(const std::string& device) {
        Player player = logIn(device);
        join(player);
        return player;
    }

    /// The first player asks for a table in the lowest room; whoever comes after, or back, goes to the same.
    void enterTable(const Player& player) {
        if (m_table == 0) {
            send(player, wire::GetTableIdReq{1, kGameId});
            m_table = received<wire::GetTableIdRsp>(player).at(0).tableId;
        }
        send(player, wire::LoginGameReq{m_table, player.uid, player.sesskey, "{}"});
    }

    void sitReady(const Player& player, int seat) {
        send(player, wire::SitDownReq{seat, 0});
        send(player, ReadyReq{});
    }

    void listen(const Player& player, Heard& heard) {
        const Millis now = clock.ticks();
        for (HandDealt& deal : received<HandDealt>(player)) {
            heard.deals.push_back(deal);
            heard.dealtAt.push_back(now);
        }
        for (TributeRoles& roles : received<TributeRoles>(player)) {
            heard.roles.push_back(roles);
            heard.rolesAt.push_back(now);
        }
        std::ranges::move(received<LargessResult>(player), std::back_inserter(heard.exchanges));
        std::ranges::move(received<GameOver>(player), std::back_inserter(heard.overs));
        std::ranges::move(received<HandsLeft>(player), std::back_inserter(heard.leftovers));
        std::ranges::move(received<OutCardError>(player), std::back_inserter(heard.errors));
    }

    void advanceUntil(const std::function<bool()>& done) {
        for (int step = 0; !done(); ++step) {
            ASSERT_LT(step, 5000);
            advance(100ms, 100ms);
        }
    }

    /// On the player's turn, plays as a bot would.
    void playTurn(const Player& player) {
        const SlaveTable* table = tableOf(player);
        const Round* round = table ? table->round() : nullptr;
        if (round && !round->over() && round->current() == table->seatOf(player.uid) - 1) {
            const std::optional<Cards> play = choosePlay(viewOf(*round));
            play ? send(player, OutCardReq{*play}) : send(player, PassReq{});
        }
    }

    /// Plays the player's turns until `done`, and gives back nothing in an exchange.
    void playUntil(const Player& player, Heard& heard, const std::function<bool()>& done) {
        advanceUntil([&] {
            listen(player, heard);
            playTurn(player);
            return done();
        });
    }

    /// The player plays as a bot would, until his match has been played out.
    void playOutMatch(const Player& player, Heard& heard) {
        advanceUntil([&] {
            listen(player, heard);
            playTurn(player);
            const SlaveTable* table = tableOf(player);
            if (heard.roles.size() == heard.exchanges.size() + 1 && !m_returned) {
                const TributeRoles& roles = heard.roles.back();
                const Rank rank = roles.kingUid == player.uid    ? Rank::King
                                  : roles.queenUid == player.uid ? Rank::Queen
                                                                 : Rank::None;
                if (rank != Rank::None)
                    send(player, LargessReq{chooseReturn(heard.deals.back().cards, rank)});
                m_returned = true;
            }
            if (heard.exchanges.size() == heard.roles.size())
                m_returned = false;
            return heard.overs.size() == kTotalRounds && !table->isBusy();
        });
        listen(player, heard);
    }

    /// Cut off, the player logs in again and asks for his table: what he is shown of it.
    std::vector<ReconnectSnapshot> comeBack(const Player& player) {
        server->hall.drop(player.uid);
        join(player);
        enterTable(player);
        return received<ReconnectSnapshot>(player);
    }

    const SlaveTable* tableOf(const Player& player) { return server->module<SlaveGame>().tableOf(player.uid); }
    Chips chips(const Player& player) { return server->wallet.balance(player.uid); }

    /// A player seated at a fresh table and played on to the second round's exchange, with the roles and his deal.
    struct AtTheExchange {
        Player me;
        Heard heard;
        TributeRoles roles;
        Cards dealt;
    };
    AtTheExchange playToTheExchange() {
        AtTheExchange at{.me = arrive("mine")};
        enterTable(at.me);
        sitReady(at.me, 1);
        playUntil(at.me, at.heard, [&] { return !at.heard.roles.empty(); });
        at.roles = at.heard.roles[0];
        at.dealt = at.heard.deals.back().cards;
        return at;
    }

    int m_table = 0;
    bool m_returned = false;
};

TEST_F(SlaveTables, BotsFillTheTableAndAMatchOfTwoRoundsIsPaidOnce) {
    const Player me = arrive("mine");
    const Chips before = chips(me);
    enterTable(me);
    sitReady(me, 1);
    Heard heard;
    playOutMatch(me, heard);

    EXPECT_THAT(received<BroadcastSitDown>(me), SizeIs(3));
    ASSERT_THAT(heard.deals, SizeIs(2));
    EXPECT_THAT(heard.deals[0].cards, SizeIs(kHandSize));
    // The roles come before the deal's fan has ended, and only in the second round.
    ASSERT_THAT(heard.roles, SizeIs(1));
    EXPECT_LE(heard.rolesAt[0] - heard.dealtAt[1], 1200ms);
    ASSERT_THAT(heard.exchanges, SizeIs(1));
    EXPECT_TRUE(heard.errors.empty());

    ASSERT_THAT(heard.overs, SizeIs(2));
    EXPECT_THAT(heard.leftovers, SizeIs(2));
    const auto mine = [&](const GameOver& over) { return *std::ranges::find(over.user, me.uid, &RoundResult::uid); };
    EXPECT_EQ(mine(heard.overs[0]).winMoney, 0);
    EXPECT_EQ(mine(heard.overs[0]).money, before);
    const RoundResult result = mine(heard.overs[1]);
    EXPECT_EQ(chips(me), before + result.winMoney - result.fee);
    EXPECT_EQ(result.money, chips(me));
    Int points = 0;
    Chips sum = 0;
    for (const RoundResult& each : heard.overs[1].user) {
        points += each.points;
        sum += each.winMoney;
    }
    EXPECT_EQ(points, 0);
    EXPECT_EQ(sum, 0);
}

// Everybody ready at once after a match: the next starts only once the result has had its few seconds on the screens.
TEST_F(SlaveTables, TheNextMatchWaitsForTheLastOnesResult) {
    server->console.run("bot-moment 100");
    const Player me = arrive("mine");
    enterTable(me);
    sitReady(me, 1);
    Heard heard;
    playOutMatch(me, heard);
    const Millis over = clock.ticks();
    (void)received<GameStarted>(me);
    (void)received<UserReady>(me);
    send(me, ReadyReq{});
    advance(3500ms, 100ms);
    EXPECT_THAT(received<UserReady>(me), SizeIs(4));
    EXPECT_THAT(received<GameStarted>(me), SizeIs(0)) << "the result is still up";
    advanceUntil([&] { return !received<GameStarted>(me).empty(); });
    EXPECT_LE(clock.ticks() - over, 4600ms);
}

// A player stood up for letting the time to get ready go by finds his seat free for a while, as a real table would
// leave it, and sits there again; stood up once more and gone longer, he finds a bot in it and the match played
// without him.
TEST_F(SlaveTables, AnIdlePlayersSeatWaitsForHimAWhile) {
    const Player me = arrive("mine");
    enterTable(me);
    send(me, wire::SitDownReq{1, 0});
    const auto seatedCount = [&] { return static_cast<int>(tableOf(me)->seated().size()); };
    advanceUntil([&] { return seatedCount() == kSeats; });
    const auto standsUp = [&] {
        advanceUntil([&] { return tableOf(me)->seatOf(me.uid) == 0; });
        EXPECT_EQ(lastReceived<wire::StandUpRsp>(me).reason, wire::StandUpReason::Idle);
    };
    standsUp();
    advance(20s, 500ms);
    EXPECT_EQ(seatedCount(), kSeats - 1) << "a bot took his seat";
    EXPECT_FALSE(tableOf(me)->isBusy());
    send(me, wire::SitDownReq{1, 0});
    EXPECT_EQ(tableOf(me)->seatOf(me.uid), 1);

    standsUp();
    advanceUntil([&] { return tableOf(me)->isBusy(); });
    EXPECT_EQ(seatedCount(), kSeats);
    EXPECT_EQ(tableOf(me)->seatOf(me.uid), 0);
    EXPECT_FALSE(tableOf(me)->isPlaying(me.uid));
}

// The lowest room takes up to 200,000 chips to a seat, the most itself included; the bots that fill its tables carry no
// more than that either.
TEST_F(SlaveTables, ASeatIsRefusedToMoreChipsThanTheRoomsMostAndBotsCarryNoMore) {
    const Player me = arrive("mine");
    server->console.run("chips 200001");
    enterTable(me);
    send(me, wire::SitDownReq{1, 0});
    std::vector<SitDownRsp> answers = received<SitDownRsp>(me);
    ASSERT_THAT(answers, SizeIs(1));
    EXPECT_EQ(answers[0].retcode, SitDownCode::TooManyChips);
    EXPECT_EQ(answers[0].money, 200'001);
    EXPECT_EQ(tableOf(me)->seatOf(me.uid), 0);

    server->console.run("chips 200000");
    send(me, wire::SitDownReq{1, 0});
    answers = received<SitDownRsp>(me);
    ASSERT_THAT(answers, SizeIs(1));
    EXPECT_EQ(answers[0].retcode, SitDownCode::Seated);
    advance(10s, 100ms);
    const std::vector<Uid> seated = tableOf(me)->seated();
    ASSERT_THAT(seated, SizeIs(kSeats));
    for (const Uid uid : seated)
        EXPECT_LE(server->wallet.balance(uid), 200'000) << uid;
}

// Whatever rank the player earned in the first round, his hand for the second is the dealt one less what he gave and
// with what he got, the givers' cards are their highest, and a return of cards he was never dealt is refused.
TEST_F(SlaveTables, TheExchangeMovesTheHighestCardsUpAndTheChosenOnesDown) {
    auto [me, heard, roles, dealt] = playToTheExchange();

    // Cut off in the exchange, he comes back to the hand he was dealt and the time that is left of it.
    const auto during = comeBack(me);
    ASSERT_THAT(during, SizeIs(1));
    EXPECT_EQ(during[0].curRound, 2);
    EXPECT_EQ(toString(during[0].cards), toString(dealt));
    EXPECT_GT(during[0].largessRemainTime, 0);
    EXPECT_LE(during[0].largessRemainTime, kLargessSeconds);
    for (const RankedUser& ranked : during[0].rankUsers)
        EXPECT_THAT(ranked.ranks, SizeIs(1));

    const bool returns = roles.kingUid == me.uid || roles.queenUid == me.uid;
    if (returns) {
        const Cards foreign = lowestCards(without(fullDeck(), dealt), roles.kingUid == me.uid ? 2 : 1);
        send(me, LargessReq{foreign});
        send(me, LargessReq{lowestCards(dealt, static_cast<int>(foreign.size()))});
        const auto answers = received<LargessRsp>(me);
        ASSERT_THAT(answers, SizeIs(2));
        EXPECT_EQ(answers[0].error, 1);
        EXPECT_EQ(answers[1].error, 0);
    }
    advanceUntil([&] {
        listen(me, heard);
        return !heard.exchanges.empty() && tableOf(me)->round();
    });
    const LargessResult made = heard.exchanges[0];
    const Cards toKing{made.slaveToKingCard1, made.slaveToKingCard2},
        toSlave{made.kingToSlaveCard1, made.kingToSlaveCard2};
    const Cards toQueen{made.peolpleToQueenCard}, toPeople{made.queenToPeopleCard};
    Cards given, got;
    if (roles.kingUid == me.uid)
        given = toSlave, got = toKing;
    else if (roles.queenUid == me.uid)
        given = toPeople, got = toQueen;
    else if (roles.peopleUid == me.uid)
        given = toQueen, got = toPeople;
    else
        given = toKing, got = toSlave;
    EXPECT_EQ(toString(sortedByRank(given)),
              toString(returns ? lowestCards(dealt, static_cast<int>(given.size()))
                               : sortedByRank(highestCards(dealt, static_cast<int>(given.size())))));
    Cards expected = without(dealt, given);
    expected.insert(expected.end(), got.begin(), got.end());
    const int seat = tableOf(me)->seatOf(me.uid) - 1;
    EXPECT_EQ(toString(sortedByRank(tableOf(me)->round()->hands()[seat])), toString(sortedByRank(expected)));
}

// A refusal of the next return that the driver arms waits for a person's: the bots' returns go through meanwhile.
TEST_F(SlaveTables, AnArmedRefusalOfAReturnWaitsForAPersonsReturn) {
    const auto [me, heard, roles, dealt] = playToTheExchange();
    server->console.run("slave-refuse return");
    received<LargessRsp>(me);
    // Long enough for a bot's moment, short of the exchange's time.
    advance(6s, 100ms);
    std::vector<int> chosen;
    for (const LargessRsp& answer : received<LargessRsp>(me)) {
        EXPECT_EQ(answer.error, 0) << answer.largessUid;
        chosen.push_back(answer.largessUid);
    }
    const bool returns = roles.kingUid == me.uid || roles.queenUid == me.uid;
    for (const int returner : {roles.kingUid, roles.queenUid}) {
        if (returner != me.uid) {
            EXPECT_THAT(chosen, testing::Contains(returner)) << "the bot's return went through";
        }
    }
    if (!returns)
        return;
    const Cards mine = lowestCards(dealt, roles.kingUid == me.uid ? 2 : 1);
    send(me, LargessReq{mine});
    send(me, LargessReq{mine});
    const auto answers = received<LargessRsp>(me);
    ASSERT_THAT(answers, SizeIs(2));
    EXPECT_EQ(answers[0].error, 1) << "the refusal waited for him";
    EXPECT_EQ(answers[1].error, 0);
}

TEST_F(SlaveTables, RefusesPlaysOutOfTurnOrThatDoNotBeatAndShowsTheTableToWhoeverComesBack) {
    const Player me = arrive("mine");
    server->console.run("slave-deck 3c 4c 5c 6c 7c 9d 9s Jh Qh Kh Ah 2d 2s");
    enterTable(me);
    sitReady(me, 1);
    advanceUntil([&] { return tableOf(me)->round() != nullptr; });
    const Round& round = *tableOf(me)->round();
    ASSERT_EQ(round.current(), 0);
    send(me, PassReq{});
    send(me, OutCardReq{cards("9d")});
    send(me, OutCardReq{cards("3d")});
    // A driver can have any play refused, once.
    server->console.run("slave-refuse play 4");
    send(me, OutCardReq{cards("3c 4c 5c")});
    send(me, OutCardReq{cards("3c 4c 5c")});
    send(me, OutCardReq{cards("9d")});
    std::vector<Byte> errors;
    for (const OutCardError& error : received<OutCardError>(me))
        errors.push_back(error.error);
    EXPECT_THAT(errors, testing::ElementsAre(
                            static_cast<Byte>(PlayError::CannotPass), static_cast<Byte>(PlayError::WithoutThreeOfClubs),
                            static_cast<Byte>(PlayError::NotHeld), static_cast<Byte>(PlayError::TooLow),
                            static_cast<Byte>(PlayError::OutOfTurn)));
    EXPECT_THAT(received<CardsPlayed>(me), SizeIs(1));
    EXPECT_THROW(server->console.run("slave-refuse play 9"), std::exception);

    server->hall.drop(me.uid);
    join(me);
    enterTable(me);
    const auto snapshots = received<ReconnectSnapshot>(me);
    ASSERT_THAT(snapshots, SizeIs(1));
    const ReconnectSnapshot& back = snapshots[0];
    EXPECT_EQ(back.seatId, 1);
    EXPECT_EQ(toString(back.cards), toString(round.hands()[0]));
    EXPECT_EQ(back.curRound, 1);
    EXPECT_EQ(back.nextOutUserId, tableOf(me)->seated().at(round.current()));
    EXPECT_EQ(toString(back.currOutCards), toString(round.table()));
    ASSERT_THAT(back.otherUsers, SizeIs(3));
    for (const OtherUser& other : back.otherUsers)
        EXPECT_EQ(other.cardsCount, static_cast<int>(round.hands()[other.seatId - 1].size()));
    EXPECT_THAT(back.largess, SizeIs(0));
    EXPECT_EQ(back.largessRemainTime, -1);
}

// One who lets his turn go by is played for until he ends it, a king who gives nothing back gives his lowest cards,
// and the match is played out all the same.
TEST_F(SlaveTables, APlayerWhoDoesNothingIsPlayedForUntilHeEndsIt) {
    const Player me = arrive("mine");
    enterTable(me);
    sitReady(me, 1);
    advanceUntil([&] { return tableOf(me)->round() && tableOf(me)->round()->current() == 0; });
    advance(std::chrono::seconds(kTurnSeconds), 500ms);
    const auto on = received<AutoPlayChanged>(me);
    ASSERT_THAT(on, SizeIs(1));
    EXPECT_EQ(on[0].uid, me.uid);
    EXPECT_TRUE(on[0].on());
    advanceUntil([&] { return !received<CardsPlayed>(me).empty(); });

    send(me, RequestAiReq{1});
    EXPECT_THAT(received<AutoPlayChanged>(me), SizeIs(0));
    send(me, RequestAiReq{0});
    const auto off = received<AutoPlayChanged>(me);
    ASSERT_THAT(off, SizeIs(1));
    EXPECT_FALSE(off[0].on());

    Heard heard;
    advanceUntil([&] {
        listen(me, heard);
        return heard.overs.size() == kTotalRounds;
    });
    ASSERT_THAT(heard.exchanges, SizeIs(1));
    const LargessResult& made = heard.exchanges[0];
    const Cards dealt = heard.deals.at(1).cards;
    const TributeRoles& roles = heard.roles.at(0);
    const bool king = roles.kingUid == me.uid, queen = roles.queenUid == me.uid;
    const Cards returned = king ? Cards{made.kingToSlaveCard1, made.kingToSlaveCard2} : Cards{made.queenToPeopleCard};
    if (king || queen) {
        EXPECT_EQ(toString(sortedByRank(returned)), toString(lowestCards(dealt, king ? 2 : 1)));
    }
    EXPECT_FALSE(tableOf(me)->isBusy());
}

// Back in the moment between the second round's start and its deal, the player holds no cards and no seat any.
TEST_F(SlaveTables, BeforeTheSecondDealTheSnapshotHoldsNoCards) {
    const Player me = arrive("mine");
    enterTable(me);
    sitReady(me, 1);
    Heard heard;
    playUntil(me, heard, [&] { return tableOf(me)->roundNumber() == 2 && heard.deals.size() == 1; });
    const auto snapshots = comeBack(me);
    ASSERT_THAT(snapshots, SizeIs(1));
    EXPECT_EQ(snapshots[0].curRound, 2);
    EXPECT_TRUE(snapshots[0].cards.empty());
    for (const OtherUser& other : snapshots[0].otherUsers)
        EXPECT_EQ(other.cardsCount, 0) << other.uid;
}

// Between the rounds of a match the table shows the ranks so far and no cards; a watcher sees the same without a seat.
TEST_F(SlaveTables, BetweenRoundsTheSnapshotHoldsTheFirstRoundsRanks) {
    const Player me = arrive("mine");
    enterTable(me);
    sitReady(me, 1);
    Heard heard;
    playUntil(me, heard, [&] { return heard.overs.size() == 1; });
    const Player watcher = arrive("watcher");
    enterTable(watcher);
    server->hall.drop(me.uid);
    join(me);
    enterTable(me);
    for (const Player& player : {me, watcher}) {
        const auto snapshots = received<ReconnectSnapshot>(player);
        ASSERT_THAT(snapshots, SizeIs(1));
        const ReconnectSnapshot& between = snapshots[0];
        EXPECT_EQ(between.curRound, 1);
        EXPECT_EQ(between.nextOutUserId, -1);
        EXPECT_TRUE(between.cards.empty());
        EXPECT_EQ(between.largessRemainTime, -1);
        EXPECT_EQ(between.seatId, player.uid == me.uid ? 1 : 0);
        EXPECT_THAT(between.otherUsers, SizeIs(player.uid == me.uid ? 3 : 4));
        ASSERT_THAT(between.rankUsers, SizeIs(kSeats));
        for (const RankedUser& ranked : between.rankUsers) {
            ASSERT_THAT(ranked.ranks, SizeIs(1));
            const auto result = std::ranges::find(heard.overs[0].user, ranked.uid, &RoundResult::uid);
            EXPECT_EQ(ranked.ranks[0].rank, result->status);
        }
    }
}

// A driver has a bot at the player's table talk, show a face and throw a prop, in the packets that Slave reads.
TEST_F(SlaveTables, ABotTalksAndThrowsAtTheDriversWord) {
    const Player me = arrive("mine");
    enterTable(me);
    sitReady(me, 1);
    advanceUntil([&] { return tableOf(me)->seated().size() == kSeats; });
    server->console.run("bot chat สวัสดีครับ");
    server->console.run("bot face 3");
    server->console.run("bot prop 2");
    const auto said = received<wire::SendChatRsp>(me);
    ASSERT_THAT(said, SizeIs(1));
    EXPECT_EQ(said[0].msg, "สวัสดีครับ");
    EXPECT_EQ(received<wire::SendFaceRsp>(me).at(0).type, 3);
    const auto thrown = received<wire::SendPropRsp>(me);
    ASSERT_THAT(thrown, SizeIs(1));
    EXPECT_EQ(thrown[0].type, wire::ThrowType::Prop);
    EXPECT_EQ(thrown[0].dest_mid, me.uid);
}

// Four bots play match after match before a watcher: every match ends, is told to him and moves no more chips than
// the fees take. He is told of each deal, and shown none of its cards.
TEST_F(SlaveTables, BotsPlayMatchAfterMatchBeforeAWatcher) {
    const Player me = arrive("mine");
    server->console.run("bots 4");
    enterTable(me);
    constexpr int kMatches = 3;
    std::vector<GameOver> overs;
    // A match takes bots some three minutes.
    for (int step = 0; overs.size() < kMatches * kTotalRounds; ++step) {
        ASSERT_LT(step, 2000);
        advance(500ms, 250ms);
        std::ranges::move(received<GameOver>(me), std::back_inserter(overs));
    }
    const auto deals = received<HandDealt>(me);
    EXPECT_GE(deals.size(), overs.size());
    for (const HandDealt& deal : deals)
        EXPECT_THAT(deal.cards, IsEmpty());
    for (std::size_t match = 1; match < overs.size(); match += kTotalRounds) {
        Chips moved = 0, fees = 0;
        Int points = 0;
        for (const RoundResult& result : overs[match].user) {
            moved += result.winMoney;
            fees += result.fee;
            points += result.points;
        }
        EXPECT_EQ(points, 0);
        EXPECT_EQ(moved, 0);
        EXPECT_GE(fees, 0);
    }
}

} // namespace
} // namespace sandbox::slave
