#pragma once

#include "core/drawing_base.h"

namespace core {

/// The screen-sized node that the whole scene hangs under. Moving it moves everything; an unpickable one takes no
/// touch.
class RootNode : public DrawingEmpty {
public:
    RootNode();

    /// Lays the scene on its side for an upright screen, or back.
    void refreshRootNodeSize(bool isVerticalScreen);
};

RootNode& getRootNode();

} // namespace core
