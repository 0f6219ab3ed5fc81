#pragma once

#include "base/geometry.h"

#include <optional>
#include <string_view>

namespace core {
class DrawingBase;
}

namespace screens {

/// Tells the player that a list or a panel has nothing to show: the kit's empty-list picture over a line, in the middle
/// of `host`, or the line alone where the host is too low for the picture. Asked again, it changes the line; `shown`
/// false puts the note away when rows come. A light well wants a dark `colour` for the line.
void showEmptyNote(core::DrawingBase& host, bool shown, std::string_view text = {},
                   std::optional<base::Color> colour = {});

} // namespace screens
