#include "games/dummy/room/seat_fields.h"

#include "common/sound_players.h"
#include "games/dummy/room/action_panel.h"
#include "games/dummy/room/card_view.h"
#include "games/dummy/room/sounds.h"
#include "games/dummy/room/table_melds.h"
#include "hall/shell/base_controller.h"
#include "table/seat_views.h"
#include "table/widgets/head_progress.h"

namespace dummy {

namespace {

/// The last seconds of anybody's turn tick aloud, down to the one at which the time is up.
constexpr int kWarningSeconds = 5;

} // namespace

SeatFields::SeatFields(Table& table, table::SeatViews& seats, ActionPanel& panel, CardRow& hand)
    : m_table(table), m_seats(seats), m_panel(panel), m_hand(hand) {
    for (Player* player : m_table.seats.all()) {
        UIEx::bind(*this, player->curTurn, [this, player](int now, int) { onCurTurn(*player, now); });
        UIEx::bind(*this, player->alarmTime, [this, player](int now, int) { onAlarmTime(*player, now); });
        UIEx::bind(*this, player->trustee, [this, player](bool now, bool) { onTrustee(*player, now); });
    }
}

// Time above 0 passes the turn to this seat: every other clock and light goes out. Without time the seat's own
// clock stops and the phase stays as it is.
void SeatFields::onCurTurn(Player& player, int seconds) {
    const int local = player.getLocalSeatId();
    if (seconds <= 0) {
        showTableLight(player.getSeatId(), false);
        m_seats.ring(local).stopTimerAnim();
        return;
    }
    m_panel.enter(player.isUser() ? Section::SECTION_IN_CARD : Section::SECTION_OTHER);
    // The lights are on the panels, which go by server seat; the rings on the seats, which go by place.
    for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
        showTableLight(seat, seat == player.getSeatId());
        m_seats.ring(seat).stopTimerAnim();
    }
    player.setAlarmTime(seconds);
}

void SeatFields::onAlarmTime(const Player& player, int seconds) {
    auto& ring = m_seats.ring(player.getLocalSeatId());
    if (seconds <= 0) {
        ring.stopTimerAnim();
        return;
    }
    ring.playTimerAnim(seconds, {*this, [seconds](int elapsed) {
                                     if (seconds - elapsed <= kWarningSeconds)
                                         common::kEffectPlayer().play(AUDIO::TIME_WARNING);
                                 }});
}

// While the server plays for the user, its cover lies over the hand, and the cards beneath, dimmed, and the turn's
// buttons are the server's to play. A seat emptied clears the flag while its id is still the user's, so the cover goes
// with the seat.
void SeatFields::onTrustee(const Player& player, bool on) {
    if (!player.isUser())
        return;
    m_table.screen.find("img_trustee_bg").setVisible(on);
    m_hand.setPickable(!on);
    m_hand.setDimmed(on);
    m_panel.setCovered(on);
}

void SeatFields::showTableLight(int seatId, bool on) {
    meldPanelView(m_table.screen, seatId).find("img_table_light").setVisible(on);
}

} // namespace dummy
