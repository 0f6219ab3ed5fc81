#pragma once

#include "effects/animation_base.h"

namespace effects {

/// A chat bubble at a seat. A text that is too tall for it scrolls, and the bubble stays until that is over.
class AnimChat : public AnimationBase {
public:
    /// Where the tail points: `Left` from the left side, low on it, for a bubble to the right of its speaker, and
    /// `Right` the other way; `Center` hangs from the bottom edge. `TopLeft` and `TopRight` rise from the top edge,
    /// for a bubble below and to the right, or to the left, of its speaker.
    enum class Tail { Left, Right, Center, TopLeft, TopRight };

    struct Params {
        std::string chatInfo;
        int seat = 0;
        bool isGame = true;
        std::optional<core::Vec2> pos{}; ///< of the top left corner
        std::optional<Tail> tail{};      ///< for a room with seats of its own, in place of `seat` and `isGame`
        /// Where a table leaves less room beside a seat: the bubble's ends and its tail keep their shape, and a line a
        /// little too long for it takes smaller letters rather than a second line.
        std::optional<float> width{};
    };

    /// The most a bubble takes, for every tail, unless a width is given. A line shorter than its body gets a bubble
    /// only as wide as it needs, on the speaker's side of this box.
    static core::Size bubbleSize();

    /// How wide the bubble of one line is, without a width given; a text that wraps takes the whole width.
    static float fittedWidth(std::string_view line, Tail tail, int seat = 0);

    /// A seat that has no bubble gets the left one.
    void play(const Params& params);
};

} // namespace effects
