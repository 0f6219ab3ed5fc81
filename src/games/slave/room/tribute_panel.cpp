/*
 * Puts up the user's part in the exchange with a countdown, and takes it down again. Showing it
 * fills the panel, starts the light, the clock's hand and a one-second timer, and gives the
 * opening flash; each tick then lowers m_left, sounds and redraws the number. Reaching zero does
 * not close the panel: it stands until it is hidden, or shown again with no part or no seconds.
 */
#include "games/slave/room/tribute_panel.h"

#include "common/sound_players.h"
#include "games/slave/room/sounds.h"
#include "table/widgets/digits.h"
#include "ui/image.h"

namespace slave {

namespace {

constexpr std::string_view kFolder = "zarn/room/anim/largess/";
constexpr core::Millis kLightFrame{100};
constexpr core::Millis kClockFrame{85};
constexpr int kWidenSlot = 11;
constexpr int kFlashSlot = 12;
constexpr core::Millis kWiden{200};
constexpr core::Millis kSettle{300};
constexpr core::Millis kFlashIn{100};
constexpr core::Millis kFlashOut{300};

std::string_view roleOf(int tribute) {
    switch (tribute) {
    case 2:
        return "king";
    case 1:
        return "queen";
    case -1:
        return "people";
    // This takes -2 and any value not listed above; 0 does not get here, as show turns it away
    // first.
    default:
        return "slave";
    }
}

core::ImageSource picture(std::string_view name) {
    return std::string(kFolder) + std::string(name) + ".png";
}

// One turn of the clock's hand starts at nine o'clock.
core::FrameAnimation clockTurns(int turns) {
    // Twelve frames of 85 ms make a turn of 1020 ms, close to a second, so the seconds to count
    // serve as the turns: 10 seconds give 10 turns in 10.2 s.
    core::FrameAnimation clock{.inteval = kClockFrame, .repeatCount = turns};
    for (const int hour : {9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8})
        clock.frames.push_back(picture("timer" + std::to_string(hour)));
    return clock;
}

// The panel swells a little past its width and settles, while its light flashes once.
void widen(core::DrawingBase& panel) {
    panel
        .addPropScale(kWidenSlot, {.duration = kWiden,
                                   .from = core::Scale(0.8, 1),
                                   .to = core::Scale(1.05, 1),
                                   .pivot = core::kCenterDrawing})
        .setEvent({panel, [&panel] {
                       panel.addPropScale(kWidenSlot, {.duration = kSettle,
                                                       .from = core::Scale(1.05, 1),
                                                       .to = core::Scale(1, 1),
                                                       .pivot = core::kCenterDrawing});
                   }});
}

} // namespace

void TributePanel::show(int tribute, int seconds) {
    if (tribute == 0 || seconds <= 0) {
        hide();
        return;
    }
    auto& tip = m_panel.find("img_bg");
    // The role picture of an earlier show would otherwise stay under the new one.
    tip.removeAllChildren();
    tip.add<ui::Image>(picture(roleOf(tribute))).align(core::kAlignTop, 0, 14);
    m_panel.find<ui::Image>("img_light")
        .playAnimation({.frames = {picture("light1"), picture("light2"), picture("light3")},
                        .inteval = kLightFrame,
                        .repeatCount = 0});
    m_panel.find<ui::Image>("img_timer").playAnimation(clockTurns(seconds));
    m_left = seconds;
    showSeconds();
    m_clock = every(1000ms, [this] {
        // The timer outlives the count: from 3 the ticks show 2, 1 and 0, each with its sound, and
        // later ones stop here.
        if (m_left <= 0)
            return;
        --m_left;
        common::kEffectPlayer().play(AUDIO::TRIBUTE_LARGESS_TIMER);
        showSeconds();
    });
    auto& flash = m_panel.find("img_bg1");
    widen(tip);
    widen(flash);
    // A slot apart from the widening lets both run on the same drawing, 400 ms of light within 500
    // ms of swelling.
    flash.addPropTransparency(kFlashSlot, {.duration = kFlashIn, .from = 0, .to = 1})
        .setEvent(
            {flash, [&flash] { flash.addPropTransparency(kFlashSlot, {.duration = kFlashOut, .from = 1, .to = 0}); }});
    m_panel.setVisible(true);
}

void TributePanel::hide() {
    m_clock.reset();
    m_left = 0;
    m_panel.find<ui::Image>("img_light").stopAnimation();
    auto& clock = m_panel.find<ui::Image>("img_timer");
    clock.stopAnimation();
    // showSeconds draws the number on the clock apart from its animation, so it has to be cleared
    // separately.
    clock.removeAllChildren();
    m_panel.setVisible(false);
}

void TributePanel::showSeconds() {
    table::showNumber(m_panel.find("img_timer"), kFolder, m_left).setName("img_seconds");
}

} // namespace slave
