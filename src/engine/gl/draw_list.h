#pragma once

#include "engine/bitmap.h"
#include "engine/paint.h"

namespace engine {

/// A painted frame, ready for the graphics card.
struct DrawList {
    struct Vertex {
        Vec2 position; ///< window pixels
        Vec2 uv;
        Pixel color; ///< premultiplied

        bool operator==(const Vertex&) const = default;
    };

    /// What the vertices of one draw call have in common.
    struct State {
        unsigned texture = 0;
        Primitive primitive = Primitive::Triangles; ///< or `Lines` or `Points`
        Look look;
        Rect clip;     ///< whole window pixels
        Rect blurArea; ///< the part of the texture that a blur may read

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        std::size_t first = 0; ///< its vertices end where the next batch's begin

        bool operator==(const Batch&) const = default;
    };

    PixelSize window;
    std::uint64_t textureRevision = 0;
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;

    /// The vertices added from now on are drawn with this state.
    void use(const State& state) {
        if (batches.empty() || batches.back().state != state)
            batches.push_back({state, vertices.size()});
    }

    bool operator==(const DrawList&) const = default;
};

} // namespace engine
