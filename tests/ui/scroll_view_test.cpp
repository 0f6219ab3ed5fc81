/*
 * Exercises scrolling containers through simulated touches and the engine's clock: a list that
 * stacks its rows, a free scroll view, a text view and a tab view. Rows go into the list through
 * one helper and their positions are read back in absolute coordinates, which include the scroll
 * offset. Gestures end either at rest or with a fling, and a test that depends on the outcome
 * settles or advances the clock before it checks.
 */
#include "ui/scroll_view.h"

#include "ui/button.h"
#include "ui/context.h"
#include "ui/scroll_bar.h"
#include "ui/tab_view.h"
#include "ui/text_view.h"
#include "ui/widget_test.h"

namespace ui {
namespace {

class ScrollViewTest : public WidgetTest {
protected:
    void addRows(std::initializer_list<float> heights) {
        for (const float height : heights)
            rows.push_back(&view.addChild(box(300, height)));
    }

    // The view's top is at 0, so a row's absolute top is its place in the content plus the offset,
    // which is negative once scrolled down.
    float topOf(std::size_t row) const { return rows[row]->getAbsolutePos().y; }

    ScrollViewEx& view = root().add<ScrollViewEx>(Rect(0, 0, 300, 300), true);
    std::vector<DrawingBase*> rows;
};

TEST_F(ScrollViewTest, StacksRowsAndScrollsOnlyWhileTheyOverflow) {
    addRows({80, 100, 120});
    // 80 + 100 + 120 is exactly the frame's 300, which does not count as overflow; the next 60
    // does, and allows an offset down to -60.
    EXPECT_FALSE(view.hasScroller());
    addRows({60});
    EXPECT_EQ(topOf(3), 300);
    EXPECT_EQ(view.getChildren(), rows);

    view.gotoBottom();
    EXPECT_EQ(topOf(0), -60);

    rows[1]->hide();
    // Without the hidden row 260 remain, so the scroller goes and the offset returns to 0.
    view.reposition();
    EXPECT_FALSE(view.hasScroller());
    EXPECT_EQ(topOf(2), 80);
}

TEST_F(ScrollViewTest, AFreeViewReachesItsFarthestChildAndForgetsItWhenEmptied) {
    auto& strip = root().add<ScrollView>(Rect(0, 0, 100, 50));
    strip.setDirection(kHorizontal);
    // The nearer child comes last, so the length must be the farthest edge, 90 + 30 = 120, and not
    // the latest one, 60 + 30 = 90.
    for (const float x : {90.f, 60.f}) {
        auto child = box(30, 30);
        child->setX(x);
        strip.addChild(std::move(child));
    }
    EXPECT_EQ(strip.getViewLength(), 120);

    strip.removeAllChildren();
    EXPECT_EQ(strip.getViewLength(), 0);
}

TEST_F(ScrollViewTest, AFlingIsTimedByTheEnginesClock) {
    addRows({3000});
    // Eighteen frames are 300 ms of the game's time and next to none of the processor's.
    drag({100, 290}, {100, -10}, 17);
    settle();
    // 300 units in 300 ms is a speed of 1 per ms, which adds a glide of 100 to the drag.
    EXPECT_NEAR(view.getOffset(), -400, 1);
}

TEST_F(ScrollViewTest, AButtonThatTheListCarriesAwayIsHeardButNotClicked) {
    int sounds = 0;
    int clicks = 0;
    hooks().playClickSound = {root(), [&] { ++sounds; }};
    auto& button = view.add<Button>(imageFile({300, 900}));
    button.setOnClick({root(), [&] { ++clicks; }});

    // The button moves along with the finger and stays under it, so the distance alone decides: 49
    // is still a click, 51 is not. The sound plays both times.
    pull({100, 200}, {0, -49});
    EXPECT_EQ(clicks, 1);
    pull({100, 200}, {0, -51});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 2);
}

TEST_F(ScrollViewTest, SignalsOnceForEachPullBeyondTheEnd) {
    int signals = 0;
    addRows({350});
    view.setOnReachBottom({root(), [&] { ++signals; }});

    press({100, 250});
    // The end lies at 300 - 350 = -50. From 250 to 200 just touches it, 190 passes it and signals,
    // and 160 stays quiet within the same pull. Only after 210 has brought the content back inside
    // does 180 signal again.
    const std::pair<float, int> steps[] = {{200, 0}, {190, 1}, {160, 1}, {210, 1}, {180, 2}};
    for (const auto& [y, expected] : steps) {
        moveTo({100, y});
        EXPECT_EQ(signals, expected) << y;
    }
}

TEST_F(ScrollViewTest, MayBeDestroyedByItsOwnSignal) {
    addRows({350});
    const Weak<ScrollView> watched = view;
    view.setOnReachBottom({root(), [this] { view.destroy(); }});
    // The finger moves 40, short of the end at -50, so the signal comes from the glide after
    // release and the view dies in the middle of its own motion.
    drag({100, 250}, {100, 210}, 1);
    settle();
    EXPECT_FALSE(watched);
}

TEST_F(ScrollViewTest, GlidesAnItemIntoView) {
    addRows({280, 50, 400});
    // Row 0 is already in sight and causes no movement. Row 1 ends at 330 and needs 30 more.
    view.scrollItemToView(*rows[0]);
    view.scrollItemToView(*rows[1]);
    advance(120ms);
    EXPECT_EQ(view.getOffset(), -30);

    // Taller than the frame, row 2 cannot fit whole, so its top is aligned.
    view.scrollItemToView(*rows[2]);
    advance(120ms);
    EXPECT_EQ(topOf(2), 0);
}

TEST_F(ScrollViewTest, RowsGlideIntoTheGapOfARemovedOne) {
    addRows({100, 40, 300});
    view.removeChild(*rows[1], 40);
    advance(110ms);
    // Row 2 began at 140 and has covered 30 of the 40 it has to close.
    EXPECT_EQ(topOf(2), 110);
    advance(100ms);
    EXPECT_EQ(topOf(2), 100);
    EXPECT_EQ(view.getViewLength(), 400);
}

TEST_F(ScrollViewTest, TheBarFollowsIsSqueezedAtAnEndAndFades) {
    view.setScrollBarWidth(8);
    addRows({600});
    ScrollBar& bar = *view.getScrollBar();
    EXPECT_FALSE(bar.getVisible());

    view.scrollWithDistance(-330);
    EXPECT_TRUE(bar.getVisible());
    // In proportion the bar would be 300 * 300 / 600 = 150 long. At 30 beyond the end it shrinks
    // to 135 and still touches the bottom, 165 + 135 = 300.
    EXPECT_EQ(bar.getScreenRect(), Rect(292, 165, 8, 135));
    advance(300ms);
    EXPECT_EQ(bar.getPose().opacity, 0);

    view.setScrollBarWidth(0);
    EXPECT_EQ(view.getScrollBar(), nullptr);
}

TEST_F(ScrollViewTest, TellsWhichEndItSpringsBackFrom) {
    std::vector<std::pair<ScrollerStatus, Align>> calls;
    addRows({400});
    view.setOnMarginRebounding({root(), [&](ScrollerStatus status, Align end) { calls.emplace_back(status, end); }});
    pull({100, 100}, {0, 50});
    settle();
    EXPECT_THAT(calls,
                ElementsAre(std::pair(kScrollerStatusStart, kAlignTop), std::pair(kScrollerStatusStop, kAlignTop)));
}

using TextViewTest = WidgetTest;

TEST_F(TextViewTest, KeepsItsHeightAndScrollsUnlessAskedToFit) {
    const std::string words = "one two three four five six seven eight nine ten eleven twelve";
    auto& view = root().add<TextView>("", TextOptions{.size = {200, 0}, .fontSize = 24});
    const Size oneLine = view.getSize();
    EXPECT_EQ(view.getText(), " ");

    view.setText(words);
    // New text leaves the height alone; only the explicit height of 0 below makes the view fit its
    // lines.
    EXPECT_EQ(view.getSize(), oneLine);
    pull({50, 25}, {0, -20});
    EXPECT_NEAR(view.getOffset(), -20, 1);

    view.setText(words, {.height = 0});
    EXPECT_GT(view.getSize().height, 3 * oneLine.height);
    EXPECT_FALSE(view.hasScroller());

    const float narrow = view.getTextSize().height;
    view.setWidth(600);
    EXPECT_LT(view.getTextSize().height, narrow);
}

class TabViewTest : public WidgetTest {
protected:
    TabViewTest() {
        tabs.setDirection(kHorizontal);
        tabs.setScrollAlways(true);
        // The first tab is added before the callback is set, so it never appears in the recorded
        // changes.
        tabs.addTab(box(600, 200));
        tabs.setTabChangedCallback({root(), [this](int now, int before) { changes.emplace_back(now, before); }});
        tabs.setArriveStartCallback({root(), [this] { arrivals += "start "; }});
        tabs.setArriveEndCallback({root(), [this] { arrivals += "end "; }});
    }

