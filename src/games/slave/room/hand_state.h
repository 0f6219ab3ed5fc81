#pragma once

#include "games/slave/rules/beats.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace slave {

/// What the local player's hand knows beneath its drawing: each card's state, the display order, what the cards on
/// the table leave playable, and how a touch or a sweep becomes a play. The drawing asks it and follows it.
class HandState {
public:
    struct Slot {
        Card card;
        bool selected = false; ///< raised out of the row
        bool enabled = true;   ///< may take part in a play; a disabled card neither rises, falls nor greys
        bool grey = false;     ///< under the finger
    };

    /// What keeps the hand from being touched. Each is let go on its own, and touch comes back only when none holds.
    enum class Lock : std::uint8_t { Animation, AutoPlay, Dethroned };

    /// A new hand: every card enabled and resting, in the display order.
    void deal(const Cards& cards);

    /// Drops the cards and what locked them for the round; the display order stays as the player chose it.
    void clear();

    /// Takes played or given cards out; the rest closes up.
    void remove(const Cards& cards);

    /// The exchange: the given cards go and the received ones come in, enabled and resting.
    void exchange(const Cards& given, const Cards& received);

    /// In the display order.
    const std::vector<Slot>& slots() const { return m_slots; }
    Cards cards() const { return cardsWhere(nullptr); }
    Cards selected() const { return cardsWhere(&Slot::selected); }
    Cards enabledCards() const { return cardsWhere(&Slot::enabled); }
    bool empty() const { return m_slots.empty(); }

    /// Rising from the left, or falling.
    bool falling() const { return m_falling; }

    /// The order button. It does nothing while the hand is being dealt, reordered or exchanged, whose ends would
    /// otherwise be lost; the caller runs the reorder's animation when it answers true.
    bool toggleOrder();

    void lock(Lock lock, bool on);
    bool isLocked(Lock lock) const { return m_locks.contains(lock); }
    bool touchable() const { return m_locks.empty(); }

    /// What a turn allows: on a play, the cards of the plays that beat it, the others lowered and dimmed; on a free
    /// lead everything, but for the first lead of a match while the hand holds the 3 of clubs. A dethroned hand
    /// stays as it is.
    void enableFor(const Cards& table, bool opensMatch = false);
    void enableAll(bool on);

    /// A giver of tribute has his highest cards raised and fixed for him.
    void lockHighest(int count);

    /// The dethroned king's hand: grey, lowered and untouchable until the round is cleared.
    void dethrone();

    void setSelected(Card card, bool on);
    /// A disabled card keeps its place, raised or not, until it is enabled again.
    void setEnabled(Card card, bool on);
    void unselectAll();

    /// A finger comes down on the card at this place of the row, or beside the row (lowering every raised card).
    void press(std::optional<int> place);

    /// The finger moves to this column: -1 left of the row, the number of cards right of it.
    void sweepTo(int column);

    /// The finger lifts: the swept cards become a play on the table. `tribute` is the seat's part in the exchange,
    /// while one runs: a king or queen picks cards one by one, and a giver's sweep changes nothing.
    void release(const Cards& table, int tribute = 0);

private:
    Cards cardsWhere(bool Slot::*flag) const;
    Slot* find(Card card);
    void layOut();
    void applySweep(const Cards& swept, const Cards& table, int tribute);

    std::vector<Slot> m_slots;
    bool m_falling = false;
    std::set<Lock> m_locks;
    std::optional<int> m_pressed;
    bool m_opensMatch = false; ///< the turn is the match's first lead, which must hold the 3 of clubs
};

} // namespace slave
