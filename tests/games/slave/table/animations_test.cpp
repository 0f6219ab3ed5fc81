#include "core/root_node.h"
#include "games/slave/cards.h"
#include "games/slave/room/hand_view.h"
#include "games/slave/room/rank_badges.h"
#include "games/slave/room/seat_looks.h"
#include "games/slave/room/tribute_panel.h"
#include "games/slave/rules/tribute.h"
#include "support/hall_test.h"
#include "ui/image.h"
#include "ui/node.h"

#include <algorithm>

namespace slave {
namespace {

// A seat as the table builds it, as far as a stamp reaches: the holder of the light and the badge.
class SlaveStampTest : public support::HallTest {
protected:
    SlaveStampTest() {
        seat.setName("seat");
        seat.setPos({300, 300});
        seat.add<ui::Node>().setName("img_anim");
        auto& image = seat.add<ui::Image>("zarn/room/score/1.png");
        image.setName("img_status");
        image.setPos({20, -40});
    }

    ui::Image& light() { return dynamic_cast<ui::Image&>(*seat.find("img_anim").getChildren().at(0)); }
    core::Pose badge() { return seat.find("img_status").getPose(); }

    ui::Node& seat = core::getRootNode().add<ui::Node>();
};

// The king's light shrinks onto the badge before it bursts in its frames and goes; meanwhile the badge drops onto the
// seat, squashes on its feet and stands whole again.
TEST_F(SlaveStampTest, TheKingsLightShrinksThenBurstsWhileTheBadgeDropsAndSquashes) {
    stampRank(seat, static_cast<int>(Rank::King), false);
    const core::Size natural = light().getSize();
    EXPECT_NEAR(light().getPose().shape.a, 3, 0.2);
    EXPECT_LT(badge().offset.y, -30);

    wait(150ms);
    EXPECT_NEAR(badge().offset.y, 0, 0.01) << "the drop is over";
    EXPECT_LT(badge().shape.d, 0.95) << "the badge squashes";
    EXPECT_NEAR(badge().shape.a, 1, 0.01) << "only in height";
    EXPECT_EQ(light().getSize(), natural) << "the frames wait for the light to shrink";
    EXPECT_LT(light().getPose().shape.a, 3);

    wait(250ms);
    EXPECT_EQ(light().getSize(), (core::Size{210, 100}));
    EXPECT_TRUE(light().getVisible());

    wait(1800ms);
    EXPECT_FALSE(light().getVisible()) << "13 frames of 120 ms, then it goes";
    EXPECT_EQ(badge().offset, (core::Vec2{}));
    EXPECT_NEAR(badge().shape.d, 1, 0.01);
}

// The low ranks float down to rest a little above their place, rocking, and end upright; each stamp puts out the last
// one's light.
TEST_F(SlaveStampTest, TheLowRanksFloatDownRockingAndEndUpright) {
    for (const Rank rank : {Rank::People, Rank::Slave}) {
        SCOPED_TRACE(static_cast<int>(rank));
        stampRank(seat, static_cast<int>(rank), false);
        EXPECT_NEAR(badge().offset.y, -30, 1);
        wait(200ms);
        EXPECT_LT(seat.find("img_status").getRotate(), 7);
        wait(1000ms);
        EXPECT_NEAR(badge().offset.y, -13, 0.01);
        EXPECT_NEAR(seat.find("img_status").getRotate(), 0, 0.01);
        EXPECT_EQ(seat.find("img_anim").getChildren().size(), 1U);
        wait(700ms);
        EXPECT_FALSE(light().getVisible()) << "11 frames of 120 ms after the light";
    }
}

// The exchange's panel as the table lays it out.
class SlaveTributePanelTest : public support::HallTest {
protected:
    SlaveTributePanelTest() {
        view.setName("view_largess");
        view.setVisible(false);
        view.setSize({620, 156});
        view.add<ui::Image>("zarn/room/anim/largess/bg.png").setName("img_bg");
        view.add<ui::Image>("zarn/room/anim/largess/bg1.png").setName("img_bg1");
        view.add<ui::Image>("zarn/room/anim/largess/light1.png").setName("img_light");
        view.add<ui::Image>("zarn/room/anim/largess/timer9.png").setName("img_timer");
    }

    ui::Image& part(std::string_view name) { return dynamic_cast<ui::Image&>(view.find(name)); }
    std::string seconds() { return textOf("view_largess/img_timer/img_seconds"); }

