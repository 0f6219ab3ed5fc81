#pragma once

#include "games/dummy/room/models.h"

namespace dummy {

/// The play of a hand: the cards on the table, the user's moves, and the result.
class Play : public core::Object {
public:
    explicit Play(Table& table);

    /// From a snapshot: the head card, the stock, the pile, the turn, and every player's melds, score and card count.
    void showHand(const HandInPlay& hand);

    /// After showHand(), for a user who has come back: their cards, their phase, and who is played for.
    void showOwnHand(const ReconnectSnapshot& snapshot);

    /// The hand that was being settled when the user came back.
    void showResult(const SettlingResult& result);

    void clearGame();

    /// The seats have turned, and a card that was laid off has the colour of its giver's place.
    void recolourMelds();

    void hideButtons();

private:
    Table& m_table;
};

} // namespace dummy
