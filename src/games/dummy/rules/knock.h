#pragma once

#include "games/dummy/rules/melds.h"

#include <optional>

namespace dummy::CardTools {

/// A card and the index of the meld on the table that takes it.
struct LayOff {
    Card card;
    std::size_t meld = 0;
};

/// The meld that should take the card. A run goes before a set, since only a run opens a place for another card.
std::optional<std::size_t> findDepositTarget(Card card, const MeldList& table);

/// Every lay-off that the hand has, in an order in which they can be played.
std::vector<LayOff> planDeposits(const CardList& hand, MeldList table);

/// Whether laying off leaves at most the one card to knock with.
bool isCanKnockByDeposit(const CardList& hand, const MeldList& table);

/// Whether the whole hand can go down at once.
bool isCanKnockOnce(const CardList& hand, const MeldList& table);

/// The melds of a one-shot knock, the one found last first, as the server expects them. Empty when the hand goes down
/// by lay-offs alone, or not at all.
MeldList getKnockOnceTable(const CardList& hand, const MeldList& table);

} // namespace dummy::CardTools
