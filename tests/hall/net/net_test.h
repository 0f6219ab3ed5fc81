#pragma once

#include "core/event_dispatcher.h"
#include "core/runtime.h"
#include "drive/scene.h"
#include "support/hall_test.h"

#include <gmock/gmock.h>

namespace support {

/// A hall whose test can see what passes between it and the sandbox.
class NetTest : public HallTest {
protected:
    using Json = base::Json;

    explicit NetTest(engine::Platform platform = engine::Platform::Android)
        : HallTest({.engine = {.platform = platform}}) {
        sandboxServer().web.called.add(
            [this](const std::string& method, const sandbox::WebCall& call) { webCalls[method].push_back(call); });
    }

    /// The events of one type from now on.
    template <class Event>
    const std::vector<Event>& record() {
        const auto events = std::make_shared<std::vector<Event>>();
        core::listen<Event>(core::runtime().owner(), [events](const Event& event) { events->push_back(event); });
        return *events;
    }

    /// What the bar at the top shows, once it has had the time to slide in.
    std::string notice() {
        wait(600ms);
        std::string text;
        for (const core::DrawingBase* bar : drive::findShown("AlarmTip")) {
            for (const std::string& piece : drive::textsOf(*bar))
                text += piece;
        }
        return text;
    }

    std::map<std::string, std::vector<sandbox::WebCall>> webCalls;
};

} // namespace support
