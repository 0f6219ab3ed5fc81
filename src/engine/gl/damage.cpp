/*
 * Finds the parts of the window that must be drawn again to turn the shown frame into the painted
 * one. Both draw lists are cut into points, lines and triangles, and the matcher pairs equal
 * shapes in drawing order. Shapes left without a partner in either list, and paired ones whose
 * texels were just uploaded, give their pixel bounds to the region, which joins them into a few
 * rectangles. No value means that the whole window should be drawn; an empty list means that
 * nothing changed.
 */
#include "engine/gl/damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

// Beyond so many shapes that come and go, finding them costs more than drawing the whole window.
constexpr int kMostEdits = 600;
// Each rectangle is one more pass over the batches that reach it.
constexpr std::size_t kMostRects = 6;
// Past this share of the window, one whole draw is cheaper than several partial ones.
constexpr float kMostShare = 0.6F;

// A shape refers to its list by index: `batch` into the batches, `first` and `count` into the
// vertices. It means nothing without that list.
struct Shape {
    std::uint64_t hash = 0;
    std::uint32_t batch = 0;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

// The result depends on the order of the values. A collision costs a comparison and no more, since
// Matcher::same checks the values themselves.
std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

// Hashes the bits, so 0 and -0 differ here although they compare equal. Such a shape counts as
// changed, which costs a redraw but leaves no stale pixels.
std::uint64_t mix(std::uint64_t hash, float value) {
    return mix(hash, std::uint64_t{std::bit_cast<std::uint32_t>(value)});
}

std::uint64_t mix(std::uint64_t hash, const Rect& rect) {
    return mix(mix(mix(mix(hash, rect.x), rect.y), rect.width), rect.height);
}

std::uint64_t hashOf(const DrawList::State& state) {
    const Look& look = state.look;
    std::uint64_t hash = mix(std::uint64_t{state.texture}, static_cast<std::uint64_t>(state.primitive));
    hash = mix(hash, static_cast<std::uint64_t>(look.program) << 16 | static_cast<std::uint64_t>(look.filter) << 8);
    hash = mix(hash,
               static_cast<std::uint64_t>(look.blend.source) << 8 | static_cast<std::uint64_t>(look.blend.destination));
    hash = mix(mix(mix(mix(hash, look.blur.radius), look.blur.sampleNum), look.blur.resolution.width),
               look.blur.resolution.height);
    return mix(mix(hash, state.clip), state.blurArea);
}

// Continues from the hash of the batch's state, so equal vertices under another texture or clip
// hash differently.
std::uint64_t hashOf(std::uint64_t hash, const DrawList::Vertex& vertex) {
    hash = mix(mix(mix(mix(hash, vertex.position.x), vertex.position.y), vertex.uv.x), vertex.uv.y);
    const Pixel color = vertex.color;
    return mix(hash, std::uint64_t{color.r} << 24 | std::uint64_t{color.g} << 16 | std::uint64_t{color.b} << 8 |
                         std::uint64_t{color.a});
}

std::uint32_t verticesPerShape(Primitive primitive) {
    return primitive == Primitive::Points ? 1 : primitive == Primitive::Lines ? 2 : 3;
}

// A batch stores where it begins, not where it ends: the next batch's start is its end, and the
// last one runs to the end of the vertices.
std::size_t endOf(const DrawList& list, std::size_t batch) {
    return batch + 1 == list.batches.size() ? list.vertices.size() : list.batches[batch + 1].first;
}

std::vector<Shape> shapesOf(const DrawList& list) {
    std::vector<Shape> shapes;
    shapes.reserve(list.vertices.size() / 3);
    for (std::size_t batch = 0; batch < list.batches.size(); ++batch) {
        const DrawList::State& state = list.batches[batch].state;
        const std::uint32_t count = verticesPerShape(state.primitive);
        const std::uint64_t stateHash = hashOf(state);
        const std::size_t end = endOf(list, batch);
        // Vertices that do not fill a shape are left out: seven vertices of triangles make two
        // shapes.
        for (std::size_t first = list.batches[batch].first; first + count <= end; first += count) {
            std::uint64_t hash = stateHash;
            for (std::size_t vertex = first; vertex < first + count; ++vertex)
                hash = hashOf(hash, list.vertices[vertex]);
            shapes.push_back({hash, static_cast<std::uint32_t>(batch), static_cast<std::uint32_t>(first), count});
        }
    }
    return shapes;
}

/// The shapes of two lists, and which of them the other list draws too.
class Matcher {
public:
    // Keeps references to both lists, which must outlive the matcher. The shapes are built before
    // the flags, which take their sizes from them.
    Matcher(const DrawList& shown, const DrawList& painted)
        : m_shown(shown),
          m_painted(painted),
          m_old(shapesOf(shown)),
          m_new(shapesOf(painted)),
          m_oldKept(m_old.size(), false),
          m_newKept(m_new.size(), false) {}

