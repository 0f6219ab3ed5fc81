#include "games/hilo/room/hilo_screen.h"

#include "common/sound_names.h"
#include "common/sound_players.h"
#include "effects/toast_shade.h"
#include "games/hilo/room/board.h"
#include "games/hilo/room/bowl.h"
#include "games/hilo/room/chip_flights.h"
#include "games/hilo/room/history.h"
#include "games/hilo/room/popups.h"
#include "games/hilo/room/result_step.h"
#include "games/hilo/room/room_parts.h"
#include "hall/shell/window_manager.h"
#include "table/seat_views.h"
#include "table/stay.h"

namespace hilo {

namespace {

constexpr int kBetSeconds = 15;

} // namespace

HiloScreen::HiloScreen(hall::BaseState& state, const hall::RoomEntry& entry, int gameId, int seats, int mySeat)
    : RoomScreen("view/hilo/roomLayout", state, gameId, common::Music::AudioGameBack),
      m_table(*this, entry, gameId, seats, mySeat) {}

void HiloScreen::buildTable(Payout::Hooks hooks) {
    m_chips = &own<ChipFlights>(find("view_chiplevel"));
    const auto seatNode = [this](int seatId) { return m_seats->viewOf(seatId); };
    m_board = &own<Board>(m_table, root(), *m_chips, seatNode);
    m_bowl = &own<Bowl>(root());
    m_history = &own<History>(root());
    m_result = &own<ResultStep>(m_table, *this);
    hooks.seatNode = seatNode;
    m_payout = &own<Payout>(m_table, *m_board, *m_chips, root(), std::move(hooks));
    followUsersChips(*this, m_table, *m_board);
}

void HiloScreen::clearTable() {
    m_payout->cancel();
    m_chips->clear();
    hall::windowManager().closeWindowByTag(WindowTag::GameResultPopu, true);
    m_board->clearRound();
    m_bowl->rest();
    m_bowl->stopClock();
    for (Player* player : m_table.seats.all())
        player->setWin(std::nullopt);
    m_table.hasGamePlaying = false;
}

void HiloScreen::onLoginError(const LoginGameErrorRsp&) {
    m_loading->stop();
    m_stay->onLoginError();
}

void HiloScreen::onStartBet(const BetStarted&) {
    m_bowl->startClock(kBetSeconds);
    common::kEffectPlayer().play(common::Effects::AudioBeginBet);
}

} // namespace hilo
