#include "games/dummy/room/card_view.h"
#include "support/runtime_test.h"
#include "ui/image.h"

#include <string>

namespace dummy {
namespace {

class HandRow : public support::RuntimeTest {
protected:
    HandRow() {
        row.setPos(100, 400);
        row.setCards(parse("Kd 7c 9s 7h 10s"));
    }

    static CardList parse(std::string_view text) { return parseCards(text).value(); }

    /// Taps the strip of the card that shows, as a finger would.
    void tapCard(std::size_t index) { tap(row.centreOf(index)); }

    CardRow& row = root().add<CardRow>(CardRow::Style{.selectable = true, .reorderable = true});
};

TEST_F(HandRow, ASortGlidesWithTouchOffAndGivesTouchBackWhenItEnds) {
    row.arrange(parse("7c 7h 9s 10s Kd"));
    EXPECT_EQ(toString(row.cards()), "7c 7h 9s 10s Kd");
    EXPECT_TRUE(row.moving());
    tapCard(0);
    EXPECT_TRUE(row.selected().empty()) << "a card lifted on its way";
    advance(base::Millis{400});
    EXPECT_FALSE(row.moving());
    tapCard(0);
    EXPECT_EQ(toString(row.selected()), "7c");
}

// While the server plays for the user the hand takes no touch, and a sort is refused as during a glide.
TEST_F(HandRow, ASortIsRefusedWhileTheHandTakesNoTouch) {
    row.setPickable(false);
    row.sortBy(CardRow::Sort::BySuit);
    EXPECT_EQ(row.sortType(), CardRow::Sort::ByValue);
    EXPECT_EQ(toString(row.cards()), "Kd 7c 9s 7h 10s");
    EXPECT_FALSE(row.moving());
    row.setPickable(true);
    row.sortBy(CardRow::Sort::BySuit);
    EXPECT_EQ(row.sortType(), CardRow::Sort::BySuit);
}

// A new layout in the middle of a sort or of the deal's fan-out used to leave the hand locked for good.
TEST_F(HandRow, AGlideCutShortByANewLayoutCountsAsFinished) {
    for (const bool dealing : {false, true}) {
        SCOPED_TRACE(dealing ? "fan-out" : "sort");
        int fannedOut = 0;
        if (dealing)
            row.fanOut([&] { ++fannedOut; });
        else
            row.arrange(parse("7c 7h 9s 10s Kd"));
        advance(base::Millis{100});
        row.setCards(parse("7c 7h 9s 10s Kd Ah"));
        EXPECT_FALSE(row.moving());
        EXPECT_EQ(fannedOut, dealing ? 1 : 0);
        advance(base::Millis{400});
        EXPECT_EQ(fannedOut, dealing ? 1 : 0) << "the cut glide ended a second time";
        tapCard(5);
        EXPECT_EQ(toString(row.selected()), "Ah");
        row.clearSelection();
    }
}

// The deal spreads from the middle card: the outermost cards leave first, and all arrive as the deal's sound ends.
TEST_F(HandRow, TheDealSpreadsFromTheMiddleCardAndEndsWithTheSound) {
    row.setCards(parse("2c 3c 4c 5c 6c 7c 8c"));
    int fannedOut = 0;
    row.fanOut([&] { ++fannedOut; });
    const auto at = [this](const char* card) { return row.rectOf(parse(card).front())->x - row.getScreenRect().x; };
    EXPECT_NEAR(at("2c"), 240, 1) << "every card starts on the middle one";
    EXPECT_NEAR(at("8c"), 240, 1);
    advance(base::Millis{400});
    EXPECT_LT(at("2c"), 200) << "the outermost left first";
    EXPECT_FLOAT_EQ(at("4c"), 240) << "a card near the middle waits";
    EXPECT_TRUE(row.moving());
    EXPECT_EQ(fannedOut, 0);
    advance(base::Millis{400});
    EXPECT_FALSE(row.moving());
    EXPECT_EQ(fannedOut, 1);
    EXPECT_FLOAT_EQ(at("2c"), 0);
    EXPECT_FLOAT_EQ(at("4c"), 160);

    row.fanOut([&] { ++fannedOut; });
    advance(base::Millis{100});
    row.sortBy(CardRow::Sort::BySuit);
    EXPECT_EQ(row.sortType(), CardRow::Sort::ByValue) << "a sort asked for while the cards spread";
    EXPECT_TRUE(row.moving());
    advance(base::Millis{800});
    EXPECT_EQ(fannedOut, 2);

    row.setCards({});
    row.fanOut([&] { ++fannedOut; });
    advance(base::Millis{800});
    EXPECT_EQ(fannedOut, 2) << "an empty row has nothing to spread";
}

// A glide that a newer one replaced must not end the newer one early.
TEST_F(HandRow, AnOldGlidesClockDoesNotEndTheNextOne) {
    row.arrange(parse("7c 7h 9s 10s Kd"));
    advance(base::Millis{100});
    row.arrange(parse("Kd 10s 9s 7h 7c"));
    advance(base::Millis{100});
    EXPECT_TRUE(row.moving());
    advance(base::Millis{100});
    EXPECT_FALSE(row.moving());
}

// A dragged card rides under the finger, held two thirds of its width from its left edge, and goes before the card
// that its left edge comes near: the others close up around the gap where it will fall.
TEST_F(HandRow, ADraggedCardGoesBeforeTheCardItsLeftEdgeComesNear) {
    struct Case {
        std::size_t from;
        float left;          ///< where the dragged card's left edge ends, in the row
        const char* carried; ///< the order while the finger is still down
        const char* dropped;
    };
    const auto leftOf = [this](Card card) { return row.rectOf(card)->x - row.getScreenRect().x; };
    for (const Case& c :
         {Case{2, 400, "Kd 7c 7h 10s 9s", "Kd 7c 7h 10s 9s"}, Case{0, 160, "7c Kd 9s 7h 10s", "7c Kd 9s 7h 10s"},
          Case{4, 0, "10s Kd 7c 9s 7h", "10s Kd 7c 9s 7h"}, Case{4, 150, "Kd 7c 10s 9s 7h", "Kd 7c 10s 9s 7h"}}) {
        SCOPED_TRACE(c.dropped);
        row.setCards(parse("Kd 7c 9s 7h 10s"));
        const Card dragged = row.cards()[c.from];
        const core::Vec2 start = row.centreOf(c.from);
        const core::Vec2 end{row.getScreenRect().x + c.left + 100 * 2.0f / 3, start.y};
        press(start);
        for (int frame = 1; frame <= 10; ++frame)
            moveTo(start + (end - start) * static_cast<float>(frame) / 10);
        EXPECT_EQ(toString(row.cards()), c.carried);
        EXPECT_NEAR(leftOf(dragged), c.left, 0.01f) << "it rides under the finger";
        for (std::size_t i = 0; i < row.cards().size(); ++i) {
            if (row.cards()[i] != dragged) {
                EXPECT_FLOAT_EQ(leftOf(row.cards()[i]), static_cast<float>(i) * 80)
                    << "the others stand around its gap";
            }
        }
        lift();
        EXPECT_EQ(toString(row.cards()), c.dropped);
        const auto place = std::ranges::find(row.cards(), dragged) - row.cards().begin();
        EXPECT_FLOAT_EQ(leftOf(dragged), static_cast<float>(place) * 80) << "it falls into the gap";
        EXPECT_TRUE(row.selected().empty()) << "a drag is no tap";
    }
}

// The move that first carries the finger past the threshold only takes the card up under it; the moves after it
// find the card its place.
TEST_F(HandRow, TheFirstMovePastTheThresholdOnlyTakesTheCardUp) {
    row.setCards(parse("Kd 7c 9s 7h 10s"));
    const core::Vec2 start = row.centreOf(0);
    const core::Vec2 end{row.getScreenRect().x + 400 + 100 * 2.0f / 3, start.y};
    press(start);
    moveTo(end);
    EXPECT_EQ(toString(row.cards()), "Kd 7c 9s 7h 10s");
    EXPECT_NEAR(row.rectOf(parse("Kd").front())->x - row.getScreenRect().x, 400, 0.01f) << "it rides under the finger";
    moveTo(end);
    EXPECT_EQ(toString(row.cards()), "7c 9s 7h 10s Kd");
    lift();
    EXPECT_EQ(toString(row.cards()), "7c 9s 7h 10s Kd");
}

// A robot's finger lets go where the card takes the place it was meant for, from any place to any other.
TEST_F(HandRow, ADropPointLandsTheCardInItsPlace) {
    // A short hand, and one so long that the row closes its cards up to hold it.
    for (const char* hand : {"Kd 7c 9s 7h 10s", "Jd Kd 7s 6h 3h 4d Jh 9s 10h 5s 2s Ks 8d 5c"}) {
        const std::size_t count = parse(hand).size();
        for (std::size_t from = 0; from < count; ++from) {
            for (std::size_t to = 0; to < count; ++to) {
                row.setCards(parse(hand));
                const Card dragged = row.cards()[from];
                drag(row.centreOf(from), row.dropPoint(from, to));
                EXPECT_EQ(row.cards()[to], dragged) << "from " << from << " to " << to << ": " << toString(row.cards());
            }
        }
    }
}

// A hand put in a new order is laid down whole: no card stays lifted or marked, and the room hears of it.
TEST_F(HandRow, ADragLaysTheHandDownWithoutLiftsOrMarks) {
    int heard = 0;
    row.onSelectionChanged = [&] { ++heard; };
    row.setDangerMarks({CardTools::Danger::Feeds, CardTools::Danger::None, CardTools::Danger::None,
                        CardTools::Danger::None, CardTools::Danger::None});
    tapCard(0);
    tapCard(3);
    heard = 0;
    drag(row.centreOf(0), row.dropPoint(0, 2));
    EXPECT_EQ(toString(row.cards()), "7c 9s Kd 7h 10s");
    EXPECT_TRUE(row.selected().empty());
    EXPECT_EQ(row.find("card_Kd").findChildByName("img_danger"), nullptr);
    EXPECT_EQ(heard, 1);
}

// A tapped card rises to its height in 100 ms and sinks back as gently; putting the whole hand down is at once.
TEST_F(HandRow, ALiftedCardGlidesUpAndDown) {
    const auto rise = [this] { return row.getScreenRect().bottom() - row.rectOf(row.cards()[1])->bottom(); };
    const float lift = 132.0f / 7;
    tapCard(1);
    EXPECT_LT(rise(), lift * 0.5f) << "it starts from where it stood";
    advance(base::Millis{50});
    EXPECT_GT(rise(), 0);
    EXPECT_LT(rise(), lift);
    advance(base::Millis{60});
    EXPECT_NEAR(rise(), lift, 0.01f);
    tapCard(1);
    EXPECT_GT(rise(), lift * 0.5f);
    advance(base::Millis{110});
    EXPECT_NEAR(rise(), 0, 0.01f);

    row.select({row.cards()[1]});
    EXPECT_LT(rise(), lift * 0.5f) << "a hint lifts its cards as a tap does";
    advance(base::Millis{50});
    row.clearSelection();
    EXPECT_NEAR(rise(), 0, 0.01f);
}

// The hand is put away while it holds no card, and comes back with the next deal.
TEST_F(HandRow, AnEmptyHandIsPutAway) {
    CardRow& hand = addHandRow(root(), {1280, 720});
    EXPECT_FALSE(hand.getVisible()) << "before the deal";
    hand.setCards(parse("Kd 7c"));
    EXPECT_TRUE(hand.getVisible());
    hand.setCards({});
    EXPECT_FALSE(hand.getVisible());
    EXPECT_TRUE(row.getVisible()) << "a row of its own choosing stays";
    row.setCards({});
    EXPECT_TRUE(row.getVisible());
}

// A danger mark dims its card until a finger goes down on the row: then only the card under it is dim, and none once
// it lifts. The mark itself stays.
TEST_F(HandRow, AFingerDimsOnlyTheCardUnderItWhileItIsDown) {
    const auto dim = [this](const char* card) { return row.find(card).getColor() != core::Color{255, 255, 255}; };
    row.setDangerMarks({CardTools::Danger::Feeds, CardTools::Danger::None, CardTools::Danger::None,
                        CardTools::Danger::None, CardTools::Danger::SpetoOrHead});
    EXPECT_TRUE(dim("card_Kd"));
    EXPECT_TRUE(dim("card_10s"));
    press(row.centreOf(2));
    EXPECT_FALSE(dim("card_Kd"));
    EXPECT_TRUE(dim("card_9s"));
    lift();
    for (const char* card : {"card_Kd", "card_7c", "card_9s", "card_7h", "card_10s"})
        EXPECT_FALSE(dim(card)) << card;
    EXPECT_NE(row.find("card_Kd").findChildByName("img_danger"), nullptr);
}

class PileRow : public support::RuntimeTest {
protected:
    PileRow() {
        row.setPos(100, 300);
        row.setCards(parseCards("Ah 5c 10s Jc 3d 9h").value());
    }

