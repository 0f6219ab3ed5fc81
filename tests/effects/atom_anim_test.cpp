/*
 * Tests how animation tables become playing nodes: text is parsed to a module, read into a spec,
 * loaded as a node, attached to the root and driven by simulated time. Most tests go through the
 * fixture's helper for those steps, then advance the clock and read the animated widget through
 * small probe functions. Others call the prop functions, the frame loaders, the path-based
 * managers or the layout loader directly. Probes read either the pose, which running atoms change,
 * or the node's own values, so the tests can tell the two apart.
 */
#include "core/atom_props.h"
#include "core/display.h"
#include "core/drawing_image.h"
#include "effects/atom_anim_node.h"
#include "engine/paths.h"
#include "support/runtime_test.h"
#include "ui/image.h"
#include "ui/scene_loader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace effects {
namespace {

using namespace std::chrono_literals;

using Probe = double (*)(const core::DrawingBase&);

// An unset pose opacity counts as 1, so a node that no atom touches reads as fully opaque.
double opacity(const core::DrawingBase& node) {
    return node.getPose().opacity.value_or(1);
}
// Pose channels are fractions while the tables give 0 to 255, hence the scaling; an unset channel
// reads as 255.
double red(const core::DrawingBase& node) {
    return node.getPose().red.value_or(1) * 255;
}
double green(const core::DrawingBase& node) {
    return node.getPose().green.value_or(1) * 255;
}
double blue(const core::DrawingBase& node) {
    return node.getPose().blue.value_or(1) * 255;
}
double offsetX(const core::DrawingBase& node) {
    return node.getPose().offset.x;
}
double offsetY(const core::DrawingBase& node) {
    return node.getPose().offset.y;
}
// The sign is dropped so that a test can check the height of a hop without fixing whether up is
// positive or negative.
double hopY(const core::DrawingBase& node) {
    return std::abs(node.getPose().offset.y);
}
// Recovers the rotation from the first column of the matrix, in degrees. The result lies between
// -180 and 180, so a full turn of 360 reads as 0. A uniform positive scale does not change it.
double angle(const core::DrawingBase& node) {
    const base::Affine shape = node.getPose().shape;
    return std::atan2(shape.b, shape.a) * 180 / std::numbers::pi;
}
// The bare matrix entry equals the scale only while the node is not rotated; at 90 degrees it
// would read 0.
double scaleX(const core::DrawingBase& node) {
    return node.getPose().shape.a;
}
double scaleY(const core::DrawingBase& node) {
    return node.getPose().shape.d;
}
// The argument of value_or is evaluated even when the pose has an index, so the node must be a
// DrawingImage in either case; the reference cast throws otherwise.
double frame(const core::DrawingBase& node) {
    return node.getPose().imageIndex.value_or(dynamic_cast<const core::DrawingImage&>(node).getImageIndex());
}
// Unlike opacity above, this reads the node itself and not its pose. The AlphaSolid row relies on
// that, since that atom changes the node's own value.
double ownTransparency(const core::DrawingBase& node) {
    return node.getTransparency();
}
double ownRed(const core::DrawingBase& node) {
    return node.getColor().r;
}
double ownFrame(const core::DrawingBase& node) {
    return dynamic_cast<const core::DrawingImage&>(node).getImageIndex();
}
double ownX(const core::DrawingBase& node) {
    return node.getLayout().offset.x;
}

/// A kind at two moments: its atom entry, what is read of the node, and the values read then.
struct Moments {
    // Only the fields that differ between kinds, without braces; the test adds the id, the
    // duration and the enclosing table.
    std::string atom;
    Probe probe;
    // Time from the start of play to the first reading, not a length of the atom.
    base::Millis first;
    double atFirst;
    double atEnd;
    // Applies to both readings. The default of 0.5 still tells neighbouring whole numbers apart,
    // such as frame 2 from frame 3.
    double tolerance = 0.5;
};

class AtomAnimTest : public support::RuntimeTest {
protected:
    /// A node entry "n" of four frames, each a picture of its own.
    std::string nodeEntry() {
        // Doubled braces are literal braces to fmt, so each round appends one record of the form
        // {["path"] = "..."}, and the trailing comma is valid in a table.
        std::string frames;
        for (int index = 0; index < 4; ++index)
            frames += fmt::format("{{[\"path\"] = \"{}\"}},", imageFile({8, 8}));
        return fmt::format(R"({{["typeName"] = "AnimFrame", ["name"] = "n", ["resourceId"] = "n",
                               ["origVisible"] = true, ["file"] = {{{}}}}})",
                           frames);
    }

    /// Builds and plays at once the animation of the entries, under the root.
    AtomAnimNode& play(const std::string& entries, bool autoRelease = false) {
        // The checks here do not stop the test, because a function that returns a reference cannot
        // use the ASSERT macros. A refusal is reported with its reason, and the std::get for the
        // expected type then throws. The reason is streamed only on failure, so the std::get of a
        // string does not run on success.
        auto module = atom::readModule("t = {" + entries + "}");
        EXPECT_TRUE(std::holds_alternative<atom::Module>(module)) << std::get<std::string>(module);
        auto animation = readAnimation(std::get<atom::Module>(module).table);
        EXPECT_TRUE(std::holds_alternative<AnimationSpec>(animation)) << std::get<std::string>(animation);
        auto node = loadAnimation(std::get<AnimationSpec>(animation));
        EXPECT_TRUE(node);
        AtomAnimNode& added = root().addChild(std::move(node));
        // Set before play, so that a short animation cannot end under the other setting. It is off
        // by default because tests keep reading the returned reference after the animation has
        // finished.
        added.setAutoRelease(autoRelease);
        added.setEvent({added, [this] { ++finishes; }});
        added.play();
        return added;
    }

    // Dereferences the lookup directly, so the entries played must include the one from nodeEntry,
    // which is named "n".
    core::DrawingBase& widget(AtomAnimNode& node) { return *node.findNodeByName("n"); }

    // Counts end callbacks. Each test gets a fresh fixture, so it starts at 0, but it adds up over
    // several plays within one test.
    int finishes = 0;
};

