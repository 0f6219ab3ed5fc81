/*
 * Checks the mahjong help popup, which holds a rule list and a pattern list for each of four games
 * and builds them page by page. Opening picks a game, the game buttons switch it, and the rule and
 * pattern tabs show a list or add its next page. loaded() tells how many items have been built so
 * far, which lets the tests see that untouched lists cost nothing. The last test checks how a row
 * of example tiles is laid out.
 */
#include "legacy/hall/mahjong_help/help_popu.h"

#include "hall/data/game_setting.h"
#include "hall/shell/window_manager.h"
#include "support/hall_test.h"
#include "ui/scroll_view.h"

namespace legacy {
namespace {

using hall::windowManager;
using List = HelpPopu::List;

class HelpPopuTest : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        wait(2s);
        linkHelpPopu();
    }

    // Without arguments the popup opens on GBMJ. The returned reference is good only while the
    // window stays open.
    HelpPopu& open(hall::HelpArgs args = {}) {
        windowManager().showWindow(hall::WindowTag::HelpPopu, std::move(args));
        wait(1s);
        return dynamic_cast<HelpPopu&>(*windowManager().containsWindowByTag(hall::WindowTag::HelpPopu));
    }
};

TEST_F(HelpPopuTest, ItOpensOnGuobiaosRulesAndBuildsEachListOnlyWhenShown) {
    HelpPopu& help = open();
    // The second-scene setting is on while the help is open, and going back must clear it.
    EXPECT_TRUE(hall::gameSetting().getIsSecondScene());
    EXPECT_EQ(help.current(), MahjongGame::GBMJ);
    EXPECT_TRUE(help.listOf(MahjongGame::GBMJ, List::Rule).getVisible());
    // A page holds ten items at least; the seventeen rules of Guobiao take one or two.
    EXPECT_GE(help.loaded(MahjongGame::GBMJ, List::Rule), 10);
    EXPECT_EQ(help.loaded(MahjongGame::GBMJ, List::Fan), 0);
    EXPECT_EQ(help.loaded(MahjongGame::GDMJ, List::Rule), 0);

    tap("btn_fan");
    EXPECT_TRUE(help.listOf(MahjongGame::GBMJ, List::Fan).getVisible());
    EXPECT_FALSE(help.listOf(MahjongGame::GBMJ, List::Rule).getVisible());
    EXPECT_GE(help.loaded(MahjongGame::GBMJ, List::Fan), 10);

    // The five Guangdong rules are built whole on the first page; a later tap only shows them from the top.
    tap("btn_guangdong");
    EXPECT_EQ(help.current(), MahjongGame::GDMJ);
    // Five items are fewer than a page, so nothing is left for the tap on the rule tab to add.
    EXPECT_EQ(help.loaded(MahjongGame::GDMJ, List::Rule), 5);
    tap("btn_rule");
    EXPECT_EQ(help.loaded(MahjongGame::GDMJ, List::Rule), 5);

    tap("btn_back");
    wait(1s);
    EXPECT_FALSE(hall::gameSetting().getIsSecondScene());
    EXPECT_EQ(windowManager().containsWindowByTag(hall::WindowTag::HelpPopu), nullptr);
}

TEST_F(HelpPopuTest, EveryTapAddsTheNextPageUntilTheListIsWhole) {
    HelpPopu& help = open({.gameType = static_cast<int>(MahjongGame::HBMJ)});
    tap("btn_fan");
    int before = help.loaded(MahjongGame::HBMJ, List::Fan);
    // The list ends at 22 items. The assertion inside also stops the loop: a tap that added
    // nothing would otherwise repeat forever.
    while (before < 22) {
        tap("btn_fan");
        const int now = help.loaded(MahjongGame::HBMJ, List::Fan);
        ASSERT_GT(now, before);
        before = now;
    }
    // One more tap on a complete list must neither add items nor build it again.
    tap("btn_fan");
    EXPECT_EQ(help.loaded(MahjongGame::HBMJ, List::Fan), 22);
}

TEST_F(HelpPopuTest, AnUnknownGameTypeOpensNoTableAndTheTabsWaitForOne) {
    // No game has the type 9, so none is current and a tab has no list to fill.
    HelpPopu& help = open({.gameType = 9});
    EXPECT_EQ(help.current(), std::nullopt);
    tap("btn_rule");
    for (const MahjongGame game : {MahjongGame::GBMJ, MahjongGame::GDMJ, MahjongGame::SHMJ, MahjongGame::HBMJ})
        EXPECT_EQ(help.loaded(game, List::Rule), 0);
}

TEST_F(HelpPopuTest, TheFourthTileOfAKongLiesRaisedOnTheMiddleOne) {
    // Four equal tiles and one other. The fourth shares the second one's x and lies 22 higher, at
    // 10 - 22 = -12. It takes up no width, so the fifth stands one step after the third.
    auto row = createCards({0x01, 0x01, 0x01, 0x01, 0x02});
    ASSERT_TRUE(row);
    const std::vector<core::DrawingBase*> tiles = row->getChildren();
    ASSERT_EQ(tiles.size(), 5U);
    const float step = tiles[1]->getPos().x - tiles[0]->getPos().x;
    EXPECT_FLOAT_EQ(tiles[0]->getPos().y, 10);
    EXPECT_FLOAT_EQ(tiles[3]->getPos().x, tiles[1]->getPos().x);
    EXPECT_FLOAT_EQ(tiles[3]->getPos().y, 10 - 22);
    EXPECT_FLOAT_EQ(tiles[4]->getPos().x, tiles[2]->getPos().x + step);
    // An empty hand gives no row at all, so the result has to be tested for null.
    EXPECT_FALSE(createCards({}));
    auto plain = createCards({0x11, 0x12, 0x13});
    // Without a kong the row starts at 0; the 10 above is the shift that a raised tile brings.
    EXPECT_FLOAT_EQ(plain->getChildren()[0]->getPos().y, 0);
}

} // namespace
} // namespace legacy
