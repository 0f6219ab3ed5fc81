/*
 * Checks the check boxes, radio buttons, slider, switch and spinner by touching them at known
 * points and comparing what their callbacks report with the state they hold. Most tests collect
 * the reports in a list or string, so a missing, repeated or unwanted report shows up as well as a
 * wrong one. Changes made by code are mixed with taps to tell which of them are reported. Where a
 * control animates, the test advances the time itself.
 */
#include "base/log.h"
#include "ui/check_box.h"
#include "ui/radio_button.h"
#include "ui/slider.h"
#include "ui/spinner.h"
#include "ui/switch.h"
#include "ui/widget_test.h"

namespace ui {
namespace {

using testing::DoubleNear;

class GroupTest : public WidgetTest {
protected:
    template <class Item>
    void fill(GroupNode& group) {
        // The items are 40 high and 100 apart, so a tap meets only one of them.
        for (const float y : {0.f, 100.f, 200.f})
            group.add<Item>(images).setY(y);
    }

    ItemImages images{imageFile({40, 40}), imageFile({40, 40})};
};

TEST_F(GroupTest, ABoxReportsToItsGroupOrElseItself) {
    std::string heard;
    auto& group = root().add<CheckBoxGroup>();
    fill<CheckBox>(group);
    auto& third = *group.getCheckBox(3);
    auto& label = third.addChild(box(100, 40)).pos(50, 0);
    // The third box has a callback of its own too, which stays silent as long as the box is in the
    // group.
    group.setOnChange({root(), [&](int position, bool on) { heard += std::to_string(position) + (on ? "+" : "-"); }});
    third.setOnChange({root(), [&](bool on) { heard += on ? "on" : "off"; }});

    tap(*group.getItem(1));
    // The label is a child of the third box, so a tap on it counts for the box.
    tap(label);
    // Removing hands over the box and reset() destroys it. Positions close up: the third box is
    // now the second, and the result reads 1, 2.
    group.removeCheckBoxByIndex(2).reset();
    EXPECT_THAT(group.getResult(), ElementsAre(1, 2));
    EXPECT_EQ(group.getCheckBoxIndex(third), 2);

    root().addChild(group.removeCheckBox(third));
    EXPECT_EQ(group.getCheckBox(2), nullptr);
    group.setEnable(false);
    tap(*group.getItem(1));
    tap(third);
    // The tap on the disabled group adds nothing, while the third box, now on its own, reports to
    // its own callback.
    EXPECT_EQ(heard, "1+3+off");
}

TEST_F(GroupTest, RefusesWhatIsNotAnItem) {
    const base::log::Capture log;
    auto& group = root().add<RadioButtonGroup>();
    group.addChild(box(10, 10));
    EXPECT_THAT(group.getChildren(), IsEmpty());
    EXPECT_TRUE(log.contains("The child adding to GroupNode is not a GroupItem"));
}

// The second tap on button 1 changes nothing and is not reported, and neither is the selection of
// button 2 by code.
TEST_F(GroupTest, OneRadioButtonIsSelectedAndOnlyTapsAreReported) {
    std::vector<std::pair<int, std::optional<int>>> changes;
    auto& group = root().add<RadioButtonGroup>();
    fill<RadioButton>(group);
    group.setOnChange({root(), [&](int now, std::optional<int> before) { changes.emplace_back(now, before); }});

    for (const int position : {1, 1, 3})
        tap(*group.getItem(position));
    group.getItem(2)->setChecked(true);
    EXPECT_EQ(group.getResult(), 2);
    EXPECT_EQ(group.isSelected(3), false);
    EXPECT_THAT(changes, ElementsAre(std::pair(1, std::optional<int>()), std::pair(3, std::optional(1))));

    const auto checked = [this] {
        auto button = make<RadioButton>(images);
        button->setChecked(true);
        return button;
    };
    // A checked button added as a child takes over the selection; one added through addButton does
    // not, and button 4 stays selected.
    group.addChild(checked());
    EXPECT_EQ(group.getResult(), 4);
    auto& quiet = group.addButton(checked());
    EXPECT_EQ(group.getButtonIndex(quiet), 5);
    EXPECT_EQ(group.getResult(), 4);
    EXPECT_EQ(group.isSelected(4), true);
    group.removeButton(quiet).reset();
    group.clear();
    EXPECT_EQ(group.getResult(), std::nullopt);
    // The group is empty by now, and the call still returns true.
    EXPECT_TRUE(group.setSelected(4));
}

class SliderTest : public WidgetTest {
protected:
    Slider& addSlider(bool isVertical) {
        const SliderImages images{imageFile({400, 20}), imageFile({400, 20}), imageFile({40, 40})};
        auto& slider = root().add<Slider>(SliderOptions{.images = images, .isVertical = isVertical});
        slider.setPos(100, 490);
        slider.setOnChange({root(), [this](double progress) { changes.push_back(progress); }});
        return slider;
    }

