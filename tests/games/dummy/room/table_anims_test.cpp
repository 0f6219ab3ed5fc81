#include "games/dummy/room/table_anims.h"

#include "engine/bitmap.h"
#include "support/services_test.h"
#include "ui/image.h"

namespace dummy {
namespace {

using namespace std::chrono_literals;

class TableAnims : public support::ServicesTest {
protected:
    static std::string fileOf(const core::DrawingBase& anim, std::string_view name) {
        return anim.find<ui::Image>(name).getFile().file;
    }

    template <class Anim>
    Anim& burst(int& ends) {
        auto& anim = root().add<Anim>();
        anim.setOnAnimEnd({anim, [&ends] { ++ends; }});
        return anim;
    }
};

TEST_F(TableAnims, ATokenShowsThePicturesOfItsValue) {
    struct Case {
        bool bonus;
        int value;
        const char* card;
        const char* name;
        const char* score;
    };
    for (const Case& c : {
             Case{true, 1, "p_1", "p_text_1", "+50"},
             Case{true, 7, "p_7", "p_text_7", "+2"},
             Case{true, 8, "p_8", "p_text_8", "+4"},
             Case{false, 6, "d_6", "d_text_6", "-2"},
             Case{false, 7, "d_7", "d_text_7", "-50"},
         }) {
        SCOPED_TRACE(c.card);
        const std::string folder = "dummy/anim/flower_card/";
        TickAnim* anim = nullptr;
        if (c.bonus) {
            auto& praise = root().add<PraiseAnim>();
            praise.play(c.value);
            anim = &praise;
        } else {
            auto& blame = root().add<DerogativeAnim>();
            blame.play(c.value);
            anim = &blame;
        }
        EXPECT_EQ(fileOf(*anim, "img_card"), folder + c.card + ".png");
        EXPECT_EQ(fileOf(*anim, "img_name"), folder + c.name + ".png");
        EXPECT_EQ(fileOf(*anim, "img_score"), folder + c.score + ".png");
        anim->destroy();
    }
}

// A byte from the server may name a token that has no pictures: the burst keeps the ones it has.
TEST_F(TableAnims, AValueWithoutPicturesLeavesThePicturesAsTheyWere) {
    auto& praise = root().add<PraiseAnim>();
    praise.play(7);
    praise.play(12);
    EXPECT_EQ(fileOf(praise, "img_card"), "dummy/anim/flower_card/p_7.png");
    EXPECT_EQ(fileOf(praise, "img_score"), "dummy/anim/flower_card/+2.png");
}

TEST_F(TableAnims, EachBurstEndsOnceAtTheEndOfItsTimeline) {
    struct Case {
        const char* what;
        core::Millis end;
    };
    for (const Case& c :
         {Case{"knock", 3000ms}, Case{"praise", 2500ms}, Case{"penalty", 2500ms}, Case{"group", 2500ms}}) {
        SCOPED_TRACE(c.what);
        int ends = 0;
        const std::string what = c.what;
        TickAnim* anim = nullptr;
        if (what == "knock") {
            auto& knock = burst<KnockAnim>(ends);
            knock.play();
            anim = &knock;
        } else if (what == "praise") {
            auto& praise = burst<PraiseAnim>(ends);
            praise.play(4);
            anim = &praise;
        } else if (what == "penalty") {
            auto& blame = burst<DerogativeAnim>(ends);
            blame.play(1);
            anim = &blame;
        } else {
            auto& group = burst<CardGroupAnim>(ends);
            group.play(CardGroupAnim::LayOff);
            anim = &group;
        }
        advance(c.end - 50ms);
        EXPECT_EQ(ends, 0);
        EXPECT_TRUE(anim->isShown());
        advance(100ms);
        EXPECT_EQ(ends, 1);
        advance(3000ms);
        EXPECT_EQ(ends, 1) << "the timeline runs once";
        anim->destroy();
    }
}

TEST_F(TableAnims, PlayingAgainRestartsTheTimelineWithoutTheEarlierEnd) {
    int ends = 0;
    auto& praise = burst<PraiseAnim>(ends);
    praise.play(1);
    advance(2000ms);
    praise.play(3);
    advance(2000ms);
    EXPECT_EQ(ends, 0) << "the first timeline would have ended at 2.5 s";
    advance(600ms);
    EXPECT_EQ(ends, 1);
}

TEST_F(TableAnims, TheKnockCardGrowsInAndTheBurstHidesAtTheEnd) {
    auto& knock = root().add<KnockAnim>();
    knock.play();
    auto& card = knock.find<ui::Image>("img_card");
    EXPECT_FALSE(card.getVisible());
    advance(150ms);
    EXPECT_TRUE(card.getVisible());
    advance(300ms);
    EXPECT_TRUE(knock.find("img_light").getVisible());
    advance(2600ms);
    // Without an end callback the burst stays where it is, hidden.
    EXPECT_FALSE(knock.getVisible());
    EXPECT_FALSE(card.getVisible());
    EXPECT_TRUE(knock.isWithin(root()));
}

TEST_F(TableAnims, AKnockSizedForTheMiddleScalesItsWholeBurst) {
    auto& knock = root().add<KnockAnim>();
    knock.setSize(350, 350);
    knock.play();
    advance(500ms);
    const core::Rect light = knock.find("img_light").getScreenRect();
    EXPECT_NEAR(light.width, 260.0 * 350 / 210, 20) << "the back light turns, so its box grows a little";
    EXPECT_GE(light.width, 260.0 * 350 / 210 - 1);
}

// The room centres a token's burst on a seat's melds, and its layout stands in the burst's middle. Each name and score
// has a picture of its own size, which still stands at the foot of the card.
TEST_F(TableAnims, ATokenStandsInTheMiddleOfItsBurstWithItsNameAndScoreAtTheFootOfItsCard) {
    for (const int value : {1, 6, 8}) {
        for (const bool bonus : {true, false}) {
            SCOPED_TRACE(testing::Message() << (bonus ? "bonus " : "penalty ") << value);
            TickAnim* anim = nullptr;
            if (bonus) {
                auto& praise = root().add<PraiseAnim>();
                praise.play(value);
                anim = &praise;
            } else {
                auto& blame = root().add<DerogativeAnim>();
                blame.play(value);
                anim = &blame;
            }
            anim->setPos(100, 100);
            advance(1500ms); // the card has landed and its labels have stopped swelling
            const core::Rect burst = anim->getScreenRect();
            const core::Rect layout = anim->getChildren().front()->getScreenRect();
            EXPECT_NEAR(layout.y + layout.height / 2, burst.y + burst.height / 2, 0.01);
            EXPECT_NEAR(layout.x + layout.width / 2, burst.x + burst.width / 2, 0.01);
            const core::Rect card = anim->find("img_card").getScreenRect();
            const core::Rect name = anim->find("img_name").getScreenRect();
            const core::Rect score = anim->find("img_score").getScreenRect();
            EXPECT_NEAR(card.y + card.height - (name.y + name.height), 25, 0.5);
            EXPECT_NEAR(card.y + card.height - (score.y + score.height), 5, 0.5);
            EXPECT_NEAR(name.x + name.width / 2, card.x + card.width / 2, 0.5);
            EXPECT_LE(name.width, card.width) << "a long name keeps inside its card";
            EXPECT_NEAR(score.x + score.width / 2, card.x + card.width / 2, 0.5);
            anim->destroy();
        }
    }
}

// The label lies on a meld of small cards for two and a half seconds: it runs across the lower half of its place, and
// the rank and suit in the corner of each card stay in sight above it.
TEST_F(TableAnims, AMeldsLabelLeavesTheCornersOfItsCardsInSight) {
    for (const char* label : {"first", "make_up", "deposit"}) {
        SCOPED_TRACE(label);
        const auto file = engine.paths().findImage(std::string("dummy/anim/card_group/") + label + ".png");
        ASSERT_TRUE(file);
        const std::optional<engine::Bitmap> picture = engine::Bitmap::load(*file);
        ASSERT_TRUE(picture);
        // The label is centred on its meld, so its top rows lie over the cards' corners.
        const int corners = picture->size.height * 29 / 55;
        int covering = 0;
        for (int y = 0; y < corners; ++y) {
            for (int x = 0; x < picture->size.width; ++x)
                covering += picture->at(x, y).a > 24 ? 1 : 0;
        }
        EXPECT_EQ(covering, 0);
        EXPECT_GT(picture->at(picture->size.width / 2, picture->size.height * 3 / 4).a, 200) << "the ribbon itself";
    }
}

// A card laid off on another's meld wears the colour of the seat that gave it as a rim round its edge: the face within,
// its corner index and the suit below it, stays in sight.
TEST_F(TableAnims, AGiversRimLeavesTheFaceOfItsCardInSight) {
    for (int seat = 1; seat <= 4; ++seat) {
        SCOPED_TRACE(seat);
        const auto file = engine.paths().findImage("dummy/card/flag_" + std::to_string(seat) + ".png");
        ASSERT_TRUE(file);
        const std::optional<engine::Bitmap> picture = engine::Bitmap::load(*file);
        ASSERT_TRUE(picture);
        const int width = picture->size.width;
        const int height = picture->size.height;
        int covering = 0;
        for (int y = height * 12 / 100; y < height * 88 / 100; ++y) {
            for (int x = width * 12 / 100; x < width * 88 / 100; ++x)
                covering += picture->at(x, y).a > 24 ? 1 : 0;
        }
        EXPECT_EQ(covering, 0);
        EXPECT_GT(picture->at(width / 2, 2).a, 200) << "the rim itself, at the top";
        EXPECT_GT(picture->at(width / 2, height - 3).a, 200) << "and at the foot";
    }
}

TEST_F(TableAnims, TheGroupLabelNamesTheKindOfMeld) {
    for (const auto& [kind, file] : {std::pair{1, "first"}, {2, "make_up"}, {3, "deposit"}}) {
        auto& label = root().add<CardGroupAnim>();
        label.play(kind);
        const ui::Image* shown = nullptr;
        for (core::DrawingBase* child : label.getChildren()) {
            auto* image = dynamic_cast<ui::Image*>(child);
            if (image && image->getFile().file.find("card_group/star_light") == std::string::npos)
                shown = image;
        }
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getFile().file, std::string("dummy/anim/card_group/") + file + ".png");
        label.destroy();
    }
}

} // namespace
} // namespace dummy
