#include "core/root_node.h"
#include "games/slave/room/rank_badges.h"
#include "games/slave/rules/tribute.h"
#include "support/hall_test.h"
#include "ui/image.h"
#include "ui/node.h"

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

} // namespace
} // namespace slave
