#include "games/slave/room/play_panel.h"

#include "common/sound_players.h"
#include "effects/alarm_tip.h"
#include "games/slave/protocol/requests.h"
#include "games/slave/room/hand_state.h"
#include "games/slave/room/round_flow.h"
#include "games/slave/room/sounds.h"
#include "hall/shell/base_controller.h"
#include "strings/zarn/room.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace slave {

namespace {

constexpr core::Millis kFlashFrame{80};
constexpr int kSpinSlot = 2;
constexpr int kSpinFadeSlot = 12;
constexpr core::Millis kSpin{400};
// The middle of the circle that both arrows lie on, in each arrow's own units.
constexpr core::Vec2 kLeftArrowPivot{185, 120};
constexpr core::Vec2 kRightArrowPivot{-85, 120};
// The stake's place on its plate while a round runs, the round and the multiplier beside it.
constexpr float kAnteInset = 16;

} // namespace

PlayPanel::PlayPanel(hall::BaseController& screen, Table& table, HandState& hand, RoundFlow& flow,
                     std::function<void()> changed)
    : m_screen(screen), m_table(table), m_hand(hand), m_flow(flow), m_changed(std::move(changed)) {
    m_screen.onClick("btn_outcard", [this] { play(); });
    m_screen.onClick("btn_pass", [this] { pass(); });
    m_screen.onClick("btn_largess", [this] { giveBack(); });
    m_screen.onClick("btn_trusteeship", [] { table::send(RequestAiReq{.type = 0}); });
    m_screen.onClick("btn_order", [this] {
        if (m_hand.toggleOrder() && reordered)
            reordered();
        m_changed();
    });
}

void PlayPanel::show() {
    const Player* me = m_table.seats.getMyPlayer();
    const bool playing = me && m_table.state.getStart();
    const bool givesBack = playing && me->getTribute() > 0 && !m_flow.returnSent();
    const bool turn = playing && me->getPlayCard() && !me->getAi() && !me->getKingToSlave();
    m_screen.find("view_operators").setVisible(givesBack || turn);
    m_screen.find("btn_largess").setVisible(givesBack);
    auto& out = m_screen.find<ui::Button>("btn_outcard");
    auto& pass = m_screen.find<ui::Button>("btn_pass");
    out.setVisible(turn && !givesBack);
    pass.setVisible(turn && !givesBack);
    const bool canPlay = !m_hand.enabledCards().empty();
    out.setFile({canPlay ? "zarn/room/btn_outcard.png" : "zarn/room/btn_outcard_d.png"});
    out.setEnable(canPlay);
    const bool canPass = me && !me->getNewTurn();
    pass.setFile({canPass ? "zarn/room/btn_pass.png" : "zarn/room/btn_pass_d.png"});
    pass.setEnable(canPass);
    // A dethroned king's hand stays grey and locked until the round is over, whatever the server's play for him.
    m_screen.find("view_trusteeship").setVisible(me && me->getAi() && !me->getKingToSlave());
    m_screen.find("img_king2slave").setVisible(playing && me->getKingToSlave());
    m_screen.find("btn_order").setVisible(!m_hand.empty());
    showTableInfo();
}

// The plate at the head of the table: the stake, the round of the match and the multiplier so far. Which way the play
// goes round is shown on the felt.
void PlayPanel::showTableInfo() {
    const TableState& state = m_table.state;
    const bool running = state.getRound() > 0;
    m_screen.find<ui::Text>("img_info/text_round")
        .setText(running ? std::string(strings::zarn::TABLE_ROUND(std::to_string(state.getRound()),
                                                                  std::to_string(state.getTotalRound())))
                         : std::string());
    showTurn();
    m_screen.find<ui::Text>("img_info/text_times")
        .setText(running && state.getTimes() > 0
                     ? std::string(strings::zarn::TABLE_TIMES(std::to_string(state.getTimes())))
                     : std::string());
    // Between matches the stake stands alone, in the middle of its plate.
    auto& plate = m_screen.find("img_info");
    auto& ante = m_screen.find<ui::Text>("img_info/text_ante");
    ante.setX(running ? kAnteInset : std::max(kAnteInset, (plate.getSize().width - ante.getTextSize().width) / 2));
}

