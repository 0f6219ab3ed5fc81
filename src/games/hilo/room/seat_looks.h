#pragma once

#include "common/image_number.h"
#include "games/hilo/room/models.h"
#include "table/seat_views.h"

namespace hilo {

/// Hi-Lo's seat: its layout and art. Every place faces the table alike, with the gift toward the middle.
table::SeatViews::Setup seatSetup();

/// The nine places round the table: four along the head, two on each side, and the user's own in the bottom bar once
/// seated (another player seen at that place sits at the foot of the board).
core::Vec2 seatPlace(core::Size screen, int local, bool userSeated);

/// The user's own chat bubble, beside his portrait in the bar: narrower than the others' and raised, clear of his
/// name, as far as the board allows.
inline constexpr core::Vec2 kOwnBubbleShift{0, -30};
inline constexpr float kOwnBubbleWidth = 210;

/// A seat's round return stands at a place from the seat's top left, over the portrait's right half; a seat on the
/// right edge of the screen has it end 25 before that place instead, over the portrait's left half toward the table.
inline constexpr float kSeatWidth = 100;
inline constexpr float kWinClear = 25;
inline constexpr core::Vec2 kWinAt{61, 9};
table::NodeFacing winFacing(bool onTheLeft, core::Vec2 at);

/// A seat's round return: "+" and the plain amount.
common::CharacterMap returnDigits();
/// The user's chips in the normal room's bar, in the hall's chip digits.
common::CharacterMap barChipDigits();

/// Another player's chips on the plate at his portrait's foot, the user's in his bar beside his nick, and the last
/// round's win over the portrait. A seat shows no nick.
void showOwnSeat(core::DrawingBase& screen, core::DrawingBase& seat, const Player& player, int barSlot,
                 const common::CharacterMap& barDigits);

/// The user's nick and chips in his bar.
void showUserInTheBar(core::DrawingBase& screen, const Player& player, const common::CharacterMap& barDigits);

} // namespace hilo