    std::vector<double> changes;
};

TEST_F(SliderTest, TheThumbFollowsTheFingerAndReportsAnEndOnce) {
    Slider& slider = addSlider(false);
    double released = -1;
    slider.setBtnOnClick({root(), [&](double progress) { released = progress; }});
    slider.setProgress(0.5);

    // At 0.5 the thumb's centre is at 300, since the track runs from 100 to 500. The press at 310
    // holds it 10 off centre and does not move it. Going to 410 adds 100 of 400, which gives 0.75;
    // 50 and 20 both lie past the start, so 0 is reported once.
    press({310, 500});
    for (const float x : {410.f, 50.f, 20.f})
        moveTo({x, 500});
    lift();
    EXPECT_THAT(changes, ElementsAre(DoubleNear(0.75, 1e-6), 0));
    EXPECT_EQ(released, 0);
}

TEST_F(SliderTest, APressOnTheTrackJumpsThereAlsoWhenUpright) {
    Slider& slider = addSlider(true);
    // Upright, progress grows from y 500 up to y 100, so a press at 400 gives 100 of 400, or 0.25.
    // The jump itself is not reported, only the move after it.
    press({100, 400});
    EXPECT_NEAR(slider.getProgress(), 0.25, 1e-4);
    EXPECT_THAT(changes, IsEmpty());
    moveTo({100, 200});
    EXPECT_THAT(changes, ElementsAre(DoubleNear(0.75, 1e-4)));
}

class SwitchTest : public WidgetTest {
protected:
    SwitchTest() {
        toggle.setOnChange({root(), [this](bool on) { changes.push_back(on); }});
    }

    // The pictures are declared before the switch because its options copy them while it is being
    // built.
    SwitchImages images{imageFile({100, 40}), imageFile({100, 40}), imageFile({40, 40})};
    Switch& toggle = root().add<Switch>(SwitchOptions{.size = {200, 40}, .images = images});
    std::vector<bool> changes;
};

TEST_F(SwitchTest, KeepsItsProportionsAndTogglesAtThePress) {
    // The requested size is not taken: the width stays 200, and the pictures' proportion of 100 to
    // 40 makes the height 80.
    toggle.setSize(10, 10);
    EXPECT_EQ(toggle.getSize(), Size(200, 80));
    press({20, 20});
    EXPECT_FALSE(toggle.isChecked());
    lift();
    EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(SwitchTest, ASlideIgnoresTouchesAndSetCheckedDropsIt) {
    toggle.setNeedAnimation(true);
    tap(toggle);
    // This tap falls into the slide and is ignored. The switch counts as on until the slide has
    // ended.
    tap(toggle);
    EXPECT_TRUE(toggle.isChecked());
    advance(150ms);
    EXPECT_FALSE(toggle.isChecked());

    tap(toggle);
    // Setting the state drops the slide that the tap began, so it never reports.
    toggle.setChecked(false);
    advance(200ms);
    EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(SwitchTest, APendingSwitchWaitsForRestore) {
    // The switch starts on, so a tap asks for off and the callback returns true, which leaves the
    // switch pending and still on.
    toggle.setPendingCallback({root(), [](bool wanted) { return !wanted; }});
    tap(toggle);
    // While the switch is pending this has no effect.
    toggle.setChecked(false);
    EXPECT_TRUE(toggle.isPending() && toggle.isChecked());
    toggle.restore(true);
    // The first restore has ended the wait, so this one changes nothing.
    toggle.restore(false);
    EXPECT_THAT(changes, IsEmpty());

    tap(toggle);
    toggle.restore(false);
    EXPECT_THAT(changes, ElementsAre(false));
}

using SpinnerTest = WidgetTest;

TEST_F(SpinnerTest, OffersTheOtherRecordsAndSortsThemAfterAChoice) {
    auto& spinner = root().add<Spinner>(std::vector<SpinnerRecord>{{5, "five"}, {3, "three"}, {1, "one"}}, 5);
    const auto chooseRow = [&](float row) {
        tap(Vec2(100, 30));
        advance(220ms);
        // Rows are 62 high and the first is met at y 90, the second at 152. The 220 ms let the
        // list open before the tap.
        tap(Vec2(100, 90 + 62 * row));
        return spinner.getCurrentId();
    };

    // With 5 chosen the rows are 3, 1. After 3 they are sorted to 1, 5, and after 1 to 3, 5, so
    // row 1 leads back to 5, which no longer counts as a change.
    EXPECT_EQ(chooseRow(0), 3);
    EXPECT_TRUE(spinner.getIsChanged());
    EXPECT_EQ(chooseRow(0), 1);
    EXPECT_EQ(chooseRow(1), 5);
    EXPECT_FALSE(spinner.getIsChanged());
}

TEST_F(SpinnerTest, WithoutADefaultItShowsTheFirstRecordAndStaysShut) {
    // No record has the id 0. Had the list opened, the second tap would have chosen 3.
    auto& spinner = root().add<Spinner>(std::vector<SpinnerRecord>{{5, "five"}, {3, "three"}}, 0);
    tap(Vec2(100, 30));
    advance(220ms);
    tap(Vec2(100, 90));
    EXPECT_EQ(spinner.getCurrentId(), 5);
}

} // namespace
} // namespace ui
