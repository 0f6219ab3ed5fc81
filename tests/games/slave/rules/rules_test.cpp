/*
 * Pins down the card rules over hands written as text, from ordering and shapes through beating,
 * dimming and completion to tribute and settlement. The groups build on one another: shapes decide
 * what beats what, and the plays that beat the table decide which cards stay playable and what a
 * touched card completes into. Tables of cases fix single answers, and random deals check that the
 * separate functions agree. An empty table stands for a lead.
 */
#include "games/slave/cards.h"
#include "games/slave/rules/beats.h"
#include "games/slave/rules/tribute.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

namespace slave {
namespace {

TEST(SlaveCards, RankFromTheThreeUpToTheTwoAndThenBySuit) {
    EXPECT_EQ(toString(sortedByRank(cards("2c As Kh 3s 3c 7h 7s 10d"))), "3c 3s 7h 7s 10d Kh As 2c");
    EXPECT_EQ(toString(sortedByRank(cards("3c 2s 4d"), true)), "2s 4d 3c");
    // The low digit of the byte is the value and the high one the suit, so 0x32 is the 2 of
    // spades.
    EXPECT_EQ(Card(0x03), kThreeOfClubs);
    EXPECT_EQ(Card(0x32), card("2s"));
    // Nothing outranks the 2s and every other card outranks the 3c, which fixes both ends of the
    // order.
    for (const Card each : fullDeck()) {
        EXPECT_FALSE(each > card("2s")) << toString(each);
        EXPECT_EQ(each > kThreeOfClubs, each != kThreeOfClubs) << toString(each);
    }
    // Bytes that name no card still print, as question marks.
    EXPECT_EQ(toString({Card(0x0E), Card(0x40), Card(0xFF)}), "?? ?? ??");
}

TEST(SlaveShapes, AreGroupsOfOneValueOrRunsOfOneSuitFromTheThreeToTheAce) {
    // A run takes three to six cards of one suit in any order, so the seven hearts from 3 to 9 are
    // refused. The 2 joins no run at either end, and the same card twice makes no pair.
    const std::pair<const char*, Shape> cases[] = {
        {"7h", Shape::Single},
        {"7c 7s", Shape::Pair},
        {"Kc Kd Ks", Shape::Three},
        {"2c 2d 2h 2s", Shape::Four},
        {"3d 4d 5d", Shape::Run},
        {"Qh Kh Ah", Shape::Run},
        {"Ah Kh Qh Jh", Shape::Run},
        {"5s 3s 4s 7s 6s 8s", Shape::Run},
        {"Kd Ad 2d", Shape::None},
        {"Ad 2d 3d", Shape::None},
        {"3d 4d 5h", Shape::None},
        {"3d 4d 6d", Shape::None},
        {"7c 7d 8c", Shape::None},
        {"7c 7c", Shape::None},
        {"3h 4h 5h 6h 7h 8h 9h", Shape::None},
        {"", Shape::None},
    };
    for (const auto& [text, shape] : cases)
        EXPECT_EQ(playOf(cards(text)).shape, shape) << text;
    EXPECT_EQ(playOf(cards("7d 6d 5d")).lowest, card("5d"));
    EXPECT_EQ(runLowest(cards("Ad Qd Kd")), card("Qd"));
    EXPECT_EQ(runLowest(cards("7d 6d 5d")), card("5d"));
    EXPECT_EQ(runLowest(cards("Kd Ad 2d")), std::nullopt);
}

TEST(SlaveShapes, AreFoundInAHandWhateverItsOrder) {
    const Cards hand = cards("Ah 10h 3c Jh 4c 5c Qh 6c 7c Kh 7d 7s 2h");
    // Overlapping runs are all listed, one for each window of the asked length: 3c to 7c gives
    // three runs of 3 and two of 4.
    EXPECT_EQ(toString(runs(hand, 3)), "3c 4c 5c | 4c 5c 6c | 5c 6c 7c | 10h Jh Qh | Jh Qh Kh | Qh Kh Ah");
    EXPECT_EQ(toString(runs(hand, 4)), "3c 4c 5c 6c | 4c 5c 6c 7c | 10h Jh Qh Kh | Jh Qh Kh Ah");
    EXPECT_EQ(toString(runs(sortedByRank(hand, true), 5)), toString(runs(hand, 5)));
    // The size is a minimum: asking for 2 gives the three sevens as one whole group.
    EXPECT_EQ(toString(valueGroups(hand, 2)), "7c 7d 7s");
    EXPECT_EQ(toString(highestCards(cards("9s 2c 3d As Kh"), 2)), "2c As");
    EXPECT_EQ(toString(highestCards(cards("9s"), 2)), "9s");
    EXPECT_EQ(toString(lowestCards(cards("9s 2c 3d As Kh"), 2)), "3d 9s");
}

TEST(SlaveBeats, FollowTheTableOfShapes) {
    struct Case {
        const char *table, *play;
        bool beats;
    };
    // Shapes cross only in set ways, whatever the ranks: a single falls to a three or a run of 3
    // or 5, a pair to a four or a run of 4 or 6, a three to a run of 5 and a four to a run of 6.
    // Between pairs of one value the highest suit decides, so 7d 7s beats 7c 7h while 7d 7h loses
    // to 7c 7s.
    const Case cases[] = {
        {"", "3c", true},
        {"", "7c 8d", false},
        {"10h", "10s", true},
        {"10h", "10d", false},
        {"2s", "3c 3d 3h", true},
        {"2s", "3h 4h 5h", true},
        {"2s", "3h 4h 5h 6h 7h", true},
        {"2s", "3h 4h 5h 6h", false},
        {"2s", "5c 5d 5h 5s", false},
        {"7c 7h", "7d 7s", true},
        {"7c 7s", "7d 7h", false},
        {"7c 7h", "8c 8d", true},
        {"2c 2s", "3c 3d 3h 3s", true},
        {"2c 2s", "3c 4c 5c 6c", true},
        {"2c 2s", "3c 4c 5c 6c 7c 8c", true},
        {"2c 2s", "3c 4c 5c", false},
        {"8c 8d 8h", "9c 9d 9s", true},
        {"8c 8d 8h", "7c 7d 7s", false},
        {"8c 8d 8h", "3c 4c 5c 6c 7c", true},
        {"8c 8d 8h", "9c 10c Jc", false},
        {"7d 6d 5d", "5s 6s 7s", true},
        {"7d 6d 5d", "3c 4c 5c", false},
        {"7d 6d 5d", "3c 3d 3h", true},
        {"Qd Kd Ad", "Qs Ks As", true},
        {"9c 9d 9h 9s", "10c 10d 10h 10s", true},
        {"9c 9d 9h 9s", "3c 4c 5c 6c 7c 8c", true},
        {"9c 9d 9h 9s", "3c 4c 5c 6c 7c", false},
        // Against a run of 4 only a four above the run's first card as played.
        {"5h 6h 7h 8h", "6c 6d 6h 6s", true},
        {"5h 6h 7h 8h", "4c 4d 4h 4s", false},
        {"8h 7h 6h 5h", "6c 6d 6h 6s", false},
        {"5h 6h 7h 8h", "6s 7s 8s 9s", true},
        {"5h 6h 7h 8h", "3s 4s 5s 6s 7s 8s", true},
        {"5h 6h 7h 8h 9h", "5s 6s 7s 8s 9s", true},
        {"5h 6h 7h 8h 9h", "2c 2d 2h 2s", false},
        {"5h 6h 7h 8h 9h 10h", "6s 7s 8s 9s 10s Js", true},
        {"10h", "Jh Qh", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(beats(cards(c.play), cards(c.table)), c.beats) << c.play << " on " << c.table;
}

TEST(SlaveEnabling, DimsEveryCardThatTakesPartInNoBeatingPlay) {
    struct Case {
        const char *hand, *table, *playable;
    };
    // A card too low alone can stay playable through a larger play: the 10d loses to the 10h, but
    // with the 10c and 10s it makes a three that beats it. The seven-card run in the last case has
    // no shape, and nothing beats it.
    const Case cases[] = {
        {"10d 10s 3c", "10h", "10s"},
        {"10d 10s 10c 3c", "10h", "10c 10d 10s"},
        {"10d Jd Qd 3c", "10h", "10d Jd Qd"},
        {"7d 7s 4c 9h", "7c 7h", "7d 7s"},
        {"7d 4c 4d 4h 4s", "Kc Kh", "4c 4d 4h 4s"},
        {"3c 3d 3h 6h 7h 8h 9h", "5d 6d 7d", "3c 3d 3h 6h 7h 8h 9h"},
        {"3c 3d 3h 4h 5h", "7d 6d 5d", "3c 3d 3h"},
        {"4c 4d 4h 4s 9c", "5h 6h 7h 8h", ""},
        {"9c 9d 9h 9s 3c", "5h 6h 7h 8h", "9c 9d 9h 9s"},
        {"As Ks Qs 2c", "Qd Kd Ad", "Qs Ks As"},
        {"3c 4c 5c 6c 7c", "8s 8d 8h", "3c 4c 5c 6c 7c"},
        {"3c 4c 5c 6c 7c", "2s 2d 2h 2c", ""},
        {"3c 4c 5c 6c 7c", "3h 4h 5h 6h 7h 8h 9h", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toString(playableCards(cards(c.hand), cards(c.table))), c.playable) << c.hand << " on " << c.table;
}

// Only a hostile server deals a card twice; a value that comes more often than the four suits makes no play, and
// reading such a hand ends at once.
TEST(SlaveEnabling, GivesNoPlayOfAValueDealtMoreOftenThanItHasSuits) {
    // One 7h would beat the 5c, yet five copies already take every 7h out of play, while the 9c
    // beside them stays playable.
    for (const std::size_t copies : {5, 20, 32, 40}) {
        Cards hand(copies, card("7h"));
        hand.push_back(card("9c"));
        EXPECT_EQ(toString(playableCards(hand, cards("5c"))), "9c") << copies;
    }
}

TEST(SlaveEnabling, OpensTheFirstRoundWithTheThreeOfClubs) {
    const Cards hand = cards("3c 3h 4c 5c 6c 9d 9s 2s");
    // A card stays playable only if some play joins it to the 3c: the 3h by the pair, the 4c to 6c
    // by the run.
    EXPECT_EQ(toString(playableCards(hand, {}, true)), "3c 3h 4c 5c 6c");
    EXPECT_EQ(toString(playableCards(hand, {}, false)), toString(sortedByRank(hand)));
    // Without the 3c in hand the opening rule does not bind, and both cards may lead.
    EXPECT_EQ(toString(playableCards(cards("3h 9d"), {}, true)), "3h 9d");
    EXPECT_EQ(judgePlay(hand, cards("3h"), {}, true), Refusal::WithoutThreeOfClubs);
    EXPECT_EQ(judgePlay(hand, cards("3h 3c"), {}, true), Refusal::None);
    EXPECT_EQ(judgePlay(hand, cards("9d"), {}, false), Refusal::None);
}

TEST(SlaveEnabling, JudgesPlaysAsTheRefereeDoes) {
    const Cards hand = cards("7d 7s 8c 9c 10c Jd");
    // The 7h would beat the 5c, so it is refused only for not being in the hand.
    EXPECT_EQ(judgePlay(hand, cards("7h"), cards("5c"), false), Refusal::NotHeld);
    EXPECT_EQ(judgePlay(hand, cards("7d 8c"), cards("5c 5d"), false), Refusal::NoShape);
    EXPECT_EQ(judgePlay(hand, cards("7d 7s"), cards("9c 9d"), false), Refusal::TooLow);
    EXPECT_EQ(judgePlay(hand, cards("8c 9c 10c"), cards("Qd"), false), Refusal::None);
}

TEST(SlaveCompletion, TurnsATouchedCardIntoTheWholePlay) {
    struct Case {
        const char *hand, *table, *touched, *play;
    };
    // On a lead, a run of 4 is preferred to a pair at the 7c, but a pair to a run of 3 at the 5d.
    // From a larger group the touched card brings its neighbours by suit: against a single the 9d
    // gives 9c 9d 9h and the 9h gives 9d 9h 9s. On a pair a held four goes whole, though two of
    // its cards would do.
    const Case cases[] = {
        // Leads
        {"7c 7h 9s", "", "7h", "7c 7h"},
        {"7c 8c 9c 10c 7h", "", "7h", "7c 7h"},
        {"7c 8c 9c 10c 7h", "", "8c", "7c 8c 9c 10c"},
        {"7c 8c 9c 10c 7h", "", "7c", "7c 8c 9c 10c"},
        {"4d 5d 6d Ks", "", "5d", "4d 5d 6d"},
        {"4d 5d 5s 6d Ks", "", "5d", "5d 5s"},
        {"Ks 3c", "", "Ks", "Ks"},
        // On a single
        {"9c 9d 9h 9s 3c", "5h", "9d", "9c 9d 9h"},
        {"9c 9d 9h 9s 3c", "5h", "9h", "9d 9h 9s"},
        {"9c 10c Jc Qc Kc", "5h", "Jc", "9c 10c Jc Qc Kc"},
        {"6s 7s 8s", "2s", "7s", "6s 7s 8s"},
        {"6s 7d", "5h", "7d", "7d"},
        {"6s 7d", "9h", "7d", ""},
        // On a pair
        {"8c 8d 8h 8s", "3c 3d", "8h", "8c 8d 8h 8s"},
        {"8c 8d 8h", "3c 3d", "8c", "8c 8d"},
        {"8c 8d 8h", "3c 3d", "8h", "8d 8h"},
        {"8c 8d", "9c 9d", "8c", ""},
        // On a three or a run of 3
        {"Jc Jd Js", "9c 9d 9h", "Jd", "Jc Jd Js"},
        {"Jc Jd Js", "3c 4c 5c", "Jd", "Jc Jd Js"},
        {"6h 7h 8h", "5d 4d 3d", "7h", "6h 7h 8h"},
        {"3h 4h 5h", "5d 4d 3d", "4h", "3h 4h 5h"},
        {"3h 4h 5h", "7d 6d 5d", "4h", ""},
        // On a four or a run of 4
        {"9c 9d 9h 9s", "4c 4d 4h 4s", "9s", "9c 9d 9h 9s"},
        {"3c 3d 3h 3s", "5h 6h 7h 8h", "3c", "3c 3d 3h 3s"},
        {"7s 8s 9s 10s", "5h 6h 7h 8h", "9s", "7s 8s 9s 10s"},
        // On longer runs
        {"6s 7s 8s 9s 10s", "5h 6h 7h 8h 9h", "6s", "6s 7s 8s 9s 10s"},
        {"4s 5s 6s 7s 8s", "5h 6h 7h 8h 9h", "6s", ""},
    };
    for (const Case& c : cases) {
        const Cards play = completePlay(cards(c.hand), cards(c.table), card(c.touched));
        // Sorting first leaves open the order in which the play comes back.
        EXPECT_EQ(toString(sortedByRank(play)), c.play) << c.touched << " of " << c.hand << " on " << c.table;
    }
    EXPECT_TRUE(completePlay(cards("3c"), {}, card("4c")).empty());
    // The match's first lead holds the 3 of clubs: another card completes into the longest play through it.
    const Case openings[] = {
        {"3c 4c 5c 4h", "", "4c", "3c 4c 5c"},
        {"3c 3d 4d 5d 6d", "", "3d", "3c 3d"},
        {"3c 4c 5c 6c 3h", "", "3c", "3c 4c 5c 6c"},
        {"3c 7h 8h 9h", "", "8h", ""},
    };
    // The 3d gives the pair 3c 3d and not its longer run up to the 6d, which lacks the 3c. The 8h
    // shares no play with the 3c and gives nothing.
    for (const Case& c : openings) {
        const Cards play = completePlay(cards(c.hand), {}, card(c.touched), true);
        EXPECT_EQ(toString(sortedByRank(play)), c.play) << c.touched << " of " << c.hand << " opening the match";
    }
}

// Random hands against random tables: whatever the hand offers or completes must be what the referee takes.
TEST(SlaveBeats, AgreeWithTheEnablingAndTheCompletionOverRandomHands) {
    // A fixed seed deals the same hands on each run of one build, so a failure can be repeated.
    std::mt19937 random(5);
    for (int deal = 0; deal < 300; ++deal) {
        Cards deck = fullDeck();
        std::ranges::shuffle(deck, random);
        const Cards hand(deck.begin(), deck.begin() + 13);
        const Cards other(deck.begin() + 13, deck.begin() + 26);
        const CardGroups tables = playsOn(other, {});
        // Any single card may lead, so the list is never empty and the modulo never divides by
        // zero.
        const Cards& table = tables[random() % tables.size()];
        for (const Cards& play : playsOn(hand, table)) {
            ASSERT_TRUE(beats(play, table)) << toString(play) << " on " << toString(table);
            for (const Card each : play)
                ASSERT_TRUE(holds(playableCards(hand, table), each));
        }
        for (const Card touched : hand) {
            const Cards opening = completePlay(hand, {}, touched, true);
            if (!opening.empty()) {
                EXPECT_EQ(judgePlay(hand, opening, {}, true), Refusal::None)
                    << toString(opening) << " opening from " << toString(hand);
            }
            // An empty completion is a valid answer, since the touched card may belong to no
            // beating play.
            const Cards play = completePlay(hand, table, touched);
            if (play.empty())
                continue;
            EXPECT_TRUE(holds(play, touched));
            // Completion offers any four against a run of 4, and the referee takes only a high one.
            if (playOf(play).shape != Shape::Four || playOf(table).shape != Shape::Run) {
                EXPECT_TRUE(beats(play, table)) << toString(play) << " on " << toString(table);
            }
        }
    }
}

TEST(SlaveTribute, SendsTheHighestCardsUpAndTheReturnsDown) {
    // Hands and ranks both run by seat, so seat 0 is the slave and seat 1 the king.
    const Hands dealt{cards("2s As 9c"), cards("3c 4c 2c"), cards("Kd 8h 5s"), cards("6h Qc Jd")};
    const Ranks ranks{Rank::Slave, Rank::King, Rank::People, Rank::Queen};
    // The sign tells the side: positive for the rank that receives the high cards, negative for
    // the one that gives them.
    EXPECT_EQ(tributeOf(Rank::King), 2);
    EXPECT_EQ(tributeOf(Rank::Slave), -2);

    const Exchange made = exchange(dealt, ranks, cards("3c 4c"), cards("Jd"));
    EXPECT_EQ(toString(made.slaveToKing), "2s As");
    EXPECT_EQ(toString(made.peopleToQueen), "Kd");
    const Hands after = afterExchange(dealt, ranks, made);
    // The slave gives 2s As and gets 3c 4c beside his 9c, so his hand keeps its size.
    EXPECT_EQ(toString(sortedByRank(after[0])), "3c 4c 9c");
    EXPECT_EQ(toString(sortedByRank(after[1])), "As 2c 2s");
    EXPECT_EQ(toString(sortedByRank(after[2])), "5s 8h Jd");
    EXPECT_EQ(toString(sortedByRank(after[3])), "6h Qc Kd");

    // A return of cards the king never held, or of the wrong number, falls back to his lowest.
    EXPECT_EQ(toString(exchange(dealt, ranks, cards("2s As"), cards("Qc 6h")).kingToSlave), "3c 4c");
    // The queen owes one card, so her two are refused as a whole and her lowest, the 6h, goes
    // instead.
    EXPECT_EQ(toString(exchange(dealt, ranks, cards("2c"), cards("Qc 6h")).queenToPeople), "6h");
    // Two kings and no queen leave a rank without its seat, and no seating comes back.
    EXPECT_FALSE(seatsByRank({Rank::King, Rank::King, Rank::People, Rank::Slave}));
}

TEST(SlaveTribute, DethronesTheFirstKingWhenAnotherIsCrowned) {
    const Ranks first{Rank::Queen, Rank::King, Rank::Slave, Rank::People};
    EXPECT_EQ(dethroned(first, 0), 1);
    // A king who keeps the crown dethrones nobody.
    EXPECT_EQ(dethroned(first, 1), std::nullopt);
    EXPECT_EQ(dethroned({}, 1), std::nullopt);
}

TEST(SlaveSettlement, PaysThePointsAtTheStakeAndNoMoreThanTheLosersCarry) {
    // Each win is points times 100 times 2, so 4 points make 800. The fee is 5 percent of a win,
    // here 40 and 10, and losers pay none.
    const Settlement even = settle({4, 1, -2, -3}, 100, 2, {10'000, 10'000, 10'000, 10'000}, 5);
    EXPECT_THAT(even.win, testing::ElementsAre(800, 200, -400, -600));
    EXPECT_THAT(even.fee, testing::ElementsAre(40, 10, 0, 0));

    // The losers owe 400 and 600 but carry 400 and 100, so only 500 comes in. The winners share it
    // 4 to 1 by their points, and the sum stays zero.
    const Settlement short_ = settle({4, 1, -2, -3}, 100, 2, {10'000, 10'000, 400, 100}, 5);
    EXPECT_THAT(short_.win, testing::ElementsAre(400, 100, -400, -100));
}

} // namespace
} // namespace slave
