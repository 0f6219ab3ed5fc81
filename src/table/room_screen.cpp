/*
 * Carries a table screen from opening to closing: packet readers and music are taken up on the way
 * in and given back in `dtor`. Both a pushed table id and the answer to `getTableId` end in the
 * virtual `onPlaced`, so a room changes what follows by overriding that one step. `hearTheWayIn`
 * has to come first, since these steps dereference `m_way`.
 */
#include "table/room_screen.h"

#include "common/sound_players.h"
#include "effects/toast_shade.h"
#include "hall/data/game_setting.h"
#include "hall/net/messages.h"
#include "hall/net/socket_mgr.h"
#include "hall/net/socket_processer.h"
#include "hall/shell/messages.h"
#include "hall/shell/state_change.h"
#include "table/entry.h"
#include "table/seat_views.h"
#include "table/stay.h"

namespace table {

// `m_music` is a view, not a copy, so the text behind `music` must outlive the screen.
RoomScreen::RoomScreen(std::string_view layout, hall::BaseState& state, int gameId, std::string_view music)
    : BaseController(layout, state), m_music(music) {
    hall::gameSetting().addGameRecord(gameId);
}

void RoomScreen::hear(hall::SocketProcesser& readers) {
    hall::GameSocketMgr().addCommonSocketProcesser(readers);
    // Only the last readers given are remembered for removal in `dtor`, so call this once per
    // screen.
    m_processer = readers;
}

void RoomScreen::hearTheWayIn(Table& table) {
    m_way = &table;
    on<wire::GetTableIdRsp>([this](const wire::GetTableIdRsp& answer) {
        // The id is taken before `onPlaced`, which goes to the table by it.
        takeTableId(*m_way, answer);
        onPlaced();
    });
    on<wire::FollowRsp>([this] {
        onFollowRefused();
        offerOrdinaryTable(*m_way, [this] { getTableId(); });
    });
    on<wire::FollowedRsp>([](const wire::FollowedRsp& followed) { tellFollowed(followed); });
    on<hall::message::Logout>([] { hall::StateChange::changeState(hall::States::Lobby); });
    on<hall::message::serverRetire>([this] { onServerRetire(); });
}

void RoomScreen::getTableId() {
    askForTable(*m_way, [this] { onPlaced(); });
}

void RoomScreen::onFollowRefused() {
    if (m_loading)
        m_loading->stop();
}

void RoomScreen::onServerRetire() {
    // Unlike `onBack`, this has no null check: `m_stay` must be set before the retirement can be
    // heard.
    m_stay->onServerRetire();
}

void RoomScreen::onPlaced() {
    goToTable(*m_way);
}

void RoomScreen::dtor() {
    if (m_processer)
        hall::GameSocketMgr().removeCommonSocketProcesser(*m_processer);
    // A screen without music leaves the shared player alone.
    if (!m_music.empty())
        common::kMusicPlayer().stop();
    BaseController::dtor();
}

void RoomScreen::resume(const core::Bundle& bundle) {
    BaseController::resume(bundle);
    if (!m_music.empty())
        common::kMusicPlayer().play(m_music, true);
}

void RoomScreen::onBack() {
    if (m_stay)
        m_stay->askToExit();
}

bool RoomScreen::seatsMoving() const {
    return m_seats && m_seats->moving();
}

} // namespace table
