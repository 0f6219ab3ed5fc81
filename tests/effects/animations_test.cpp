/*
 * Plays the game's visual effects and checks their timing, their geometry and their clean-up.
 * Effects are added to a screen that can be destroyed at any moment; most tests advance the clock
 * to just before and just after an expected end and count the children that remain. The middle
 * part measures chat bubbles, whose text must stay inside the body whichever way the tail points.
 * The last part covers the batches and particle emitters, which keep many moving quads in one
 * mesh.
 */
#include "core/anim.h"
#include "core/image_source.h"
#include "core/props.h"
#include "effects/alarm_notice.h"
#include "effects/anim_add_money.h"
#include "effects/anim_batch.h"
#include "effects/anim_chat.h"
#include "effects/anim_curve.h"
#include "effects/anim_face.h"
#include "effects/anim_frame.h"
#include "effects/anim_sprite.h"
#include "effects/animation_friend.h"
#include "effects/animation_particles.h"
#include "effects/particle_kinds.h"
#include "support/runtime_test.h"
#include "ui/image.h"
#include "ui/text.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace effects {
namespace {

/// The frame names of a face in the expression map, as the rooms build them.
std::function<std::string(int)> faceFrames(int face) {
    // Face 9 and frame 1 give "expression-Magic9001.png": the face number is followed directly by
    // a frame number of three digits.
    return [face](int frame) { return fmt::format("expression-Magic{}{:03}.png", face, frame); };
}

class EffectsTest : public support::RuntimeTest {
protected:
    // The members read the live counters at the moment a Counts is made. One taken earlier can
    // therefore be compared with a fresh Counts{} to find anything that was left over.
    struct Counts {
        int drawings = core::LiveCount<core::DrawingBase>::count();
        int animators = core::LiveCount<core::AnimBase>::count();
        int props = core::LiveCount<core::PropBase>::count();
        int resources = core::LiveCount<core::ResBase>::count();
        bool operator==(const Counts&) const = default;
    };

    /// A screen of its own, as a room would be, that can go at any moment.
    core::DrawingBase& screen() { return root().add<ui::Node>(); }

