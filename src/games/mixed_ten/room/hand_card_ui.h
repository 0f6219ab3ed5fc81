#pragma once

#include "core/callback.h"
#include "games/mixed_ten/room/card_node.h"
#include "ui/node.h"

#include <vector>

namespace core {
struct TouchEvent;
}

namespace mixed_ten {

/// The player's own cards at the foot of the table. A tap raises one card, a drag above the discard line throws it
/// away; the hand only tells the room so, and changes when the server's broadcasts come. It lays its row out on a
/// canvas of the design's size, which stands at the foot of the screen, and reads touches on that canvas.
class HandCardUI : public ui::Node {
public:
    /// After every gesture that began on a card: how many cards are raised, and the first of them, if any. The room
    /// plays the card's sound here.
    using PopUpCallback = core::Callback<void(int count, CardNode* first)>;
    /// A card dropped beyond the discard line.
    using MoveOutCallback = core::Callback<void(CardNode& card)>;

    HandCardUI();

    /// The cards, in the order to show. Nothing is drawn until the deal or a reconnection shows them.
    void setMyCards(CardList cards);
    const CardList& cards() const { return m_myCardInfo; }

    /// Deals the cards one by one, from the row's middle outwards, one each `step`.
    void showMyCard(base::Millis step, Wild wild);
    /// The deal is still laying cards down.
    bool dealing() const { return static_cast<bool>(m_dealTimer); }
    /// Shows every card at once in its place.
    void reconnectShowMyCard(Wild wild);

    /// Takes a drawn card in at the right end; null when the hand holds no cards.
    CardNode* InCard(Card card);
    /// Gives up the discarded card, whose node the caller then flies to the pile and deletes; null when not held.
    CardNode* onOutCard(Card card);
    /// The cards slide into Mixed Ten order.
    void sortCards();

    void setOutCardTipsVisible(bool visible);
    CardList getTipsArray();

    /// Whether gestures count; a disabled hand is grey and takes no touches.
    void setHandCardEnable(bool enable);
    void setHandCardPickable(bool pickable);

    /// The cards in the row: neither thrown away nor waiting for the server.
    std::vector<CardNode*> getCurrentCard() const;
    std::vector<CardNode*> get_card_popup() const;
    const std::vector<CardNode*>& nodes() const { return m_myCardTable; }

    /// Empties the hand, and tells the room that no card is raised any more.
    void removeMyCards();

    void setOnCardPopUp(PopUpCallback callback) { m_cardPopUpCallback = std::move(callback); }
    /// A touch on the hand has ended; a hand that the room empties calls nothing.
    void setOnTouchEnd(core::Callback<void()> callback) { m_touchEndCallback = std::move(callback); }
    void setOnCardMoveOut(MoveOutCallback callback) { m_cardMoveOutCallback = std::move(callback); }

    /// The left edge of card `index` (from 0) in a row of `count`.
    static float leftOf(std::size_t index, std::size_t count);

private:
    CardNode& createCard(Card card);
    void dealNext(base::Millis step);
    /// Lays down at once what the deal has still to lay, leaving the hand's pickability alone.
    void finishDeal();
    void drawingCard();
    void onClick(CardNode& card, const core::TouchEvent& touch);
    void endGesture(const core::TouchEvent& touch);
    CardNode* selected() const;
    bool inRow(const CardNode& card) const;

    CardList m_myCardInfo;
    std::vector<CardNode*> m_myCardTable;
    Wild m_wild;
    std::optional<std::size_t> m_selectIndex;
    bool m_gesture = false; ///< the finger went down on a card
    bool m_isMove = false;  ///< and has dragged it
    bool m_isCardsEnable = true;
    bool m_shouldRedrawOnMove = true;
    std::size_t m_step = 0;
    core::Timer m_dealTimer;
    PopUpCallback m_cardPopUpCallback;
    core::Callback<void()> m_touchEndCallback;
    MoveOutCallback m_cardMoveOutCallback;
};

} // namespace mixed_ten
