#include "core/layout.h"

namespace core {

namespace {

/// An offset points inward from the far edge, and right or down from anywhere else.
float place(float anchor, float room, float offset) {
    return anchor * room + (anchor == 1 ? -offset : offset);
}

} // namespace

Vec2 Layout::effectiveOffset() const {
    return {fillParentWidth ? 0 : offset.x, fillParentHeight ? 0 : offset.y};
}

Size Layout::sizeIn(Size parent) const {
    if (fillRegion)
        return {parent.width - fillRegion->left - fillRegion->right,
                parent.height - fillRegion->top - fillRegion->bottom};
    return {fillParentWidth ? parent.width : size.width, fillParentHeight ? parent.height : size.height};
}

Vec2 Layout::cornerIn(Size parent, Size own) const {
    if (fillRegion)
        return {fillRegion->left, fillRegion->top};
    const Vec2 anchor = engine::anchorOf(align);
    const Vec2 inward = effectiveOffset();
    return {place(anchor.x, parent.width - own.width, inward.x), place(anchor.y, parent.height - own.height, inward.y)};
}

} // namespace core