    void turn(float distance) {
        pull({300, 100}, {distance, 0});
        settle();
    }

    TabViewEx& tabs = root().add<TabViewEx>(Rect(0, 0, 600, 200));
    std::vector<std::pair<int, int>> changes;
    std::string arrivals;
};

TEST_F(TabViewTest, PagesSnapAndEveryStopIsReported) {
    tabs.addTab(box(600, 200));
    EXPECT_EQ(tabs.addTab(box(600, 200)), 3);
    // A page turns past 35 percent of 600, which is 210: 240 reaches tab 2, while 150 falls back
    // and is reported as 2 to 2. Tab numbers start at 1, so 4 is out of range and reports nothing.
    turn(-240);
    turn(-150);
    tabs.scrollToTabIndex(4);
    tabs.scrollToTabIndex(3);

    EXPECT_THAT(changes, ElementsAre(std::pair(2, 1), std::pair(2, 2), std::pair(3, 2)));
    EXPECT_EQ(tabs.getTab(3)->getAbsolutePos().x, 0);
    EXPECT_EQ(arrivals, "");

    const auto removed = tabs.removeTab(*tabs.getTab(2));
    settle();
    EXPECT_TRUE(removed);
    // The tab on show was 3 and moves up to 2, without leaving its place on screen.
    EXPECT_EQ(tabs.getCurIndex(), 2);
    EXPECT_EQ(tabs.getTab(2)->getAbsolutePos().x, 0);
}

TEST_F(TabViewTest, APullOfMoreThanAHundredBeyondAnEndArrivesThere) {
    // With a single tab both ends are at hand; exactly 100 is not yet enough in either direction.
    for (const float distance : {-100.f, -110.f, 100.f, 110.f})
        turn(distance);
    EXPECT_EQ(arrivals, "end start ");
}

} // namespace
} // namespace ui
