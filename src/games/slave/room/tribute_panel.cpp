#include "games/slave/room/tribute_panel.h"

#include "common/sound_players.h"
#include "games/slave/room/sounds.h"
#include "ui/image.h"
#include "ui/text.h"

namespace slave {

namespace {

std::string_view roleOf(int tribute) {
    switch (tribute) {
    case 2:
        return "king";
    case 1:
        return "queen";
    case -1:
        return "people";
    default:
        return "slave";
    }
}

} // namespace

void TributePanel::show(int tribute, int seconds) {
    if (tribute == 0 || seconds <= 0) {
        hide();
        return;
    }
    auto& tip = m_panel.find("img_bg");
    tip.removeAllChildren();
    auto& role = tip.add<ui::Image>("zarn/room/anim/largess/" + std::string(roleOf(tribute)) + ".png");
    role.align(core::kAlignCenter);
    m_left = seconds;
    showSeconds();
    m_clock = every(1000ms, [this] {
        if (m_left <= 0)
            return;
        --m_left;
        common::kEffectPlayer().play(AUDIO::TRIBUTE_LARGESS_TIMER);
        showSeconds();
    });
    m_panel.setVisible(true);
}

void TributePanel::hide() {
    m_clock.reset();
    m_left = 0;
    m_panel.setVisible(false);
}

void TributePanel::showSeconds() {
    m_panel.find<ui::Text>("text_time").setText(std::to_string(m_left));
}

} // namespace slave
