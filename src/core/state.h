#pragma once

#include "core/object.h"

#include <any>

namespace core {

class DrawingBase;

/// How far a state has come. The order matters: up to Loaded it has never run.
enum class StateStatus { Unloaded = 1, Loading, Loaded, Started, Resumed, Paused, Stoped, Droped };

/// What one screen hands to the next: a struct that both know, or nothing.
using Bundle = std::any;

/// One screen's course through the StateMachine. An override calls the base's, which records the status.
class State : public Object {
public:
    /// Called once a frame until it reports that the state is ready.
    virtual bool load();
    virtual void run();
    virtual void resume(const Bundle& bundle);
    virtual void pause();
    virtual void stop();
    virtual void unload();

    /// What a sliding change of state moves; without one the change has no animation.
    virtual DrawingBase* screenRoot() { return nullptr; }

    StateStatus getCurStatus() const { return m_status; }
    void setStatus(StateStatus status) { m_status = status; }

    /// Pauses, stops and unloads the state as far as its status asks for, and destroys it.
    void release();

protected:
    void dtor() override;

private:
    StateStatus m_status = StateStatus::Unloaded;
};

} // namespace core
