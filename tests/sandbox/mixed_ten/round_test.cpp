/*
 * Checks the rules of Round by handing it stacked decks and playing moves straight into it, with
 * no server or clock. A deck built by dealt begins with named cards, so a test knows the hands and
 * the next draw, and play pushes moves through for whoever is on turn. Seat n belongs to uid 10 +
 * n and seat 1 starts, so uid 11 moves first. The last test uses shuffled decks instead and lets
 * the bot strategy choose the moves.
 */
#include "sandbox/mixed_ten/round.h"

#include "base/random.h"
#include "games/mixed_ten/cards.h"
#include "sandbox/mixed_ten/strategy.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace sandbox::mixed_ten {
namespace {

std::vector<Round::Player> seated(int count) {
    std::vector<Round::Player> players;
    for (int seat = 1; seat <= count; ++seat)
        players.push_back({.uid = 10 + seat, .seatId = seat});
    return players;
}

/// The wild card, each hand and the top of the new pile as named; the rest of the deck below them.
Round dealt(const char* wild, std::vector<const char*> hands, const char* newPile) {
    // Round deals by position: the wild card, five cards a hand, then the new pile. Named cards go
    // in unchecked, so one named twice would make a deck of 53.
    CardList deck = cards(wild);
    for (const char* hand : hands) {
        const CardList named = cards(hand);
        deck.insert(deck.end(), named.begin(), named.end());
    }
    const CardList top = cards(newPile);
    deck.insert(deck.end(), top.begin(), top.end());
    for (const Card card : fullDeck()) {
        if (std::find(deck.begin(), deck.end(), card) == deck.end())
            deck.push_back(card);
    }
    return {seated(static_cast<int>(hands.size())), deck};
}

Card card(const char* name) {
    return cards(name).front();
}

// The mover is read afresh before each move, so after a discard the next move in the list belongs
// to the next player. A failed ASSERT_EQ leaves only this helper; the calling test goes on.
void play(Round& round, std::initializer_list<Move> moves) {
    for (const Move& move : moves)
        ASSERT_EQ(round.play(round.current().uid, move).refusal, Refusal::None) << move.index();
}

TEST(MixedTenReferee, RefusesEveryMoveOutOfItsPlaceAndChangesNothing) {
    Round round = dealt("3d", {"Ks Kd 8h 2c 4d", "Qs Qd 9h Ac 4c"}, "5s");
    // Compares the hand of whoever is on turn, not of the uid that asks, so a refused move that
    // passed the turn would show up too.
    const auto refusal = [&](const Move& move, int uid = 11) {
        const CardList before = round.current().hand;
        const Outcome outcome = round.play(uid, move);
        EXPECT_TRUE(outcome.announcements.empty());
        EXPECT_EQ(round.current().hand, before);
        return outcome.refusal;
    };
    EXPECT_EQ(round.wild(), 3);
    EXPECT_EQ(round.stockSize(), 52 - 1 - 10);
    EXPECT_EQ(refusal(GetCardReq{}, 12), Refusal::OutOfTurn);
    EXPECT_EQ(refusal(DisCardReq{1, card("Ks")}), Refusal::MustDrawFirst);
    EXPECT_EQ(refusal(GetCardReq{DrawFrom::DiscardPile}), Refusal::EmptyPile);
    EXPECT_EQ(refusal(DeclareWinReq{11, 1}), Refusal::NoWin);

    play(round, {GetCardReq{}});
    EXPECT_EQ(round.current().hand.back(), card("5s"));
    EXPECT_EQ(refusal(GetCardReq{}), Refusal::DrewAlready);
    EXPECT_EQ(refusal(DisCardReq{1, card("Qs")}), Refusal::NotHeld);
    // The Ks is held, so only the seat can be at fault here; uid 11 sits at seat 1.
    EXPECT_EQ(refusal(DisCardReq{2, card("Ks")}), Refusal::WrongSeat);
    EXPECT_EQ(refusal(DeclareWinReq{11, 1}), Refusal::NoWin);
    EXPECT_EQ(refusal(DeclareWinReq{12, 1}), Refusal::WrongSeat);

    const Outcome discard = round.play(11, DisCardReq{1, card("5s")});
    ASSERT_EQ(discard.refusal, Refusal::None);
    EXPECT_EQ(std::get<Discarded>(discard.announcements.at(0)).card, card("5s"));
    EXPECT_EQ(round.current().uid, 12);
    EXPECT_EQ(refusal(DisCardReq{1, card("Ks")}, 11), Refusal::OutOfTurn);
}

// The six-of-spades thrown away completes the next hand: its thrower is the shooter. A win from the new pile has none.
TEST(MixedTenReferee, ATakenDiscardThatWinsNamesItsShooter) {
    Round byDiscard = dealt("Jd", {"Ks Kd 8h 2c 6s", "Qs Qd 9h Ac 4c"}, "5h");
    // Uid 11 draws the 5h and throws the 6s, which gives uid 12 the pairs Q+Q, 9+A and 6+4.
    play(byDiscard, {GetCardReq{}, DisCardReq{1, card("6s")}, GetCardReq{DrawFrom::DiscardPile}});
    EXPECT_TRUE(byDiscard.canWin());
    const Outcome won = byDiscard.play(12, DeclareWinReq{12, 2});
    ASSERT_EQ(won.refusal, Refusal::None);
    const Ending ending = std::get<Ending>(won.announcements.at(0));
    EXPECT_EQ(std::tuple(ending.winner, ending.shooter), std::tuple(12, 11));
    // In their pairs, the higher card of each first.
    EXPECT_EQ(toString(ending.cards), "Qs Qd 9h Ac 6s 4c");
    EXPECT_TRUE(byDiscard.over());

    Round byDraw = dealt("Jd", {"Ks Kd 8h 2c 3s", "Qs Qd 9h Ac 4c"}, "7h");
    play(byDraw, {GetCardReq{}, DeclareWinReq{11, 1}});
    EXPECT_TRUE(byDraw.over());
}

// The wild jack stands in for the lone four; the dead card (the wild card's partner) never pairs.
TEST(MixedTenReferee, TheWildCardPairsAnythingButADeadCard) {
    // The drawn 2s has the rank of the wild 2d, so it pairs the 4c although 2 + 4 is not ten.
    Round wild = dealt("2d", {"Ks Kd 9h Ac 4c", "Qs Qd 9c As 3c"}, "2s");
    play(wild, {GetCardReq{}, DeclareWinReq{11, 1}});
    EXPECT_TRUE(wild.over());

    // 2 + 8 makes ten, yet the 8c stays alone: eight is the partner of the wild two and therefore
    // dead.
    Round dead = dealt("2d", {"Ks Kd 9h Ac 8c", "Qs Qd 9c As 3c"}, "2s");
    play(dead, {GetCardReq{}});
    EXPECT_EQ(dead.play(11, DeclareWinReq{11, 1}).refusal, Refusal::NoWin);
}

TEST(MixedTenReferee, TheHandIsDrawnWhenTheNewPileRunsOut) {
    Round round = dealt("Jd", {"Ks Qd 8h 2c 3s", "Qs Kd 9h Ac 4c"}, "");
    for (int turn = 0; !round.over(); ++turn) {
        ASSERT_LT(turn, 100);
        // Held by reference, so that after the draw mover.hand.back() is the card just drawn.
        // Throwing it back leaves the hand as it was dealt.
        const Round::Player& mover = round.current();
        ASSERT_EQ(round.play(mover.uid, GetCardReq{}).refusal, Refusal::None);
        ASSERT_FALSE(round.canWin()); // each hand keeps two lone cards whatever it draws
        const Outcome outcome = round.play(mover.uid, DisCardReq{mover.seatId, mover.hand.back()});
        ASSERT_EQ(outcome.refusal, Refusal::None);
        if (round.over()) {
            // Winner 0 marks a drawn hand. The ending follows the discard after the last draw,
            // hence back() and not at(0).
            EXPECT_EQ(std::get<Ending>(outcome.announcements.back()).winner, 0);
            EXPECT_EQ(round.stockSize(), 0);
        }
    }
}

// Bots play to the end from many decks: every move is legal, no card is lost or doubled, and most hands are won.
TEST(MixedTenReferee, BotsPlayWholeHandsAndMostEndInAWin) {
    base::Random random(7);
    int wins = 0;
    constexpr int kHands = 300;
    for (int hand = 0; hand < kHands; ++hand) {
        CardList deck = fullDeck();
        random.shuffle(deck);
        // Runs through 2, 3, 4 and 5 players in turn.
        const int players = 2 + hand % 4;
        Round round(seated(players), deck);
        for (int move = 0; !round.over(); ++move) {
            // Two players share a stock of 41, about 82 moves if nobody takes a discard; the limit
            // stops a hand that would not end.
            ASSERT_LT(move, 200);
            const Outcome outcome = round.play(round.current().uid, chooseMove(viewOf(round)));
            ASSERT_EQ(outcome.refusal, Refusal::None);
            if (round.over())
                wins += std::get<Ending>(outcome.announcements.back()).winner != 0;
        }
        // The 1 is the wild card, which lies in neither pile nor in a hand.
        std::size_t held = round.pile().size() + static_cast<std::size_t>(round.stockSize()) + 1;
        for (const Round::Player& player : round.players())
            held += player.hand.size();
        ASSERT_EQ(held, 52U);
    }
    EXPECT_GT(wins, kHands / 2);
}

} // namespace
} // namespace sandbox::mixed_ten
