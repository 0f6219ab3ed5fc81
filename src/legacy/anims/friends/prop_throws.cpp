/*
 * Plays a prop thrown from one point to another, above the scene. A constructor makes the
 * pictures, hidden, under a node of their own on the root and works out the path. play() calls
 * start(), which counts ticks to step through picture frames and sends the flyer along m_path; the
 * end of the flight sets off the landing effect. A tick counter finally calls stop(), which drops
 * the motions and destroys the node with its pictures. Callbacks hold the pictures weakly, since
 * an earlier phase may have destroyed them.
 */
#include "legacy/anims/friends/prop_throws.h"

#include "base/random.h"
#include "common/sound_names.h"
#include "common/sound_players.h"
#include "core/image_source.h"
#include "core/logging.h"
#include "core/root_node.h"
#include "core/runtime.h"
#include "core/service.h"
#include "effects/anim_curve.h"
#include "engine/engine.h"

#include <fmt/format.h>

#include <cmath>

// Each throw sounds three times: as it is taken up, in flight and as it lands (the soap with the egg's, the praise
// with the cheers', the chip with the kiss's flight and the tomato's landing).
namespace legacy {

namespace {

constexpr std::string_view kSmogs = "pintu/friendsAnim/smogs_pin";
constexpr std::string_view kRock = "pintu/friendsAnim/throwRock_pin";
constexpr std::string_view kBomb = "pintu/friendsAnim/throwBomb_pin";
constexpr std::string_view kEgg = "pintu/friendsAnim/throwEgg_pin";
constexpr std::string_view kSoap = "pintu/friendsAnim/throwSoap_pin";
constexpr std::string_view kCheers = "pintu/friendsAnim/cheers_pin";
constexpr std::string_view kKiss = "pintu/friendsAnim/sendKiss_pin";
constexpr std::string_view kPraise = "pintu/friendsAnim/toPraise_pin";

constexpr core::Millis kPlainStep{20};
constexpr core::Millis kPuffPeriod{120};
constexpr float kSpeed = 50;

// File names count from 1 while image indexes count from 0: "eggEx" with 6 gives eggEx_1.png to
// eggEx_6.png, shown as 0 to 5. An empty separator gives smog1.png.
std::vector<std::string> numbered(std::string_view prefix, int count, std::string_view separator = "_") {
    std::vector<std::string> names;
    for (int frame = 1; frame <= count; ++frame)
        names.push_back(fmt::format("{}{}{}.png", prefix, separator, frame));
    return names;
}

// Takes the flyer's top left corner and returns the one that puts another picture on the same
// centre. At (300, 200), a flyer of 40 by 40 and a picture of 100 by 100 give (270, 170); both are
// centred on (320, 220).
core::Vec2 centredOn(core::Vec2 p, core::Size placed, core::Size flyer) {
    return {p.x - placed.width / 2 + flyer.width / 2, p.y - placed.height / 2 + flyer.height / 2};
}

/// The fade of an end effect's last frames.
void fadeAway(core::DrawingBase& drawing, int slot, core::Millis delay) {
    drawing.addPropTransparency(slot, {.duration = core::Millis{1000}, .delay = delay, .from = 1, .to = 0});
}

void sound(std::string_view effect) {
    // Without the effects service the throw simply plays silent.
    if (auto* effects = core::ServiceList::find<common::GameEffect>())
        effects->play(effect);
}

// Takes the owner's pointer by reference and empties it, so a second call does nothing.
void letGo(core::Weak<ui::Images>& images) {
    if (images)
        images->destroy();
    images = nullptr;
}

} // namespace

// What every throw shares

PropThrow::PropThrow(core::Vec2 p1, core::Vec2 p2, int fromId, int toId)
    : m_p1(p1), m_p2(p2), m_fromId(fromId), m_toId(toId), m_root(core::runtime().root().add<ui::Node>()) {}

// A call during a running throw is ignored. start() uses the pictures made by the constructor and
// stop() destroys them, so one object serves for one throw.
void PropThrow::play() {
    if (m_playing)
        return;
    m_playing = true;
    start();
}

// Reached from the last tick and again from dtor(), hence the test of m_root. The virtual
// releaseMotions() comes before the node goes, so a subclass can still drop what it runs on the
// pictures.
void PropThrow::stop() {
    m_playing = false;
    m_flight.reset();
    m_flightTimer.reset();
    releaseMotions();
    if (m_root)
        m_root->destroy();
    m_root = nullptr;
}

void PropThrow::dtor() {
    stop();
    ui::Node::dtor();
}

// Points at most 100 apart in x are joined by a line, others by an arc of height `h`. The result
// goes into m_rotateFlag where easedFlight() is used: true makes it push along y instead of x.
// With `signedTest` every throw to the right counts as straight: from x 100 to 700 the difference
// is -600.
bool PropThrow::buildPath(float h, core::Vec2 shift, bool signedTest) {
    const float across = m_p1.x - m_p2.x;
    const bool straight = signedTest ? across <= 100 : std::abs(across) <= 100;
    if (straight) {
        // The shift applies to lines alone and changes m_p2 itself. The constructors that pass one
        // place their landing pictures before this call, so those stay on the unshifted point.
        m_p2 = m_p2 + shift;
        m_path = effects::AnimCurve::createLineCurve(m_p1, m_p2, kPathSteps);
    } else {
        m_path = effects::AnimCurve::createParabolaCurve(m_p1, m_p2, h, kPathSteps);
    }
    return straight;
}

// The choice of line or arc still goes by m_p2, not by `end`, and m_p2 keeps its value for other
// uses.
void PropThrow::buildPathTo(float h, core::Vec2 end) {
    if (std::abs(m_p1.x - m_p2.x) <= 100)
        m_path = effects::AnimCurve::createLineCurve(m_p1, end, kPathSteps);
    else
        m_path = effects::AnimCurve::createParabolaCurve(m_p1, end, h, kPathSteps);
}

// Pictures start hidden because they exist from construction on, while each has its turn only at
// some point after start().
ui::Image& PropThrow::image(std::string_view atlas, std::string_view frame) {
    auto& picture = m_root->add<ui::Image>(core::atlas(atlas)[frame]);
    picture.hide();
    return picture;
}

ui::Images& PropThrow::frames(std::string_view atlas, const std::vector<std::string>& names) {
    std::vector<core::ImageSource> files;
    files.reserve(names.size());
    const core::AtlasMap& map = core::atlas(atlas);
    for (const std::string& name : names)
        files.push_back(map[name]);
    auto& pictures = m_root->add<ui::Images>(files);
    pictures.hide();
    return pictures;
}

// A rotation without angles serves as a clock: its event fires once a period. Being a prop of the
// drawing, it ends with the drawing or when its slot is removed. The animator is returned so that
// the caller can name it.
core::AnimBase& PropThrow::tick(core::DrawingBase& drawing, int slot, core::Millis period, core::Millis delay,
                                std::function<void()> onTick) {
    return drawing.addPropRotate(slot, {.kind = core::kAnimRepeat, .duration = period, .delay = delay})
        .setEvent({*this, std::move(onTick)});
}

void PropThrow::showFrame(ui::Images& images, int index) {
    images.setImageIndex(index);
    images.show();
}

// Shows one frame a tick up to lastFrame, then hides the picture or starts one fade, and calls
// `atEnd` once endAt ticks have passed. The counter lives in the callback, so several phases can
// run side by side. If both hideAfter and fadeSlot are given, hiding wins.
core::AnimBase& PropThrow::framePhase(ui::Images& images, const FramePhase& phase, std::function<void()> atEnd) {
    const core::Weak<ui::Images> target(images);
    return tick(images, 0, phase.period, phase.delay, [target, phase, atEnd = std::move(atEnd), count = 0]() mutable {
        if (!target)
            return;
        const int c = count++;
        if (c <= phase.lastFrame)
            showFrame(*target, c);
        else if (phase.hideAfter)
            target->hide();
        else if (phase.fadeSlot && c == phase.lastFrame + 1)
            fadeAway(*target, *phase.fadeSlot, phase.fadeDelay);
        // From endAt on this would run at every tick, so `atEnd` has to end the clock, as the
        // callers do with stop() or letGo(). It comes last because it may destroy the picture that
        // carries this callback.
        if (count >= phase.endAt)
            atEnd();
    });
}

void PropThrow::spin(core::DrawingBase& drawing, int slot, core::Millis period, double from, double to,
                     core::Millis delay) {
    drawing.addPropRotate(slot, {.kind = core::kAnimRepeat,
                                 .duration = period,
                                 .delay = delay,
                                 .from = from,
                                 .to = to,
                                 .pivot = core::kCenterDrawing});
}

// Runs the flyer along m_path at one point a tick, each point shifted by the eased value. m_index
// counts from 1, so it always names the point after the one about to be placed.
void PropThrow::easedFlight(core::DrawingBase& flyer, core::Millis delay, std::function<void(int)> onEachTick,
                            std::function<void()> onEnd) {
    m_index = 1;
    m_flight = core::make<EaseMotion>(kEaseOut, core::Millis{5}, core::Millis{200}, delay);
    const core::Weak<core::DrawingBase> target(flyer);
    m_flight->setEvent(
        {*this, [this, target, onEachTick = std::move(onEachTick), onEnd = std::move(onEnd)](int tickCount) {
             if (!target)
                 return;
             if (onEachTick)
                 onEachTick(tickCount);
             // Each point is pushed once, toward larger x or y whichever way the throw goes.
             core::Vec2& point = m_path[static_cast<std::size_t>(m_index - 1)];
             // An eased value of 0.4 pushes the point by 20. On a near vertical line the push goes
             // along y, the way the flyer travels; on an arc it goes along x.
             const auto push = static_cast<float>(kSpeed * m_flight->process().value_or(0));
             (m_rotateFlag ? point.y : point.x) += push;
             target->setPos(point);
             // The flight is over as the index reaches the size of the path: with 10 points, nine
             // ticks place the first nine and the ninth also ends it.
             if (++m_index >= std::ssize(m_path)) {
                 target->hide();
                 m_flight.reset();
                 onEnd();
             }
         }});
}

// Runs the path at an even pace, one point every 20 ms, with no push. The clock is a timer of the
// throw, or a prop on the flyer when `tickSlot` is given; that slot must then be free on the
// flyer.
void PropThrow::plainFlight(core::DrawingBase& flyer, std::function<void()> onEnd, std::optional<int> tickSlot) {
    m_index = 1;
    const core::Weak<core::DrawingBase> target(flyer);
    const auto step = [this, target, onEnd = std::move(onEnd), tickSlot] {
        if (!target)
            return;
        target->show();
        target->setPos(m_path[static_cast<std::size_t>(m_index - 1)]);
        if (++m_index < std::ssize(m_path))
            return;
        target->hide();
        // Whichever clock is in use stops before onEnd(), which may show the same flyer again for
        // its landing; a tick still to come would move it back onto the path.
        m_flightTimer.reset();
        if (tickSlot)
            target->removeProp(*tickSlot);
        onEnd();
    };
    if (tickSlot)
        tick(flyer, *tickSlot, kPlainStep, {}, step);
    else
        m_flightTimer = every(kPlainStep, step);
}

// The glass of the rock and the bomb

void GlassThrow::loadGlass(core::Size flyer) {
    auto& crack = image(kRock, "glass_crack.png");
    crack.setPos(centredOn(m_p2, crack.getSize(), flyer));
    for (const core::Vec2 end : kShardEnds) {
        auto& shard = crack.add<ui::Image>(core::atlas(kRock)["glass_flake.png"]);
        shard.align(core::kAlignCenter).hide();
        m_shards.emplace_back(shard);
        m_shardPaths.push_back(effects::AnimCurve::createLineCurve({}, end, 10));
    }
    m_crack = crack;
}

// The crack springs from half to full size in 50 ms, stays until 1500 ms and then fades, so with a
// fade of 600 it is gone after 2100 ms. Shards start at the same moment.
void GlassThrow::brokeGlassAnim(core::Millis fade, bool drift) {
    if (!m_crack)
        return;
    m_crack->show();
    m_crack->addPropScale(kBaseSequence,
                          {.duration = core::Millis{50}, .from = 0.5, .to = 1, .pivot = core::kCenterDrawing});
    m_crack->addPropTransparency(kBaseSequence + 1,
                                 {.duration = fade, .delay = core::Millis{1500}, .from = 1, .to = 0});
    glassFlakesAnim(drift);
}

void GlassThrow::glassFlakesAnim(bool drift) {
    for (const auto& shard : m_shards)
        if (shard)
            shard->show();
    m_flake = 1;
    // All shards share this one motion, and nine ticks take them along their paths, as m_flake
    // goes from 1 to 10.
    m_flakes = core::make<EaseMotion>(kPlainEaseOut, core::Millis{20}, core::Millis{200});
    m_flakes->setDebugName(std::string(m_flakesName));
    m_flakes->setEvent({*this, [this, drift](int) {
                            const double share = m_flakes->process().value_or(0);
                            base::Random& random = core::runtime().engine().random();
                            for (std::size_t index = 0; index < m_shards.size(); ++index) {
                                core::Vec2& point = m_shardPaths[index][static_cast<std::size_t>(m_flake - 1)];
                                // Each shard draws its own number on every tick, so they drift
                                // right unevenly: a draw of 16 at a share of 0.5 adds 8.
                                if (drift)
                                    point.x += static_cast<float>(random.between(10, 20) * share);
                                if (m_shards[index])
                                    m_shards[index]->setPos(point);
                            }
                            if (++m_flake >= 10) {
                                m_flake = 10;
                                m_flakes.reset();
                            }
                        }});
}

// stop() resets the flight itself but knows nothing of the shards' motion, which would otherwise
// go on after the node is gone.
void GlassThrow::releaseMotions() {
    m_flakes.reset();
}

// The rock

AnimationThrowRock::AnimationThrowRock(core::Vec2 p1, core::Vec2 p2, int fromId, int toId)
    : GlassThrow(p1, p2, fromId, toId) {
    // loadGlass() needs the size before the rock's picture exists, so it is read from the atlas
    // entry; an entry without a frame counts as an empty rectangle.
    const core::Size rock = core::atlas(kRock)["rock.png"].frame.value_or(core::Rect{}).size();
    loadGlass(rock);
    m_flyer = image(kRock, "rock.png");
    m_flyer->setPos(m_p1);
    m_smog = frames(kSmogs, numbered("smog", 5, ""));
    m_smog->setPos(m_p1);
    m_rotateFlag = buildPath(50, {0, -33});
    m_flakesName = "AnimationThrowRock--self.m_glassFlakeAnim";
}

// The puff is hidden after five frames but not let go, because its ticks go on to time the whole
// throw.
void AnimationThrowRock::start() {
    // The puff, not the flight, ends the rock: by its 29th tick the crack has had its time.
    framePhase(*m_smog, {.period = kPuffPeriod, .lastFrame = 4, .hideAfter = true, .endAt = kPuffTicks}, [this] {
        stop();
    }).setDebugName("AnimationThrowRock || self.m_smogAnim");
    sound(common::Effects::PropRock1);
    spin(*m_flyer, 0, core::Millis{500});
    m_flyer->show();
    easedFlight(*m_flyer, {}, {}, [this] {
        sound(common::Effects::PropRock3);
        brokeGlassAnim(core::Millis{600}, true);
    });
    sound(common::Effects::PropRock2);
}

// The bomb

AnimationThrowBomb::AnimationThrowBomb(core::Vec2 p1, core::Vec2 p2, int fromId, int toId)
    : GlassThrow(p1, p2, fromId, toId) {
    const core::Size bomb = core::atlas(kBomb)["bomb.png"].frame.value_or(core::Rect{}).size();
    loadGlass(bomb);
    m_flyer = image(kBomb, "bomb.png");
    m_flyer->setPos(m_p1);
    auto& explosion = frames(kBomb, numbered("end", 5));
    const core::Size size = explosion.getSize();
    // Centred across, but set high: at y 300, an explosion 90 high and a bomb 30 high give a top
    // of 300 - 60 + 10 = 250, so more of it rises above the point of impact than falls below.
    explosion.setPos(m_p2.x - size.width / 2 + bomb.width / 2, m_p2.y - size.height * 2 / 3 + bomb.height / 3);
    m_explosion = explosion;
    m_smog = frames(kSmogs, numbered("smog", 5, ""));
    m_smog->setPos(m_p1);
    m_rotateFlag = buildPath(50, {20, -33});
    m_flakesName = "AnimationThrowBomb--self.m_glassFlakeAnim";
}

void AnimationThrowBomb::start() {
    tick(*m_smog, 0, core::Millis{120}, {}, [this] { onPuff(); }).setDebugName("AnimationThrowBomb || self.m_smogAnim");
    sound(common::Effects::PropBomb1);
    spin(*m_flyer, 0, core::Millis{500});
    m_flyer->show();
    easedFlight(*m_flyer, {}, {}, [this] {
        // Counting starts again at the landing, so the explosion opens on its first frame and has
        // the full kPuffTicks to play out. The flag tells onPuff() which of the two pictures the
        // count now belongs to.
        m_puff = 0;
        m_bombFlag = true;
    });
    sound(common::Effects::PropBomb2);
    m_flight->setDebugName("AnimationThrowBomb || self.m_rockAnim");
}

// One counter drives the puff before the flight's end and the explosion after it.
void AnimationThrowBomb::onPuff() {
    const int c = m_puff++;
    if (!m_bombFlag) {
        if (c <= 4)
            showFrame(*m_smog, c);
        else
            m_smog->hide();
    } else {
        if (c == 0 && !m_brokeGlassFlag) {
            m_brokeGlassFlag = true;
            sound(common::Effects::PropBomb3);
            brokeGlassAnim(core::Millis{1000}, false);
        }
        if (c <= 4) {
            showFrame(*m_explosion, c);
            // A short flight can end before the puff has run through its five frames, and the
            // branch that hides it is then never reached.
            m_smog->hide();
        } else if (m_explosion) {
            m_explosion->hide();
        }
    }
    if (m_puff >= kPuffTicks)
        stop();
}

// The egg

AnimationThrowEgg::AnimationThrowEgg(core::Vec2 p1, core::Vec2 p2, int fromId, int toId)
    : PropThrow(p1, p2, fromId, toId) {
    auto& egg = image(kEgg, "egg.png");
    egg.setPos(m_p1);
    auto& broken = frames(kEgg, numbered("eggEx", 6));
    broken.setPos(centredOn(m_p2, broken.getSize(), egg.getSize()));
    m_smog = frames(kSmogs, numbered("smog", 5, ""));
    m_smog->setPos(m_p1);
    m_egg = egg;
    m_broken = broken;
    m_rotateFlag = buildPath(30, {20, -33});
}

void AnimationThrowEgg::start() {
    // Unlike the rock's, this puff times nothing else, so it is destroyed on its ninth tick; the
    // broken egg ends the throw.
    framePhase(*m_smog, {.period = kPuffPeriod, .lastFrame = 4, .hideAfter = true, .endAt = 9}, [this] {
        letGo(m_smog);
    }).setDebugName("AnimationThrowEgg || self.m_smogAnim");
    sound(common::Effects::PropEgg1);
    spin(*m_egg, 0, core::Millis{500});
    // The egg is shown by the flight's ticks and not here, so it first appears together with its
    // first step.
    easedFlight(
        *m_egg, {}, [this](int) { m_egg->show(); }, [this] { brokeEggAnim(); });
    sound(common::Effects::PropEgg2);
}

void AnimationThrowEgg::brokeEggAnim() {
    sound(common::Effects::PropEgg3);
    // Ticks 1 to 6 show the six frames and tick 7 starts the fade. The 19 periods left until tick
    // 26 make 2280 ms, enough for the delay of 100 ms and the fade of 1000 ms.
    framePhase(*m_broken,
               {.period = kPuffPeriod, .lastFrame = 5, .fadeSlot = 11, .fadeDelay = core::Millis{100}, .endAt = 26},
               [this] { stop(); })
        .setDebugName("AnimationThrowEgg || self.m_brokeEggAnim");
}

// The soap

AnimationThrowSoap::AnimationThrowSoap(core::Vec2 p1, core::Vec2 p2, int fromId, int toId)
    : PropThrow(p1, p2, fromId, toId) {
    const auto [handA, handB] = hands();
    auto& held = image(kSoap, "soap.png");
    const core::Size soap = held.getSize();
    const core::Vec2 inHand{m_p1.x + soap.width / 4, m_p1.y};
    held.setPos(inHand);
    // As a child of the held soap the first hand swells with it and is destroyed with it.
    held.add<ui::Image>(core::atlas(kSoap)[handA]).align(core::kAlignCenter);
    auto& thrown = image(kSoap, "soap.png");
    thrown.setPos(inHand);
    auto& second = image(kSoap, handB);
    second.setPos(inHand.x, inHand.y + 10);
    auto& bubbles = frames(kSoap, numbered("soap_spray", 6));
    // The bubbles follow the hand in use: for a soap 40 wide they start 15 to the right of m_p1.x
    // with handc.png, and 20 to the left of it with the other.
    bubbles.setPos(m_p1.x + (handA == "handc.png" ? 5 : -30) + soap.width / 4, m_p1.y - 20);
    auto& splash = frames(kSoap, numbered("soap_end", 15));
    splash.setPos(m_p2.x - splash.getSize().width / 2 + soap.width * 2 / 3, m_p2.y - soap.height / 3);
    m_held = held;
    m_thrown = thrown;
    m_handB = second;
    m_bubbles = bubbles;
    m_splash = splash;
    m_rotateFlag = buildPath(40, {20, -33});
}

// The first pair is also the fallback for throws that involve neither seat. Where both tests hold,
// as for a throw from one of these seats to itself, the first one decides.
std::pair<std::string_view, std::string_view> AnimationThrowSoap::hands() const {
    if (m_fromId == kSeatOppo || m_toId == kSeatMy)
        return {"handa.png", "handb.png"};
    if (m_fromId == kSeatMy || m_toId == kSeatOppo)
        return {"handc.png", "handd.png"};
    return {"handa.png", "handb.png"};
}

// For the first second the held soap pulses in the hand, with bubbles from 900 ms on. The spin and
// the flight of a second soap picture both wait 1000 ms, so it begins to turn as it leaves; the
// change from held to thrown is made on the flight's first tick.
void AnimationThrowSoap::start() {
    m_held->show();
    m_held->addPropScale(
        kBaseSequence,
        {.kind = core::kAnimLoop, .duration = core::Millis{300}, .from = 1, .to = 1.1, .pivot = core::kCenterDrawing});
    sound(common::Effects::PropEgg1);
    framePhase(*m_bubbles,
               {.period = core::Millis{80}, .delay = core::Millis{900}, .lastFrame = 5, .hideAfter = true, .endAt = 7},
               [this] { letGo(m_bubbles); })
        .setDebugName("AnimationThrowSoap || self.m_soapAnim");
    spin(*m_thrown, 0, core::Millis{900}, 360, 0, core::Millis{1000});
    easedFlight(
        *m_thrown, core::Millis{1000},
        [this](int) {
            if (!m_handShaken)
                shakeHandB();
            m_thrown->show();
        },
        [this] { playSoapEndSprayAnim(); });
    m_flight->setDebugName("AnimationThrowSoap || self.m_rockAnim");
    // At once, not when the soap leaves the hand a second later.
    sound(common::Effects::PropEgg2);
}

// Called from a flight tick, so the flag is set first to keep the later ticks from repeating it.
// The second hand appears in the same tick in which the held soap goes, and starts to fade 800 ms
// later.
void AnimationThrowSoap::shakeHandB() {
    m_handShaken = true;
    m_handB->show();
    m_handB->addPropScale(kBaseSequence,
                          {.duration = core::Millis{250}, .from = 1, .to = 1.1, .pivot = core::kCenterDrawing});
    m_handB->addPropTransparency(kBaseSequence + 1,
                                 {.duration = core::Millis{900}, .delay = core::Millis{800}, .from = 1, .to = 0});
    if (m_held)
        m_held->destroy();
    m_held = nullptr;
}

void AnimationThrowSoap::playSoapEndSprayAnim() {
    sound(common::Effects::PropEgg3);
    framePhase(*m_splash, {.period = core::Millis{150}, .lastFrame = 14, .fadeSlot = 1, .endAt = 33}, [this] {
        stop();
    }).setDebugName("AnimationThrowSoap || self.m_soapEndAnim");
}

// The cheers

AnimationCheers::AnimationCheers(core::Vec2 p1, core::Vec2 p2, int fromId, int toId) : PropThrow(p1, p2, fromId, toId) {
    auto& cup = image(kCheers, "cup.png");
    cup.setPos(m_p1);
    auto& cheers = frames(kCheers, numbered("cheers", 9));
    const core::Vec2 centre = centredOn(m_p2, cheers.getSize(), cup.getSize());
    cheers.setPos(centre.x + 10, centre.y);
    m_smog = frames(kSmogs, numbered("smog", 5, ""));
    m_smog->setPos(m_p1);
    m_cup = cup;
    m_cheers = cheers;
    // The cup stops 45 short of the target's x, beside the picture of the cheers. Passing the end
    // separately leaves m_p2 as it was.
    buildPathTo(200, {m_p2.x - 45, m_p2.y});
}

// Holds no motion of its own; stop() calls it at the end of the throw, which makes it the place to
// log how long that took. m_time changes here from the starting second to the difference. Both are
// cut to whole seconds, so 12.9 to 15.1 is logged as 3.
void AnimationCheers::releaseMotions() {
    if (!layer())
        return;
    m_time = std::chrono::duration_cast<std::chrono::seconds>(core::runtime().now()).count() - m_time;
    core::printInfo("AnimationCheers passed time : {}", m_time);
}

void AnimationCheers::start() {
    m_time = std::chrono::duration_cast<std::chrono::seconds>(core::runtime().now()).count();
    framePhase(*m_smog, {.period = kPuffPeriod, .lastFrame = 4, .hideAfter = true, .endAt = 9}, [this] {
        letGo(m_smog);
    }).setDebugName("AnimationCheers || self.m_smogAnim");
    sound(common::Effects::PropCheer1);
    sound(common::Effects::PropCheer2);
    // The cup needs no prop slot, as the flight runs on the throw's timer. Only its end starts the
    // cheers, whose last tick stops the throw.
    plainFlight(*m_cup, [this] {
        sound(common::Effects::PropCheer3);
        framePhase(*m_cheers, {.period = kPuffPeriod, .lastFrame = 8, .fadeSlot = 1, .endAt = 26}, [this] {
            stop();
        }).setDebugName("AnimationCheers || self.m_cheersAnim");
    });
}

// The kiss

AnimationSendKiss::AnimationSendKiss(core::Vec2 p1, core::Vec2 p2, int fromId, int toId)
    : PropThrow(p1, p2, fromId, toId) {
    auto& lips = image(kKiss, "redLip_start_6.png");
    lips.setPos(m_p1);
    const core::Size flyer = lips.getSize();
    auto& hearts = frames(kKiss, numbered("loveHeart", 5));
    const core::Vec2 atThrower = centredOn(m_p1, hearts.getSize(), flyer);
    hearts.setPos(atThrower.x - 10, atThrower.y);
    std::vector<core::ImageSource> starts;
    for (const std::string& name : numbered("redLip_start", 6))
        starts.push_back(core::atlas(kKiss)[name]);
    // Put inside the hearts, the opening lips share their place and their end.
    auto& lipStart = hearts.add<ui::Images>(starts);
    lipStart.align(core::kAlignCenter).hide();
    auto& kissEnd = frames(kKiss, numbered("kiss_end", 8));
    const core::Vec2 atTarget = centredOn(m_p2, kissEnd.getSize(), flyer);
    kissEnd.setPos(atTarget.x - 10, atTarget.y);
    m_lips = lips;
    m_hearts = hearts;
    m_lipStart = lipStart;
    m_kissEnd = kissEnd;
    // The answer is dropped because m_rotateFlag matters to easedFlight() alone, and the lips fly
    // evenly.
    buildPath(200, {});
}

void AnimationSendKiss::start() {
    sound(common::Effects::PropRose1);
    // The two counters of the lips and the hearts rise together, so one serves.
    tick(*m_lipStart, 0, core::Millis{120}, {}, [this] {
        const int c = m_lipTick++;
        if (c <= 4) {
            showFrame(*m_lipStart, c);
            showFrame(*m_hearts, c);
        }
        // Letting the hearts go takes the opening lips with them, and so the clock that ticks
        // here; that is why the flight is started once.
        if (m_lipTick >= 5) {
            letGo(m_hearts);
            sendKissAnim();
        }
    }).setDebugName("AnimationSendKiss || self.m_redLipAnim");
}

void AnimationSendKiss::sendKissAnim() {
    // The pulse and the flight's clock are both props of the lips, so they take different slots,
    // this one and the next. In one slot they would get in each other's way.
    m_lips->addPropScale(kBaseSequence + 1, {.kind = core::kAnimLoop,
                                             .duration = core::Millis{800},
                                             .from = 1.1,
                                             .to = 0.7,
                                             .pivot = core::kCenterDrawing});
    sound(common::Effects::PropRose2);
    plainFlight(
        *m_lips,
        [this] {
            if (m_lips)
                m_lips->destroy();
            sound(common::Effects::PropRose3);
            // Eight frames, then the fade on tick 9; the seven periods left until tick 16 make
            // 1050 ms, just over the fade's 1000 ms.
            framePhase(*m_kissEnd, {.period = core::Millis{150}, .lastFrame = 7, .fadeSlot = 1, .endAt = 16}, [this] {
                stop();
            }).setDebugName("AnimationSendKiss || self.m_kissEndAnim");
        },
        kBaseSequence + 2);
}

// The praise

AnimationToPraise::AnimationToPraise(core::Vec2 p1, core::Vec2 p2, int fromId, int toId)
    : PropThrow(p1, p2, fromId, toId) {
    auto& ball = image(kPraise, "ball_a.png");
    ball.setPos(m_p1);
    const core::Size flyer = ball.getSize();
    auto& end = frames(kPraise, numbered("end", 9));
    const core::Vec2 atTarget = centredOn(m_p2, end.getSize(), flyer);
    end.setPos(atTarget.x + 5, atTarget.y);
    auto& begin = frames(kPraise, numbered("start", 9));
    const core::Vec2 atThrower = centredOn(m_p1, begin.getSize(), flyer);
    begin.setPos(atThrower.x + 10, atThrower.y + 10);
    m_ball = ball;
    m_end = end;
    m_start = begin;
    buildPath(90, {});
    // As it is made, not as it plays.
    sound(common::Effects::PropCheer1);
}

void AnimationToPraise::start() {
    // Of the nine pictures the first seven are shown. Tick 8 hides them, and tick 9 destroys them
    // and lets the ball go.
    framePhase(*m_start, {.period = core::Millis{90}, .lastFrame = 6, .hideAfter = true, .endAt = 9}, [this] {
        letGo(m_start);
        throwTargetAnim();
    }).setDebugName("AnimationToPraise || self.m_startAnim");
}

// The sign of m_speed sets the side on which the ball draws back: the share is negative then, so
// 250 at -0.1 puts it 25 to the left of its start. Between other seats m_flag is set at once,
// which skips the draw-back.
void AnimationToPraise::throwTargetAnim() {
    if (m_fromId == kSeatOppo || m_toId == kSeatMy)
        m_speed = -250;
    else if (m_fromId == kSeatMy || m_toId == kSeatOppo)
        m_speed = 250;
    else
        m_flag = true;
    m_index = 1;
    m_flight = core::make<EaseMotion>(kAnticipate, core::Millis{9}, core::Millis{200});
    m_flight->setEvent({*this, [this](int) { onFlightTick(); }});
    m_flight->setDebugName("AnimationToPraise || self.m_targetAnim");
    sound(common::Effects::PropCheer2);
}

// The ball first draws back from the target while the anticipation is below 0, then runs the path.
void AnimationToPraise::onFlightTick() {
    if (!m_ball)
        return;
    m_ball->show();
    if (!m_flag) {
        const double share = m_flight->process().value_or(0);
        m_ball->setPos(m_path.front().x + m_speed * static_cast<float>(share), m_path.front().y);
        // The tick that brings the share back to 0 or above still places the ball by the
        // draw-back; the path begins with the next.
        m_flag = share >= 0;
        return;
    }
    // Raised before use, unlike in the other flights: the ball already stands near the first
    // point, so it runs from the second to the last.
    ++m_index;
    m_ball->setPos(m_path[static_cast<std::size_t>(m_index - 1)]);
    if (m_index < std::ssize(m_path))
        return;
    m_ball->destroy();
    m_flight.reset();
    sound(common::Effects::PropCheer3);
    framePhase(*m_end, {.period = kPuffPeriod, .lastFrame = 8, .fadeSlot = 1, .endAt = 16}, [this] {
        stop();
    }).setDebugName("AnimationToPraise || self.m_endAnim");
}

// The chip

AnimationChip::AnimationChip(core::Vec2 p1, core::Vec2 p2) : PropThrow(p1, p2, 0, 0) {
    auto& chip = m_root->add<ui::Image>("dice/room/playerinfo/chih.png");
    chip.hide();
    chip.setPos(m_p1);
    m_chip = chip;
    // The signed test gives an arc only to throws that go more than 100 to the left. Without a
    // shift m_p2 stays the target, from which the landing is measured.
    buildPath(220, {}, true);
}

void AnimationChip::start() {
    // Its spin was asked to start a millisecond early; an animator takes a delay below 0 as none.
    spin(*m_chip, 1, core::Millis{1000});
    sound(common::Effects::PropRose2);
    plainFlight(*m_chip, [this] {
        sound(common::Effects::AudioTomato);
        const core::Vec2 landing = m_p2 + core::Vec2{20, 20};
        m_chip->setPos(landing);
        m_chip->show();
        // Slot 0 is free for this clock, since the spin holds slot 1 and goes on. Four ticks set
        // the chip 0, 1, 2 and 3 below the landing point, and the fifth hides it and ends the
        // throw.
        tick(*m_chip, 0, core::Millis{150}, {}, [this, landing] {
            const int c = m_landing++;
            if (c <= 3) {
                m_chip->setPos(landing.x, landing.y + static_cast<float>(c));
                return;
            }
            m_chip->hide();
            stop();
        }).setDebugName("animationChip || self.anim");
    });
}

} // namespace legacy
