/*
 * Checks the older data models and the node that draws a coin number from glyphs. The level tables
 * are filled row by row and then asked for a recommendation or for a level that suits the player's
 * money. The node test needs a running hall, and it derives the expected positions from the
 * measured glyph widths rather than from fixed numbers.
 */
#include "core/root_node.h"
#include "legacy/hall/models/lobby_coin_node.h"
#include "legacy/hall/models/older_models.h"
#include "support/hall_test.h"

namespace legacy {
namespace {

std::shared_ptr<LevelConfig> level(int gameType, int level, base::Chips require, base::Chips recommend) {
    auto row = std::make_shared<LevelConfig>();
    row->setGameType(gameType).setLevel(level).setRequire(require).setRecommend(recommend);
    return row;
}

TEST(LevelConfigDataTest, TheRecommendationOfALevelOrOfTheLastRowOnceFilled) {
    LevelConfigData rows;
    rows.add(level(1008, 1, 0, 30));
    rows.add(level(1008, 2, 10'000, 150));
    // The rows are already there, but until setInit(true) no recommendation is given.
    EXPECT_EQ(rows.getPamountByLevel(2), std::nullopt);
    rows.setInit(true);
    EXPECT_EQ(rows.getPamountByLevel(1), 30);
    // No row has level 7, so the last row's 150 is returned.
    EXPECT_EQ(rows.getPamountByLevel(7), 150);
    EXPECT_EQ(LevelConfigData().getPamountByLevel(1), std::nullopt);
}

TEST(LevelConfigDataTest, SuggestsTheFirstRowOfTheGameThatAdmitsTheMoney) {
    LevelConfigData rows;
    rows.add(level(1005, 1, 0, 0));
    // The order of adding matters, since the first row that fits wins. Were the 10,000 row added
    // first, 100,000 would give level 2. The requirement is inclusive: 99,999 misses level 3 by
    // one.
    rows.add(level(1008, 3, 100'000, 0));
    rows.add(level(1008, 2, 10'000, 0));
    EXPECT_EQ(rows.getSuggestLevelConfigVarMoney(100'000, 1008)->getLevel(), 3);
    EXPECT_EQ(rows.getSuggestLevelConfigVarMoney(99'999, 1008)->getLevel(), 2);
    EXPECT_EQ(rows.getSuggestLevelConfigVarMoney(9'999, 1008), nullptr);
    EXPECT_EQ(rows.getLevelConfig(1008, 2)->getRequire(), 10'000);
    EXPECT_EQ(rows.getLevelConfig(1006, 2), nullptr);
}

TEST(OlderModelsTest, RowsAndRecordsFillTheirFields) {
    MakhosRoom room;
    // The row has only two values, and the fields beyond them read as 0.
    room.init(base::Json::parse("[5, 10]"));
    EXPECT_EQ(room.getLevel(), 5);
    EXPECT_EQ(room.getScore(), 10);
    EXPECT_EQ(room.getAnte(), 0);
    EXPECT_EQ(room.getFee(), 0);

    Prop prop;
    EXPECT_EQ(prop.getLimit(), 2'100'000'000);
    // Two entries share id 3, and the lookup returns the first.
    prop.setPropList({base::Json{{"id", 3}, {"n", "a"}}, base::Json{{"id", 3}, {"n", "b"}}});
    EXPECT_EQ((*prop.getPropById(3))["n"].asText(), "a");
    EXPECT_EQ(prop.getPropById(4), nullptr);

    PropData props;
    props.add(std::make_shared<Prop>(prop));
    EXPECT_EQ(props.getConfigByLevel(0)->getLimit(), 2'100'000'000);
    EXPECT_EQ(props.getConfigByLevel(1), nullptr);
}

using LobbyCoinNodeTest = support::HallTest;

TEST_F(LobbyCoinNodeTest, GlyphsOverlapByTwoAndTheCommaByOneMoreAndUnknownCharactersAreLeftOut) {
    reachLobby();
    auto& node = core::getRootNode().add<LobbyCoinNode>();
    node.setNumber("1,000");
    ASSERT_EQ(node.getChildren().size(), 5U);
    std::vector<float> xs;
    std::vector<float> widths;
    for (const auto* child : node.getChildren()) {
        xs.push_back(child->getPos().x);
        widths.push_back(child->getSize().width);
    }
    // Suppose digits are 20 wide and the comma 8: the glyphs start at 0, 17, 22 and 40. The gaps
    // on both sides of the comma lose 3, the others 2.
    EXPECT_EQ(xs[0], 0);
    EXPECT_EQ(xs[1], widths[0] - 2 - 1);
    EXPECT_EQ(xs[2], xs[1] + widths[1] - 3);
    EXPECT_EQ(xs[3], xs[2] + widths[2] - 2);
    EXPECT_EQ(node.getSize().width, xs[4] + widths[4] - 2);

    node.setNumber("12k");
    EXPECT_EQ(node.getChildren().size(), 2U);
    EXPECT_EQ(node.shownText(), "12");
    const core::Size before = node.getSize();
    node.setNumber("");
    EXPECT_TRUE(node.getChildren().empty());
    EXPECT_EQ(node.getSize(), before);
}

} // namespace
} // namespace legacy
