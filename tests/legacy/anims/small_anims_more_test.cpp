/*
 * Drives four kinds of small effects through simulated time and checks what they leave behind:
 * child images, properties held in slots, screen positions and completion calls. Effects that end
 * by themselves are held through weak references, which turn false once the object is gone, so
 * their lifetime is measured by advancing to just before and just after the end. The badge and the
 * coin strip are instead kept by reference, because they live until released or stopped.
 */
#include "core/event_dispatcher.h"
#include "legacy/anims/small/small_anims.h"
#include "support/runtime_test.h"
#include "ui/image.h"

#include <gtest/gtest.h>

namespace legacy {
namespace {

using namespace std::chrono_literals;

class MoreSmallAnims : public support::RuntimeTest {
protected:
    core::DrawingBase& seat = root().add<core::DrawingEmpty>().setSize(200, 200);
};

// The flag is remembered between calls, so only a change starts a slide. The second true arrives
// 100 ms into the first slide, and the slot must still be empty 400 ms after the first play.
TEST_F(MoreSmallAnims, TheAutoPlayBadgeSlidesOncePerChangeOfTheFlag) {
    seat.setPos(300, 300);
    auto& ai = seat.add<AnimAi>();
    ai.setSize(seat.getSize());
    ai.play(std::nullopt);
    EXPECT_EQ(ai.badge(), nullptr) << "no flag before any play does nothing";

    ai.play(true);
    ASSERT_NE(ai.badge(), nullptr);
    core::DrawingBase* badge = ai.badge();
    EXPECT_TRUE(badge->hasProp(AnimAi::kSlideSlot));
    advance(100ms);
    ai.play(true);
    advance(300ms);
    EXPECT_FALSE(badge->hasProp(AnimAi::kSlideSlot)) << "slid once, and rests";
    EXPECT_TRUE(ai.getVisible());

    int asked = 0;
    core::listen<RequestAi>(root(), [&] { ++asked; });
    // The tap aims at the visible part, so it needs the badge to have come to rest on the screen.
    tap(core::visibleRect(*badge).center());
    EXPECT_EQ(asked, 1);

    ai.play(false);
    advance(400ms);
    EXPECT_FALSE(ai.getVisible()) << "hidden once it has slid out";

    // Releasing drops the badge but keeps the last flag, here false. That is why false builds
    // nothing afterwards while true does.
    ai.release();
    EXPECT_EQ(ai.badge(), nullptr);
    ai.play(false);
    EXPECT_EQ(ai.badge(), nullptr) << "the same flag builds nothing";
    ai.play(true);
    EXPECT_NE(ai.badge(), nullptr) << "the other flag builds the badge anew";
}

TEST_F(MoreSmallAnims, AFadeGoesWithItsScaleOrAfterItsDelay) {
    struct Case {
        core::Millis delay;
        core::Millis alive;
        core::Millis gone;
    };
    // Without a delay the effect ends between 200 and 300 ms. With 500 ms of delay it ends between
    // 1050 and 1150 ms, which is 550 to 650 ms after the delay, so the delay does more than shift
    // the same run.
    for (const Case& fade : {Case{0ms, 200ms, 300ms}, Case{500ms, 1050ms, 1150ms}}) {
        int completed = 0;
        const core::Weak<AnimFade> anim = root().add<AnimFade>();
        // The callback writes to a counter local to this pass, so the effect has to finish before
        // the pass ends.
        anim->play({.file = core::ImageSource("ui/image.png"),
                    .pos = core::Vec2{300, 300},
                    .showBg = true,
                    .delayTime = fade.delay,
                    .bgSize = 1.4,
                    .onComplete = {root(), [&] { ++completed; }}});
        advance(fade.alive);
        EXPECT_TRUE(anim) << fade.delay.count();
        advance(fade.gone - fade.alive);
        EXPECT_FALSE(anim) << fade.delay.count();
        EXPECT_EQ(completed, 1);
    }

    auto& picture = seat.add<ui::Image>("ui/image.png").pos(40, 60);
    auto& fromNode = root().add<AnimFade>();
    fromNode.play({.node = &picture});
    // The seat keeps its default place here, so the picture starts at 40, 60 and its middle lies
    // 32 further each way. The numbers therefore depend on the size of the image file.
    EXPECT_EQ(fromNode.getPos(), (core::Vec2{72, 92})) << "the middle of the node on the screen";
}

TEST_F(MoreSmallAnims, TheTemplateShowsOneImageForASecond) {
    const core::Weak<AnimTemplate> anim = root().add<AnimTemplate>();
    anim->play();
    EXPECT_EQ(anim->getChildren().size(), 1u);
    advance(900ms);
    EXPECT_TRUE(anim);
    advance(200ms);
    EXPECT_FALSE(anim);
}

TEST_F(MoreSmallAnims, TheCoinStripShowsTheSignedAmountThenTheIcons) {
    // Lists the file names in child order, which is the order checked below. The cast to a
    // reference throws if a child is not an image.
    const auto files = [](const core::DrawingBase& digits) {
        std::vector<std::string> names;
        for (const core::DrawingBase* child : digits.getChildren())
            names.push_back(dynamic_cast<const ui::Image&>(*child).getFile().file);
        return names;
    };
    auto& show = root().add<Upgradecoinshow>();
    // -250 gives a minus sign, the digits 2, 5 and 0, then two icons: six images.
    show.play({.money = -250, .pos = core::Vec2{400, 300}});
    ASSERT_NE(show.digits(), nullptr);
    EXPECT_EQ(files(*show.digits()),
              (std::vector<std::string>{"room/moneyNum/lose-.png", "room/moneyNum/lose2.png", "room/moneyNum/lose5.png",
                                        "room/moneyNum/lose0.png", "room/moneyNum/jin_icon.png",
                                        "room/moneyNum/bi_icon.png"}));
    // Zero counts as a win and still shows one digit after the plus sign.
    show.play({.money = 0});
    EXPECT_EQ(files(*show.digits()),
              (std::vector<std::string>{"room/moneyNum/win+.png", "room/moneyNum/win0.png",
                                        "room/moneyNum/jin_icon.png", "room/moneyNum/bi_icon.png"}));
    EXPECT_EQ(show.getChildren().size(), 1u) << "each play rebuilds the strip";
    advance(2s);
    EXPECT_NE(show.digits(), nullptr) << "it stays until stopped";
    show.stop();
    EXPECT_EQ(show.digits(), nullptr);
    // A second stop finds no strip and must be harmless.
    show.stop();
}

} // namespace
} // namespace legacy
