#pragma once

namespace ui {
class ScrollViewEx;
}

namespace screens {

/// Puts a chevron over the foot of a vertical list that has no scroll bar, in the list's parent, while rows lie below
/// its frame; a tap on it brings the next frame's worth into view. Call it once the list has its rows, for one list of
/// a parent. Where the parent holds images named "img_fadeTop" and "img_fadeFoot" over the frame's edges, each shows
/// only while rows lie beyond its edge, so that a line cut there fades out rather than ends hard.
/// The chevron stands in the foot's right corner, or in its middle for lists whose rows keep a button of their own
/// at their right end.
enum class CuePlace { Corner, Middle };
void addScrollCue(ui::ScrollViewEx& list, CuePlace place = CuePlace::Corner);
/// Shows or hides the list's chevron and fades after its rows have grown or shrunk without a scroll.
void refreshScrollCue(ui::ScrollViewEx& list);

} // namespace screens
