/*
 * Checks the shared widgets, the factory and the sound players against the engine that the
 * RuntimeTest fixture runs. Nodes are added under its root and asked for their text, children,
 * positions and sizes, while sounds are judged by what the engine's audio reports as played.
 */
#include "common/base_layer.h"
#include "common/image_number.h"
#include "common/sound_players.h"
#include "common/ui_factory.h"
#include "engine/audio.h"
#include "support/runtime_test.h"

#include <gmock/gmock.h>

namespace common {
namespace {

using ShellKitTest = support::RuntimeTest;

TEST_F(ShellKitTest, AnImageNumberDrawsTheCharactersThatItHasPicturesFor) {
    const std::string digit = imageFile({10, 30});
    auto& number = root().add<ImageNumber>(CharacterMap{{'1', digit}, {'2', digit}, {'.', imageFile({4, 20})}});

    // The x has no picture and takes no room, so the dot stands at 10 + 2 + 10 + 2 = 24. The width
    // counts a gap after the last picture too, 24 + 4 + 2 = 30, and the height is the dot's 20,
    // not the digits' 30.
    number.setNumber("1x2.", 2);
    EXPECT_EQ(number.shownText(), "12.");
    EXPECT_EQ(number.getChildren().back()->getPos().x, 24);
    EXPECT_EQ(number.getSize(), core::Size(30, 20));

    number.setNumber("xyz");
    // With no character to draw, the old pictures go but the size of the last number stays.
    EXPECT_TRUE(number.getChildren().empty());
    EXPECT_EQ(number.getSize(), core::Size(30, 20));

    const CharacterMap money = digitsOf("pintu/lobby", "lobby.lobby_moneynumber.");
    EXPECT_EQ(money.at(','), core::atlas("pintu/lobby")["lobby.lobby_moneynumber.c.png"]);
}

TEST_F(ShellKitTest, TheFactoryGivesTheHallsDefaultsAndNothingWithoutContent) {
    const auto text = UIFactory::createText({.text = "ชิป", .color = {.r = 155}});
    EXPECT_EQ(text->getStyle().color, core::Color(155, 255, 255));
    EXPECT_EQ(text->getStyle().fontSize, 24);

    EXPECT_FALSE(UIFactory::createImage(""));
    EXPECT_FALSE(UIFactory::createImages({}));
    const auto row = [](int) -> core::Owned<core::DrawingBase> { return UIFactory::createText({.text = "แถว"}); };
    EXPECT_EQ(UIFactory::createList<ui::ListView>({0, 0, 100, 100}, 0, row)->getAdapter(), nullptr);
    EXPECT_EQ(UIFactory::createList<ui::ListView>({0, 0, 100, 100}, 3, row)->getAdapter()->getCount(), 3);
}

TEST_F(ShellKitTest, AControlsPathGoesThroughDirectChildrenOnly) {
    const auto& layer = root().add<BaseLayer>(hallLayout("loadingLayout"));
    // Each name must be a child of the one before it, while find also reaches deeper.
    EXPECT_EQ(layer.getControl({"view_loading", "loading_bg"}), &layer.find("loading_bg"));
    EXPECT_EQ(layer.getControl({"loading_bg"}), nullptr);
    EXPECT_EQ(layer.getControl({"missing", "loading_bg"}), nullptr);
}

TEST_F(ShellKitTest, ThePlayersTurnNamesIntoFilesAndTheMusicEndsWithItsPlayer) {
    {
        // The services end with this block, which stops the music; the engine keeps its record of
        // the files.
        core::ServiceList services;
        services.add<GameMusic>().play(Music::AudioHallBack, true);
        services.add<GameEffect>().play("");
        kEffectPlayer().play(Effects::AudioWin);
        EXPECT_TRUE(kMusicPlayer().isPlaying());
    }
    EXPECT_THAT(engine.audio().played(), testing::ElementsAre("ogg/hall.ogg", "ogg/audio_win.ogg"));
    EXPECT_FALSE(engine.audio().isMusicPlaying());
}

} // namespace
} // namespace common
