#include "core/atom_props.h"

#include "core/logging.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <ranges>

namespace core {
namespace {

constexpr std::size_t kMostChannels = 4;

/// The channels of one prop while it is being built, with their animators still reachable.
struct Built {
    std::array<Channel, kMostChannels> channels;
    AtomAnims anims;

    bool empty() const {
        return std::ranges::none_of(anims, [](const AnimBase* anim) { return anim != nullptr; });
    }

    template <class Anim>
    void add(Owned<Anim> anim, std::optional<double> fallback = {}) {
        anims.push_back(anim.get());
        channels[anims.size() - 1] = Channel(std::move(anim), fallback);
    }

    void skip() { anims.push_back(nullptr); }
};

/// How many channels a prop of the type has.
std::size_t channelsOf(AtomPropType type) {
    switch (type) {
    case AtomPropType::Transparency:
    case AtomPropType::Rotate:
        return 1;
    case AtomPropType::Color:
        return 3;
    case AtomPropType::Clip:
        return 4;
    case AtomPropType::Scale:
    case AtomPropType::Translate:
        break;
    }
    return 2;
}

std::unique_ptr<PropBase> propOf(AtomPropType type, Built& built, Pivot pivot) {
    auto& [a, b, c, d] = built.channels;
    switch (type) {
    case AtomPropType::Transparency:
        return std::make_unique<PropTransparency>(std::move(a));
    case AtomPropType::Color:
        return std::make_unique<PropColor>(std::move(a), std::move(b), std::move(c));
    case AtomPropType::Scale:
        return std::make_unique<PropScale>(std::move(a), std::move(b), pivot);
    case AtomPropType::Rotate:
        return std::make_unique<PropRotate>(std::move(a), pivot);
    case AtomPropType::Clip:
        return std::make_unique<PropClip>(std::move(a), std::move(b), std::move(c), std::move(d));
    case AtomPropType::Translate:
        break;
    }
    return std::make_unique<PropTranslate>(std::move(a), std::move(b));
}

AtomAnims attach(PropHolder& holder, int sequence, std::unique_ptr<PropBase> prop, AtomAnims anims) {
    if (!holder.addProp(sequence, std::move(prop)))
        return {};
    return anims;
}

/// A path channel. One too short to have samples stands where the path ends.
void addPath(Built& built, const AtomTiming& timing, bool present,
             const std::function<ResDoubleArray(Millis duration)>& samples) {
    if (!present) {
        built.skip();
        return;
    }
    const auto whole = samples(Millis{1000});
    const std::optional<double> end = whole.getLength() > 0 ? std::optional(whole.getData().back()) : std::nullopt;
    built.add(make<AnimIndex>(timing.kind, timing.duration, samples(timing.duration), timing.delay), end);
}

AtomAnims attachPath(PropHolder& holder, int sequence, Built built) {
    if (built.empty())
        return {};
    auto prop = std::make_unique<PropTranslate>(std::move(built.channels[0]), std::move(built.channels[1]));
    return attach(holder, sequence, std::move(prop), std::move(built.anims));
}

} // namespace

AtomAnims addAtomPropEase(PropHolder& holder, int sequence, AtomPropType type, const AtomTiming& timing,
                          std::optional<Ease> ease, std::span<const AtomChannel> channels, Pivot pivot) {
    if (channels.empty() || channels.size() > kMostChannels) {
        FwLog("There is not such a prop that requests more than 4 anims");
        return {};
    }
    if (ease ? !holder.checkAddProp(sequence) : false)
        return {};
    if (!ease)
        holder.removeProp(sequence);

    Built built;
    const std::size_t own = channelsOf(type);
    for (const AtomChannel& channel : channels) {
        if (!channel.animates() || built.anims.size() >= own)
            built.skip();
        else if (ease)
            built.add(make<AnimIndex>(timing.kind, timing.duration,
                                      ResDoubleArrayEase(*ease, timing.duration, *channel.start, *channel.end),
                                      timing.delay));
        else
            built.add(make<AnimDouble>(timing.kind, *channel.start, *channel.end, timing.duration, timing.delay));
    }
    if (built.empty())
        return {};
    auto prop = propOf(type, built, pivot);
    return attach(holder, sequence, std::move(prop), std::move(built.anims));
}

AtomAnims addAtomPropTranslateCurve(PropHolder& holder, int sequence, const AtomTiming& timing,
                                    const AtomCurve& curve) {
    if (!holder.checkAddProp(sequence))
        return {};
    Built built;
    addPath(built, timing, curve.startX.has_value(), [&](Millis duration) {
        return ResDoubleArrayCurve(duration, *curve.startX, curve.endX.value_or(0), curve.controlX.value_or(0));
    });
    addPath(built, timing, curve.startY.has_value(), [&](Millis duration) {
        return ResDoubleArrayCurve(duration, *curve.startY, curve.endY.value_or(0), curve.controlY.value_or(0));
    });
    return attachPath(holder, sequence, std::move(built));
}

AtomAnims addAtomPropTranslateEllipse(PropHolder& holder, int sequence, const AtomTiming& timing,
                                      const AtomEllipse& ellipse) {
    if (!holder.checkAddProp(sequence))
        return {};
    const AtomEllipse& e = ellipse;
    Built built;
    addPath(built, timing, e.centerX.has_value(), [&](Millis duration) {
        return ResDoubleArrayEllipseX(duration, *e.centerX, e.axisX.value_or(0), e.startAngleX.value_or(0),
                                      e.endAngleX.value_or(0));
    });
    addPath(built, timing, e.centerY.has_value(), [&](Millis duration) {
        return ResDoubleArrayEllipseY(duration, *e.centerY, e.axisY.value_or(0), e.startAngleY.value_or(0),
                                      e.endAngleY.value_or(0));
    });
    return attachPath(holder, sequence, std::move(built));
}

AtomAnims addAtomPropTranslateJump(PropHolder& holder, int sequence, const AtomTiming& timing, const AtomJump& jump) {
    if (!holder.checkAddProp(sequence))
        return {};
    // A count of no hops is one hop that does not rise.
    const auto hops = [](std::optional<double> times, std::optional<double> height) {
        const bool none = !times || *times <= 0;
        constexpr double kMostHops = std::numeric_limits<int>::max();
        return std::pair(none ? 1 : static_cast<int>(std::min(*times, kMostHops)), none ? 0.0 : height.value_or(0));
    };
    const auto [timesX, heightX] = hops(jump.timesX, jump.jumpX);
    const auto [timesY, heightY] = hops(jump.timesY, jump.jumpY);
    Built built;
    addPath(built, timing, true, [&](Millis duration) {
        return ResDoubleArrayJumpX(duration, jump.startX.value_or(0), jump.endX.value_or(0), timesX, heightX);
    });
    addPath(built, timing, true, [&](Millis duration) {
        return ResDoubleArrayJumpY(duration, jump.startY.value_or(0), jump.endY.value_or(0), timesY, heightY);
    });
    return attachPath(holder, sequence, std::move(built));
}

bool removeAtomPropEase(PropHolder& holder, int sequence) {
    return holder.removeProp(sequence);
}

bool removeAtomPropEaseByID(PropHolder& holder, const PropBase& prop) {
    return holder.removePropByID(prop);
}

} // namespace core
