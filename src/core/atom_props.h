#pragma once

#include "core/prop_holder.h"

#include <optional>
#include <span>
#include <vector>

// The props that the atoms of an editor animation put on a drawing: one prop in one slot, each channel animated only
// where both its ends are given. Measures are design units, like everything above the renderer: the canvas is scaled
// evenly, so an axis needs no stretching of its own.
namespace core {

/// One number of a prop, from `start` to `end`. The period only matters to the elastic curves, whose swing here is
/// always 0.3 of the duration (0.45 in and out), so it is carried but changes nothing.
struct AtomChannel {
    std::optional<double> start;
    std::optional<double> end;
    std::optional<double> period;

    bool animates() const { return start && end; }
};

struct AtomTiming {
    AnimKind kind = kAnimNormal;
    Millis duration{};
    Millis delay{};
};

/// What an atom's prop changes; its channels, in order: transparency; red, green and blue (0 to 255); the x and y
/// factors; the angle in degrees; the x and y offsets; the x, y, width and height of a clip in the parent.
enum class AtomPropType { Transparency, Color, Scale, Rotate, Translate, Clip };

/// The animators of the channels in their order, null for a channel that has none; empty when nothing was attached.
using AtomAnims = std::vector<AnimBase*>;

/// With a curve the slot must be free: a taken one is logged and kept, and nothing is made. Without one the channels
/// run in a straight line, in place of whatever the slot holds. A prop with no animated channel is not attached, nor
/// is a call of no channel or more than four, which is logged. A channel past those of the prop's type gets no
/// animator.
AtomAnims addAtomPropEase(PropHolder& holder, int sequence, AtomPropType type, const AtomTiming& timing,
                          std::optional<Ease> ease, std::span<const AtomChannel> channels, Pivot pivot = {});

// Offsets along a path, in a free slot. A channel that lacks what defines it gets no animator.

/// A quadratic Bézier curve per axis; an axis is animated when its start is given.
struct AtomCurve {
    std::optional<double> startX, endX, startY, endY, controlX, controlY;
};

/// A point on an ellipse, per axis; an axis is animated when its centre is given. Angles in degrees.
struct AtomEllipse {
    std::optional<double> centerX, centerY, axisX, axisY, startAngleX, startAngleY, endAngleX, endAngleY;
};

/// Hops from start to end, on both axes. A count that is missing or not above 0 is one hop of no height.
struct AtomJump {
    std::optional<double> startX, endX, startY, endY, timesX, timesY, jumpX, jumpY;
};

AtomAnims addAtomPropTranslateCurve(PropHolder& holder, int sequence, const AtomTiming& timing, const AtomCurve& curve);
AtomAnims addAtomPropTranslateEllipse(PropHolder& holder, int sequence, const AtomTiming& timing,
                                      const AtomEllipse& ellipse);
AtomAnims addAtomPropTranslateJump(PropHolder& holder, int sequence, const AtomTiming& timing, const AtomJump& jump);

/// Releases the slot's prop with its animators and arrays; false when the slot was free.
bool removeAtomPropEase(PropHolder& holder, int sequence);

/// Releases that prop with its animators and arrays; false when the drawing does not hold it.
bool removeAtomPropEaseByID(PropHolder& holder, const PropBase& prop);

} // namespace core
