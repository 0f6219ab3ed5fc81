/*
 * Checks the mahjong table's animations: the dice, the faces at the seats and the banners with
 * their tiles. The dice and the banners destroy themselves when they end, so the tests hold them
 * by core::Weak and read its emptiness as the end. The faces' owner stays and only drops its
 * sprites, so a plain reference does for it. Each play() is followed by advance(), with times
 * chosen on either side of the moment something changes.
 */
#include "legacy/anims/mahjong/mahjong_anims.h"

#include "support/runtime_test.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace legacy {
namespace {

using namespace std::chrono_literals;

class MahjongAnims : public support::RuntimeTest {};

TEST_F(MahjongAnims, TheDiceCountFromTheBankerToTheEastSeat) {
    base::Random random(7);
    struct Case {
        int east;
        int bank;
        std::vector<int> totals;
    };
    // The banker counts as one, so the total modulo 4 is (east - bank + 1) modulo 4. East 3 from
    // bank 1 gives 3, hence 3, 7 or 11; east 2 from bank 2 gives 1, hence 5 or 9, as two dice
    // cannot show 1.
    for (const Case& seats :
         {Case{3, 1, {3, 7, 11}}, Case{2, 2, {5, 9}}, Case{1, 2, {4, 8, 12}}, Case{2, 1, {2, 6, 10}}}) {
        // The faces are random, so many rolls are drawn from the one seeded generator, which keeps
        // a failure repeatable.
        for (int roll = 0; roll < 40; ++roll) {
            const auto [one, two] =
                AniShaiziAnim::analysShaiziNum({.eastSeatId = seats.east, .bankSeatId = seats.bank}, kGBMJ, random);
            EXPECT_TRUE(std::ranges::find(seats.totals, one + two) != seats.totals.end())
                << seats.east << " from " << seats.bank << ": " << one << " + " << two;
        }
    }
    const AniShaiziAnim::Data server{.eastSeatId = 3, .bankSeatId = 1, .iSH_ShaiziNum1 = 4, .iSH_ShaiziNum2 = 6};
    // The seats alone would ask for 3, 7 or 11; a total of 10 can only come from the pair passed
    // in.
    EXPECT_EQ(AniShaiziAnim::analysShaiziNum(server, kSHMJ, random), (std::pair{4, 6})) << "Shanghai's own pair";
    const auto [one, two] =
        AniShaiziAnim::analysShaiziNum({.eastSeatId = 3, .bankSeatId = 1, .iSH_ShaiziNum1 = 4}, kSHMJ, random);
    EXPECT_EQ((one + two) % 4, 3) << "a die of 0 leaves it to the seats";
}

TEST_F(MahjongAnims, TheDiceTumbleLandAndRelease) {
    int completed = 0;
    const core::Weak<AniShaiziAnim> dice = root().add<AniShaiziAnim>();
    dice->play({.eastSeatId = 1, .bankSeatId = 1, .onComplete = {root(), [&] { ++completed; }}});
    advance(700ms);
    ASSERT_TRUE(dice);
    const auto* left = dynamic_cast<const ui::Images*>(dice->die(0));
    EXPECT_EQ(left->getImageIndex(), 11) << "on its result face";
    EXPECT_EQ(dice->result().first + dice->result().second == 5 || dice->result().first + dice->result().second == 9,
              true);
    // The same seat is east and banker here, so the total is 5 or 9. The second play's seats would
    // need 3, 7 or 11, so an equal pair proves that nothing was rolled again.
    const std::pair<int, int> landed = dice->result();
    dice->play({.eastSeatId = 3, .bankSeatId = 1});
    EXPECT_EQ(dice->result(), landed) << "a second play keeps the first's faces";
    // The faces are kept but the tumbling starts over from its first step.
    EXPECT_EQ(dice->step(), 0);
    advance(1300ms);
    EXPECT_FALSE(dice);
    EXPECT_EQ(completed, 0) << "the second play took the callback away";
}

TEST_F(MahjongAnims, EachSeatsFaceShowsAtItsOwnPlace) {
    auto& faces = root().add<ExpressionAnim>();
    // The 2 belongs to the fixed part of the name and the frame is padded to three digits: frame 1
    // gives expression-Magic2001.png.
    const auto frames = [](int frame) { return fmt::format("expression-Magic2{:03}.png", frame); };
    EXPECT_FALSE(faces.play({.seat = 5, .formatName = frames, .num = 4}));
    EXPECT_FALSE(faces.play({.seat = 3, .formatName = frames, .num = 4})) << "seat 3 has no place of its own";
    ASSERT_TRUE(faces.play({.seat = 1, .formatName = frames, .num = 4, .duration = 400ms}));
    // Seat 2 runs for 3 * 400 = 1200 ms against seat 1's 400 ms, so the checks at 500 ms and 1300
    // ms fall after one end each.
    ASSERT_TRUE(faces.play({.seat = 2, .formatName = frames, .num = 4, .duration = 400ms, .playCount = 3}));
    EXPECT_EQ(faces.sprite(1)->getPos(), (core::Vec2{70, 200}));
    EXPECT_EQ(faces.sprite(2)->getPos(), (core::Vec2{70, 90})) << "not where the seat played last is";
    EXPECT_EQ(faces.sprite(1)->getSize(), (core::Size{120, 120}));
    advance(500ms);
    EXPECT_EQ(faces.sprite(1), nullptr) << "one period";
    EXPECT_NE(faces.sprite(2), nullptr);
    advance(800ms);
    EXPECT_EQ(faces.sprite(2), nullptr) << "three periods";

    ASSERT_TRUE(faces.play({.seat = 1, .formatName = frames, .num = 4}));
    const core::DrawingBase* first = faces.sprite(1);
    // The explicit place stands in for the seat's own; the old sprite must go too, or two children
    // would remain.
    ASSERT_TRUE(faces.play({.seat = 1, .formatName = frames, .num = 2, .place = core::Rect{500, 300, 60, 60}}));
    EXPECT_NE(faces.sprite(1), first) << "a seat holds one sprite, the latest";
    EXPECT_EQ(faces.getChildren().size(), 1u);
    faces.stop();
    EXPECT_EQ(faces.sprite(1), nullptr);
}

TEST_F(MahjongAnims, TheBannerIsTheFirstRowWhoseBitsTheValueShares) {
    EXPECT_EQ(OperateAnim::bannerOf(0x808), OperateAnim::kHu);
    EXPECT_EQ(OperateAnim::bannerOf(0x123000), OperateAnim::kGameStart);
    EXPECT_EQ(OperateAnim::bannerOf(0x004), OperateAnim::kChi);
    EXPECT_EQ(OperateAnim::bannerOf(0x410), OperateAnim::kGang);
    // These values share no bit with any banner's row.
    for (std::uint32_t none : {0x000u, 0x020u, 0x100u})
        EXPECT_EQ(OperateAnim::bannerOf(none), OperateAnim::kNone) << none;
}

TEST_F(MahjongAnims, AClaimSlidesItsTilesTogetherAndReleases) {
    int completed = 0;
    const core::Weak<OperateAnim> chow = root().add<OperateAnim>();
    chow->play({.opValue = 0x004, .cardValue = 0x13, .cards = {0x12, 0x13, 0x14}, .onComplete = {root(), [&] {
                                                                                                     ++completed;
                                                                                                 }}});
    ASSERT_EQ(chow->tileCount(), 3);
    // Until the tiles meet, only the claimed one is face up: 0x13 is the middle of the three cards
    // given.
    EXPECT_FALSE(chow->tile(0)->faceShown());
    EXPECT_TRUE(chow->tile(1)->faceShown()) << "the claimed tile in the middle";
    advance(450ms);
    EXPECT_TRUE(chow->tile(0)->faceShown()) << "every face shows once the tiles meet";
    advance(1200ms);
    EXPECT_FALSE(chow);
    EXPECT_EQ(completed, 1);

    const core::Weak<OperateAnim> kong = root().add<OperateAnim>();
    // No cards are listed, yet four tiles are laid out: a kong can do with the claimed value
    // alone, unlike the chow.
    kong->play({.opValue = 0x200, .cardValue = 0x15});
    EXPECT_EQ(kong->tileCount(), 4);
    advance(2s);
    EXPECT_FALSE(kong);
}

TEST_F(MahjongAnims, AValueWithoutABannerOrAChowWithoutTilesEndsAtOnce) {
    for (const OperateAnim::Params& params :
         {OperateAnim::Params{.opValue = 0x020}, OperateAnim::Params{.opValue = 0x100},
          OperateAnim::Params{.opValue = 0x001, .cardValue = 0x13}}) {
        int completed = 0;
        const core::Weak<OperateAnim> anim = root().add<OperateAnim>();
        // The listed parameters are const and carry no callback, so each round completes a copy
        // and moves it into play().
        OperateAnim::Params given = params;
        given.onComplete = {root(), [&] { ++completed; }};
        anim->play(std::move(given));
        // The animation is already gone when play() returns, with no frame run in between; a
        // caller must not touch it through a plain reference after that.
        EXPECT_FALSE(anim) << params.opValue;
        EXPECT_EQ(completed, 1) << params.opValue;
        advance(100ms);
    }
}

} // namespace
} // namespace legacy
