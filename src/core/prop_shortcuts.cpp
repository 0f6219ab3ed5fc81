// The shortcuts of PropHolder: each builds a prop with its animators.

#include "core/prop_holder.h"

namespace core {

namespace {

/// How an animation's curve is sampled.
enum class Sampling { EveryMillisecond, EveryFrame };

/// Makes the animators of a tween's channels.
template <class Value>
struct ChannelMaker {
    // A reference to the caller's tween, so a maker must not outlive the call that builds the
    // prop.
    const Tween<Value>& tween;
    Sampling sampling;

    Channel operator()(double from, double to) const { return along(tween.ease, from, to); }
    // For the y side of a value: it follows easeY when that is set and otherwise the same curve as
    // x, so the two axes can move differently within one duration.
    Channel vertical(double from, double to) const { return along(tween.easeY.value_or(tween.ease), from, to); }

    Channel along(Ease ease, double from, double to) const {
        // A straight run is told by its two ends, and a channel that does not move needs no curve,
        // so neither builds a table of samples. An eased move from {0, 0} to {0, -80} gets a plain
        // animator for x and a sampled one for y; both have the same kind, duration and delay,
        // which keeps them in step.
        if (ease == Ease::Linear || from == to)
            return make<AnimDouble>(tween.kind, from, to, tween.duration, tween.delay);
        return make<AnimIndex>(tween.kind, tween.duration, samples(ease, from, to), tween.delay);
    }

