/*
 * Checks the props players throw at each other: the path each one computes when it is built, and
 * what shows, sounds and remains as play() runs it tick by tick. Paths can be read before play(),
 * since they depend only on the points and seats passed in. A throw does not destroy itself when
 * it ends; isPlaying() turns false and the object stays under root(), so the tests can go on using
 * plain references. Times given to advance() bracket the moments when a flight ends or a puff is
 * over.
 */
#include "legacy/anims/friends/prop_throws.h"

#include "common/sound_players.h"
#include "core/live_count.h"
#include "engine/audio.h"
#include "support/runtime_test.h"

#include <gtest/gtest.h>

#include <cmath>

namespace legacy {
namespace {

using namespace std::chrono_literals;

class PropThrows : public support::RuntimeTest {
protected:
    // The new throw belongs to root(), so the reference, and a path taken from it, stays good
    // after the statement that made it.
    template <class Throw, class... Args>
    Throw& make(Args... args) {
        return root().add<Throw>(args...);
    }
};

TEST_F(PropThrows, PathsAreStraightWithinAHundredAndArcsBeyond) {
    auto& rock = make<AnimationThrowRock>(core::Vec2{600, 600}, core::Vec2{650, 133}, 1, 2);
    ASSERT_EQ(rock.path().size(), 55u);
    EXPECT_FLOAT_EQ(rock.path().back().x, 600) << "50 to the right keeps the start's x";
    // The shifted end is at y 100, 33 above the target. The path has 55 points for 55 steps and
    // starts on the first, so the last lies at 600 - 500 * 54 / 55 = 109.09.
    EXPECT_NEAR(rock.path().back().y, 109.09, 0.01) << "one step short of the shifted end";
    EXPECT_EQ(rock.crack()->getPos() + rock.crack()->getSize().center(), (core::Vec2{687.5, 166}))
        << "the crack is centred from the target as passed";

    EXPECT_EQ(make<AnimationThrowEgg>(core::Vec2{200, 600}, core::Vec2{300, 600}, 1, 2).path().size(), 55u);
    const auto& arc = make<AnimationThrowEgg>(core::Vec2{200, 600}, core::Vec2{301, 600}, 1, 2).path();
    // An arc has one point more than a straight path and reaches the target itself. One unit
    // decides it: 100 across is still straight, 101 is an arc.
    ASSERT_EQ(arc.size(), 56u);
    EXPECT_EQ(arc.back(), (core::Vec2{301, 600}));

    const auto& cheers = make<AnimationCheers>(core::Vec2{500, 600}, core::Vec2{600, 100}, 1, 2).path();
    // The cheers' end lies 45 left of the target, at 555, so the last point is 500 + 55 * 54 / 55
    // = 554. With the target at 590 the path keeps the start's x instead.
    EXPECT_NEAR(cheers.back().x, 554, 0.01);
    EXPECT_NEAR(cheers.back().y, 109.09, 0.01);
    EXPECT_FLOAT_EQ(make<AnimationCheers>(core::Vec2{500, 600}, core::Vec2{590, 100}, 1, 2).path().back().x, 500);

    const auto& chipRight = make<AnimationChip>(core::Vec2{100, 600}, core::Vec2{1000, 600}).path();
    // Going right, even 900 across counts as within a hundred and stays straight, ending a step
    // short at 100 + 900 * 54 / 55 = 983.64; the same distance to the left is an arc.
    EXPECT_EQ(chipRight.size(), 55u) << "the chip's test is signed";
    EXPECT_NEAR(chipRight.back().x, 983.64, 0.01);
    const auto& chipLeft = make<AnimationChip>(core::Vec2{1000, 600}, core::Vec2{100, 600}).path();
    EXPECT_EQ(chipLeft.size(), 56u);
    EXPECT_EQ(chipLeft.back(), (core::Vec2{100, 600}));
}

TEST_F(PropThrows, TheRockFliesEasedAndEndsWithItsPuff) {
    auto& rock = make<AnimationThrowRock>(core::Vec2{600, 600}, core::Vec2{650, 133}, 1, 2);
    const std::vector<core::Vec2> path = rock.path();
    rock.play();
    ASSERT_TRUE(rock.isPlaying());
    // A second play() during the throw must change nothing: the position checked after one step is
    // that of a single first tick, about 607.96.
    rock.play();
    step();
    // Tick 1 pushes point 1 down by 50 times 1 - 2^(-1/4).
    const core::DrawingBase* flyer = rock.layer()->getChildren()[1];
    EXPECT_NEAR(flyer->getPos().y, 600 + 50 * (1 - std::pow(2.0, -0.25)), 1e-3);
    advance(3400ms);
    EXPECT_TRUE(rock.isPlaying());
    EXPECT_TRUE(rock.crack()->getVisible()) << "the flight is over and the glass has cracked";
    EXPECT_NE(rock.shard(3)->getPos(), (core::Vec2{})) << "the shards flew";
    advance(200ms);
    EXPECT_FALSE(rock.isPlaying()) << "the 29th puff tick, at 3480 ms";
    EXPECT_EQ(rock.layer(), nullptr);
}

TEST_F(PropThrows, TheBombExplodesOnThePuffAfterItsFlight) {
    auto& bomb = make<AnimationThrowBomb>(core::Vec2{200, 600}, core::Vec2{1000, 200}, 1, 2);
    bomb.play();
    advance(300ms);
    // Both stay hidden during the flight; the crack has to wait until the bomb arrives.
    EXPECT_FALSE(bomb.explosion()->getVisible());
    EXPECT_FALSE(bomb.crack()->getVisible());
    advance(1500ms);
    EXPECT_TRUE(bomb.crack()->getVisible());
    advance(3000ms);
    EXPECT_FALSE(bomb.isPlaying()) << "32 puff ticks after the flight";
}

TEST_F(PropThrows, TheSoapsHandsFollowTheSeats) {
    struct Case {
        int from;
        int to;
        std::string_view handA;
    };
    // The points are the same in every case, so only the seats can decide the hand. The thrower's
    // seat is not enough: seat 1 gets handc.png towards seat 3 and handa.png towards itself.
    for (const Case& seats : {Case{2, 1, "handa.png"}, Case{2, 4, "handa.png"}, Case{1, 3, "handc.png"},
                              Case{1, 1, "handa.png"}, Case{3, 4, "handa.png"}, Case{3, 2, "handc.png"}}) {
        auto& soap = make<AnimationThrowSoap>(core::Vec2{200, 500}, core::Vec2{900, 200}, seats.from, seats.to);
        EXPECT_EQ(soap.hands().first, seats.handA) << seats.from << " to " << seats.to;
    }

    auto& soap = make<AnimationThrowSoap>(core::Vec2{200, 500}, core::Vec2{900, 200}, 1, 2);
    soap.play();
    advance(500ms);
    EXPECT_TRUE(soap.heldSoap()->getVisible());
    EXPECT_FALSE(soap.bubbles()->getVisible()) << "the bubbles start at 980 ms";
    advance(600ms);
    // The held soap is removed, not hidden, so heldSoap() has to be checked for null from the
    // flight on.
    EXPECT_EQ(soap.heldSoap(), nullptr) << "the first flight tick lets the held soap go";
    EXPECT_TRUE(soap.handB()->getVisible());
}

TEST_F(PropThrows, ThePraiseWindsUpAwayFromTheTargetFirst) {
    // The three throws share their points, so the sign of the wind-up comes from the thrower's
    // seat.
    for (const auto& [from, windUp] : {std::pair{2, -250.0f}, {1, 250.0f}, {3, 0.0f}}) {
        auto& praise = make<AnimationToPraise>(core::Vec2{600, 500}, core::Vec2{1000, 200}, from, 4);
        praise.play();
        advance(820ms);
        EXPECT_EQ(praise.windUp(), windUp);
        // While it winds up the ball keeps the height of the path's first point.
        float furthest = 0;
        for (int frame = 0; frame < 30 && praise.ball(); ++frame) {
            step();
            const core::Vec2 ball = praise.ball()->getPos();
            // The ball first moves against the sign of windUp(): to the right for -250, to the
            // left for 250. The factor turns both into a positive distance. Comparing the heights
            // exactly leaves out the frames of the flight proper.
            if (ball.y == praise.path().front().y)
                furthest = std::max(furthest, (ball.x - 600) * (windUp < 0 ? 1.0f : -1.0f));
        }
        if (windUp != 0) {
            // The easing dips below zero before it rises, to about -0.13, and 0.13 of 250 gives
            // the 32.9. With a wind-up of 0 there is no distance to measure.
            EXPECT_NEAR(furthest, 32.9, 0.05) << "the lowest anticipation, at tick 10";
        }
        advance(5s);
        EXPECT_FALSE(praise.isPlaying());
    }
}

TEST_F(PropThrows, TheCheersStopAfterTheirClinkAndKnowHowLongTheyTook) {
    auto& cheers = make<AnimationCheers>(core::Vec2{200, 600}, core::Vec2{1000, 200}, 1, 2);
    cheers.play();
    advance(3s);
    EXPECT_TRUE(cheers.isPlaying());
    advance(3s);
    EXPECT_FALSE(cheers.isPlaying()) << "26 ticks after the flight";
    EXPECT_GE(cheers.time(), 3);
    EXPECT_LE(cheers.time(), 5);
}

TEST_F(PropThrows, TheChipLandsAndSettlesAndDeletingAThrowLeavesNoTick) {
    auto& chip = make<AnimationChip>(core::Vec2{100, 600}, core::Vec2{1000, 600});
    chip.play();
    advance(1500ms);
    ASSERT_NE(chip.chip(), nullptr);
    EXPECT_GE(chip.chip()->getPos().y, 620);
    // The chip comes to rest 20 right of and at least 20 below the target passed in, so its x is
    // 1000 + 20.
    EXPECT_EQ(chip.chip()->getPos().x, 1020);
    advance(800ms);
    EXPECT_FALSE(chip.isPlaying());

    // Taken after the chip has ended, so none of its animators are in the count. The rock is then
    // destroyed in mid-throw, and the count must come back to this number.
    const int animators = core::LiveCount<core::AnimBase>::count();
    auto& rock = make<AnimationThrowRock>(core::Vec2{200, 600}, core::Vec2{1000, 200}, 1, 2);
    rock.play();
    advance(1200ms);
    rock.destroy();
    advance(100ms);
    EXPECT_EQ(core::LiveCount<core::AnimBase>::count(), animators);
}

TEST_F(PropThrows, EachThrowSoundsAsItIsTakenUpInFlightAndAsItLands) {
    core::ServiceList services;
    services.add<common::GameEffect>();
    const core::Vec2 from{200, 600}, to{1000, 200};
    using Make = std::function<PropThrow&()>;
    // Each throw is built by a function, so it comes into being only when its turn comes. The
    // return type is written out because a lambda would otherwise return by value and not as a
    // reference to the base. The soap shares the egg's sounds, the praise shares the cheers', and
    // the chip has two sounds where the others have three.
    const std::pair<Make, std::vector<std::string>> cases[] = {
        {[&]() -> PropThrow& { return make<AnimationThrowRock>(from, to, 1, 2); },
         {"ogg/PropRock1.ogg", "ogg/PropRock2.ogg", "ogg/PropRock3.ogg"}},
        {[&]() -> PropThrow& { return make<AnimationThrowBomb>(from, to, 1, 2); },
         {"ogg/PropBomb1.ogg", "ogg/PropBomb2.ogg", "ogg/PropBomb3.ogg"}},
        {[&]() -> PropThrow& { return make<AnimationThrowEgg>(from, to, 1, 2); },
         {"ogg/PropEgg1.ogg", "ogg/PropEgg2.ogg", "ogg/PropEgg3.ogg"}},
        {[&]() -> PropThrow& { return make<AnimationThrowSoap>(from, to, 1, 2); },
         {"ogg/PropEgg1.ogg", "ogg/PropEgg2.ogg", "ogg/PropEgg3.ogg"}},
        {[&]() -> PropThrow& { return make<AnimationCheers>(from, to, 1, 2); },
         {"ogg/PropCheer1.ogg", "ogg/PropCheer2.ogg", "ogg/PropCheer3.ogg"}},
        {[&]() -> PropThrow& { return make<AnimationSendKiss>(from, to, 1, 2); },
         {"ogg/PropRose1.ogg", "ogg/PropRose2.ogg", "ogg/PropRose3.ogg"}},
        {[&]() -> PropThrow& { return make<AnimationToPraise>(from, to, 1, 2); },
         {"ogg/PropCheer1.ogg", "ogg/PropCheer2.ogg", "ogg/PropCheer3.ogg"}},
        {[&]() -> PropThrow& { return make<AnimationChip>(from, to); }, {"ogg/PropRose2.ogg", "ogg/Tomato.ogg"}},
    };
    for (const auto& [build, sounds] : cases) {
        // The log of played sounds runs on from throw to throw; cleared here, it holds this one's
        // alone.
        engine.audio().forgetPlayed();
        PropThrow& thrown = build();
        thrown.play();
        // The soap's splash lasts the longest: about eight seconds in all.
        advance(9000ms);
        EXPECT_FALSE(thrown.isPlaying()) << sounds.front();
        // Whole lists are compared, so a sound missing, repeated or out of order fails.
        EXPECT_EQ(engine.audio().played(), sounds);
    }
}

} // namespace
} // namespace legacy
