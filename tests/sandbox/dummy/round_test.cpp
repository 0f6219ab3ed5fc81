/*
 * Checks the referee of a dummy hand in two ways: stacked decks lead to a rule or score whose
 * result is known, and bots play shuffled decks to the end so that cards and points can be
 * counted. The stacked decks put the named cards where the deal will find them, and moves are then
 * played for whoever is to act. A refused move has to leave no announcement and an unchanged hand.
 */
#include "sandbox/dummy/round.h"

#include "base/random.h"
#include "games/dummy/cards.h"
#include "sandbox/dummy/strategy.h"

#include <gmock/gmock.h>

#include <map>

namespace sandbox::dummy {
namespace {

using namespace CardTools;
using testing::ElementsAre;
using enum Token;

// The uid and the seat are the same number, from 1 up, while results are indexed from 0, so player
// 2 is results[1].
std::vector<Round::Player> seated(int count) {
    std::vector<Round::Player> players;
    for (int seat = 1; seat <= count; ++seat)
        players.push_back({.uid = seat, .seatId = seat});
    return players;
}

/// Four players with these hands, then the head card and the top of the stock.
Round dealt(const char* first, const char* second, const char* headAndStock) {
    const CardList named = joinCards(joinCards(cards(first), cards(second)), cards(headAndStock));
    CardList deck = removeCards(fullDeck(), named);
    // The first 14 cards left over become the hands of players three and four. The 14 named cards
    // then go in front of them, which moves the head card to index 28, after four hands of seven.
    deck.insert(deck.begin() + 14, named.begin() + 14, named.end());
    deck.insert(deck.begin(), named.begin(), named.begin() + 14);
    return {seated(4), deck, 20};
}

void play(Round& round, std::initializer_list<Move> moves) {
    for (const Move& move : moves)
        ASSERT_EQ(round.play(round.current().uid, move).refusal, Refusal::None) << move.index();
}

Card card(const char* name) {
    return cards(name).front();
}

TEST(DummyReferee, RefusesIllegalMovesAndChangesNothing) {
    Round round = dealt("7c 7d 4h 5h 6h Kc Kd", "2h 3h 9c 9d 9h Js Ks", "7h 7s");
    const auto refusal = [&](const Move& move, int uid = 1) {
        const CardList before = round.current().hand;
        const Outcome outcome = round.play(uid, move);
        EXPECT_TRUE(outcome.announcements.empty());
        EXPECT_EQ(round.current().hand, before);
        return outcome.refusal;
    };
    EXPECT_EQ(refusal(DrawReq{}, 2), Refusal::OutOfTurn);
    EXPECT_EQ(refusal(DiscardReq{card("Kc")}), Refusal::WrongPhase);
    EXPECT_EQ(refusal(PickUpReq{cards("4h 5h 6h"), {}}), Refusal::NotHeld);
    // A card named twice counts as two, and just one 7c is held.
    EXPECT_EQ(refusal(PickUpReq{cards("7c 7c"), cards("7h")}), Refusal::NotHeld);
    EXPECT_EQ(refusal(PickUpReq{cards("Kc Kd"), cards("7h")}), Refusal::NoMeld);

    play(round, {DrawReq{}});
    EXPECT_EQ(refusal(DrawReq{}), Refusal::WrongPhase);
    EXPECT_EQ(refusal(MeldReq{cards("4h 5h 6h")}), Refusal::MustPickUpFirst);
    EXPECT_EQ(refusal(DiscardReq{card("As")}), Refusal::NotHeld);
    EXPECT_EQ(refusal(KnockReq{}), Refusal::CardsLeft);
    // With the drawn 7s these melds use six of eight cards; Kc and Kd stay behind.
    EXPECT_EQ(refusal(OneShotKnockReq{melds("4h 5h 6h | 7c 7d 7s")}), Refusal::CardsLeft);
    EXPECT_EQ(refusal(OneShotKnockReq{melds("4h 5h 6h | 4h 5h 6h")}), Refusal::NotHeld);
}

TEST(DummyReferee, ChargesTheDiscardThatFedTheHeadCardASpetoAndTheKnock) {
    Round round = dealt("Qh 3d 5d 8d 10d Ad Kd", "Qc 4h 5h 6h 7h 8h 2c", "Qs 9d");
    // Player 1 draws 9d and discards Qh, and player 2 takes it together with the head card Qs to
    // go with Qc. The run and the 8h leave player 2 with 2c alone, and the knock is accepted.
    play(round, {DrawReq{}, DiscardReq{card("Qh")}, PickUpReq{cards("Qc"), cards("Qs Qh")},
                 MeldReq{cards("4h 5h 6h 7h")}, LayOffReq{card("8h")}, KnockReq{}});

    ASSERT_TRUE(round.over());
    const std::vector<ResultRecord> results = round.results();
    EXPECT_THAT(results[1].specialCards, ElementsAre(HeadCard, Speto, Knock, KnockWithSpeto));
    EXPECT_EQ(results[1].totalScore, 30 + 25 + 4 * 50);
    EXPECT_THAT(results[0].specialCards, ElementsAre(FedHeadCard, FedSpeto, FedKnock, NeverMelded));
    EXPECT_EQ(results[0].totalScore, 2 * (-55 - 3 * 50));
}

TEST(DummyReferee, WorksOutTheLayOffsOfAOneShotKnock) {
    Round round = dealt("9s 10s 3d 5d 8d 10d Kd", "Qs Ks 2s 3s 4s 5s 6s", "Js Ad");
    // Player 1 melds 9s 10s Js. After the run from 2s to 6s player 2 holds Qs, Ks and the drawn
    // Ad; Qs goes on that meld first, which makes room for Ks, and Ad is the one card left over.
    play(round, {PickUpReq{cards("9s 10s"), cards("Js")}, DiscardReq{card("Kd")}, DrawReq{}});
    const Outcome outcome = round.play(2, OneShotKnockReq{melds("2s 3s 4s 5s 6s")});

    const auto& knock = std::get<OneShotKnocked>(outcome.announcements.at(0));
    ASSERT_EQ(knock.depositCards.size(), 2U);
    EXPECT_EQ(knock.depositCards[1].cardValue, card("Ks"));
    EXPECT_EQ(knock.depositCards[1].target.dstSeatId, 1);
    EXPECT_EQ(knock.depositCards[1].target.dstGroupIndex, 1);
    EXPECT_THAT(round.results()[1].specialCards, ElementsAre(Speto, Knock, OneShotSameSuitKnock));
    EXPECT_EQ(round.results()[1].totalScore, 4 * (25 + 20 + 2 * 50));
    EXPECT_THAT(round.results()[0].specialCards, ElementsAre(HeadCard, SpetoLaidOffOnMeld));
}

/// Adds up a player's running score from the broadcasts, as a room does.
struct ScoreKeeper {
    std::map<int, int> scores;

