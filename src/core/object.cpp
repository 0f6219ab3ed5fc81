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

std::shared_ptr<const bool> Object::lifeFlag() const {
    if (!m_lifeFlag)
        m_lifeFlag = std::make_shared<bool>(m_alive);
    return m_lifeFlag;
}

void Object::markOnHeap() {
    m_onHeap = true;
    if (m_alive)
        ++s_liveCount;
    else
        bury();
}

void Object::markDead() {
    m_alive = false;
    if (m_lifeFlag)
        *m_lifeFlag = false;
    disown();
}

void Object::bury() {
    m_older = std::exchange(s_graveyard, this);
}

void Object::destroyOwned() {
    while (m_newestOwned)
        m_newestOwned->destroy();
}

void collectGarbage() {
    while (s_graveyard)
        delete std::exchange(s_graveyard, s_graveyard->m_older);
}

std::size_t liveObjectCount() {
    return s_liveCount;
}

} // namespace core
