/*
 * Folds the current numbers of a prop's channels into a Pose. Several props work on one pose in
 * turn: offsets add up, factors multiply, clips intersect, and the last image index wins. Scales
 * and turns build on the shape left so far, so their order matters.
 */
#include "core/props.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

constexpr float kFullChannel = 255;

// Without a value the factor stays unset, and the drawing's own still counts. Two reds of 51 give
// 0.2, then 0.04.
void multiply(std::optional<float>& factor, std::optional<float> by, float unit = 1) {
    if (by)
        factor = factor.value_or(1) * *by / unit;
}

// The pivot is a point of the untouched drawing, so the shape so far must first carry it to where
// it now lies.
void reshape(Pose& pose, const Affine& change, const Pivot& pivot) {
    pose.shape = change.about(pose.shape(pivot.in(pose.size))) * pose.shape;
}

} // namespace

Vec2 Pivot::in(Size drawing) const {
    if (center == kCenterDrawing)
        return drawing.center();
    return center == kCenterXY ? point : Vec2();
}

std::optional<float> Channel::value() const {
    const std::optional<double> animated = m_anim ? m_anim->value() : std::nullopt;
    return animated ? animated : m_value;
}

AnimBase* PropBase::firstAnim() const {
    for (const Channel& channel : channels()) {
        if (channel.anim())
            return channel.anim();
    }
    return nullptr;
}

// Replaces the channels along with their animators; at most kMostChannels values fit.
void PropBase::fix(std::initializer_list<double> values) {
    m_channels = {};
    std::ranges::copy(values, m_channels.begin());
    m_count = values.size();
}

void PropTranslate::apply(Pose& pose) const {
    pose.offset += {value(0).value_or(0), value(1).value_or(0)};
}

void PropRotate::apply(Pose& pose) const {
    reshape(pose, Affine::rotation(value(0).value_or(0)), m_pivot);
}

void PropScale::apply(Pose& pose) const {
    reshape(pose, Affine::scaling({value(0).value_or(1), value(1).value_or(1)}), m_pivot);
}

void PropColor::apply(Pose& pose) const {
    multiply(pose.red, value(0), kFullChannel);
    multiply(pose.green, value(1), kFullChannel);
    multiply(pose.blue, value(2), kFullChannel);
}

void PropTransparency::apply(Pose& pose) const {
    multiply(pose.opacity, value(0));
}

void PropClip::apply(Pose& pose) const {
    const Rect clip{value(0).value_or(0), value(1).value_or(0), value(2).value_or(pose.size.width),
                    value(3).value_or(pose.size.height)};
    pose.clip = pose.clip ? pose.clip->intersection(clip) : clip;
}

void PropImageIndex::apply(Pose& pose) const {
    if (const auto index = value(0))
        pose.imageIndex = static_cast<int>(std::lround(*index));
}

} // namespace core
