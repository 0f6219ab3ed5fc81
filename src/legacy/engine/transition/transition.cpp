/*
 * Turns a TweenArgs record into an animated prop in a numbered slot of a drawing. Each tween goes
 * through begin, which demands a slot and looks up the easing, then builds one channel per
 * animated value and hands the prop to Attachment::attach with a closure for the final state. When
 * the animator ends, the handler empties the slot, runs that closure and calls onComplete. moveBy,
 * scaleBy, fadeIn and fadeOut first write their derived target into the record and then call the
 * matching "to" function.
 */
#include "legacy/engine/transition/transition.h"

#include "core/res_array.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <stdexcept>

namespace legacy::transition {
namespace {

using core::Millis;
using Sampler = core::ResDoubleArray (*)(Millis, double, double);

// Each enum value gives a separate plain function of the Sampler shape, so the ease needs no
// argument at run time and fits the table of function pointers.
template <core::Ease kEase>
core::ResDoubleArray eased(Millis duration, double start, double end) {
    return core::ResDoubleArrayEase(kEase, duration, start, end);
}

// The path curves are given only a start and an end: the curve's control point lies half-way, the ellipse takes the
// start as its centre and the end as its axis for a whole turn, and the jumps make two hops of 100.
core::ResDoubleArray curve(Millis duration, double start, double end) {
    return core::ResDoubleArrayCurve(duration, start, end, (start + end) / 2);
}
// moveTo passes 0 and the distance to travel, so there the centre is the drawing's own place and
// the axis is the distance.
core::ResDoubleArray ellipseX(Millis duration, double center, double axis) {
    return core::ResDoubleArrayEllipseX(duration, center, axis, 0, 360);
}
core::ResDoubleArray ellipseY(Millis duration, double center, double axis) {
    return core::ResDoubleArrayEllipseY(duration, center, axis, 0, 360);
}
core::ResDoubleArray jumpX(Millis duration, double start, double end) {
    return core::ResDoubleArrayJumpX(duration, start, end, 2, 100);
}
core::ResDoubleArray jumpY(Millis duration, double start, double end) {
    return core::ResDoubleArrayJumpY(duration, start, end, 2, 100);
}

// Keys must be upper case, because samplerOf raises the name before it searches; a key with a
// small letter would never be found.
const std::map<std::string, Sampler, std::less<>>& easingTable() {
    using enum core::Ease;
    static const std::map<std::string, Sampler, std::less<>> table{
        {"ELASTICIN", eased<ElasticIn>},
        {"ELASTICOUT", eased<ElasticOut>},
        {"ELASTICINOUT", eased<ElasticInOut>},
        {"BOUNCEIN", eased<BounceIn>},
        {"BOUNCEOUT", eased<BounceOut>},
        {"BOUNCEINOUT", eased<BounceInOut>},
        {"BACKIN", eased<BackIn>},
        {"BACKOUT", eased<BackOut>},
        {"BACKINOUT", eased<BackInOut>},
        {"SININ", eased<SinIn>},
        {"SINOUT", eased<SinOut>},
        {"SININOUT", eased<SinInOut>},
        {"CURVE", curve},
        {"ELLIPSEX", ellipseX},
        {"ELLIPSEY", ellipseY},
        {"JUMPX", jumpX},
        {"JUMPY", jumpY},
    };
    return table;
}

// Null stands both for no name and for an unknown one; channel() answers either with a straight
// line, so a misspelt easing raises no error.
Sampler samplerOf(const std::optional<std::string>& name) {
    if (!name) {
        return nullptr;
    }
    std::string upper = *name;
    // The parameter is unsigned char because std::toupper is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const auto found = easingTable().find(upper);
    return found == easingTable().end() ? nullptr : found->second;
}

/// What one call attaches: the slot, the curve and the timing.
struct Attachment {
    // Both references belong to the caller, so an Attachment serves only during the call; whatever
    // the end handler needs later is copied out of it.
    core::DrawingBase& target;
    TweenArgs& args;
    int sequence;
    Sampler sampler;

