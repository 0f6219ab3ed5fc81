/*
 * Keeps the hand as a row of slots and turns touches on it into a selection. A turn begins with
 * enableFor, which marks the playable cards and stores m_opensMatch for the sweep to read later. A
 * touch then runs press, sweepTo and release in that order: press sets the anchor m_pressed,
 * sweepTo greys the span from it, and release hands the grey cards to applySweep. All three do
 * nothing while a lock is held, and the last two also need the anchor. Code that adds cards or
 * flips the order must call layOut, since places in the row are slot indices.
 */
#include "games/slave/room/hand_state.h"

#include <algorithm>

namespace slave {

void HandState::deal(const Cards& cards) {
    m_slots.clear();
    for (const Card card : cards)
        m_slots.push_back({card});
    m_pressed.reset();
    layOut();
}

void HandState::clear() {
    m_slots.clear();
    m_pressed.reset();
    // The Animation lock stays, as whoever set it for a running animation lets it go.
    m_locks.erase(Lock::Dethroned);
    m_locks.erase(Lock::AutoPlay);
}

void HandState::remove(const Cards& cards) {
    for (const Card card : cards)
        std::erase_if(m_slots, [card](const Slot& slot) { return slot.card == card; });
}

void HandState::exchange(const Cards& given, const Cards& received) {
    // With none of the given cards in the hand the whole exchange is skipped, so a repeat of one
    // already applied does not add the received cards twice.
    if (!std::ranges::any_of(given, [this](Card card) { return find(card) != nullptr; }))
        return;
    remove(given);
    for (const Card card : received)
        m_slots.push_back({card});
    layOut();
}

Cards HandState::cardsWhere(bool Slot::*flag) const {
    Cards cards;
    for (const Slot& slot : m_slots) {
        if (!flag || slot.*flag)
            cards.push_back(slot.card);
    }
    return cards;
}

bool HandState::toggleOrder() {
    if (m_slots.empty() || isLocked(Lock::Animation))
        return false;
    m_falling = !m_falling;
    layOut();
    return true;
}

void HandState::lock(Lock lock, bool on) {
    if (on)
        m_locks.insert(lock);
    else
        m_locks.erase(lock);
    if (!touchable())
        m_pressed.reset();
}

void HandState::enableFor(const Cards& table, bool opensMatch) {
    if (isLocked(Lock::Dethroned))
        return;
    m_opensMatch = opensMatch && table.empty();
    // On an empty table only an opening hand that holds the 3 of clubs is limited; an opening hand
    // without it gets every card enabled.
    const bool limited = !table.empty() || (opensMatch && holds(cards(), kThreeOfClubs));
    if (!limited) {
        enableAll(true);
        return;
    }
    const Cards playable = playableCards(cards(), table, opensMatch);
    for (Slot& slot : m_slots) {
        slot.enabled = true;
        if (holds(playable, slot.card))
            continue;
        // Grey must go here, because sweepTo and release change it only on enabled cards and would
        // leave it on a disabled one.
        slot.selected = slot.grey = false;
        slot.enabled = false;
    }
}

void HandState::enableAll(bool on) {
    if (isLocked(Lock::Dethroned))
        return;
    for (Slot& slot : m_slots) {
        slot.enabled = on;
        if (on)
            slot.grey = false;
    }
}

void HandState::lockHighest(int count) {
    for (const Card card : highestCards(cards(), count)) {
        Slot& slot = *find(card);
        slot.enabled = true;
        slot.selected = true;
        // Raised but disabled, the card is out of reach of setSelected, so neither a sweep nor
        // unselectAll can lower it.
        slot.enabled = false;
    }
}

void HandState::dethrone() {
    for (Slot& slot : m_slots)
        slot = {slot.card, false, false, true};
    // Besides stopping touch, this lock makes enableFor and enableAll return early, so a later
    // turn cannot brighten the hand.
    lock(Lock::Dethroned, true);
}

void HandState::setSelected(Card card, bool on) {
    if (Slot* slot = find(card); slot && slot->enabled)
        slot->selected = on;
}

void HandState::setEnabled(Card card, bool on) {
    if (Slot* slot = find(card))
        slot->enabled = on;
}

void HandState::unselectAll() {
    for (const Slot& slot : m_slots)
        setSelected(slot.card, false);
}

void HandState::press(std::optional<int> place) {
    if (!touchable())
        return;
    m_pressed.reset();
    // The anchor stays empty on this path, so the moves and the lift that follow do nothing.
    if (!place || *place < 0 || *place >= static_cast<int>(m_slots.size())) {
        unselectAll();
        return;
    }
    m_pressed = *place;
    sweepTo(*place);
}

void HandState::sweepTo(int column) {
    if (!touchable() || !m_pressed)
        return;
    // Pressed at 3 and moved to 6, places 3 to 6 are grey; back at 2, only 2 and 3 are. Column -1
    // greys nothing but keeps the anchor, so the sweep resumes when the finger returns.
    const int left = std::min(*m_pressed, column);
    const int right = std::min(std::max(*m_pressed, column), static_cast<int>(m_slots.size()) - 1);
    for (int place = 0; place < static_cast<int>(m_slots.size()); ++place) {
        Slot& slot = m_slots[place];
        if (slot.enabled)
            slot.grey = left >= 0 && place >= left && place <= right;
    }
}

void HandState::release(const Cards& table, int tribute) {
    if (!touchable() || !m_pressed)
        return;
    Cards swept;
    for (Slot& slot : m_slots) {
        if (slot.grey)
            swept.push_back(slot.card);
        if (slot.enabled)
            slot.grey = false;
    }
    m_pressed.reset();
    applySweep(sortedByRank(swept), table, tribute);
}

// One sweep, or one tap, replaces the whole selection by the play found for the lowest swept value that has one.
void HandState::applySweep(const Cards& swept, const Cards& table, int tribute) {
    // A negative tribute stops here with the selection untouched; release has already cleared the
    // grey.
    if (swept.empty() || tribute < 0)
        return;
    if (tribute > 0) {
        for (const Card card : swept)
            setSelected(card, !find(card)->selected);
        return;
    }
    if (find(swept.front())->selected) {
        for (const Card card : swept)
            setSelected(card, false);
        return;
    }
    for (const Cards& group : valueGroups(swept, 1)) {
        const auto unselected = std::ranges::find_if(group, [this](Card card) { return !find(card)->selected; });
        const Cards play =
            unselected == group.end() ? Cards{} : completePlay(cards(), table, *unselected, m_opensMatch);
        // This runs even when no play was found, so a sweep that fits nothing still lowers the
        // enabled cards, and the next value starts from a lowered hand.
        for (const Slot& slot : m_slots) {
            if (!holds(play, slot.card))
                setSelected(slot.card, false);
        }
        if (!play.empty()) {
            for (const Card card : play)
                setSelected(card, true);
            return;
        }
    }
}

HandState::Slot* HandState::find(Card card) {
    const auto found = std::ranges::find(m_slots, card, &Slot::card);
    // The pointer goes into m_slots and must not be kept across a deal, removal, exchange or sort.
    return found == m_slots.end() ? nullptr : &*found;
}

void HandState::layOut() {
    // Whole slots are sorted, so a raised or disabled card keeps its state when the order flips.
    std::ranges::sort(m_slots,
                      [this](const Slot& a, const Slot& b) { return m_falling ? a.card > b.card : a.card < b.card; });
}

} // namespace slave
