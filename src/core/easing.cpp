/*
 * Computes easing curves and finds them by name. Each family supplies just its ease-in, from which
 * familyProgress() derives the other two modes. progress() splits an Ease into family and mode by
 * arithmetic, and findByName() counts through the same order, so the enum, kFamilies and
 * kModeNames must stay in step. equation() wraps progress() for a start value, change and
 * duration, and getEaseArray() samples such an equation.
 */
#include "core/easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace core {

namespace {

using std::numbers::pi;

// The order matches each group of three in Ease, since progress() casts a remainder to this type.
enum class Mode { In, Out, InOut };
constexpr std::array<std::string_view, 3> kModeNames{"In", "Out", "InOut"};

struct Shape {
    double overshoot;
    double period; // of the elastic swing, as a share of the run
};

// The shift by a quarter period makes the sine -1 at u = 1, so the curve ends exactly at 1.
double elasticIn(double u, Shape shape) {
    return -std::exp2(10 * (u - 1)) * std::sin((u - 1 - shape.period / 4) * 2 * pi / shape.period);
}

// Four parabolas of the same width factor that meet at 1, where the ball hits. `top` is the lowest
// value of an arc: the second one falls to 0.75 at u = 1.5 / 2.75 and is back at 1 at 2 / 2.75.
double bounceOut(double u) {
    const auto arc = [u](double middle, double top) { return 7.5625 * std::pow(u - middle / 2.75, 2) + top; };
    if (u < 1 / 2.75)
        return arc(0, 0);
    if (u < 2 / 2.75)
        return arc(1.5, 0.75);
    if (u < 2.5 / 2.75)
        return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

/// Three curves: the ease-in, its mirror image, and half of each.
struct Family {
    // Stands before the mode, as in "SinOut"; equationName stands after it, as in "easeOutSine".
    std::string_view fileName;
    std::string_view equationName;
    double (*easeIn)(double u, Shape shape);
};

// In the order of `Ease`, from QuadIn on.
constexpr std::array<Family, 10> kFamilies{{
    {"Quad", "Quad", [](double u, Shape) { return u * u; }},
    {"Cubic", "Cubic", [](double u, Shape) { return u * u * u; }},
    {"Quart", "Quart", [](double u, Shape) { return std::pow(u, 4); }},
    {"Quint", "Quint", [](double u, Shape) { return std::pow(u, 5); }},
    {"Sin", "Sine", [](double u, Shape) { return 1 - std::cos(u * pi / 2); }},
    {"Exp", "Expo", [](double u, Shape) { return std::exp2(10 * (u - 1)); }},
    {"Circ", "Circ", [](double u, Shape) { return 1 - std::sqrt(1 - u * u); }},
    {"Elastic", "Elastic", elasticIn},
    {"Back", "Back", [](double u, Shape shape) { return u * u * ((shape.overshoot + 1) * u - shape.overshoot); }},
    {"Bounce", "Bounce", [](double u, Shape) { return 1 - bounceOut(1 - u); }},
}};

constexpr auto kFirstOfFamilies = static_cast<std::size_t>(Ease::QuadIn);
constexpr double kElasticPeriod = 0.3;

// Out is the ease-in turned by half a turn. InOut runs each half at double speed and half height,
// and both meet at 0.5: for Quad, u = 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
double familyProgress(const Family& family, Mode mode, double u, double overshoot) {
    if (mode == Mode::In)
        return family.easeIn(u, {overshoot, kElasticPeriod});
    if (mode == Mode::Out)
        return 1 - family.easeIn(1 - u, {overshoot, kElasticPeriod});
    const Shape half{overshoot * 1.525, kElasticPeriod * 1.5};
    return u < 0.5 ? family.easeIn(2 * u, half) / 2 : 1 - family.easeIn(2 - 2 * u, half) / 2;
}

// Counts up in enum order while it tries each name: "SinOut" is mode 1 of family 4, so it ends at
// 2 + 4 * 3 + 1 = 15, which is Ease::SinOut. The match is exact, including case.
template <class Naming>
std::optional<Ease> findByName(std::string_view name, Naming nameOf) {
    std::size_t ease = kFirstOfFamilies;
    for (const Family& family : kFamilies) {
        for (const std::string_view mode : kModeNames) {
            if (nameOf(family, mode) == name)
                return static_cast<Ease>(ease);
            ++ease;
        }
    }
    return std::nullopt;
}

} // namespace

// Linear and Swing belong to no family, so their names are not found here.
std::optional<Ease> EaseTypeMap(std::string_view name) {
    return findByName(name, [](const Family& family, auto mode) { return std::string(family.fileName).append(mode); });
}

namespace easing {

std::optional<Ease> fns(std::string_view name) {
    if (name == "linear")
        return Ease::Linear;
    if (name == "swing")
        return Ease::Swing;
    return findByName(name, [](const Family& family, auto mode) {
        return std::string("ease").append(mode).append(family.equationName);
    });
}

double progress(Ease ease, double time, double overshoot) {
    // The ends are returned exactly, because some formulas miss them: the Exp ease-in gives about
    // 0.001 at 0.
    if (time <= 0 || time >= 1 || ease == Ease::Linear)
        return std::clamp(time, 0.0, 1.0);
    // BackOut is 27, so its index is 25: family 25 / 3 = 8, which is Back, and mode 25 % 3 = 1,
    // which is Out. Swing is drawn as QuadOut.
    const std::size_t index = static_cast<std::size_t>(ease == Ease::Swing ? Ease::QuadOut : ease) - kFirstOfFamilies;
    const auto mode = static_cast<Mode>(index % kModeNames.size());
    return familyProgress(kFamilies[index / kModeNames.size()], mode, time, overshoot);
}

Equation equation(Ease ease, double overshoot) {
    // A duration of 0 or less counts as finished and gives b + c, without a division by zero.
    return [=](double t, double b, double c, double d) { return b + c * progress(ease, d > 0 ? t / d : 1, overshoot); };
}

std::vector<double> getEaseArray(const Equation& curve, base::Millis duration, double b, double c,
                                 base::Millis fillStep) {
    if (duration <= 0ms)
        return {b + c};
    const auto d = static_cast<double>(duration.count());
    // A step below 1 would keep the loop from ever reaching the duration.
    const base::Millis step = std::max(fillStep, base::Millis(1));
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(duration / step) + 2);
    // Stops short of the duration, whose sample is added once after the loop: 40 ms in steps of 16
    // gives samples at 0, 16, 32 and 40.
    for (base::Millis t{}; t < duration; t += step)
        samples.push_back(curve(static_cast<double>(t.count()), b, c, d));
    samples.push_back(curve(d, b, c, d));
    return samples;
}

std::vector<double> getEaseArray(Ease ease, base::Millis duration, double b, double c, base::Millis fillStep) {
    return getEaseArray(equation(ease), duration, b, c, fillStep);
}

} // namespace easing

} // namespace core
