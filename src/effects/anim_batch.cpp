/*
 * Keeps many quads in one mesh and moves them all from a single timer. add() appends the corners
 * and indices of a quad, move() gives it a flight, and tick() places the flying quads before
 * reportLandings() runs the callbacks of those that arrived. m_flying and m_landed hold indices
 * that count from 1, while the flight stored in the quad decides whether such an entry still
 * counts.
 */
#include "effects/anim_batch.h"

#include "core/easing.h"
#include "core/image_source.h"
#include "core/runtime.h"

#include <cmath>
#include <numbers>

namespace effects {

namespace {

/// 65,536 corners are all that 16-bit indices reach.
constexpr int kMaxQuads = 16384;

float eased(core::Ease ease, double share, float from, float to) {
    return from + static_cast<float>(core::easing::progress(ease, share)) * (to - from);
}

} // namespace

QuadBatch::QuadBatch(const core::AtlasMap& pintu, std::string path)
    : core::DrawingCustom(
          core::Mesh{.renderData = core::kRenderDataTexture, .texture = core::ResImage(std::move(path))}),
      m_pinTu(pintu) {
    m_tick = every(1ms, [this] { tick(); });
}

int QuadBatch::add(std::optional<std::string_view> texture, core::Vec2 position, std::optional<core::Size> size) {
    if (count() >= kMaxQuads)
        return 0;
    core::Rect frame{};
    if (texture)
        frame = getTexture(*texture);
    core::Mesh& data = mesh();
    // The number of the new quad's first corner: the third quad starts at 8, and its triangles are
    // 8, 9, 10 and 8, 10, 11. At kMaxQuads the last corner is 65,535, which still fits 16 bits.
    const auto first = static_cast<std::uint16_t>(data.vertices.size());
    for (int offset : {0, 1, 2, 0, 2, 3})
        data.indices.push_back(static_cast<std::uint16_t>(first + offset));
    const core::Size sheet = data.texture->getSize();
    const bool hasSheet = sheet.width > 0 && sheet.height > 0 && texture;
    const float u0 = hasSheet ? frame.x / sheet.width : 0, u1 = hasSheet ? frame.right() / sheet.width : 0;
    const float v0 = hasSheet ? frame.y / sheet.height : 0, v1 = hasSheet ? frame.bottom() / sheet.height : 0;
    data.texCoords.insert(data.texCoords.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
    data.vertices.resize(data.vertices.size() + 4);
    const core::Size drawn = size.value_or(core::Size{frame.width, frame.height});
    m_quads.push_back({.box = {position.x, position.y, drawn.width, drawn.height}});
    // Comes after both the corners and m_quads have grown, because setVertex() ignores an index
    // above count() and writes straight into the mesh.
    setVertex(count(), position);
    return count();
}

void QuadBatch::clear() {
    m_quads.clear();
    m_flying.clear();
    m_landed.clear();
    core::Mesh& data = mesh();
    data.vertices.clear();
    data.indices.clear();
    data.texCoords.clear();
}

void QuadBatch::move(int index, QuadMove move) {
    // Refusing a duration of zero or less keeps advance() from dividing by zero. The callback of a
    // refused move does not come.
    if (!holds(index) || move.duration <= core::Millis{})
        return;
    Quad& quad = m_quads[index - 1];
    // A quad still in flight is already in m_flying, and a second entry would advance it twice in
    // each tick. A landed one has left that list and must be entered again.
    if (!quad.flight || quad.flight->landed)
        m_flying.push_back(index);
    const core::Millis start = core::runtime().now() + move.delay;
    quad.flight = Flight{.move = std::move(move), .start = start};
}

void QuadBatch::setVertex(int index, core::Vec2 position, float angle) {
    if (!holds(index))
        return;
    core::Rect& box = m_quads[index - 1].box;
    box.x = position.x;
    box.y = position.y;
    // Only the mesh corners are turned; the box stays upright. For a 40 by 20 quad at 90 degrees,
    // the corner offset (-20, -10) becomes (10, -20).
    const float radians = angle * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    const core::Vec2 centre = box.center();
    const float dx = box.width / 2, dy = box.height / 2;
    core::Vec2* corner = &mesh().vertices[static_cast<std::size_t>(index - 1) * 4];
    const core::Vec2 offsets[] = {{-dx, -dy}, {dx, -dy}, {dx, dy}, {-dx, dy}};
    for (const core::Vec2 offset : offsets)
        *corner++ = {centre.x + offset.x * cosine - offset.y * sine, centre.y + offset.x * sine + offset.y * cosine};
}

core::Rect QuadBatch::getVertex(int index) const {
    return holds(index) ? m_quads[index - 1].box : core::Rect{};
}

core::Rect QuadBatch::getTexture(std::string_view name) const {
    return m_pinTu[name].frame.value_or(core::Rect{});
}

void QuadBatch::tick() {
    const core::Millis now = core::runtime().now();
    std::erase_if(m_flying, [&](int index) { return !advance(index, now); });
    reportLandings();
}

/// Places a flying quad; false once it is no longer in flight.
bool QuadBatch::advance(int index, core::Millis now) {
    if (!holds(index) || !m_quads[index - 1].flight || m_quads[index - 1].flight->landed)
        return false;
    Flight& flight = *m_quads[index - 1].flight;
    // During the delay the quad stays where it was, and goes to `from` only when the flight
    // starts.
    if (now < flight.start)
        return true;
    const QuadMove& move = flight.move;
    // Capped at 1 so that a late frame does not overshoot: 330 ms into a 300 ms move gives 1, not
    // 1.1. The floating-point duration keeps this from being an integer division.
    const double share = std::min(1.0, (now - flight.start) / std::chrono::duration<double, std::milli>(move.duration));
    const core::Vec2 position{eased(move.easingX, share, move.from.x, move.to.x),
                              eased(move.easingY, share, move.from.y, move.to.y)};
    const float angle = move.turn ? eased(move.turn->ease, share, move.turn->fromAngle, move.turn->toAngle) : 0;
    setVertex(index, position, angle);
    if (share < 1)
        return true;
    // The callback has to wait until tick() has finished walking m_flying, since it may call
    // move() or clear() and change that list.
    flight.landed = true;
    m_landed.push_back(index);
    return false;
}

void QuadBatch::reportLandings() {
    const core::Weak<QuadBatch> self(*this);
    // A callback may move, clear or destroy the batch: each landing is checked again before its call.
    for (std::size_t place = 0; self && place < m_landed.size(); ++place) {
        const int index = m_landed[place];
        if (!holds(index) || !m_quads[index - 1].flight || !m_quads[index - 1].flight->landed)
            continue;
        core::Callback<void()> callback = std::move(m_quads[index - 1].flight->move.callback);
        // The callback is taken out and the flight reset before the call, so a move() made inside
        // the callback starts a new flight that is not wiped afterwards.
        m_quads[index - 1].flight.reset();
        callback();
    }
    if (self)
        m_landed.clear();
}

} // namespace effects
