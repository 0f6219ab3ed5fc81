#include "games/mixed_ten/room/discard_pile.h"

#include "games/mixed_ten/cards.h"
#include "support/runtime_test.h"
#include "ui/node.h"

#include <gmock/gmock.h>

namespace mixed_ten {
namespace {

class Pile : public support::RuntimeTest {
protected:
    Pile() {
        view.setPos(300, 250);
        for (int number = 1; number <= 6; ++number) {
            auto& slot = view.add<ui::Node>();
            slot.setName("view_card" + std::to_string(number));
            slot.setPos(float(number - 1) * 60, 0);
            slot.setSize({124, 164});
        }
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

    ui::Node& view = root().add<ui::Node>();
    OnlineData online;
    DiscardPile* pile = nullptr;
    int taken = 0;
};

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
