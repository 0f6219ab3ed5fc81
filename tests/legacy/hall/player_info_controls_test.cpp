/*
 * Checks how a player info layer finds its controls from a table of paths, with the built-in table
 * and with a damaged copy. Controls are numbered from 1 in row order, and `wired()` counts the
 * rows that succeeded.
 */
#include "legacy/hall/player_info/player_info_controls.h"

#include "support/hall_test.h"
#include "ui/button.h"

#include <vector>

namespace legacy {
namespace {

class PlayerInfoControlsTest : public support::HallTest {
protected:
    void SetUp() override { reachLobby(); }
};

TEST_F(PlayerInfoControlsTest, EveryControlOfTheTableIsFoundByItsPathAndGivenItsHandler) {
    auto layer = core::make<PlayerInfoLayer>();
    EXPECT_EQ(layer->wired(), 18);
    EXPECT_EQ(layer->getControl(9)->getName(), "btn_bom");
    EXPECT_NE(dynamic_cast<ui::Button*>(layer->getControl(14)), nullptr);
    EXPECT_EQ(layer->getControl(18)->getName(), "Image6");
    // The table has 18 rows, so 19 and 0 lie just outside the numbering and give null.
    EXPECT_EQ(layer->getControl(19), nullptr);
    EXPECT_EQ(layer->getControl(0), nullptr);
}

TEST_F(PlayerInfoControlsTest, APathThatEndsEarlyGivesNoControlAndTheOthersAreWired) {
    std::vector<ControlRow> rows(roomPlayerInfoControls().begin(), roomPlayerInfoControls().end());
    // Row index 4 is control 5. With one step of its path unknown, 17 of 18 are wired and its
    // neighbour 6 still works.
    rows[4].path[3] = "View9";
    auto layer = core::make<PlayerInfoLayer>(rows);
    EXPECT_EQ(layer->wired(), 17);
    EXPECT_EQ(layer->getControl(5), nullptr);
    EXPECT_NE(layer->getControl(6), nullptr);
}

} // namespace
} // namespace legacy
