#pragma once

#include "engine/input.h"

namespace engine {

class Renderer;

/// The program that the engine runs. The entries are called one at a time, from `Engine::step` and `Engine::render`.
class Client {
public:
    /// One step of time has passed; `Engine::now` tells the frame's time.
    virtual void onFrame() = 0;

    /// Draw everything, and change nothing: with no display most frames are never painted.
    virtual void onPaint(Renderer& renderer) = 0;

    /// `position` is in screen pixels. A `Move`, `Up` or `Cancel` always follows a `Down`.
    virtual void onTouch(FingerAction /*action*/, Vec2 /*position*/) {}
    virtual void onBack() {}

    /// On the desktop platform only.
    virtual void onKeyDown(int /*code*/) {}
    virtual void onWindowFocusChanged() {}

    /// The window was minimised or restored. They alternate, and frames go on meanwhile.
    virtual void onPause() {}
    virtual void onResume() {}

protected:
    virtual ~Client() = default;
};

} // namespace engine