TEST_F(AtomAnimTest, EveryKindShowsItsValueMidwayAndAtTheEnd) {
    // Ramps are read halfway: 50 to 250 gives 150. The ellipses go from 0 to 180 degrees, so axis
    // 100 gives x = 100 * cos 90 = 0 and then -100, while y peaks at 100 and returns to 0. Bezier
    // controls lie midway between the ends, which keeps the midpoint at half the distance. The
    // frame kind is read at 100 ms because four frames in 1000 ms last 250 ms each, so the first
    // still shows. Solids wait 300 ms, so 100 ms shows the value before they act.
    const Moments kinds[] = {
        {R"(["type"] = "AtomAnimAlpha", ["startValue"] = 0, ["endValue"] = 1)", opacity, 500ms, 0.5, 1, 0.05},
        {R"(["type"] = "AtomAnimColor", ["startValueRed"] = 0, ["endValueRed"] = 255)", red, 500ms, 127, 255, 12},
        {R"(["type"] = "AtomAnimRed", ["startValue"] = 255, ["endValue"] = 0)", red, 500ms, 127, 0, 12},
        {R"(["type"] = "AtomAnimGreen", ["startValue"] = 0, ["endValue"] = 200)", green, 500ms, 100, 200, 10},
        {R"(["type"] = "AtomAnimBlue", ["startValue"] = 0, ["endValue"] = 100)", blue, 500ms, 50, 100, 5},
        {R"(["type"] = "AtomAnimTranslate", ["startValueX"] = 0, ["endValueX"] = 200, ["endValueY"] = 9)", offsetX,
         500ms, 100, 200, 10},
        {R"(["type"] = "AtomAnimTranslateX", ["startValue"] = 0, ["endValue"] = -300)", offsetX, 500ms, -150, -300, 15},
        {R"(["type"] = "AtomAnimTranslateY", ["startValue"] = 50, ["endValue"] = 250)", offsetY, 500ms, 150, 250, 10},
        {R"(["type"] = "AtomAnimRotate", ["startValue"] = 0, ["endValue"] = 90)", angle, 500ms, 45, 90, 5},
        {R"(["type"] = "AtomAnimScale", ["startValueX"] = 1, ["endValueX"] = 3, ["startValueY"] = 1,
            ["endValueY"] = 1)",
         scaleX, 500ms, 2, 3, 0.1},
        {R"(["type"] = "AtomAnimScaleX", ["startValue"] = 1, ["endValue"] = 0.5)", scaleX, 500ms, 0.75, 0.5, 0.03},
        {R"(["type"] = "AtomAnimScaleY", ["startValue"] = 0, ["endValue"] = 2)", scaleY, 500ms, 1, 2, 0.1},
        {R"(["type"] = "AtomAnimBezier", ["endValueX"] = 200, ["controlValueX"] = 100)", offsetX, 500ms, 100, 200, 10},
        {R"(["type"] = "AtomAnimBezierX", ["startValue"] = 0, ["endValue"] = 100, ["controlValue"] = 50)", offsetX,
         500ms, 50, 100, 5},
        {R"(["type"] = "AtomAnimBezierY", ["startValue"] = 0, ["endValue"] = -100, ["controlValue"] = -50)", offsetY,
         500ms, -50, -100, 5},
        {R"(["type"] = "AtomAnimEllipse", ["axisX"] = 100, ["axisY"] = 100, ["endAngle"] = 180)", offsetX, 500ms, 0,
         -100, 15},
        {R"(["type"] = "AtomAnimEllipseX", ["center"] = 50, ["axis"] = 50, ["endAngle"] = 180)", offsetX, 500ms, 50, 0,
         8},
        {R"(["type"] = "AtomAnimEllipseY", ["axis"] = 100, ["endAngle"] = 180)", offsetY, 500ms, 100, 0, 3},
        {R"(["type"] = "AtomAnimJump", ["timesX"] = 0, ["timesY"] = 1, ["jumpY"] = 80)", hopY, 500ms, 80, 0, 3},
        {R"(["type"] = "AtomAnimFrame", ["num"] = 4)", frame, 100ms, 0, 3},
        {R"(["type"] = "AtomAnimAlphaSolid", ["delay"] = 300, ["transparency"] = 0.25)", ownTransparency, 100ms, 1,
         0.25, 0.001},
        {R"(["type"] = "AtomAnimColorSolid", ["delay"] = 300, ["colorR"] = 10, ["colorB"] = 30)", ownRed, 100ms, 255,
         10},
        {R"(["type"] = "AtomAnimFrameSolid", ["delay"] = 300, ["iterator"] = 2)", ownFrame, 100ms, 0, 2},
        {R"(["type"] = "AtomAnimPosSolid", ["delay"] = 300, ["posX"] = 40)", ownX, 100ms, 0, 40},
        {R"(["type"] = "AtomAnimTranslateSolid", ["delay"] = 300, ["tranX"] = 30, ["tranY"] = 0)", offsetX, 100ms, 0,
         30},
        {R"(["type"] = "AtomAnimRotateSolid", ["delay"] = 300, ["angleValue"] = 45)", angle, 100ms, 0, 45},
        {R"(["type"] = "AtomAnimScaleSolid", ["delay"] = 300, ["valueX"] = 2, ["valueY"] = 2)", scaleX, 100ms, 1, 2},
    };
    // Adding an atom kind without a row here stops the build. Only the number is compared, so a
    // duplicated row would hide a missing one.
    static_assert(std::size(kinds) == atom::kAtomKindCount);
    for (const Moments& kind : kinds) {
        SCOPED_TRACE(kind.atom);
        const std::string atom = fmt::format(R"({{["id"] = "n", ["duration"] = 1000, {}}})", kind.atom);
        AtomAnimNode& animation = play(nodeEntry() + "," + atom);
        advance(kind.first);
        EXPECT_NEAR(kind.probe(widget(animation)), kind.atFirst, kind.tolerance);
        // Brings the total to 1100 ms whatever the first moment was: past the 1000 ms runs and the
        // 300 ms delays of the solids.
        advance(1100ms - kind.first);
        EXPECT_NEAR(kind.probe(widget(animation)), kind.atEnd, kind.tolerance);
        // Removes the node before the next round adds its own; the reference must not be used
        // after this.
        animation.destroy();
    }
}

