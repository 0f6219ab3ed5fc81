#pragma once

#include "core/drawing_custom.h"
#include "core/image_source.h"
#include "ui/node.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace legacy {

/// Builds a card out of pieces of one atlas image as a single textured mesh, every piece a quad at the place that
/// the card's layout gives its key. The render kinds and data kinds of such a mesh are core's kRender... constants.
namespace Jigsaw_util {

/// A frame of the atlas, named without ".png", and the layout key of its place.
struct Piece {
    std::string frame;
    std::string key;
};

struct Block {
    ui::Node& card;
    core::DrawingCustom& mesh; ///< a child of the card, which goes with it
    core::Size firstPiece;     ///< the frame size of the first piece, whatever the others are
};

/// Every piece is drawn from the image of the first piece's frame. The list must not be empty, and each frame
/// and key must be in the atlas and the layout: a missing one throws.
Block createBlock(core::DrawingBase& parent, const std::map<std::string, core::Vec2, std::less<>>& cardLayout,
                  const core::AtlasMap& atlas, const std::vector<Piece>& pieces);

} // namespace Jigsaw_util
} // namespace legacy
