#pragma once

#include "legacy/engine/motion/ease_motion.h"
#include "ui/image.h"
#include "ui/node.h"

#include <functional>
#include <string_view>
#include <vector>

namespace legacy {

/// The seats that the older throws compare their thrower and target with: the player's own and the other's.
constexpr int kSeatMy = 1;
constexpr int kSeatOppo = 2;

/// An older prop thrown from one player at another: a start effect, a flight along a path of points and an effect at
/// the target. Its images hang under a layer at the screen root, so both points are the root's; the animation's own
/// node stays empty. One object serves one throw: its last tick stops it, which lets the layer go, and whoever made
/// it deletes it.
class PropThrow : public ui::Node {
public:
    static constexpr int kPathSteps = 55;
    static constexpr int kBaseSequence = 10;

    /// Does nothing while it plays.
    void play();
    /// Ends every timer and lets the layer go with its images; the node stays.
    void stop();

    bool isPlaying() const { return m_playing; }
    const std::vector<core::Vec2>& path() const { return m_path; }
    /// The layer at the screen root that holds the images, while the throw has one.
    core::DrawingBase* layer() const { return m_root.get(); }

protected:
    PropThrow(core::Vec2 p1, core::Vec2 p2, int fromId, int toId);

    void dtor() override;

    /// The member's first phases, run by play().
    virtual void start() = 0;
    /// Ends the member's motions that ride on no image.
    virtual void releaseMotions() {}

    /// A straight line when the throw goes no more than 100 sideways, to p2 moved by `shift`; otherwise an arc of
    /// height `h` to p2 as passed. The chip tests the signed distance instead.
    /// True for the straight line.
    bool buildPath(float h, core::Vec2 shift, bool signedTest = false);
    /// The path ends at `end` whatever its kind (the cheers' cup), the kind chosen from p2 as passed.
    void buildPathTo(float h, core::Vec2 end);

    ui::Image& image(std::string_view atlas, std::string_view frame);
    ui::Images& frames(std::string_view atlas, const std::vector<std::string>& names);

    /// A tick that changes nothing: a repeating turn from 0 to 0 in a slot of the drawing, which ends with it.
    core::AnimBase& tick(core::DrawingBase& drawing, int slot, core::Millis period, core::Millis delay,
                         std::function<void()> onTick);
    /// Shows frame `index`.
    static void showFrame(ui::Images& images, int index);

    /// A frame image's tick: frames 0 to `lastFrame`, one a tick, then the image hides, or fades on the tick after
    /// its last frame; the call comes on the tick numbered `endAt`.
    struct FramePhase {
        core::Millis period;
        core::Millis delay{};
        int lastFrame = 0;
        bool hideAfter = false;
        std::optional<int> fadeSlot{};
        core::Millis fadeDelay{10};
        int endAt = 0;
    };
    core::AnimBase& framePhase(ui::Images& images, const FramePhase& phase, std::function<void()> atEnd);
    /// A spin about the drawing's centre, repeating.
    static void spin(core::DrawingBase& drawing, int slot, core::Millis period, double from = 0, double to = 360,
                     core::Millis delay = {});

    /// The eased flight of the rock, the bomb, the egg and the soap: a kEaseOut motion of 5 ms steps over 200 ms
    /// that pushes each point of the path by 50 times its progress. `onEachTick` comes first in every tick.
    void easedFlight(core::DrawingBase& flyer, core::Millis delay, std::function<void(int tick)> onEachTick,
                     std::function<void()> onEnd);
    /// The plain flight: every 20 ms the flyer shows on the next point, with no displacement.
    void plainFlight(core::DrawingBase& flyer, std::function<void()> onEnd, std::optional<int> tickSlot = {});

    core::Vec2 m_p1;
    core::Vec2 m_p2;
    int m_fromId;
    int m_toId;
    bool m_rotateFlag = false;
    std::vector<core::Vec2> m_path;
    core::Weak<ui::Node> m_root;
    core::Scoped<EaseMotion> m_flight;
    core::Timer m_flightTimer;
    int m_index = 1;

private:
    bool m_playing = false;
};

/// The rock's and the bomb's glass: a crack at the target with seven shards that fly out of it.
class GlassThrow : public PropThrow {
public:
    /// The shards' ends, from the crack's centre, in shard order.
    static constexpr core::Vec2 kShardEnds[] = {{-90, 0}, {-60, 80}, {-70, -50}, {0, -110},
                                                {80, 10}, {80, 100}, {90, 40}};

    core::DrawingBase* crack() const { return m_crack.get(); }
    core::DrawingBase* shard(int index) const { return m_shards.at(static_cast<std::size_t>(index)).get(); }

protected:
    GlassThrow(core::Vec2 p1, core::Vec2 p2, int fromId, int toId) : PropThrow(p1, p2, fromId, toId) {}