// Only green is given, as 0. Red and blue stay at the 255 of the untinted node, which gives 255,
// 0, 255.
TEST_F(AtomAnimTest, TheTintOfAColourSolidKeepsAChannelThatIsNotGiven) {
    AtomAnimNode& animation =
        play(nodeEntry() + R"(, {["type"] = "AtomAnimColorSolid", ["id"] = "n", ["colorG"] = 0})");
    advance(50ms);
    EXPECT_EQ(widget(animation).getColor(), (base::Color{255, 0, 255}));
}

// The fade lasts 300 ms and the looping turn 500 ms per round, so the finish falls at 500 ms, when
// the longer of the two has run once. The third atom is not started and so does not hold the
// finish back.
TEST_F(AtomAnimTest, TheNodeFinishesOnceEveryStartedAtomHasRunOnce) {
    AtomAnimNode& animation = play(nodeEntry() + R"(,
        {["type"] = "AtomAnimAlpha", ["id"] = "n", ["duration"] = 300, ["startValue"] = 0},
        {["type"] = "AtomAnimRotate", ["id"] = "n", ["duration"] = 500, ["animType"] = 2, ["startValue"] = 0,
         ["endValue"] = 360},
        {["type"] = "AtomAnimTranslateX", ["id"] = "n", ["duration"] = 100, ["startValue"] = 0, ["endValue"] = 5,
         ["autoPlay"] = false})");
    EXPECT_FALSE(widget(animation).getVisible()) << "hidden until an atom starts";
    advance(50ms);
    EXPECT_TRUE(widget(animation).getVisible());
    // Now at 450 ms: the fade is over, but the turn still has 50 ms of its first round to go.
    advance(400ms);
    EXPECT_EQ(finishes, 0) << "the loop has not yet run once";
    advance(200ms);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(widget(animation).getVisible()) << "the loop still plays on it";
    // Several more rounds of the loop pass here, and they must not report the finish again.
    advance(2s);
    EXPECT_EQ(finishes, 1);
    // Index 3 is the translate, the third atom of the table.
    EXPECT_EQ(animation.getAnim(3)->isPlaying(), false) << "not auto-played";
    animation.stop();
    EXPECT_EQ(angle(widget(animation)), 0) << "a stopped atom leaves the node's own values";
}

