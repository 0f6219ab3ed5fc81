#pragma once

#include "core/callback.h"
#include "core/drawing_base.h"

#include <optional>
#include <string>

namespace legacy {

/// The arguments of a one-call tween. The functions write what they derive (the end point of moveBy, the factors of
/// scaleBy, the opacity of fadeIn and fadeOut) back into the record.
struct TweenArgs {
    std::optional<int> sequence; ///< the target's slot; required
    core::Millis time{1000};
    core::Millis delay{};
    core::AnimKind animType = core::kAnimNormal;
    /// Case does not matter; a name that is not in the table gives a straight line.
    std::optional<std::string> easing;
    std::string debugName;
    /// After the end step.
    core::Callback<void()> onComplete;

    std::optional<float> x, y, diffX, diffY;
    std::optional<double> scale, scaleX, scaleY, startScale, startScaleX, startScaleY;
    core::CenterKind align = core::kCenterDrawing;
    std::optional<float> centerX, centerY;
    std::optional<double> opacity;
    std::optional<base::Color> color;
    std::optional<double> angle;
};

/// One animated change of a drawing in a numbered slot, optionally eased, which at its end leaves the slot, fixes
/// the drawing in its final state and calls onComplete. A repeating kind ends after its first period.
///
/// Each returns the first animator of what it attached (the horizontal one of a move or a scale, the red one of a
/// tint). An eased tween needs a free slot and attaches nothing to a taken one: it returns null and never ends. A
/// missing sequence throws std::invalid_argument.
namespace transition {

core::AnimBase* moveTo(core::DrawingBase& target, TweenArgs& args);
core::AnimBase* moveBy(core::DrawingBase& target, TweenArgs& args);
core::AnimBase* scaleTo(core::DrawingBase& target, TweenArgs& args);
core::AnimBase* scaleBy(core::DrawingBase& target, TweenArgs& args);
core::AnimBase* fadeTo(core::DrawingBase& target, TweenArgs& args);
core::AnimBase* fadeIn(core::DrawingBase& target, TweenArgs& args);
core::AnimBase* fadeOut(core::DrawingBase& target, TweenArgs& args);
core::AnimBase* tintTo(core::DrawingBase& target, TweenArgs& args);
core::AnimBase* rotateTo(core::DrawingBase& target, TweenArgs& args);

/// Whether the name selects an eased curve.
bool hasEasing(std::string_view name);

} // namespace transition
} // namespace legacy
