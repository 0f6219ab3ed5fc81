/*
 * Records each step of a screen's life in its status, which release() reads to choose the steps
 * still needed to end it.
 */
#include "core/state.h"

namespace core {

bool State::load() {
    m_status = StateStatus::Loading;
    // Never ready by itself: an override must return true at some point, or the change stays in
    // loading.
    return false;
}

void State::run() {
    m_status = StateStatus::Started;
}

void State::resume(const Bundle&) {
    m_status = StateStatus::Resumed;
}

void State::pause() {
    m_status = StateStatus::Paused;
}

void State::stop() {
    m_status = StateStatus::Stoped;
}

void State::unload() {
    m_status = StateStatus::Unloaded;
}

void State::release() {
    // The status is read once, then the cases fall through: Resumed pauses, stops and unloads,
    // while Loading only unloads.
    switch (m_status) {
    case StateStatus::Resumed:
        pause();
        [[fallthrough]];
    case StateStatus::Started:
    case StateStatus::Paused:
        stop();
        [[fallthrough]];
    case StateStatus::Loading:
    case StateStatus::Loaded:
    case StateStatus::Stoped:
        unload();
        break;
    case StateStatus::Unloaded:
    case StateStatus::Droped:
        break;
    }
    destroy();
}

void State::dtor() {
    m_status = StateStatus::Droped;
    Object::dtor();
}

} // namespace core
