/*
 * Drives a single-line and a multi-line edit box against the engine's text editor and checks what
 * they show, hold and report. A test taps a box to open the editor, sets text there and confirms
 * or cancels; the callback given to both boxes appends to the changes list. The iOS fixture runs
 * the same boxes on a larger screen, where a native view lies over the box and native calls shift
 * the scene.
 */
#include "ui/edit_box.h"

#include "core/dict.h"
#include "core/event_dispatcher.h"
#include "core/events.h"
#include "ui/context.h"
#include "ui/widget_test.h"

namespace ui {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGrey{128, 128, 128};

class EditBoxTest : public WidgetTest {
protected:
    explicit EditBoxTest(engine::Options options = {}) : WidgetTest(std::move(options)) {
        line.setPos(100, 100);
        view.setPos(100, 300);
        // Both boxes exist by now, because members are initialised before the constructor's body
        // runs.
        for (EditBox* box : std::initializer_list<EditBox*>{&line, &view}) {
            box->setHintText("hint");
            box->setOnTextChange({root(), [this](const std::string& text) { changes.push_back(text); }});
        }
    }

    void enter(DrawingBase& box, const std::string& text) {
        tap(box);
        editor.setText(text);
        editor.confirm();
    }

    engine::TextEditor& editor = engine.editor();
    EditText& line = root().add<EditText>("", TextOptions{.size = {200, 40}, .fontSize = 20, .color = kRed});
    EditTextView& view = root().add<EditTextView>("", TextOptions{.size = {200, 90}, .fontSize = 20, .color = kRed});
    std::vector<std::string> changes;
};

TEST_F(EditBoxTest, ShowsWhatWasConfirmedAndTheHintWhenThatIsEmpty) {
    enter(line, "สวัสดี");
    enter(view, "ครับ");
    EXPECT_EQ(line.shownText(), "สวัสดี");
    EXPECT_EQ(view.getStyle().color, kRed);

    // Confirming nothing is reported in two ways: the EditText passes a single space, the
    // EditTextView an empty string.
    enter(line, "");
    enter(view, "");
    EXPECT_EQ(line.shownText(), "hint");
    EXPECT_EQ(view.getStyle().color, kGrey);
    EXPECT_THAT(changes, ElementsAre("สวัสดี", "ครับ", " ", ""));
}

TEST_F(EditBoxTest, CancellingChangesNothing) {
    line.setText("kept");
    line.setMaxLength(35);
    tap(line);
    EXPECT_EQ(editor.request().text, "kept");
    EXPECT_EQ(editor.request().maxLength, 35);
    editor.setText("dropped");
    editor.cancel();
    EXPECT_EQ(line.getText(), "kept");
    EXPECT_THAT(changes, IsEmpty());
}

// Moving 6 along x is a drag and opens nothing, while 5 along both axes still counts as a tap.
TEST_F(EditBoxTest, OnlyATapOnAnEnabledBoxOpensTheEditorAndDestructionClosesIt) {
    drag({150, 120}, {156, 120}, 1);
    view.setEnable(false);
    tap(view);
    EXPECT_FALSE(editor.isOpen());

    drag({150, 120}, {155, 125}, 1);
    EXPECT_TRUE(editor.isOpen());
    line.destroy();
    EXPECT_FALSE(editor.isOpen());
}

TEST_F(EditBoxTest, AnOldHintNeverBecomesTheText) {
    line.setHintText("other");
    line.setTextColor({0, 0, 255});
    EXPECT_EQ(line.getText(), " ");
    EXPECT_EQ(line.shownText(), "other");

    // Set to empty from code, the EditText falls back to its hint but the EditTextView shows a
    // space.
    line.setText("");
    view.setText("");
    EXPECT_EQ(line.shownText(), "other");
    EXPECT_EQ(view.shownText(), " ");
}

TEST_F(EditBoxTest, APasswordIsNeverShown) {
    line.setInputType(kEditBoxInputFlagPassword);
    enter(line, "a b1");
    EXPECT_EQ(editor.request().flag, kEditBoxInputFlagPassword);
    // Four characters, one of them a space, give three stars.
    EXPECT_EQ(line.shownText(), "***");
    EXPECT_EQ(line.getText(), "a b1");
}

class IosEditBoxTest : public EditBoxTest {
protected:
    IosEditBoxTest() : EditBoxTest({.screen = {1920, 1080}, .platform = kPlatformIOS}) {}

    static void moveView(std::optional<base::Json> answer) { dispatch(Event::Call{"moveView", std::move(answer)}); }
};

TEST_F(IosEditBoxTest, TellsTheNativeViewWhereItIsAndGoesBlankUnderIt) {
    line.setText("old");
    line.setMinLength(6, "too short");
    drag({150, 120}, {170, 120}, 1);

    const Dict record("inputEditExTable");
    // The record is in screen pixels, 1.5 times the layout's units: x 100 becomes 150, width 200
    // becomes 300, font size 20 becomes 30.
    EXPECT_EQ(record.getDouble("editTextRectX"), 150);
    EXPECT_EQ(record.getDouble("editTextRectW"), 300);
    EXPECT_EQ(record.getInt("editTextFontSize"), 30);
    EXPECT_EQ(record.getInt("editTextFontColor"), 0xff0000);
    EXPECT_EQ(record.getInt("minLength"), 6);
    EXPECT_EQ(line.shownText(), " ");

    editor.cancel();
    // Here the callback has run with the kept text, whereas cancelling in the base fixture reports
    // nothing.
    EXPECT_THAT(changes, ElementsAre("old"));
}

TEST_F(IosEditBoxTest, TheSceneMakesRoomForTheKeyboardUntilItOrTheBoxGoes) {
    int hidden = 0;
    hooks().hideEditTextView = {root(), [&] { ++hidden; }};
    tap(line);

    moveView(base::Json{{"offset", 300}});
    // A call without an answer leaves the scene where the last one put it: 300 screen pixels / 1.5
    // = 200 units up.
    moveView(std::nullopt);
    EXPECT_EQ(root().getPos(), Vec2(0, -200));
    EXPECT_FALSE(root().getPickable());
    moveView(base::Json{{"isHideKeyboard", 1}});
    EXPECT_EQ(root().getPos(), Vec2(0, -50));
    EXPECT_TRUE(root().getPickable());

    moveView(base::Json{{"offset", 300}});
    view.destroy();
    // Destroying the box being edited must undo the shift, or the scene would stay raised and deaf
    // to touches.
    line.destroy();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(root().getPos(), Vec2());
    EXPECT_TRUE(root().getPickable());
}

} // namespace
} // namespace ui
