#pragma once

#include "core/object.h"

#include <functional>

namespace hall {

/// What the player is told while the hall's connection is lost: a notice while it is tried again and, when that goes
/// on for long, the question whether to try again at once or to leave.
class ReconnectNotice : public core::Object {
public:
    explicit ReconnectNotice(std::function<void()> retryNow) : m_retryNow(std::move(retryNow)) {}

    /// An attempt has failed, or the line was lost. The notice stays on show through the attempts that follow.
    void trying();

    /// The hall has logged in again, or the connection was closed on purpose.
    void over();

private:
    void ask();
    bool asking() const;
    void retry();
    static void leave();

    std::function<void()> m_retryNow;
    core::Timer m_question;
    bool m_asked = false;
};

} // namespace hall
