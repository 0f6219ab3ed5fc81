/*
 * Fits the scene's root to the display, turning it for an upright screen.
 */
#include "core/root_node.h"

#include "core/display.h"
#include "core/runtime.h"

namespace core {

namespace {

constexpr int kTurnSlot = 0;

} // namespace

RootNode::RootNode() {
    setSize(display().size());
}

void RootNode::refreshRootNodeSize(bool isVerticalScreen) {
    const Size screen = display().size();
    const Size size = isVerticalScreen ? Size(screen.height, screen.width) : screen;
    // Centres it for the turn: on a 720 by 1280 screen, a 1280 by 720 root lies at (-280, 280).
    setSize(size).pos(screen.center() - size.center());
    removeProp(kTurnSlot);
    if (isVerticalScreen)
        addPropRotateSolid(kTurnSlot, -90, kCenterDrawing);
}

RootNode& getRootNode() {
    return runtime().root();
}

} // namespace core
