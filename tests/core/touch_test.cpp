/*
 * Sends fingers through the touch system and records who hears them. A recorded callback writes
 * its name and the action, with "outside" when the finger has left the drawing, and keeps the last
 * point. The tests go from choosing the drawing under a point, through drags shared between a list
 * and its buttons, to handlers that destroy their own surroundings. The double-click fixture adds
 * a waiting time before a lift is reported.
 */
#include "core/touch.h"

#include "support/runtime_test.h"

#include <gmock/gmock.h>

namespace core {
namespace {

using testing::ElementsAre;

class Touches : public support::RuntimeTest {
protected:
    // Two pixels to a design unit, so that a mix-up of pixels and units changes the result.
    Touches() : RuntimeTest({.screen = {2560, 1440}}) {}

    TouchCallback record(const std::string& name) {
        return {runtime.owner(), [this, name](const TouchEvent& event) {
                    // Indexed by the numeric value of the action, so the texts must keep the order
                    // of that enumeration.
                    const char* actions[] = {" down", " move", " up", " cancel"};
                    heard.push_back(name + actions[static_cast<int>(event.action)] +
                                    (event.inside() ? "" : " outside"));
                    lastPoint = event.point;
                }};
    }

    static DrawingBase& box(DrawingBase& parent, Rect rect) {
        return parent.add<DrawingEmpty>().setSize(rect.size()).pos(rect.origin());
    }

    DrawingBase& button(DrawingBase& parent, Rect rect, const std::string& name = "button") {
        auto& made = box(parent, rect);
        made.setEventTouch(record(name));
        return made;
    }