    /// False when more shapes differ than are worth finding.
    bool match() {
        // Equal shapes at both ends are paired first, which leaves the costly search the middle
        // alone. With A B C D shown and A B X D painted, head is 2 and tail is 1, and C against X
        // remains. Adding head to tail in the tests keeps a shape from being paired twice.
        std::size_t head = 0;
        while (head < m_old.size() && head < m_new.size() && same(head, head))
            keep(head, head), ++head;
        std::size_t tail = 0;
        while (tail + head < m_old.size() && tail + head < m_new.size() &&
               same(m_old.size() - 1 - tail, m_new.size() - 1 - tail)) {
            keep(m_old.size() - 1 - tail, m_new.size() - 1 - tail);
            ++tail;
        }
        return difference(head, m_old.size() - tail, head, m_new.size() - tail);
    }

    const std::vector<Shape>& oldShapes() const { return m_old; }
    const std::vector<Shape>& newShapes() const { return m_new; }
    bool oldKept(std::size_t index) const { return m_oldKept[index]; }
    bool newKept(std::size_t index) const { return m_newKept[index]; }

private:
    bool same(std::size_t before, std::size_t now) const {
        const Shape& a = m_old[before];
        const Shape& b = m_new[now];
        // The hash turns most unequal pairs away cheaply; the state and the vertices then decide.
        // The counts must agree first, because std::equal gets no end for the second range.
        return a.hash == b.hash && a.count == b.count &&
               m_shown.batches[a.batch].state == m_painted.batches[b.batch].state &&
               std::equal(m_shown.vertices.begin() + a.first, m_shown.vertices.begin() + a.first + a.count,
                          m_painted.vertices.begin() + b.first);
    }

    void keep(std::size_t before, std::size_t now) {
        m_oldKept[before] = true;
        m_newKept[now] = true;
    }

    /// Myers' greedy walk over the edit graph of old[aBegin, aEnd) and new[bBegin, bEnd), then back along the
    /// shortest path, keeping the shapes on its diagonals.
    bool difference(std::size_t aBegin, std::size_t aEnd, std::size_t bBegin, std::size_t bEnd) {
        const int n = static_cast<int>(aEnd - aBegin);
        const int m = static_cast<int>(bEnd - bBegin);
        // With one side empty there is nothing to pair, and every shape of the other is an edit. A
        // difference in length is the least number of edits, so beyond the limit the search is not
        // begun.
        if (n == 0 || m == 0 || std::abs(n - m) > kMostEdits)
            return n + m <= kMostEdits;
        const int most = std::min(n + m, kMostEdits);
        // Diagonals from -most to most are visited and their neighbours read, so the row has one
        // spare place at each end: 2 * most + 3 in all.
        const int offset = most + 1;
        std::vector<int> v(static_cast<std::size_t>(2 * most + 3), 0);
        const auto at = [&](int k) -> int& { return v[static_cast<std::size_t>(offset + k)]; };
        // The walk back reads, of each round d, only the diagonals that the round before reached, so only those are
        // kept: a quarter of the whole rows, which a frame of many moving cards would otherwise allocate anew.
        std::vector<int> trace;
        // Round d finds what d edits can reach. Diagonal k holds the points where x - y = k, x
        // counting old shapes and y new ones, and at(k) is the furthest x on it so far.
        for (int d = 0; d <= most; ++d) {
            for (int k = 1 - d; k < d; k += 2)
                trace.push_back(at(k));
            for (int k = -d; k <= d; k += 2) {
                // Reaches diagonal k either from k + 1, taking in a new shape with x unchanged, or
                // from k - 1, dropping an old one with x one further. The one that gets further
                // wins, and the loop below then follows equal shapes for free.
                int x = k == -d || (k != d && at(k - 1) < at(k + 1)) ? at(k + 1) : at(k - 1) + 1;
                int y = x - k;
                while (x < n && y < m && same(aBegin + x, bBegin + y))
                    ++x, ++y;
                at(k) = x;
                if (x >= n && y >= m) {
                    walkBack(trace, d, n, m, aBegin, bBegin);
                    return true;
                }
            }
        }
        // The limit was reached before both ends met. The shapes paired at the ends stay marked,
        // but the caller gives up on the match.
        return false;
    }

