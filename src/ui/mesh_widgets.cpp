/*
 * Builds textured meshes by hand: a triangle fan for a pie-shaped cut and two triangles for a
 * slanted picture. Vertices are computed from the size at the time of the call, so a later resize
 * needs another call to reshape the mesh.
 */
#include "ui/mesh_widgets.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace ui {
namespace {

constexpr Vec2 kMiddle{0.5, 0.5};

/// The start of each eighth of the pie on the unit square, clockwise from twelve o'clock.
constexpr Vec2 kOctantStarts[] = {{0.5, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}, {0, 0}};

/// Where a ray from the middle leaves the unit square, after a share of a full turn.
Vec2 edgeAt(double rate) {
    const double angle = 2 * std::numbers::pi * rate;
    const Vec2 ray{std::sin(angle), -std::cos(angle)};
    // Dividing by twice the longer component puts that one exactly 0.5 from the middle. A rate of
    // 0.125 gives (1, 0), the top right corner, as y grows downwards.
    return kMiddle + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
}

Mesh textured(Primitive renderType, ImageSource picture, Filter filter) {
    return {.renderType = renderType,
            .renderData = kRenderDataTexture,
            .texture = ResImage(std::move(picture), kRGBA8888, filter)};
}

} // namespace

CircleProgress::CircleProgress(ImageSource picture)
    : DrawingCustom(textured(kRenderTriangleFan, std::move(picture), kFilterLinear)) {}

void CircleProgress::setProgressPecent(double rate) {
    // Written as a negation so that NaN is turned away too.
    if (!(rate > 0 && rate <= 1))
        return;

    // A rate of 0.3 covers 2.4 eighths, so three starts go in, (0.5, 0), (1, 0) and (1, 0.5),
    // followed by the point at 0.3 itself. At 1 all eight go in and the last point closes the fan
    // at the top.
    const auto octants = static_cast<std::ptrdiff_t>(std::ceil(rate * std::size(kOctantStarts)));
    Mesh& pie = mesh();
    pie.texCoords = {kMiddle};
    pie.texCoords.insert(pie.texCoords.end(), kOctantStarts, kOctantStarts + octants);
    pie.texCoords.push_back(edgeAt(rate));

    pie.vertices.clear();
    pie.indices.clear();
    for (const Vec2 point : pie.texCoords) {
        pie.indices.push_back(static_cast<std::uint16_t>(pie.vertices.size()));
        pie.vertices.emplace_back(point.x * getSize().width, point.y * getSize().height);
    }
}

AngleImage::AngleImage(ImageSource picture)
    : DrawingCustom(textured(kRenderTriangles, std::move(picture), kFilterNearest)) {
    setSize(mesh().texture->getSize());
}

AngleImage& AngleImage::setAngle(double angle, std::optional<Size> size, bool reverse) {
    m_angle = angle;
    const auto [width, height] = size.value_or(getSize());
    // Half the slant goes to each edge, which keeps the centre in place. At 45 degrees and 200 by
    // 100, lean is 50: the top runs from 50 to 250 and the bottom from -50 to 150.
    const double lean = height * std::tan(angle * std::numbers::pi / 180) / 2;

    Mesh& quad = mesh();
    quad.vertices = {{lean, 0}, {lean + width, 0}, {width - lean, height}, {-lean, height}};
    quad.indices = {0, 1, 2, 0, 2, 3};
    quad.texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (reverse)
        std::rotate(quad.texCoords.begin(), quad.texCoords.begin() + 2, quad.texCoords.end());
    return *this;
}

void AngleImage::setFile(ImageSource picture) {
    mesh().texture->setFile(std::move(picture));
    // The size must be set first, because setAngle() without a size takes getSize().
    setSize(mesh().texture->getSize());
    setAngle(m_angle);
}

int AngleImage::getSuggestSize(double size) {
    // 100 gives 128, and 128 stays. Sizes below 1 count as 1.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(std::ceil(size), 1.0))));
}

} // namespace ui
