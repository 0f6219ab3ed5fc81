/*
 * Runs one timed change of one property on one node. play() arms a timer for the delay; when it
 * fires, an animated atom attaches a prop to its slot and listens to the first animator for the
 * end, while a solid atom writes its value and finishes at once. stop() drops the timer and the
 * animators, and replaying a running atom or destroying one goes through it. The node and the
 * animators are held weakly, so the steps check that they are still there.
 */
#include "effects/atom_anim.h"

#include "core/atom_props.h"
#include "core/drawing_image.h"

#include <algorithm>
#include <limits>

namespace effects {

using atom::AtomKind;
using core::AtomChannel;
using core::AtomPropType;

// Looks the key up in the kind's field list, whose order the values array shares. A field that the
// table left out gives its fallback, which may itself be empty; a key that the kind does not have
// gives nothing.
std::optional<double> AtomSpec::value(std::string_view key) const {
    const auto fields = kind->fields();
    for (std::size_t index = 0; index < fields.size(); ++index)
        if (fields[index].key == key)
            return values[index] ? values[index] : fields[index].fallback;
    return std::nullopt;
}

namespace {

/// A whole number of a table, within what an int holds.
int wholeOf(double written) {
    // The clamp must come before the cast, because converting a double outside the range of int is
    // undefined. A written 3e9 becomes 2147483647.
    return static_cast<int>(std::clamp(written, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

/// A time of a table: none below 0, and a wait of more than thirty years is as long as one of thirty.
core::Millis millisOf(double written) {
    constexpr double kLongest = 1e12;
    return core::Millis(static_cast<std::int64_t>(std::clamp(written, 0.0, kLongest)));
}

// A centerType of 1 or 2 picks the matching pivot mode, and other numbers, or none, mean no
// centre. A missing coordinate counts as 0.
core::Pivot pivotOf(const AtomSpec& spec, std::optional<double> x, std::optional<double> y) {
    const int center = wholeOf(spec.value("centerType").value_or(0));
    const core::Vec2 point(static_cast<float>(x.value_or(0)), static_cast<float>(y.value_or(0)));
    switch (center) {
    case 1:
        return {core::kCenterDrawing, point};
    case 2:
        return {core::kCenterXY, point};
    default:
        return {core::kNotCenter, point};
    }
}

/// The animators that a kind keeps: those of its own axes or channels, the one that reports the end first.
std::vector<core::AnimBase*> kept(const core::AtomAnims& anims, std::optional<std::size_t> only = {}) {
    // Without `only`, the non-null animators are kept in channel order; with it, at most the one
    // at that index. An empty result tells startAnimated() that nothing was attached.
    std::vector<core::AnimBase*> out;
    for (std::size_t index = 0; index < anims.size(); ++index)
        if (anims[index] && (!only || *only == index))
            out.push_back(anims[index]);
    return out;
}

} // namespace

// The node is hidden here, before any play, so that it does not show during the delay; the owner
// shows it again from onStart. A null node is accepted.
AtomAnim::AtomAnim(AtomSpec spec, core::DrawingBase* node, std::optional<int> slot)
    : m_spec(std::move(spec)), m_node(node), m_slot(slot) {
    if (node)
        node->setVisible(false);
}

void AtomAnim::dtor() {
    stop();
    // stop() takes props off for animated atoms only, so the fixed prop of an incremental one is
    // still in its slot and has to be removed here.
    if (m_spec.kind->family == atom::Family::IncSolid && m_node && m_slot)
        m_node->removeProp(*m_slot);
    core::Object::dtor();
}

void AtomAnim::play() {
    // An animated atom that is still waiting is not yet marked as playing, so a second play()
    // passes over stop() and simply replaces the waiting timer below.
    if (m_isPlaying)
        stop();
    m_isFinished = false;
    // An animated atom without a delay gets -1, which millisOf() raises to 0, so both families
    // then wait 0 ms.
    const double delay = m_spec.delay.value_or(isAnimated() ? -1 : 0);
    // An animator from 0 to 0 serves as a plain timer: its value is of no interest, just the event
    // at the end of its duration.
    m_timer = own<core::AnimDouble>(core::kAnimNormal, 0, 0, millisOf(delay));
    if (isAnimated()) {
        m_timer->setEvent({*this, [this] { startAnimated(); }});
    } else {
        // A solid atom counts as playing during its wait, an animated one not before
        // startAnimated().
        m_isPlaying = true;
        m_timer->setEvent({*this, [this] { fireSolid(); }});
    }
}

void AtomAnim::stop() {
    if (isAnimated() && m_node && m_slot) {
        // The frame has to be read before the prop comes off and m_anims is cleared, since
        // keepShownFrame() takes it from the first animator.
        if (m_spec.kind->kind == AtomKind::Frame && !m_anims.empty())
            keepShownFrame(*m_node);
        m_node->removeProp(*m_slot);
    }
    m_timer.reset();
    m_anims.clear();
    m_isPlaying = false;
}

void AtomAnim::pause() {
    setPaused(true);
}

void AtomAnim::resume() {
    setPaused(false);
}

// Before the start just the timer is set, and during the run just the animators, so one loop holds
// either phase. Animators that have gone come out of their weak references as null and are passed
// over.
void AtomAnim::setPaused(bool paused) {
    std::vector<core::AnimBase*> running;
    running.reserve(m_anims.size() + 1);
    for (const core::Weak<core::AnimBase>& anim : m_anims)
        running.push_back(anim.get());
    running.push_back(m_timer.get());
    for (core::AnimBase* anim : running) {
        if (anim && paused)
            anim->pause();
        else if (anim)
            anim->resume();
    }
}

void AtomAnim::startAnimated() {
    core::DrawingBase* node = m_node.get();
    if (!node || !m_slot)
        return; // an atom whose node is missing never starts, so its animation never counts it as finished
    m_isPlaying = true;
    const auto anims = attachProp(*node);
    if (anims.empty())
        return; // nothing could be attached: it stays playing and never finishes
    // These are weak references because the prop in the node's slot keeps the animators; they may
    // go when it is removed.
    m_anims.assign(anims.begin(), anims.end());
    anims.front()->setDebugName(std::string(m_spec.kind->typeName));
    // One animator carries the end event, so an atom with two channels reports one end and not
    // two.
    anims.front()->setEvent({*this, [this] { endOfRun(); }});
    m_timer.reset();
    // Called last, with the prop already on the node, so a handler that makes the node visible
    // shows it with the animation applied.
    if (onStart)
        onStart(*this);
}

// A repeating or looping atom reports the end of its first run but goes on playing. The prop stays
// on the node in either case, so a finished atom keeps its effect until stop().
void AtomAnim::endOfRun() {
    if (m_spec.animType == core::kAnimNormal)
        m_isPlaying = false;
    reportFinish();
}

void AtomAnim::fireSolid() {
    // Clears the timer and the playing mark first, so that onFinish sees an atom that no longer
    // plays; the owner's hideNode() depends on that. If the node has gone, the end is still
    // reported, which keeps the owner's count right.
    stop();
    if (core::DrawingBase* node = m_node.get())
        applySolid(*node);
    reportFinish();
}

void AtomAnim::reportFinish() {
    if (m_isFinished || !onFinish)
        return;
    // Set before the call: a handler that plays the atom again clears the flag in play(), and
    // setting it afterwards would undo that.
    m_isFinished = true;
    onFinish(*this);
}

// Reads the start and end values by field name and builds the prop that fits the kind. Kinds for
// one axis or colour leave the other channels empty and pick their own animator by index, as Blue
// does with 2. The slot must be set, which startAnimated() has checked.
std::vector<core::AnimBase*> AtomAnim::attachProp(core::DrawingBase& node) {
    const AtomSpec& s = m_spec;
    const int slot = *m_slot;
    const core::AtomTiming timing{s.animType, millisOf(s.duration.value_or(0)), core::Millis{0}};
    const std::optional<core::Ease> ease = s.easeType ? core::EaseTypeMap(*s.easeType) : std::nullopt;
    const auto pair = [&](std::string_view start, std::string_view end, std::optional<double> period = {}) {
        return AtomChannel{s.value(start), s.value(end), period};
    };
    const auto eased = [&](AtomPropType type, std::initializer_list<AtomChannel> channels, core::Pivot pivot = {}) {
        return core::addAtomPropEase(node, slot, type, timing, ease, channels, pivot);
    };
    const auto v = [&](std::string_view key) { return s.value(key); };

    switch (s.kind->kind) {
    case AtomKind::Alpha:
        return kept(eased(AtomPropType::Transparency, {pair("startValue", "endValue", s.period)}));
    // The table's colours are 0 to 255, as a drawing's tint is.
    case AtomKind::Color:
        return kept(eased(AtomPropType::Color,
                          {pair("startValueRed", "endValueRed", s.period), pair("startValueGreen", "endValueGreen"),
                           pair("startValueBlue", "endValueBlue")}));
    case AtomKind::Red:
        return kept(eased(AtomPropType::Color, {pair("startValue", "endValue", s.period), {}, {}}), 0);
    case AtomKind::Green:
        return kept(eased(AtomPropType::Color, {{}, pair("startValue", "endValue", s.period), {}}), 1);
    case AtomKind::Blue:
        return kept(eased(AtomPropType::Color, {{}, {}, pair("startValue", "endValue", s.period)}), 2);
    case AtomKind::Translate:
        return kept(eased(AtomPropType::Translate,
                          {pair("startValueX", "endValueX", s.period), pair("startValueY", "endValueY")}));
    case AtomKind::TranslateX:
        return kept(eased(AtomPropType::Translate, {pair("startValue", "endValue", s.period), {}}), 0);
    case AtomKind::TranslateY:
        return kept(eased(AtomPropType::Translate, {{}, pair("startValue", "endValue", s.period)}), 1);
    case AtomKind::Rotate:
        return kept(eased(AtomPropType::Rotate, {pair("startValue", "endValue", s.period)},
                          pivotOf(s, v("centerX"), v("centerY"))));
    case AtomKind::Scale:
        return kept(eased(AtomPropType::Scale,
                          {pair("startValueX", "endValueX", s.period), pair("startValueY", "endValueY", s.period)},
                          pivotOf(s, v("centerX"), v("centerY"))));
    case AtomKind::ScaleX:
        return kept(
            eased(AtomPropType::Scale, {pair("startValue", "endValue", s.period), {}}, pivotOf(s, v("centerX"), {})),
            0);
    case AtomKind::ScaleY:
        return kept(
            eased(AtomPropType::Scale, {{}, pair("startValue", "endValue", s.period)}, pivotOf(s, {}, v("centerY"))),
            1);
    case AtomKind::Bezier:
        return kept(core::addAtomPropTranslateCurve(node, slot, timing,
                                                    {v("startValueX"), v("endValueX"), v("startValueY"), v("endValueY"),
                                                     v("controlValueX"), v("controlValueY")}));
    case AtomKind::BezierX:
        return kept(
            core::addAtomPropTranslateCurve(
                node, slot, timing, {.startX = v("startValue"), .endX = v("endValue"), .controlX = v("controlValue")}),
            0);
    case AtomKind::BezierY:
        return kept(
            core::addAtomPropTranslateCurve(
                node, slot, timing, {.startY = v("startValue"), .endY = v("endValue"), .controlY = v("controlValue")}),
            1);
    // Both coordinates are taken at the same angle of one ellipse.
    case AtomKind::Ellipse:
        return kept(
            core::addAtomPropTranslateEllipse(node, slot, timing,
                                              {v("centerX"), v("centerY"), v("axisX"), v("axisY"), v("startAngle"),
                                               v("startAngle"), v("endAngle"), v("endAngle")}));
    case AtomKind::EllipseX:
        return kept(core::addAtomPropTranslateEllipse(node, slot, timing,
                                                      {.centerX = v("center"),
                                                       .axisX = v("axis"),
                                                       .startAngleX = v("startAngle"),
                                                       .endAngleX = v("endAngle")}),
                    0);
    case AtomKind::EllipseY:
        return kept(core::addAtomPropTranslateEllipse(node, slot, timing,
                                                      {.centerY = v("center"),
                                                       .axisY = v("axis"),
                                                       .startAngleY = v("startAngle"),
                                                       .endAngleY = v("endAngle")}),
                    1);
    case AtomKind::Jump:
        return kept(core::addAtomPropTranslateJump(node, slot, timing,
                                                   {v("startValueX"), v("endValueX"), v("startValueY"), v("endValueY"),
                                                    v("timesX"), v("timesY"), v("jumpX"), v("jumpY")}));
    case AtomKind::Frame:
        return attachFrames(node);
    default:
        return {};
    }
}

/// The frames advance evenly whatever the table's curve; every start shows the first frame.
std::vector<core::AnimBase*> AtomAnim::attachFrames(core::DrawingBase& node) {
    const auto count = m_spec.value("num");
    // The slot is checked before the image is touched, so a refused start leaves the node on the
    // frame it had.
    if (!count || !node.checkAddProp(*m_slot))
        return {};
    if (auto* image = dynamic_cast<core::DrawingImage*>(&node))
        image->setImageIndex(0);
    // The last index is one below the count: a num of 8 runs from 0 to 7. A num of 0 stays on
    // frame 0 instead of running to -1.
    auto anim = core::make<core::AnimInt>(m_spec.animType, 0, std::max(wholeOf(*count) - 1, 0),
                                          millisOf(m_spec.duration.value_or(0)));
    // The raw pointer is taken before the animator moves into the prop, which owns it from then
    // on.
    core::AnimBase* running = anim.get();
    node.addProp(*m_slot, std::make_unique<core::PropImageIndex>(core::Channel(std::move(anim))));
    return {running};
}

/// A stopped frame atom leaves its node on the frame it showed.
void AtomAnim::keepShownFrame(core::DrawingBase& node) {
    auto* image = dynamic_cast<core::DrawingImage*>(&node);
    if (image && m_anims.front())
        image->setImageIndex(static_cast<int>(m_anims.front()->getCurValue()));
}

// A missing colour channel or position axis keeps the node's present value. Transparency and frame
// are set only when given, and translation, rotation and scale need their main numbers, or else
// nothing is set.
void AtomAnim::applySolid(core::DrawingBase& node) {
    const AtomSpec& s = m_spec;
    const auto v = [&](std::string_view key) { return s.value(key); };
    switch (s.kind->kind) {
    case AtomKind::AlphaSolid:
        if (const auto alpha = v("transparency"))
            node.setTransparency(static_cast<float>(*alpha));
        break;
    case AtomKind::ColorSolid: {
        const core::Color now = node.getColor();
        const auto channel = [](std::optional<double> value, int current) {
            // A written 300 becomes 255, -5 becomes 0, and 127.9 loses its fraction and becomes
            // 127.
            return value ? static_cast<int>(std::clamp(*value, 0.0, 255.0)) : current;
        };
        node.setColor(channel(v("colorR"), now.r), channel(v("colorG"), now.g), channel(v("colorB"), now.b));
        break;
    }
    case AtomKind::FrameSolid:
        if (auto* image = dynamic_cast<core::DrawingImage*>(&node); image && v("iterator"))
            image->setImageIndex(wholeOf(*v("iterator")));
        break;
    case AtomKind::PosSolid: {
        const core::Vec2 now = node.getLayout().offset;
        node.setPos(static_cast<float>(v("posX").value_or(now.x)), static_cast<float>(v("posY").value_or(now.y)));
        break;
    }
    case AtomKind::TranslateSolid:
        // This kind and the two after it put a fixed prop in the slot instead of changing the
        // node's own values. They read m_slot unchecked, so such an atom must be created with a
        // slot.
        if (v("tranX") && v("tranY"))
            node.addPropTranslateSolid(*m_slot,
                                       core::Vec2(static_cast<float>(*v("tranX")), static_cast<float>(*v("tranY"))));
        break;
    case AtomKind::RotateSolid:
        if (v("angleValue"))
            node.addPropRotateSolid(*m_slot, *v("angleValue"), pivotOf(s, v("centerX"), v("centerY")));
        break;
    case AtomKind::ScaleSolid:
        if (v("valueX") && v("valueY"))
            node.addPropScaleSolid(*m_slot, {*v("valueX"), *v("valueY")}, pivotOf(s, v("centerX"), v("centerY")));
        break;
    default:
        break;
    }
}

} // namespace effects
