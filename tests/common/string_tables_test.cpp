/*
 * Loads the string tables for a language and reads texts and lists back through the constants that
 * stand for them. A second load changes the texts behind the same constants, so what a constant
 * gives depends on the load before it. The last test reads the table files themselves instead.
 */
#include "common/string_tables.h"

#include "base/files.h"
#include "base/json.h"
#include "core/game_string.h"
#include "engine/paths.h"
#include "strings/broadcasts.h"
#include "strings/common.h"
#include "strings/dummy/seating.h"
#include "strings/phrases.h"
#include "support/runtime_test.h"

#include <set>

namespace common {
namespace {

using StringTables = support::RuntimeTest;

TEST_F(StringTables, ANameStandsForItsTextInTheChosenLanguage) {
    // Before a table is loaded, a name gives itself as its text.
    EXPECT_EQ(STR_CHIP.text(), "STR_CHIP");

    loadStringTables();
    EXPECT_EQ("5 " + STR_CHIP, "5 ชิป");
    // The argument is put in as plain text: its own %s%d is not filled again.
    EXPECT_EQ(STR_FRIEND_APPLY_TIPS("%s%d"), "%s%d ขอเพิ่มคุณเป็นเพื่อน");
    EXPECT_EQ(*core::GameString::get("STR_ANTE"), "เดิมพัน");
    EXPECT_EQ(SysChatArray.texts().size(), 13U);

    loadStringTables(Language::Chinese);
    EXPECT_EQ(STR_CHIP.text(), "筹码");
    EXPECT_EQ(SysChatArray.texts().at(12), "เปิดฝาสิ!");
}

// A list may differ between the languages item by item: Dummy's eighth phrase is spelt shorter in the Chinese table,
// and the phrases stay Thai in both.
TEST_F(StringTables, AListItemMayHaveATextForEachLanguage) {
    loadStringTables();
    ASSERT_EQ(strings::dummy::CHAT.texts().size(), 12U);
    EXPECT_EQ(strings::dummy::CHAT.texts().at(7), "ไปละ เดี๋ยวมาใหม่!");
    loadStringTables(Language::Chinese);
    ASSERT_EQ(strings::dummy::CHAT.texts().size(), 12U);
    EXPECT_EQ(strings::dummy::CHAT.texts().at(7), "ไปละ เด๋วมาใหม่!");
    EXPECT_EQ(strings::dummy::CHAT.texts().at(0), "ฝากเนื้อฝากตัวด้วยน๊า!");
}

TEST_F(StringTables, APatchedTableComesBeforeTheInstalledOne) {
    const std::string patch = engine.paths().folder(engine::Folder::Update) + "scripts/res/string/common.json";
    ASSERT_TRUE(base::writeFile(patch, R"({"STR_CHIP": "เหรียญ"})"));
    loadStringTables();
    EXPECT_EQ(STR_CHIP.text(), "เหรียญ");
}

TEST_F(StringTables, EveryTableIsInstalledAndNoPackageUsesANameTwice) {
    // Keyed by package and name, so two packages may share a name, but two tables of one package
    // may not.
    std::set<std::pair<std::string_view, std::string>> names;
    for (const StringTable& table : stringTables()) {
        const base::Json entries = base::Json::parse(engine.paths().readScript(table.path()).value_or(""));
        EXPECT_FALSE(entries.empty()) << table.path();
        for (const auto& [name, entry] : entries.members())
            EXPECT_TRUE(names.emplace(table.package, name).second) << name << " again in " << table.path();
    }
}

} // namespace
} // namespace common
