#include "games/hilo/room/hilo_screen.h"

#include "common/sound_names.h"
#include "common/sound_players.h"
#include "core/drawing_base.h"
#include "effects/toast_shade.h"
#include "games/hilo/room/board.h"
#include "games/hilo/room/bowl.h"
#include "games/hilo/room/chip_flights.h"
#include "games/hilo/room/history.h"
#include "games/hilo/room/popups.h"
#include "games/hilo/room/result_step.h"
#include "games/hilo/room/room_parts.h"
#include "games/hilo/room/told_sum.h"
#include "hall/data/user_data.h"
#include "hall/net/messages.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "table/entry.h"
#include "table/seat_views.h"
#include "table/stay.h"

#include <algorithm>

namespace hilo {

namespace {

constexpr int kBetSeconds = 15;
constexpr float kDesignHeight = 720;

// The user's bar hides the foot of the felt on the design's screen. A taller screen shows the felt whole above the
// bar, and the board, its figures and the history come down with the middle of what shows; the felt itself grows down
// to the same depth under the bar, so that no bare band is left between the two, and its rim rises a little toward
// the seats along the top, which stand where they always do.
constexpr float kMostRimRise = 48;
constexpr float kLeastSkyBand = 60;

void standOnTheFelt(core::DrawingBase& root) {
    auto& felt = root.find("img_table");
    const float hidden =
        felt.getPos().y + felt.getSize().height - (kDesignHeight - root.find("view_bottom").getSize().height);
    const float taller = std::max((root.getSize().height - kDesignHeight) / 2, 0.f);
    const float spare = std::clamp(taller, 0.f, std::max(hidden, 0.f));
    for (const char* part : {"view_board", "view_figures", "view_historyPanel"}) {
        auto& node = root.find(part);
        node.setPos(node.getPos() + core::Vec2{0, spare / 2});
    }
    const float rise = std::min(taller, kMostRimRise);
    felt.setPos(felt.getPos() - core::Vec2{0, rise});
    felt.setHeight(felt.getSize().height + taller + rise);
    // The top seats keep their distance from the table's middle, so a taller screen leaves a band of sky above them:
    // lanterns drift there, their foot just over the seats, and a band too low for them shows none.
    auto& sky = root.find("img_sky");
    sky.setVisible(taller >= kLeastSkyBand);
    sky.setY(taller - sky.getSize().height);
}

} // namespace

HiloScreen::HiloScreen(hall::BaseState& state, const hall::RoomEntry& entry, int gameId, int seats, int mySeat)
    : RoomScreen("view/hilo/roomLayout", state, gameId, common::Music::AudioGameBack),
      m_table(*this, entry, gameId, seats, mySeat) {
    table::countFirstEntry(gameId);
}

void HiloScreen::buildTable(Payout::Hooks hooks) {
    standOnTheFelt(root());
    m_chips = &own<ChipFlights>(find("view_chiplevel"), root());
    const auto seatNode = [this](int seatId) { return m_seats->viewOf(seatId); };
    m_board = &own<Board>(m_table, root(), *m_chips, seatNode);
    m_bowl = &own<Bowl>(root());
    m_history = &own<History>(root());
    m_result = &own<ResultStep>(m_table, *this);
    hooks.seatNode = seatNode;
    m_payout = &own<Payout>(m_table, *m_board, *m_chips, root(), std::move(hooks));
    followUsersChips(*this, m_table, *m_board,
                     {.told = [this] { m_moneyTold = true; },
                      .added = [this](Chips amount) { m_addedSinceEnd = toldSum(m_addedSinceEnd, amount); },
                      .changed =
                          [this] {
                              if (m_seats)
                                  m_seats->showAll();
                          }});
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

// The server, which no longer has the user at a table, needs no word of his leaving.
void HiloScreen::onHallLogin(const hall::message::loginserver& login) {
    if (table::backAtTable(m_table, login)) {
        onPlaced();
        return;
    }
    hall::StateChange::changeState(m_table.stateFrom);
}

void HiloScreen::showMissedResult(const ReloginSnapshot& snapshot) {
    const bool bet =
        std::ranges::any_of(snapshot.table.user, [me = hall::MyUserData().getId()](const SeatRecord& record) {
            return record.uid == me && !record.bet.empty();
        });
    if (snapshot.isSettling() && snapshot.lastTurnMoney != -1 && bet)
        m_result->showMissed(snapshot.lastTurnMoney);
}

void HiloScreen::onStartBet(const BetStarted&) {
    m_bowl->startClock(kBetSeconds);
    common::kEffectPlayer().play(common::Effects::AudioBeginBet);
}

} // namespace hilo
