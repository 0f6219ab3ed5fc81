#pragma once

#include "core/object.h"
#include "core/touch.h"
#include "games/slave/room/hand_state.h"

#include <functional>

namespace core {
class DrawingBase;
}

namespace slave {

/// The user's hand along the bottom of the table, drawn from its `HandState`: raised cards stand out of the row, the
/// cards that the table leaves unplayable are dimmed, and a finger that goes down on the row and slides along it
/// sweeps the cards it passes. When it lifts, the sweep becomes a play, as the state decides.
class HandView : public core::Object {
public:
    struct Hooks {
        /// The play that the sweep must beat, and the seat's part in the exchange.
        std::function<Cards()> table;
        std::function<int()> tribute;
        /// The selection has changed.
        std::function<void()> changed;
    };

    HandView(core::DrawingBase& row, HandState& hand, Hooks hooks);

    void redraw();

    /// The dealt hand fans out from the middle card of the row, each half landing at once, 3 ms for each unit of the
    /// way of its outermost card; the hand is not touched until every card has landed. An empty hand calls nothing.
    void playDeal(std::function<void()> landed);
    /// The dealt cards are still on their way.
    bool dealing() const { return static_cast<bool>(m_deal); }

    /// The order button has turned the hand's order: the row closes up to 40 % of its width, changes its order and
    /// opens again, 400 ms in all, untouched meanwhile.
    void playReorder(std::function<void()> done);

    /// The exchange, called before the hand takes it: the given cards fly from their places to a point of the screen,
    /// on a layer above the table, as the received ones fly from there into those places; then the row closes up to
    /// 40 % of its width and opens again with the received cards in their order, 900 ms in all, untouched meanwhile.
    /// Without the given cards in the row nothing moves.
    void playExchange(const Cards& given, const Cards& received, core::Vec2 partner, core::DrawingBase& layer,
                      std::function<void()> done);

    /// The cards' light dims to half and comes back, 780 ms a pulse.
    void pulse(const Cards& cards, int times);

    /// What pulses, and how bright it is now, from 128 to 255.
    const Cards& pulsing() const { return m_pulsing; }
    int brightness() const { return m_brightness; }

    /// The column of the row under a point of the screen: -1 left of the row, the number of cards right of it.
    int columnAt(core::Vec2 point) const;
    /// The card that a finger coming down there is on, if any.
    std::optional<int> pressedAt(core::Vec2 point, int column) const;

    /// Where a robot puts its finger for the card at a place of the row, in screen units.
    core::Vec2 pointOf(int place) const;

    /// Where a card is drawn, in screen units, if it is in the hand.
    std::optional<core::Vec2> cardPos(Card card) const;

private:
    void onTouch(const core::TouchEvent& touch);
    float left() const;
    float step() const;
    /// Every card of the row moves along by its distance from the middle card times `from`, to `to` times it.
    void closeUp(double from, double to);
    void endDeal();
    void endReorder();
    /// A deal or a reorder still running ends at once.
    void finishRunning();

    core::DrawingBase& m_row;
    HandState& m_hand;
    Hooks m_hooks;
    core::Timer m_deal;
    std::function<void()> m_landed;
    core::Timer m_flightsEnd;
    core::Timer m_reorder;
    std::function<void()> m_reordered;
    bool m_holdingRow = false; ///< the row keeps the cards it shows while it closes up
    core::Timer m_exchange;
    Cards m_drawn; ///< the cards of the row as it was last made, in its order
    Cards m_pulsing;
    int m_brightness = 255;
    bool m_brightening = false;
    int m_pulsesLeft = 0;
    core::Timer m_pulseClock;
};

} // namespace slave
