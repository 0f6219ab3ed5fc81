#pragma once

#include "games/dummy/rules/card.h"
#include "ui/node.h"

#include <functional>
#include <optional>
#include <vector>

namespace dummy {

/// Cards on their way across the table: from the stock to a hand, from a hand to the pile or to a meld, from the pile
/// to a meld. Each flies from where it left to where it lands, growing or shrinking to the size it has there; the card
/// that waits for it at the other end stays hidden until it arrives.
class CardFlights : public ui::Node {
public:
    /// Where a card leaves or lands: the centre on the screen and the card's height there.
    struct End {
        core::Vec2 centre;
        float height = 0;
    };

    struct Flight {
        std::optional<Card> face; ///< none: the card travels face down
        End from;
        End to;
        base::Millis duration{400};
        base::Millis delay{}; ///< the card waits at its start
        std::function<void()> landed;
    };

    static End endOf(const core::Rect& screen) {
        return {{screen.x + screen.width / 2, screen.y + screen.height / 2}, screen.height};
    }

    CardFlights();

    void launch(Flight flight);

    /// Every card in the air lands now, as if its time were up: a snapshot, a game over or a new move must not find
    /// the table half drawn.
    void landAll();

    bool flying() const { return !m_inAir.empty(); }

private:
    struct InAir {
        int id;
        core::Weak<core::DrawingBase> card;
        std::function<void()> landed;
    };

    void land(int id);

    std::vector<InAir> m_inAir;
    int m_lastId = 0;
};

} // namespace dummy
