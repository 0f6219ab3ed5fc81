#pragma once

#include "base/json.h"
#include "core/object.h"
#include "ui/node.h"

namespace legacy {

namespace message {
/// The room's game type came while a room was on screen whose controller does not take it itself.
struct EnsureGameType {
    base::Json data;
};
} // namespace message

/// A room's controller that takes the confirmed game type itself.
class EnsuresGameType {
public:
    virtual void onEnsureGameType(const base::Json& data) = 0;

protected:
    ~EnsuresGameType() = default;
};

/// Guards the wait between asking to enter a room and the server's word on the room's game type: twelve seconds, after
/// which the room is left. An answer in time changes to the room, handing it the answer.
class RoomLoadingPage : public ui::Node {
public:
    static constexpr core::Millis kTimeout{12'000};

    RoomLoadingPage();

    /// Starts the wait anew; the room's type is not read.
    void play(int roomType = 0);
    void stop();
    void cancelEnterRoom();
    void onEnsureGameType(const base::Json& data);

    bool isWaiting() const { return static_cast<bool>(m_timeout); }

private:
    void startTimeOut();
    void stopTimeOut();

    core::Timer m_timeout;
};

} // namespace legacy
