#include "games/mixed_ten/cards.h"
#include "games/mixed_ten/room/hand_card_ui.h"
#include "support/runtime_test.h"

#include <gmock/gmock.h>

namespace mixed_ten {
namespace {

using testing::ElementsAre;

class Hand : public support::RuntimeTest {
protected:
    Hand() {
        hand.setOnCardPopUp({root(), [this](int count, CardNode* first) {
                                 raisedCount = count;
                                 raised = first ? std::optional(first->card()) : std::nullopt;
                             }});
        hand.setOnCardMoveOut({root(), [this](CardNode& card) { thrown.push_back(card.card()); }});
    }

    void deal(const char* text, Wild wild = std::nullopt) {
        hand.setMyCards(RoomCardTools::sortByMixedTen(cards(text), wild));
        hand.reconnectShowMyCard(wild);
    }

    CardNode& node(std::size_t index) { return *hand.nodes().at(index); }
    static core::Vec2 middleOf(const CardNode& card) {
        return {card.getPos().x + CardConfig::width / 2, card.getPos().y + CardConfig::height / 2};
    }
    CardList shown() {
        CardList list;
        for (const CardNode* card : hand.getCurrentCard())
            list.push_back(card->card());
        return list;
    }

    HandCardUI& hand = root().add<HandCardUI>();
    int raisedCount = -1;
    std::optional<Card> raised;
    CardList thrown;
};

TEST_F(Hand, TheRowIsCentredRightOfTheMiddleWithAFixedSpacing) {
    const float firsts[] = {678.5, 618.5, 558.5, 498.5, 438.5, 378.5, 318.5};
    for (std::size_t count = 1; count <= 7; ++count) {
        EXPECT_FLOAT_EQ(HandCardUI::leftOf(0, count), firsts[count - 1]) << count;
        EXPECT_FLOAT_EQ(HandCardUI::leftOf(count - 1, count), firsts[count - 1] + 120.0f * float(count - 1)) << count;
    }
}

TEST_F(Hand, TheDealBringsOneCardEachStepWithTheWildAndDeadBadges) {
    hand.setMyCards(RoomCardTools::sortByMixedTen(cards("Ks Kd 7c 3h 2c"), 3));
    hand.showMyCard(base::Millis{150}, 3);
    advance(base::Millis{100});
    EXPECT_TRUE(hand.nodes().empty());
    advance(base::Millis{70});
    EXPECT_EQ(hand.nodes().size(), 1U);
    advance(base::Millis{600});
    ASSERT_EQ(hand.nodes().size(), 5U);
    EXPECT_EQ(toString(shown()), "Ks Kd 3h 7c 2c");
    EXPECT_TRUE(node(2).badgeShown(CardNode::kWild));
    EXPECT_TRUE(node(3).badgeShown(CardNode::kDead));
    EXPECT_FALSE(node(0).badgeShown(CardNode::kWild) || node(0).badgeShown(CardNode::kDead));
    EXPECT_FLOAT_EQ(node(0).getPos().x, 438.5f);
}

// Cards dealt or drawn into a locked hand look locked with the rest, and come alive only as the hand does.
TEST_F(Hand, CardsThatComeWhileTheHandIsLockedAreGreyed) {
    hand.setHandCardEnable(false);
    hand.setMyCards(RoomCardTools::sortByMixedTen(cards("Ks Kd 7c 3h 2c"), 3));
    hand.showMyCard(base::Millis{150}, 3);
    advance(base::Millis{1000});
    hand.InCard(cards("9d").front());
    ASSERT_EQ(hand.nodes().size(), 6U);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(node(i).getColor(), (core::Color{150, 150, 150})) << i;
        EXPECT_FALSE(node(i).getPickable()) << i;
    }
    hand.setHandCardEnable(true);
    EXPECT_EQ(node(5).getColor(), (core::Color{255, 255, 255}));
}

// A finger that was on a card when the hand locked, or that is still down when a card comes in, leaves no card out of
// the row: the drawn card finds six evenly spaced.
TEST_F(Hand, ACardPressedWhenTheHandLocksKeepsItsPlaceInTheRow) {
    deal("Ks Kd 8h 2c 3s");
    hand.setHandCardEnable(true);
    press(middleOf(node(3)));
    hand.setHandCardEnable(false);
    lift();
    hand.setHandCardEnable(true);
    hand.InCard(cards("7d").front());
    ASSERT_EQ(hand.nodes().size(), 6U);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(node(i).getPos().x, HandCardUI::leftOf(i, 6)) << i;
        EXPECT_FLOAT_EQ(node(i).getPos().y, CardConfig::topY) << i;
    }

    // A card still under the finger when the next one comes in moves with the row.
    press(middleOf(node(1)));
    hand.InCard(cards("9d").front());
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_FLOAT_EQ(node(i).getPos().x, HandCardUI::leftOf(i, 7)) << i;
    lift();
}

TEST_F(Hand, ATapRaisesOneCardAndASecondTapLowersIt) {
    deal("Ks Kd 8h 2c 3s");
    tap(middleOf(node(4)));
    EXPECT_EQ(raisedCount, 1);
    EXPECT_EQ(raised, cards("3s").front());
    advance(base::Millis{100});
    EXPECT_FLOAT_EQ(node(4).getPos().y, CardConfig::topY - CardConfig::upCardY);
    EXPECT_TRUE(node(4).isCardSelected());

    // Another card's tap lowers the first.
    tap(middleOf(node(0)));
    EXPECT_EQ(raised, cards("Ks").front());
    EXPECT_EQ(node(4).getCardStatus(), CardState::Normal);
    tap(middleOf(node(0)));
    EXPECT_EQ(raisedCount, 0);
    EXPECT_EQ(raised, std::nullopt);

    hand.setHandCardEnable(false);
    tap(middleOf(node(1)));
    EXPECT_EQ(raisedCount, 0) << "a locked hand takes no touch";
    EXPECT_EQ(node(1).getColor(), (core::Color{150, 150, 150}));
}

