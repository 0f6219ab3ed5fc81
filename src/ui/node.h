#pragma once

#include "core/drawing_base.h"
#include "ui/types.h"

namespace ui {

/// A plain container, of size 0 until it is given one.
class Node : public core::DrawingEmpty {};

} // namespace ui
