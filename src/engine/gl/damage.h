#pragma once

#include "engine/gl/draw_list.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

/// A part of an atlas page, or a whole page, whose texels were written since the frame on screen was drawn.
struct TextureUpload {
    unsigned texture = 0;
    Rect uv; ///< from 0 to 1
};

/// Where two frames differ, in whole window pixels: every pixel outside these rectangles is the same in both, since
/// each shape that covers it is drawn in both, with the same state, the same vertices and the same texels, and in the
/// same order among the others. Absent when so much has changed that the whole window is cheaper.
///
/// A shape is a triangle, a line or a point of a batch. The shapes that the frames share are found as the longest
/// common run of them (Myers' difference), so a shape that comes or goes leaves the others matched.
std::optional<std::vector<Rect>> damageBetween(const DrawList& shown, const DrawList& painted,
                                               std::span<const TextureUpload> uploads);

} // namespace engine
