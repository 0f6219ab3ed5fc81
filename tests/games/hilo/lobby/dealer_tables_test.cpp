/*
 * Checks the banker tables' model alone, with no views and no server. Templates come first and
 * build three tables of each level; accepted online records then give them ids and head counts and
 * may add more. The visible lists, the quick choice and the lookups by money or level are all read
 * from that shared state. The quick choice also needs an accepted online list, which forgetOnline
 * takes away again.
 */
#include "games/hilo/lobby/dealer_tables.h"

#include "base/json.h"

#include <gmock/gmock.h>

#include <string>

namespace hilo {
namespace {

using Level = DealerTables::Level;

// A template row: minchip in the 8th column, the quick-start limit in the 15th, quickLimit, maxLimit and the bank's
// fee in the 20th to 22nd.
hall::GameRoom templateRow(int level, base::Chips minchip, int quickLimit, int maxLimit) {
    // Indexes are one less than the column numbers, so the 8th column is row[7] and the 22nd, the
    // last, is row[21].
    std::vector<std::int64_t> row(22, 0);
    row[0] = level;
    row[7] = minchip;
    row[14] = 1'000'000'000;
    row[19] = quickLimit;
    row[20] = maxLimit;
    row[21] = 50'000'000;
    // Level, minchip and limit are given both as fields and in the row, while the two head limits
    // and the fee are in the row alone.
    return {.level = level, .minchip = minchip, .limit = 1'000'000'000, .row = row};
}

// The common starting point: six tables, normal ones from 100'000 chips and advanced ones from
// 1'000'000, with quick start ending at 60 heads and the table full at 80. No online list has been
// accepted yet.
DealerTables standing() {
    DealerTables tables;
    tables.setTemplates({templateRow(1, 100'000, 60, 80), templateRow(2, 1'000'000, 60, 80)});
    return tables;
}

// An online answer from "level:tid:online" triples.
base::Json online(std::initializer_list<std::tuple<int, int, int>> records) {
    std::string text = R"({"onlinenumber":[)";
    // Empty before the first record and a comma from then on, so the array has no leading or
    // trailing comma and parses even with no records.
    const char* comma = "";
    for (const auto& [level, tid, count] : records) {
        // The first literal is wrapped in std::string because comma is a plain pointer, and two
        // pointers cannot be added.
        text += comma + std::string(R"({"level":)") + std::to_string(level) + R"(,"tid":)" + std::to_string(tid) +
                R"(,"onlineNumber":)" + std::to_string(count) + "}";
        comma = ",";
    }
    return base::Json::parse(text + "]}");
}

// Keeps the order of the tables, so the ElementsAre checks below test the sorting as well as the
// contents.
std::vector<int> idsOf(const std::vector<const DealerTable*>& tables) {
    std::vector<int> ids;
    for (const DealerTable* table : tables)
        ids.push_back(table->room.tableId);
    return ids;
}

std::vector<int> countsOf(const std::vector<const DealerTable*>& tables) {
    std::vector<int> counts;
    for (const DealerTable* table : tables)
        counts.push_back(table->online);
    return counts;
}

TEST(HiloDealerTables, TheFirstRoomListBuildsThreeTablesOfEachLevelOnce) {
    DealerTables tables = standing();
    ASSERT_EQ(tables.tables().size(), 6U);
    // Template levels 1 and 2 become table levels 110 and 111, which are the numbers online
    // records use.
    EXPECT_EQ(tables.tables()[0].room.level, 110);
    EXPECT_EQ(tables.tables()[3].room.level, 111);
    EXPECT_EQ(tables.tables()[3].room.minchip, 1'000'000);
    EXPECT_EQ(tables.tables()[0].dealerFee(), 50'000'000);

    // The second list asks for 5 chips, yet the first table still asks for 100'000: templates are
    // taken once, and later ones change nothing.
    tables.setTemplates({templateRow(1, 5, 60, 80), templateRow(2, 5, 60, 80)});
    ASSERT_EQ(tables.tables().size(), 6U);
    EXPECT_EQ(tables.tables()[0].room.minchip, 100'000);
}

TEST(HiloDealerTables, OnlineRecordsGoToTheirLevelInOrderOfIdAndAddTables) {
    DealerTables tables = standing();
    // Five records are one short of the six standing tables, so the answer is refused and leaves
    // no trace of an online list.
    EXPECT_FALSE(tables.acceptOnline(online({{110, 1, 4}, {110, 2, 4}, {110, 3, 4}, {111, 4, 4}, {111, 5, 4}})));
    EXPECT_FALSE(tables.haveOnline());

    ASSERT_TRUE(tables.acceptOnline(online(
        {{111, 14, 7}, {110, 3, 3}, {110, 1, 1}, {112, 2, 9}, {111, 12, 5}, {110, 9, 9}, {111, 13, 6}, {110, 4, 4}})));
    // Of the eight records, the one of level 112 fits neither list. The normal ids come as 3, 1,
    // 9, 4 and are sorted to 1, 3, 4, 9; their head counts equal their ids, which shows that each
    // count moved with its table.
    EXPECT_TRUE(tables.haveOnline());
    EXPECT_THAT(idsOf(tables.level(Level::Normal)), testing::ElementsAre(1, 3, 4, 9));
    EXPECT_THAT(countsOf(tables.level(Level::Normal)), testing::ElementsAre(1, 3, 4, 9));
    EXPECT_THAT(idsOf(tables.level(Level::Advanced)), testing::ElementsAre(12, 13, 14));
    // The added table stands after all the others, made from the normal template.
    EXPECT_EQ(tables.tables().back().room.tableId, 9);
    EXPECT_EQ(tables.tables().back().room.minchip, 100'000);

    // A shorter list leaves the tables beyond it as they were.
    ASSERT_TRUE(
        tables.acceptOnline(online({{110, 1, 2}, {110, 3, 2}, {110, 4, 2}, {111, 12, 2}, {111, 13, 2}, {111, 14, 2}})));
    // Three normal records came for four tables, so table 9 keeps its 9 heads and is not removed.
    EXPECT_THAT(countsOf(tables.level(Level::Normal)), testing::ElementsAre(2, 2, 2, 9));
    EXPECT_EQ(tables.tables().size(), 7U);
}

TEST(HiloDealerTables, TheListsGrowOneTableAtATimeAsTheLastShownFill) {
    // 60 heads is the quick-start limit of the templates, so a table counts as filled here well
    // before its maximum of 80.
    const struct {
        std::initializer_list<std::tuple<int, int, int>> records;
        std::size_t normal, advanced;
    } cases[] = {
        // Nobody anywhere: three of each.
        {{{110, 1, 0}, {110, 2, 0}, {110, 3, 0}, {110, 4, 0}, {111, 5, 0}, {111, 6, 0}, {111, 7, 0}, {111, 8, 0}},
         3,
         3},
        // The first three normal tables full, the fourth below: the normal list gains it, and the advanced one does
        // not while its own fourth is below its limit.
        {{{110, 1, 60},
          {110, 2, 60},
          {110, 3, 60},
          {110, 4, 12},
          {111, 5, 60},
          {111, 6, 60},
          {111, 7, 60},
          {111, 8, 0}},
         4,
         3},
        // The fourth normal table full too: both lists show four.
        {{{110, 1, 60},
          {110, 2, 60},
          {110, 3, 60},
          {110, 4, 60},
          {111, 5, 60},
          {111, 6, 60},
          {111, 7, 60},
          {111, 8, 0}},
         4,
         4},
        // Everything full: every table of both levels.
        {{{110, 1, 60},
          {110, 2, 60},
          {110, 3, 60},
          {110, 4, 60},
          {111, 5, 60},
          {111, 6, 60},
          {111, 7, 60},
          {111, 8, 60}},
         4,
         4},
    };
    for (const auto& each : cases) {
        // New tables for each case, since tables added by one list stay and would carry over into
        // the next.
        DealerTables tables = standing();
        ASSERT_TRUE(tables.acceptOnline(online(each.records)));
        EXPECT_EQ(tables.visible(Level::Normal).size(), each.normal);
        // The second and third cases differ in table 4 alone: at 12 heads it holds the advanced
        // list at three, at 60 it lets table 8 appear.
        EXPECT_EQ(tables.visible(Level::Advanced).size(), each.advanced);
    }
}

TEST(HiloDealerTables, QuickStartWantsAFreshListChipsAtAMinimumAndATableBelowItsLimit) {
    DealerTables tables = standing();
    const DealerTable* chosen = nullptr;
    // With chips enough for both levels, the missing list is the one thing in the way.
    EXPECT_EQ(tables.quickChoice(10'000'000, &chosen), QuickChoice::NoOnlineList);

    ASSERT_TRUE(tables.acceptOnline(
        online({{110, 1, 60}, {110, 2, 60}, {110, 3, 60}, {111, 4, 60}, {111, 5, 3}, {111, 6, 60}})));
    // One chip below the lowest minimum. Table 5 has room, so the answer is about money and not
    // about heads.
    EXPECT_EQ(tables.quickChoice(99'999, &chosen), QuickChoice::TooPoor);
    // Chips exactly at the lowest minimum are enough.
    ASSERT_EQ(tables.quickChoice(100'000, &chosen), QuickChoice::Table);
    // Table 5 is an advanced one with a minimum of 1'000'000, yet 100'000 chips reach it: the
    // quick choice weighs chips against the lowest minimum, not against that of the table it
    // picks.
    EXPECT_EQ(chosen->room.tableId, 5);

    ASSERT_TRUE(tables.acceptOnline(
        online({{110, 1, 60}, {110, 2, 60}, {110, 3, 60}, {111, 4, 60}, {111, 5, 60}, {111, 6, 60}})));
    // Tables at 60 heads could still take players up to 80, but the quick choice counts them as
    // full.
    EXPECT_EQ(tables.quickChoice(10'000'000, &chosen), QuickChoice::AllFull);

    // The head counts were all at the limit a moment ago, so getting NoOnlineList instead of
    // AllFull shows that the list is asked for before the heads.
    tables.forgetOnline();
    EXPECT_EQ(tables.quickChoice(10'000'000, &chosen), QuickChoice::NoOnlineList);
}

TEST(HiloDealerTables, ATableIsFullAtItsMaxLimitAndMoneyPicksTheFirstTableItAffords) {
    DealerTables tables = standing();
    ASSERT_TRUE(
        tables.acceptOnline(online({{110, 1, 79}, {110, 2, 80}, {110, 3, 0}, {111, 4, 0}, {111, 5, 0}, {111, 6, 0}})));
    // 79 heads are past the quick-start limit and still not full; the 80th fills the table.
    EXPECT_FALSE(tables.level(Level::Normal)[0]->full());
    EXPECT_TRUE(tables.level(Level::Normal)[1]->full());

    bool short_ = false;
    // The first table is picked although 79 sit there. The flag is written on success too, so it
    // need not be cleared between calls.
    EXPECT_EQ(tables.roomFromMoney(100'000, &short_)->tableId, 1);
    EXPECT_FALSE(short_);
    // 99'999 chips afford no table: the result is empty and the flag says that money was the
    // reason.
    EXPECT_FALSE(tables.roomFromMoney(99'999, &short_).has_value());
    EXPECT_TRUE(short_);
    EXPECT_EQ(tables.roomFromLevel(111)->tableId, 4);
    // A level without tables gives an empty result, not the nearest level.
    EXPECT_FALSE(tables.roomFromLevel(112).has_value());
}

} // namespace
} // namespace hilo