    ResDoubleArray samples(Ease ease, double from, double to) const {
        // The last arguments differ: this helper takes the end value, while getEaseArray() takes
        // the change and a step. From 20 to 50, the first is given 50 and the second 30.
        if (sampling == Sampling::EveryFrame)
            return ResDoubleArrayEase(ease, tween.duration, from, to);
        return ResDoubleArray(easing::getEaseArray(ease, tween.duration, from, to - from, 1ms));
    }
};

using Prop = std::unique_ptr<PropBase>;

// The shortcuts that replace a slot leave the sampling at its default of one sample a millisecond;
// those whose names end in Ease ask for one a frame.
Prop translate(const Tween<Vec2>& tween, Sampling sampling = Sampling::EveryMillisecond) {
    const ChannelMaker<Vec2> channel{tween, sampling};
    return std::make_unique<PropTranslate>(channel(tween.from.x, tween.to.x),
                                           channel.vertical(tween.from.y, tween.to.y));
}

Prop rotate(const Tween<double>& tween, Sampling sampling = Sampling::EveryMillisecond) {
    // A turn has one channel, so only the tween's main ease counts and easeY is not read.
    return std::make_unique<PropRotate>(ChannelMaker<double>{tween, sampling}(tween.from, tween.to), tween.pivot);
}

Prop scale(const Tween<Scale>& tween, Sampling sampling = Sampling::EveryMillisecond) {
    const ChannelMaker<Scale> channel{tween, sampling};
    return std::make_unique<PropScale>(channel(tween.from.x, tween.to.x), channel.vertical(tween.from.y, tween.to.y),
                                       tween.pivot);
}

Prop color(const Tween<Color>& tween, Sampling sampling = Sampling::EveryMillisecond) {
    const ChannelMaker<Color> channel{tween, sampling};
    // The three components share one ease. One that is equal at both ends, such as red in a change
    // of green alone, gets the plain animator.
    return std::make_unique<PropColor>(channel(tween.from.r, tween.to.r), channel(tween.from.g, tween.to.g),
                                       channel(tween.from.b, tween.to.b));
}

Prop transparency(const Tween<double>& tween, Sampling sampling = Sampling::EveryMillisecond) {
    return std::make_unique<PropTransparency>(ChannelMaker<double>{tween, sampling}(tween.from, tween.to));
}

/// The tween of an animation that is told by a start and a change.
template <class Value, class Eased>
Tween<Value> tweenOf(const Eased& eased, Value from, Value to) {
    // Filled by position, so this depends on the order of Tween's first five fields: kind,
    // duration, delay, from, to.
    Tween<Value> tween{eased.kind, eased.duration, eased.delay, from, to};
    tween.ease = eased.ease;
    // Copied only for the argument types that have the member; for the others the branch is
    // discarded at compile time and the tween keeps its default.
    if constexpr (requires { eased.pivot; })
        tween.pivot = eased.pivot;
    if constexpr (requires { eased.easeY; })
        tween.easeY = eased.easeY;
    return tween;
}

/// A path too short to have samples stands at its `end`.
template <class Path>
Prop followPath(const Path& path, ResDoubleArray x, ResDoubleArray y, Vec2 end) {
    // Moves the samples out of x or y, so it may be called once for each. `last` is the value that
    // the channel falls back on when there are no samples.
    const auto channel = [&path](ResDoubleArray& samples, double last) {
        return Channel(make<AnimIndex>(path.kind, path.duration, std::move(samples), path.delay), last);
    };
    return std::make_unique<PropTranslate>(channel(x, end.x), channel(y, end.y));
}

} // namespace

AnimBase& PropHolder::addPropTranslate(int sequence, const Tween<Vec2>& tween) {
    return animate(sequence, translate(tween));
}

AnimBase& PropHolder::addPropRotate(int sequence, const Tween<double>& tween) {
    return animate(sequence, rotate(tween));
}

AnimBase& PropHolder::addPropScale(int sequence, const Tween<Scale>& tween) {
    return animate(sequence, scale(tween));
}

AnimBase& PropHolder::addPropColor(int sequence, const Tween<Color>& tween) {
    return animate(sequence, color(tween));
}

AnimBase& PropHolder::addPropTransparency(int sequence, const Tween<double>& tween) {
    return animate(sequence, transparency(tween));
}

AnimBase& PropHolder::addPropClip(int sequence, const Tween<Rect>& tween) {
    const ChannelMaker<Rect> channel{tween, Sampling::EveryMillisecond};
    const Rect& from = tween.from;
    const Rect& to = tween.to;
    // x and width follow the main ease, y and height the vertical one, so both edges on an axis
    // move by the same curve.
    return animate(sequence,
                   std::make_unique<PropClip>(channel(from.x, to.x), channel.vertical(from.y, to.y),
                                              channel(from.width, to.width), channel.vertical(from.height, to.height)));
}

AnimBase& PropHolder::addPropImageIndex(int sequence, const Tween<int>& tween) {
    const ChannelMaker<int> channel{tween, Sampling::EveryMillisecond};
    // The whole-number ends widen to double here, since channels run on doubles.
    return animate(sequence, std::make_unique<PropImageIndex>(channel(tween.from, tween.to)));
}

AnimBase& PropHolder::addPropTransparencyWithEasing(int sequence, const TransparencyWithEasing& fade) {
    // The end is start plus change: a start of 1 and a change of -1 fade to 0.
    return addPropTransparency(sequence, tweenOf(fade, fade.start, fade.start + fade.change));
}

AnimBase& PropHolder::addPropTranslateWithEasing(int sequence, const TranslateWithEasing& move) {
    return addPropTranslate(sequence, tweenOf(move, move.start, move.start + move.change));
}

AnimBase& PropHolder::addPropRotateWithEasing(int sequence, const RotateWithEasing& turn) {
    return addPropRotate(sequence, tweenOf(turn, turn.start, turn.start + turn.change));
}

AnimBase& PropHolder::addPropScaleWithEasing(int sequence, const ScaleWithEasing& scale) {
    // Scale is named because start is a plain number: deduction would make a tween of numbers,
    // where scale() needs one of Scale.
    return addPropScale(sequence, tweenOf<Scale>(scale, scale.start, scale.start + scale.change));
}

AnimBase& PropHolder::addPropScaleXWithEasing(int sequence, const ScaleWithEasing& scale) {
    // The other axis stands at 1, which leaves the drawing's size there alone. With start 1 and
    // change 0.5, x runs from 1 to 1.5, and y, equal at both ends, gets a plain animator.
    return addPropScale(sequence, tweenOf<Scale>(scale, {scale.start, 1}, {scale.start + scale.change, 1}));
}

AnimBase& PropHolder::addPropScaleYWithEasing(int sequence, const ScaleWithEasing& scale) {
    // The mirror case: x stands at 1, and the moving side goes through vertical().
    return addPropScale(sequence, tweenOf<Scale>(scale, {1, scale.start}, {1, scale.start + scale.change}));
}

AnimBase* PropHolder::addPropTranslateEase(int sequence, const Tween<Vec2>& tween) {
    // The test comes first because animate() would replace what the slot holds; when the slot is
    // taken, no prop is built at all.
    return checkAddProp(sequence) ? &animate(sequence, translate(tween, Sampling::EveryFrame)) : nullptr;
}

AnimBase* PropHolder::addPropRotateEase(int sequence, const Tween<double>& tween) {
    return checkAddProp(sequence) ? &animate(sequence, rotate(tween, Sampling::EveryFrame)) : nullptr;
}

AnimBase* PropHolder::addPropScaleEase(int sequence, const Tween<Scale>& tween) {
    return checkAddProp(sequence) ? &animate(sequence, scale(tween, Sampling::EveryFrame)) : nullptr;
}

AnimBase* PropHolder::addPropColorEase(int sequence, const Tween<Color>& tween) {
    return checkAddProp(sequence) ? &animate(sequence, color(tween, Sampling::EveryFrame)) : nullptr;
}

AnimBase* PropHolder::addPropTransparencyEase(int sequence, const Tween<double>& tween) {
    return checkAddProp(sequence) ? &animate(sequence, transparency(tween, Sampling::EveryFrame)) : nullptr;
}

AnimBase* PropHolder::addPropTranslateJump(int sequence, const JumpPath& path) {
    if (!checkAddProp(sequence))
        return nullptr;
    // x is given a height of 0, so the hops show on y alone. Both get the same duration and number
    // of hops, so that their samples match in time.
    auto x = ResDoubleArrayJumpX(path.duration, path.from.x, path.to.x, path.times, 0);
    auto y = ResDoubleArrayJumpY(path.duration, path.from.y, path.to.y, path.times, path.height);
    return &animate(sequence, followPath(path, std::move(x), std::move(y), path.to));
}

AnimBase* PropHolder::addPropTranslateEllipse(int sequence, const EllipsePath& path) {
    if (!checkAddProp(sequence))
        return nullptr;
    // The axes are measured from the centre, so a width of 50 reaches 50 units to either side of
    // it.
    auto x = ResDoubleArrayEllipseX(path.duration, path.center.x, path.axes.width, path.startAngle, path.endAngle);
    auto y = ResDoubleArrayEllipseY(path.duration, path.center.y, path.axes.height, path.startAngle, path.endAngle);
    // The other paths carry their end point, but here it has to be worked out: the unit vector at
    // the end angle, stretched by the axes and moved to the centre. For an end angle of 0, centre
    // {100, 100} and axes {50, 20}, the direction is {1, 0} and the end {150, 100}.
    const Vec2 direction = Affine::rotation(static_cast<float>(path.endAngle))({1, 0});
    const Vec2 end = path.center + Vec2(direction.x * path.axes.width, direction.y * path.axes.height);
    return &animate(sequence, followPath(path, std::move(x), std::move(y), end));
}

AnimBase* PropHolder::addPropTranslateCurve(int sequence, const CurvePath& path) {
    if (!checkAddProp(sequence))
        return nullptr;
    // Each axis is a curve of its own over the same duration, with its share of the one control
    // point.
    auto x = ResDoubleArrayCurve(path.duration, path.from.x, path.to.x, path.control.x);
    auto y = ResDoubleArrayCurve(path.duration, path.from.y, path.to.y, path.control.y);
    return &animate(sequence, followPath(path, std::move(x), std::move(y), path.to));
}

void PropHolder::addPropTranslateSolid(int sequence, Vec2 offset) {
    // A fixed offset has no animator to return, so it goes to addProp() and not to animate(),
    // which needs one.
    if (checkAddProp(sequence))
        addProp(sequence, std::make_unique<PropTranslateSolid>(offset));
}

void PropHolder::addPropRotateSolid(int sequence, double angle, Pivot pivot) {
    if (checkAddProp(sequence))
        addProp(sequence, std::make_unique<PropRotateSolid>(angle, pivot));
}

void PropHolder::addPropScaleSolid(int sequence, Scale scale, Pivot pivot) {
    if (checkAddProp(sequence))
        addProp(sequence, std::make_unique<PropScaleSolid>(scale.x, scale.y, pivot));
}

} // namespace core
