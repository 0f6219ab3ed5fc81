#include "base/json.h"
#include "common/toolkit.h"
#include "drive/hilo_robot.h"
#include "drive/scene.h"
#include "games/hilo/protocol/commands.h"
#include "games/hilo/room/board.h"
#include "games/hilo/room/room_controller.h"
#include "hall/data/user_data.h"
#include "hall/shell/state_change.h"
#include "sandbox/hilo/bets.h"
#include "sandbox/hilo/hilo_table.h"
#include "sandbox/server.h"
#include "screens/lobby/lobby_game_button.h"
#include "support/hall_test.h"
#include "table/room_list.h"
#include "ui/image.h"
#include "ui/text.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

namespace hilo {
namespace {

using hall::States;

// The nine-seat room as a guest meets it from the lobby's dice games: the room list behind the tile's list button, a
// table, three rounds (a bet, then a bet and its double, then the last round's bets repeated) and the way back to the
// list. After every step the screen shows what the table holds, in the forms that the room's rules give.
class HiloJourney : public support::HallTest {
protected:
    // Each area's figures: only its name, its pay, a multiple it won and the user's own stake, written as chips are.
    std::string areaFigures() {
        static const std::set<std::string> kAllowed{"text_name", "text_rate", "text_times", "text_mine"};
        std::string found;
        const auto& mine = player.referee().bets().betsOf(hall::MyUserData().getId());
        for (const BetArea* area : player.room().board().areas()) {
            const std::string name(area->area.button.substr(std::string_view("btn_").size()));
            const core::DrawingBase& figures = find("view_figures/fig_" + name);
            drive::forEachShown([&](core::DrawingBase& drawing) {
                if (drawing.isWithin(figures) && dynamic_cast<const ui::Text*>(&drawing) &&
                    !kAllowed.contains(drawing.getName()))
                    found += name + " shows " + drawing.getName() + "; ";
            });
            Chips stake = 0;
            for (const auto& bet : mine)
                stake += bet.id() == area->area.id ? bet.money : 0;
            const auto& text = figures.find<ui::Text>("img_mine/text_mine");
            const bool shown = figures.find("img_mine").isShown();
            if (shown != (stake > 0) || (stake > 0 && text.getText() != ToolKit::formatMoney(stake)))
                found += name + " shows \"" + (shown ? text.getText() : "") + "\" for " + std::to_string(stake) + "; ";
        }
        return found;
    }

    // While the round takes bets: what differs from the sandbox once the packets on their way have arrived, the
    // areas' figures included.
    std::string onTheScreen() { return player.agreement() + areaFigures(); }

    void stakeShown(std::string_view area, Chips stake) {
        until([&] { return shows("fig_" + std::string(area) + "/img_mine/text_mine", ToolKit::formatMoney(stake)); },
              "the stake");
    }

    drive::HiloRobot player{*this};
};

TEST_F(HiloJourney, AGuestsThreeRoundsWithDoubleAndRepeatShowWhatTheTableHolds) {
    logIn();
    wait(2s);
    tap("view_dice/btn_unselect");
    wait(1s);
    // The dice tab's tile, which is in sight; the tab of recent games holds one too.
    core::DrawingBase* tile = nullptr;
    drive::forEachShown([&](core::DrawingBase& drawing) {
        if (auto* button = dynamic_cast<screens::LobbyGameButton*>(&drawing); button && button->getGameId() == kGameId)
            tile = tile ? tile : button;
    });
    ASSERT_NE(tile, nullptr);
    // The tile's own tap plays at once; its list button opens the room list.
    tap(tile->find("btn_chooseroom"));
    waitFor(States::GameLobby);
    until("room_1/btn_bg");
    wait(1s);

    // Five cards, each with the dice and the name of its level and the room's ante written whole.
    const auto& rooms = sandboxServer().catalogue("rooms/1007")["room"].items();
    ASSERT_EQ(rooms.size(), 5U);
    for (int place = 1; place <= 5; ++place) {
        SCOPED_TRACE(place);
        const std::string card = table::RoomList::tileName(place);
        EXPECT_EQ(textOf(card + "/text_ante"), "เดิมพัน" + std::to_string(rooms[place - 1][2].asInt64()));
        EXPECT_TRUE(shows(card + "/img_level") && shows(card + "/img_levelText"));
        EXPECT_EQ(dynamic_cast<ui::Image&>(find(card + "/img_level")).getFile().file,
                  "lobbyRoom/dice/dice_level_" + std::to_string(place) + ".png");
        EXPECT_EQ(dynamic_cast<ui::Image&>(find(card + "/img_levelText")).getFile().file,
                  "lobbyRoom/dice/text_level_" + std::to_string(place) + ".png");
        EXPECT_EQ(find(card).findChildByName("text_minlimit"), nullptr);
    }

    tap("room_1/btn_bg");
    waitFor(States::GameRoom);
    until([&] { return player.room().table().seats.getMySeatId() != 0 && !player.room().seatsMoving(); }, "a seat");
    // The login's snapshot: the history's button and panel hold the table's throws so far, the newest on top.
    EXPECT_EQ(onTheScreen(), "");

    // A bet on small of five figures, and one on big.
    player.awaitBetting();
    player.bet(4, "btn_small");
    player.bet(4, "btn_small");
    player.bet(1, "btn_big");
    stakeShown("small", 10'000);
    stakeShown("big", 100);
    EXPECT_EQ(onTheScreen(), "");
    player.awaitPaid();
    // Paid, a won area shows its stake and its win, a lost one nothing, and the panel takes the round's throw on top.
    EXPECT_EQ(player.agreement(), "");

    // A bet, and its double.
    player.awaitBetting();
    player.bet(4, "btn_small");
    stakeShown("small", 5'000);
    tap("btn_double");
    stakeShown("small", 10'000);
    EXPECT_EQ(onTheScreen(), "");
    player.awaitPaid();
    // Paid, a won area shows its stake and its win, a lost one nothing, and the panel takes the round's throw on top.
    EXPECT_EQ(player.agreement(), "");

    // The last round's bets, repeated.
    player.awaitBetting();
    tap("btn_last");
    stakeShown("small", 10'000);
    EXPECT_EQ(onTheScreen(), "");
    player.awaitPaid();
    // Paid, a won area shows its stake and its win, a lost one nothing, and the panel takes the round's throw on top.
    EXPECT_EQ(player.agreement(), "");

    // Back to the list.
    wait(1s);
    tap("btn_back");
    wait(1s);
    if (shows("lobbyConfirmPopuLayout/btn_confirm"))
        tap("lobbyConfirmPopuLayout/btn_confirm");
    waitFor(States::GameLobby);
    until("room_1/btn_bg");
}

} // namespace
} // namespace hilo
