/*
 * Draws a pile of chips as quads of one mesh and moves them in equal steps. A preparation turns
 * the target into one stride for each chip; start() then runs an animator that counts the steps
 * and a timer that places every chip at its base plus stride times step. When the animator ends,
 * the last step is forced and the corners reached become the bases of the next move. Quads count
 * from 1, m_base and m_steps from 0, all in the same order.
 */
#include "legacy/anims/chips/batch2d.h"

#include "base/random.h"
#include "core/runtime.h"
#include "engine/engine.h"

#include <cmath>

namespace legacy {

Batch2d::Batch2d(core::Vec2 anchor, core::Size chip, const core::AtlasMap& pintu, std::string image,
                 std::span<const ChipKind> kinds)
    : QuadBatch(pintu, std::move(image)), m_anchor(anchor), m_chip(chip), m_dest(anchor) {
    int number = 0;
    for (const ChipKind& kind : kinds) {
        for (int chipOfKind = 0; chipOfKind < kind.count; ++chipOfKind) {
            ++number;
            const core::Vec2 corner{anchor.x, anchor.y - kLift * static_cast<float>(number)};
            // A chip that add() turns down gets no base, which keeps m_base in line with the
            // quads.
            if (add(kind.frame, corner, chip) != 0) {
                m_base.push_back(corner);
            }
        }
    }
}

void Batch2d::setScatterPos(core::Vec2 pos, float scatterRadius) {
    m_dest = pos;
    // One offset for the whole pile keeps its lift. From x 600 to 900 with radius 40, an r1 of 0.5
    // and a sine of 1 give (300 + 20) / 60, about 5.33 a step.
    const core::Vec2 offset = pos - m_anchor;
    base::Random& random = core::runtime().engine().random();
    constexpr double kTurn = 6.28;
    m_steps.clear();
    for (std::size_t chip = 0; chip < m_base.size(); ++chip) {
        // Four draws in this order, the two angles apart, so the spread is not confined to a circle.
        const double r1 = random.real();
        const double r2 = random.real();
        const double r3 = random.real();
        const double r4 = random.real();
        m_steps.push_back({static_cast<float>((offset.x + r1 * scatterRadius * std::sin(r2 * kTurn)) / kSteps),
                           static_cast<float>((offset.y + r3 * scatterRadius * std::cos(r4 * kTurn)) / kSteps)});
    }
}

void Batch2d::setAssemblePos(core::Vec2 pos) {
    m_dest = pos;
    m_steps.clear();
    for (const core::Vec2 corner : m_base) {
        // Measured from each chip's own corner, so the lift is lost and all end on the same point.
        m_steps.push_back((pos - corner) / static_cast<float>(kSteps));
    }
}

void Batch2d::start(core::Millis duration) {
    // A move cut short here leaves m_base untouched, so the new one sets out from the old resting
    // corners.
    stopMove();
    m_animFrame = every(kFramePeriod, [this] { update(); });
    m_moveAnim = core::make<core::AnimInt>(core::kAnimNormal, 1, kSteps, duration);
    m_moveAnim->setEvent({*this, [this] { updatePos(); }});
}

void Batch2d::update() {
    if (m_moveAnim) {
        place(static_cast<int>(m_moveAnim->getCurValue(1)));
    }
}

void Batch2d::updatePos() {
    // The end is step 60, whether or not a frame came after the move animator reached it.
    place(kSteps);
    stopMove();
    m_anchor = m_dest;
    for (int index = 1; index <= count(); ++index) {
        m_base[static_cast<std::size_t>(index - 1)] = getVertex(index).origin();
    }
}

void Batch2d::place(int step) {
    for (int index = 1; index <= count(); ++index) {
        const auto chip = static_cast<std::size_t>(index - 1);
        const core::Vec2 stride = chip < m_steps.size() ? m_steps[chip] : core::Vec2{};
        setVertex(index, m_base[chip] + stride * static_cast<float>(step));
    }
}

void Batch2d::addChips(std::string_view frame, core::Vec2 offset) {
    const core::Vec2 corner = m_anchor + offset;
    if (add(frame, corner, m_chip) != 0) {
        m_base.push_back(corner);
    }
}

void Batch2d::release() {
    stopMove();
    clear();
    m_base.clear();
    m_steps.clear();
}

void Batch2d::stopMove() {
    m_animFrame.reset();
    m_moveAnim.reset();
}

void Batch2d::dtor() {
    stopMove();
    QuadBatch::dtor();
}

} // namespace legacy
