/*
 * Checks file helpers in temporary folders and the SQLite wrapper in memory. The file tests cover
 * which paths count as inside a folder, writes that succeed whole or leave nothing, and the
 * removal of leftover drafts. The database tests cover the binding of values and nested
 * transactions.
 */
#include "base/files.h"

#include "base/digest.h"
#include "base/sqlite.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace base {
namespace {

TEST(Files, APathFromOutsideMustStayBelowItsFolder) {
    for (const char* safe : {"a", "hilo/dealer", "a..b/.hidden", "ไพ่/"})
        EXPECT_TRUE(isSafeRelativePath(safe)) << safe;
    // The last entry is built with its length, because a plain C string would end at the zero byte
    // and become the harmless name a.
    for (const std::string& unsafe : std::vector<std::string>{"", "/etc", "..", "a/../../b", "a\\b", {"a\0b", 3}})
        EXPECT_FALSE(pathInside("update", unsafe)) << unsafe;

    const TempFolder home;
    makeFolders(home / "in");
    // The link leads from in/up back to home, so in/up/file is really home/file although its text
    // begins with in/.
    ASSERT_EQ(::symlink("..", (home / "in/up").c_str()), 0);
    EXPECT_TRUE(isInside(home / "in/", home / "in/new/file"));
    EXPECT_FALSE(isInside(home / "in", home / "in/up/file"));
    // inner begins with the same letters as in, so comparing texts without a separator would
    // accept it.
    EXPECT_FALSE(isInside(home / "in", home / "inner"));
}

TEST(Files, AWriteReplacesTheFileOrLeavesNothingBehind) {
    const TempFolder home;
    EXPECT_TRUE(writeFile(home / "a/b", "older"));
    EXPECT_TRUE(writeFile(home / "a/b", "abc"));
    EXPECT_EQ(md5OfFile(home / "a/b"), md5("abc"));
    // The earlier writes made a into a folder, which a file cannot replace. The listing that
    // follows shows that the failed attempt left no draft.
    EXPECT_FALSE(writeFile(home / "a", "a folder is in the way"));
    EXPECT_THAT(listFiles(home.path()), testing::ElementsAre("a/b"));
    EXPECT_FALSE(readFile(home / "a"));
    EXPECT_FALSE(md5OfFile(home / "a"));
}

TEST(Files, OnlyTheDraftsOfWritesAreRemoved) {
    const TempFolder home;
    // A draft ends in .draft- and exactly six letters or digits. The kept names each miss that
    // narrowly: five characters, an underscore, a folder with such a name, or a further extension.
    const std::vector<std::string> drafts{"a.draft-Ab12Z9", "dict/deep/secrets.draft-000000"};
    const std::vector<std::string> kept{
        "a", "a.draft-12345", "a.draft-ab_c12", "notes.backup", "x.draft-abcdef/y", "y.draft-abcdef.png"};
    for (const auto* names : {&drafts, &kept}) {
        for (const std::string& name : *names)
            ASSERT_TRUE(appendToFile(home / name, "x")) << name;
    }
    EXPECT_EQ(removeDrafts(home.path()), 2);
    auto sorted = kept;
    std::ranges::sort(sorted);
    EXPECT_EQ(listFiles(home.path()), sorted);
    // A missing folder counts as having no drafts.
    EXPECT_EQ(removeDrafts(home / "missing"), 0);
}

TEST(Sqlite, ParametersAreDataAndKeepTheirKinds) {
    sql::Database database(sql::Database::kInMemory);
    database.runScript("CREATE TABLE t (a, b, c, d)");
    // The length is given so that the zero byte and the byte after it, which is not valid UTF-8,
    // belong to the value. The quote would end a literal if the text were pasted into the
    // statement.
    const std::string nasty("'); DROP TABLE t; --\0\xFF", 22);
    // This number is 2^53 + 1, which a double cannot hold, so it survives only if bound as an
    // integer.
    database.run("INSERT INTO t VALUES (?, ?, ?, ?)", {nasty, 9'007'199'254'740'993, nullptr, ""});

    const sql::Row row = database.queryRow("SELECT * FROM t").value();
    EXPECT_EQ(row[0].asText(), nasty);
    EXPECT_EQ(row[1].asInt64(), 9'007'199'254'740'993);
    EXPECT_TRUE(row[2].isNull());
    EXPECT_EQ(row[3].kind(), sql::Value::Kind::Text);
    // A placeholder without a value has to be an error and not count as null.
    EXPECT_THROW(database.run("DELETE FROM t WHERE a = ?"), sql::Error);
}

TEST(Sqlite, OnlyWhatEveryEnclosingTransactionCommitsIsKept) {
    sql::Database database(sql::Database::kInMemory);
    database.runScript("CREATE TABLE t (n)");
    // A transaction that ends without commit rolls back its own insert, even inside another one.
    const auto insert = [&](int number, bool commit) {
        sql::Transaction inner(database);
        database.run("INSERT INTO t VALUES (?)", {number});
        if (commit)
            inner.commit();
    };
    {
        sql::Transaction outer(database);
        insert(1, true);
        insert(10, false);
        outer.commit();
    }
    {
        const sql::Transaction dropped(database);
        insert(100, true);
    }
    // The sum shows which rows survived: 10 was dropped by its inner transaction and 100 by the
    // outer one, although its inner one had committed.
    EXPECT_EQ(database.queryValue("SELECT sum(n) FROM t").asInt(), 1);
}

} // namespace
} // namespace base
