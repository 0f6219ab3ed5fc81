#pragma once

#include "core/drawing_base.h"
#include "core/res.h"

namespace core {

struct Mesh {
    Primitive renderType = kRenderTriangles;
    RenderData renderData = kRenderDataAll; ///< of the texture and the colours, those that are there
    std::vector<Vec2> vertices{};           ///< design units from the drawing's top left corner
    std::vector<std::uint16_t> indices{};
    std::optional<ResImage> texture{};
    std::vector<Vec2> texCoords{};      ///< one a vertex, 0 to 1 across the whole image file
    std::vector<engine::Tint> colors{}; ///< one a vertex
};

/// Draws a mesh. Without vertices or indices it is an empty node.
class DrawingCustom : public DrawingEmpty {
public:
    explicit DrawingCustom(Mesh mesh = {}) : m_mesh(std::move(mesh)) {}

    /// What is changed here shows in the next frame.
    Mesh& mesh() { return m_mesh; }
    const Mesh& mesh() const { return m_mesh; }

    void paint(engine::Renderer& renderer, engine::Paint paint, const Pose& pose) const override;

private:
    Mesh m_mesh;
};

} // namespace core
