/*
 * Measures where the table effects of the gallery put their faces, amounts and chips, and checks
 * that they keep clear of the players' portraits and near the right player. For each entry shoot()
 * sets up a stage, steps it once and sorts what is shown into lists of screen rectangles. The
 * tests then work on those plain values, after the stage has gone. They rely on the order in which
 * the drawings were met.
 */
#include "core/hit_test.h"
#include "drive/scene.h"
#include "effects/anim_add_money.h"
#include "effects/anim_batch.h"
#include "effects/anim_face.h"
#include "effects/animation_friend.h"
#include "gallery/exhibition.h"
#include "ui/image.h"

#include <gmock/gmock.h>

#include <cmath>

namespace gallery {
namespace {

// What an entry of the effects on a table leaves in sight: its two portraits, and the faces, amounts and chips that it
// plays, each in screen units.
struct TableShot {
    // The left seat, which is the sender's, comes first; the tests use the index to tell the
    // players apart.
    std::vector<core::Rect> portraits;
    std::vector<core::Rect> faces;
    std::vector<core::Rect> amounts;
    std::vector<core::Rect> chips;
};

// Returns the smallest rectangle around the visible parts of a drawing and everything below it, or
// an empty one when nothing shows. A node without width adds nothing itself, but its children
// still count. For example, 0,0 sized 10 by 10 and 20,5 sized 10 by 10 give 0,0 sized 30 by 15.
core::Rect drawnBy(const core::DrawingBase& drawing) {
    core::Rect drawn = drawing.getSize().width > 0 ? core::visibleRect(drawing) : core::Rect{};
    for (const core::DrawingBase* child : drawing.getChildren()) {
        const core::Rect inner = drawnBy(*child);
        // An empty rectangle still has a position, and joining it would stretch the result towards
        // that point.
        if (inner.empty())
            continue;
        if (drawn.empty()) {
            drawn = inner;
            continue;
        }
        // The far edges are worked out before x and y move, because right() and bottom() depend on
        // them.
        const float right = std::max(drawn.right(), inner.right());
        const float bottom = std::max(drawn.bottom(), inner.bottom());
        drawn.x = std::min(drawn.x, inner.x);
        drawn.y = std::min(drawn.y, inner.y);
        drawn.width = right - drawn.x;
        drawn.height = bottom - drawn.y;
    }
    return drawn;
}

// An unknown name throws from at(). The entry is a reference into the catalog, so the catalog has
// to live as long as the stage uses it.
TableShot shoot(std::string_view name) {
    Catalog catalog;
    addAllAreas(catalog);
    const Entry& entry = catalog.entries().at(std::string(name));
    Stage stage({}, entry.program);
    entry.show(stage);
    stage.step();
    TableShot shot;
    drive::forEachShown([&](core::DrawingBase& drawing) {
        // The seat size tells portraits from other images on the table.
        if (dynamic_cast<ui::Image*>(&drawing) && drawing.getSize() == effects::AnimationFriend::kSeatSize)
            shot.portraits.push_back(drawing.getScreenRect());
        else if (dynamic_cast<effects::AnimFace*>(&drawing))
            shot.faces.push_back(drawnBy(drawing));
        else if (dynamic_cast<effects::AnimAddMoney*>(&drawing))
            shot.amounts.push_back(drawnBy(drawing));
        else if (const auto* batch = dynamic_cast<effects::QuadBatch*>(&drawing)) {
            // Quads are numbered from 1. Their places are relative to the batch, so its screen
            // position is added; their sizes are taken over unscaled.
            for (int quad = 1; quad <= batch->count(); ++quad) {
                const core::Rect vertex = batch->getVertex(quad);
                shot.chips.push_back({drawing.getScreenRect().x + vertex.x, drawing.getScreenRect().y + vertex.y,
                                      vertex.width, vertex.height});
            }
        }
    });
    return shot;
}

float distance(core::Rect a, core::Rect b) {
    return std::hypot(a.center().x - b.center().x, a.center().y - b.center().y);
}

// Faces, amounts and chips on the table leave both players' portraits in sight, and the sheet of faces lies between
// the two seats.
TEST(GalleryEffects, WhatATablePlaysLeavesThePortraitsInSight) {
    for (const char* name : {"effects/faces_start", "effects/faces_middle", "effects/money", "effects/chips"}) {
        SCOPED_TRACE(name);
        const TableShot shot = shoot(name);
        ASSERT_EQ(shot.portraits.size(), 2U);
        std::vector<core::Rect> played = shot.faces;
        played.insert(played.end(), shot.amounts.begin(), shot.amounts.end());
        played.insert(played.end(), shot.chips.begin(), shot.chips.end());
        // Without this an entry that played nothing would pass, as the loops below would have
        // nothing to check.
        ASSERT_FALSE(played.empty());
        for (const core::Rect& thing : played) {
            for (const core::Rect& portrait : shot.portraits)
                EXPECT_TRUE(thing.intersection(portrait).empty()) << thing.x << "," << thing.y;
        }
        for (const core::Rect& face : shot.faces) {
            EXPECT_GE(face.x, shot.portraits[0].right()) << face.x << "," << face.y;
            EXPECT_LE(face.right(), shot.portraits[1].x) << face.x << "," << face.y;
        }
    }
}

// An amount stands beside the player it belongs to: the gain by the sender, the loss by the receiver.
TEST(GalleryEffects, EachAmountStandsBesideItsPlayer) {
    const TableShot shot = shoot("effects/money");
    ASSERT_EQ(shot.amounts.size(), 2U);
    ASSERT_EQ(shot.portraits.size(), 2U);
    // Amount and portrait are paired by index, and the 180 units are measured between their
    // centres, not their edges.
    for (std::size_t amount = 0; amount < 2; ++amount)
        EXPECT_LT(distance(shot.amounts[amount], shot.portraits[amount]), 180) << amount;
}

} // namespace
} // namespace gallery
