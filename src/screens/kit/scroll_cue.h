#pragma once

namespace ui {
class ScrollViewEx;
}

namespace screens {

/// Puts a chevron over the foot of a vertical list that has no scroll bar, in the list's parent, while rows lie below
/// its frame; a tap on it brings the next frame's worth into view. Call it once the list has its rows.
void addScrollCue(ui::ScrollViewEx& list);

} // namespace screens
