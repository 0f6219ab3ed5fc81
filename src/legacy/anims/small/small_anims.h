#pragma once

#include "core/image_source.h"
#include "effects/anim_add_money.h"

#include <optional>

namespace legacy {

/// The drawing level of a room's animation layer, above the seats and the cards.
constexpr int kRoomAnimLayer = 100;

/// What the auto-play badge sends when it is touched: a wish to take the play back. Nothing listens for it.
struct RequestAi {
    int value = 0;
};

/// A badge that slides in from the left edge while a player is on auto-play, and out again when it ends.
class AnimAi : public effects::AnimationBase {
public:
    static constexpr int kSlideSlot = 123;
    static constexpr core::Millis kSlide{300};

    /// The same flag twice slides once; no flag before any play does nothing.
    void play(std::optional<bool> autoPlay);
    /// The badge at its resting place at once, with no slide; it needs a badge that a play has built.
    void forceShow();
    /// Drops the badge; the node stays in its parent and remembers the flag.
    void release();

    core::DrawingBase* badge() const { return m_badge.get(); }

private:
    void load();

    core::Weak<core::DrawingBase> m_badge;
    std::optional<bool> m_autoPlay;
};

/// One image pops larger and fades, then the animation releases itself.
class AnimFade : public effects::AnimationBase {
public:
    struct Params {
        std::optional<core::ImageSource> file{}; ///< else the picture of `node`
        core::DrawingBase* node = nullptr;
        std::optional<core::Vec2> pos{}; ///< else the middle of `node` on the screen
        bool showBg = false;
        core::Millis fadeTime{600};
        core::Millis scaleTime{250};
        core::Millis delayTime{};
        double fadeSize = 1.3;
        double bgSize = 1.0;
        core::Callback<void()> onComplete{};
    };

    void play(Params params);
    /// Calls onComplete, then goes.
    void release();

private:
    void load();
    void playSate();

    Params m_params;
    core::Weak<core::DrawingBase> m_bg;
    core::Weak<core::DrawingBase> m_image;
};

/// The smallest whole animation: one image for one second.
class AnimTemplate : public effects::AnimationBase {
public:
    static constexpr core::Millis kLife{1000};

    void play();
    void stop() override;
};

/// A signed amount of money in digit pictures, then the coin icons, which pops up a second after it is played and
/// stays until it is stopped.
class Upgradecoinshow : public effects::AnimationBase {
public:
    /// The amount, and where the strip's middle goes.
    using Params = effects::AnimAddMoney::Params;

    void play(const Params& params);
    void stop() override;

    core::DrawingBase* digits() const { return m_digits.get(); }

private:
    core::Weak<core::DrawingBase> m_digits;
};

} // namespace legacy
