#pragma once

#include "core/geometry.h"

#include <vector>

/// The points that a thrown thing passes, evenly spaced from side to side.
namespace effects::AnimCurve {

/// `num` + 1 points from `p1` to `p3`, on the parabola whose y halfway between them is `p3.y` / 2 + `h`.
std::vector<core::Vec2> createParabolaCurve(core::Vec2 p1, core::Vec2 p3, float h, int num);

/// `num` points from `p1` to one step short of `p2`. They keep `p1`'s x unless `p2` is over 50 to its right.
std::vector<core::Vec2> createLineCurve(core::Vec2 p1, core::Vec2 p2, int num = 20);

} // namespace effects::AnimCurve
