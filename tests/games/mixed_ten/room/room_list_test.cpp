#include "table/room_list.h"

#include "games/mixed_ten/lobby/game.h"
#include "games/mixed_ten/protocol/commands.h"
#include "games/mixed_ten/room/room_controller.h"
#include "hall/data/game_setting.h"
#include "hall/shell/app.h"
#include "hall/shell/state_change.h"
#include "sandbox/modules/updates.h"
#include "sandbox/server.h"
#include "support/hall_test.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <gmock/gmock.h>

#include <set>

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

    RoomController* room() {
        waitFor(States::GameRoom);
        return dynamic_cast<RoomController*>(hall::StateChange::currentController());
    }

    /// The room of quick start, once the portraits fly round to put the user at the foot of the table.
    RoomController* quickStartUntilThePortraitsFly() {
        openRoomList();
        tap("btn_quickStart");
        RoomController* entered = room();
        if (entered)
            until([&] { return entered->seatsMoving() && !entered->awaitingFaces(); }, "the portraits flying");
        return entered;
    }

    const hall::GameRoom* table() {
        RoomController* entered = room();
        return entered ? &entered->table().room.listed : nullptr;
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
    EXPECT_EQ(entered->level, 3);
    EXPECT_EQ(entered->ante, 2'000);
    EXPECT_EQ(room()->table().stateFrom, States::GameLobby);

    // Leaving the table, once the player has confirmed it, goes back to the room list it was entered from.
    hall::StateChange::currentController()->onBack();
    until("lobbyConfirmPopuLayout/btn_confirm");
    wait(1s); // the popup's opening
    tap("lobbyConfirmPopuLayout/btn_confirm");
    waitFor(States::GameLobby);
}

TEST_F(MixedTenRoomListTest, TheStakesAndTheLeastChipsKeepTheirDecimals) {
    openRoomList();
    roomListArrives(kGameId, "[1, 1500, 2500, 200000], [2, 2000000, 1250000, 5000000]");
    ASSERT_EQ(list().getChildren().size(), 2U);
    EXPECT_EQ(textOf("room_1/text_ante"), "เดิมพัน1.5K");
    EXPECT_EQ(textOf("room_1/text_minlimit"), "นำเข้าต่ำสุด2.5K");
    EXPECT_EQ(textOf("room_2/text_ante"), "เดิมพัน2M");
    EXPECT_EQ(textOf("room_2/text_minlimit"), "นำเข้าต่ำสุด1.25M");
}

TEST_F(MixedTenRoomListTest, APrivateRoomIsTheFirstRoomAtLevelHundredWithTheGivenCode) {
    openRoomList();
    ASSERT_TRUE(game().enterPrivateRoom(States::Lobby, false, 123'456));
    const auto* entered = table();
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(entered->level, 100);
    EXPECT_EQ(entered->ante, 100);
    EXPECT_EQ(entered->minchip, 2'000);
    EXPECT_EQ(entered->tableId, 123'456);
    EXPECT_FALSE(entered->isCreate);
    EXPECT_EQ(game().getRoomList().front().level, 1);
}

TEST_F(MixedTenRoomListTest, EnteringARoomFindsATableAndTakesAFreeSeatAtTheFootOfTheTable) {
    MyUserData().setMoney(50'000);
    openRoomList();
    tap("btn_quickStart");
    RoomController* entered = room();
    ASSERT_NE(entered, nullptr);
    const auto& seats = entered->table().seats;
    until([&] { return seats.getMySeatId() != 0 && !entered->seatsMoving(); }, "the own seat");
    const Player* own = seats.at(seats.getMySeatId());
    EXPECT_EQ(own->getId(), MyUserData().getId());
    EXPECT_EQ(own->getLocalSeatId(), MY_LOCAL_SEAT_ID);
    EXPECT_EQ(own->getChip(), 50'000);
    EXPECT_EQ(MyUserData().getMoney(), 50'000);
}

// While the portraits fly round to put the user at the foot of the table, no seat shows a plate or a gift button for a
// face that is still in the air; each face flies in its own frame.
TEST_F(MixedTenRoomListTest, TheSeatsWaitForTheirPortraitsAfterTheSitDown) {
    RoomController* entered = quickStartUntilThePortraitsFly();
    ASSERT_NE(entered, nullptr);
    int checked = 0;
    while (entered->seatsMoving()) {
        for (int local = 1; local <= SEAT_COUNT; ++local) {
            const std::string seat = "seat_" + std::to_string(local);
            if (!entered->find(seat + "/view_phead").hasProp(1))
                continue;
            ++checked;
            for (const char* part : {"/img_nickbg", "/btn_gift"})
                EXPECT_FALSE(entered->find(seat + part).getVisible()) << seat << part;
            const core::DrawingBase& frame = entered->find(seat + "/btn_player/img_headbg");
            EXPECT_TRUE(frame.getVisible() && frame.hasProp(1)) << seat << " flies without its frame";
            EXPECT_EQ(frame.getScreenRect().center(), entered->find(seat + "/view_phead").getScreenRect().center())
                << seat;
        }
        step();
    }
    EXPECT_GT(checked, 0);
    // The others' plates are back once their faces are; the user's own seat shows in the bar.
    for (const Player* player : entered->table().seats.all()) {
        if (!player->isEmpty() && !player->isUser()) {
            EXPECT_TRUE(entered->find("seat_" + std::to_string(player->getLocalSeatId()) + "/img_nickbg").getVisible());
        }
    }
}

// A newcomer's table has its players seated when he first sees it: while the portraits fly no seat reads empty, and
// the count to the first hand, which has begun, keeps out of their way through the middle until they are back.
TEST_F(MixedTenRoomListTest, ANewcomersTableHasNoEmptySeatWhileThePortraitsFly) {
    RoomController* entered = quickStartUntilThePortraitsFly();
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(entered->table().seats.getPlayerCount(), SEAT_COUNT);
    while (entered->seatsMoving()) {
        for (int local = 1; local <= SEAT_COUNT; ++local)
            ASSERT_FALSE(shows("seat_" + std::to_string(local) + "/text_empty")) << local;
        ASSERT_FALSE(shows("view_anim/text_loading")) << "the count over the flying portraits";
        step();
    }
    step();
    EXPECT_TRUE(shows("view_anim/text_loading")) << "the count once they are back";
}

// A bot that sits down while the portraits fly shows at its own seat at once: only the faces that flew out fly back,
// each its own player's, and none comes in from the middle to a seat that nobody had sent out.
TEST_F(MixedTenRoomListTest, APlayerWhoSitsDuringTheShuffleShowsAtHisSeat) {
    server("bots 2"); // a table with room for one more
    RoomController* entered = quickStartUntilThePortraitsFly();
    ASSERT_NE(entered, nullptr);
    std::set<int> flewOut;
    for (const Player* player : entered->table().seats.all()) {
        if (!player->isEmpty())
            flewOut.insert(player->getId());
    }
    server("bot join");
    int joined = 0;
    while (entered->seatsMoving()) {
        for (const Player* player : entered->table().seats.all()) {
            if (player->isEmpty() || flewOut.contains(player->getId()))
                continue;
            joined = player->getId();
            const std::string seat = "seat_" + std::to_string(player->getLocalSeatId());
            EXPECT_FALSE(entered->find(seat + "/view_phead").hasProp(1)) << seat << " flies in";
        }
        step();
    }
    ASSERT_NE(joined, 0) << "the bot sat down after the portraits landed";
}

// The first entry on this device counts the game as taken up; the next one counts nothing.
TEST_F(MixedTenRoomListTest, TheFirstEntryIsCountedOnceADevice) {
    int counted = 0;
    sandboxServer().web.called.add([&](const std::string& method, const sandbox::WebCall&) {
        counted += method == "ActivityCenter.countGameRegisterNum";
    });
    for (int entry = 0; entry < 2; ++entry) {
        openRoomList();
        tap("btn_quickStart");
        ASSERT_NE(room(), nullptr);
        wait(1s);
        hall::StateChange::currentController()->onBack();
        until("lobbyConfirmPopuLayout/btn_confirm");
        wait(1s); // the popup's opening
        tap("lobbyConfirmPopuLayout/btn_confirm");
        waitFor(States::GameLobby);
    }
    EXPECT_EQ(counted, 1);
    EXPECT_TRUE(hall::gameSetting().getRegisterGame().ends_with(",1006"));
}

// In a private room the sit-down answer's money is the stake carried to the table; the wallet stays as it is.
TEST_F(MixedTenRoomListTest, APrivateRoomsCarriedStakeLeavesTheWalletAlone) {
    MyUserData().setMoney(50'000);
    openRoomList();
    ASSERT_TRUE(game().enterPrivateRoom(States::Lobby, true));
    ASSERT_NE(room(), nullptr);
    const auto& seats = room()->table().seats;
    until([&] { return seats.getMySeatId() != 0; }, "the seat");
    const base::Chips wallet = MyUserData().getMoney();
    EXPECT_EQ(wallet, sandboxServer().wallet.balance(MyUserData().getId()));
    EXPECT_NE(seats.getMyPlayer()->getChip(), wallet);
    sandboxServer().hall.send(MyUserData().getId(),
                              wire::SitDownRsp{.retcode = wire::SitDownCode::Seated, .money = 3'000, .seatId = 2});
    step();
    step();
    EXPECT_EQ(MyUserData().getMoney(), wallet);
}

} // namespace
} // namespace mixed_ten
