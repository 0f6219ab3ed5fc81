#pragma once

namespace ui {
class ScrollViewEx;
}

namespace screens {

/// Marks a vertical list that has no scroll bar as having more below, in the list's parent: while rows lie below its
/// frame, a gold chevron stands under the middle of the last row in sight, where no row keeps a button or an arrow of
/// its own, and a tap on it brings the next frame's worth into view. A list of rows of one height then ends at a
/// row's edge rather than on a sliver of the next, and a list of rows of many heights leaves the chevron a strip of
/// its own. Call it once the list has its rows, for one list of a parent. Where the parent holds images named
/// "img_fadeTop" and "img_fadeFoot" over the frame's edges, each shows only while rows lie beyond its edge, so that a
/// line cut there fades out rather than ends hard.
void addScrollCue(ui::ScrollViewEx& list);
/// Shows or hides the list's chevron and fades after its rows have grown or shrunk without a scroll.
void refreshScrollCue(ui::ScrollViewEx& list);
/// The screen gave the list another full height: its chevron, if it has one, keeps to that from now on.
void resizeScrollCue(ui::ScrollViewEx& list);

} // namespace screens
