/*
 * Checks the card animations of the room by moving the clock in steps and looking just before and
 * just after each landing. A flight reports its landing through the callback given to
 * setOnAnimEnd, which most tests use to count. The checks cover where a card ends, whether it
 * shows, and that interrupted, stopped or empty flights report as often as they should.
 */
#include "games/mixed_ten/room/card_flights.h"

#include "games/mixed_ten/cards.h"
#include "support/services_test.h"

#include <gmock/gmock.h>

namespace mixed_ten {
namespace {

class Flights : public support::ServicesTest {
protected:
    // Adds the flight to the root and has it count its landings. All flights of one test share the
    // counter, so later checks expect the sum.
    template <class Flight>
    Flight& flight() {
        auto& made = root().add<Flight>();
        made.setOnAnimEnd({root(), [this] { ++landings; }});
        return made;
    }

    static Card card(const char* name) { return cards(name).front(); }

    int landings = 0;
};

TEST_F(Flights, TheFlipShowsTheBackThenWidensTheFaceAndLandsOnce) {
    auto& flip = flight<EvertCardAnim>();
    flip.play(card("Qh"), {100, 100}, {600, 300});
    EXPECT_TRUE(flip.getVisible());
    advance(base::Millis{700});
    EXPECT_EQ(landings, 0);
    advance(base::Millis{120});
    // The offset is measured from the start of the flight: 600 - 100 and 300 - 100.
    EXPECT_EQ(flip.getPose().offset, (core::Vec2{500, 200})) << "landed where it was sent";
    advance(base::Millis{150});
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(flip.getVisible());
    advance(base::Millis{1000});
    EXPECT_EQ(landings, 1);
}

// The deal's wild card and my first draw share the one flip: a draw within its 900 ms used to leave the wild card
// hidden for the whole hand.
TEST_F(Flights, AFlipInterruptedByTheNextOneStillLandsItsCard) {
    auto& flip = flight<EvertCardAnim>();
    int wildShown = 0;
    flip.setOnAnimEnd({root(), [&] { ++wildShown; }});
    flip.play(card("3d"), {100, 100}, {600, 300});
    advance(base::Millis{300});
    // The callback is replaced before play is called, yet the interrupted flip must still report
    // to the first one. Calling the new one instead would leave wildShown at 0.
    flip.setOnAnimEnd({root(), [this] { ++landings; }});
    flip.play(card("Kc"), {100, 100}, {700, 600});
    EXPECT_EQ(wildShown, 1);
    // The second flip starts from its own place, without the distance the first had covered.
    EXPECT_EQ(flip.getPose().offset, (core::Vec2{}));
    advance(base::Millis{1000});
    EXPECT_EQ(std::tuple(wildShown, landings), std::tuple(1, 1));

    // A stop lands nothing.
    flip.play(card("Kc"), {100, 100}, {700, 600});
    // Unlike an interruption by play, a stop drops the landing, so the count stays at 1.
    flip.stop();
    advance(base::Millis{1000});
    EXPECT_EQ(landings, 1);
}

TEST_F(Flights, AnotherPlayersDrawShowsTheBackFromTheNewPileAndTheFaceFromThePile) {
    auto& draw = flight<OtherGetCardAnim>();
    // No card is given for a draw from the new pile, as the others may not see its face.
    draw.play(std::nullopt, {100, 100}, {300, 100});
    advance(base::Millis{900});
    EXPECT_EQ(landings, 0) << "the card rests at the seat a moment";
    advance(base::Millis{150});
    EXPECT_EQ(landings, 1);

    auto& discard = flight<OtherDisCardAnim>();
    discard.play(card("7c"), {300, 100}, {600, 300});
    advance(base::Millis{420});
    EXPECT_EQ(landings, 2);
}

TEST_F(Flights, MyDiscardFliesTheHandsOwnCardInSight) {
    auto& discard = root().own<DisCardAnim>();
    discard.setOnAnimEnd({root(), [this] { ++landings; }});
    // Without a card there is nothing to fly, and no landing may be reported.
    discard.play(nullptr, {600, 300});
    advance(base::Millis{500});
    EXPECT_EQ(landings, 0);

    // Still hidden for the flight that brings it into the hand, it flies out visible.
    auto& node = root().add<CardNode>(card("7c"));
    node.setPos(500, 575);
    node.setVisible(false);
    discard.play(&node, {600, 300});
    EXPECT_TRUE(node.getVisible());
    advance(base::Millis{420});
    EXPECT_EQ(landings, 1);
}

// Seven cards are given, so the last one shows the limit: it must keep an offset of zero.
TEST_F(Flights, TheWinningCardsMoveAtMostSixAndLeaveDeletedOnesAlone) {
    std::vector<CardNode*> nodes;
    for (const Card each : cards("Ks Kd 8h 2c 3s 7c 9h")) {
        auto& node = root().add<CardNode>(each);
        node.setPos(400, 575);
        nodes.push_back(&node);
    }
    WinCardAnim win;
    win.play(nodes);
    advance(base::Millis{1500});
    // All cards start at 400, 575, so the first moves by -110, -275 and the sixth by 503, -275.
    EXPECT_EQ(nodes[0]->getAbsolutePos(), (core::Vec2{290, 300}));
    EXPECT_EQ(nodes[5]->getAbsolutePos(), (core::Vec2{903, 300}));
    EXPECT_EQ(nodes[6]->getPose().offset, (core::Vec2{}));
    // The animation still knows this card when it is stopped. The stop must pass over it and put
    // the remaining cards back.
    nodes[0]->destroy();
    win.stop();
    EXPECT_EQ(nodes[1]->getPose().offset, (core::Vec2{}));
}

} // namespace
} // namespace mixed_ten
