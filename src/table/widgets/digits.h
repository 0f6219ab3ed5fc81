#pragma once

#include "common/image_number.h"

#include <cstdint>

namespace table {

/// The pictures of a folder, such as "dummy/room/cardnumber/", for the characters given: each character's own name
/// and ".png", but "p.png" for the point and "c.png" for the comma. The digits alone by default.
common::CharacterMap digitsIn(std::string_view folder, std::string_view characters = "0123456789");

/// Replaces the holder's children by the number, drawn with the digits of a folder.
common::ImageNumber& showNumber(core::DrawingBase& holder, std::string_view folder, std::int64_t number,
                                core::Align align = core::kAlignCenter);

/// Replaces the holder's children by the number in the money format, 123.45k and the like, drawn with the digits of
/// a folder and its "k.png", "m.png", "b.png" and, for the point, "p.png".
common::ImageNumber& showMoney(core::DrawingBase& holder, std::string_view folder, std::int64_t number,
                               core::Align align = core::kAlignCenter);

/// Adds to the holder the experience gained, "+25exp", in the hall's experience digits, its top left at (0, 0).
common::ImageNumber& addExperience(core::DrawingBase& holder, int gain);

} // namespace table
