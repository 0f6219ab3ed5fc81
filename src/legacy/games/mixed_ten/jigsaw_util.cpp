/*
 * Gathers the pieces' atlas frames, appends four corners, six indices and four texture coordinates
 * for each, and hands the finished mesh to a drawing under a new card node. Vertices and texture
 * coordinates must stay in the same corner order, since they are matched by position.
 */
#include "legacy/games/mixed_ten/jigsaw_util.h"

#include "core/logging.h"
#include "core/res.h"

#include <stdexcept>

namespace legacy::Jigsaw_util {

Block createBlock(core::DrawingBase& parent, const std::map<std::string, core::Vec2, std::less<>>& cardLayout,
                  const core::AtlasMap& atlas, const std::vector<Piece>& pieces) {
    if (pieces.empty())
        throw std::invalid_argument("a card of no pieces");
    std::vector<core::ImageSource> frames;
    frames.reserve(pieces.size());
    for (const Piece& piece : pieces)
        frames.push_back(atlas[piece.frame + ".png"]);
    const std::string& file = frames.front().file;
    core::printInfo("Jigsaw_util.createBlock {}", file);
    core::Mesh mesh{
        .renderType = core::kRenderTriangles, .renderData = core::kRenderDataTexture, .texture = core::ResImage(file)};
    const core::Size sheet = mesh.texture->getSize();
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const auto place = cardLayout.find(pieces[index].key);
        if (place == cardLayout.end())
            throw std::invalid_argument("no place for the piece " + pieces[index].key);
        const core::Rect frame = frames[index].frame.value_or(core::Rect{});
        const core::Vec2 at = place->second;
        // The indices count over the whole mesh, so each quad is offset by the vertices before it:
        // the second piece starts at 4 and its triangles are 4, 5, 6 and 4, 6, 7.
        const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
        mesh.vertices.insert(
            mesh.vertices.end(),
            {at, {at.x + frame.width, at.y}, {at.x + frame.width, at.y + frame.height}, {at.x, at.y + frame.height}});
        for (int offset : {0, 1, 2, 0, 2, 3})
            mesh.indices.push_back(static_cast<std::uint16_t>(first + offset));
        // Texture coordinates are fractions of the whole sheet: a frame starting at 256 on a sheet
        // 1024 wide has u0 = 0.25.
        const float u0 = frame.x / sheet.width, u1 = frame.right() / sheet.width;
        const float v0 = frame.y / sheet.height, v1 = frame.bottom() / sheet.height;
        mesh.texCoords.insert(mesh.texCoords.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
    }
    // Nodes are added only once every piece has its place, so a throw above leaves the parent
    // unchanged.
    auto& card = parent.add<ui::Node>();
    auto& drawing = card.add<core::DrawingCustom>(std::move(mesh));
    drawing.setLevel(0);
    return {card, drawing, frames.front().frame.value_or(core::Rect{}).size()};
}

} // namespace legacy::Jigsaw_util