    CardRow& row = root().add<CardRow>(CardRow::Style{
        .size = {750, 180}, .cardSize = CardConfig::kPile, .spacing = 50, .selectable = true, .namePrefix = "pile_"});
};

// A finger sweeps over the stretch of the pile it means to take; a sweep over lifted cards puts them down again.
TEST_F(PileRow, ASweepTogglesTheStretchBetweenItsEnds) {
    struct Case {
        const char* name;
        std::size_t from;
        core::Vec2 to; ///< from the first card's centre
        const char* lifted;
    };
    const float step = 50;
    for (const Case& c :
         {Case{"a tap", 2, {2 * step, 0}, "10s"}, Case{"to the right", 1, {3 * step, 0}, "5c 10s Jc"},
          Case{"to the left", 4, {2 * step, 0}, "10s Jc 3d"}, Case{"past the last card", 3, {600, 0}, "Jc 3d 9h"},
          Case{"past the first card", 2, {-200, 0}, ""}, Case{"high above the row", 0, {step, -300}, "Ah 5c"}}) {
        SCOPED_TRACE(c.name);
        row.clearSelection();
        drag(row.centreOf(c.from), row.centreOf(0) + c.to);
        EXPECT_EQ(toString(row.selected()), c.lifted);
    }
    row.clearSelection();
    drag(row.centreOf(0), row.centreOf(3));
    drag(row.centreOf(2), row.centreOf(4));
    EXPECT_EQ(toString(row.selected()), "Ah 5c 3d");
}

// A veto may keep the cards a finger swept as they were; the room hears of the touch either way.
TEST_F(PileRow, AVetoKeepsTheSweptCardsAsTheyWere) {
    int heard = 0;
    CardList asked;
    bool refuse = true;
    row.onSelectionChanged = [&] { ++heard; };
    row.vetoSelection = [&](const CardList& swept) {
        asked = swept;
        return refuse;
    };
    drag(row.centreOf(1), row.centreOf(3));
    EXPECT_EQ(toString(asked), "5c 10s Jc");
    EXPECT_TRUE(row.selected().empty());
    EXPECT_EQ(heard, 1);
    refuse = false;
    drag(row.centreOf(1), row.centreOf(3));
    EXPECT_EQ(toString(row.selected()), "5c 10s Jc");
    EXPECT_EQ(heard, 2);
}

// Half a card's strip is still a tap: a finger that slides by no more than that lifts the card it went down on.
TEST_F(HandRow, AFingerThatSlidesByHalfAStripStillLiftsTheCard) {
    for (const float slide : {6.0f, 40.0f, -40.0f}) {
        SCOPED_TRACE(slide);
        drag(row.centreOf(1), row.centreOf(1) + core::Vec2{slide, 0}, 3);
        EXPECT_EQ(toString(row.cards()), "Kd 7c 9s 7h 10s");
        EXPECT_EQ(toString(row.selected()), "7c");
        row.clearSelection();
    }
}

// The cards stand from the row's left end along its bottom edge; a lifted one rises by a seventh of its height, and a
// long hand packs its cards closer so that the last still ends inside the row.
TEST_F(HandRow, TheCardsStandAlongTheBottomAndALongHandStaysInsideTheRow) {
    struct Case {
        const char* cards;
        float spacing;
    };
    for (const Case& c : {Case{"Kd 7c 9s", 80}, Case{"2c 3c 4c 5c 6c 7c 8c 9c 10c Jc Qc", 80},
                          Case{"2c 3c 4c 5c 6c 7c 8c 9c 10c Jc Qc Kc Ac 2d 3d 4d 5d", (940.0f - 100) / 16}}) {
        SCOPED_TRACE(c.cards);
        row.setCards(parse(c.cards));
        row.select({row.cards()[1]});
        advance(base::Millis{120});
        const core::Rect box = row.getScreenRect();
        EXPECT_EQ(box.size(), core::Size(940, 180));
        for (std::size_t i = 0; i < row.cards().size(); ++i) {
            const core::Rect card = row.rectOf(row.cards()[i]).value();
            EXPECT_FLOAT_EQ(card.x - box.x, static_cast<float>(i) * c.spacing);
            EXPECT_EQ(card.size(), CardConfig::kHand);
            EXPECT_FLOAT_EQ(card.bottom(), box.bottom() - (i == 1 ? 132.0f / 7 : 0));
        }
        EXPECT_LE(row.rectOf(row.cards().back())->right(), box.right() + 0.01f);
    }
}

class MeldPanelLayout : public support::RuntimeTest {
protected:
    static MeldPanel::Groups groups(std::initializer_list<const char*> melds) {
        MeldPanel::Groups all;
        for (const char* meld : melds) {
            auto& group = all.emplace_back();
            const CardList cards = parseCards(meld).value();
            for (const Card card : cards)
                group.push_back({.cardByte = card});
        }
        return all;
    }

