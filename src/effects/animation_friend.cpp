/*
 * Throws a prop from one place to another and plays its effect where it lands. play() finds the
 * prop's row in a constant table and adds a PropFlight to the root; the flight steps along a path
 * worked out on construction, and arrive() hands over to the arrival that the row names. Flight
 * and arrival share the timer `m_anim`, so starting the arrival's ticks ends the flight's. Each
 * arrival ends in release(), which removes the node.
 */
#include "effects/animation_friend.h"

#include "common/sound_names.h"
#include "common/sound_players.h"
#include "core/image_source.h"
#include "core/service.h"
#include "core/tween.h"
#include "effects/anim_curve.h"
#include "effects/animation_base.h"
#include "ui/image.h"

#include <fmt/format.h>

#include <cmath>
#include <span>

namespace effects {

namespace {

// Goes to createParabolaCurve() as `h`, which adds it to half the end's y: an arc that ends at y
// 300 passes y 370 at its middle.
constexpr float kArcHeight = 220;
constexpr int kPathSteps = 55;
/// Within this many units sideways a prop flies straight.
constexpr float kStraightWithin = 100;
constexpr core::Millis kFlightPeriod = 15ms;
constexpr core::Millis kSpinPeriod = 1000ms;
// The letter scales and fades at once on one picture, so those two slots must differ.
constexpr int kSpinSlot = 1;
constexpr int kMotionSlot = 2;
constexpr int kFadeSlot = 3;

/// What happens at the receiver's seat.
enum class Arrival {
    Frames, ///< a frame series, first and last frame two periods each
    Slide,  ///< the egg runs down the portrait
    Kiss,   ///< lips that swell and a heart that rises
    Wipe,   ///< the tissue wipes to and fro
    Letter, ///< the letter grows and fades
};

// One row of the table. Only `Arrival::Frames` reads `frameCount` and `arrivalOffset`; the other
// arrivals take `frames` as a file and never look at `map`, so their rows leave it empty.
struct PropKind {
    int id;
    std::string_view flying; ///< a file, or a frame of `map`
    std::string_view map;    ///< the kind's atlas map, or empty
    bool spins = false;
    core::Vec2 startOffset{};
    core::Vec2 endOffset{};
    std::optional<core::Vec2> arrivalOffset{}; ///< from the receiver, where not the path's end
    Arrival arrival = Arrival::Frames;
    // A pattern counts from 1: "hddj-2-{:04}.png" gives "hddj-2-0001.png" for the first frame.
    std::string_view frames{}; ///< a pattern of the frame number, or the picture that arrives
    int frameCount = 0;
    core::Millis period{};
    std::string_view sound{};
    bool soundAtThrow = false;
    float enlarge = 0; ///< units wider and higher than the atlas draws it
};

using namespace common::Effects;

// clang-format off
constexpr PropKind kKinds[] = {
    {.id = 2001, .flying = "hongdong/egg/hddj_egg_icon.png", .map = "", .spins = true, .endOffset = {10, -5},
     .arrival = Arrival::Slide, .frames = "hongdong/egg/hddj_egg.png", .period = 40ms, .sound = AudioEgg},
    {.id = 2002, .flying = "hddj-2-0001.png", .map = "pintu/hongdong/pourwater_map", .endOffset = {-30, -60},
     .frames = "hddj-2-{:04}.png", .frameCount = 13, .period = 100ms, .sound = AudioPourWater},
    {.id = 2003, .flying = "rowse.png", .map = "pintu/hongdong/rowse_map", .arrivalOffset = core::Vec2{-25, -15},
     .frames = "hddj-3-{:04}.png", .frameCount = 14, .period = 200ms, .sound = AudioFlower},
    {.id = 2004, .flying = "hongdong/kiss/hddj_kiss_lip_icon.png", .map = "", .arrival = Arrival::Kiss,
     .frames = "hongdong/kiss/hddj_kiss_heart.png", .period = 400ms, .sound = AudioKiss},
    {.id = 2005, .flying = "cheers.png", .map = "pintu/hongdong/cheers_map", .endOffset = {-40, -30},
     .frames = "hddj-5-{:04}.png", .frameCount = 12, .period = 200ms, .sound = AudioToast},
    {.id = 2006, .flying = "tomato.png", .map = "pintu/hongdong/tomato_map", .spins = true, .endOffset = {-20, -20},
     .frames = "hddj-6-{:04}.png", .frameCount = 14, .period = 200ms, .sound = AudioTomato},
    {.id = 2007, .flying = "dog.png", .map = "pintu/hongdong/dog_map", .endOffset = {-10, -40},
     .arrivalOffset = core::Vec2{-20, -40}, .frames = "hddj-7-{:04}.png", .frameCount = 13, .period = 200ms,
     .sound = AudioDog, .enlarge = 50},
    {.id = 2008, .flying = "hammer.png", .map = "pintu/hongdong/hammer_map", .arrivalOffset = core::Vec2{-120, 0},
     .frames = "hddj-8-{:04}.png", .frameCount = 15, .period = 90ms, .sound = AudioHammer, .soundAtThrow = true},
    {.id = 2009, .flying = "bomb.png", .map = "pintu/hongdong/bomb_map", .startOffset = {-25, 0},
     .endOffset = {-30, -30}, .frames = "hddj-9-{:04}.png", .frameCount = 17, .period = 200ms, .sound = AudioBomb},
    {.id = 2010, .flying = "hongdong/tissue/hddj_tissue_icon.png", .map = "", .arrival = Arrival::Wipe,
     .frames = "hongdong/tissue/hddj_tissue.png", .period = 20ms, .sound = AudioTissure},
    {.id = 2011, .flying = "gui001.png", .map = "pintu/hongdong/ghost_map", .startOffset = {-25, 0},
     .endOffset = {-45, -50}, .frames = "gui{:03}.png", .frameCount = 16, .period = 200ms, .sound = AudioGhost},
    {.id = 2012, .flying = "nangua001.png", .map = "pintu/hongdong/pumpkin_map", .startOffset = {-25, 0},
     .endOffset = {-45, -50}, .frames = "nangua{:03}.png", .frameCount = 25, .period = 150ms, .sound = AudioPumpkin},
    {.id = 3000, .flying = "hongdong/addfriend/mail.png", .map = "", .spins = true, .endOffset = {12, 26},
     .arrival = Arrival::Letter, .frames = "hongdong/addfriend/mail.png", .period = 40ms, .sound = AudioEgg},
};
// clang-format on

const PropKind* kindOf(int id) {
    // The result points into the constant table, so a flight can keep a reference to it. An id
    // without a row gives null, and play() then adds nothing.
    for (const PropKind& kind : kKinds)
        if (kind.id == id)
            return &kind;
    return nullptr;
}

/// Props play on a bare kernel too, as in the gallery: without the hall's sound player they are silent.
void playSound(std::string_view sound) {
    if (common::GameEffect* player = core::ServiceList::find<common::GameEffect>())
        player->play(sound);
}

// With an empty `map` the name is a file's path; otherwise it is looked up in the kind's atlas.
core::ImageSource pictureOf(const PropKind& kind, std::string_view name) {
    return kind.map.empty() ? core::ImageSource(name) : core::atlas(kind.map)[name];
}

/// The egg's slide, the tissue's wipe and the letter all end on this tick.
constexpr int kStepsOfSlide = 40;
constexpr int kStepsOfWipe = 200;
constexpr int kKissRepeats = 4;

/// One thrown prop: made, flying, arriving, gone.
class PropFlight : public AnimationBase {
public:
    // The picture is made here but stays hidden until play() puts it at the start.
    PropFlight(const PropKind& kind, core::Vec2 from, core::Vec2 to)
        : m_kind(kind),
          m_from(from + kind.startOffset),
          m_to(to),
          m_end(to + kind.endOffset),
          m_flying(add<ui::Image>(pictureOf(kind, kind.flying))) {
        // The offsets already count here: prop 2009 thrown from x 100 to x 204 flies from 75 to
        // 174, 99 apart, and so goes straight although the seats are 104 apart.
        m_path = std::abs(m_from.x - m_end.x) <= kStraightWithin
                     ? AnimCurve::createLineCurve(m_from, m_end, kPathSteps)
                     : AnimCurve::createParabolaCurve(m_from, m_end, kArcHeight, kPathSteps);
        enlarge(m_flying);
        m_flying.hide();
    }

