/*
 * Plays the banners that close a hand and the chips that fly between a seat and the pot. A
 * banner's play stops what ran before, shows the banner and starts a ticker; onTick() then moves
 * its parts along. The last tick hides the banner, stops it, lets onEnd() tidy up and calls back,
 * while a stop() from outside ends it without either. The chips have no ticker: they leave by
 * delays, and the last one's landing calls back.
 */
#include "games/mixed_ten/room/win_anims.h"

#include "common/sound_names.h"
#include "common/sound_players.h"
#include "common/toolkit.h"
#include "hall/data/user_data.h"
#include "strings/mixedTen/room.h"
#include "ui/image.h"
#include "ui/mask.h"
#include "ui/scene_loader.h"
#include "ui/text.h"

namespace mixed_ten {

namespace {

constexpr base::Millis kTick{100};
// Slots are counted on each node by itself. Pop and fly can share 1 because no node gets both; pop
// and bounce differ because the title of a win uses both, as do fly and fade on a chip.
constexpr int kPopSlot = 1;
constexpr int kBounceSlot = 2;
constexpr int kFlySlot = 1;
constexpr int kFadeSlot = 3;
constexpr core::Size kHead{110, 110};
constexpr std::string_view kHeadMask = "mixedTen/head_mask.png";
constexpr float kTitleDrop = 300;
// Under the drawn hand's title on the plate: the pot's chips, which go back to their players, and the line that says
// so.
constexpr float kCaptionWidth = 860;
constexpr float kCaptionY = 228;
constexpr float kPotY = 102;
constexpr float kPotScale = 1.6f;

/// Shows the frames PREFIX1.png to PREFIXcount.png once, each for `step`, after `delay`.
void playFrames(core::Object& owner, ui::Image& image, const std::string& prefix, int count, base::Millis step,
                base::Millis delay) {
    // The timers belong to the owner, not to the image, so each looks whether the image is still
    // there. Seven frames of 150 ms after a delay of 300 ms change at 300, 450 and so on up to
    // 1200 ms.
    const core::Weak<ui::Image> target(image);
    for (int frame = 1; frame <= count; ++frame) {
        owner.later(delay + step * (frame - 1), [target, prefix, frame] {
            if (ui::Image* shown = target.get())
                shown->setFile(prefix + std::to_string(frame) + ".png");
        });
    }
}

} // namespace

// ---- Banner

void Banner::startTicks(base::Millis time) {
    // The count is raised before it is passed on, so the first onTick() comes after 100 ms with 2,
    // and tick n at (n - 1) * 100 ms. The usual 5000 ms give a last tick of 50, reached at 4900
    // ms. A time below 300 ms ends on the first call.
    m_tick = 1;
    m_lastTick = static_cast<int>(time / kTick);
    m_ticker = every(kTick, [this] {
        onTick(++m_tick);
        if (m_tick < m_lastTick)
            return;
        // Hidden first, so that nobody sees the parts jump back when stop() takes off their
        // effects. The callback comes last, so a play it starts is not undone by the steps here.
        setVisible(false);
        stop();
        onEnd();
        m_ended();
    });
}

// Dropping the timer ends the ticks without onEnd() or the callback. Visibility stays as it is.
void Banner::stop() {
    m_ticker = {};
}

// ---- Wins

WinBanner::WinBanner()
    : m_root(addChild(ui::SceneLoader::load("view/mixedTen/gameWinLayout"))),
      m_title(m_root.find<ui::Image>("img_title")),
      m_light(m_root.find<ui::Image>("img_light")),
      m_particle(m_root.find<ui::Image>("img_particle")) {
    setSize(m_root.getSize());
    setVisible(false);
}

void WinBanner::setHead(const std::string& file) {
    auto& frame = m_root.find("img_head_bg");
    // The frame would otherwise keep the former head under the new one.
    if (m_head)
        m_head->destroy();
    m_head = &frame.add<ui::Mask>(core::ImageSource(file), core::ImageSource(std::string(kHeadMask)));
    m_head->setSize(kHead);
    m_head->align(core::kAlignCenter);
}

void WinBanner::setWinChip(base::Chips chips) {
    m_root.find<ui::Text>("txt_winChip").setText(chips > 0 ? "+" + ToolKit::skipMoney(chips) : std::string());
}

// The title shows only when there are no cards to show. A derived play() adds its own effects
// after this call, since the stop() in here would take the title's off again.
void WinBanner::begin(bool withCards, base::Millis time) {
    stop();
    setVisible(true);
    m_title.setVisible(!withCards);
    m_particle.setVisible(true);
    startTicks(time);
    common::kEffectPlayer().play(common::Effects::AudioMTWin);
    playFrames(*this, m_light, "mixedTen/anim/light_", 7, base::Millis{150}, base::Millis{300});
    playFrames(*this, m_particle, "mixedTen/anim/particle", 7, base::Millis{150}, base::Millis{20});
}

void WinBanner::onTick(int tick) {
    // The particle's seventh and last frame comes at 920 ms, and tick 11 hides it at 1000 ms.
    if (tick > 10)
        m_particle.setVisible(false);
    // The pop gives way to a short swell to one and a half times the size, which the next tick,
    // 100 ms later, takes off.
    if (tick == 2) {
        m_title.removeProp(kPopSlot);
        m_title.addPropScale(kBounceSlot, {.duration = base::Millis{50}, .from = 1.0, .to = 1.5});
    } else if (tick == 3) {
        m_title.removeProp(kBounceSlot);
    }
}

void WinBanner::stop() {
    Banner::stop();
    m_title.removeProp(kPopSlot);
    m_title.removeProp(kBounceSlot);
}

// Head and nick are read once, when the banner is built.
GameWinAnim::GameWinAnim() {
    setHead(hall::MyUserData().getHeadName());
    m_root.find<ui::Text>("txt_nick").setText(hall::MyUserData().getNick());
}

void GameWinAnim::play(const std::vector<CardNode*>& cards, base::Millis time, core::Vec2 cloth) {
    begin(!cards.empty(), time);
    m_cards.clear();
    // The cards belong to the hand and may go before the banner ends, so only weak references are
    // kept. Null entries are skipped here, but the list goes to the move as it came.
    for (CardNode* card : cards) {
        if (card)
            m_cards.emplace_back(*card);
    }
    m_title.addPropScale(kPopSlot, {.duration = base::Millis{200}, .from = 0.0, .to = 1.0});
    m_move.play(cards, cloth);
}

// Runs only when the banner reaches its end; a stop() before that leaves the cards showing.
void GameWinAnim::onEnd() {
    // Game over or the next hand may have taken the cards away already.
    for (const core::Weak<CardNode>& card : m_cards) {
        if (CardNode* left = card.get())
            left->setVisible(false);
    }
}

OthersWinAnim::OthersWinAnim() {
    // The mask's own picture stands in as the head until a winner's is known.
    setHead(std::string(kHeadMask));
}

void OthersWinAnim::play(const CardList& cards, Wild wild, const std::optional<Winner>& winner, base::Millis time) {
    begin(!cards.empty(), time);
    if (cards.empty()) {
        for (CardNode* node : m_cardTable)
            node->setVisible(false);
    }
    // A nick or head that is not given leaves the one already on the banner.
    if (winner && winner->nick)
        m_root.find<ui::Text>("txt_nick").setText(*winner->nick);
    if (winner && winner->headName)
        setHead(*winner->headName);
    m_light.addPropScale(kPopSlot, {.duration = base::Millis{200}, .from = 0.0, .to = 1.0});
    // Nodes are made once, in slot order, and dealt anew in later plays: the first play with six
    // cards adds six, the next adds none. Cards beyond the six slots are not shown.
    for (std::size_t i = 0; i < cards.size() && i < std::size(kSlots); ++i) {
        if (i == m_cardTable.size()) {
            auto& node = add<CardNode>(cards[i]);
            node.setSize({CardConfig::width, CardConfig::height});
            node.setPos(kSlots[i].x, kSlots[i].y);
            m_cardTable.push_back(&node);
        }
        CardNode& node = *m_cardTable[i];
        node.createFromOld(cards[i]);
        node.setVisible(true);
        if (wild)
            node.showWildFlag(isWild(cards[i], wild));
    }
}

// ---- A hand that nobody won

GameLoseAnim::GameLoseAnim()
    : m_light(add<ui::Image>("mixedTen/anim/lose_light.png")),
      m_bg(add<ui::Image>("mixedTen/anim/lose_bg.png")),
      m_title(add<ui::Image>("mixedTen/anim/lose_title.png")),
      m_pot(add<ui::Image>("mixedTen/room/chip_pic.png")),
      m_caption(add<ui::Text>(strings::mixedTen::STR_DRAWN_HAND.text(),
                              core::TextOptions{.size = {kCaptionWidth, 0},
                                                .align = core::kAlignCenter,
                                                .fontSize = 32,
                                                .color = core::Color::hex(0xf9e8c0)})) {
    m_light.setPos(82, -260);
    m_bg.setSize(936, 320);
    // Starts 337 above the top of the plate; the drop of 300 brings it to 37 above, across the
    // edge.
    m_title.setPos(306, -337);
    // Enlarged before it is placed, because the centring on the 936 wide plate uses the new width.
    m_pot.setSize(m_pot.getSize().width * kPotScale, m_pot.getSize().height * kPotScale);
    m_pot.setPos((936 - m_pot.getSize().width) / 2, kPotY);
    m_caption.setName("txt_drawnHand");
    m_caption.setPos((936 - kCaptionWidth) / 2, kCaptionY);
    setVisible(false);
}

void GameLoseAnim::play(base::Millis time) {
    stop();
    setVisible(true);
    // Hidden until the fade begins, or they would stand there in full for the first 100 ms.
    m_light.setVisible(false);
    m_bg.setVisible(false);
    m_pot.setVisible(false);
    m_caption.setVisible(false);
    startTicks(time);
    common::kEffectPlayer().play(common::Effects::AudioMTLose);
}

void GameLoseAnim::onTick(int tick) {
    // Everything starts together on the first tick, 100 ms into the play: the title falls while
    // the rest fades in, both over 400 ms.
    if (tick != 2)
        return;
    m_title.addPropTranslate(kFlySlot, {.duration = base::Millis{400}, .to = {0, kTitleDrop}});
    for (core::DrawingBase* shown : std::initializer_list<core::DrawingBase*>{&m_light, &m_bg, &m_pot, &m_caption}) {
        shown->setVisible(true);
        shown->addPropTransparency(kFlySlot, {.duration = base::Millis{400}, .from = 0.0, .to = 1.0});
    }
}

// Taking off the fall puts the title back above the plate, where the next play needs it.
void GameLoseAnim::stop() {
    Banner::stop();
    for (core::DrawingBase* shown :
         std::initializer_list<core::DrawingBase*>{&m_title, &m_light, &m_bg, &m_pot, &m_caption})
        shown->removeProp(kFlySlot);
}

// ---- Chips

GetChipAnim::GetChipAnim() {
    for (int chip = 1; chip <= kChips; ++chip)
        m_chips.push_back(&add<ui::Image>("mixedTen/anim/chip" + std::to_string(chip) + ".png"));
}

// Each chip shows from the moment it leaves, so that no stack waits over a face or over the figures beside a chip
// icon, and goes once the last has landed.

void GetChipAnim::play(core::Vec2 from, core::Vec2 to) {
    stop();
    // The node is placed in its parent's coordinates, while the chips move by the difference of
    // the two screen points.
    setPos(getParent() ? getParent()->convertSurfacePointToView(from) : from);
    for (int chip = 0; chip < kChips; ++chip) {
        ui::Image& image = *m_chips[static_cast<std::size_t>(chip)];
        // The chips leave at 80, 160, 240 and 320 ms and fly 400 ms each, so the last lands at 720
        // ms.
        const base::Millis leaves = base::Millis{80} * (chip + 1);
        image.setVisible(false);
        const core::Weak<ui::Image> shown(image);
        image.later(leaves, [shown] {
            if (ui::Image* each = shown.get())
                each->setVisible(true);
        });
        auto& move =
            image.addPropTranslate(kFlySlot, {.duration = base::Millis{400}, .delay = leaves, .to = to - from});
        // Only the last chip reports, as the others have landed before it.
        if (chip + 1 < kChips)
            continue;
        move.setEvent({*this, [this] {
                           for (ui::Image* each : m_chips)
                               each->addPropTransparency(kFadeSlot,
                                                         {.duration = base::Millis{100}, .from = 1.0, .to = 0.0});
                           // Must stay the last step, since the callback may delete this object.
                           m_landed();
                       }});
    }
    common::kEffectPlayer().play(common::Effects::AudioGetChip);
}

// Does not call back. The fade goes too, so that a new flight does not begin with faded chips.
void GetChipAnim::stop() {
    for (ui::Image* chip : m_chips) {
        chip->removeProp(kFlySlot);
        chip->removeProp(kFadeSlot);
    }
}

} // namespace mixed_ten
