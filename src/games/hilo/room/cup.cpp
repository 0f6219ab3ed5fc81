#include "games/hilo/room/cup.h"

#include "common/sound_names.h"
#include "common/sound_players.h"
#include "core/drawing_base.h"
#include "games/hilo/room/bowl.h"
#include "ui/image.h"
#include "ui/scene_loader.h"

#include <algorithm>

namespace hilo {

using base::Millis;

namespace {

// Slots of the motions: a new motion in a slot replaces the one there.
constexpr int kMoveSlot = 1;
constexpr int kScaleSlot = 2;
constexpr int kLiftSlot = 11; ///< the peek's, clear of the shake's and the move's
constexpr int kShadeSlot = 1;

constexpr Millis kDrop = 300ms;
constexpr Millis kSettle = 300ms;
constexpr double kSquashed = .95;
constexpr Millis kSwing = 150ms;
constexpr float kSway = 75;
constexpr Millis kSwaying = 1575ms;
constexpr Millis kBeforeTheMove = 500ms;
constexpr Millis kMove = 300ms;
constexpr Millis kPeekAfter = 50ms;
constexpr Millis kRise = 300ms;
constexpr float kRisen = 175; ///< the lid's picture leaves room above it in its frame: risen, it stays in sight
constexpr Millis kPeekHeld = 2300ms;
constexpr float kPeekBelow = 15;  ///< the peek button's gap under the cup
constexpr double kResting = .125; ///< of the cup's height: how far up the bar's spot its top stands

} // namespace

Cup::Cup(core::DrawingBase& root, core::DrawingBase& bar)
    : m_cup(root.addChild(ui::SceneLoader::load("view/hilo/hiloCupLayout")).find("view_cup")),
      m_shade(m_cup.getParent()->find("img_cup_shade")),
      m_base(m_cup.find("img_cupbottom")),
      m_lid(m_cup.find("img_cuptop")),
      m_peekButton(m_cup.find("btn_peek")),
      m_bar(bar) {
    const core::Size cup = m_cup.getSize();
    const core::Size button = m_peekButton.getSize();
    m_peekButton.setPos((cup.width - button.width) / 2, m_base.getPos().y + m_base.getSize().height + kPeekBelow);
    setDice({1, 1, 1});
    rest(false);
}

void Cup::standStill() {
    m_step = {};
    m_sound = {};
    m_shaken = {};
    m_peeking = false;
    for (core::DrawingBase* node : {&m_cup, &m_base, &m_lid}) {
        for (const int slot : {kMoveSlot, kScaleSlot, kLiftSlot})
            node->removeProp(slot);
    }
    m_peekButton.setVisible(false);
    m_shade.removeProp(kShadeSlot);
}

void Cup::rest(bool shown) {
    standStill();
    const core::Size cup = m_cup.getSize();
    m_cup.addPropTranslateSolid(kMoveSlot, toTheBarOffset());
    for (core::DrawingBase* part : {&m_base, &m_lid})
        part->addPropScaleSolid(kScaleSlot, kSmall, core::Pivot(cup.width / 2, cup.height / 2));
    m_place = Place::Bar;
    m_cup.setVisible(shown);
    m_shade.setVisible(false);
}

void Cup::hide() {
    rest(false);
}

// The cup's layout place is the middle of the table; its top right corner, shrunk about the cup's centre, goes just
// past the bar's spot, a little above its foot.
core::Vec2 Cup::toTheBarOffset() const {
    const core::Rect cup = m_cup.getScreenRect();
    const core::Rect spot = m_bar.getScreenRect();
    const auto small = static_cast<float>(kSmall);
    const core::Vec2 corner{cup.x + cup.width / 2 + small * cup.width / 2,
                            cup.y + cup.height / 2 - small * cup.height / 2};
    const core::Vec2 target{spot.x + spot.width, spot.y + spot.height - static_cast<float>(kResting) * cup.height};
    return target - corner;
}

void Cup::shake(std::function<void()> shaken) {
    standStill();
    m_place = Place::Middle;
    m_cup.setVisible(true);
    m_shade.setVisible(true);
    m_shade.addPropTransparency(kShadeSlot, {.duration = kDrop, .from = 0, .to = 1});
    m_shaken = std::move(shaken);
    const float height = m_lid.getSize().height;
    m_lid.addPropTranslate(kMoveSlot,
                           {.duration = kDrop, .from = {0, -1.5f * height}, .to = {}, .ease = core::Ease::SinIn});
    m_step = after(kDrop, [this] { land(); });
}

// The lid lands on the base with a knock, and the cup settles from its foot.
void Cup::land() {
    m_lid.removeProp(kMoveSlot);
    common::kEffectPlayer().play(common::Effects::AudioDiceClose);
    const core::Size cup = m_cup.getSize();
    m_cup.addPropScale(kScaleSlot, {.duration = kSettle,
                                    .from = core::Scale(1, kSquashed),
                                    .to = 1,
                                    .pivot = core::Pivot(cup.width / 2, cup.height),
                                    .ease = core::Ease::BounceOut});
    m_step = after(kSettle, [this] { sway(); });
}

void Cup::sway() {
    m_cup.removeProp(kScaleSlot);
    common::kEffectPlayer().play(common::Effects::AudioDiceShake);
    m_cup.addPropTranslate(kMoveSlot, {.kind = core::kAnimLoop,
                                       .duration = kSwing,
                                       .from = {-kSway, 0},
                                       .to = {kSway, 0},
                                       .ease = core::Ease::SinIn});
    m_step = after(kSwaying, [this] {
        m_cup.removeProp(kMoveSlot);
        if (auto shaken = std::exchange(m_shaken, {}))
            shaken();
    });
}

void Cup::offerPeek() {
    if (m_place == Place::Middle)
        m_peekButton.setVisible(true);
}

void Cup::peek(const Dice& dice) {
    if (m_place != Place::Middle || m_peeking)
        return;
    m_peekButton.setVisible(false);
    m_peeking = true;
    setDice(dice);
    m_lid.addPropTranslate(kLiftSlot, {.duration = kRise, .delay = kPeekAfter, .from = {}, .to = {0, -kRisen}});
    m_step = after(kPeekAfter + kRise + kPeekHeld, [this] {
        m_lid.removeProp(kLiftSlot);
        m_peeking = false;
        toTheBar();
    });
}

void Cup::toTheBar() {
    if (m_place != Place::Middle || m_peeking)
        return;
    m_peekButton.setVisible(false);
    m_place = Place::Moving;
    const core::Size cup = m_cup.getSize();
    m_cup.addPropTranslate(kMoveSlot, {.duration = kMove, .delay = kBeforeTheMove, .from = {}, .to = toTheBarOffset()});
    for (core::DrawingBase* part : {&m_base, &m_lid})
        part->addPropScale(kScaleSlot, {.duration = kMove,
                                        .delay = kBeforeTheMove,
                                        .from = 1,
                                        .to = kSmall,
                                        .pivot = core::Pivot(cup.width / 2, cup.height / 2)});
    // The board brightens again as the cup goes to the bar.
    m_shade.addPropTransparency(kShadeSlot, {.duration = kMove, .delay = kBeforeTheMove, .from = 1, .to = 0});
    m_step = after(kBeforeTheMove + kMove, [this] {
        m_shade.setVisible(false);
        m_place = Place::Bar;
        common::kEffectPlayer().play(common::Effects::AudioDiceMove);
    });
}

void Cup::setDice(const Dice& dice) {
    showDice(m_base, dice);
}

} // namespace hilo