// The value 1e20 exceeds even a 64-bit integer, and 1e10 exceeds a 32-bit one. Such numbers must
// be limited rather than wrap to something negative or small: a wrapped delay could start the
// translate at once, and a wrapped count could stop the hops or the frames.
TEST_F(AtomAnimTest, TimesAndCountsBeyondAnyIntegerWaitAndRunAsTheySay) {
    AtomAnimNode& animation = play(nodeEntry() + R"(,
        {["type"] = "AtomAnimTranslateX", ["id"] = "n", ["delay"] = 100000000000000000000, ["duration"] = 10,
         ["startValue"] = 0, ["endValue"] = 5},
        {["type"] = "AtomAnimFrameSolid", ["id"] = "n", ["delay"] = 10, ["iterator"] = 100000000000000000000},
        {["type"] = "AtomAnimFrame", ["id"] = "n", ["delay"] = 20, ["duration"] = 3600000,
         ["num"] = 100000000000000000000},
        {["type"] = "AtomAnimJump", ["id"] = "n", ["duration"] = 2000, ["timesX"] = 0, ["timesY"] = 10000000000,
         ["jumpY"] = 50})");
    advance(1s);
    EXPECT_GT(hopY(widget(animation)), 0) << "it hops as often as an int can count";
    EXPECT_EQ(animation.getAnim(1)->isPlaying(), false) << "still waiting";
    EXPECT_TRUE(animation.getAnim(3)->isPlaying());
    // The run of 3600000 ms is the longest accepted. Even spread over an hour, a count near the
    // largest int passes hundreds of frames per millisecond, so the index is well above 0 after
    // one second.
    EXPECT_GT(frame(widget(animation)), 0) << "it runs over as many frames as an int holds";
    // The translate is still waiting, and an atom that waits keeps the node from finishing.
    EXPECT_EQ(finishes, 0);
}

// The translate moves the pose and the solid sets the layout position, so both can act on x and
// still be read separately.
TEST_F(AtomAnimTest, PausingHoldsEveryAtomAndLosesNoStep) {
    AtomAnimNode& animation = play(nodeEntry() + R"(,
        {["type"] = "AtomAnimTranslateX", ["id"] = "n", ["duration"] = 1000, ["startValue"] = 0, ["endValue"] = 100},
        {["type"] = "AtomAnimPosSolid", ["id"] = "n", ["delay"] = 800, ["posX"] = 7})");
    advance(500ms);
    const double midway = offsetX(widget(animation));
    // Two pauses overlap: the node's own and the engine's. The engine resumes first, and the
    // checks that follow show that this does not wake a node that was paused by itself.
    animation.pause();
    engine.post(engine::input::Pause{});
    advance(3s);
    engine.post(engine::input::Resume{});
    // Exact equality is intended: not even one step may slip in during the three seconds.
    EXPECT_EQ(offsetX(widget(animation)), midway);
    EXPECT_EQ(ownX(widget(animation)), 0) << "the pending solid waits too";
    animation.resume();
    // Played time is now 500 + 400 = 900 ms, past the solid's 800 ms delay but short of the
    // translate's 1000 ms. The 3 s pause does not count.
    advance(400ms);
    EXPECT_EQ(ownX(widget(animation)), 7);
    EXPECT_EQ(finishes, 0);
    // At 1100 ms of played time the translate has reached its end, and the single finish is
    // reported.
    advance(200ms);
    EXPECT_EQ(offsetX(widget(animation)), 100);
    EXPECT_EQ(finishes, 1);
}

