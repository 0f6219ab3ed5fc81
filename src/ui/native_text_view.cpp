/*
 * Carries an edit box's settings to the native text view and moves the scene when that view
 * reports back. placeOver() should come before open(), which writes the stored rectangle and the
 * options into a named record. Answers arrive as "moveView" calls, and their pixel offsets are
 * turned into layout units to lift the root node.
 */
#include "ui/native_text_view.h"

#include "base/log.h"
#include "core/dict.h"
#include "core/display.h"
#include "core/event_dispatcher.h"
#include "core/events.h"
#include "core/root_node.h"
#include "ui/context.h"
#include "ui/edit_box.h"

namespace ui {
namespace {

/// Pixels, for an answer that names none.
constexpr double kUsualLift = 75;

} // namespace

NativeTextView::NativeTextView() : m_root(getRootNode()) {
    listen<Event::Call>(*this, [this](const Event::Call& call) {
        if (call.key == "moveView" && call.data)
            nativeEditViewMove(*call.data);
    });
}

void NativeTextView::dtor() {
    // If the box goes away while its editor is open, the root would otherwise stay lifted and deaf
    // to touches. The root is held weakly and may be gone already.
    if (m_open && m_root) {
        hooks().hideEditTextView();
        moveRootView(0, true);
    }
}

void NativeTextView::placeOver(const DrawingBase& box) {
    const float scale = display().layoutScale;
    m_rect = Rect(box.getAbsolutePos() * scale, box.getSize() * scale);
}

void NativeTextView::open(const NativeInputOptions& options, float fontSize, Color color) {
    m_open = true;
    const Rect rect = m_rect.value_or(Rect());
    Dict record("inputEditExTable");
    record.setInt("layoutEx", static_cast<int>(options.layoutEx));
    record.setInt("modeEx", static_cast<int>(options.modeEx));
    record.setString("inputTips", options.tips);
    record.setInt("minLength", options.minLength);
    record.setString("minLengthTips", options.minLengthTips);
    record.setDouble("editTextRectX", rect.x);
    record.setDouble("editTextRectY", rect.y);
    record.setDouble("editTextRectW", rect.width);
    record.setDouble("editTextRectH", rect.height);
    record.setInt("editTextFontSize", static_cast<int>(fontSize * display().layoutScale));
    // Red fills bits 16 to 23, green 8 to 15 and blue 0 to 7: 255, 128, 0 gives 16744448.
    record.setInt("editTextFontColor", color.r << 16 | color.g << 8 | color.b);
    record.setString("TextBoxBackgroundColor", options.backgroundColor);
}

void NativeTextView::nativeEditViewMove(const base::Json& answer) {
    const double offset = answer["offset"].asDouble(kUsualLift);
    base::log::debug("offset:{}", offset);
    // At a layoutScale of 2, an offset of 150 pixels lifts the root by 75.
    moveRootView(offset / display().layoutScale, answer["isHideKeyboard"].asInt() == 1);
}

void NativeTextView::moveRootView(double offset, bool keyboardHidden) {
    // The scene takes touches only while the keyboard is hidden.
    m_root->setPickable(keyboardHidden);
    // Up is negative y; an offset of 0 or less puts the root back at the origin.
    m_root->setPos({0, offset > 0 ? -offset : 0});
}

} // namespace ui
