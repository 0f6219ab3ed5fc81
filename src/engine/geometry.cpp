/*
 * Maps anchors to box fractions, and screen sizes to one scale.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <array>

namespace engine {

Vec2 anchorOf(Align align) {
    // In the order of Align; change both together.
    constexpr std::array<Vec2, 9> kAnchors{
        {{0.5, 0.5}, {0.5, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}, {0, 0}}};
    const auto index = static_cast<std::size_t>(align);
    return index < kAnchors.size() ? kAnchors[index] : Vec2{};
}

float layoutScaleOf(PixelSize screen) {
    // A screen of 1920 by 1200 gives 1.5, not 1.67.
    return std::min(static_cast<float>(screen.width) / kDesignSize.width,
                    static_cast<float>(screen.height) / kDesignSize.height);
}

} // namespace engine