    std::vector<std::string> heard;
    Vec2 lastPoint;
};

TEST_F(Touches, TheDrawingThatTookTheFingerKeepsIt) {
    button(root(), {0, 0, 500, 500}, "table");
    button(root(), {100, 100, 50, 50}, "card");
    // Lies on top but has no handler, so the touch passes through it to the card.
    box(root(), {0, 0, 500, 500});
    // The single move ends over the table, yet the card goes on hearing the finger and the table
    // hears nothing.
    drag({110, 110}, {300, 120}, 1);
    EXPECT_THAT(heard, ElementsAre("card down", "card move outside", "card up outside"));
    EXPECT_EQ(lastPoint, Vec2(300, 120));
}

TEST_F(Touches, LevelsVisibilityPickabilityAndClipsDecideWhatIsHit) {
    // The group is only 10 by 10 while its child is 100 by 100. The point tested, (150, 150), lies
    // in the child but outside the group, which shows that a parent limits nothing until it clips.
    auto& group = box(root(), {100, 100, 10, 10});
    auto& child = button(group, {0, 0, 100, 100});
    auto& cover = button(root(), {0, 0, 500, 500});
    const auto touched = [] { return hitTest({150, 150}).touched; };
    EXPECT_EQ(touched(), &cover);
    // The level lifts the group with its child above the cover that was added later.
    group.setLevel(1);
    EXPECT_EQ(touched(), &child);

    group.setPickable(false);
    EXPECT_EQ(touched(), &cover);
    group.setPickable(true);
    group.hide();
    EXPECT_EQ(touched(), &cover);
    // The clip reaches to 160 in both directions, so (150, 150) is still inside it; clipping to
    // the group's own bounds would end at 110.
    group.show().setClip({100, 100, 60, 60});
    EXPECT_EQ(touched(), &child);
    EXPECT_EQ(visibleRect(child), Rect(100, 100, 60, 60));
    group.setClipToBounds(true);
    EXPECT_EQ(touched(), &cover);
    // An empty callback takes the handler away, and the cover is no longer a target.
    cover.setEventTouch({});
    EXPECT_EQ(touched(), nullptr);
}

TEST_F(Touches, AMovingDrawingIsHitWhereItIsDrawn) {
    auto& card = button(root(), {0, 100, 100, 20});
    card.addPropTranslate(1, {.duration = 1s, .to = {1000, 0}});
    card.addPropRotateSolid(2, 90, kCenterDrawing);
    advance(500ms);
    // Half way along, the card's centre is at (550, 110). Turned upright it covers x 540 to 560
    // and y 60 to 160, so this point is hit, while (590, 110) would be hit only if the turn were
    // ignored.
    EXPECT_EQ(hitTest({550, 150}).touched, &card);
    EXPECT_EQ(hitTest({590, 110}).touched, nullptr);
    // A scale of zero leaves no area to hit and no way to map a point back into the card.
    card.addPropScaleSolid(3, 0);
    EXPECT_EQ(hitTest({500, 100}).touched, nullptr);
}

TEST_F(Touches, AListIsDraggedThroughItsButtonsButNotThroughAPopup) {
    auto& list = box(root(), {0, 0, 300, 300});
    list.setEventDrag(record("list"));
    button(list, {0, 0, 300, 100});
    tap({10, 10});
    // A touch handler and a drag handler higher up both hear the same finger, the inner one first.
    EXPECT_THAT(heard, ElementsAre("button down", "list down", "button up", "list up"));

    heard.clear();
    box(root(), {0, 0, 1280, 720}).swallowTouches();
    drag({10, 10}, {10, 200});
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Touches, AHandlerMayDestroyEverythingUnderTheFinger) {
    button(root(), {0, 0, 300, 300}, "beneath");
    auto& popup = box(root(), {0, 0, 300, 300});
    popup.setEventDrag(record("popup"));
    auto& close = box(popup, {0, 0, 50, 50});
    close.setEventTouch({close, [&](const TouchEvent& event) {
                             // Destroys the drawing whose handler is running, and its parent. The
                             // popup's drag handler must then stay silent, and the rest of the
                             // gesture must not fall through to "beneath".
                             popup.destroy();
                             heard.push_back(event.first->alive() ? "alive" : "closed");
                         }});
    drag({10, 10}, {20, 20});
    EXPECT_THAT(heard, ElementsAre("closed"));
}

class DoubleClicks : public Touches {
protected:
    DoubleClicks() { button(root(), {0, 0, 100, 100}, "card").setEventDoubleClick(record("double")); }
};

TEST_F(DoubleClicks, ASingleTapLiftsWhenTheWindowEnds) {
    tap({10, 10});
    advance(400ms);
    // The lift is held back because a second tap could still follow; the window closes between 400
    // and 500 ms.
    EXPECT_THAT(heard, ElementsAre("card down"));
    advance(100ms);
    EXPECT_THAT(heard, ElementsAre("card down", "card up"));
}

TEST_F(DoubleClicks, TwoTapsGiveADoubleClickInPixelsAndNoLift) {
    tap({10, 10});
    tap({10, 10});
    advance(1s);
    EXPECT_THAT(heard, ElementsAre("card down", "card down", "double up"));
    // The double click reports pixels, twice the 10 units tapped, whereas an ordinary touch
    // reports design units.
    EXPECT_EQ(lastPoint, Vec2(20, 20));
}

TEST_F(DoubleClicks, MoreThanTenPixelsMakeAnOrdinaryTouch) {
    press({10, 10});
    // 5 units are exactly 10 pixels and still count as standing still. The next move makes 11, and
    // from there the touch is delivered without delay.
    moveTo({15, 10});
    EXPECT_THAT(heard, ElementsAre("card down"));
    moveTo({15.5, 10});
    lift();
    advance(1s);
    EXPECT_THAT(heard, ElementsAre("card down", "card move", "card up"));
}

TEST_F(DoubleClicks, ACancelledTouchDoesNotComeBackAsATap) {
    press({10, 10});
    cancelTouch();
    advance(1s);
    // The cancel arrives instead of a held-back lift, and no "card up" follows once the window is
    // over.
    EXPECT_THAT(heard, ElementsAre("card down", "card cancel"));
}

} // namespace
} // namespace core
