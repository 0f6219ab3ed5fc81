#include "games/hilo/room/bowl.h"

#include "common/image_number.h"
#include "common/sound_names.h"
#include "common/sound_players.h"
#include "core/drawing_base.h"
#include "core/image_source.h"
#include "core/runtime.h"
#include "effects/anim_sprite.h"
#include "games/hilo/room/sounds.h"
#include "table/widgets/digits.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/text.h"

namespace hilo {

using base::Millis;

namespace {

// Slots of the motions: a new motion in a slot replaces the one there.
constexpr int kMoveSlot = 1;
constexpr int kScaleSlot = 2;
constexpr int kFadeSlot = 3;
constexpr int kTurnSlot = 4;

constexpr Millis kShakeSoundAt = 800ms;
constexpr Millis kZoom = 250ms;
constexpr Millis kZoomOut = 300ms;
constexpr double kSmallCroupier = .32;
constexpr core::Vec2 kCroupierForward{0, 200};
constexpr float kBowlSlide = -110;
constexpr Millis kSlideIn = 300ms;
constexpr Millis kOut = 250ms;
constexpr Millis kPressAt = 600ms;
constexpr Millis kPress = 350ms;
constexpr Millis kLift = 600ms;
constexpr int kFlashFrames = 10;
constexpr Millis kFlashFrame = 70ms;
constexpr Millis kTipBounce = 800ms;
constexpr Millis kTipFade = 1200ms;
constexpr Millis kStartTipGrow = 1200ms;
constexpr double kStartTitleFrom = 3;
constexpr core::Vec2 kLidFlight{150, -200};
constexpr int kWarnFrom = 5;
constexpr Millis kClockPeriod = 50ms;
constexpr int kPeriodsASecond = 20;
constexpr int kLongestCount = 99;
constexpr int kUsualCount = 15;
constexpr int kShakingFaces = 4;
constexpr float kDigitsY = 4;
constexpr float kDigitsShakenY = 6;

constexpr float kBelowItsTop = 90; ///< the large bowl comes to rest this far below the top of what it came out of
constexpr double kLightHeld = 2;   ///< the flash is drawn at twice its pictures' size

// The croupier's frames in the order she plays them: a blink, the bowl swung twice slowly and three times fast, and
// another blink.
std::vector<std::string> shakeFrames() {
    const std::vector<int> blink{1, 2, 3, 2, 1};
    const std::vector<int> swing{1, 4, 5, 4, 1};
    std::vector<int> order = blink;
    for (int times = 0; times < 5; ++times)
        order.insert(order.end(), swing.begin(), swing.end());
    order.insert(order.end(), blink.begin(), blink.end());
    std::vector<std::string> frames;
    for (const int frame : order)
        frames.push_back("dealer" + std::to_string(frame) + ".png");
    return frames;
}

// When each of those frames gives way to the next, from the start of the shake.
std::vector<Millis> shakeMarks() {
    std::vector<Millis> marks{100ms, 250ms, 330ms, 410ms, 800ms};
    for (int step = 0; step < 10; ++step)
        marks.push_back(900ms + 100ms * step);
    for (int step = 0; step < 15; ++step)
        marks.push_back(2000ms + 70ms * step);
    for (const Millis mark : {3100ms, 3250ms, 3330ms, 3410ms, 3910ms})
        marks.push_back(mark);
    return marks;
}

void clearSlots(core::DrawingBase& node) {
    for (const int slot : {kMoveSlot, kScaleSlot, kFadeSlot, kTurnSlot})
        node.removeProp(slot);
}

} // namespace

Bowl::Bowl(core::DrawingBase& root)
    : m_root(root),
      m_croupier(root.find("btn_dealer")),
      m_small(root.find("img_hilo_bowl")),
      m_bowl(root.find("view_bowl")),
      m_lid(root.find("view_bowl/img_bowl/img_cover")),
      m_light(root.find("view_bowl/img_bowl/img_light")),
      m_dice(root.find("view_bowl/img_bowl")),
      m_clock(root.find("view_clock")),
      m_clockFaces(m_clock.addChild(ui::SceneLoader::load("view/hilo/roomClock"))),
      m_startTip(root.addChild(ui::SceneLoader::load("view/hilo/roomStartTip"))),
      m_betTip(root.find("img_bet_tip")),
      m_endTip(root.find("img_end_tip")),
      m_outOf(&m_small) {
    m_clockDigits = &m_clock.add<common::ImageNumber>(table::digitsIn("hilo/room/clocknumber/"));
    m_clockDigits->setName("text_clock");
    std::vector<std::string> flash;
    for (int frame = 1; frame <= kFlashFrames; ++frame)
        flash.push_back("gx" + std::to_string(frame) + ".png");
    m_flash = &m_light.add<effects::AnimSprite>(core::atlas("pintu/hilo_bowl"), flash);
    m_flash->setName("flash");
    // The flash stands centred in the bowl's frame, wider than the bowl itself.
    const core::Size frame = m_dice.getSize();
    const core::Size light = m_light.getSize();
    m_light.setPos((frame.width - light.width) / 2, (frame.height - light.height) / 2);
    m_big = &root.add<effects::AnimSprite>(core::atlas("pintu/hilo_dealer"), shakeFrames());
    m_big->setName("img_croupier_large");
    m_big->setVisible(false);
    rest();
    stopClock();
}

void Bowl::withoutCroupier(std::function<void()> shakes, core::DrawingBase& outOf) {
    m_shake = std::move(shakes);
    m_outOf = &outOf;
    rest();
}

void Bowl::shake() {
    rest();
    playStartTip();
    m_step = after(kStartTip, [this] {
        hideStartTip();
        if (m_shake)
            m_shake();
        else
            croupierShakes();
    });
}

void Bowl::showCroupier() {
    const bool there = !m_shake;
    m_small.setVisible(there);
    m_croupier.setVisible(there);
}

// The band grows out sideways from the middle while the title drops onto it from three times its size; both stay,
// solid, until the croupier takes up the bowl, so the board below never shows through the words.
void Bowl::playStartTip() {
    hideStartTip();
    auto& band = m_startTip.find("img_bg");
    auto& title = m_startTip.find("img_title");
    band.addPropScale(kScaleSlot, {.duration = kStartTipGrow,
                                   .from = core::Scale(0, 1),
                                   .to = 1,
                                   .pivot = core::kCenterDrawing,
                                   .ease = core::Ease::BounceOut});
    band.addPropTransparency(kFadeSlot, {.duration = kStartTipGrow, .from = 0, .to = 1});
    title.addPropTransparency(kFadeSlot, {.duration = kStartTipGrow, .from = 0, .to = 1});
    title.addPropScale(kScaleSlot, {.duration = kStartTipGrow,
                                    .from = kStartTitleFrom,
                                    .to = 1,
                                    .pivot = core::kCenterDrawing,
                                    .ease = core::Ease::BounceOut});
    m_clock.setVisible(false);
    m_startTip.setVisible(!hushed());
}

void Bowl::hushStartTip() {
    m_startTip.setVisible(false);
}

void Bowl::hideStartTip() {
    for (const char* part : {"img_bg", "img_title"})
        clearSlots(m_startTip.find(part));
    m_startTip.setVisible(false);
}

// The croupier comes up large over the table, blinks, shakes the small bowl slowly and then fast, blinks again, and
// goes back to her place, where the small bowl slides into her hands.
void Bowl::croupierShakes() {
    m_small.setVisible(false);
    m_croupier.setVisible(false);
    core::DrawingBase& big = *m_big;
    clearSlots(big);
    const core::Rect button = m_croupier.getScreenRect();
    const core::Size size = big.getSize();
    big.setPos(button.x + (button.width - size.width) / 2, button.y + (button.height - size.height) / 2);
    big.setVisible(true);
    big.addPropScale(kScaleSlot, {.duration = kZoom, .from = kSmallCroupier, .to = 1, .pivot = core::kCenterDrawing});
    big.addPropTransparency(kFadeSlot, {.duration = kZoom, .from = 0, .to = 1});
    const int shake = m_shakes;
    big.addPropTranslate(kMoveSlot, {.duration = kZoom, .to = kCroupierForward})
        .setEvent({*this, [this, shake] {
                       if (shake != m_shakes)
                           return;
                       m_sound = after(kShakeSoundAt, [] { common::kEffectPlayer().play(AUDIO::AudioShake); });
                       m_big->playTimeList(shakeMarks(), {*this, [this, shake] {
                                                              if (shake == m_shakes)
                                                                  croupierSitsBack();
                                                          }});
                   }});
}

void Bowl::croupierSitsBack() {
    core::DrawingBase& big = *m_big;
    clearSlots(big);
    big.addPropScale(kScaleSlot,
                     {.duration = kZoomOut, .from = 1, .to = kSmallCroupier, .pivot = core::kCenterDrawing});
    big.addPropTransparency(kFadeSlot, {.duration = kZoomOut, .from = 1, .to = 0});
    const int shake = m_shakes;
    big.addPropTranslate(kMoveSlot, {.duration = kZoomOut, .from = kCroupierForward, .to = {}})
        .setEvent({*this, [this, shake] {
                       if (shake != m_shakes)
                           return;
                       clearSlots(*m_big);
                       m_big->setVisible(false);
                       common::kEffectPlayer().play(AUDIO::AudioMove);
                       m_small.setVisible(true);
                       m_croupier.setVisible(true);
                       m_small.addPropTranslate(kMoveSlot, {.duration = kSlideIn, .from = {kBowlSlide, 0}, .to = {}});
                       m_small.addPropTransparency(kFadeSlot, {.duration = kSlideIn, .from = 0, .to = 1});
                   }});
}

// A bowl that is out already opens where it stands; one that the banker opened himself only lets the result through.
void Bowl::open(const Dice& dice, Then then, bool withTip) {
    stopClock();
    // The banker who lifted the lid himself has seen the dice: the result lights and pays at once, and the bowl goes
    // when his own open is over.
    if (m_openedAhead) {
        then.shown();
        then.done();
        return;
    }
    const bool out = m_out;
    if (!out)
        rest();
    m_then = std::move(then);
    const auto bring = [this, dice, out] {
        if (!out)
            growOut();
        setDice(dice);
        pressAndLift(true);
    };
    if (!withTip) {
        bring();
        return;
    }
    playTip(m_endTip);
    m_step = after(kEndTipBounce, bring);
}

// The large bowl grows out of the small one and settles in the middle of the table, the croupier still in her place.
void Bowl::growOut() {
    m_out = true;
    m_small.setVisible(false);
    m_bowl.setVisible(true);
    common::kEffectPlayer().play(AUDIO::AudioMove);
    placeBelowItsSource();
    const core::Vec2 from = m_outOf->getAbsolutePos() - m_bowl.getAbsolutePos();
    const core::Size small = m_outOf->getSize();
    const core::Size large = m_bowl.getSize();
    m_bowl.addPropTranslate(kMoveSlot, {.duration = kOut, .from = from, .to = {}});
    m_bowl.addPropScale(
        kScaleSlot,
        {.duration = kOut, .from = core::Scale(small.width / large.width, small.height / large.height), .to = 1});
    m_grown = false;
    m_growing = after(kOut, [this] {
        m_grown = true;
        if (arrived)
            arrived();
    });
}

// The lid is pressed and lifted off; the dice are in sight a moment later, and then the bowl goes. The banker's own
// lift is silent: he knows the dice already.
void Bowl::pressAndLift(bool loud) {
    m_step = after(kPressAt, [this, loud] {
        // A flash bursts behind the dice as the lid is pressed down, and is gone by the time it flies off.
        m_light.setVisible(true);
        std::vector<Millis> marks;
        for (int frame = 1; frame <= kFlashFrames; ++frame)
            marks.push_back(kFlashFrame * frame);
        m_flash->playTimeList(std::move(marks), {*this, [this] { m_light.setVisible(false); }});
        const core::Size lid = m_lid.getSize();
        m_lid.addPropScale(kScaleSlot, {.duration = kPress,
                                        .from = 1,
                                        .to = core::Scale(1.05, .9),
                                        .pivot = core::Pivot(lid.width / 2, lid.height)});
        m_step = after(kPress, [this, loud] { liftLid(loud); });
    });
    m_shown = after(kShown, [this] { m_then.shown(); });
    m_done = after(kHeld, [this] {
        m_out = false;
        m_bowl.setVisible(false);
        showCroupier();
        m_then.done();
    });
}

// Across the table the bowl stands where its layout has it, centred; down it comes to rest below the top of what it
// comes out of, wherever a taller screen has put that.
void Bowl::placeBelowItsSource() {
    m_bowl.setY(m_bowl.getPos().y + m_outOf->getAbsolutePos().y + kBelowItsTop - m_bowl.getAbsolutePos().y);
}

void Bowl::comeOut() {
    if (m_out)
        return;
    rest();
    growOut();
}

void Bowl::openAhead(const Dice& dice) {
    if (m_openedAhead || m_open)
        return;
    if (!m_out)
        growOut();
    m_openedAhead = true;
    m_then = {};
    setDice(dice);
    pressAndLift(false);
}

void Bowl::liftLid(bool loud) {
    m_open = true;
    if (loud)
        common::kEffectPlayer().play(AUDIO::AudioOpen);
    clearSlots(m_lid);
    m_lid.addPropRotate(kTurnSlot, {.duration = kLift, .from = 0, .to = 70, .pivot = core::kCenterDrawing});
    m_lid.addPropTranslate(kMoveSlot, {.duration = kLift, .to = kLidFlight});
    m_lid.addPropTransparency(kFadeSlot, {.duration = kLift, .from = 1, .to = 0});
}

void Bowl::showOpened(const Dice& dice) {
    rest();
    setDice(dice);
    m_open = true;
    m_out = true;
    m_small.setVisible(false);
    m_croupier.setVisible(false);
    placeBelowItsSource();
    m_grown = true;
    m_bowl.setVisible(true);
    m_lid.setVisible(false);
}

void Bowl::rest() {
    m_open = false;
    m_out = false;
    m_openedAhead = false;
    ++m_shakes;
    clearSlots(*m_big);
    m_big->setVisible(false);
    m_step = {};
    m_shown = {};
    m_done = {};
    m_sound = {};
    m_growing = {};
    m_grown = false;
    m_then = {};
    for (core::DrawingBase* node : {&m_small, &m_croupier, &m_bowl, &m_lid, &m_light})
        clearSlots(*node);
    m_light.setVisible(false);
    m_light.addPropScaleSolid(kScaleSlot, kLightHeld, core::kCenterDrawing);
    hideStartTip();
    for (core::DrawingBase* tip : {&m_endTip}) {
        clearSlots(*tip);
        tip->setVisible(false);
    }
    showCroupier();
    m_bowl.setVisible(false);
    m_lid.setVisible(true);
}

void Bowl::setDice(const Dice& dice) {
    showDice(m_dice, dice);
}

void showDice(core::DrawingBase& holder, const Dice& dice) {
    for (int die = 0; die < 3; ++die) {
        auto& shown = holder.find("img_dice" + std::to_string(die + 1));
        const auto gone = shown.detachAllChildren();
        const int face = dice[static_cast<std::size_t>(die)];
        shown.add<ui::Image>("hilo/room/anim/" + std::to_string(isDie(face) ? face : 1) + ".png").setName("img_face");
    }
}

// A tip bounces in over the middle of the table, then rises and fades.
void Bowl::playTip(core::DrawingBase& tip) {
    clearSlots(tip);
    tip.setVisible(true);
    tip.addPropScale(
        kScaleSlot,
        {.duration = kTipBounce, .from = .7, .to = 1, .pivot = core::kCenterDrawing, .ease = core::Ease::BounceOut});
    tip.addPropTransparency(kFadeSlot, {.duration = kTipFade, .delay = kTipBounce, .from = 1, .to = 0});
    tip.addPropTranslate(kMoveSlot, {.duration = kTipFade, .delay = kTipBounce, .to = {0, -60}})
        .setEvent({*this, [&tip] {
                       clearSlots(tip);
                       tip.setVisible(false);
                   }});
}

// A count of more than 99 seconds is none the server means: the usual betting time shows instead.
void Bowl::startClock(int seconds) {
    showClock(seconds);
    playTip(m_betTip);
}

void Bowl::showClock(int seconds) {
    m_left = seconds > kLongestCount ? kUsualCount : std::max(seconds, 0);
    m_periods = 0;
    m_clockStart = core::runtime().now();
    m_face = 0;
    showFace(0);
    showSeconds();
    m_clock.setVisible(true);
    m_ticking = every(kClockPeriod, [this] { tick(); });
}

// The clock counts by the engine's time, twenty periods to a second, so that a slow frame loses none of them: each
// period due since the last frame is counted.
void Bowl::tick() {
    const auto due = static_cast<int>((core::runtime().now() - m_clockStart) / kClockPeriod);
    while (m_periods < due) {
        if (!period())
            return;
    }
}

// Over the last seconds every period shows the next of the four shaking faces, the digits bobbing with them. False
// once the clock has run out and gone.
bool Bowl::period() {
    if (++m_periods % kPeriodsASecond == 0 && m_left > 0) {
        --m_left;
        showSeconds();
        if (counted)
            counted(m_left);
        if ((m_left >= 1 || ranOut) && m_left <= kWarnFrom)
            common::kEffectPlayer().play(common::Effects::AudioTimeWarning);
        // The banker room's time is up: its clock goes, and the bowl comes out.
        if (m_left == 0 && ranOut) {
            stopClock();
            ranOut();
            return false;
        }
    }
    if (m_left > kWarnFrom)
        return true;
    m_face = m_face % kShakingFaces + 1;
    showFace(m_face);
    return true;
}

void Bowl::stopClock() {
    m_ticking = {};
    m_left = 0;
    m_clock.setVisible(false);
}

void Bowl::showFace(int face) {
    for (int each = 0; each <= kShakingFaces; ++each)
        m_clockFaces.find("img_clock" + std::to_string(each)).setVisible(each == face);
    m_clockDigits->align(core::kAlignCenter, 0, face % 2 == 0 && face != 0 ? kDigitsShakenY : kDigitsY);
}

void Bowl::showSeconds() {
    m_clockDigits->setNumber(std::to_string(m_left));
}

} // namespace hilo
