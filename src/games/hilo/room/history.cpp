#include "games/hilo/room/history.h"

#include "core/drawing_base.h"
#include "strings/bets.h"
#include "strings/hilo/room.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/text.h"

namespace hilo {

namespace {

constexpr float kRowHeight = 54;

std::string kindOf(int total) {
    if (total == 11)
        return strings::hilo::ELEVEN;
    return total < 11 ? std::string(STR_SMALL) : std::string(STR_BIG);
}

} // namespace

void History::replace(const std::vector<PastThrow>& throws) {
    m_throws.clear();
    for (const PastThrow& past : throws)
        m_throws.push_front(past.dice());
    show();
}

void History::add(const Dice& dice) {
    m_throws.push_front(dice);
    show();
}

void History::show() {
    while (m_throws.size() > kShown)
        m_throws.pop_back();
    m_strip.removeAllChildren();
    float y = 0;
    for (const Dice& dice : m_throws) {
        auto& row = m_strip.addChild(ui::SceneLoader::load("view/hilo/historyItemLayout"));
        row.setPos(0, y);
        y += kRowHeight;
        for (int die = 0; die < 3; ++die) {
            const int face = isDie(dice[die]) ? dice[die] : 1;
            row.find<ui::Image>("img_die" + std::to_string(die + 1))
                .setFile(core::ImageSource("hilo/room/die_small_" + std::to_string(face) + ".png"));
        }
        const int total = dice[0] + dice[1] + dice[2];
        row.find<ui::Text>("text_total").setText(std::to_string(total));
        row.find<ui::Text>("text_kind").setText(kindOf(total));
    }
}

} // namespace hilo
