#pragma once

#include "drive/dummy_robot.h"
#include "games/dummy/room/room_controller.h"
#include "support/hall_test.h"

namespace dummy {

/// A logged-in player with a finger at a Dummy table.
class DummyTable : public support::HallTest {
protected:
    void SetUp() override { logIn(); }

    void openMenuEntry(std::string_view entry) {
        tap("btn_more");
        wait(250ms);
        tap(entry);
    }

    /// Deals the deck and waits until the user's first turn, with the hand at rest.
    void dealUntilMyTurn(const std::string& deck) {
        server("deck " + deck);
        robot.awaitDeal();
        until([&] { return robot.myTurn(); }, "the user's turn", 30s);
        until([&] { return !robot.room().hand().moving(); }, "the cards to settle");
    }

    /// The view of the user's meld panel, which is named by the user's server seat.
    std::string myPanel() const { return "view_panel_" + std::to_string(robot.room().table().seats.getMySeatId()); }

    drive::DummyRobot robot{*this};
};

} // namespace dummy
