/*
 * Sorts each event by kind: touches go by who holds the finger, pauses and resumes go to the
 * client, and the rest is offered to the editor before the client. The holder is chosen at a
 * finger's down and kept until its up or cancel, so an editor that opens or closes in between does
 * not split a gesture.
 */
#include "engine/input_router.h"

#include "engine/client.h"
#include "engine/text_editor.h"

#include <utility>

namespace engine {

void InputRouter::setClient(Client* client) {
    m_client = client;
    // The rest of a gesture begun under the former client reaches nobody.
    m_holder = Holder::Nobody;
    m_editor.close();
}

void InputRouter::deliver(const InputEvent& event) {
    if (const auto* finger = std::get_if<input::Touch>(&event))
        touch(*finger);
    else if (std::holds_alternative<input::Pause>(event))
        setPaused(true);
    else if (std::holds_alternative<input::Resume>(event))
        setPaused(false);
    else if (!m_editor.handle(event) && m_client)
        deliverKey(event);
}

void InputRouter::deliverKey(const InputEvent& event) {
    if (std::holds_alternative<input::Back>(event))
        m_client->onBack();
    else if (std::holds_alternative<input::FocusChanged>(event))
        m_client->onWindowFocusChanged();
    else if (const auto* key = std::get_if<input::Key>(&event); key && m_platform == Platform::Desktop)
        m_client->onKeyDown(key->code);
}

void InputRouter::touch(const input::Touch& touch) {
    if (touch.action == FingerAction::Down) {
        // A down while a finger is still held first ends the old gesture with a cancel to its
        // holder.
        cancelTouch();
        m_holder = m_editor.isOpen() ? Holder::Editor : Holder::Client;
    }
    m_finger = touch.position;
    // Kept aside because the holder is cleared before the handler runs, which may come back into
    // the router.
    const Holder holder = m_holder;
    if (touch.action == FingerAction::Up || touch.action == FingerAction::Cancel)
        m_holder = Holder::Nobody;

    if (holder == Holder::Editor)
        m_editor.handle(touch);
    else if (holder == Holder::Client && m_client)
        m_client->onTouch(touch.action, touch.position);
}

void InputRouter::cancelTouch() {
    touch({FingerAction::Cancel, m_finger});
}

void InputRouter::setPaused(bool paused) {
    // A repeated pause or resume stops here.
    if (std::exchange(m_paused, paused) == paused)
        return;
    if (paused)
        cancelTouch();
    if (m_client)
        paused ? m_client->onPause() : m_client->onResume();
}

} // namespace engine
