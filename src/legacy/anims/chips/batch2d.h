#pragma once

#include "effects/anim_batch.h"

#include <span>
#include <string>
#include <vector>

namespace legacy {

/// So many chips of one frame of the atlas, for a new pile.
struct ChipKind {
    int count = 0;
    std::string frame;
};

/// A pile of chips drawn as one mesh, every chip a quad of one atlas image, which moves all its chips together in
/// 60 steps: scattering them towards a point, each with a random spread, or gathering them all onto one point.
///
///     auto& pile = room.add<Batch2d>(core::Vec2{600, 300}, core::Size{48, 48}, core::atlas("pintu/chip"),
///                                    "chip.png", kinds);
///     pile.setScatterPos({900, 200}, 40);
///     pile.start(500ms);
///
/// A move is prepared after the last addChips() and before start(). It ends on step 60 whatever the frames did;
/// release() or the pile's end stop a move that is running.
class Batch2d : public effects::QuadBatch {
public:
    static constexpr int kSteps = 60;
    static constexpr core::Millis kFramePeriod{16};
    /// How far each chip of a new pile sits above the one before it; y grows downwards.
    static constexpr float kLift = 0.2f;

    /// `anchor` is the pile's place and `chip` the size of one chip. `pintu` must outlive the pile.
    Batch2d(core::Vec2 anchor, core::Size chip, const core::AtlasMap& pintu, std::string image,
            std::span<const ChipKind> kinds);

    void setScatterPos(core::Vec2 pos, float scatterRadius);
    void setAssemblePos(core::Vec2 pos);
    void start(core::Millis duration);

    /// One chip more at the anchor plus `offset`, not lifted. It has no step until the next preparation.
    void addChips(std::string_view frame, core::Vec2 offset);

    /// Stops a running move and empties the pile.
    void release();

    bool moving() const { return static_cast<bool>(m_moveAnim); }
    core::Vec2 anchor() const { return m_anchor; }
    /// The chip's top left corner at rest, or at the end of the last move.
    core::Vec2 chipPos(int index) const { return m_base.at(static_cast<std::size_t>(index - 1)); }

protected:
    void dtor() override;

private:
    void update();
    void updatePos();
    void place(int step);
    void stopMove();

    core::Vec2 m_anchor;
    core::Size m_chip;
    core::Vec2 m_dest;
    std::vector<core::Vec2> m_base;
    std::vector<core::Vec2> m_steps;
    core::Scoped<core::AnimInt> m_moveAnim;
    core::Timer m_animFrame;
};

} // namespace legacy
