#include "core/display.h"

#include "core/runtime.h"

namespace core {

Display::Display(engine::PixelSize screen)
    : resolution(std::to_string(screen.width) + 'x' + std::to_string(screen.height)),
      sizeInPixels(screen),
      winSize(screen),
      layoutScale(engine::layoutScaleOf(screen)),
      width(static_cast<float>(screen.width) / layoutScale),
      height(static_cast<float>(screen.height) / layoutScale) {}

const Display& display() {
    return runtime().display();
}

} // namespace core