    // Effects remove themselves from their parent, so the number of children tells how many are
    // still playing.
    int childCount(const core::DrawingBase& node) const { return static_cast<int>(node.getChildren().size()); }
};

TEST_F(EffectsTest, OneShotAnimationsRemoveThemselvesInTime) {
    core::DrawingBase& room = screen();
    room.add<AnimAddMoney>().play({.money = -1500, .pos = core::Vec2{220, 100}});
    room.add<AnimChat>().play({.chatInfo = "สวัสดีจ้า!", .seat = 1});
    room.add<AnimFace>().play({.faceName = faceFrames(9), .num = 3, .playCount = 1});
    EXPECT_EQ(childCount(room), 3);
    auto& money = dynamic_cast<AnimAddMoney&>(*room.getChildren()[0]);
    EXPECT_EQ(childCount(*money.getChildren()[0]), 5) << "minus sign and four digits";
    auto& least = root().add<AnimAddMoney>();
    // The lowest value has no positive counterpart in its own type, so the digits cannot come from
    // simply negating it: 19 digits and the minus sign make 20.
    least.play({.money = std::numeric_limits<base::Chips>::min()});
    EXPECT_EQ(childCount(*least.getChildren()[0]), 20);

    advance(800ms);
    EXPECT_EQ(childCount(room), 3);
    // 1,700 ms have passed now, beyond the face and the bubble but short of the money.
    advance(900ms); // the face (840 ms) and the bubble (1,500 ms) have gone
    EXPECT_EQ(childCount(room), 1);
    advance(400ms); // the money goes at 2,000 ms
    EXPECT_EQ(childCount(room), 0);
}

TEST_F(EffectsTest, AFaceWithAMissingFrameGoesAtOnceAndWithoutCompleting) {
    core::DrawingBase& room = screen();
    int completed = 0;
    // The effect is already destroyed when play() returns, because a frame is missing; a caller
    // must not hold on to the reference that add() gave.
    room.add<AnimFace>().play({.faceName = faceFrames(99), .num = 2, .onComplete = {room, [&] { ++completed; }}});
    EXPECT_EQ(childCount(room), 0);
    room.add<AnimFace>().play(
        {.faceName = faceFrames(1), .num = 2, .playCount = 7, .onComplete = {room, [&] { ++completed; }}});
    // Stops 60 ms short of the end, so an early completion would be caught here.
    advance(2100ms);
    EXPECT_EQ(completed, 0);
    advance(100ms); // 2 frames 7 times go at 2,160 ms
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(childCount(room), 0);
}

TEST_F(EffectsTest, FramesAndSpritesEndOrCycleAsTold) {
    const core::AtlasMap& faces = core::atlas(AnimFace::kFrameMap);
    core::DrawingBase& room = screen();
    int ends = 0;
    // The frames of face 1 are "expression-Magic1001.png" and on; as a stem with "_1.png" the map has none.
    auto& empty = room.add<animFrame>("nothing", faces, animFrame::Options{.deltaTime = 80ms});
    EXPECT_EQ(childCount(empty), 0);

    auto& sprite = room.add<AnimSprite>(
        faces,
        std::vector<std::string>{"expression-Magic1001.png", "expression-Magic1002.png", "expression-Magic1001.png"},
        10ms);
    // The times are moments counted from the start, not the length of each frame: read as lengths
    // they would end at 350 ms, but the end is heard by 300. In between, the second picture shows
    // from 100 ms on.
    sprite.playTimeList({100ms, 250ms}, {room, [&] { ++ends; }});
    advance(200ms);
    EXPECT_EQ(sprite.getSprite().getImageIndex(), 1);
    advance(100ms);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(sprite.getSprite().getImageIndex(), 1) << "the third frame is never shown";
    // An empty list is refused at construction, since the sprite would have no first picture.
    EXPECT_THROW(room.add<AnimSprite>(faces, std::vector<std::string>{}), std::invalid_argument);
}

TEST_F(EffectsTest, ParentGoingFirstSilencesEveryEffect) {
    core::DrawingBase& room = screen();
    int completed = 0;
    // The completion belongs to root(), which outlives the room. If it stays silent, that is
    // because the effect itself went, not because the callback's owner did.
    room.add<AnimFace>().play(
        {.faceName = faceFrames(2), .num = 8, .playCount = 2, .onComplete = {root(), [&] { ++completed; }}});
    room.add<AnimAddMoney>().play({.money = 500});
    AnimationFriend(room).play(PropId::Bomb, {100, 400}, {900, 100});
    auto& batch = room.add<QuadBatch>(core::atlas("pintu/chip"), "chip.png");
    batch.move(batch.add({}), {.duration = 500ms, .callback = {root(), [&] { ++completed; }}});
    advance(300ms);
    // Comes while the face, the money, the flying prop and the batch are all still under way; the
    // five seconds after it are longer than any of them would need.
    room.destroy();
    advance(5s);
    EXPECT_EQ(completed, 0);
}

TEST_F(EffectsTest, ReplayingEffectsAcrossAScreenChangeLeavesNothingBehind) {
    const auto playAll = [&](core::DrawingBase& room) {
        room.add<AnimAddMoney>().play({.money = 1200});
        room.add<AnimChat>().play({.chatInfo = "ใจเย็นๆนะ!", .seat = 10});
        room.add<AnimFace>().play({.faceName = faceFrames(11), .num = 12});
        const AnimationFriend props(room);
        for (int id = 2001; id <= 2012; ++id)
            props.play(id, {100, 500}, {id % 2 ? 900.f : 150.f, 120});
        props.play(PropId::AddFriend, {100, 500}, {900, 120});
        AnimationParticles::playDropCoin();
        AnimationParticles::playDropSnow();
        AlarmNotice::play("ok", {.loading = true});
    };
    // The first round makes what lasts the run: the particle manager, the maps, the pictures.
    core::DrawingBase& warmUp = screen();
    playAll(warmUp);
    advance(6s);
    warmUp.destroy();
    AnimationParticles::stopDropSnow();
    // Each round ends with the same calls and the same waits, so that the two counts are taken in
    // the same state. A finished coin shower stays as a node, which makes one belong to both
    // counts.
    AnimationParticles::playDropCoin();
    advance(4s);
    step(2);
    // Taken after the warm-up; from here on each drawing, animator, prop and resource that is
    // added must also go.
    const Counts before;

    core::DrawingBase& first = screen();
    playAll(first);
    advance(500ms);
    first.destroy(); // the screen changes mid-flight
    core::DrawingBase& second = screen();
    playAll(second);
    advance(6s);
    second.destroy();
    AnimationParticles::stopDropSnow();
    AnimationParticles::playDropCoin();
    advance(4s);
    step(2);
    EXPECT_EQ(Counts{}, before);
}

TEST_F(EffectsTest, FlightPathsFollowTheirCurves) {
    const auto arc = AnimCurve::createParabolaCurve({100, 400}, {700, 400}, 20, 55);
    // 55 steps need 56 points, since both ends are in the list.
    ASSERT_EQ(arc.size(), 56u);
    EXPECT_EQ(arc.front(), (core::Vec2{100, 400}));
    EXPECT_EQ(arc.back(), (core::Vec2{700, 400}));
    // With two steps, entry 1 is the middle of the flight.
    EXPECT_NEAR(AnimCurve::createParabolaCurve({100, 400}, {700, 400}, 220, 2)[1].y, 420, 0.01);
    EXPECT_NEAR(AnimCurve::createParabolaCurve({600, 500}, {200, 100}, 220, 2)[1].y, 270, 0.01);

    // Here the count is the number of points. The start is in the list and the end is not: point i
    // lies at i / 20 of the way.
    const auto line = AnimCurve::createLineCurve({100, 100}, {60, 300}, 20);
    ASSERT_EQ(line.size(), 20u);
    // The target lies to the left, so x stays at 100 and only y moves: 100 + 200 * 10 / 20 = 200.
    EXPECT_EQ(line[10], (core::Vec2{100, 200})) << "to the left it goes straight down";
    const auto slope = AnimCurve::createLineCurve({0, 0}, {100, 200}, 4);
    // The last of four points stands at three quarters of the way, (75, 150).
    EXPECT_EQ(slope.back(), (core::Vec2{75, 150})) << "the end itself is not in the list";
}

TEST_F(EffectsTest, APropFliesThenPlaysItsFramesAndGoes) {
    core::DrawingBase& room = screen();
    const AnimationFriend props(room);
    // An id that no prop has is ignored, and nothing is added to the room.
    props.play(2013, {}, {500, 0});
    EXPECT_EQ(childCount(room), 0);

    props.play(PropId::Bomb, {100, 400}, {700, 400});
    core::DrawingBase& bomb = *room.getChildren().at(0);
    auto& flying = *bomb.getChildren().at(0);
    advance(420ms);
    EXPECT_TRUE(flying.getVisible());
    EXPECT_GT(flying.getPos().x, 200);
    advance(500ms); // 55 steps of 15 ms land it
    // The flying picture is hidden rather than removed, so it keeps its place as the first child
    // and the effect at the seat becomes the second.
    EXPECT_FALSE(flying.getVisible());
    ASSERT_EQ(childCount(bomb), 2);
    // The picture at the seat starts 30 units left of and above the end point.
    EXPECT_EQ(bomb.getChildren()[1]->getPos(), (core::Vec2{670, 370}));
    advance(3700ms);
    // With the two repeats that makes 19 showings of 200 ms, or 3,800 ms after the landing.
    EXPECT_EQ(childCount(room), 0) << "17 frames of 200 ms, the first and the last twice";
}

TEST_F(EffectsTest, TheFriendRequestsSecondLetterLandsCornerFirstAndSwellsAboutItsMiddle) {
    core::DrawingBase& room = screen();
    AnimationFriend(room).play(PropId::AddFriend, {100, 500}, {600, 200});
    advance(825ms); // the arc lands
    core::DrawingBase& request = *room.getChildren().at(0);
    ASSERT_EQ(childCount(request), 2);
    core::DrawingBase& letter = *request.getChildren()[1];
    // The end point of the flight, (600, 200), moved by (12, 26).
    const core::Vec2 end{612, 226};
    EXPECT_EQ(letter.getPos(), end) << "its top-left corner on the end point";
    EXPECT_EQ(letter.getSize(), request.getChildren()[0]->getSize()) << "the same letter as the one in flight";
    // Computed from the size before the swelling, so that it can serve as the fixed point for the
    // check below.
    const core::Vec2 middle = end + letter.getSize().center();

    advance(300ms);
    const core::Rect grown = core::visibleRect(letter);
    EXPECT_GT(grown.width, letter.getSize().width * 1.2F);
    // Growth from the corner would push the centre right and down; within one unit it must stay
    // where it was.
    EXPECT_NEAR(grown.center().x, middle.x, 1);
    EXPECT_NEAR(grown.center().y, middle.y, 1);
}

TEST_F(EffectsTest, EveryPropStaysItsOwnTimeAtTheSeat) {
    // After an arc of 55 steps of 15 ms, each effect stays as long as its motion or its frames need.
    constexpr std::pair<PropId, core::Millis> kStays[] = {
        {PropId::Egg, 1680ms},       {PropId::PourWater, 1500ms}, {PropId::Rose, 3200ms},  {PropId::Kiss, 1600ms},
        {PropId::Cheers, 2800ms},    {PropId::Tomato, 3200ms},    {PropId::Dog, 3000ms},   {PropId::Hammer, 1530ms},
        {PropId::Bomb, 3800ms},      {PropId::Tissue, 4040ms},    {PropId::Ghost, 3600ms}, {PropId::Pumpkin, 4050ms},
        {PropId::AddFriend, 1680ms},
    };
    core::DrawingBase& room = screen();
    for (const auto& [id, stay] : kStays) {
        AnimationFriend(room).play(id, {100, 500}, {900, 120});
        // Looks 20 ms before the expected end and again 50 ms after it. This narrow window catches
        // an effect that takes over another one's duration, and the room must be empty before the
        // next prop is played.
        advance(825ms + stay - 20ms);
        EXPECT_EQ(childCount(room), 1) << static_cast<int>(id);
        advance(70ms);
        EXPECT_EQ(childCount(room), 0) << static_cast<int>(id);
    }
}

TEST_F(EffectsTest, TheKissHeartRisesAgainEachPeriodAndDoesNotSinkBack) {
    core::DrawingBase& room = screen();
    AnimationFriend(room).play(PropId::Kiss, {100, 500}, {900, 300});
    advance(825ms); // the arc lands
    core::DrawingBase& kiss = *room.getChildren().at(0);
    ASSERT_EQ(childCount(kiss), 3);
    core::DrawingBase& heart = *kiss.getChildren()[2];
    // The heart starts 50 units below the seat's end point.
    const float seat = 300 + 50;
    advance(700ms); // three quarters into the second rise of 400 ms
    // A rise is 100 units, so three quarters of it put the heart 75 above its start. If it sank
    // back in the second period, it would stand only 25 above.
    EXPECT_NEAR(core::visibleRect(heart).y, seat - 75, 8);
}

// Seat 7's bubble opens to its right, with the tail of 15 units on its left before the margin.
TEST_F(EffectsTest, OnlySeatTenWidensTheBubblesMargins) {
    constexpr std::pair<int, float> kMargins[] = {{10, 30}, {11, 15}, {1, 15}, {7, 15 + 15}};
    for (const auto& [seat, margin] : kMargins) {
        auto& chat = screen().add<AnimChat>();
        chat.play({.chatInfo = "ok", .seat = seat});
        // Goes down by position, from the chat to the bubble to the text's holder to the text, so
        // it depends on how the bubble is nested; textOf() below searches instead.
        const core::DrawingBase& text = *chat.getChildren().at(0)->getChildren().at(0)->getChildren().at(0);
        EXPECT_EQ(text.getPos().x, margin) << "seat " << seat;
    }
}

// Where each way of the tail leaves a bubble's body, in the bubble's own units.
struct BubbleBody {
    AnimChat::Tail tail;
    core::Rect body;
};
// Left and Right have the same body width, 259, and differ in where it starts: the tail takes 15
// units from one side or the other. The two top tails push the body down by 14 instead, from 3 to
// 17.
constexpr BubbleBody kBubbleBodies[] = {{AnimChat::Tail::Left, {18, 9, 259, 66}},
                                        {AnimChat::Tail::Right, {3, 9, 259, 66}},
                                        {AnimChat::Tail::Center, {3, 3, 274, 64}},
                                        {AnimChat::Tail::TopLeft, {3, 17, 274, 64}},
                                        {AnimChat::Tail::TopRight, {3, 17, 274, 64}}};

// The bubble's text, wherever in the bubble it stands.
const ui::Text* textOf(const core::DrawingBase& node) {
    // Searches depth first and returns the first text it meets, or null if the subtree has none,
    // which is why callers assert before using it.
    if (const auto* found = dynamic_cast<const ui::Text*>(&node))
        return found;
    for (const core::DrawingBase* child : node.getChildren()) {
        if (const ui::Text* text = textOf(*child))
            return text;
    }
    return nullptr;
}

// The body is the bubble less its tail, 14 units and the picture's margin: beside a speaker on the side toward him,
// below him at the top, and elsewhere at the bottom. A line stands in its middle, as far from either end. A short line
// gets a bubble no wider than it needs, on its speaker's side of the full one; the tail in the middle of the bottom
// edge keeps the full width.
TEST_F(EffectsTest, ALineStandsInTheMiddleOfTheBubblesBodyWhicheverWayTheTailPoints) {
    // The width before any narrowing, from which the expected edges below are derived.
    const float full = AnimChat::bubbleSize().width;
    for (const auto& [tail, body] : kBubbleBodies) {
        SCOPED_TRACE(fmt::format("tail {}", int(tail)));
        auto& chat = screen().add<AnimChat>();
        chat.play({.chatInfo = "เร็วหน่อยสิจ๊ะ", .pos = core::Vec2{100, 200}, .tail = tail});
        const ui::Text* text = textOf(chat);
        ASSERT_NE(text, nullptr);
        const core::Rect bubble = chat.getChildren().at(0)->getScreenRect();
        const bool narrowed = tail != AnimChat::Tail::Center;
        // A clear difference is asked for: the short line must save more than 80 units, except
        // with the centred tail, which keeps the full width.
        EXPECT_EQ(bubble.width < full - 80, narrowed) << bubble.width;
        const bool onTheRight = tail == AnimChat::Tail::Right || tail == AnimChat::Tail::TopRight;
        // A bubble with its tail on the right shrinks toward the right, so its right edge stays at
        // 100 + full. The others keep their left edge at 100.
        EXPECT_NEAR(onTheRight ? bubble.right() : bubble.x, onTheRight ? 100 + full : 100, 0.5);
        const float bodyLeft = bubble.x + body.x;
        // The margin on the right does not shrink with the bubble. It is taken from the full-size
        // table and measured back from the actual right edge.
        const float bodyRight = bubble.right() - (full - body.right());
        const core::Rect shown = core::visibleRect(*text);
        EXPECT_NEAR(shown.y + shown.height / 2, 200 + body.y + body.height / 2, 2);
        EXPECT_NEAR(shown.x, bodyLeft + 12, 1);
        // 12 units are kept free at either end, hence 24 in all.
        EXPECT_NEAR(text->getSize().width, bodyRight - bodyLeft - 24, 1);
        EXPECT_LE(text->getTextSize().width, text->getSize().width + 0.5) << "the line fits its body";
    }
}

// A text of two or three lines shows through the body only, from its first line, and scrolls until its last line
// stands at the body's foot, whichever way the tail points.
TEST_F(EffectsTest, ATallTextShowsOnlyInsideTheBubbleAndScrollsToItsLastLine) {
    constexpr std::string_view kTexts[] = {"ฝากเนื้อฝากตัวด้วยน๊า! วันนี้โชคดีมาก",
                                           "ฝากเนื้อฝากตัวด้วยน๊า! วันนี้โชคดีมาก ขอให้ได้ไพ่สวยๆ ทุกตาเลยนะจ๊ะ"};
    const core::Vec2 at{100, 200};
    auto& probe = screen().add<AnimChat>();
    probe.play({.chatInfo = "ก", .pos = at});
    // A single letter gives the height of one line as the font really sets it, so the test need
    // not know the font's measures.
    const float lineHeight = textOf(probe)->getScreenRect().height;
    probe.destroy();
    // What shows of the text is whole lines, so that none waiting its turn is cut through its letters.
    const auto expectWholeLines = [lineHeight](const ui::Text& text) {
        // Divides the visible height by the line height and takes the nearest whole number, so a
        // line cut in half misses by far more than the tolerance of 1.5.
        const float shown = core::visibleRect(text).height;
        EXPECT_NEAR(shown, lineHeight * std::round(shown / lineHeight), 1.5) << "whole lines only";
    };
    for (const auto& [tail, body] : kBubbleBodies) {
        for (const std::string_view line : kTexts) {
            SCOPED_TRACE(fmt::format("tail {} {}", int(tail), line));
            auto& chat = screen().add<AnimChat>();
            chat.play({.chatInfo = std::string(line), .pos = at, .tail = tail});
            const ui::Text* text = textOf(chat);
            ASSERT_NE(text, nullptr);
            // These texts need the whole width, so the table's body applies as it is and only has
            // to be moved to the bubble's place on the screen.
            const core::Rect inside{at.x + body.x, at.y + body.y, body.width, body.height};
            // Measured before scrolling starts; the window below is taken at the same moment and
            // stays the reference afterwards.
            const core::Rect first = text->getScreenRect();
            ASSERT_GT(first.height, 60) << "two lines at least";
            const core::Rect window = core::visibleRect(*text);
            // An intersection equal to the window itself means that the window lies wholly inside
            // the body.
            EXPECT_EQ(window.intersection(inside), window);
            EXPECT_NEAR(first.y, window.y, 0.5) << "the first line at the window's top";
            EXPECT_NEAR(window.y - inside.y, inside.bottom() - window.bottom(), 1) << "the window in the body's middle";
            expectWholeLines(*text);
            // Allows 1,500 ms at rest, 20 ms for each unit of the text's height, and 100 ms to
            // spare. A text 66 units high gets 1,500 + 1,320 + 100 = 2,920 ms, more than enough,
            // because it scrolls by less than its full height.
            advance(1500ms + 20ms * static_cast<int>(std::lround(first.height)) + 100ms);
            const core::Rect last = text->getScreenRect();
            EXPECT_EQ(core::visibleRect(*text).intersection(inside), core::visibleRect(*text));
            // The text has moved up while the window has not: its foot now meets the window's foot
            // as measured before.
            EXPECT_NEAR(last.bottom(), window.bottom(), 0.5) << "the last line at the window's foot";
            expectWholeLines(*text);
            chat.destroy();
        }
    }
}

TEST_F(EffectsTest, BatchedQuadsMoveAndReportEvenWhenTheirCallbackClears) {
    auto& batch = root().add<AnimBacth<int>>(core::atlas("pintu/chip"), "chip.png");
    // Quads are numbered from 1, and the number returned is the handle for the other calls.
    EXPECT_EQ(batch.add("100.png", {10, 20}), 1);
    const core::Rect box = batch.getVertex(1);
    EXPECT_EQ(box.size(), batch.getTexture("100.png").size());
    batch.bind(1, 7);
    EXPECT_EQ(*batch.getBindData(1), 7);

    int reported = 0;
    batch.move(1, {.duration = 300ms, .from = {0, 0}, .to = {300, 0}, .callback = {batch, [&] { ++reported; }}});
    // A second move on the same quad takes the place of the first. If both went on, both would
    // have reported by the last check, and the count would be 2.
    batch.move(1, {.duration = 200ms,
                   .delay = 100ms,
                   .from = {0, 0},
                   .to = {100, 50},
                   .turn = QuadTurn{.toAngle = 90},
                   .callback = {batch, [&] {
                                    ++reported;
                                    // Removes the very quad whose move is reporting and adds
                                    // another while the batch is still handling it, so the batch
                                    // must not go on using the old quad after the callback.
                                    batch.clear();
                                    batch.add({});
                                }}});
    batch.move(5, {.duration = 100ms}); // no such quad
    advance(50ms);
    // The delay lasts until 100 ms. Until then the quad stays at its own x of 10 and does not jump
    // to the move's starting point, 0.
    EXPECT_EQ(batch.getVertex(1).x, 10) << "a delayed move leaves the quad in place";
    advance(300ms);
    EXPECT_EQ(reported, 1) << "the replaced move never reports";
    EXPECT_EQ(batch.count(), 1);
    // The new quad gets number 1 again but must not inherit the 7 that was bound to the old one.
    EXPECT_EQ(batch.getBindData(1), nullptr);
}

TEST_F(EffectsTest, AThousandFlyingChipsAreOneDrawCall) {
    auto& batch = root().add<QuadBatch>(core::atlas("pintu/chip"), "chip.png");
    for (int chip = 0; chip < 1000; ++chip) {
        // Two different pictures from one atlas share a texture, which is what allows a single
        // draw call.
        const int index = batch.add(chip % 2 ? "100.png" : "5000.png", {0, 0});
        batch.move(index, {.duration = 2s,
                           .from = {static_cast<float>(chip % 40) * 30, 0},
                           .to = {static_cast<float>(chip % 40) * 30, 600},
                           .turn = QuadTurn{.toAngle = 360}});
    }
    advance(500ms);
    // Draws the frame, so that the statistics read next describe this scene.
    engine.screenshot();
    EXPECT_EQ(engine.stats().drawCalls, 1);
    // Four corners for each of the 1,000 chips.
    EXPECT_EQ(batch.mesh().vertices.size(), 4000u);
}

TEST_F(EffectsTest, ABlastSpawnsItsBatchTwiceAndEmittersNumberUpwards) {
    ParticleSystem& system = ParticleSystem::getInstance();
    auto blast = system.create(std::string("animation/snow/snow_1.png"), &makeParticle<ParticleSnow>, {}, false,
                               kParticleTypeBlast, 63.7f, {.h = 100, .w = 100});
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast->index(), 1);
    // The fraction is dropped, not rounded: 63.7 gives 63 particles.
    EXPECT_EQ(blast->activeCount(), 63);
    EXPECT_TRUE(blast->isPaused());
    auto second = system.create(std::string("animation/snow/snow_1.png"), &makeParticle<ParticleSnow>);
    EXPECT_EQ(second->index(), 2);
    EXPECT_FALSE(system.create(std::string(), &makeParticle<ParticleSnow>));

