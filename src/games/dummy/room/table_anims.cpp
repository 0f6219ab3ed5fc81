/*
 * Plays the table's short bursts as timelines counted in ticks. play() drops whatever still runs,
 * calls the subclass's begin() and starts the timer; each tick then goes to step(), and the step
 * that returns true stops the timer, clears the animation slots and calls the end callback. The
 * art comes from numbered files whose names are built from a token's value or a frame number. The
 * light over a button stands outside this scheme and runs on a single frame animation.
 */
#include "games/dummy/room/table_anims.h"

#include "common/sound_players.h"
#include "core/res.h"
#include "games/dummy/room/sounds.h"
#include "ui/image.h"
#include "ui/scene_loader.h"

#include <algorithm>

namespace dummy {

namespace {

constexpr core::Millis kTick = 100ms;
// The side at which the knock's layout is drawn at scale 1; KnockAnim::setSize() divides by it.
constexpr float kBurstSize = 210;
// The fade belongs to the knock's light and the rise to the meld label, so the shared number 2
// never meets on one picture. The label rises and fades at the same time, which is why its fade
// has a slot of its own.
constexpr int kFadeSlot = 2;
constexpr int kRiseSlot = 2;
constexpr int kLabelFadeSlot = 3;
// Holds the layout's standing scale. No stopSteps() removes it, so a stopped burst keeps its size.
constexpr int kSizeSlot = 101;
constexpr std::string_view kFlowers = "dummy/anim/flower_card/";
constexpr std::string_view kGroups = "dummy/anim/card_group/";

std::string numbered(std::string_view pattern, int number) {
    return std::string(pattern) + std::to_string(number) + ".png";
}

core::Tween<core::Scale> grow(core::Millis duration, double from, double to, core::Millis delay = {}) {
    return {.duration = duration, .delay = delay, .from = from, .to = to, .pivot = core::kCenterDrawing};
}

/// Sets the picture's file at its own size, keeping its place by its centre.
void setPicture(ui::Image& image, const std::string& file) {
    // tokenPicture() gives an empty name for a value out of range; the image then keeps the file
    // and size it had.
    if (file.empty())
        return;
    image.setFile(file);
    image.setSize(image.getResSize());
}

} // namespace

std::string tokenPicture(bool bonus, std::string_view part, int value) {
    // Bonuses run 1 to 8 and penalties 1 to 7; a byte from the server may name any other.
    if (value < 1 || value > (bonus ? 8 : 7))
        return {};
    // The prefix tells bonus art from penalty art in the card and name files; the score files do
    // without it.
    const std::string_view kind = bonus ? "p_" : "d_";
    if (part == "score") {
        // Several values share one score picture: bonuses 1 to 5 all give "+50.png", while 6 and 7
        // give "+2.png".
        if (bonus) {
            const char* score = value >= 1 && value <= 5   ? "+50"
                                : value == 6 || value == 7 ? "+2"
                                : value == 8               ? "+4"
                                                           : "";
            return *score ? std::string(kFlowers) + score + ".png" : std::string();
        }
        const char* score = (value >= 1 && value <= 5) || value == 7 ? "-50" : value == 6 ? "-2" : "";
        return *score ? std::string(kFlowers) + score + ".png" : std::string();
    }
    // Penalty 3 gives "d_text_3.png" as a name and "d_3.png" as a card. A part that is neither
    // "score" nor "name" is treated as the card.
    const std::string prefix = std::string(kFlowers) + std::string(kind) + (part == "name" ? "text_" : "");
    return numbered(prefix, value);
}

// Walks both kinds over 1 to 8 and leaves the limits to tokenPicture(): penalty 8 comes back empty
// and is skipped. The search in the list keeps a shared score picture from being loaded once for
// each value that uses it.
std::vector<std::shared_ptr<const core::ResImage>> effectPicturesAhead() {
    std::vector<std::string> files;
    for (const bool bonus : {true, false})
        for (int value = 1; value <= 8; ++value)
            for (const std::string_view part : {"card", "name", "score"})
                if (std::string file = tokenPicture(bonus, part, value);
                    !file.empty() && std::ranges::find(files, file) == files.end())
                    files.push_back(std::move(file));
    // The bursts' first frames; the frames after them are decoded as each burst starts.
    for (const char* name : {"gold_1", "light_1", "star_light_1", "leaf_1", "knock_light", "shadow"})
        files.push_back(std::string(kFlowers) + name + ".png");
    for (const char* name : {"make_up", "first", "deposit", "star_light_1"})
        files.push_back(std::string(kGroups) + name + ".png");

    std::vector<std::shared_ptr<const core::ResImage>> pictures;
    for (const std::string& file : files) {
        auto& picture = *pictures.emplace_back(std::make_shared<core::ResImage>(core::ImageSource(file)));
        picture.decodeAhead();
    }
    return pictures;
}

// ---- The family

void TickAnim::load(std::string_view layout) {
    m_layout = &addChild(ui::SceneLoader::load(layout));
}

ui::Image& TickAnim::picture(std::string_view name) const {
    return m_layout->find<ui::Image>(name);
}

// Stopping first clears the slots of a run cut short, so begin() starts from pictures at rest.
// tick() raises the counter before it calls step(), so the first number a timeline sees is 1.
void TickAnim::play() {
    stop();
    begin();
    m_tickCount = 0;
    m_ticker = every(kTick, [this] { tick(); });
}

void TickAnim::stop() {
    m_ticker.reset();
    stopSteps();
}

// The steps are stopped before the base class tears the node down, because stopSteps() still
// reaches for the child pictures.
void TickAnim::dtor() {
    stop();
    ui::Node::dtor();
}

void TickAnim::tick() {
    if (!step(++m_tickCount))
        return;
    // The callback comes after stop(), so one that calls play() again starts a fresh run that
    // nothing here undoes.
    stop();
    if (m_onEnd)
        m_onEnd();
}

void TickAnim::runFrames(ui::Image& image, std::string_view pattern, int first, int last, core::Millis interval) {
    image.show();
    // The file the image already shows is the opening frame, ahead of `first`. The knock's
    // sparkle, frames 2 to 15 at 160 ms, is thus 15 frames or 2.4 s: begun at tick 4, it is over
    // at about tick 28, before the burst hides at 30.
    core::FrameAnimation run{.frames = {image.getFile()}, .inteval = interval, .repeatCount = 1};
    for (int frame = first; frame <= last; ++frame)
        run.frames.emplace_back(numbered(pattern, frame));
    run.onComplete = {image, [&image] { image.hide(); }};
    image.playAnimation(std::move(run));
}

// The picture names are built from the parts, so a token's layout needs img_card, img_name and
// img_score.
void TickAnim::showToken(bool bonus, int value) {
    for (const char* part : {"card", "name", "score"})
        setPicture(picture(std::string("img_") + part), tokenPicture(bonus, part, value));
}

// The name and the score swell and come back, the score a moment after the name.
void TickAnim::popLabels() {
    picture("img_name").addPropScale(kMoveSlot, grow(200ms, 1, 2));
    picture("img_score").addPropScale(kMoveSlot, grow(200ms, 1, 1.5, 100ms));
}

// Starts from the sizes that popLabels() ends on, 2 for the name and 1.5 for the score; change the
// two methods together.
void TickAnim::settleLabels() {
    picture("img_name").addPropScale(kMoveSlot, grow(200ms, 2, 1));
    picture("img_score").addPropScale(kMoveSlot, grow(200ms, 1.5, 1, 100ms));
}

// One slot is enough: the card's growth or fall and the swelling of both labels all run in
// kMoveSlot.
void TickAnim::stopCard() {
    for (const char* name : {"img_card", "img_name", "img_score"})
        picture(name).removeProp(kMoveSlot);
}

// ---- The knock

KnockAnim::KnockAnim() {
    load("view/dummy/knockAnimLayout");
    setSize(kBurstSize, kBurstSize);
}

// The layout is scaled and not laid out again: a node of 105 by 105 draws it at 0.5. The old scale
// is removed before the new one is added.
void KnockAnim::setSize(float width, float height) {
    ui::Node::setSize(width, height);
    layout().removeProp(kSizeSlot);
    layout().addPropScaleSolid(kSizeSlot, {width / kBurstSize, height / kBurstSize});
}

// The last step hides the node itself, so a replay has to show it again.
void KnockAnim::begin() {
    show();
    common::kEffectPlayer().play(AUDIO::EFFECT_KNOCK);
}

bool KnockAnim::step(int tick) {
    ui::Image& card = picture("img_card");
    ui::Image& light = picture("img_light");
    switch (tick) {
    case 1:
        card.show();
        card.addPropScale(kMoveSlot, grow(300ms, 0, 1));
        break;
    case 4:
        light.show();
        // One turn takes 20 s, but the burst ends about 2.6 s later, so the light gets through
        // roughly 47 degrees.
        light.addPropRotate(kMoveSlot, {.duration = 20000ms, .from = 0, .to = 360, .pivot = core::kCenterDrawing});
        light.addPropTransparency(kFadeSlot, {.duration = 250ms, .from = 0, .to = 1});
        runFrames(picture("img_gold_light"), std::string(kFlowers) + "gold_", 2, 15, 160ms);
        popLabels();
        break;
    case 6:
        settleLabels();
        break;
    case 30:
        hide();
        // Hidden along with the node, so that a replay opens without them until ticks 1 and 4
        // bring them back.
        card.hide();
        light.hide();
        return true;
    default:
        break;
    }
    return false;
}

void KnockAnim::stopSteps() {
    stopCard();
    picture("img_light").removeProp(kMoveSlot);
    picture("img_light").removeProp(kFadeSlot);
}

// ---- A token

// A token's layout is a little lower than the burst's square. It stands in the square's upper part: centred on a
// seat's panel, it leaves the foot of the panel, where the user's hint and meld buttons lie, in sight.
TokenAnim::TokenAnim(std::string_view layoutName, bool bonus, std::string_view sound) : m_bonus(bonus), m_sound(sound) {
    load(layoutName);
    ui::Node::setSize(kBurstSize, kBurstSize);
    layout().align(core::kAlignCenter);
}

// The pictures change before begin() shows the layout, so the art of the previous token is not
// seen first. This play() hides the one of the base class, hence the qualified call.
void TokenAnim::play(int value) {
    showToken(m_bonus, value);
    TickAnim::play();
}

// A token's last step hides the layout and leaves the node alone, so the layout is what must be
// shown again.
void TokenAnim::begin() {
    layout().show();
    common::kEffectPlayer().play(m_sound);
}

// ---- A bonus token

PraiseAnim::PraiseAnim() : TokenAnim("view/dummy/praiseAnimLayout", true, AUDIO::EFFECT_FLOWER_ADD) {}

bool PraiseAnim::step(int tick) {
    ui::Image& card = picture("img_card");
    switch (tick) {
    case 1:
        card.show();
        card.addPropScale(kMoveSlot, grow(300ms, 0, 1));
        break;
    case 3:
        // Both runs have 13 frames with the opening one, about 2.1 s, and so finish by tick 24,
        // just before the layout hides. runFrames() hides these two pictures itself, which leaves
        // only the card to the last step.
        runFrames(picture("img_light"), std::string(kFlowers) + "light_", 2, 13, 160ms);
        runFrames(picture("img_star_light"), std::string(kFlowers) + "star_light_", 2, 13, 160ms);
        popLabels();
        break;
    case 5:
        settleLabels();
        break;
    case 25:
        layout().hide();
        card.hide();
        return true;
    default:
        break;
    }
    return false;
}

void PraiseAnim::stopSteps() {
    stopCard();
}

// ---- A penalty token

DerogativeAnim::DerogativeAnim() : TokenAnim("view/dummy/derogativeAnimLayout", false, AUDIO::EFFECT_FLOWER_SUB) {}

bool DerogativeAnim::step(int tick) {
    ui::Image& card = picture("img_card");
    ui::Image& shadow = picture("img_light");
    // Offsets are from the card's own place. Each move starts where the one before ended: down
    // from -100 to 0, up to -20, back to 0 by tick 8, so the labels and leaves of tick 9 meet a
    // card at rest.
    const auto drop = [&card](float from, float to, core::Millis duration) {
        card.addPropTranslate(kMoveSlot, {.duration = duration, .from = {0, from}, .to = {0, to}});
    };
    switch (tick) {
    case 1:
        card.show();
        drop(-100, 0, 300ms);
        break;
    case 4:
        drop(0, -20, 200ms);
        break;
    case 6:
        drop(-20, 0, 200ms);
        break;
    case 9:
        runFrames(picture("img_leaf"), std::string(kFlowers) + "leaf_", 2, 15, 160ms);
        shadow.show();
        // The shadow does not move, so its fade can use kMoveSlot; stopSteps() clears that same
        // slot.
        shadow.addPropTransparency(kMoveSlot, {.duration = 200ms, .from = 0, .to = 1});
        popLabels();
        break;
    case 11:
        settleLabels();
        break;
    case 25:
        layout().hide();
        card.hide();
        shadow.hide();
        return true;
    default:
        break;
    }
    return false;
}

void DerogativeAnim::stopSteps() {
    stopCard();
    picture("img_light").removeProp(kMoveSlot);
}

// ---- The label over a meld group

CardGroupAnim::CardGroupAnim()
    : m_star(add<ui::Image>(std::string(kGroups) + "star_light_1.png")),
      m_label(add<ui::Image>(std::string(kGroups) + "make_up.png")) {
    ui::Node::setSize(131, 55);
    setLevel(100);
    // Both stay hidden until the timeline shows them, the label at tick 1 and the star at tick 5.
    for (ui::Image* image : {&m_star, &m_label}) {
        image->setAlign(core::kAlignCenter);
        image->hide();
    }
}

// A kind outside the enum keeps the label of the last play, or "make_up" on a new node, and the
// burst still runs.
void CardGroupAnim::play(int kind) {
    const char* label = kind == PickUpMeld ? "first" : kind == HandMeld ? "make_up" : kind == LayOff ? "deposit" : "";
    if (*label)
        setPicture(m_label, std::string(kGroups) + label + ".png");
    TickAnim::play();
}

void CardGroupAnim::begin() {
    show();
}

bool CardGroupAnim::step(int tick) {
    switch (tick) {
    case 1:
        m_label.show();
        m_label.addPropScale(kMoveSlot, grow(200ms, 0, 2));
        break;
    case 3:
        m_label.addPropScale(kMoveSlot, grow(200ms, 2, 1));
        break;
    case 5:
        runFrames(m_star, std::string(kGroups) + "star_light_", 2, 11, 120ms);
        break;
    case 17:
        // The label leaves by rising and fading together, done by about tick 20; the node stays
        // until tick 25.
        m_label.addPropTranslate(kRiseSlot, {.duration = 250ms, .to = {0, -20}});
        m_label.addPropTransparency(kLabelFadeSlot, {.duration = 250ms, .from = 1, .to = 0});
        break;
    case 25:
        // Hidden before tick() calls stop(), which takes the fade away and would otherwise let the
        // label show again.
        m_label.hide();
        hide();
        return true;
    default:
        break;
    }
    return false;
}

void CardGroupAnim::stopSteps() {
    for (const int slot : {kMoveSlot, kRiseSlot, kLabelFadeSlot})
        m_label.removeProp(slot);
}

// ---- The light over a button

BtnLightAnim::BtnLightAnim() : m_light(add<ui::Image>("dummy/anim/btn_light/light_1.png")) {
    ui::Node::setSize(175, 71);
    m_light.setSize(175, 71);
    m_light.setAlign(core::kAlignCenter);
    m_light.hide();
}

// Needs no ticker: the sweep is one run of 13 frames at 100 ms, 1.3 s in all, and its completion
// hides the light and then calls the end callback.
void BtnLightAnim::play() {
    show();
    m_light.show();
    core::FrameAnimation sweep{.frames = {"dummy/anim/btn_light/light_1.png"}, .inteval = 100ms, .repeatCount = 1};
    for (int frame = 2; frame <= 13; ++frame)
        sweep.frames.emplace_back(numbered("dummy/anim/btn_light/light_", frame));
    sweep.onComplete = {*this, [this] {
                            m_light.hide();
                            if (m_onEnd)
                                m_onEnd();
                        }};
    m_light.playAnimation(std::move(sweep));
}

} // namespace dummy