TEST_F(AtomAnimTest, ANodeReleasedInItsOwnEndCallbackGoesCleanly) {
    AtomAnimNode& animation = play(nodeEntry() + R"(,
        {["type"] = "AtomAnimAlpha", ["id"] = "n", ["duration"] = 100, ["startValue"] = 0})");
    // A weak handle is needed because the reference itself cannot tell whether the node is gone.
    core::Weak<AtomAnimNode> handle(animation);
    // Replaces the counting event that play installed; were both to run, the count would be 2. The
    // counter is raised after the release, so the callback's captures must outlive that call.
    animation.setEvent({animation, [&animation, this] {
                            animation.release();
                            ++finishes;
                        }});
    advance(300ms);
    EXPECT_EQ(finishes, 1);
    // The handle is already empty here, before the extra steps in which the memory is freed.
    EXPECT_FALSE(handle);
    step(2); // the memory goes between frames
}

// Builds the node without the helper, which would switch auto-release off and start at once. With
// no atoms there is nothing to wait for, so the node finishes as soon as its 200 ms delay is over.
TEST_F(AtomAnimTest, AnAutoReleasedNodeWithoutAtomsGoesAtItsDelayedStart) {
    auto module = atom::readModule(fmt::format("t = {{{}}}", nodeEntry()));
    // The result of readAnimation is a temporary, so it must be used within this one statement.
    auto node = loadAnimation(std::get<AnimationSpec>(readAnimation(std::get<atom::Module>(module).table)));
    AtomAnimNode& animation = root().addChild(std::move(node));
    core::Weak<AtomAnimNode> handle(animation);
    animation.setEvent({root(), [this] { ++finishes; }});
    animation.playAfter(200ms);
    advance(300ms);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(handle);
}

// The number after the node is the slot that holds the prop. Giving an ease, or std::nullopt for a
// straight run, also decides what happens when that slot is taken.
TEST_F(AtomAnimTest, AnEasedPropRefusesATakenSlotWhereAStraightOneReplacesIt) {
    core::DrawingBase& node = root().add<ui::Node>();
    const core::AtomChannel x{0, 100};
    // The result has one entry per channel passed, in the same order, with null for a channel that
    // is not animated. A refusal is an empty result instead, so callers must check the size before
    // indexing.
    const auto first = core::addAtomPropEase(node, 4, core::AtomPropType::Translate, {.duration = 1000ms},
                                             core::Ease::BackOut, std::array{x, core::AtomChannel{}});
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(first[0], nullptr);
    EXPECT_EQ(first[1], nullptr) << "an axis without its ends is not animated";
    EXPECT_TRUE(
        core::addAtomPropEase(node, 4, core::AtomPropType::Transparency, {}, core::Ease::SinIn, std::array{x}).empty());
    // The refused call must leave the earlier prop in place, not just return nothing.
    EXPECT_NE(dynamic_cast<core::PropTranslate*>(node.getProp(4)), nullptr);
    // Same slot and type as the refused call, but without an ease: this time the translate gives
    // way to the fade.
    EXPECT_EQ(core::addAtomPropEase(node, 4, core::AtomPropType::Transparency, {}, std::nullopt, std::array{x}).size(),
              1u);
    EXPECT_NE(dynamic_cast<core::PropTransparency*>(node.getProp(4)), nullptr);
    EXPECT_TRUE(core::addAtomPropEase(node, 5, core::AtomPropType::Color, {}, std::nullopt,
                                      std::array{core::AtomChannel{}, core::AtomChannel{}})
                    .empty())
        << "no channel, no prop";
    EXPECT_FALSE(node.hasProp(5));
}

