/*
 * Checks the help's text tables: how many rules and patterns each mahjong game has, where headings
 * fall, whether example hands are well formed and whether pattern names stand at their numbers.
 * The tables are read directly, with no window or server. Many expectations are plain counts, so
 * adding or removing an entry means changing the number here too.
 */
#include "legacy/hall/mahjong/help_texts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace legacy::mahjong {
namespace {

struct Kinds {
    int headings = 0;
    int terms = 0;
    int groups = 0;
    int hands = 0;
};

// An empty field means that the entry lacks that part. One entry can count under several kinds, so
// the four counts need not add up to the table's size.
Kinds kindsOf(const std::vector<FanText>& table) {
    Kinds kinds;
    for (const FanText& entry : table) {
        kinds.headings += entry.title.empty() ? 0 : 1;
        kinds.terms += entry.term.empty() ? 0 : 1;
        kinds.groups += entry.fan.empty() ? 0 : 1;
        kinds.hands += entry.cards.empty() ? 0 : 1;
    }
    return kinds;
}

TEST(HelpTextsTest, EachTableHasItsEntriesInOrderUnderItsHeadings) {
    const std::pair<MahjongGame, std::size_t> rules[] = {
        {MahjongGame::GBMJ, 17}, {MahjongGame::GDMJ, 5}, {MahjongGame::HBMJ, 10}, {MahjongGame::SHMJ, 12}};
    for (const auto& [game, count] : rules) {
        const std::vector<RuleText> table = ruleTable(game);
        // Asserted because front() on an empty table would be undefined.
        ASSERT_EQ(table.size(), count) << int(game);
        EXPECT_FALSE(table.front().title.empty()) << int(game);
    }
    const std::vector<RuleText> hebei = ruleTable(MahjongGame::HBMJ);
    // Index 6 opens a second section, so the headings are not confined to the first entry.
    EXPECT_FALSE(hebei[6].title.empty());
    // Two entries carry a term with no description, so code that shows rules must cope with that.
    EXPECT_EQ(std::ranges::count_if(
                  hebei, [](const RuleText& entry) { return !entry.term.empty() && entry.description.empty(); }),
              2);

    const Kinds guangdong = kindsOf(fanTable(MahjongGame::GDMJ));
    EXPECT_EQ(fanTable(MahjongGame::GDMJ).size(), 14U);
    EXPECT_EQ(guangdong.headings, 1);
    EXPECT_EQ(guangdong.terms, 10);
    EXPECT_EQ(guangdong.groups, 3);
    EXPECT_EQ(guangdong.hands, 8);
    EXPECT_EQ(fanTable(MahjongGame::HBMJ).size(), 22U);
    EXPECT_EQ(kindsOf(fanTable(MahjongGame::HBMJ)).terms, 21);
    for (const MahjongGame game : {MahjongGame::GBMJ, MahjongGame::SHMJ})
        EXPECT_FALSE(fanTable(game).front().title.empty());
}

TEST(HelpTextsTest, EveryExampleHandHoldsFourteenRealTiles) {
    for (const MahjongGame game : {MahjongGame::GBMJ, MahjongGame::GDMJ, MahjongGame::SHMJ, MahjongGame::HBMJ}) {
        for (const FanText& entry : fanTable(game)) {
            // Headings and many patterns have no example hand; only entries that have one are held
            // to fourteen tiles, the size of a winning hand without kongs.
            if (entry.cards.empty())
                continue;
            EXPECT_EQ(entry.cards.size(), 14U) << entry.term;
            EXPECT_TRUE(std::ranges::all_of(entry.cards, isTileCode)) << entry.term;
        }
    }
    // These rejected codes show that isTileCode() can say no; otherwise the check on the hands
    // would prove nothing.
    EXPECT_FALSE(isTileCode(0x0A));
    EXPECT_FALSE(isTileCode(0x35));
    EXPECT_FALSE(isTileCode(0x44));
}

TEST(HelpTextsTest, ThePatternNamesByGame) {
    EXPECT_EQ(fanxing(MahjongGame::GBMJ).size(), 83U);
    EXPECT_EQ(fanxing(MahjongGame::GDMJ).size(), 42U);
    EXPECT_EQ(fanxing(MahjongGame::SHMJ).size(), 13U);
    // This game has a pattern table of 22 entries but no numbered names, so a caller must expect
    // an empty list.
    EXPECT_TRUE(fanxing(MahjongGame::HBMJ).empty());
    EXPECT_EQ(fanxing(MahjongGame::GBMJ).front(), "大四喜");
    EXPECT_EQ(fanxing(MahjongGame::SHMJ).back(), "抢杠胡");
}

// Numbers are what a score line names a pattern by, so a name in the wrong place names the wrong pattern.
TEST(HelpTextsTest, ThePatternNamesStandAtTheirNumbers) {
    struct Case {
        MahjongGame game;
        // Numbers count from 1, so number 43 is read at index 42.
        std::size_t number;
        const char* name;
    };
    const Case cases[] = {
        {MahjongGame::GBMJ, 43, "无番和"}, {MahjongGame::GBMJ, 48, "双暗杠"}, {MahjongGame::GBMJ, 49, "碰碰和"},
        {MahjongGame::GBMJ, 69, "独听"},   {MahjongGame::GBMJ, 79, "坎张"},   {MahjongGame::GBMJ, 83, "听牌"},
        {MahjongGame::GDMJ, 31, "抢杠胡"}, {MahjongGame::GDMJ, 32, "清一色"}, {MahjongGame::GDMJ, 37, "十八罗汉"},
        {MahjongGame::GDMJ, 40, "七对胡"}, {MahjongGame::GDMJ, 42, "天和"},   {MahjongGame::SHMJ, 10, "开宝"},
    };
    for (const Case& c : cases) {
        const auto names = fanxing(c.game);
        // Asserted so that a list that is too short ends the test instead of being read past its
        // end.
        ASSERT_LE(c.number, names.size());
        EXPECT_EQ(names[c.number - 1], c.name) << c.number;
    }
    const auto gb = fanxing(MahjongGame::GBMJ);
    // The name found at 43 must not stand at a second number as well.
    EXPECT_EQ(std::ranges::count(gb, std::string("无番和")), 1);
}

} // namespace
} // namespace legacy::mahjong
