/*
 * Checks the rules of a Slave round and the choices its bots make, without a server or a clock.
 * Hands are written as text, turned into a setup and played by seats numbered from 0; a refused
 * move returns its reason and leaves the turn where it was. One test joins the two halves by
 * letting the strategy play whole rounds that the round has to accept.
 */
#include "sandbox/slave/round.h"

#include "games/slave/cards.h"
#include "sandbox/slave/strategy.h"

#include <gmock/gmock.h>

#include <random>

namespace sandbox::slave {
namespace {

using testing::ElementsAre;

// Gives each seat its hand in order and sets the leader. Tests of the match's opening or its last
// round change the other fields afterwards.
Round::Setup setupOf(std::array<const char*, kSeats> hands, int leader = 0) {
    Round::Setup setup;
    for (int seat = 0; seat < kSeats; ++seat)
        setup.hands[seat] = cards(hands[seat]);
    setup.leader = leader;
    return setup;
}

TEST(SlaveRound, GoesRoundTheTableAndGivesTheLeadToWhoeverWasNotBeaten) {
    Round round(setupOf({"3c 9d", "4c 10d", "5c Jd", "6c Qd"}));
    // The seat that leads has nothing to pass on and must play.
    EXPECT_EQ(round.pass(0), PlayError::CannotPass);
    EXPECT_EQ(round.play(1, cards("4c")), PlayError::OutOfTurn);
    EXPECT_EQ(round.play(0, cards("3c")), PlayError::None);
    EXPECT_EQ(round.play(1, cards("3c")), PlayError::NotHeld);
    EXPECT_EQ(round.play(1, cards("4c 10d")), PlayError::NoShape);
    EXPECT_EQ(round.play(1, cards("4c")), PlayError::None);
    EXPECT_EQ(round.pass(2), PlayError::None);
    EXPECT_EQ(round.pass(3), PlayError::None);
    EXPECT_EQ(round.pass(0), PlayError::None);
    // Seat 1's 4c stood while the three others passed, so the lead comes back to seat 1.
    EXPECT_TRUE(round.leads());
    EXPECT_EQ(round.current(), 1);
    EXPECT_EQ(round.play(1, cards("10d")), PlayError::None);
    EXPECT_THAT(round.ranks(), ElementsAre(Rank::None, Rank::King, Rank::None, Rank::None));
    EXPECT_EQ(round.current(), 2);
    EXPECT_EQ(round.pass(2), PlayError::None);
    EXPECT_EQ(round.pass(3), PlayError::None);
    EXPECT_EQ(round.pass(0), PlayError::None);
    // Nobody beat the king's last card: the lead goes on to the next seat still in the round.
    EXPECT_TRUE(round.leads());
    EXPECT_EQ(round.current(), 2);
    EXPECT_EQ(round.play(2, cards("5c")), PlayError::None);
    EXPECT_EQ(round.play(3, cards("6c")), PlayError::None);
    // This is seat 0's last card, which makes it queen. The turn then skips seat 1, already out,
    // and goes to seat 2.
    EXPECT_EQ(round.play(0, cards("9d")), PlayError::None);
    EXPECT_EQ(round.current(), 2);
    EXPECT_EQ(round.play(2, cards("Jd")), PlayError::None);
    // Seat 2 goes out third, and seat 3 becomes the slave with a card still in hand: nobody is
    // left to play against.
    EXPECT_TRUE(round.over());
    EXPECT_THAT(round.ranks(), ElementsAre(Rank::Queen, Rank::King, Rank::People, Rank::Slave));
}

TEST(SlaveRound, OpensTheMatchWithTheThreeOfClubsAndDoublesOnAFour) {
    Round::Setup setup = setupOf({"3c 3d 8c 8d 8h 8s", "4c", "5c", "6c"});
    setup.opensMatch = true;
    Round round(setup);
    EXPECT_EQ(round.play(0, cards("3d")), PlayError::WithoutThreeOfClubs);
    // A pair will do for the opening, as long as the three of clubs is in it.
    EXPECT_EQ(round.play(0, cards("3c 3d")), PlayError::None);
    EXPECT_FALSE(round.mustOpenWithThree());
    EXPECT_EQ(round.pass(1), PlayError::None);
    EXPECT_EQ(round.pass(2), PlayError::None);
    EXPECT_EQ(round.pass(3), PlayError::None);
    EXPECT_EQ(round.play(0, cards("8c 8d 8h 8s")), PlayError::None);
    EXPECT_EQ(round.times(), 2);
}

TEST(SlaveRound, DethronesTheFirstKingInTheLastRound) {
    Round::Setup setup = setupOf({"3c", "4c 5d", "6c 7d", "8c 9d"});
    // Seat 2 was king in the first round, which is what lets another seat's win dethrone it.
    setup.firstRoundRanks = Ranks{Rank::Queen, Rank::People, Rank::King, Rank::Slave};
    Round round(setup);
    EXPECT_EQ(round.play(0, cards("3c")), PlayError::None);
    // Seat 0 goes out first, and seat 2 is made slave at once, with both its cards unplayed.
    EXPECT_THAT(round.ranks(), ElementsAre(Rank::King, Rank::None, Rank::Slave, Rank::None));
    EXPECT_EQ(round.current(), 1);
    EXPECT_EQ(round.play(1, cards("4c")), PlayError::None);
    // The dethroned seat 2 gets no more turns, so play goes from seat 1 to seat 3, and one pass is
    // then enough to give the lead back.
    EXPECT_EQ(round.current(), 3);
    EXPECT_EQ(round.play(3, cards("8c")), PlayError::None);
    EXPECT_EQ(round.pass(1), PlayError::None);
    EXPECT_EQ(round.play(3, cards("9d")), PlayError::None);
    EXPECT_TRUE(round.over());
    EXPECT_THAT(round.ranks(), ElementsAre(Rank::King, Rank::People, Rank::Slave, Rank::Queen));
}

// Bots against bots from many deals: every play they choose is taken, and every round ends with four ranks.
TEST(SlaveRound, BotsPlayWholeRoundsThatTheRefereeTakes) {
    // A fixed seed, so a failing deal can be met again on the next run.
    std::mt19937 random(11);
    for (int deal = 0; deal < 200; ++deal) {
        Cards deck = fullDeck();
        std::ranges::shuffle(deck, random);
        Round::Setup setup;
        for (int seat = 0; seat < kSeats; ++seat)
            setup.hands[seat] = Cards(deck.begin() + seat * kHandSize, deck.begin() + (seat + 1) * kHandSize);
        setup.opensMatch = deal % 2 == 0;
        // The holder of the three of clubs has to lead: in a round that opens the match, no other
        // seat could make a legal first play.
        setup.leader = static_cast<int>(
            std::ranges::find_if(setup.hands, [](const Cards& hand) { return holds(hand, kThreeOfClubs); }) -
            setup.hands.begin());
        // Mixed with the even deals above, this covers all four kinds of round: deal 0 has both
        // settings, 1 neither, 2 only the opening and 3 only the earlier ranks.
        if (deal % 3 == 0)
            setup.firstRoundRanks = Ranks{Rank::King, Rank::Queen, Rank::People, Rank::Slave};
        Round round(setup);
        for (int move = 0; !round.over(); ++move) {
            // Stops a round that never ends, such as one where the bots pass for ever.
            ASSERT_LT(move, 400);
            const std::optional<Cards> play = choosePlay(viewOf(round));
            const PlayError error = play ? round.play(round.current(), *play) : round.pass(round.current());
            ASSERT_EQ(error, PlayError::None) << (play ? toString(*play) : "pass") << " on " << toString(round.table());
        }
        // Sorted, the ranks must be the four different ones, whichever seat earned them.
        Ranks ranks = round.ranks();
        std::ranges::sort(ranks);
        EXPECT_THAT(ranks, ElementsAre(Rank::King, Rank::Queen, Rank::People, Rank::Slave));
    }
}

TEST(SlaveStrategy, LeadsLowKeepsItsBombsAndSavesItsBestCards) {
    EXPECT_EQ(toString(*choosePlay({cards("9c 3d 4d Kh 5h 7s 7h")})), "3d");
    EXPECT_EQ(toString(*choosePlay({cards("3c 3d 9h Kh"), {}, true})), "3c");
    // A four stays in the hand while a plainer play beats the table.
    EXPECT_EQ(toString(*choosePlay({cards("6c 6d 6h 6s 9d"), cards("5c 5d")})), "6c 6d");
    // Only the four of sixes could beat a pair of twos here, and the bot passes to keep it.
    EXPECT_EQ(choosePlay({cards("6c 6d 6h 6s 9d Jh Qd"), cards("2c 2h")}), std::nullopt);
    // With fewer cards in hand and a last field of 1, the four is spent on the same pair.
    EXPECT_EQ(toString(*choosePlay({cards("6c 6d 6h 6s 9d"), cards("2c 2h"), false, 1})), "6c 6d 6h 6s");
    // Only the 2s beats the king. It is held back while six cards remain, and played below when
    // just two do.
    EXPECT_EQ(choosePlay({cards("2s 4d 5d 6h 7h 9c"), cards("Kd")}), std::nullopt);
    EXPECT_EQ(toString(*choosePlay({cards("2s 4d"), cards("Kd")})), "2s");
    // Twos rank highest, so the king's two lowest cards are the 3h and the 4d.
    EXPECT_EQ(toString(chooseReturn(cards("2s 4d 9c 3h"), Rank::King)), "3h 4d");
}

} // namespace
} // namespace sandbox::slave
