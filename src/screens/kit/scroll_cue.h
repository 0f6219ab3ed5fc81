#pragma once

namespace ui {
class ScrollViewEx;
}

namespace screens {

/// Puts a chevron over the foot of a vertical list that has no scroll bar, in the list's parent, while rows lie below
/// its frame; a tap on it brings the next frame's worth into view. Call it once the list has its rows, for one list of
/// a parent.
void addScrollCue(ui::ScrollViewEx& list);
/// Shows or hides the list's chevron after its rows have grown or shrunk without a scroll.
void refreshScrollCue(ui::ScrollViewEx& list);

} // namespace screens