    // The tree owns the emitter from here on and blast is empty, so later lines use the returned
    // reference.
    auto& shower = root().addChild(std::move(blast));
    shower.resume();
    step(3);
    // Twice 63: the batch made at creation and a second one after resuming. After that the emitter
    // counts as stopped, although its particles are still there.
    EXPECT_EQ(shower.particleCount(), 126);
    EXPECT_TRUE(shower.isStopped());
    EXPECT_EQ(shower.drawing().mesh().vertices.size(), 126u * 4);

    second.reset();
    // The emitter numbered 2 has been released and the shower still holds 1, so the next one gets
    // 2 again.
    EXPECT_EQ(system.create(std::string("animation/snow/snow_1.png"), &makeParticle<ParticleSnow>)->index(), 2);
}

TEST_F(EffectsTest, AForeverEmitterSpawnsEveryOtherFrameAndReusesDeadSlots) {
    auto emitter = ParticleSystem::getInstance().create(std::string("animation/snow/snow_1.png"),
                                                        &makeParticle<ParticleFireWork>, {50, 50}, false,
                                                        kParticleTypeForever, 5, {.h = 50, .w = 50, .liveTime = 0.5f});
    auto& node = root().addChild(std::move(emitter));
    node.start();
    step(1);
    // One particle after the first frame and a second after two more: a birth every other frame.
    EXPECT_EQ(node.activeCount(), 1);
    step(2);
    EXPECT_EQ(node.activeCount(), 2);
    step(200);
    // Particles live half a second, so far more than five are born in 200 frames. The mesh stays
    // at five only if the places of dead ones are used again.
    EXPECT_LE(node.particleCount(), 5) << "dead slots are taken again before the mesh grows";
}

