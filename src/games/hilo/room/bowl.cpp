#include "games/hilo/room/bowl.h"

#include "common/sound_players.h"
#include "core/drawing_base.h"
#include "games/hilo/room/sounds.h"
#include "ui/image.h"
#include "ui/text.h"

namespace hilo {

using base::Millis;

namespace {

constexpr int kShakeSlot = 1;
constexpr int kLiftSlot = 2;
constexpr int kFadeSlot = 3;
constexpr Millis kShakeTime = 160ms;
constexpr Millis kLiftTime = 400ms;
constexpr core::Vec2 kLift{0, -120};

std::string diePicture(int face) {
    return "hilo/room/die_" + std::to_string(isDie(face) ? face : 1) + ".png";
}

} // namespace

Bowl::Bowl(core::DrawingBase& root)
    : m_cover(root.find("view_bowl/img_cover")),
      m_dice(root.find("view_bowl/view_dice")),
      m_clock(root.find("view_clock")) {
    rest();
    stopClock();
}

void Bowl::shake() {
    rest();
    common::kEffectPlayer().play(AUDIO::AudioShake);
    m_cover.addPropRotate(
        kShakeSlot,
        {.kind = core::kAnimLoop, .duration = kShakeTime, .from = -6, .to = 6, .pivot = core::kCenterDrawing});
}

void Bowl::open(const Dice& dice) {
    m_open = true;
    common::kEffectPlayer().play(AUDIO::AudioOpen);
    m_cover.removeProp(kShakeSlot);
    for (int die = 0; die < 3; ++die)
        m_dice.find<ui::Image>("img_die" + std::to_string(die + 1)).setFile(core::ImageSource(diePicture(dice[die])));
    m_dice.setVisible(true);
    m_cover.addPropTranslate(kLiftSlot, {.duration = kLiftTime, .to = kLift});
    m_cover.addPropTransparency(kFadeSlot, {.duration = kLiftTime, .from = 1, .to = 0});
}

void Bowl::rest() {
    m_open = false;
    m_cover.removeProp(kShakeSlot);
    m_cover.removeProp(kLiftSlot);
    m_cover.removeProp(kFadeSlot);
    m_cover.setVisible(true);
    m_dice.setVisible(false);
}

void Bowl::startClock(int seconds) {
    m_left = std::max(seconds, 0);
    m_clock.setVisible(m_left > 0);
    showSeconds();
    m_ticking = every(1s, [this] {
        if (--m_left <= 0) {
            stopClock();
            return;
        }
        showSeconds();
    });
}

void Bowl::stopClock() {
    m_ticking = {};
    m_left = 0;
    m_clock.setVisible(false);
}

void Bowl::showSeconds() {
    m_clock.find<ui::Text>("text_clock").setText(std::to_string(m_left));
}

} // namespace hilo