    /// `trace` holds, for each round d, the furthest x on the diagonals 1 - d to d - 1 as the round began.
    void walkBack(const std::vector<int>& trace, int edits, int x, int y, std::size_t aBegin, std::size_t bBegin) {
        for (int d = edits; d >= 0; --d) {
            const auto at = [&](int k) {
                // Round d stored d values, after the d * (d - 1) / 2 of the rounds before. For d =
                // 3 the places 3, 4 and 5 hold diagonals -2, 0 and 2, so k = 0 is read from place
                // 4.
                return d == 0 ? 0 : trace[static_cast<std::size_t>(d * (d - 1) / 2 + (k + d - 1) / 2)];
            };
            const int k = x - y;
            // Must make the same choice as the forward walk, ties included, or it would leave the
            // path that was found.
            const int before = k == -d || (k != d && at(k - 1) < at(k + 1)) ? k + 1 : k - 1;
            const int fromX = at(before);
            const int fromY = fromX - before;
            // Undoes the run of equal shapes that followed the edit, pairing each. It ends when
            // either coordinate is back at the edit; what the edit itself added or dropped stays
            // unpaired.
            while (x > fromX && y > fromY) {
                --x, --y;
                keep(aBegin + x, bBegin + y);
            }
            x = fromX;
            y = fromY;
        }
    }

    const DrawList& m_shown;
    const DrawList& m_painted;
    std::vector<Shape> m_old;
    std::vector<Shape> m_new;
    std::vector<bool> m_oldKept;
    std::vector<bool> m_newKept;
};

float areaOf(const Rect& rect) {
    return rect.empty() ? 0 : rect.width * rect.height;
}

// The smallest rectangle around both, including any gap between them.
Rect unionOf(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

// Touching edges count, so rectangles that lie side by side are joined; overlaps below is
// stricter.
bool meet(const Rect& a, const Rect& b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

/// Gathers rectangles, joining those that meet, and the cheapest pair while there are too many.
class Region {
public:
    explicit Region(const Rect& window) : m_window(window) {}

    void add(const Rect& rect) {
        const Rect inside = rect.intersection(m_window);
        if (inside.empty())
            return;
        // Tries just the last rectangle, which is cheap for neighbours drawn one after another.
        // Others that meet are joined later.
        if (!m_rects.empty() && meet(m_rects.back(), inside)) {
            m_rects.back() = unionOf(m_rects.back(), inside);
            return;
        }
        m_rects.push_back(inside);
        // The 25th rectangle brings the list down to 6, which bounds the search over pairs however
        // many shapes changed.
        if (m_rects.size() > 4 * kMostRects)
            shrinkTo(kMostRects);
    }

    // Once joined, no two rectangles meet, so their areas can be added without counting a pixel
    // twice. In a window of 1280 by 720, more than 552960 pixels of damage gives no value. The
    // list is moved out, so call this last.
    std::optional<std::vector<Rect>> finish() {
        joinMeeting();
        shrinkTo(kMostRects);
        float area = 0;
        for (const Rect& rect : m_rects)
            area += areaOf(rect);
        if (area > kMostShare * areaOf(m_window))
            return std::nullopt;
        return std::move(m_rects);
    }

private:
    void joinMeeting() {
        // A joined rectangle is larger and may now meet one already passed, so the search starts
        // over. Each join removes a rectangle, which ends the loop.
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t i = 0; i < m_rects.size() && !joined; ++i)
                for (std::size_t j = i + 1; j < m_rects.size() && !joined; ++j)
                    if (meet(m_rects[i], m_rects[j])) {
                        m_rects[i] = unionOf(m_rects[i], m_rects[j]);
                        m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(j));
                        joined = true;
                    }
        }
    }

    void shrinkTo(std::size_t most) {
        while (m_rects.size() > most) {
            std::size_t bestI = 0;
            std::size_t bestJ = 1;
            float bestGrowth = std::numeric_limits<float>::max();
            for (std::size_t i = 0; i < m_rects.size(); ++i)
                for (std::size_t j = i + 1; j < m_rects.size(); ++j) {
                    // The pixels redrawn needlessly if the two were joined. Two squares of 10 by
                    // 10 with a gap of 10 between them make 30 by 10, a growth of 100.
                    const float growth =
                        areaOf(unionOf(m_rects[i], m_rects[j])) - areaOf(m_rects[i]) - areaOf(m_rects[j]);
                    if (growth < bestGrowth)
                        bestGrowth = growth, bestI = i, bestJ = j;
                }
            m_rects[bestI] = unionOf(m_rects[bestI], m_rects[bestJ]);
            // bestJ is greater than bestI, so erasing it does not move the joined rectangle.
            m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
            joinMeeting();
        }
    }

