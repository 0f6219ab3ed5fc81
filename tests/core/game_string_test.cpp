/*
 * Checks the loading of text tables and the conversion of desktop text to UTF-8. Tables are
 * written as JSON files into the update folder, loaded by name and language, and then read by key.
 * Conversion hands back its input where it can do nothing with it.
 */
#include "core/game_string.h"

#include "base/files.h"
#include "core/engine_io.h"
#include "support/runtime_test.h"

#include <gmock/gmock.h>

namespace core {
namespace {

class GameStringTest : public support::RuntimeTest {
protected:
    GameStringTest() : RuntimeTest({.platform = engine::Platform::Desktop}) {}

    static void install(const std::string& name, const std::string& text) {
        base::writeFile(engineIo().paths.folder(engine::Folder::Update) + "scripts/" + name, text);
    }
};

TEST_F(GameStringTest, FallsBackToThePlainTableAndThrowsWithoutOne) {
    install("tips_zw.json", R"({"slow": "慢"})");
    install("tips_xx.json", "{broken");
    install("tips.json", R"({"slow": "ช้า"})");

    GameString::setWin32Code("gbk");
    GameString::setWin32Code({});
    GameString::load("tips");
    EXPECT_THAT(GameString::get("slow"), testing::Pointee(std::string("慢")));
    // The broken xx file sends this load to the plain table, and the zw load after it does not
    // bring the earlier text back.
    GameString::load("tips", "xx");
    GameString::load("tips", "zw");
    EXPECT_THAT(GameString::get("slow"), testing::Pointee(std::string("ช้า")));
    EXPECT_EQ(GameString::get("unknown"), nullptr);
    EXPECT_THAT([] { GameString::load("none", "zh"); },
                testing::ThrowsMessage<std::runtime_error>("load string file failed, not default string file exist"));
}

TEST_F(GameStringTest, ConvertsDesktopTextAndLeavesWhatItCannot) {
    // These four bytes are the two characters in GBK, converted here without naming an encoding.
    EXPECT_EQ(GameString::convert2UTF8("\xD6\xD0\xCE\xC4"), "中文");
    EXPECT_EQ(GameString::convert2UTF8("中文", "utf-8"), "中文");
    EXPECT_EQ(GameString::convert2UTF8("ไพ่"), "ไพ่");
    EXPECT_EQ(GameString::convert2UTF8("abc", "no such encoding"), "abc");
}

} // namespace
} // namespace core
