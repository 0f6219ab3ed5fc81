#include "core/drawing_custom.h"

#include "engine/renderer.h"

namespace core {

namespace {

bool includes(RenderData data, RenderData flag) {
    return (static_cast<int>(data) & static_cast<int>(flag)) != 0;
}

} // namespace

void DrawingCustom::paint(engine::Renderer& renderer, engine::Paint paint, const Pose&) const {
    if (m_mesh.vertices.empty() || m_mesh.indices.empty())
        return;
    engine::Mesh mesh{.primitive = m_mesh.renderType, .vertices = m_mesh.vertices, .indices = m_mesh.indices};
    if (includes(m_mesh.renderData, kRenderDataTexture) && m_mesh.texture && !m_mesh.texCoords.empty()) {
        mesh.picture = &m_mesh.texture->picture();
        mesh.texCoords = m_mesh.texCoords;
        paint.look.filter = m_mesh.texture->getFilter();
    }
    if (includes(m_mesh.renderData, kRenderDataColors))
        mesh.colors = m_mesh.colors;
    renderer.draw(mesh, paint);
}

} // namespace core
