#pragma once

#include "ui/types.h"

#include <optional>

namespace base {
class Json;
}

namespace ui {

struct NativeInputOptions;

/// An edit box's dealings with the text view that iOS lays over it: where that goes, and how the scene makes room for
/// the keyboard.
class NativeTextView : public Object {
public:
    NativeTextView();

    void placeOver(const DrawingBase& box);
    bool isPlaced() const { return m_rect.has_value(); }

    /// Leaves the native side what it reads when the editor opens.
    void open(const NativeInputOptions& options, float fontSize, Color color);
    void answered() { m_open = false; }

private:
    void dtor() override;
    void nativeEditViewMove(const base::Json& answer);
    void moveRootView(double offset, bool keyboardHidden);

    Weak<DrawingBase> m_root;
    std::optional<Rect> m_rect; ///< in pixels
    bool m_open = false;
};

} // namespace ui