TEST_F(EffectsTest, TheCoinShowerReplacesItselfAndACoinBouncesOnce) {
    AnimationParticles::playDropCoin();
    step();
    // The first shower has run for a frame by now; the second takes its place instead of joining
    // it, as the count of emitters below confirms.
    AnimationParticles::playDropCoin();
    auto* shower = dynamic_cast<ParticleNode*>(root().getChildByName("particleMoney"));
    ASSERT_NE(shower, nullptr);
    EXPECT_EQ(shower->getLevel(), 60);
    step(2);
    const int coins = shower->particleCount();
    EXPECT_GE(coins, 100);
    EXPECT_LE(coins, 138);
    // Two equal batches always make an even sum; 100 to 138 coins mean 50 to 69 in each.
    EXPECT_EQ(coins % 2, 0) << "the second batch is as large as the first";
    int emitters = 0;
    for (core::DrawingBase* child : root().getChildren())
        emitters += child->getName() == "particleMoney";
    EXPECT_EQ(emitters, 1);
    step(400);
    // The coins are gone while the node itself is still in the tree, so the pointer can still be
    // used here.
    EXPECT_EQ(shower->activeCount(), 0);
}

TEST_F(EffectsTest, TheCentredNoticeCountsDotsAndCallsBackOnlyAtItsTime) {
    int calls = 0;
    AlarmNotice::play("first", {.callBack = {root(), [&] { ++calls; }}});
    // Takes over from the first notice, whose callback must then never run: the total is 10 and
    // not 11.
    AlarmNotice::play("second", {.time = 1000ms, .loading = true, .callBack = {root(), [&] { calls += 10; }}});
    AlarmNotice::play("");
    auto& box = root().find("AlarmNotice");
    EXPECT_EQ(box.getLevel(), 51);
    advance(420ms);
    EXPECT_EQ(box.getChildren().back()->shownText(), ".");
    // Changes the text of the notice that is showing and tells whether there was one. The running
    // time goes on, so the notice still ends by its original second.
    EXPECT_TRUE(AlarmNotice::updateTip("third"));
    advance(1100ms);
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(root().findChildByName("AlarmNotice"), nullptr);
    // Nothing is showing any more, so there is nothing to update; box refers to a destroyed
    // drawing by now and must not be used.
    EXPECT_FALSE(AlarmNotice::updateTip("fourth"));
}