TEST_F(Hand, ACardDraggedAboveTheLineWaitsForTheServerAndLeavesWithItsDiscard) {
    deal("Ks Kd 8h 2c 3s");
    EXPECT_NE(hand.InCard(cards("7h").front()), nullptr);
    EXPECT_EQ(toString(shown()), "Ks Kd 8h 2c 3s 7h");
    EXPECT_FLOAT_EQ(node(5).getPos().x, HandCardUI::leftOf(5, 6));

    const core::Vec2 left = node(0).getPos();
    drag(middleOf(node(5)), {700, 400});
    EXPECT_THAT(thrown, ElementsAre(cards("7h").front()));
    EXPECT_EQ(node(5).getCardStatus(), CardState::Waiting);
    EXPECT_EQ(node(0).getPos(), left) << "the row closes only when the server says so";

    CardNode* out = hand.onOutCard(cards("7h").front());
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->getCardStatus(), CardState::End);
    EXPECT_EQ(toString(shown()), "Ks Kd 8h 2c 3s");
    EXPECT_FLOAT_EQ(node(0).getPos().x, HandCardUI::leftOf(0, 5));
    EXPECT_EQ(hand.onOutCard(cards("Ah").front()), nullptr);

    // Dragged back below the line, a card stands raised.
    press(middleOf(node(1)));
    moveTo({500, 450});
    EXPECT_EQ(node(1).getCardStatus(), CardState::Dragging);
    moveTo({500, 650});
    lift();
    EXPECT_EQ(thrown.size(), 1U);
    EXPECT_EQ(node(1).getCardStatus(), CardState::Popup);
    EXPECT_EQ(raised, cards("Kd").front());
}

TEST_F(Hand, TipsMarkTheDeadCardsFirstAndASortPairsTheDrawnCard) {
    deal("Ks Kd 8h 3s 2c", 3);
    hand.InCard(cards("7c").front());
    hand.setOutCardTipsVisible(true);
    EXPECT_TRUE(node(5).badgeShown(CardNode::kTip));
    EXPECT_FALSE(node(0).badgeShown(CardNode::kTip));
    hand.setOutCardTipsVisible(false);
    EXPECT_FALSE(node(5).badgeShown(CardNode::kTip));
}

// The finger covers a card that it drags, and its tip would float over the row: the tip goes with the drag and comes
// back when the card is put down below the line.
TEST_F(Hand, ADraggedCardLeavesItsTipBehindUntilItIsPutDown) {
    deal("Ks Kd 8h 3s 2c", 3);
    hand.InCard(cards("7c").front());
    hand.setOutCardTipsVisible(true);
    ASSERT_TRUE(node(5).badgeShown(CardNode::kTip));
    press(middleOf(node(5)));
    moveTo({700, 450});
    ASSERT_EQ(node(5).getCardStatus(), CardState::Dragging);
    EXPECT_FALSE(node(5).badgeShown(CardNode::kTip));
    moveTo({700, 650});
    lift();
    EXPECT_EQ(node(5).getCardStatus(), CardState::Popup);
    EXPECT_TRUE(node(5).badgeShown(CardNode::kTip));
}

TEST_F(Hand, ASortSlidesTheDrawnCardToItsPartner) {
    deal("Ks Kd 3s 5c 9h", 3);
    EXPECT_EQ(toString(shown()), "Ks Kd 3s 9h 5c");
    hand.InCard(cards("Ad").front());
    hand.sortCards();
    EXPECT_EQ(toString(shown()), "Ks Kd 9h Ad 3s 5c");
    advance(base::Millis{200});
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(node(i).getPos().x + node(i).getPose().offset.x, HandCardUI::leftOf(i, 6)) << i;
}

// The room's discard button follows the raised card: once the hand is emptied (a win, game over, a reconnection) it
// must not play a card that is no longer held.
TEST_F(Hand, EmptyingTheHandForgetsTheRaisedCard) {
    deal("Ks Kd 8h 2c 3s");
    tap(middleOf(node(2)));
    ASSERT_EQ(raisedCount, 1);
    hand.removeMyCards();
    EXPECT_EQ(raisedCount, 0);
    EXPECT_EQ(raised, std::nullopt);
    EXPECT_TRUE(hand.nodes().empty());
    EXPECT_EQ(hand.InCard(cards("7h").front()), nullptr);
}

// A byte that is no card shows a plain face, never one that reads as a card of the deck (the layout's own marks are
// a two of hearts); a card turned into such a byte keeps the face it had.
TEST_F(Hand, AByteThatIsNoCardShowsNoCardsMarks) {
    const auto marked = [](const CardNode& card) {
        return card.root().find("img_value").getVisible() || card.root().find("img_stype").getVisible() ||
               card.root().find("img_btype").getVisible();
    };
    for (const std::uint8_t byte : {0x0E, 0x00, 0x4D}) {
        const CardNode& stray = root().add<CardNode>(Card(byte));
        EXPECT_FALSE(marked(stray)) << int(byte);
    }
    CardNode& card = root().add<CardNode>(cards("2h").front());
    EXPECT_TRUE(marked(card));
    card.createFromOld(Card(0x0E));
    EXPECT_TRUE(marked(card));
}

} // namespace
} // namespace mixed_ten
