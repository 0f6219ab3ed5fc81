/*
 * Checks how a text node sizes itself with and without a box, and how one toast gives way to the
 * next. The tests build nodes under root() or through the Toast singleton and compare geometry on
 * a screen whose centre is (640, 360). Time passes only through advance(), so the toast checks sit
 * at exact moments.
 */
#include "ui/text.h"

#include "ui/toast.h"
#include "ui/ui_config.h"
#include "ui/widget_test.h"

namespace ui {
namespace {

using TextTest = WidgetTest;

TEST_F(TextTest, WithoutABoxItIsAsWideAsItsLettersAndStaysCentred) {
    auto& text = root().add<Text>("5");
    text.setAlign(kAlignCenter);
    const Rect brief = text.getScreenRect();

    text.setText("1,284,500");
    EXPECT_GT(text.getSize().width, 4 * brief.width);
    EXPECT_EQ(text.getScreenRect().center(), Vec2(640, 360));
    text.setText("5");
    EXPECT_EQ(text.getScreenRect(), brief);
    text.setText("");
    EXPECT_EQ(text.getText(), " ");
}

TEST_F(TextTest, ALineThatIsTooWideGrowsShrinksOrIsCut) {
    const std::string name = "สมชาย ใจดีมากมาย";
    auto& text = root().add<Text>(name, TextOptions{.size = {160, 50}, .fontSize = 30});
    const auto fontSize = [&] { return text.getRes<ResText>().getStyle().fontSize; };
    EXPECT_TRUE(text.runsOutOfBox());

    // Shrink has to come last, because the longer and shorter strings after the loop are still
    // laid out with it.
    for (const TextFit fit : {TextFit::Cut, TextFit::Shrink}) {
        text.setFit(fit);
        EXPECT_FALSE(text.runsOutOfBox());
        EXPECT_EQ(text.getSize(), Size(160, 50));
        EXPECT_EQ(fontSize() < 30, fit == TextFit::Shrink);
    }

    text.setText(name + name + name);
    EXPECT_EQ(fontSize(), 16);
    EXPECT_FALSE(text.runsOutOfBox());
    // The size returns to 30, so a shrink starts from the requested size and not from the 16
    // reached before.
    text.setText("ก");
    EXPECT_EQ(fontSize(), 30);
}

using ToastTest = WidgetTest;

TEST_F(ToastTest, ANewToastReplacesTheOldOneAndStaysItsFullTime) {
    defaults().toast.image = imageFile({200, 60});
    Toast::getInstance().showText("first");
    advance(1s);
    Toast::getInstance().showText("second", {.size = {300, 36}});
    // The first toast was shown 2.4 s ago and the second 1.4 s ago, so a timer left over from the
    // first would already have removed the second.
    advance(1400ms);
    ASSERT_EQ(root().getChildren().size(), 1u);
    EXPECT_EQ(root().getChildren()[0]->getScreenRect(), Rect(470, 330, 340, 60));
    advance(120ms);
    EXPECT_THAT(root().getChildren(), IsEmpty());

    Toast::getInstance().registerView("box", [](std::string_view) { return box(10, 10); });
    Toast::getInstance().showView("box");
    EXPECT_EQ(root().getChildren().size(), 1u);
    Toast::getInstance().showView("unknown");
    EXPECT_THAT(root().getChildren(), IsEmpty());
}

} // namespace
} // namespace ui