// Covers both bounds on the channel count, then the two ways to remove a prop: by the prop object
// and by its slot.
TEST_F(AtomAnimTest, TheGeneralEasedPropTakesOneToFourChannelsAndReleasesByItsProp) {
    core::DrawingBase& node = root().add<ui::Node>();
    const core::AtomChannel from0{0, 100};
    const auto clip = core::addAtomPropEase(node, 1, core::AtomPropType::Clip, {.duration = 100ms}, core::Ease::SinIn,
                                            std::array{from0, from0, from0, from0});
    ASSERT_EQ(clip.size(), 4u);
    EXPECT_TRUE(std::ranges::none_of(clip, [](const core::AnimBase* anim) { return anim == nullptr; }));
    EXPECT_NE(dynamic_cast<core::PropClip*>(node.getProp(1)), nullptr);

    // One channel over the limit and, below, none at all. Both must be refused before anything is
    // attached, so slot 2 stays empty.
    const auto five = std::vector<core::AtomChannel>(5, from0);
    EXPECT_TRUE(core::addAtomPropEase(node, 2, core::AtomPropType::Clip, {}, core::Ease::SinIn, five).empty());
    EXPECT_TRUE(core::addAtomPropEase(node, 2, core::AtomPropType::Clip, {}, std::nullopt, {}).empty());
    EXPECT_FALSE(node.hasProp(2));

    // An extra channel is not an error here: the result keeps the length of the input and holds
    // null in the surplus place.
    const auto fade = core::addAtomPropEase(node, 3, core::AtomPropType::Transparency, {.duration = 100ms},
                                            core::Ease::SinIn, std::array{from0, from0});
    ASSERT_EQ(fade.size(), 2u);
    EXPECT_EQ(fade[1], nullptr) << "a fade has one channel";

    const core::PropBase& held = *node.getProp(1);
    EXPECT_TRUE(core::removeAtomPropEaseByID(node, held));
    EXPECT_FALSE(node.hasProp(1));
    // The same type as the fade in slot 3 but a different object, so a removal that matched by
    // type would wrongly take that fade. The removal of slot 3 below shows that it is still there.
    const core::PropTransparency stray(core::Channel(1.0));
    EXPECT_FALSE(core::removeAtomPropEaseByID(node, stray)) << "a prop that the drawing does not hold";
    EXPECT_TRUE(core::removeAtomPropEase(node, 3));
    // The slot is empty by now, and removing from an empty slot reports false.
    EXPECT_FALSE(core::removeAtomPropEase(node, 3));
}

// Without a size the position is the screen's centre itself. With one, half the size is taken off
// the point: 300 - 100 / 2 = 250 and 200 - 60 / 2 = 170.
TEST_F(AtomAnimTest, ThePlacedFormPutsTheMiddleOfTheAnimationAtThePointOrTheScreensCentre) {
    AtomAnimNode* centred = AtomAnimManagerEx::playAnim("atomAnimTable/fx/coin_burst", {.autoRelease = false});
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(centred->getPos(), core::display().center());
    AtomAnimNode* placed = AtomAnimManagerEx::playAnim(
        "atomAnimTable/fx/coin_burst", {.pos = core::Vec2{300, 200}, .size = {100, 60}, .parent = &root(), .level = 3});
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->getPos(), (core::Vec2{250, 170}));
    EXPECT_EQ(placed->getLevel(), 3);
    // No autoRelease was passed for this one, so it shows the default.
    EXPECT_TRUE(placed->isAutoRelease());
    EXPECT_EQ(AtomAnimManagerEx::playAnim("atomAnimTable/fx/no_such"), nullptr);
}

// Each entry is valid table text, so readModule must accept it and the refusal must come from
// readAnimation. The messages are compared in full, so rewording one means changing it here too.
TEST_F(AtomAnimTest, ATableThatIsNoAnimationIsRefusedWithItsReason) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({["type"] = "AtomAnimWobble"})", "cannot find anim type: AtomAnimWobble"},
        {R"({["typeName"] = "Button", ["name"] = "b"})", "node \"b\" is of no known kind: \"Button\""},
        {R"({["name"] = "a", {["type"] = "AtomAnimAlpha"}})", "node \"a\" holds an atom"},
        {R"({["type"] = "AtomAnimAlpha", ["duration"] = "long"})", "duration of a AtomAnimAlpha is not a number"},
        {R"(7)", "the animation holds something that is not a table"},
        {R"({["type"] = "AtomAnimScale", ["duration"] = 3600001})", "a run of a AtomAnimScale is longer than an hour"},
    };
    for (const auto& [entries, reason] : cases) {
        auto module = atom::readModule("t = {" + entries + "}");
        ASSERT_TRUE(std::holds_alternative<atom::Module>(module)) << entries;
        const auto animation = readAnimation(std::get<atom::Module>(module).table);
        ASSERT_TRUE(std::holds_alternative<std::string>(animation)) << entries;
        EXPECT_EQ(std::get<std::string>(animation), reason);
    }
}

