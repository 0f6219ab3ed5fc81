/*
 * Checks that createBlock joins several atlas pieces into one textured mesh under a single card
 * node. Each piece names a frame, without its .png ending, and a layout entry that gives its
 * position. The test reads back indices, corners and texture coordinates, then the two inputs that
 * must throw.
 */
#include "core/res.h"
#include "legacy/games/mixed_ten/jigsaw_util.h"
#include "support/runtime_test.h"

#include <gtest/gtest.h>

namespace legacy {
namespace {

class Jigsaw : public support::RuntimeTest {};

TEST_F(Jigsaw, PiecesBecomeQuadsOfOneMeshPlacedByTheLayout) {
    // Fixes the numeric values of the render constants at compile time, so renumbering them breaks
    // the build and not the drawing.
    static_assert(static_cast<int>(core::kRenderPoints) == 1 && static_cast<int>(core::kRenderTriangles) == 7);
    static_assert(static_cast<int>(core::kRenderDataTexture) == 16 && static_cast<int>(core::kRenderDataAll) == 48);
    const core::AtlasMap& atlas = core::atlas("mixedTen/card/common_card");
    const std::map<std::string, core::Vec2, std::less<>> layout{{"value", {6, 8}}, {"big", {30, 50}}};
    const Jigsaw_util::Block block =
        Jigsaw_util::createBlock(root(), layout, atlas, {{"2_12", "value"}, {"bg_2_12", "big"}});

    const core::Mesh& mesh = block.mesh.mesh();
    // Every piece has four vertices and two triangles, 0-1-2 and 0-2-3. The second piece repeats
    // the pattern with 4 added, which makes 4-5-6 and 4-6-7.
    EXPECT_EQ(mesh.indices, (std::vector<std::uint16_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    ASSERT_EQ(mesh.vertices.size(), 8u);
    ASSERT_EQ(mesh.texCoords.size(), 8u);
    const core::Rect first = *atlas["2_12.png"].frame;
    const core::Rect second = *atlas["bg_2_12.png"].frame;
    EXPECT_EQ(mesh.vertices[0], (core::Vec2{6, 8}));
    // Corner 2 lies diagonally opposite corner 0, at the position plus the frame size.
    EXPECT_EQ(mesh.vertices[2], (core::Vec2{6 + first.width, 8 + first.height}));
    EXPECT_EQ(mesh.vertices[4], (core::Vec2{30, 50}));
    const core::Size sheet = mesh.texture->getSize();
    // Vertex 5 is corner 1 of the second piece, its top right. Texture coordinates are fractions
    // of the whole sheet, hence the division by the sheet's size.
    EXPECT_FLOAT_EQ(mesh.texCoords[5].x, second.right() / sheet.width);
    EXPECT_FLOAT_EQ(mesh.texCoords[5].y, second.y / sheet.height);
    EXPECT_EQ(block.firstPiece, first.size()) << "the first piece's size, whatever the others are";
    EXPECT_EQ(block.mesh.getParent(), &block.card);

    // An empty list has no first piece to take a size from, and "corner" is not in the layout.
    EXPECT_THROW(Jigsaw_util::createBlock(root(), layout, atlas, {}), std::invalid_argument);
    EXPECT_THROW(Jigsaw_util::createBlock(root(), layout, atlas, {{"2_12", "corner"}}), std::invalid_argument);
}

} // namespace
} // namespace legacy
