/*
 * Checks that the match result popup outlives taps beside and on its panel and still closes by its
 * own button. The fixture logs in, passes the sandbox's rooms to the hall and then builds the
 * game. The test fills a table through the robot and has the sandbox server send a result.
 */
#include "base/json.h"
#include "drive/slave_robot.h"
#include "games/slave/lobby/game.h"
#include "games/slave/room/popups.h"
#include "games/slave/room/room_controller.h"
#include "hall/data/user_data.h"
#include "hall/shell/game_window.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"
#include "support/hall_test.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

namespace slave {
namespace {

using hall::MyUserData;

class SlaveResultShade : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        std::string rows;
        // Joins the rows with commas and no outer brackets, as "[1, ...], [2, ...]".
        for (const base::Json& row : sandboxServer().catalogue("rooms/1005")["room"].items())
            rows += (rows.empty() ? "" : ", ") + row.dump();
        roomListArrives(kGameId, rows);
        game = std::make_unique<Game>();
    }

    // Null while no result is open; looked up afresh on each call, so no pointer outlives the
    // window.
    static hall::GameWindow* result() { return hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu); }

    std::unique_ptr<Game> game;
    drive::SlaveRobot robot{*this};
};

// The match's result stays until the player closes it, says ready or the next match begins: a stray tap on the shade
// around its panel, or on the panel, loses neither the result nor its ready button.
TEST_F(SlaveResultShade, ATapBesideOrOnThePanelLeavesTheResult) {
    MyUserData().setMoney(500'000);
    robot.sitAtATable();
    until([&] { return robot.room().table().seats.getPlayerCount() == SEAT_COUNT; }, "a full table", 30s);
    GameOver over{.baseChip = 100, .times = 1, .isNewRound = 0, .fee = 5};
    for (const Player* player : robot.room().table().seats.all())
        over.user.push_back({.seatId = player->getSeatId(), .uid = player->getId(), .money = player->getChip()});
    sandboxServer().hall.send(MyUserData().getId(), over);
    // The rectangles below are measured once, so the opening animation must have ended first.
    until([] { return result() && !result()->isPlayAnim(); }, "the result");
    const core::Rect panel = result()->find("img_popuBg").getScreenRect();
    const core::Rect ready = result()->find("btn_ready").getScreenRect();
    // The screen's corner, halfway between the left edge and the panel (x 100 for a panel at 200),
    // and 40 below the panel's top.
    for (const core::Vec2 point :
         {core::Vec2{4, 4}, core::Vec2{panel.x / 2, panel.center().y}, core::Vec2{panel.center().x, panel.y + 40}}) {
        tapAt(point);
        // Gives a closing popup time to go before the check.
        wait(500ms);
        ASSERT_NE(result(), nullptr) << "a tap at " << point.x << ", " << point.y;
    }
    EXPECT_FALSE(ready.empty());
    tap("gameResultLayout/btn_close");
    until([] { return result() == nullptr; }, "the result closed by its button");
}

} // namespace
} // namespace slave
