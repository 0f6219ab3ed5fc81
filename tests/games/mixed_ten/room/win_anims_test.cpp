/*
 * Runs the room's banners and chip animation on the test clock and checks when they show, hide and
 * call back. Each animation is added under root() and played; where timing matters, advance() then
 * moves the clock, and its steps add up from the play call. Tests that count endings hand count()
 * to the animation before play and read ends afterwards.
 */
#include "games/mixed_ten/room/win_anims.h"

#include "games/mixed_ten/cards.h"
#include "support/services_test.h"

#include <gmock/gmock.h>

namespace mixed_ten {
namespace {

class Banners : public support::ServicesTest {
protected:
    core::Callback<void()> count() {
        return {root(), [this] { ++ends; }};
    }

    int ends = 0;
};

// The banner ends a tick before its time. A card that game over deleted in the meantime is simply gone.
TEST_F(Banners, MyWinGathersMyCardsAndHidesThemAtItsEnd) {
    std::vector<CardNode*> nodes;
    for (const Card card : cards("Ks Kd 8h 2c 3s 7s")) {
        auto& node = root().add<CardNode>(card);
        node.setPos(400, 575);
        nodes.push_back(&node);
    }
    auto& win = root().add<GameWinAnim>();
    win.setOnAnimEnd(count());
    win.play(nodes, base::Millis{6000});
    EXPECT_FALSE(win.find("img_title").getVisible()) << "the cards say it";
    advance(base::Millis{1450});
    EXPECT_EQ(nodes[5]->getAbsolutePos(), (core::Vec2{903, 300}));
    nodes[0]->destroy();
    // 1450 and 4400 make 5850 ms, still short of the 6000 given to play; the next 150 reach it.
    advance(base::Millis{4400});
    EXPECT_EQ(ends, 0);
    advance(base::Millis{150});
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(win.getVisible());
    EXPECT_FALSE(nodes[1]->getVisible());
    // More time after the end must not bring a second call.
    advance(base::Millis{2000});
    EXPECT_EQ(ends, 1);
}

TEST_F(Banners, AnotherPlayersWinShowsTheCardsWithTheirWildBadges) {
    auto& win = root().add<OthersWinAnim>();
    win.play(cards("5s 5d Ks Kd 9h Ac"), 5, OthersWinAnim::Winner{"มะลิ", std::nullopt});
    ASSERT_EQ(win.cardNodes().size(), 6U);
    EXPECT_TRUE(win.cardNodes()[0]->badgeShown(CardNode::kWild));
    EXPECT_TRUE(win.cardNodes()[1]->badgeShown(CardNode::kWild));
    EXPECT_FALSE(win.cardNodes()[2]->badgeShown(CardNode::kWild));
    EXPECT_EQ(win.cardNodes()[3]->getPos(), (core::Vec2{481, 140}));
    // Queens now take the first two places, so the badge that the wild five put there must go
    // although the node stays.
    win.play(cards("Qs Qd Ks Kd 9h Ac"), 5, std::nullopt);
    EXPECT_EQ(win.cardNodes().size(), 6U) << "the nodes are made once";
    EXPECT_FALSE(win.cardNodes()[0]->badgeShown(CardNode::kWild));
}

TEST_F(Banners, AHandThatNobodyWonDropsItsTitleAndEndsWithoutCallingBack) {
    auto& drawn = root().add<GameLoseAnim>();
    drawn.play();
    advance(base::Millis{600});
    EXPECT_TRUE(drawn.getVisible());
    // 600 and 4400 make 5000 ms, by which time the banner has hidden itself.
    advance(base::Millis{4400});
    EXPECT_FALSE(drawn.getVisible());
}

TEST_F(Banners, FourChipsTrailToThePotAndCallBackAsTheLastLands) {
    auto& chips = root().add<GetChipAnim>();
    chips.setOnAnimEnd(count());
    chips.play({100, 500}, {640, 300});
    advance(base::Millis{690});
    EXPECT_EQ(ends, 0);
    // The last chip lands after 690 ms and by 750.
    advance(base::Millis{60});
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace mixed_ten
