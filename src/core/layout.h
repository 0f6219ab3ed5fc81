#pragma once

#include "core/constants.h"
#include "core/geometry.h"

#include <optional>

namespace core {

/// The rule that sizes and places a drawing inside its parent.
struct Layout {
    Align align = kAlignTopLeft;
    Vec2 offset; ///< from the anchor, pointing inward
    Size size;
    bool fillParentWidth = false;
    bool fillParentHeight = false;

    /// Margins inside the parent. They overrule everything else.
    std::optional<Insets> fillRegion;

    /// The offset, with 0 on an axis that fills the parent.
    Vec2 effectiveOffset() const;

    Size sizeIn(Size parent) const;
    Vec2 cornerIn(Size parent, Size own) const;
};

} // namespace core
