/*
 * Drives the notice bar and the loading shade through simulated stretches of time and reads the
 * visible text and positions from the node tree. AlarmTip is used through static calls that act on
 * one bar: play replaces what is showing, while added rows wait behind it. ToastShade is added to
 * the root as a node, played and stopped.
 */
#include "common/string_tables.h"
#include "effects/alarm_tip.h"
#include "effects/toast_shade.h"
#include "strings/common.h"
#include "support/runtime_test.h"
#include "ui/text.h"

namespace effects {
namespace {

class AlarmTipTest : public support::RuntimeTest {
protected:
    core::DrawingBase& bar() { return root().find("AlarmTip"); }

    // Searches depth first and returns the first node that shows text, or null when the whole
    // branch shows none.
    static core::DrawingBase* firstText(core::DrawingBase& node) {
        if (!node.shownText().empty())
            return &node;
        for (core::DrawingBase* child : node.getChildren()) {
            if (core::DrawingBase* text = firstText(*child))
                return text;
        }
        return nullptr;
    }

    // A hidden bar reads as an empty string. A visible one must contain a text, since the result
    // of the search is used directly.
    std::string onShow() { return bar().getVisible() ? firstText(bar())->shownText() : ""; }

    static void queue(std::string_view text) { AlarmTip::add_textnode(core::make<ui::Text>(text)); }
};

TEST_F(AlarmTipTest, ANewNoticeTakesOverAndStandsItsFullTime) {
    AlarmTip::play("first");
    advance(1s);
    // The percent sign shows that the text is not treated as a format. The empty notice after it
    // must leave this one in place.
    AlarmTip::play("100%s");
    AlarmTip::play("");
    // The time counts from the second notice's own start: 2950 ms on, it still stands at the top,
    // by 3200 ms it is sliding out and at 3400 ms it is gone.
    advance(2950ms);
    EXPECT_EQ(onShow(), "100%s");
    EXPECT_EQ(bar().getAbsolutePos().y, 0);

    advance(250ms);
    EXPECT_LT(bar().getAbsolutePos().y, -30);
    advance(200ms);
    EXPECT_EQ(onShow(), "");
}

TEST_F(AlarmTipTest, ALongTextScrollsToItsEndAndGetsNoButtons) {
    AlarmTip::play2Btn(std::string(60, 'W'), "common/btn_refuse.png", "common/btn_accept.png", {});
    EXPECT_EQ(bar().findChildByName("btn_first"), nullptr);
    const core::Rect frame = bar().getScreenRect();
    const core::DrawingBase& text = *firstText(bar());
    EXPECT_EQ(text.getScreenRect().x, frame.x + 50);

    // The text starts 50 from the left edge and stops with its end 100 before the right one, so it
    // travels 50 + width - (frame - 100). A text of 1000 in a frame of 600 would move 550, which
    // at 15 ms each takes 8250 ms.
    const int distance = static_cast<int>(text.getSize().width - frame.width + 150);
    advance(375ms + distance * 15ms + 1400ms);
    EXPECT_NEAR(text.getScreenRect().right(), frame.right() - 100, 1);
    EXPECT_EQ(bar().getAbsolutePos().y, 0);
    advance(550ms);
    EXPECT_EQ(onShow(), "");
}

TEST_F(AlarmTipTest, QueuedRowsWaitTheirTurnAndOnlyTheOneOnShowIsLost) {
    for (const char* row : {"a", "b", "c"})
        queue(row);
    EXPECT_EQ(onShow(), "a");
    advance(3400ms);
    EXPECT_EQ(onShow(), "b");

    AlarmTip::play("urgent");
    queue("d");
    std::string shown;
    for (int notice = 0; notice < 4; ++notice) {
        shown += onShow() + ' ';
        advance(3400ms);
    }
    // The urgent notice replaces b, which does not come back, while c keeps its place ahead of d.
    // The fourth turn finds nothing on show and adds only its space, hence the two at the end.
    EXPECT_EQ(shown, "urgent c d  ");
}

TEST_F(AlarmTipTest, AButtonReportsItsNumberAndTheQueueGoesOnAfterStop) {
    std::optional<AlarmTip::Choice> chosen;
    const auto onChoice = [&](AlarmTip::Choice choice) {
        chosen = choice;
        // Stopping from inside the choice handler must work, and it lets the queued row take over.
        AlarmTip::stop();
    };
    AlarmTip::play2Btn("friend?", "common/btn_refuse.png", "common/btn_accept.png", {root(), onChoice});
    queue("gift");
    tap(bar().find("btn_second"));
    EXPECT_EQ(chosen, AlarmTip::Choice::Second);
    EXPECT_EQ(onShow(), "gift");

    AlarmTip::release();
    AlarmTip::play("again");
    EXPECT_EQ(onShow(), "again");
}

// The answers are whole touch targets, yet the bar's frame shows above and below them: a friend request and a
// room invitation alike.
TEST_F(AlarmTipTest, TheAnswersAreFullTouchTargetsStandingInsideTheBarsFrame) {
    for (const char* first : {"common/btn_refuse.png", "common/btn_ignore.png"}) {
        AlarmTip::play2Btn("friend?", first, "common/btn_accept.png", {});
        const core::Rect frame = bar().getScreenRect();
        for (const char* name : {"btn_first", "btn_second"}) {
            const core::Rect button = bar().find(name).getScreenRect();
            EXPECT_GE(button.height, 56) << first << " " << name;
            // A button of at least 56 with 12 free above and below means a bar at least 80 high.
            EXPECT_GE(button.y - frame.y, 12) << first << " " << name << " against the frame's top";
            EXPECT_GE(frame.bottom() - button.bottom(), 12) << first << " " << name << " against the frame's foot";
        }
        // Takes the bar down, so that the second pair of buttons is measured on a new notice.
        AlarmTip::release();
    }
}

using ToastShadeTest = support::RuntimeTest;

TEST_F(ToastShadeTest, TheMarksCircleTheSpadeAndTheDotsCountUntilItIsPlayedAgain) {
    common::loadStringTables();
    auto& shade = root().add<ToastShade>(ToastShadeOptions{.isShowBg = true, .loadingText = "x", .isTextAnim = true});
    const auto mark = [&] {
        return shade.find("loading_white1").getScreenRect().center() -
               shade.find("view_loading").getScreenRect().center();
    };
    const auto text = [&] { return shade.find("text_loading").shownText(); };

    shade.play();
    advance(500ms);
    // The counts fit one dot every 200 ms: two at 500 ms, six at 1250 ms, and none again by 1450
    // ms, after the seventh step.
    EXPECT_EQ(text(), STR_LOAING.text() + "..");
    EXPECT_NEAR(mark().y, 50, 4);

    shade.play();
    EXPECT_EQ(text(), STR_LOAING.text());
    // Playing again puts the mark back to its starting point straight above the centre, from where
    // half a second had carried it to the bottom.
    EXPECT_EQ(mark(), core::Vec2(0, -54));
    advance(1250ms);
    EXPECT_EQ(text(), STR_LOAING.text() + "......");
    advance(200ms);
    EXPECT_EQ(text(), STR_LOAING.text());

    shade.stop();
    EXPECT_FALSE(shade.find("shade_bg").isShown());
}

} // namespace
} // namespace effects
