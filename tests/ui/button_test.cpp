/*
 * Drives one button through presses, lifts, drags and cancelled touches and checks its look and
 * the order of its effects. The click sound and the click handler both append to one string, so a
 * single comparison shows what happened and in which order. Time moves only when a test advances
 * it, which lets the growing and dimming be checked at chosen moments.
 */
#include "ui/button.h"

#include "base/log.h"
#include "ui/context.h"
#include "ui/widget_test.h"

namespace ui {
namespace {

// The middle of the 100 by 50 button, which stands at the origin; kOff is well outside it.
constexpr Vec2 kOn{50, 25};
constexpr Vec2 kOff{500, 500};

class ButtonTest : public WidgetTest {
protected:
    ButtonTest() {
        hooks().playClickSound = {root(), [this] { heard += "sound "; }};
        button.setOnClick(click);
    }

    std::string heard;
    Callback<void()> click{root(), [this] { heard += "click "; }};
    Button& button = root().add<Button>(imageFile({100, 50}));
};

TEST_F(ButtonTest, GrowsAndDimsWhileHeldThenSoundsAndClicks) {
    press(kOn);
    advance(300ms);
    EXPECT_EQ(button.getColor(), Color(220, 220, 220));
    // The held button is 5 percent larger: 100 becomes 105.
    EXPECT_FLOAT_EQ(button.getScreenRect().width, 105);

    lift();
    EXPECT_EQ(heard, "sound click ");
    advance(220ms);
    EXPECT_EQ(button.getColor(), Color());
    EXPECT_FALSE(button.hasProp(1234) || button.hasProp(4321));
}

TEST_F(ButtonTest, RespondsWhereItsResponseTypeSays) {
    const std::tuple<ButtonResponse, bool, bool> cases[] = {
        {kButtonUpInside, true, false}, {kButtonUpOutside, false, true}, {kButtonUpAnywhere, true, true}};
    for (const auto& [response, inside, outside] : cases) {
        button.setOnClick(click, response);
        tap(kOn);
        // Taking the text out also empties it, so each check sees only its own gesture.
        EXPECT_EQ(!std::exchange(heard, "").empty(), inside);
        drag(kOn, kOff);
        EXPECT_EQ(!std::exchange(heard, "").empty(), outside);
    }
}

TEST_F(ButtonTest, ACancelledDisabledOrMutedTapIsSilent) {
    press(kOn);
    cancelTouch();
    button.setEnable(false);
    tap(kOn);
    EXPECT_EQ(heard, "");

    button.setEnable(true);
    button.enableSound(false);
    tap(kOn);
    button.performClick();
    EXPECT_EQ(heard, "click click ");
}

TEST_F(ButtonTest, DisabledWhileHeldItDoesNotStayLarge) {
    press(kOn);
    advance(300ms);
    button.setEnable(false);
    lift();
    // No time passes after the lift, so the size must be back without an animation.
    EXPECT_EQ(button.getScreenRect().width, 100);
}

TEST_F(ButtonTest, ASecondPictureIsThePressedAndTheDisabledLook) {
    // Added later at the same place, it lies over the fixture's button and gets the press.
    auto& twoFaced = root().add<Button>(imageFile({100, 50}), imageFile({100, 50}), ImageOptions());
    press(kOn);
    EXPECT_EQ(twoFaced.getImageIndex(), 1);
    EXPECT_FALSE(twoFaced.hasProp(4321));
    lift();
    EXPECT_EQ(twoFaced.getImageIndex(), 0);

    const base::log::Capture log;
    twoFaced.setEnable(false);
    // With two pictures index 2 is out of range: it is logged and the picture stays at 1.
    twoFaced.setImageIndex(2);
    EXPECT_TRUE(log.contains("Imgaes setIndex"));
    // From here enabling no longer changes the picture, so index 1 remains.
    twoFaced.enableShow(false);
    twoFaced.setEnable(true);
    EXPECT_EQ(twoFaced.getImageIndex(), 1);
}

// The sound comes before the handler, so it is heard once; the second tap finds no button.
TEST_F(ButtonTest, ItsHandlerMayDestroyIt) {
    button.setOnClick({root(), [this] { button.destroy(); }});
    tap(kOn);
    tap(kOn);
    advance(300ms);
    EXPECT_EQ(heard, "sound ");
}

} // namespace
} // namespace ui