    void play() {
        m_flying.setPos(m_from);
        m_flying.show();
        // A turn takes 1000 ms and an arc 825 ms, so a prop on an arc lands before its first full
        // turn is over.
        if (m_kind.spins)
            m_flying.addPropRotate(
                kSpinSlot,
                {.kind = core::kAnimRepeat, .duration = kSpinPeriod, .to = 360, .pivot = core::kCenterDrawing});
        if (m_kind.soundAtThrow)
            playSound(m_kind.sound);
        countTicks(kFlightPeriod, [this](int tick) {
            if (tick >= std::ssize(m_path) - 1)
                arrive();
            else if (tick >= 1)
                m_flying.setPos(m_path[static_cast<std::size_t>(tick - 1)]);
        });
    }

private:
    // Applied to the flying picture and to the arrival's series alike, so that both grow by the
    // same amount.
    void enlarge(core::DrawingBase& image) const {
        if (m_kind.enlarge > 0)
            image.setSize(image.getSize().width + m_kind.enlarge, image.getSize().height + m_kind.enlarge);
    }

    // Prop 2007 flies to (-10, -40) from the receiver but plays its frames at (-20, -40); a kind
    // without `arrivalOffset` plays them where the flight ended.
    core::Vec2 arrivalPoint() const { return m_kind.arrivalOffset ? m_to + *m_kind.arrivalOffset : m_end; }

