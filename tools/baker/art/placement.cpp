/*
 * Turns a layer's textual options into its size, centre, rotation, zoom and alpha for one frame.
 * The options that shape the box are worked out first against the parent's size, then rotation,
 * alpha, zoom and flip are set, and the named motions come last, on top of these. A motion is a
 * plain function from a phase to a pose, found by name in a table, and keeps no state between
 * frames.
 */
#include "baker/art/placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace baker {
namespace {

/// What a motion adds to a placement; offsets are shares of the layer's size.
struct Pose {
    double x = 0;
    double y = 0;
    double degrees = 0;
    double zoomX = 1;
    double zoomY = 1;
    double alpha = 1;
};

// A sine counted in whole turns: 0 gives 0 and 0.25 gives 1, so adding 0.25 to the argument makes
// a motion start at its crest.
double wave(double turns) {
    return std::sin(2 * std::numbers::pi * turns);
}

Pose zoomed(double zoom, double alpha = 1) {
    return {.zoomX = zoom, .zoomY = zoom, .alpha = alpha};
}

// Half a sine wave lifts the layer once per turn. On the ground `lift` is 0 and `squash` 0.1,
// which gives a layer 1.1 wide, 0.9 high and 0.11 down; at the top `squash` is 0 and y is -0.08.
// Half the squash goes into y because zooming about the centre would otherwise raise the bottom
// edge.
Pose bounce(Phase phase) {
    const double lift = wave(phase.turn() / 2);
    const double squash = 0.1 * std::pow(1 - lift, 3);
    return {.y = 0.06 - 0.14 * lift + squash / 2, .zoomX = 1 + squash, .zoomY = 1 - squash};
}

// `rest` climbs from near -1 to 0 in the first half of the frames and stays there. Of 8 frames the
// first has -0.75 and zoom 0.8875, the second -0.5 and 1.15, and from the fourth on the zoom is 1.
Pose pop(Phase phase) {
    constexpr double kOvershoot = 2.2;
    const double rest = std::min(1.0, 2.0 * (phase.index + 1) / phase.count) - 1;
    return zoomed(1 + (kOvershoot + 1) * rest * rest * rest + kOvershoot * rest * rest);
}

// Grows from 0.3 to full size, fast at first. Alpha stays 1 until half the turn and then falls
// evenly, so 0.75 gives 0.5.
Pose burst(Phase phase) {
    const double time = phase.turn();
    return zoomed(1 - 0.7 * std::pow(1 - time, 3), std::min(1.0, 2 - 2 * time));
}

// The floor of 0.12 in `turn` keeps a layer seen edge-on from shrinking to no width.
constexpr std::pair<std::string_view, Pose (*)(Phase)> kMotions[] = {
    {"bounce", bounce},
    {"pop", pop},
    {"burst", burst},
    {"shake", [](Phase at) { return Pose{.x = 0.04 * wave(at.turn() + 0.25), .degrees = 6 * wave(at.turn() + 0.25)}; }},
    {"swing", [](Phase at) { return Pose{.degrees = 14 * wave(at.turn())}; }},
    {"float", [](Phase at) { return Pose{.y = 0.05 * wave(at.turn() + 0.25)}; }},
    {"spin", [](Phase at) { return Pose{.degrees = 360 * at.turn()}; }},
    {"turn", [](Phase at) { return Pose{.zoomX = std::max(0.12, std::abs(wave(at.turn() / 2 + 0.25)))}; }},
    {"pulse", [](Phase at) { return zoomed(0.94 + 0.06 * wave(at.turn() + 0.25)); }},
    {"blink", [](Phase at) { return Pose{.alpha = 0.65 + 0.35 * wave(at.turn() + 0.25)}; }},
    {"fade", [](Phase at) { return Pose{.alpha = 1 - at.turn()}; }},
};

void applyMotion(Placement& placement, const std::string& name, Phase phase) {
    const auto* motion = std::ranges::find_if(kMotions, [&](const auto& entry) { return entry.first == name; });
    if (motion == std::end(kMotions))
        fail("no motion \"{}\"", name);
    // Offsets and degrees add up while zooms and alpha multiply, so several motions combine in
    // whichever order they are listed.
    const Pose pose = motion->second(phase);
    placement.x += pose.x * placement.size.width;
    placement.y += pose.y * placement.size.height;
    placement.degrees += pose.degrees;
    placement.zoomX *= pose.zoomX;
    placement.zoomY *= pose.zoomY;
    placement.alpha *= pose.alpha;
}

double length(std::string_view text, double whole) {
    return text.ends_with('%') ? toNumber(text.substr(0, text.size() - 1)) * whole / 100 : toNumber(text);
}

/// Two lengths, or one for both directions, in which case a percentage is of the shorter side.
Size lengths(const std::vector<std::string>& values, Size parent) {
    if (values.size() > 1)
        return {length(values[0], parent.width), length(values[1], parent.height)};
    const double both = length(values[0], std::min(parent.width, parent.height));
    return {both, both};
}

Placement placeBox(const Layer& layer, Size parent) {
    // Without options the layer fills its parent.
    Placement placement{parent, parent.width / 2, parent.height / 2};
    if (const auto box = layer.values("box"); !box.empty()) {
        if (box.size() != 4)
            fail("box takes x,y,width,height");
        const Size corner = lengths(box, parent);
        const Size size = lengths({box[2], box[3]}, parent);
        // A box gives its corner but a placement its centre: 10,20,100,50 becomes 100 by 50 around
        // 60,45.
        placement = {size, corner.width + size.width / 2, corner.height + size.height / 2};
    }
    // Size and padding change the extent around the centre found so far; padding comes off both
    // sides, so it has to follow `size`.
    if (layer.has("size"))
        placement.size = lengths(split(layer.options.at("size"), 'x'), parent);
    if (layer.has("pad")) {
        const Size pad = lengths(layer.values("pad"), parent);
        placement.size = {placement.size.width - 2 * pad.width, placement.size.height - 2 * pad.height};
    }
    if (layer.has("at")) {
        const Size at = lengths(layer.values("at"), parent);
        placement.x = at.width;
        placement.y = at.height;
    }
    // Shifts whatever centre the box or `at` has set, hence after both.
    if (layer.has("by")) {
        const Size by = lengths(layer.values("by"), parent);
        placement.x += by.width;
        placement.y += by.height;
    }
    return placement;
}

} // namespace

Placement place(const Layer& layer, Size parent, Phase phase) {
    Placement placement = placeBox(layer, parent);
    if (layer.has("rot"))
        placement.degrees = toNumber(layer.options.at("rot"));
    if (layer.has("alpha"))
        placement.alpha = toNumber(layer.options.at("alpha"));
    // A single value is both front and back and so zooms both directions.
    if (const auto zoom = layer.values("zoom"); !zoom.empty()) {
        placement.zoomX = toNumber(zoom.front());
        placement.zoomY = toNumber(zoom.back());
    }
    if (layer.has("flip"))
        placement.zoomX = -placement.zoomX;
    // Motions build on the values above; applied earlier, their rotation and alpha would be
    // overwritten by the options.
    for (const std::string& motion : layer.values("move"))
        applyMotion(placement, motion, phase);
    return placement;
}

} // namespace baker