    /// The crack and its shards, placed from the flying image's size.
    void loadGlass(core::Size flyer);
    void brokeGlassAnim(core::Millis fade, bool drift);

    /// The shards' motion's name in the engine's diagnostics.
    std::string_view m_flakesName;

    core::Weak<ui::Image> m_flyer;
    core::Weak<ui::Images> m_smog;

private:
    void releaseMotions() override;
    void glassFlakesAnim(bool drift);

    core::Weak<ui::Image> m_crack;
    std::vector<core::Weak<core::DrawingBase>> m_shards;
    std::vector<std::vector<core::Vec2>> m_shardPaths;
    core::Scoped<EaseMotion> m_flakes;
    int m_flake = 1;
};

class AnimationThrowRock : public GlassThrow {
public:
    static constexpr int kPuffTicks = 29;

    AnimationThrowRock(core::Vec2 p1, core::Vec2 p2, int fromId, int toId);

private:
    void start() override;
};

class AnimationThrowBomb : public GlassThrow {
public:
    static constexpr int kPuffTicks = 32;

    AnimationThrowBomb(core::Vec2 p1, core::Vec2 p2, int fromId, int toId);

    core::DrawingBase* explosion() const { return m_explosion.get(); }

private:
    void start() override;
    void onPuff();

    core::Weak<ui::Images> m_explosion;
    int m_puff = 0;
    bool m_bombFlag = false;
    bool m_brokeGlassFlag = false;
};

class AnimationThrowEgg : public PropThrow {
public:
    AnimationThrowEgg(core::Vec2 p1, core::Vec2 p2, int fromId, int toId);

    core::DrawingBase* brokenEgg() const { return m_broken.get(); }

private:
    void start() override;
    void brokeEggAnim();

    core::Weak<ui::Image> m_egg;
    core::Weak<ui::Images> m_smog;
    core::Weak<ui::Images> m_broken;
};

class AnimationThrowSoap : public PropThrow {
public:
    AnimationThrowSoap(core::Vec2 p1, core::Vec2 p2, int fromId, int toId);

    /// The frames of the two hands that the seats call for.
    std::pair<std::string_view, std::string_view> hands() const;
    core::DrawingBase* bubbles() const { return m_bubbles.get(); }
    core::DrawingBase* heldSoap() const { return m_held.get(); }
    core::DrawingBase* handB() const { return m_handB.get(); }

private:
    void start() override;
    void shakeHandB();
    void playSoapEndSprayAnim();

    core::Weak<ui::Image> m_held;
    core::Weak<ui::Image> m_thrown;
    core::Weak<ui::Image> m_handB;
    core::Weak<ui::Images> m_bubbles;
    core::Weak<ui::Images> m_splash;
    bool m_handShaken = false;
};

/// A cup flies to the target, where the glasses clink.
class AnimationCheers : public PropThrow {
public:
    AnimationCheers(core::Vec2 p1, core::Vec2 p2, int fromId, int toId);

    /// The whole seconds from the start to the stop, once it has stopped; the start's time until then.
    std::int64_t time() const { return m_time; }

private:
    void start() override;
    void releaseMotions() override;

    core::Weak<ui::Image> m_cup;
    core::Weak<ui::Images> m_smog;
    core::Weak<ui::Images> m_cheers;
    std::int64_t m_time = 0;
};

/// Lips form among hearts at the thrower, fly to the target and end in a kiss mark.
class AnimationSendKiss : public PropThrow {
public:
    AnimationSendKiss(core::Vec2 p1, core::Vec2 p2, int fromId, int toId);

private:
    void start() override;
    void sendKissAnim();

    core::Weak<ui::Image> m_lips;
    core::Weak<ui::Images> m_hearts;
    core::Weak<ui::Images> m_lipStart;
    core::Weak<ui::Images> m_kissEnd;
    int m_lipTick = 0;
};

/// A thumbs-up at the thrower, then a ball of light that winds up, flies to the target and bursts there.
class AnimationToPraise : public PropThrow {
public:
    AnimationToPraise(core::Vec2 p1, core::Vec2 p2, int fromId, int toId);

    /// How far the ball winds up away from the target: -250, 250, or 0 for none.
    float windUp() const { return m_speed; }
    core::DrawingBase* ball() const { return m_ball.get(); }

private:
    void start() override;
    void throwTargetAnim();
    void onFlightTick();

    core::Weak<ui::Image> m_ball;
    core::Weak<ui::Images> m_start;
    core::Weak<ui::Images> m_end;
    float m_speed = 0;
    bool m_flag = false;
};

/// A chip spins to the target, lands and settles.
class AnimationChip : public PropThrow {
public:
    AnimationChip(core::Vec2 p1, core::Vec2 p2);

    core::DrawingBase* chip() const { return m_chip.get(); }

private:
    void start() override;

    core::Weak<ui::Image> m_chip;
    int m_landing = 0;
};

} // namespace legacy
