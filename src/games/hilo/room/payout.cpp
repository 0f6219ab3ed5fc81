#include "games/hilo/room/payout.h"

#include "common/image_number.h"
#include "common/sound_names.h"
#include "common/sound_players.h"
#include "core/image_source.h"
#include "games/hilo/room/board.h"
#include "games/hilo/room/chip_flights.h"
#include "games/hilo/rules/chips.h"
#include "hall/data/user_data.h"
#include "table/widgets/digits.h"
#include "ui/node.h"

#include <set>

namespace hilo {

using base::Millis;

namespace {

constexpr Millis kTakeOff = 1000ms;
constexpr float kBankerSpread = 3;
constexpr float kSeatSpread = 2;
constexpr float kExpRise = 10;
constexpr float kExpX = 40;
constexpr float kExpAboveNick = 5;

bool won(const EndBet& bet) {
    return bet.win > 0;
}

} // namespace

Payout::Payout(Table& table, Board& board, ChipFlights& chips, core::DrawingBase& root, Hooks hooks)
    : m_table(table), m_board(board), m_chips(chips), m_root(root), m_hooks(std::move(hooks)) {}

void Payout::start(const GameEnd& end) {
    m_end = end;
    takeLosers();
}

void Payout::cancel() {
    m_end.reset();
    m_stage = {};
    m_sound = {};
    m_root.find("view_addExp").removeAllChildren();
}

core::DrawingBase& Payout::bank() const {
    return m_hooks.bank ? m_hooks.bank() : m_root.find("btn_dealer");
}

// Stage one: the chips of every losing area take off for the croupier after a second, and the area's figures go.
void Payout::takeLosers() {
    auto& banker = bank();
    std::set<AreaId> taken;
    for (const EndSeat& seat : m_end->user) {
        for (const EndBet& bet : seat.bet) {
            if (won(bet) || !m_board.areaOf(bet.id()) || taken.contains(bet.id()))
                continue;
            if (m_chips.gather(bet.id(), std::nullopt, banker, kTakeOff, kBankerSpread) > 0)
                taken.insert(bet.id());
        }
    }
    // As the chips take off, the user's own stack on those areas goes with them.
    if (!taken.empty())
        m_sound = after(kTakeOff, [this, taken] {
            common::kEffectPlayer().play(common::Effects::AudioChipMove);
            for (const AreaId id : taken)
                m_board.ownChipsGone(id);
        });
    m_stage = after(kTakeTime, [this, taken] {
        for (const AreaId id : taken)
            m_board.takeStakes(id);
        payWinners();
    });
}

// Stage two: the croupier pays each winning bet onto its area, and the figures show what comes back.
void Payout::payWinners() {
    auto& banker = bank();
    bool sounded = false;
    for (const EndSeat& seat : m_end->user) {
        for (const EndBet& bet : seat.bet) {
            if (!won(bet) || !m_board.areaOf(bet.id()))
                continue;
            const Chips gain = bet.win - std::max<Chips>(bet.chip, 0);
            m_board.payOnto(bet.id(), gain, seat.uid == hall::MyUserData().getId());
            if (!getBetTypeByMoney(gain, 1).empty() && !std::exchange(sounded, true))
                common::kEffectPlayer().play(common::Effects::AudioChipMove);
            m_chips.bet(bet.id(), banker, m_board.betNodeOf(bet.id()), gain, seat.seatId);
        }
    }
    m_stage = after(kPayTime, [this] { collect(); });
}

// Stage three: each player takes the chips of his winning areas, and the round's money goes onto the seats.
void Payout::collect() {
    bool sounded = false;
    for (const EndSeat& seat : m_end->user) {
        core::DrawingBase* node = m_hooks.seatNode(seat.seatId);
        const Player* player = m_table.seats.at(seat.seatId);
        // A seat that holds somebody else now takes nothing of his; one that he has left, the user's too, still draws
        // his chips off the board.
        if (!node || !player || (!player->isEmpty() && player->getId() != seat.uid))
            continue;
        for (const EndBet& bet : seat.bet) {
            if (won(bet) && seat.uid == hall::MyUserData().getId())
                m_board.ownChipsGone(bet.id());
            if (won(bet) && m_chips.gather(bet.id(), seat.seatId, *node, 0ms, kSeatSpread) > 0 &&
                !std::exchange(sounded, true))
                common::kEffectPlayer().play(common::Effects::AudioChipMove);
        }
    }
    m_hooks.paid();
    m_stage = after(kCollectTime, [this] { showExperience(); });
}

// Stage four: the experience that the round gave floats up over the user's own place.
void Payout::showExperience() {
    const std::optional<int> gain = m_end->expGainOf(hall::MyUserData().getId());
    if (!gain || *gain <= 0) {
        finish();
        return;
    }
    auto& layer = m_root.find("view_addExp");
    layer.removeAllChildren();
    auto& figure = table::addExperience(layer, *gain);
    figure.setName("exp_gain");
    const float nickY = m_root.find("view_bottom/text_nick").getAbsolutePos().y;
    figure.setPos(layer.convertSurfacePointToView({kExpX, nickY - kExpAboveNick - figure.getSize().height}));
    figure.addPropTranslate(1, {.duration = kExpTime, .to = {0, -kExpRise}});
    figure.addPropTransparency(2, {.duration = kExpTime, .from = 0, .to = 1});
    m_stage = after(kExpTime, [this] {
        m_root.find("view_addExp").removeAllChildren();
        finish();
    });
}

// Stage five: the result, then the board is bare.
void Payout::finish() {
    const GameEnd end = *std::exchange(m_end, std::nullopt);
    m_hooks.result(end);
    m_board.clearAreas();
}

} // namespace hilo
