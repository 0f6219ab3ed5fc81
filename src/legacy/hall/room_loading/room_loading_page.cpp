/*
 * Times the wait for a room's game type and routes the answer. A running timer means that an
 * answer is still expected; play() starts it, and expiry, cancelling and the answer itself all
 * clear it.
 */
#include "legacy/hall/room_loading/room_loading_page.h"

#include "core/event_dispatcher.h"
#include "hall/net/socket_mgr.h"
#include "hall/shell/app.h"
#include "hall/shell/base_controller.h"
#include "hall/shell/state_change.h"
#include "wire/table_packets.h"

namespace legacy {

RoomLoadingPage::RoomLoadingPage() {
    setFillParent(true, true);
}

void RoomLoadingPage::play(int /*roomType*/) {
    startTimeOut();
}

void RoomLoadingPage::stop() {
    stopTimeOut();
}

void RoomLoadingPage::cancelEnterRoom() {
    hall::GameSocketMgr().sendMsg(wire::ExitRoomReq{});
    stop();
}

void RoomLoadingPage::onEnsureGameType(const base::Json& data) {
    const bool inRoom = hall::app().isInRoom();
    // Outside a room, an answer without a running timer is refused. Inside one it is accepted
    // whether or not the timer runs.
    if (!m_timeout && !inRoom) {
        // Too late, or never asked for: the server is told that the player is not coming.
        cancelEnterRoom();
    } else if (inRoom) {
        // The controller on screen gets the answer directly if it implements EnsuresGameType;
        // otherwise the answer goes out as a message.
        if (auto* room = dynamic_cast<EnsuresGameType*>(hall::StateChange::currentController()))
            room->onEnsureGameType(data);
        else
            core::dispatch(message::EnsureGameType{data});
    } else {
        hall::StateChange::changeState(hall::States::GameRoom, data);
    }
    stop();
}

void RoomLoadingPage::startTimeOut() {
    stopTimeOut();
    m_timeout = after(kTimeout, [this] { cancelEnterRoom(); });
}

void RoomLoadingPage::stopTimeOut() {
    m_timeout.reset();
}

} // namespace legacy