    core::Vec2 placeOf(const char* path) { return panel.find(path).getPos(); }

    MeldPanel& panel = root().add<MeldPanel>(core::Size{420, 195}, 1);
};

// Melds stand three to a row in the middle of the panel, in small cards 20 apart; a long meld packs its cards to keep
// to its place, and rows close up when there are more than three. One row stands in the middle of the panel's height;
// more rows keep to the edge towards the pile (the top, for a panel below it), a full panel from edge to edge.
TEST_F(MeldPanelLayout, MeldsStandThreeToARowAndKeepToTheirPlaces) {
    const auto none = [](int seat) { return seat; };
    panel.setMelds(groups({"2c 3c 4c", "7d 7h 7s", "9h 10h Jh Qh Kh Ah", "5s 5d 5c"}), none);
    const float across = 410.0f / 3 + 3;
    EXPECT_EQ(placeOf("meld_1"), core::Vec2(5, 5));
    EXPECT_EQ(placeOf("meld_3"), core::Vec2(5 + 2 * across, 5));
    EXPECT_EQ(placeOf("meld_4"), core::Vec2(5, 65)) << "the second row stays clear of the panel's far side";
    EXPECT_EQ(panel.find("meld_1/card_2c").getSize(), CardConfig::kSmall);
    EXPECT_EQ(placeOf("meld_1/card_4c"), core::Vec2(40, 0));
    EXPECT_FLOAT_EQ(placeOf("meld_3/card_Ah").x, 20 + 4 * (131.0f - 40 - 20) / 4);
    EXPECT_FLOAT_EQ(panel.find("meld_1").getSize().width, 80) << "as wide as its cards, for its label";

    panel.setMelds(groups({"2c 3c 4c", "7d 7h 7s"}), none);
    EXPECT_FLOAT_EQ(placeOf("meld_2").y + 55.0f / 2, 5 + 185.0f / 2) << "one row across the middle";

    panel.setMelds(groups({"2c 3c 4c", "2d 3d 4d", "2h 3h 4h", "2s 3s 4s", "5c 6c 7c", "5d 6d 7d", "5h 6h 7h",
                           "5s 6s 7s", "8c 9c 10c", "8d 9d 10d"}),
                   none);
    EXPECT_FLOAT_EQ(placeOf("meld_1").y, 5);
    EXPECT_FLOAT_EQ(placeOf("meld_10").y, 5 + 3 * (185.0f - 55) / 3);

    panel.setMelds({}, none);
    panel.setMelds(groups({"2c 3c 4c", "2d 3d 4d", "2h 3h 4h", "2s 3s 4s"}), none);
    const float closer = (185.0f - 55) / 3;
    EXPECT_FLOAT_EQ(placeOf("meld_4").y - placeOf("meld_1").y, closer) << "the rows stay as close in a later hand";
}

// A panel above the pile keeps its rows, once there are more than one, to its bottom edge, next to the pile.
TEST_F(MeldPanelLayout, APanelAboveThePileGathersItsRowsAtItsBottom) {
    const auto none = [](int seat) { return seat; };
    MeldPanel& above = root().add<MeldPanel>(core::Size{420, 195}, 1, MeldPanel::kRowSpace, MeldPanel::Gather::Bottom);
    above.setMelds(groups({"2c 3c 4c", "7d 7h 7s"}), none);
    EXPECT_FLOAT_EQ(above.find("meld_2").getPos().y + 55.0f / 2, 5 + 185.0f / 2) << "one row across the middle";
    above.setMelds(groups({"2c 3c 4c", "7d 7h 7s", "9h 10h Jh", "5s 5d 5c"}), none);
    EXPECT_FLOAT_EQ(above.find("meld_1").getPos().y, 5 + 185 - 55 - 60);
    EXPECT_FLOAT_EQ(above.find("meld_4").getPos().y + 55, 5 + 185) << "the last row on the bottom edge";
}

// Both speto cards wear their badge and glow wherever they lie; the head card wears its crown with the glow, and a
// speto head card one badge that says both.
TEST_F(HandRow, SpetoCardsAndTheHeadCardWearTheirBadges) {
    struct Case {
        const char* card;
        const char* head;
        const char* speto; ///< the speto badge's picture, or null while it is not shown
        const char* crown;
        bool glows;
    };
    const auto picture = [&](const char* card, const char* overlay) -> std::string {
        const auto* image =
            dynamic_cast<const ui::Image*>(row.findChildByPath(std::string("card_") + card + "/" + overlay));
        return image && image->getVisible() ? image->getFile().file : "";
    };
    for (const Case& shown : {Case{"Qs", "", "dummy/card/special_flag.png", "", true},
                              Case{"2c", "", "dummy/card/special_flag.png", "", true}, Case{"2d", "", "", "", false},
                              Case{"Qs", "Qs", "", "dummy/card/first_special_flag.png", true},
                              Case{"9s", "9s", "", "dummy/card/first_flag.png", true},
                              Case{"2c", "9s", "dummy/card/special_flag.png", "", true}}) {
        SCOPED_TRACE(std::string(shown.card) + " under the head card " + shown.head);
        row.setCards(parse("Qs 2c 2d 9s"));
        row.setHeadCard(*shown.head ? parse(shown.head).front() : Card{});
        EXPECT_EQ(picture(shown.card, "img_speto"), shown.speto ? shown.speto : "");
        EXPECT_EQ(picture(shown.card, "img_first"), shown.crown);
        EXPECT_EQ(picture(shown.card, "img_glow"), shown.glows ? "dummy/card/out_border.png" : "");
    }
    // Placed in the face's own units, so they shrink with the card: low on the uncovered strip, and the glow over the
    // whole face.
    row.setHeadCard(parse("9s").front());
    row.setDangerMarks(
        {CardTools::Danger::None, CardTools::Danger::None, CardTools::Danger::Feeds, CardTools::Danger::None});
    struct Overlay {
        const char* path;
        core::Vec2 at;
        core::Size size;
    };
    for (const Overlay& overlay :
         {Overlay{"card_2c/img_speto", {2, 108}, {70, 70}}, Overlay{"card_9s/img_first", {2, 108}, {70, 70}},
          Overlay{"card_2d/img_danger", {5, 104}, {40, 40}}}) {
        SCOPED_TRACE(overlay.path);
        const auto* shown = row.findChildByPath(overlay.path);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->getPos(), overlay.at);
        EXPECT_EQ(shown->getSize(), overlay.size);
        const float scale = CardConfig::kHand.width / 134;
        EXPECT_NEAR(shown->getScreenRect().width, overlay.size.width * scale, 0.01);
    }
    EXPECT_EQ(row.findChildByPath("card_2c/img_glow")->getLevel(), 100);
}

} // namespace
} // namespace dummy
