#include "table/room_list.h"

#include "games/mixed_ten/lobby/game.h"
#include "games/mixed_ten/protocol/commands.h"
#include "games/mixed_ten/room/room_controller.h"
#include "hall/shell/app.h"
#include "hall/shell/state_change.h"
#include "sandbox/modules/updates.h"
#include "support/hall_test.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <gmock/gmock.h>

namespace mixed_ten {
namespace {

using hall::MyUserData;
using hall::States;

// The sandbox's Mixed Ten rooms: level, ante, least chips, most chips (the quick-start limit).
constexpr int kRooms = 6;

// On the desktop a package that the lobby lists counts as installed.
class MixedTenRoomListTest : public support::HallTest {
protected:
    MixedTenRoomListTest() : HallTest({.engine = {.platform = engine::Platform::Desktop}}) {}

    void SetUp() override {
        // The lobby lists the game by its package while the sandbox offers one.
        sandboxServer().module<sandbox::Updates>().publish("1006", 100, 153, {{"scripts/mixedTen/version", "153"}});
        hall::app().registerGame<Game>("mixedTen");
        logIn();
    }

    hall::BaseGame& game() { return *hall::app().getGame(kGameId); }

    void openRoomList() {
        game().enterLobby();
        waitFor(States::GameLobby);
        until([&] { return list().getChildren().size() == kRooms; }, "the rooms");
        wait(1s);
    }

    ui::ScrollView& list() { return dynamic_cast<ui::ScrollView&>(find("view_roomList/sv_roomList")); }

    const hall::RoomEntry* table() {
        waitFor(States::GameRoom);
        auto* room = dynamic_cast<RoomController*>(hall::StateChange::currentController());
        return room ? &room->entry() : nullptr;
    }
};

TEST_F(MixedTenRoomListTest, QuickStartTakesTheFirstRoomWhoseLimitReachesTheChipsElseTheLast) {
    openRoomList();
    EXPECT_EQ(textOf("room_1/text_ante"), "เดิมพัน100");
    EXPECT_EQ(textOf("room_1/text_minlimit"), "นำเข้าต่ำสุด2K");
    // The last tile lies beyond the screen's edge until the list is scrolled.
    EXPECT_EQ(list().getChildren().back()->find<ui::Text>("text_ante").getText(), "เดิมพัน200K");

    struct Case {
        base::Chips chips;
        int level;
    };
    // Short of the first room's minimum, a player is still offered the first room.
    for (const Case& test : {Case{500, 1}, {200'000, 1}, {200'001, 2}, {5'000'000, 3}, {2'000'000'000'000'000, 6}})
        EXPECT_EQ(game().getRoomFromMoney(test.chips)->level, test.level) << test.chips;

    MyUserData().setMoney(1'500'000);
    tap("btn_quickStart");
    const auto* entered = table();
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(entered->room.level, 3);
    EXPECT_EQ(entered->room.ante, 2'000);
    EXPECT_EQ(entered->from, States::GameLobby);

    // Leaving the table goes back to the room list it was entered from.
    hall::StateChange::currentController()->onBack();
    waitFor(States::GameLobby);
}

TEST_F(MixedTenRoomListTest, APrivateRoomIsTheFirstRoomAtLevelHundredWithTheGivenCode) {
    openRoomList();
    ASSERT_TRUE(game().enterPrivateRoom(States::Lobby, false, 123'456));
    const auto* entered = table();
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(entered->room.level, 100);
    EXPECT_EQ(entered->room.ante, 100);
    EXPECT_EQ(entered->room.minchip, 2'000);
    EXPECT_EQ(entered->room.tableId, 123'456);
    EXPECT_FALSE(entered->room.isCreate);
    EXPECT_EQ(game().getRoomList().front().level, 1);
}

} // namespace
} // namespace mixed_ten
