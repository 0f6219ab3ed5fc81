#pragma once

#include "core/drawing_base.h"
#include "games/hilo/rules/areas.h"
#include "ui/image.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace hilo {

/// The large bowl and the banker's cup each hold their three dice in a 390 by 350 frame, in a small pyramid at fixed
/// places, each die a blank one with its face over it, in the order thrown.
inline void expectTheDiceAtTheirPlaces(const core::DrawingBase& holder, const Dice& faces) {
    EXPECT_EQ(holder.getSize().width, 390);
    EXPECT_EQ(holder.getSize().height, 350);
    constexpr std::array<core::Vec2, 3> kPlaces{{{161, 140}, {190, 185}, {119, 184}}};
    for (std::size_t die = 0; die < kPlaces.size(); ++die) {
        SCOPED_TRACE("die " + std::to_string(die + 1));
        const auto& shown = holder.find<ui::Image>("img_dice" + std::to_string(die + 1));
        EXPECT_EQ(shown.getPos().x, kPlaces[die].x);
        EXPECT_EQ(shown.getPos().y, kPlaces[die].y);
        EXPECT_EQ(shown.getFile().file, "hilo/room/anim/dice_bg.png");
        EXPECT_EQ(shown.find<ui::Image>("img_face").getFile().file,
                  "hilo/room/anim/" + std::to_string(faces[die]) + ".png");
    }
}

} // namespace hilo
