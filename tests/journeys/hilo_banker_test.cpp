#include "core/root_node.h"
#include "drive/hilo_robot.h"
#include "games/hilo/protocol/commands.h"
#include "games/hilo/room/dealer_controller.h"
#include "hall/data/lobby_game.h"
#include "hall/shell/app.h"
#include "hall/shell/state_change.h"
#include "phone/native_protocol.h"
#include "sandbox/hilo/dealer_table.h"
#include "screens/lobby/lobby_game_button.h"
#include "support/hall_test.h"
#include "support/native_recorder.h"

#include <gmock/gmock.h>

namespace hilo {
namespace {

using hall::States;

screens::LobbyGameButton* tileOf(core::DrawingBase& under, int gameId) {
    for (core::DrawingBase* child : under.getChildren()) {
        if (auto* tile = dynamic_cast<screens::LobbyGameButton*>(child); tile && tile->getGameId() == gameId)
            return tile;
        if (auto* found = tileOf(*child, gameId))
            return found;
    }
    return nullptr;
}

class HiloBankerJourney : public support::HallTest {};

// A guest finds the banker room open among the lobby's dice games, takes a table through its list's quick start, and
// plays rounds against the house's bank, the table equal to the sandbox's after each.
TEST_F(HiloBankerJourney, FromTheLobbyTileToRoundsPaidAgainstTheHouse) {
    logIn();
    wait(2s);
    EXPECT_EQ(hall::app().getGameStatus(kDealerGameId).getStatus(), hall::GameStatus::Installed);
    auto* tile = tileOf(core::getRootNode(), kDealerGameId);
    ASSERT_NE(tile, nullptr);
    tap("view_dice/btn_unselect");
    wait(1s);
    tap(tile->find("btn_chooseroom"));
    waitFor(States::GameLobby);
    until([this] { return shows("row2_room_1/btn_bg"); }, "the tables");
    wait(1s);
    tap("btn_quickStart");
    waitFor(States::GameRoom);
    drive::HiloRobot robot(*this);
    until([&] { return robot.dealerRoom().getMySeatId() != 0 && !robot.dealerRoom().banker().isEmpty(); },
          "a seat at a banker table");
    EXPECT_EQ(robot.dealerRoom().banker().getId(), kSystemDealer);

    for (int round = 0; round < 2; ++round) {
        server(round == 0 ? "dice 1 2 3" : "dice 6 6 5");
        robot.awaitBetting();
        robot.bet(1, "btn_small");
        robot.bet(2, "btn_big");
        robot.awaitPaid();
        EXPECT_EQ(robot.agreement(), "") << "round " << round;
    }
}

// A guest who holds the bank and wins three rounds in a row is given the honour: the table sees him put on its badge,
// and he shares it.
TEST_F(HiloBankerJourney, ThreeRoundsWonAtTheBankEarnTheHonourAndItsShare) {
    logIn();
    support::NativeRecorder native(*this);
    drive::HiloRobot robot(*this);
    robot.sitAtABankerTable();
    DealerController& room = robot.dealerRoom();
    const auto& referee = dynamic_cast<const sandbox::hilo::DealerTable&>(robot.referee());
    robot.holdTheBank();

    // Every bot's stake on small or big, and a throw of eleven, which is neither: each round is the bank's.
    server("plain-bets on");
    const auto honour = [&] { return shows("dealerHonourEmblemLayout/shareBtn"); };
    for (int round = 0; round < 3 && !honour(); ++round) {
        server("dice 6 4 1");
        robot.awaitBetting();
        EXPECT_EQ(referee.dice(), (Dice{6, 4, 1})) << "round " << round;
        until([&] { return honour() || room.settling(); }, "the round's end", 40s);
        until([&] { return honour() || !room.settling(); }, "the round paid", 40s);
        EXPECT_EQ(hall::MyUserData().getMoney(), sandboxServer().wallet.balance(hall::MyUserData().getId()));
    }
    until(honour, "the honour", 20s);
    until([&] { return room.badge().ends_with("/sandbox/badges/honour.png"); }, "his badge at the head of the table");
    wait(1500ms);
    tap("dealerHonourEmblemLayout/shareBtn");
    EXPECT_THAT(native.calls, testing::Contains(testing::AllOf(testing::StartsWith(std::string(phone::kShare) + "("),
                                                               testing::HasSubstr("honourEmblem"))));
    until([&] { return !shows("dealerHonourEmblemLayout"); }, "the honour closed");
}

} // namespace
} // namespace hilo
