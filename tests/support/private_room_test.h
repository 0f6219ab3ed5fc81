#pragma once

#include "common/constants.h"
#include "hall/data/user_data.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/state_change.h"
#include "sandbox/server.h"
#include "sandbox/store/bag.h"
#include "support/hall_test.h"
#include "table/models.h"

namespace support {

/// A game's private room, opened from the hall with a room card, and played by the game's robot.
template <class Robot>
class PrivateRoomTest : public HallTest {
protected:
    explicit PrivateRoomTest(int gameId, const app::Launch& launch = {}) : HallTest(launch), m_gameId(gameId) {}

    int cardsOnServer() { return sandboxServer().bag.count(hall::MyUserData().getId(), sandbox::Prop::RoomCard); }
    int cardsShown() { return hall::MyUserData().getPropNum(common::kIDPrivateRoomCard).value_or(0); }
    const table::Room& room() { return robot.room().table().room; }

    /// Creates the room with a card, as the private rooms popup does, and waits for the news of its code.
    void create() {
        hall::BaseGame& game = *hall::app().getGame(m_gameId);
        hall::app().checkAndDownloadRoomList(m_gameId, 0);
        until([&] { return !game.getRoomList().empty(); }, "the room list");
        ASSERT_TRUE(game.enterPrivateRoom(hall::States::Lobby, true));
        waitFor(hall::States::GameRoom);
        until("privateRoomCreateSucLayout/text_content");
    }

    /// Closes the news of the code and sits down; nobody comes to a private room uninvited.
    void sitDownAlone() {
        wait(std::chrono::seconds(1)); // the popup's opening
        tap("privateRoomCreateSucLayout/btn_close");
        until([&] { return robot.room().table().seats.getMySeatId() != 0; }, "the seat");
        wait(std::chrono::seconds(10));
        EXPECT_EQ(robot.room().table().seats.getPlayerCount(), 1);
    }

    Robot robot{*this};

private:
    int m_gameId;
};

} // namespace support