// Numbering starts at 1, not 0. A width pads as in printf, with zeros for %02d and spaces for %3d,
// and a doubled percent sign yields one.
TEST_F(AtomAnimTest, AFramePatternTakesOneWholeNumberAndNoOtherDirective) {
    EXPECT_EQ(frameNames("fx/star_%02d.png", 3),
              (std::vector<std::string>{"fx/star_01.png", "fx/star_02.png", "fx/star_03.png"}));
    EXPECT_EQ(frameNames("100%%_%d", 2), (std::vector<std::string>{"100%_1", "100%_2"}));
    EXPECT_EQ(frameNames("%3d", 1), std::vector<std::string>{"  1"});
    // These cover other conversions, two numbers in one pattern, no number, a lone percent sign, a
    // precision and a three-digit width. Each must give no list at all rather than a partial one.
    for (const char* refused : {"%s.png", "%d_%d", "%n", "%x", "plain.png", "%", "%05.2d", "%123d"})
        EXPECT_EQ(frameNames(refused, 2), std::nullopt) << refused;
}

// The two records differ only in their last flag. The second is a plain name, which takes its
// source from the record before it.
TEST_F(AtomAnimTest, APlainFrameTakesTheAtlasOfTheRecordBeforeIt) {
    const std::string file = imageFile({8, 8});
    // The atlas named for the node does not exist, so getting two images shows that the second
    // record followed the first and not the node.
    AnimFrameSpec spec{.frames = {{file, std::nullopt, true}, {file, std::nullopt, false}},
                       .packFile = std::string("no/such/atlas")};
    auto frames = loadAnimFrame(spec);
    ASSERT_TRUE(frames) << "a record without a pack makes both plain files, whatever the node names";
    EXPECT_EQ(dynamic_cast<ui::Images&>(*frames).getImageCount(), 2);
    // A spec without frames gives a null result, which callers must check.
    EXPECT_FALSE(loadAnimFrame({}));
}

// Plays a table from the data tree with its default auto-release. The event is tied to the root,
// which outlives the animation.
TEST_F(AtomAnimTest, AnAnimationOfTheDataTreePlaysByItsPathAndGoesWhenItHasPlayed) {
    AtomAnimNode* played = AtomAnimManager::playAnim(
        "atomAnimTable/fx/coin_burst",
        {.pos = core::Vec2{640, 360}, .level = 7, .onComplete = {root(), [this] { ++finishes; }}});
    ASSERT_NE(played, nullptr);
    core::Weak<AtomAnimNode> handle(played);
    EXPECT_EQ(played->getLevel(), 7);
    EXPECT_EQ(played->getAnimNum(), 6);
    // Long enough for all six atoms to end, after which the node has reported once and is gone.
    advance(1500ms);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(AtomAnimManager::playAnim("atomAnimTable/fx/no_such"), nullptr);
    EXPECT_EQ(AtomAnimManager::playAnim(""), nullptr);
}

// A table that failed to load is tried again on the next play, while one that loaded is kept until
// it is forgotten.
TEST_F(AtomAnimTest, ADamagedTablePlaysNothingUntilItIsReadAgain) {
    const std::string folder = engine.paths().folder(engine::Folder::Temp) + "tables/";
    // The folder must exist before the first write, because std::ofstream does not create
    // directories.
    std::filesystem::create_directories(folder + "atomAnimTable");
    engine.paths().pushFrontSearchPath(engine::Folder::Script, folder);
    // The stream is a temporary, so it is flushed and closed when the statement ends, before the
    // next call reads the file.
    const auto write = [&](const std::string& text) { std::ofstream(folder + "atomAnimTable/spark.table") << text; };
    write("spark = {");
    EXPECT_EQ(AtomAnimManager::playAnim("atomAnimTable/spark"), nullptr);
    write("spark = {}");
    EXPECT_NE(AtomAnimManager::playAnim("atomAnimTable/spark"), nullptr) << "a refusal is not kept";
    write("other = {}");
    // Needed because the good table is held by now; without this the changed file would not be
    // read.
    AtomAnimManager::forget("atomAnimTable/spark");
    EXPECT_EQ(AtomAnimManager::table("atomAnimTable/spark"), nullptr) << "the file must define its own name";
}