    ui::Node& view = core::getRootNode().add<ui::Node>();
    TributePanel& panel = view.own<TributePanel>(view);
};

// The king's panel swells in with a flash and glints; its clock goes round once a second as the seconds tick down,
// and the panel goes with its clock when the exchange is made.
TEST_F(SlaveTributePanelTest, TheKingsPanelSwellsInAndItsClockCountsTheSeconds) {
    panel.show(2, 10);
    EXPECT_TRUE(view.getVisible());
    ASSERT_EQ(part("img_bg").getChildren().size(), 1U);
    EXPECT_EQ(dynamic_cast<ui::Image&>(*part("img_bg").getChildren()[0]).getFile().file,
              "zarn/room/anim/largess/king.png");
    EXPECT_EQ(seconds(), "10");
    EXPECT_NEAR(part("img_bg").getPose().shape.a, 0.8, 0.05);
    EXPECT_NEAR(part("img_bg").getPose().shape.d, 1, 0.01) << "only in width";

    wait(100ms);
    EXPECT_NEAR(part("img_bg1").getPose().opacity.value_or(1), 1, 0.2) << "the flash at its height";
    wait(100ms);
    EXPECT_NEAR(part("img_bg1").getPose().shape.a, 1.05, 0.03) << "past its width";
    wait(300ms);
    EXPECT_NEAR(part("img_bg").getPose().shape.a, 1, 0.01);
    EXPECT_NEAR(part("img_bg1").getPose().opacity.value_or(1), 0, 0.01) << "the flash is over";

    // The light glints round for as long as the panel stands, and the clock's hand moves every 85 ms.
    const int clock = part("img_timer").getImageIndex();
    const int light = part("img_light").getImageIndex();
    wait(100ms);
    EXPECT_NE(part("img_timer").getImageIndex(), clock);
    EXPECT_NE(part("img_light").getImageIndex(), light);

    wait(600ms);
    EXPECT_EQ(seconds(), "9");
    wait(3s);
    EXPECT_EQ(seconds(), "6");

    panel.show(0, 10);
    EXPECT_FALSE(view.getVisible());
    EXPECT_TRUE(part("img_timer").getChildren().empty());
}

// Without a part in the exchange or without seconds left there is no panel.
TEST_F(SlaveTributePanelTest, NoPartOrNoTimeShowsNoPanel) {
    for (const auto& [tribute, time] : {std::pair{0, 10}, std::pair{-2, 0}, std::pair{1, -1}}) {
        panel.show(tribute, time);
        EXPECT_FALSE(view.getVisible()) << tribute << " with " << time << " s";
    }
}

// The user's hand along the bottom, as the table lays it out.
class SlaveHandViewTest : public support::HallTest {
protected:
    SlaveHandViewTest() { row.setSize({1000, 180}); }

    float offsetOf(std::size_t place) { return row.getChildren().at(place)->getPose().offset.x; }
    float xOf(std::size_t place) { return row.getChildren().at(place)->getPos().x; }
    // Where a card of the row comes in the order of drawing, the lowest first.
    std::ptrdiff_t drawnAt(std::size_t place) {
        const auto order = row.drawOrder();
        return std::ranges::find(order, row.getChildren().at(place)) - order.begin();
    }

