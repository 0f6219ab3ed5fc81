#pragma once

#include "core/callback.h"
#include "core/image_source.h"

namespace core {
class DrawingBase;
}

namespace screens {

/// A copy of a reward's picture, laid over `from`, flies in half a second to `to` (a point of `target`), and goes;
/// then `landed` runs. The copy belongs to `over`, so it ends with that screen.
void flyReward(core::DrawingBase& over, const core::ImageSource& picture, const core::DrawingBase& from,
               const core::DrawingBase& target, core::Vec2 to, core::Callback<void()> landed);

} // namespace screens