TEST_F(AtomAnimTest, ALayoutHoldsAnImageSeriesByItsPattern) {
    installAtomRuntime();
    // The pattern below expects 1.png to 3.png in one folder, so the test depends on imageFile
    // numbering its files in that way. Another call before these would not hurt, but one fewer
    // would leave the series short.
    const std::string first = imageFile({8, 8});
    imageFile({8, 8});
    imageFile({8, 8});
    const std::string folder = first.substr(0, first.rfind('/') + 1);
    const auto layout = ui::parseLayout(
        fmt::format(R"(<View name="top"><AnimFrame name="stars" file="{}%d.png" imageNum="3"/></View>)", folder),
        "stars.xml");
    auto& top = root().addChild(ui::SceneLoader::load(layout));
    EXPECT_EQ(top.find<ui::Images>("stars").getImageCount(), 3);

    // Parsing stands outside the check, so the layout itself must be accepted and the error must
    // come from loading it.
    const auto refused = ui::parseLayout(R"(<AnimFrame name="bad" file="%s.png" imageNum="3"/>)", "bad.xml");
    EXPECT_THROW(auto built = ui::SceneLoader::load(refused), ui::LayoutError);
}

// The middle frame uses file, a name that would belong to an atlas, between two that use path. The
// atlas does not exist, so a count of three shows that the middle one was loaded as a file.
TEST_F(AtomAnimTest, ALayoutListsTheFramesOfAnImageSeriesWithTheirFormatAndFilter) {
    installAtomRuntime();
    const std::string file = imageFile({8, 8});
    const auto layout = ui::parseLayout(fmt::format(R"(<AnimFrame name="stars" packFile="no/such/atlas" fmt="3"
        filter="0"><Frame path="{0}"/><Frame file="{0}"/><Frame path="{0}"/></AnimFrame>)",
                                                    file),
                                        "stars.xml");
    auto& stars = dynamic_cast<ui::Images&>(root().addChild(ui::SceneLoader::load(layout)));
    EXPECT_EQ(stars.getImageCount(), 3) << "a record without a pack makes the plain name after it a file too";
    EXPECT_TRUE(stars.getChildren().empty()) << "the frames are no widgets";
    EXPECT_EQ(stars.getRes<core::ResImage>().getFormat(), core::kRGB565);
    EXPECT_EQ(stars.getRes<core::ResImage>().getFilter(), core::kFilterNearest);

    // Without a filter of its own a frame takes the run's default, as every image does.
    core::ResImage::setFilterPicker([](const std::string&, const std::string&) { return core::kFilterNearest; });
    const auto plain =
        ui::parseLayout(fmt::format(R"(<AnimFrame name="plain"><Frame path="{}"/></AnimFrame>)", file), "plain.xml");
    auto& picked = dynamic_cast<ui::Images&>(root().addChild(ui::SceneLoader::load(plain)));
    EXPECT_EQ(picked.getRes<core::ResImage>().getFilter(), core::kFilterNearest);

    // In order: an unknown format, an unknown filter, a child that is not a Frame, a frame with
    // both path and file, a pattern together with listed frames, and no frames at all. Parsing and
    // loading share the check, so either may raise the error.
    for (const char* refused : {R"(<AnimFrame name="a" fmt="9"><Frame path="x.png"/></AnimFrame>)",
                                R"(<AnimFrame name="a" filter="2"><Frame path="x.png"/></AnimFrame>)",
                                R"(<AnimFrame name="a"><Image file="x.png"/></AnimFrame>)",
                                R"(<AnimFrame name="a"><Frame path="x.png" file="y.png"/></AnimFrame>)",
                                R"(<AnimFrame name="a" file="%d.png" imageNum="1"><Frame path="x.png"/></AnimFrame>)",
                                R"(<AnimFrame name="a"/>)"})
        EXPECT_THROW(auto built = ui::SceneLoader::load(ui::parseLayout(refused, "a.xml")), ui::LayoutError) << refused;
}

} // namespace
} // namespace effects