    ui::Node& row = core::getRootNode().add<ui::Node>();
    HandState hand;
    HandView& view = row.own<HandView>(
        row, hand, HandView::Hooks{.table = [] { return Cards{}; }, .tribute = [] { return 0; }, .changed = [] {}});
};

// Every dealt card starts on the middle one; the outermost of each half leaves first, and both halves land together
// when the wider one has, 3 ms for each unit of its way. Until then the hand is not touched.
TEST_F(SlaveHandViewTest, TheDealFansOutFromTheMiddleCard) {
    hand.deal(cards("3c 4c 5c 6c 7c 8c 9c 10c Jc Qc Kc Ac"));
    bool landed = false;
    view.playDeal([&] { landed = true; });
    const float mid = xOf(6);
    const float reach = mid - xOf(0);
    EXPECT_NEAR(xOf(0) + offsetOf(0), mid, 0.5) << "the leftmost on the middle card";
    EXPECT_NEAR(xOf(11) + offsetOf(11), mid, 0.5) << "the rightmost too";
    EXPECT_FALSE(hand.touchable());
    wait(core::Millis{static_cast<int>(3 * reach) / 2});
    EXPECT_GT(offsetOf(1), 0) << "the second card is still on its way";
    EXPECT_NEAR(xOf(5) + offsetOf(5), mid, 0.5) << "the card next to the middle waits for the others";
    // The cards still on the middle one lie under those on their way, whichever half they belong to.
    EXPECT_LT(drawnAt(5), drawnAt(1)) << "a waiting card of the left half under one that has left";
    EXPECT_LT(drawnAt(7), drawnAt(1)) << "a waiting card of the right half under one of the left that has left";
    EXPECT_LT(drawnAt(5), drawnAt(6)) << "a waiting card under the middle one";
    EXPECT_LT(drawnAt(6), drawnAt(11)) << "the middle card under the right half";
    wait(core::Millis{static_cast<int>(3 * reach) / 2 - 40});
    EXPECT_FALSE(landed);
    wait(60ms);
    EXPECT_TRUE(landed);
    EXPECT_TRUE(hand.touchable());
    for (std::size_t place = 0; place < 12; ++place) {
        EXPECT_EQ(offsetOf(place), 0) << place;
        EXPECT_EQ(drawnAt(place), static_cast<std::ptrdiff_t>(place)) << "landed, the row lies in its order";
    }
}

// As the last cards close in on the middle one, every card's index is in sight: the hand reads whole, as the seats'
// counts do, before it has quite landed.
TEST_F(SlaveHandViewTest, LateInTheDealEveryCardsIndexShows) {
    hand.deal(cards("3c 4c 5c 6c 7c 8c 9c 10c Jc Qc Kc Ac 2s"));
    view.playDeal([] {});
    const auto& faces = row.getChildren();
    const float reach = xOf(6) - xOf(0);
    const float step = xOf(1) - xOf(0);
    wait(core::Millis{static_cast<int>(3 * (reach - step / 3))});
    ASSERT_TRUE(view.dealing());
    const auto drawnRect = [&](std::size_t place) {
        const core::DrawingBase& face = *faces.at(place);
        return core::Rect{xOf(place) + offsetOf(place), face.getPos().y, face.getSize().width, face.getSize().height};
    };
    for (std::size_t place = 0; place < faces.size(); ++place) {
        EXPECT_LT(offsetOf(place) * offsetOf(place), step * step) << place << " is still on its way";
        const core::Rect face = drawnRect(place);
        const core::Rect index{face.x, face.y, step / 2, face.height / 3};
        for (std::size_t above = 0; above < faces.size(); ++above) {
            if (drawnAt(above) > drawnAt(place)) {
                EXPECT_TRUE(index.intersection(drawnRect(above)).empty()) << place << " under " << above;
            }
        }
    }
}

// A hand that the server plays for stays untouched after the deal; an empty hand deals nothing and calls nothing.
TEST_F(SlaveHandViewTest, TheDealKeepsOtherLocksAndAnEmptyHandCallsNothing) {
    bool landed = false;
    view.playDeal([&] { landed = true; });
    wait(100ms);
    EXPECT_FALSE(landed);
    hand.deal(cards("3c 4c 5c"));
    hand.lock(HandState::Lock::AutoPlay, true);
    view.playDeal([&] { landed = true; });
    wait(1s);
    EXPECT_TRUE(landed);
    EXPECT_FALSE(hand.touchable());
}

// The exchange is the server's and can come while the hand is still being reordered or dealt: what runs ends at once,
// and the exchange alone holds the hand until it has ended, with the received cards in the row.
TEST_F(SlaveHandViewTest, AnExchangeThatComesInAReorderOrADealEndsItFirst) {
    ui::Node& layer = core::getRootNode().add<ui::Node>();
    const auto exchangeAndWatch = [&] {
        view.playExchange(cards("2s Ac"), cards("3d 4d"), {500, 100}, layer, [] {});
        hand.exchange(cards("2s Ac"), cards("3d 4d"));
        view.redraw();
        for (int step = 0; step < 16; ++step) {
            wait(50ms);
            ASSERT_FALSE(hand.touchable()) << "the exchange still runs, step " << step;
        }
        wait(2s);
        EXPECT_TRUE(hand.touchable());
        ASSERT_EQ(row.getChildren().size(), hand.cards().size());
        for (std::size_t place = 0; place < hand.slots().size(); ++place) {
            const auto& card = dynamic_cast<const ui::Image&>(*row.getChildren()[place]);
            EXPECT_EQ(card.getFile().file, cardFile(hand.slots()[place].card)) << place;
        }
    };

    hand.deal(cards("3c 4c 5c 6c 7c 8c 9c 10c Jc Qc Kc Ac 2s"));
    view.redraw();
    ASSERT_TRUE(hand.toggleOrder());
    bool reordered = false;
    view.playReorder([&] { reordered = true; });
    wait(50ms);
    exchangeAndWatch();
    EXPECT_TRUE(reordered);

    hand.deal(cards("3c 4c 5c 6c 7c 8c 9c 10c Jc Qc Kc Ac 2s"));
    bool landed = false;
    view.playDeal([&] { landed = true; });
    wait(600ms);
    exchangeAndWatch();
    EXPECT_TRUE(landed);
}

} // namespace
} // namespace slave
