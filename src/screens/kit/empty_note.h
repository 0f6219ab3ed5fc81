#pragma once

#include <string_view>

namespace core {
class DrawingBase;
}

namespace screens {

/// Tells the player that a list or a panel has nothing to show: the kit's empty-list picture over a line, in the middle
/// of `host`. Asked again, it changes the line; `shown` false puts the note away when rows come.
void showEmptyNote(core::DrawingBase& host, bool shown, std::string_view text = {});

} // namespace screens
