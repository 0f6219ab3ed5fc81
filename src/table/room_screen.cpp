#include "table/room_screen.h"

#include "common/sound_players.h"
#include "hall/data/game_setting.h"
#include "hall/net/socket_mgr.h"
#include "hall/net/socket_processer.h"
#include "table/seat_views.h"
#include "table/stay.h"

namespace table {

RoomScreen::RoomScreen(std::string_view layout, hall::BaseState& state, int gameId, std::string_view music)
    : BaseController(layout, state), m_music(music) {
    hall::gameSetting().addGameRecord(gameId);
}

void RoomScreen::hear(hall::SocketProcesser& readers) {
    hall::GameSocketMgr().addCommonSocketProcesser(readers);
    m_processer = readers;
}

void RoomScreen::dtor() {
    if (m_processer)
        hall::GameSocketMgr().removeCommonSocketProcesser(*m_processer);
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