/// A phone's screen, of two pixels a design unit.
class SharpScreenTest : public support::RuntimeTest {
protected:
    // Speeds given in pixels come out halved in design units here, which a screen of one pixel a
    // unit could not show.
    SharpScreenTest() : RuntimeTest({.screen = {2560, 1440}}) {}
};

TEST_F(SharpScreenTest, SnowFallsItsSpeedInPixels) {
    auto& snow = root().addChild(ParticleSystem::getInstance().create(std::string("animation/snow/snow_1.png"),
                                                                      &makeParticle<ParticleSnow>, {}, false,
                                                                      kParticleTypeForever, 1, {.h = 100, .w = 100}));
    snow.start();
    const auto depth = [&] {
        const auto& corners = snow.drawing().mesh().vertices;
        // The mean of two opposite corners is the middle of the quad, which stays the same however
        // the flake is turned. at() throws if no flake has been born yet.
        return (corners.at(0).y + corners.at(2).y) / 2;
    };
    step(2); // born on the first tick, 0.2 pixels down on the second
    const float before = depth();
    step();
    // The mesh is in design units: 2.2 pixels at two pixels a unit are 1.1.
    EXPECT_NEAR(depth() - before, 1.1, 0.01) << "2.2 pixels a tick";
}

} // namespace
} // namespace effects
