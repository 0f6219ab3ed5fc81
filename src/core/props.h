#pragma once

#include "core/anim.h"
#include "core/geometry.h"

#include <array>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <span>

namespace core {

/// The point of a drawing that stays in place while it is turned or scaled: a centre kind, or a point.
struct Pivot {
    CenterKind center = kNotCenter;
    Vec2 point;

    constexpr Pivot(CenterKind kind = kNotCenter, Vec2 at = {}) : center(kind), point(at) {}
    constexpr Pivot(Vec2 at) : Pivot(kCenterXY, at) {}
    constexpr Pivot(base::Number auto x, base::Number auto y) : Pivot(Vec2(x, y)) {}

    Vec2 in(Size drawing) const;
};

/// What the props of a drawing make of it at this moment.
///
/// Whatever their slots, scales come first, then turns, then offsets: so an offset is always in the parent's units,
/// and a pivot is always the same point of the picture.
struct Pose {
    Size size;
    Affine shape;
    Vec2 offset;

    /// Factors from 0 to 1. Where props set them they stand in for the drawing's own; two props of one kind multiply.
    std::optional<float> opacity, red, green, blue;

    /// In the parent's coordinates.
    std::optional<Rect> clip;
    std::optional<int> imageIndex;
};

/// One number of a prop: an animator that goes with the prop, one that is only read, a fixed value, or nothing.
class Channel {
public:
    Channel() = default;
    Channel(double fixed) : m_value(fixed) {}
    Channel(AnimBase& borrowed) : m_anim(borrowed) {}

    /// `fallback` stands in while the animator has no value.
    template <std::derived_from<AnimBase> Anim>
    Channel(Owned<Anim> anim, std::optional<double> fallback = {})
        : m_anim(anim), m_owned(std::move(anim)), m_value(fallback) {}

    AnimBase* anim() const { return m_anim.get(); }
    std::optional<float> value() const;

private:
    Weak<AnimBase> m_anim;
    Owned<AnimBase> m_owned;
    std::optional<double> m_value;
};

/// Changes how a drawing is shown while it lies in one of the drawing's slots. An empty channel changes nothing.
class PropBase {
public:
    /// The order in which the props of a drawing are applied.
    enum class Stage { FixedScale, Scale, Other };

    virtual ~PropBase() = default;

    virtual void apply(Pose& pose) const = 0;
    virtual Stage stage() const { return Stage::Other; }

    std::span<const Channel> channels() const { return {m_channels.data(), m_count}; }

    /// The animator of the first channel that has one.
    AnimBase* firstAnim() const;

    const std::string& getDebugName() const { return m_debugName; }
    void setDebugName(std::string name) { m_debugName = std::move(name); }

protected:
    static constexpr std::size_t kMostChannels = 4;

    template <std::same_as<Channel>... Channels>
    requires(sizeof...(Channels) <= kMostChannels) explicit PropBase(Channels... channels)
        : m_channels{std::move(channels)...}, m_count(sizeof...(channels)) {}

    std::optional<float> value(std::size_t channel) const { return m_channels[channel].value(); }
    void fix(std::initializer_list<double> values);

private:
    // Inside the prop, as every frame reads them for every drawing that moves.
    std::array<Channel, kMostChannels> m_channels;
    std::size_t m_count;
    LiveCount<PropBase> m_live;
    std::string m_debugName;
};

/// An offset from the drawing's place.
class PropTranslate : public PropBase {
public:
    explicit PropTranslate(Channel animX, Channel animY = {}) : PropBase(std::move(animX), std::move(animY)) {}
    void apply(Pose& pose) const override;
};

/// Degrees, clockwise.
class PropRotate : public PropBase {
public:
    explicit PropRotate(Channel anim, Pivot pivot = {}) : PropBase(std::move(anim)), m_pivot(pivot) {}
    void apply(Pose& pose) const override;

    /// In degrees, at this moment.
    double angle() const { return value(0).value_or(0); }

private:
    Pivot m_pivot;
};

class PropScale : public PropBase {
public:
    PropScale(Channel animX, Channel animY, Pivot pivot = {})
        : PropBase(std::move(animX), std::move(animY)), m_pivot(pivot) {}
    void apply(Pose& pose) const override;
    Stage stage() const override { return firstAnim() ? Stage::Scale : Stage::FixedScale; }

private:
    Pivot m_pivot;
};

/// 0 to 255 a channel.
class PropColor : public PropBase {
public:
    PropColor(Channel animR, Channel animG, Channel animB)
        : PropBase(std::move(animR), std::move(animG), std::move(animB)) {}
    void apply(Pose& pose) const override;
};

/// 0 is invisible, 1 opaque.
class PropTransparency : public PropBase {
public:
    explicit PropTransparency(Channel anim) : PropBase(std::move(anim)) {}
    void apply(Pose& pose) const override;
};

/// A clip rectangle in the parent's coordinates, as for DrawingBase::setClip().
class PropClip : public PropBase {
public:
    PropClip(Channel animX, Channel animY, Channel animW, Channel animH)
        : PropBase(std::move(animX), std::move(animY), std::move(animW), std::move(animH)) {}
    void apply(Pose& pose) const override;
};

/// Picks which of an image drawing's images is shown.
class PropImageIndex : public PropBase {
public:
    explicit PropImageIndex(Channel anim) : PropBase(std::move(anim)) {}
    void apply(Pose& pose) const override;
};

class PropTranslateSolid : public PropTranslate {
public:
    explicit PropTranslateSolid(Vec2 offset) : PropTranslate(offset.x, offset.y) {}
    void set(Vec2 offset) { fix({offset.x, offset.y}); }
};

class PropRotateSolid : public PropRotate {
public:
    explicit PropRotateSolid(double angle360, Pivot pivot = {}) : PropRotate(angle360, pivot) {}
    void set(double angle360) { fix({angle360}); }
};

class PropScaleSolid : public PropScale {
public:
    PropScaleSolid(double scaleX, double scaleY, Pivot pivot = {}) : PropScale(scaleX, scaleY, pivot) {}
    void set(double scaleX, double scaleY) { fix({scaleX, scaleY}); }
};

} // namespace core