    // With a sampler the whole value array is computed here, for the full duration, and the
    // animator steps through it; otherwise the animator gets just the two end values.
    core::Channel channel(double from, double to) const {
        if (sampler) {
            return {core::make<core::AnimIndex>(args.animType, args.time, sampler(args.time, from, to), args.delay)};
        }
        return {core::make<core::AnimDouble>(args.animType, from, to, args.time, args.delay)};
    }

    core::Pivot pivot() const {
        // One coordinate is enough to choose an explicit centre and the other becomes 0: centerX =
        // 30 alone gives (30, 0).
        if (args.centerX || args.centerY) {
            return {args.align, {args.centerX.value_or(0), args.centerY.value_or(0)}};
        }
        return {args.align};
    }

    /// Puts the prop in the slot and makes its first animator end the tween with `finish`.
    core::AnimBase* attach(std::unique_ptr<core::PropBase> prop, std::function<void(core::DrawingBase&)> finish) {
        // Only the sampled kind asks for the slot beforehand; a straight tween leaves the decision
        // to addProp.
        if (sampler && !target.checkAddProp(sequence)) {
            return nullptr;
        }
        // Fetched before the move below, which leaves `prop` empty.
        core::AnimBase* anim = prop->firstAnim();
        if (!target.addProp(sequence, std::move(prop)) || !anim) {
            return nullptr;
        }
        if (!args.debugName.empty()) {
            anim->setDebugName(args.debugName);
        }
        const int slot = sequence;
        // Slot and callback are copied and the drawing is held weakly, since the caller's record
        // and the drawing may both be gone when the animation ends.
        core::Callback<void()> done = args.onComplete;
        core::Weak<core::DrawingBase> drawing = target;
        anim->setEvent({target, [drawing, slot, finish = std::move(finish), done] {
                            if (core::DrawingBase* alive = drawing.get()) {
                                // The slot must be emptied before `finish`: the scale and rotate
                                // closures put a solid prop into this same slot, and the reverse
                                // order would remove it again.
                                alive->removeProp(slot);
                                finish(*alive);
                            }
                            // Outside the test, so a handler that runs after the drawing has gone
                            // still tells the caller.
                            done();
                        }});
        return anim;
    }
};

// Throws before anything on the drawing is touched, and makes the dereference of `sequence` valid.
Attachment begin(core::DrawingBase& target, TweenArgs& args) {
    if (!args.sequence) {
        throw std::invalid_argument("sequence参数有误！");
    }
    return {target, args, *args.sequence, samplerOf(args.easing)};
}

double required(const std::optional<double>& value, const char* name) {
    if (!value) {
        throw std::invalid_argument(std::string("missing ") + name);
    }
    return *value;
}

} // namespace

bool hasEasing(std::string_view name) {
    return samplerOf(std::string(name)) != nullptr;
}

// Animates an offset and leaves the position alone until the end: from x = 50 to x = 200 the
// channel runs 0 to 150, then the prop goes and setPos(200) takes its place. A coordinate that is
// not given stays where it is.
core::AnimBase* moveTo(core::DrawingBase& target, TweenArgs& args) {
    Attachment attachment = begin(target, args);
    const base::Vec2 now = target.getPos();
    const base::Vec2 end{args.x.value_or(now.x), args.y.value_or(now.y)};
    auto prop = std::make_unique<core::PropTranslate>(attachment.channel(0, end.x - now.x),
                                                      attachment.channel(0, end.y - now.y));
    return attachment.attach(std::move(prop), [end](core::DrawingBase& drawing) { drawing.setPos(end); });
}

// Overwrites any x and y in the record: at x = 50 with diffX = 30 it stores 80, and moveTo gets
// the offset 30 back from it.
core::AnimBase* moveBy(core::DrawingBase& target, TweenArgs& args) {
    const base::Vec2 now = target.getPos();
    args.x = now.x + args.diffX.value_or(0);
    args.y = now.y + args.diffY.value_or(0);
    return moveTo(target, args);
}

core::AnimBase* scaleTo(core::DrawingBase& target, TweenArgs& args) {
    Attachment attachment = begin(target, args);
    // An axis value wins over the common `scale`, which is required only if an axis lacks its own.
    const double endX = args.scaleX ? *args.scaleX : required(args.scale, "scale");
    const double endY = args.scaleY ? *args.scaleY : required(args.scale, "scale");
    // The start is not read from the drawing: it is the axis value, else startScale, else 1.
    const double startX = args.startScaleX.value_or(args.startScale.value_or(1.0));
    const double startY = args.startScaleY.value_or(args.startScale.value_or(1.0));
    const core::Pivot pivot = attachment.pivot();
    auto prop =
        std::make_unique<core::PropScale>(attachment.channel(startX, endX), attachment.channel(startY, endY), pivot);
    const int slot = attachment.sequence;
    // The final scale is kept by a solid prop, so the slot is occupied again after the tween,
    // unlike after a move, fade or tint.
    return attachment.attach(std::move(prop), [=](core::DrawingBase& drawing) {
        drawing.addPropScaleSolid(slot, {endX, endY}, pivot);
    });
}

// Factors multiply the current scale: 2 on a drawing at 1.5 stores 3. Since the product replaces
// the factor, a second call with the same record would multiply by 3.
core::AnimBase* scaleBy(core::DrawingBase& target, TweenArgs& args) {
    const core::Scale now = target.getScale();
    const double factorX = args.scaleX ? *args.scaleX : required(args.scale, "scale");
    const double factorY = args.scaleY ? *args.scaleY : required(args.scale, "scale");
    args.scaleX = factorX * now.x;
    args.scaleY = factorY * now.y;
    return scaleTo(target, args);
}

// Starts at the current transparency, so a fade begun half-way continues from there without a
// jump.
core::AnimBase* fadeTo(core::DrawingBase& target, TweenArgs& args) {
    Attachment attachment = begin(target, args);
    const double opacity = required(args.opacity, "opacity");
    auto prop = std::make_unique<core::PropTransparency>(attachment.channel(target.getTransparency(), opacity));
    return attachment.attach(std::move(prop), [opacity](core::DrawingBase& drawing) {
        drawing.setTransparency(static_cast<float>(opacity));
    });
}

// Any opacity the caller had set is replaced.
core::AnimBase* fadeIn(core::DrawingBase& target, TweenArgs& args) {
    args.opacity = 1.0;
    return fadeTo(target, args);
}

core::AnimBase* fadeOut(core::DrawingBase& target, TweenArgs& args) {
    args.opacity = 0.0;
    return fadeTo(target, args);
}

// The three components run as separate channels with the same timing; the closure then sets the
// exact target colour.
core::AnimBase* tintTo(core::DrawingBase& target, TweenArgs& args) {
    Attachment attachment = begin(target, args);
    if (!args.color) {
        throw std::invalid_argument("missing color");
    }
    const base::Color from = target.getColor();
    const base::Color to = *args.color;
    auto prop = std::make_unique<core::PropColor>(attachment.channel(from.r, to.r), attachment.channel(from.g, to.g),
                                                  attachment.channel(from.b, to.b));
    return attachment.attach(std::move(prop), [to](core::DrawingBase& drawing) { drawing.setColor(to); });
}

// Turns from 0, a full turn when no angle is given. The closure holds the final angle with a solid
// prop about the same pivot, so the slot stays in use.
core::AnimBase* rotateTo(core::DrawingBase& target, TweenArgs& args) {
    Attachment attachment = begin(target, args);
    const double angle = args.angle.value_or(360);
    const core::Pivot pivot = attachment.pivot();
    auto prop = std::make_unique<core::PropRotate>(attachment.channel(0, angle), pivot);
    const int slot = attachment.sequence;
    return attachment.attach(std::move(prop),
                             [=](core::DrawingBase& drawing) { drawing.addPropRotateSolid(slot, angle, pivot); });
}

} // namespace legacy::transition
