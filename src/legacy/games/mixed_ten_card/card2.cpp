#include "legacy/games/mixed_ten_card/card2.h"

#include <stdexcept>

namespace legacy {

Card2::Card2(int suit, int value) : CardFace("view/mixedTen/cardLayout", "mixedTen/card/common_card") {
    rootCreate(suit, value);
}

void Card2::rootCreate(int suit, int value) {
    if (value < 1 || value > 13)
        throw std::invalid_argument("Card: invail card value!");
    if (suit < 0 || suit > 3)
        return;
    // Hearts and diamonds are the red group, spades and clubs the black.
    setMarks({.rank = value, .suit = suit, .isRed = suit == 2 || suit == 0, .hasCourtPicture = true});
}

} // namespace legacy
