#pragma once

namespace ui {
class ScrollViewEx;
}

namespace core {
class DrawingBase;
}

namespace screens {

/// A row of a list that opens to show more: its collapsed background `img_bg` and its expanded one `img_bg2`, of
/// which one shows and gives the row its size. Gives true when the row is now open.
bool toggleRow(core::DrawingBase& row);

/// Stacks the visible rows of a list from the top, each centred across it, and makes its extent fit them; a row cut at
/// the foot carries the scroll cue (scroll_cue.h). Gives how many rows are visible.
int restack(ui::ScrollViewEx& list);

} // namespace screens
