#pragma once

#include "core/callback.h"
#include "games/mixed_ten/room/card_node.h"
#include "games/mixed_ten/room/models.h"

#include <array>

namespace mixed_ten {

/// The discard pile as the table shows it: its newest six cards in the six slots `view_card1` to `view_card6` of its
/// view, oldest first, and over them, in `view_marks`, the badges of the cards that the next ones cover. Only the top
/// card can be taken; a tap on it asks for it whoever's turn it is, as the server judges draws.
class DiscardPile : public core::Object {
public:
    DiscardPile(core::DrawingBase& view, OnlineData& online);

    /// The card goes on the list; the slots show it at the next refresh.
    void addDisCard(Card card);
    /// Takes the top card off and refreshes; nothing when the pile is empty.
    std::optional<Card> popDisCard();
    void cleanDisCard();
    void updateDisCardView();

    /// The whole pile of the hand, oldest first; none before the first hand.
    const std::optional<CardList>& cards() const { return m_disCardList; }

    /// Lights the top card up while the user may take it.
    void setDiscardsEnable(bool enable);
    void setWild(Wild wild) { m_wild = wild; }

    /// Where a card about to go on the pile will show.
    core::Vec2 getNextDisCardPos() const;
    /// Right after the top card came off: where it lay; `otherwise` when there is no such slot.
    core::Vec2 getCurrentDisCardPos(core::Vec2 otherwise) const;
    /// The top card's place; none for an empty pile.
    std::optional<core::Vec2> getDisCardPos() const;

    CardNode& slot(std::size_t number) const { return *m_slots.at(number - 1); }

    /// The user lifted a finger on the top card.
    core::Callback<void()> takeTop;

private:
    void show(const CardList& visible);
    void showBuriedMarks(std::size_t shown);
    core::Vec2 slotPos(std::size_t number) const;
    std::size_t topSlot() const;

    core::DrawingBase& m_view;
    OnlineData& m_online;
    std::array<CardNode*, MAX_DIS_CARD> m_slots{};
    std::optional<CardList> m_disCardList;
    Wild m_wild;
};

} // namespace mixed_ten