    Rect m_window;
    std::vector<Rect> m_rects;
};

/// The whole pixels that a shape may touch, with one to spare for points, lines and rounding.
Rect pixelsOf(const DrawList& list, const Shape& shape) {
    float left = std::numeric_limits<float>::max();
    float top = left;
    float right = std::numeric_limits<float>::lowest();
    float bottom = right;
    for (std::uint32_t vertex = shape.first; vertex < shape.first + shape.count; ++vertex) {
        const Vec2 at = list.vertices[vertex].position;
        left = std::min(left, at.x);
        top = std::min(top, at.y);
        right = std::max(right, at.x);
        bottom = std::max(bottom, at.y);
    }
    // Infinite bounds cannot be rounded to pixels, so the whole window is taken.
    if (!std::isfinite(left + top + right + bottom))
        return list.window.rect();
    // From 10.3 to 20.2 the whole pixels run from 10 to 21, and with the spare one on each side
    // from 9 to 22, a width of 13.
    const Rect bounds{std::floor(left) - 1, std::floor(top) - 1, std::ceil(right) - std::floor(left) + 2,
                      std::ceil(bottom) - std::floor(top) + 2};
    return bounds.intersection(list.batches[shape.batch].state.clip);
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

/// The part of its texture that a shape may read: its coordinates, or a blur's whole area.
Rect texelsOf(const DrawList& list, const Shape& shape) {
    const DrawList::State& state = list.batches[shape.batch].state;
    if (state.look.program == Program::Blur)
        return state.blurArea;
    Vec2 low = list.vertices[shape.first].uv;
    Vec2 high = low;
    for (std::uint32_t vertex = shape.first; vertex < shape.first + shape.count; ++vertex) {
        const Vec2 uv = list.vertices[vertex].uv;
        low = {std::min(low.x, uv.x), std::min(low.y, uv.y)};
        high = {std::max(high.x, uv.x), std::max(high.y, uv.y)};
    }
    // Filtering reaches half a texel beyond; a thousandth of the page is more than that.
    constexpr float kReach = 1e-3F;
    return {low.x - kReach, low.y - kReach, high.x - low.x + 2 * kReach, high.y - low.y + 2 * kReach};
}

bool readsUpload(const DrawList& list, const Shape& shape, std::span<const TextureUpload> uploads) {
    const unsigned texture = list.batches[shape.batch].state.texture;
    // Most shapes use no texture that was written to, and leave here before their coordinates are
    // looked at.
    if (std::ranges::none_of(uploads, [&](const TextureUpload& upload) { return upload.texture == texture; }))
        return false;
    const Rect texels = texelsOf(list, shape);
    return std::ranges::any_of(
        uploads, [&](const TextureUpload& upload) { return upload.texture == texture && overlaps(upload.uv, texels); });
}

} // namespace

std::optional<std::vector<Rect>> damageBetween(const DrawList& shown, const DrawList& painted,
                                               std::span<const TextureUpload> uploads) {
    // After a change of size the old pixels do not correspond to the new ones.
    if (shown.window != painted.window)
        return std::nullopt;
    Matcher matcher(shown, painted);
    if (!matcher.match())
        return std::nullopt;
    Region region(painted.window.rect());
    // Where a shape has gone, what lay beneath it must be drawn again, so its old bounds count
    // too. A moved shape is unpaired in both lists and adds its old place here and its new one
    // below.
    for (std::size_t index = 0; index < matcher.oldShapes().size(); ++index)
        if (!matcher.oldKept(index))
            region.add(pixelsOf(shown, matcher.oldShapes()[index]));
    for (std::size_t index = 0; index < matcher.newShapes().size(); ++index) {
        const Shape& shape = matcher.newShapes()[index];
        // A paired shape has the same vertices and state, yet looks different if its part of the
        // texture was written anew.
        if (!matcher.newKept(index) || readsUpload(painted, shape, uploads))
            region.add(pixelsOf(painted, shape));
    }
    return region.finish();
}

} // namespace engine
