#pragma once

#include "table/widgets/card_face.h"

namespace legacy {

/// The older Mixed Ten card that only paints a face: the value, the small suit and the big picture of the package's
/// card layout. It keeps neither the suit nor the value. Suits are 0 diamonds, 1 clubs, 2 hearts and 3 spades.
class Card2 : public table::CardFace {
public:
    /// A value outside 1 to 13 throws std::invalid_argument, as the face would be wrong.
    Card2(int suit, int value);

    /// Paints the face again. A suit outside 0 to 3 names no frame and leaves the face as it was.
    void rootCreate(int suit, int value);
};

} // namespace legacy
