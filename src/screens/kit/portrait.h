#pragma once

#include "core/geometry.h"
#include "core/image_source.h"

#include <string>

namespace core {
class DrawingBase;
}

namespace screens {

/// Puts a player's head into `host`, cut to the round head shape (or to `mask`) and centred, in place of the one shown
/// before. A size of 0 fills the host. An empty file leaves the host without a head, and gives none back.
core::DrawingBase* showPortrait(core::DrawingBase& host, const std::string& file, core::Size size = {},
                                core::ImageSource mask = core::ImageSource("common/head_bg.png"));

/// Fills `bar` to `percent` of `full` units; it never shrinks below `least`, the width of its rounded ends.
void fillLevelBar(core::DrawingBase& bar, float least, float full, int percent);

} // namespace screens
