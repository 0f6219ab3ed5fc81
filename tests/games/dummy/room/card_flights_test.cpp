/*
 * Follows a card from its launch to its place in a row. The row hides an awaited card, the flights
 * layer moves a picture towards that place, and the landed callback tells the row to show the
 * card. The tests move the clock by hand, and also cut flights short or take the awaited card out
 * of the row.
 */
#include "games/dummy/room/card_flights.h"

#include "games/dummy/room/card_view.h"
#include "support/runtime_test.h"

namespace dummy {
namespace {

class Flights : public support::RuntimeTest {
protected:
    Flights() {
        row.setPos(300, 500);
        row.setCards(parseCards("7c 9s Kd").value());
    }

    const core::DrawingBase* face(std::string_view card) const {
        return row.getChildByName("card_" + std::string(card));
    }
    const core::DrawingBase* flying() const { return flights.getChildByName("flying_card"); }

    // Initialisers run before the constructor's body, so the row exists by the time the body fills
    // it.
    CardRow& row = root().add<CardRow>(CardRow::Style{.selectable = true});
    CardFlights& flights = root().add<CardFlights>();
};

TEST_F(Flights, ACardWaitsHiddenInItsRowUntilItsFlightLandsThere) {
    const Card king = parseCards("Kd").value().front();
    row.await({king});
    // An awaited card is hidden but keeps its place in the layout, so its rectangle can still
    // serve as the flight's end.
    const core::Rect place = row.rectOf(king).value();
    int landed = 0;
    flights.launch({.face = king,
                    .from = {{100, 100}, 96},
                    .to = CardFlights::endOf(place),
                    .duration = base::Millis{400},
                    .landed = [&] {
                        ++landed;
                        // The flight is given no row, so without this call the king would stay
                        // hidden after landing.
                        row.arrive(king);
                    }});
    EXPECT_FALSE(face("Kd")->getVisible());
    EXPECT_TRUE(face("9s")->getVisible());
    advance(base::Millis{200});
    ASSERT_NE(flying(), nullptr);
    const core::Rect midway = flying()->getScreenRect();
    EXPECT_GT(midway.x + midway.width / 2, 100);
    EXPECT_LT(midway.x + midway.width / 2, place.x + place.width / 2);
    EXPECT_GT(midway.height, 96) << "it grows on its way to the hand";
    EXPECT_TRUE(flights.flying());
    EXPECT_FALSE(face("Kd")->getVisible());

    // This makes 450 ms in all, just past the flight's 400.
    advance(base::Millis{250});
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(flights.flying());
    EXPECT_EQ(flying(), nullptr);
    EXPECT_TRUE(face("Kd")->getVisible());
    EXPECT_FALSE(row.awaiting());
}

// A snapshot, a game over or the next move must find every card where it was going.
TEST_F(Flights, CutShortEveryFlightLandsAtOnceAndOnlyOnce) {
    std::vector<int> landed(2);
    // The callback copies i, since it runs after the loop's variable is gone.
    for (std::size_t i = 0; i < landed.size(); ++i)
        flights.launch({.from = {{100, 100}, 58},
                        .to = {{600, 300}, 58},
                        .duration = base::Millis{400},
                        .delay = base::Millis{100 * static_cast<int>(i)},
                        .landed = [&landed, i] { ++landed[i]; }});
    // At 50 ms the first flight is under way and the second still waits out its delay of 100 ms;
    // landAll must land both.
    advance(base::Millis{50});
    flights.landAll();
    EXPECT_EQ(landed, (std::vector<int>{1, 1}));
    EXPECT_FALSE(flights.flying());
    EXPECT_EQ(flying(), nullptr);
    // Both flights would have ended by 500 ms, so a clock still running would count a second
    // landing.
    advance(base::Millis{1000});
    EXPECT_EQ(landed, (std::vector<int>{1, 1})) << "a flight that was cut short lands only once";
}

// A row laid out anew without the awaited card forgets it, so that it is seen when it comes back.
TEST_F(Flights, ARowForgetsAnAwaitedCardThatLeavesIt) {
    row.await(parseCards("9s").value());
    // No flight was launched, so nothing calls arrive(); the new layout alone ends the wait.
    row.setCards(parseCards("7c Kd").value());
    EXPECT_FALSE(row.awaiting());
    row.setCards(parseCards("7c 9s Kd").value());
    EXPECT_TRUE(face("9s")->getVisible());
}

} // namespace
} // namespace dummy
