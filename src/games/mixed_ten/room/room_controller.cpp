#include "games/mixed_ten/room/room_controller.h"

#include "games/mixed_ten/protocol/commands.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/socket_mgr.h"
#include "hall/net/socket_processer.h"
#include "hall/shell/state_change.h"
#include "table/entry.h"
#include "table/private_room.h"

namespace mixed_ten {

using namespace hall;

namespace {

bool isSeat(int seatId) {
    return seatId >= 1 && seatId <= SEAT_COUNT;
}

} // namespace

RoomController::RoomController(BaseState& state, const RoomEntry& entry)
    : RoomScreen("view/mixedTen/roomLayout", state, kGameId), m_table(*this, entry) {
    hear(own<SocketProcesser>(ServerPackets{}));
    m_table.seats.clear();

    on(&RoomController::onGetTableId);
    on(&RoomController::onLoginSnapshot);
    on(&RoomController::onSitDown);
    on(&RoomController::onBroadcastSitDown);
    getTableId();
}

void RoomController::onBack() {
    StateChange::changeState(m_table.stateFrom);
}

void RoomController::getTableId() {
    table::send(
        wire::GetTableIdReq{.gameLevel = static_cast<wire::Short>(m_table.room.level.get()), .gameId = kGameId});
}

void RoomController::onGetTableId(const wire::GetTableIdRsp& answer) {
    table::takeTableId(m_table, answer);
    table::goToTable(m_table);
}

// Whoever the table no longer lists has gone; a player not yet seated takes the first free seat.
void RoomController::onLoginSnapshot(const LoginSnapshot& snapshot) {
    for (Player* player : m_table.seats.all())
        player->clear();
    for (const PlayerRecord& record : snapshot.user) {
        Player* player = m_table.seats.at(record.seatId);
        if (!isSeat(record.seatId) || !player || record.uid <= 0)
            continue;
        table::seatOther(*player, record.uid, record.userInfo, record.chip);
        player->setWaitBegin(record.playStatus == 1 ? 1 : 0);
    }
    m_table.seats.reLocateSeat();
    if (m_table.seats.getMySeatId() == 0)
        table::sitDownAnywhere(m_table);
}

// In a private room the answer's money is the stake carried to the table, not the wallet, which the server's money
// fields keep.
void RoomController::onSitDown(const wire::SitDownRsp& answer) {
    const bool isPrivate = m_table.room.isPrivate();
    if (answer.money >= 0 && !isPrivate)
        MyUserData().setMoney(answer.money);
    if (answer.retcode != wire::SitDownCode::Seated)
        return;
    if (!table::userSatDown(m_table, answer.seatId, answer.money >= 0 ? answer.money : MyUserData().getMoney()))
        return;
    m_table.seats.at(answer.seatId)->setWaitBegin(answer.playStatus == 1 ? 1 : 0);
    m_table.seats.reLocateSeat();
}

void RoomController::onBroadcastSitDown(const wire::BroadcastSitDown& sat) {
    if (table::otherSatDown(m_table, sat.seatId, sat.uid, sat.userInfo, sat.money))
        m_table.seats.at(sat.seatId)->setWaitBegin(sat.playStatus == 1 ? 1 : 0);
}

} // namespace mixed_ten
