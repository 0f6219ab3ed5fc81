#pragma once

#include "engine/input.h"
#include "engine/platform.h"

namespace engine {

class Client;
class TextEditor;

/// Gives each event to the editor or the client, and keeps what the client sees in order: whole gestures, and pauses
/// that alternate with resumes.
class InputRouter {
public:
    InputRouter(TextEditor& editor, Platform platform) : m_editor(editor), m_platform(platform) {}

    Client* client() const { return m_client; }
    void setClient(Client* client);

    void deliver(const InputEvent& event);
    bool paused() const { return m_paused; }

private:
    /// Who had the finger's `Down`.
    enum class Holder { Nobody, Editor, Client };

    void touch(const input::Touch& touch);
    void cancelTouch();
    void setPaused(bool paused);
    void deliverKey(const InputEvent& event);

    TextEditor& m_editor;
    Platform m_platform;
    Client* m_client = nullptr;
    Holder m_holder = Holder::Nobody;
    Vec2 m_finger;
    bool m_paused = false;
};

} // namespace engine
