/*
 * Keeps objects in trees of owners and takes them through their end. destroy() first marks the
 * object dead, which nulls its handles and unlinks it from its owner; then it buries a heap
 * object, runs dtor() and destroys what is owned, newest first. collectGarbage() frees the buried
 * memory later. m_older links siblings under an owner and later the graveyard, so disown() must
 * come before bury().
 */
#include "core/object.h"

namespace core {

namespace {

// The heap's own books, not the game's state: objects exist before and after any one run of the hall.
constinit Object* s_graveyard = nullptr;
constinit std::size_t s_liveCount = 0;

} // namespace

Object::~Object() {
    // Alive here means on the stack, or a constructor threw.
    if (m_alive)
        markDead();
    destroyOwned();
}

void Object::destroy() {
    if (!m_alive)
        return;
    markDead();
    if (m_onHeap) {
        --s_liveCount;
        bury();
    }
    try {
        dtor();
    } catch (...) {
        destroyOwned();
        throw;
    }
    destroyOwned();
}

void Object::adopt(Object& object) {
    if (!object.m_alive)
        return;
    if (!m_alive) {
        object.destroy();
        return;
    }
    object.disown();
    object.m_owner = this;
    object.m_older = std::exchange(m_newestOwned, &object);
    if (object.m_older)
        object.m_older->m_newer = &object;
}

void Object::disown() {
    if (!m_owner)
        return;
    (m_newer ? m_newer->m_older : m_owner->m_newestOwned) = m_older;
    if (m_older)
        m_older->m_newer = m_newer;
    m_owner = m_older = m_newer = nullptr;
}

Lives::Ticket Lives::enter() {
    if (s_free.empty()) {
        s_lives.push_back(0);
        return {static_cast<std::uint32_t>(s_lives.size() - 1), 0};
    }
    const std::uint32_t place = s_free.back();
    s_free.pop_back();
    return {place, s_lives[place]};
}

// Raising the count makes old tickets stale: after place 3 leaves life 0, a ticket {3, 0} no
// longer matches, and the next object there gets {3, 1}.
void Lives::leave(std::uint32_t place) {
    ++s_lives[place];
    s_free.push_back(place);
}

Lives::Ticket Object::lifeTicket() const {
    if (m_lifePlace == kNoPlace) {
        const Lives::Ticket ticket = Lives::enter();
        m_lifePlace = ticket.place;
        return ticket;
    }
    return {m_lifePlace, Lives::life(m_lifePlace)};
}

// An object that destroyed itself in its constructor was not yet known to be on the heap, so it is
// buried here and never counted.
void Object::markOnHeap() {
    m_onHeap = true;
    if (m_alive)
        ++s_liveCount;
    else
        bury();
}

void Object::markDead() {
    m_alive = false;
    if (m_lifePlace != kNoPlace)
        Lives::leave(std::exchange(m_lifePlace, kNoPlace));
    disown();
}

void Object::bury() {
    m_older = std::exchange(s_graveyard, this);
}

void Object::destroyOwned() {
    // Each destroy() unlinks its object through markDead(), so the head moves on and the loop
    // ends.
    while (m_newestOwned)
        m_newestOwned->destroy();
}

void collectGarbage() {
    // The head moves on before the delete, so whatever a destructor buries meanwhile is freed by
    // this same loop.
    while (s_graveyard)
        delete std::exchange(s_graveyard, s_graveyard->m_older);
}

std::size_t liveObjectCount() {
    return s_liveCount;
}

} // namespace core
