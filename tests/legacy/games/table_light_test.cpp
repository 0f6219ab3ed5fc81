/*
 * Checks the angle at which a table light points to a seat, and the animated turn towards it. The
 * angle is a pure calculation tested on its own; the turn runs on the runtime's clock. A new turn
 * starts from the previous target, so the order of the setRotation calls matters.
 */
#include "legacy/games/mixed_ten/table_light.h"

#include "legacy/games/mixed_ten/action.h"
#include "support/runtime_test.h"

#include <gtest/gtest.h>

namespace legacy {
namespace {

TEST(TableLights, PointFromStraightDownWithTheirTilt) {
    const base::Vec2 light{600, 325};
    struct Seat {
        base::Vec2 at;
        double angle;
    };
    // Straight down counts as 0, left as 90 and right as -90, and a tilt of 10 is added: a seat on
    // the right gives -90 + 10 = -80, and one at the lower right -45 + 10 = -35. A seat at the
    // light's own position gives 100, the same as one to the left.
    for (const Seat& seat : {Seat{{600, 600}, 10}, Seat{{600, 100}, 190}, Seat{{900, 325}, -80}, Seat{{300, 325}, 100},
                             Seat{{600, 325}, 100}, Seat{{900, 625}, -35}, Seat{{300, 25}, 145}}) {
        EXPECT_NEAR(TableLight::angleTo(light, seat.at), seat.angle, 1e-5) << seat.at.x << ", " << seat.at.y;
    }
}

class TableLightTurns : public support::RuntimeTest {};

TEST_F(TableLightTurns, TurnOverHalfASecondAndRestartFromTheLastTarget) {
    auto& light = root().add<TableLight>("common/btn_close.png");
    const base::Size size = light.getSize();
    EXPECT_EQ(light.getPos(), (base::Vec2{(1280 - size.width) / 2, 325}));

    const base::Vec2 below = light.getPos() + base::Vec2{0, 300};
    light.setRotation(below);
    EXPECT_DOUBLE_EQ(getActionRotation(light), 0) << "the first turn starts from 0";
    core::AnimBase* turn = light.getProp(TableLight::kTurnSlot)->firstAnim();
    advance(250ms);
    EXPECT_NEAR(turn->getCurValue(), 5, 1);
    advance(300ms);
    EXPECT_DOUBLE_EQ(turn->getCurValue(), 10);
    // The stretch grows with the distance, here 300, measured against the light's own height.
    EXPECT_NEAR(light.stretch(), 300 / size.height * 0.8, 1e-6);

    light.setRotation(light.getPos() + base::Vec2{0, -300});
    EXPECT_DOUBLE_EQ(getActionRotation(light), 10) << "fixed at the last target";
    // Fetched again, so that the value read belongs to the second turn.
    turn = light.getProp(TableLight::kTurnSlot)->firstAnim();
    advance(600ms);
    // The animation holds only the difference: from 10 to 190 it runs to 180, on top of the fixed
    // rotation of 10.
    EXPECT_DOUBLE_EQ(turn->getCurValue(), 180);
    EXPECT_DOUBLE_EQ(light.angle(), 190);
}

} // namespace
} // namespace legacy
