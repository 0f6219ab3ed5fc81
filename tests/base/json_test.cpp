/*
 * Checks the Json type as a parser, a chain of lookups, a converter between numbers and texts, a
 * builder and a comparison, then two getters with defaults. Across these, absent or unsuitable
 * data is expected to give null, an empty optional or a default instead of an exception.
 */
#include "base/json.h"

#include <gtest/gtest.h>

#include <limits>

namespace base {
namespace {

TEST(Json, AnyChainOfLookupsIsSafe) {
    const Json answer = Json::parse(R"({"status":0,"list":[{"id":4},{"id":9}],"gone":null})");
    EXPECT_EQ(answer["list"][1]["id"].asInt(), 9);
    // An index past the end, or a lookup inside a number, gives null, and null can be looked into
    // again.
    EXPECT_TRUE(answer["list"][2]["id"].isNull());
    EXPECT_TRUE(answer["status"]["deeper"][0].isNull());
    EXPECT_EQ(answer["list"].size(), 2u);
    // Only the elements of an array are counted, so an object has size 0.
    EXPECT_EQ(answer.size(), 0u);
    EXPECT_TRUE(answer.items().empty());
    // A member that holds null counts as absent.
    EXPECT_FALSE(answer.has("gone"));
    EXPECT_FALSE(answer["list"].toText());
    // The number 0 is truthy here, unlike in C++.
    EXPECT_TRUE(answer["status"].truthy());
}

TEST(Json, OnlyAWholeObjectOrArrayParses) {
    // Nesting this deep would exhaust the stack of a parser that recursed without a limit, so it
    // has to end as an ordinary error.
    const std::string bottomless = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text :
         std::vector<std::string>{"", "5", "\"x\"", "{\"a\":", "{} x", "[1e999]", bottomless}) {
        std::string error;
        EXPECT_TRUE(Json::parse(text, &error).isNull()) << text.substr(0, 9);
        EXPECT_FALSE(error.empty());
    }
    // A byte that is not valid UTF-8 is replaced and does not fail the parse.
    EXPECT_EQ(Json::parse("{\"nick\":\"a\xFF\"}")["nick"].asText(), "a\uFFFD");
    // A repeated member keeps its first place but takes the last value.
    EXPECT_EQ(Json::parse(R"({"a":1,"b":2,"a":3})").dump(), R"({"a":3,"b":2})");
}

TEST(Json, NumbersAndTextsReadAsEachOther) {
    // An empty optional means that the value does not convert. The long number is 2^53 + 1 and
    // would lose its last digit if it passed through a double. -2.75 is cut towards zero, and 1e30
    // stops at the largest 64-bit integer.
    const struct {
        const char* json;
        std::optional<std::int64_t> number;
        std::optional<std::string> text;
    } cases[] = {
        {"9007199254740993", 9'007'199'254'740'993, "9007199254740993"},
        {"\"9007199254740993\"", 9'007'199'254'740'993, "9007199254740993"},
        {"3.0", 3, "3"},
        {"-2.75", -2, "-2.75"},
        {"\" 1e3 \"", 1000, " 1e3 "},
        {"\"0x1F\"", 31, "0x1F"},
        {"1e30", std::numeric_limits<std::int64_t>::max(), "1e+30"},
        {"\"12abc\"", {}, "12abc"},
        {"\"nan\"", {}, "nan"},
        {"\"--1\"", {}, "--1"},
        {"\"\"", {}, ""},
        {"true", {}, {}},
    };
    for (const auto& [json, number, text] : cases) {
        // A bare value does not parse, so each one is wrapped in an array and taken out again.
        const Json value = Json::parse(std::string("[") + json + "]")[0];
        EXPECT_EQ(value.toInt64(), number) << json;
        EXPECT_EQ(value.toText(), text) << json;
    }
    EXPECT_EQ(Json(5'000'000'000).asInt(), std::numeric_limits<int>::max());
}

TEST(Json, BuildsInOrderAndLeavesAbsentMembersOut) {
    // An empty optional leaves its member out, while the null pushed below is written.
    Json order{{"z", 1}, {"user", {{"nick", "ไพ่\"\n"}}}, {"none", std::optional<int>()}, {"rate", 0.1}};
    // Setting z again changes its value but not its place. at creates the missing member, and push
    // turns it into an array.
    order.set("whole", 2.0).set("z", true).at("seats").push(1).push(nullptr);
    EXPECT_EQ(order.dump(), R"({"z":true,"user":{"nick":"ไพ่\"\n"},"rate":0.1,"whole":2,"seats":[1,null]})");
    EXPECT_EQ(Json::parse(order.dump(2)), order);

    // The new value is part of the old one, so it must not be released before it has been taken
    // over.
    order = order["user"];
    EXPECT_EQ(order.dump(1), "{\n \"nick\": \"ไพ่\\\"\\n\"\n}");
}

TEST(Json, EqualityIsStrictAboutKindsButNotAboutOrder) {
    EXPECT_EQ(Json::parse(R"({"a":1,"b":[2.0]})"), Json::parse(R"({"b":[2],"a":1})"));
    EXPECT_NE(Json(1), Json("1"));
    EXPECT_NE(Json(1), Json(true));
    EXPECT_NE(Json::parse(R"({"a":1})"), Json::parse(R"({"a":1,"b":2})"));
}

TEST(Json, TypedGettersTellAMissingMemberFromAWrongOne) {
    const Json node{{"twelve", "12"}, {"word", "abc"}, {"empty", ""}, {"five", 5}};
    EXPECT_EQ(GetNumFromJsonTable(node, "twelve"), 12);
    // A member that is present but not a number gives -1 or the given default, while a missing one
    // gives 0.
    EXPECT_EQ(GetNumFromJsonTable(node, "word"), -1);
    EXPECT_EQ(GetNumFromJsonTable(node, "word", 7), 7);
    EXPECT_EQ(GetNumFromJsonTable(node, "missing"), 0);
    // An empty text counts as no text, so the default is used.
    EXPECT_EQ(GetStrFromJsonTable(node, "empty", "x"), "x");
    EXPECT_EQ(GetStrFromJsonTable(node, "five"), "5");
}

} // namespace
} // namespace base