    // The flying picture is only hidden, and goes with the whole node at release(). The arrival
    // called below sets its own ticks, which count from 1 again.
    void arrive() {
        m_flying.hide();
        m_flying.removeProp(kSpinSlot);
        playSound(m_kind.sound);
        switch (m_kind.arrival) {
        case Arrival::Frames:
            return playFrames();
        case Arrival::Slide:
            return slide();
        case Arrival::Kiss:
            return kiss();
        case Arrival::Wipe:
            return wipe();
        case Arrival::Letter:
            return letter();
        }
    }

    void playFrames() {
        std::vector<core::ImageSource> frames;
        // The pattern comes from the table at run time, hence fmt::runtime: a malformed one throws
        // here instead of failing to compile.
        for (int frame = 1; frame <= m_kind.frameCount; ++frame)
            frames.push_back(pictureOf(m_kind, fmt::format(fmt::runtime(m_kind.frames), frame)));
        auto& series = add<ui::Images>(frames);
        enlarge(series);
        series.setPos(arrivalPoint());
        const int count = m_kind.frameCount;
        // Tick 1 sets the first frame again, which gives it its second period. Prop 2002, with 13
        // frames of 100 ms, shows its last at tick 13 and goes at tick 15, after 1500 ms.
        countTicks(m_kind.period, [this, &series, count](int tick) {
            if (tick >= count + 2)
                release();
            else if (tick >= 1 && tick <= count)
                series.setImageIndex(tick - 1);
        });
    }

    void slide() {
        auto& egg = add<ui::Image>(m_kind.frames);
        egg.setPos(m_end);
        // The egg moves down one unit a tick, 40 in all, and goes at tick 42, after 1680 ms.
        countTicks(m_kind.period, [this, &egg](int tick) {
            const int step = tick - 1;
            if (step > kStepsOfSlide)
                release();
            else if (step >= 0)
                egg.setPos(m_end + core::Vec2{0, static_cast<float>(step)});
        });
    }

    // Lips and heart are placed from the receiver's own point, not from the path's end. Both
    // motions repeat once a period, in step with the ticks.
    void kiss() {
        auto& lips = add<ui::Image>(m_kind.flying);
        lips.setPos(m_to + core::Vec2{33, 40});
        lips.addPropScale(
            kMotionSlot,
            {.kind = core::kAnimRepeat, .duration = m_kind.period, .from = 0, .to = 1, .pivot = core::kCenterDrawing});
        auto& heart = add<ui::Image>(m_kind.frames);
        heart.setPos(m_to + core::Vec2{33, 50});
        heart.addPropTranslate(kMotionSlot, {.kind = core::kAnimRepeat, .duration = m_kind.period, .to = {0, -100}});
        // Four periods of 400 ms make four swells of the lips, 1600 ms in all.
        countTicks(m_kind.period, [this](int tick) {
            if (tick >= kKissRepeats)
                release();
        });
    }

    void wipe() {
        auto& tissue = add<ui::Image>(m_kind.frames);
        // Captures the tissue by reference, which holds because the picture is a child of this
        // node and the node's timer stops before its children go.
        const auto place = [this, &tissue](int step) {
            // 1, 2, ... 50, 49, ... 1, 2, ...: a triangle over 98 steps.
            const int phase = step % 98;
            // Step 0 gives 1, step 49 gives 50, step 50 gives 49, step 97 gives 2, and step 98
            // starts again at 1.
            const int offset = 1 + (phase <= 49 ? phase : 98 - phase);
            tissue.setPos(m_to.x + static_cast<float>(offset), m_to.y + 30);
        };
        // Places the tissue at once, so that it doesn't show elsewhere during the first period.
        place(0);
        countTicks(m_kind.period, [this, place](int tick) {
            const int step = tick - 1;
            if (step > kStepsOfWipe)
                release();
            else if (step >= 0)
                place(step);
        });
    }

    void letter() {
        // A second letter lands where the first came down, upright, and swells away about its own middle.
        auto& mail = add<ui::Image>(m_kind.frames);
        mail.setPos(m_end);
        mail.addPropScale(
            kMotionSlot,
            {.duration = 500ms, .from = 1, .to = 2, .pivot = core::kCenterDrawing, .ease = core::Ease::SinIn});
        mail.addPropTransparency(kFadeSlot, {.duration = 500ms, .from = 1, .to = 0});
        // These ticks only time the end, at tick 42 or 1680 ms, well after the 500 ms of swelling
        // and fading.
        countTicks(m_kind.period, [this](int tick) {
            if (tick - 1 > kStepsOfSlide)
                release();
        });
    }

    const PropKind& m_kind;
    core::Vec2 m_from;
    core::Vec2 m_to;
    core::Vec2 m_end;
    std::vector<core::Vec2> m_path;
    ui::Image& m_flying;
};

} // namespace

AnimationFriend::AnimationFriend(core::DrawingBase& root) : m_root(root) {}

// Each call adds a flight of its own, so several props can be in the air at once; none is kept
// here, as each removes itself.
void AnimationFriend::play(int id, core::Vec2 from, core::Vec2 to) const {
    const PropKind* kind = kindOf(id);
    if (!kind || !m_root)
        return;
    m_root->add<PropFlight>(*kind, from, to).play();
}

} // namespace effects