// Both arrows sweep in about the middle of the pile, half a turn from the other side, twice.
void PlayPanel::spinPath() {
    showTurn();
    auto& left = m_screen.find("view_turn/img_clockpath");
    auto& right = m_screen.find("view_turn/img_clockwisepath");
    const double from = m_table.state.getPath() == 0 ? -180 : 180;
    const auto spin = [from](core::DrawingBase& arrow, core::Vec2 pivot) -> core::AnimBase& {
        arrow.addPropTransparency(kSpinFadeSlot, {.duration = kSpin, .from = 0, .to = 1});
        return arrow.addPropRotate(kSpinSlot, {.duration = kSpin, .from = from, .to = 0, .pivot = pivot});
    };
    const auto both = [&left, &right, spin]() -> core::AnimBase& {
        spin(left, kLeftArrowPivot);
        return spin(right, kRightArrowPivot);
    };
    both().setEvent({*this, [both] { both(); }});
}

// The middle of the table while a round is played: its number and the arrows of the way round.
void PlayPanel::showTurn() {
    const TableState& state = m_table.state;
    // The exchange's panel stands where the arrows are, until the exchange is made.
    const Player* me = m_table.seats.getMyPlayer();
    m_screen.find("view_turn").setVisible(state.getStart() && !(me && me->getTribute() != 0));
    // The banners name five rounds; a longer match shows no number past them.
    constexpr int kNamedRounds = 5;
    auto& banner = m_screen.find<ui::Image>("view_turn/img_turn");
    banner.setVisible(state.getRound() <= kNamedRounds);
    if (state.getRound() > 0 && state.getRound() <= kNamedRounds)
        banner.setFile({fmt::format("zarn/room/turn{}_tips.png", state.getRound())});
    const bool known = state.getPath() >= 0;
    const bool clockwise = state.getPath() == 0;
    auto& left = m_screen.find<ui::Image>("view_turn/img_clockpath");
    auto& right = m_screen.find<ui::Image>("view_turn/img_clockwisepath");
    left.setVisible(known);
    right.setVisible(known);
    left.setFile({clockwise ? "zarn/room/turn_left_up.png" : "zarn/room/turn_left_down.png"});
    right.setFile({clockwise ? "zarn/room/turn_right_down.png" : "zarn/room/turn_right_up.png"});
}

int PlayPanel::doublings(int from, int to) {
    // Wide enough to double past any multiplier the server can name.
    std::int64_t reached = std::max(from, 1);
    int count = 0;
    do {
        reached *= 2;
        ++count;
    } while (reached < to);
    return count;
}

// Each flash is 16 frames at 80 ms: the first picture twice, the middle ones once, the last held for seven.
void PlayPanel::flashTimes(int from, int to) {
    std::vector<core::ImageSource> frames;
    for (int flash = doublings(from, to); flash > 0; --flash) {
        for (const int picture : {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9, 9, 9, 9})
            frames.emplace_back("zarn/room/anim/times/" + std::to_string(picture) + ".png");
    }
    auto& view = m_screen.find("view_x2");
    auto& image = m_screen.find<ui::Image>("view_x2/img_x2");
    view.setVisible(true);
    common::kEffectPlayer().play(AUDIO::TIMES);
    image.playAnimation({.frames = std::move(frames), .inteval = kFlashFrame, .onComplete = {*this, [&view, &image] {
                                                                                                 image.stopAnimation();
                                                                                                 view.setVisible(false);
                                                                                             }}});
}

void PlayPanel::play() {
    const Cards chosen = m_hand.selected();
    if (chosen.empty()) {
        effects::AlarmTip::play(strings::zarn::OUTCARD_TIPS);
        return;
    }
    table::send(OutCardReq{chosen});
}

void PlayPanel::pass() {
    table::send(PassReq{});
}

// The king gives back two cards and the queen one, of their own choice; they stay raised until the exchange.
void PlayPanel::giveBack() {
    const Player* me = m_table.seats.getMyPlayer();
    if (!me)
        return;
    const int due = me->getTribute();
    const Cards chosen = m_hand.selected();
    if (due <= 0 || static_cast<int>(chosen.size()) != due) {
        effects::AlarmTip::play(strings::zarn::LARGRESS_TIP(std::to_string(std::max(due, 0))));
        return;
    }
    for (const Card card : chosen)
        m_hand.setEnabled(card, false);
    table::send(LargessReq{chosen});
    m_flow.markReturnSent();
    m_changed();
}

} // namespace slave
