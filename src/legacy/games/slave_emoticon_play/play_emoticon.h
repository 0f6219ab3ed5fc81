#pragma once

#include "core/drawing_base.h"

namespace legacy {

/// Plays emoticon `number` over a seat as the older Slave room's face handler would: its frames, a 110 x 110 square
/// at the middle of the seat's widget, inside `players`. Nothing for a number without a row. It removes itself.
void playEmoticon(int number, const core::DrawingBase& seat, core::DrawingBase& players);

/// The atlas map that holds the row's frames, by its module path ("zarn.anim.expression.angry").
std::string emoticonAtlas(std::string_view packFile);

} // namespace legacy