    void operator()(const PickedUp& said) { scores[said.uid] += said.makeScore; }
    void operator()(const OneShotKnocked& said) {
        for (const auto& group : said.makeGroups)
            scores[said.uid] += group.makeUpScore;
        for (const auto& deposit : said.depositCards)
            scores[said.uid] += deposit.depositScore;
    }
    // Takes the announcements that have no overload of their own; one without a score adds
    // nothing.
    void operator()(const auto& said) {
        if constexpr (requires { said.score; })
            scores[said.uid] += said.score;
    }
};

TEST(DummyReferee, BotsPlayWholeHandsThatLoseNoCardAndAnnounceEveryPoint) {
    int knocks = 0;
    constexpr int kHands = 90;
    for (int seed = 0; seed < kHands; ++seed) {
        SCOPED_TRACE(seed);
        CardList deck = fullDeck();
        base::Random(seed).shuffle(deck);
        // Seats two, three and four players in turn.
        Round round(seated(2 + seed % 3), deck, 20);
        ScoreKeeper keeper;
        for (int moves = 0; !round.over(); ++moves) {
            ASSERT_LT(moves, 500);
            const Outcome outcome = round.play(round.current().uid, chooseMove(viewOf(round)));
            ASSERT_EQ(outcome.refusal, Refusal::None);
            for (const Announcement& said : outcome.announcements)
                std::visit(keeper, said);
        }

        CardList seen = round.pile();
        bool knocked = false;
        for (const ResultRecord& result : round.results()) {
            EXPECT_EQ(keeper.scores[result.uid] + result.handScore, result.totalScore);
            seen = joinCards(joinCards(seen, result.makeUpCards), result.handCards);
            knocked |= result.handCards.empty();
        }
        for (const CardList& meld : round.melds())
            EXPECT_TRUE(isMakeUp(meld)) << toString(meld);
        // A card seen twice would make this sum larger than the deck.
        EXPECT_EQ(removeCards(deck, seen).size() + seen.size(), deck.size());
        // What is neither seen nor in the stock is at most one card, and that only when a player
        // has emptied the hand by knocking.
        EXPECT_LE(deck.size() - seen.size() - round.stockSize(), knocked ? 1U : 0U);
        knocks += knocked;
    }
    EXPECT_GT(knocks, kHands / 2);
}

} // namespace
} // namespace sandbox::dummy
