/*
 * Checks that the control layer finds its controls by walking name paths through a layout and
 * counts those it gives a handler. Tests build it from its default table, an altered copy and the
 * lobby's table, then look controls up by id. Ids start at 1, and an id without a control gives
 * null.
 */
#include "legacy/hall/controls/control_layer.h"

#include "common/base_layer.h"
#include "support/hall_test.h"
#include "ui/button.h"

#include <vector>

namespace legacy {
namespace {

class ControlLayerTest : public support::HallTest {
protected:
    void SetUp() override { reachLobby(); }
};

TEST_F(ControlLayerTest, EveryControlOfTheTableIsFoundByItsPathAndGivenItsHandler) {
    auto layer = core::make<ControlLayer>();
    EXPECT_EQ(layer->wired(), 18);
    EXPECT_EQ(layer->getControl(9)->getName(), "btn_bom");
    EXPECT_NE(dynamic_cast<ui::Button*>(layer->getControl(14)), nullptr);
    EXPECT_EQ(layer->getControl(18)->getName(), "Image6");
    EXPECT_EQ(layer->getControl(19), nullptr);
    EXPECT_EQ(layer->getControl(0), nullptr);
}

TEST_F(ControlLayerTest, APathThatEndsEarlyGivesNoControlAndTheOthersAreWired) {
    std::vector<ControlRow> rows(roomPlayerInfoControls().begin(), roomPlayerInfoControls().end());
    // The table is copied so that the shared rows stay intact. Index 4 is the row of id 5, and the
    // false name breaks its path halfway; the rows after it must still be wired.
    rows[4].path[3] = "View9";
    auto layer = core::make<ControlLayer>(rows);
    EXPECT_EQ(layer->wired(), 17);
    EXPECT_EQ(layer->getControl(5), nullptr);
    EXPECT_NE(layer->getControl(6), nullptr);
}

TEST_F(ControlLayerTest, TheOlderLobbyReachesOnlyTheControlsUnderItsTopNodeAndWiresNone) {
    auto layer = core::make<ControlLayer>(lobbyControls(), common::hallLayout("ttLayout"));
    // Being found and being wired are separate: four controls are found below, yet none gets a
    // handler.
    EXPECT_EQ(layer->wired(), 0);
    for (const int id : {1, 2, 3, 4})
        EXPECT_NE(layer->getControl(id), nullptr) << id;
    // Their rows begin below "view_ui", which is where the older walk never looked.
    for (const int id : {5, 6, 7, 8, 9, 11, 12, 17})
        EXPECT_EQ(layer->getControl(id), nullptr) << id;
    for (const int id : {10, 13, 14, 15, 16})
        EXPECT_EQ(layer->getControl(id), nullptr) << id;
}

} // namespace
} // namespace legacy
