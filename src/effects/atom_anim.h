#pragma once

#include "core/drawing_base.h"
#include "effects/atom_kinds.h"

#include <functional>
#include <optional>
#include <string>

namespace effects {

/// One atom entry of an animation table, as the kind takes it.
struct AtomSpec {
    const atom::AtomKindInfo* kind = nullptr;
    std::string id; ///< the resource id of the node it acts on
    std::optional<double> delay;
    std::optional<double> duration;
    core::AnimKind animType = core::kAnimNormal;
    std::optional<std::string> easeType;
    std::optional<double> period;
    bool autoPlay = true;
    std::array<std::optional<double>, atom::kMostFields> values{}; ///< in the order of the kind's fields

    /// The value of a field, or its fallback.
    std::optional<double> value(std::string_view key) const;
};

/// The smallest step of an editor animation: one timed change of one property of one node.
///
/// An animated atom waits its delay, then puts a prop in its own slot of the node and lets it run; a solid one waits,
/// then sets one value once. Every event comes from a timer, never inside play(). The owner learns of the start of an
/// animated atom through onStart, and of the end of its first run (or of a solid atom's action) through onFinish,
/// once between two plays.
class AtomAnim : public core::Object {
public:
    /// Hides the node. `slot` is the atom's own slot on the node, for the kinds that take one.
    AtomAnim(AtomSpec spec, core::DrawingBase* node, std::optional<int> slot);

    /// From the beginning of the delay; a playing atom is stopped first.
    void play();

    /// Takes the prop off, so the node shows its own values again. A solid atom's value stays, and so does the fixed
    /// prop of an incremental one, until the atom is destroyed.
    void stop();

    /// Holds the running prop, or the wait before the start.
    void pause();
    void resume();

    bool isPlaying() const { return m_isPlaying; }
    bool isFinished() const { return m_isFinished; }
    core::DrawingBase* node() const { return m_node.get(); }
    const AtomSpec& spec() const { return m_spec; }

    /// The slot of the prop, where the kind takes one.
    std::optional<int> slot() const { return m_slot; }

    std::function<void(AtomAnim&)> onStart;
    std::function<void(AtomAnim&)> onFinish;

private:
    void dtor() override;

    bool isAnimated() const { return m_spec.kind->family == atom::Family::Animated; }
    void setPaused(bool paused);
    void startAnimated();
    void endOfRun();
    void fireSolid();
    void reportFinish();
    std::vector<core::AnimBase*> attachProp(core::DrawingBase& node);
    std::vector<core::AnimBase*> attachFrames(core::DrawingBase& node);
    void applySolid(core::DrawingBase& node);
    void keepShownFrame(core::DrawingBase& node);

    AtomSpec m_spec;
    core::Weak<core::DrawingBase> m_node;
    std::optional<int> m_slot;
    core::Scoped<core::AnimBase> m_timer; ///< the start of an animated atom, the action of a solid one
    std::vector<core::Weak<core::AnimBase>> m_anims;
    bool m_isPlaying = false;
    bool m_isFinished = false;
};

} // namespace effects
