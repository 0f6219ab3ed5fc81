/*
 * Checks how mahjong calls, tiles and quick phrases turn into sound names, and which sounds are
 * then really played. The name functions are pure and are tested without a hall, while
 * MahjongSoundsTest reaches the lobby and reads the engine's list of played sounds. The chosen
 * voice and the usability of a dialect pack are state outside the fixture, so the tests that
 * change them set them back at the end.
 */
#include "legacy/hall/room_sound/mahjong_sounds.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "hall/net/php_manager.h"
#include "strings/phrases.h"
#include "support/hall_test.h"

#include <gmock/gmock.h>

namespace legacy {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MahjongSoundsTest : public support::HallTest {
protected:
    void SetUp() override {
        reachLobby();
        // Drops whatever was played on the way to the lobby, so that played() can be compared as a
        // whole.
        engine().audio().forgetPlayed();
    }

    std::vector<std::string> played() { return engine().audio().played(); }
};

TEST(MahjongSoundNamesTest, ClaimsAreNamedByTheirExactValueAndTilesByTheirCode) {
    const std::pair<int, const char*> claims[] = {
        {0x001, "ManChi"},  {0x004, "ManChi"}, {0x008, "ManPeng"}, {0x200, "ManGangAG"}, {0x010, "ManGang"},
        {0x400, "ManGang"}, {0x080, "ManHu"},  {0x100, "ManHu"},   {0x800, "ManZiMo"},   {0x123000, "ManBuHua"},
    };
    for (const auto& [value, name] : claims)
        EXPECT_EQ(operateSoundName(value, 0), name) << value;
    // Bits together are no claim of the table.
    EXPECT_EQ(operateSoundName(0x003, 0), std::nullopt);
    // 0x1000 is one of the bits of 0x123000, which is named above, yet alone it gives no name.
    EXPECT_EQ(operateSoundName(0x1000, 0), std::nullopt);
    EXPECT_EQ(operateSoundName(0x008, 2), "WomanPeng");
    // The tile's code is written in decimal: 0x11 becomes 17 and 0x43 becomes 67. The second
    // argument picks the voice, 0 for Man and 1 or 2 for Woman.
    EXPECT_EQ(outCardSoundName(0x11, 1), "WomanCard17");
    EXPECT_EQ(outCardSoundName(0x43, 0), "ManCard67");
}

TEST_F(MahjongSoundsTest, MandarinCallsEveryTileAndADialectOnlyItsClaims) {
    VoiceSetting::setSoundType(SoundType::Common);
    // Five calls follow and three sounds are expected. The tile is silent under GDMJ, and 0x003
    // has no name to play.
    playOutCardSound(0x25, 0);
    playOperateSound(0x008, 1);
    VoiceSetting::setSoundType(SoundType::GDMJ);
    playOutCardSound(0x25, 0);
    playOperateSound(0x800, 0);
    playOperateSound(0x003, 0);
    EXPECT_THAT(played(), ElementsAre(HasSubstr("mahjong/common/ManCard37"), HasSubstr("mahjong/common/WomanPeng"),
                                      HasSubstr("mahjong/gdmj/ManZiMo")));
    VoiceSetting::setSoundType(SoundType::Common);
}

TEST_F(MahjongSoundsTest, AQuickPhraseIsSaidOnlyWhenTheListHasIt) {
    VoiceSetting::setSoundType(SoundType::Common);
    const std::vector<std::string> phrases = SysChatArray.texts();
    playChatSound(phrases.at(2), 1);
    playChatSound("ไม่มีในรายการ", 1);
    // The phrase at index 2 plays file 3, so files count from one, while chatSoundName counts from
    // zero and gives ManChat0 for the first phrase.
    EXPECT_THAT(played(), ElementsAre(HasSubstr("chat_common_3")));
    EXPECT_EQ(chatSoundName(phrases.at(0), 0), "ManChat0");
}

TEST_F(MahjongSoundsTest, EachFileIsLookedUpOnceAndAnUnusableDialectEndsItsTable) {
    core::service<hall::PhpManager>().setShmjCanUse(static_cast<int>(PackState::Absent));
    // The second chat_common_1 is dropped as a repeat. The SHMJ row cannot be used and ends the
    // table, so chat_common_4 is not reached although its own row is Common.
    const std::vector<std::string> paths = getFullEffectPath({
        std::string("chat_common_1"),
        std::vector<VoiceFiles>{{{SoundType::Common, {"chat_common_2", "chat_common_1"}},
                                 {SoundType::SHMJ, {"chat_common_3"}},
                                 {SoundType::Common, {"chat_common_4"}}}},
    });
    ASSERT_EQ(paths.size(), 2U);
    EXPECT_THAT(paths[0], HasSubstr("ogg/chat_common_1.ogg"));
    EXPECT_THAT(paths[1], HasSubstr("ogg/chat_common_2.ogg"));

    const std::vector<std::string> muti = getMutiEffectPath(
        {std::string("chat_common_5"), std::vector<SoundFiles>{{"chat_common_6"}, {"chat_common_5"}}});
    ASSERT_EQ(muti.size(), 2U);
    EXPECT_THAT(muti[1], HasSubstr("ogg/chat_common_6.ogg"));
    core::service<hall::PhpManager>().setShmjCanUse(static_cast<int>(PackState::Usable));
}

} // namespace
} // namespace legacy
