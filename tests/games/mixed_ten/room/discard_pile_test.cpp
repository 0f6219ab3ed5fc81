#include "games/mixed_ten/room/discard_pile.h"

#include "games/mixed_ten/cards.h"
#include "support/runtime_test.h"
#include "ui/node.h"

#include <gmock/gmock.h>

namespace mixed_ten {
namespace {

class Pile : public support::RuntimeTest {
protected:
    // The row lies in its panel as the room's layout lays it, with a margin below the cards.
    Pile() {
        panel.setPos(284, 236);
        panel.setSize({606, 196});
        view.setPos(16, 14);
        for (int number = 1; number <= 6; ++number) {
            auto& slot = view.add<ui::Node>();
            slot.setName("view_card" + std::to_string(number));
            slot.setPos(float(number - 1) * 60, 0);
            slot.setSize({124, 164});
        }
        view.add<ui::Node>().setName("view_marks");
        pile = &root().own<DiscardPile>(view, online);
        pile->takeTop = {root(), [this] { ++taken; }};
    }

    void throwAway(const char* text) {
        for (const Card card : cards(text))
            pile->addDisCard(card);
        pile->updateDisCardView();
    }

    CardList shown() const {
        CardList list;
        for (std::size_t number = 1; number <= 6; ++number) {
            if (pile->slot(number).getVisible())
                list.push_back(pile->slot(number).card());
        }
        return list;
    }

    ui::Node& panel = root().add<ui::Node>();
    ui::Node& view = panel.add<ui::Node>();
    OnlineData online;
    DiscardPile* pile = nullptr;
    int taken = 0;
};

// A card laid over a dead or wild one covers the right of it, where its badge stands: the badge leaves that corner and
// shows over the row within the strip of the covered card that stays in sight, clear of that card's index and of the
// card laid on it, large enough to read at a glance though it hangs over the card's foot, and never past the panel.
// Each card wears one badge, the top card its own.
TEST_F(Pile, TheBadgesOfCoveredCardsShowInTheirCardsVisibleStrip) {
    pile->setWild(6);
    throwAway("4s 6h Kd 4c");
    ASSERT_TRUE(pile->slot(1).badgeShown(CardNode::kDead));
    ASSERT_TRUE(pile->slot(2).badgeShown(CardNode::kWild));
    const auto& marks = view.find("view_marks").getChildren();
    ASSERT_EQ(marks.size(), 2U);
    const auto rectOf = [](const core::DrawingBase& node) {
        const core::Vec2 corner = node.convertPointToSurface({});
        const core::Vec2 end = node.convertPointToSurface({node.getSize().width, node.getSize().height});
        return core::Rect{corner, core::Size{end.x - corner.x, end.y - corner.y}};
    };
    EXPECT_FALSE(pile->slot(1).badgeInSight(CardNode::kDead)) << "one badge a card";
    EXPECT_FALSE(pile->slot(2).badgeInSight(CardNode::kWild));
    EXPECT_TRUE(pile->slot(4).badgeInSight(CardNode::kDead)) << "the top card's own";
    for (std::size_t number = 1; number <= 2; ++number) {
        SCOPED_TRACE(number);
        const CardNode& covered = pile->slot(number);
        const core::Rect mark = rectOf(*marks[number - 1]);
        const core::Rect face = rectOf(covered);
        EXPECT_GE(mark.width, 48) << "the badge reads at a glance";
        EXPECT_GE(mark.x, face.x);
        EXPECT_LE(mark.y + mark.height, rectOf(panel).y + rectOf(panel).height) << "inside the panel";
        EXPECT_TRUE(mark.intersection(rectOf(pile->slot(number + 1))).empty()) << "hides the card laid on it";
        for (const char* index : {"img_value", "img_stype"})
            EXPECT_TRUE(mark.intersection(rectOf(*covered.root().findChildByName(index))).empty()) << index;
    }

    // Once the top card is taken, the card under it is the top and wears its own badge uncovered.
    pile->popDisCard();
    EXPECT_EQ(view.find("view_marks").getChildren().size(), 2U);
    pile->popDisCard();
    EXPECT_EQ(view.find("view_marks").getChildren().size(), 1U);
    EXPECT_TRUE(pile->slot(2).badgeInSight(CardNode::kWild));
    EXPECT_FALSE(pile->slot(1).badgeInSight(CardNode::kDead));
}

TEST_F(Pile, TheNewestSixShowAndOnlyTheTopCardCanBeTaken) {
    EXPECT_EQ(pile->getNextDisCardPos(), (core::Vec2{300, 250})) << "the first discard lands in slot 1";
    EXPECT_EQ(pile->getDisCardPos(), std::nullopt);
    throwAway("Ad 2d 3d 4d 5d 6d 7d");
    EXPECT_EQ(toString(shown()), "2d 3d 4d 5d 6d 7d");
    EXPECT_EQ(pile->getDisCardPos(), (core::Vec2{600, 250}));

    tap(pile->slot(3));
    EXPECT_EQ(taken, 0);
    tap(pile->slot(6));
    EXPECT_EQ(taken, 1);

    // The drawn top card leaves the other six, and its flight starts from the slot it lay in.
    EXPECT_EQ(pile->popDisCard(), cards("7d").front());
    EXPECT_EQ(toString(shown()), "Ad 2d 3d 4d 5d 6d");
    EXPECT_EQ(pile->getCurrentDisCardPos({0, 0}), (core::Vec2{600, 250}));
}

TEST_F(Pile, AnEmptyPileLightsNothingAndGivesNothing) {
    pile->cleanDisCard();
    EXPECT_EQ(pile->popDisCard(), std::nullopt);
    pile->setDiscardsEnable(true);
    for (std::size_t number = 1; number <= 6; ++number)
        EXPECT_EQ(pile->slot(number).getParent()->getColor(), (core::Color{150, 150, 150})) << number;

    throwAway("Kc 3h");
    pile->setWild(3);
    pile->updateDisCardView();
    EXPECT_TRUE(pile->slot(2).badgeShown(CardNode::kWild));
    pile->setDiscardsEnable(true);
    EXPECT_EQ(pile->slot(2).getParent()->getColor(), (core::Color{255, 255, 255}));
}

} // namespace
} // namespace mixed_ten
