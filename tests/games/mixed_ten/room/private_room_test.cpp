#include "support/private_room_test.h"

#include "common/constants.h"
#include "core/root_node.h"
#include "core/runtime.h"
#include "drive/mixed_ten_robot.h"
#include "games/mixed_ten/lobby/game.h"
#include "games/mixed_ten/protocol/broadcasts.h"
#include "games/mixed_ten/protocol/commands.h"
#include "games/mixed_ten/room/room_controller.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/shell/app.h"
#include "hall/shell/state_change.h"
#include "sandbox/modules/updates.h"
#include "sandbox/server.h"
#include "sandbox/store/bag.h"
#include "strings/mixedTen/room.h"
#include "strings/private_table.h"
#include "strings/table.h"

#include <functional>
#include <optional>

namespace mixed_ten {
namespace {

using hall::MyUserData;
using hall::States;

// On the desktop a package that the lobby lists counts as installed.
class MixedTenPrivateRoom : public support::PrivateRoomTest<drive::MixedTenRobot> {
protected:
    MixedTenPrivateRoom() : PrivateRoomTest(kGameId, {.engine = {.platform = engine::Platform::Desktop}}) {}

    void SetUp() override {
        // The lobby lists the game by its package while the sandbox offers one.
        sandboxServer().module<sandbox::Updates>().publish("1006", 100, 153, {{"scripts/mixedTen/version", "153"}});
        hall::app().registerGame<Game>("mixedTen");
        logIn();
    }
};

/// Where the drawing comes in the order in which the screen is painted: a later one paints over an earlier one.
int paintedAt(const core::DrawingBase& wanted) {
    int count = 0;
    std::optional<int> found;
    const std::function<void(const core::DrawingBase&)> walk = [&](const core::DrawingBase& node) {
        if (&node == &wanted)
            found = count;
        ++count;
        for (const core::DrawingBase* child : node.drawOrder())
            walk(*child);
    };
    walk(core::runtime().root());
    return found.value_or(-1);
}

TEST_F(MixedTenPrivateRoom, IsOpenedWithACardPlayedWithAnInvitedBotAndLeftThroughItsBill) {
    const int cards = cardsOnServer();
    ASSERT_GT(cards, 0);
    create();
    const int code = room().showTid;
    // A code names its game: floor(code / 10000) + 990.
    EXPECT_EQ(code / 10000 + 990, kGameId) << code;
    EXPECT_FALSE(room().isCreate);
    EXPECT_EQ(textOf("view_code"), std::to_string(code));
    EXPECT_EQ(cardsOnServer(), cards - 1);
    EXPECT_EQ(cardsShown(), cards - 1);
    // A word says that the card was used.
    EXPECT_EQ(textOf("AlarmTip"), strings::mixedTen::STR_PRIVATE_ROOM_CREATE_SUC_CARD.text());
    sitDownAlone();
    server("bot join");
    robot.awaitDeal();
    robot.playHand();
    EXPECT_EQ(robot.agreement(), "");
    until("img_billTip/text_tip");
    EXPECT_EQ(textOf("img_billTip/text_tip"), STR_PRIVATE_ROOM_BILL_TIP_FIRST.text());
    // The seat holds the room's stake; the player's own chips are the wallet's.
    EXPECT_EQ(MyUserData().getMoney(), sandboxServer().wallet.balance(MyUserData().getId()));
    EXPECT_NE(MyUserData().getMoney(), robot.room().table().seats.getMyPlayer()->getChip());

    // Opened during the count to the next hand, the bill stands alone over the middle of the table: the count runs on
    // out of sight, and the tip that points to its button, which the panel's close button would cross, is put away.
    EXPECT_GT(paintedAt(robot.room().find("img_billBg")), paintedAt(robot.room().find("view_anim")));
    ASSERT_TRUE(shows("view_anim/text_loading"));
    tap("btn_bill");
    wait(400ms); // the panel slides in
    EXPECT_TRUE(shows("img_billBg/btn_hidebillList"));
    EXPECT_FALSE(shows("img_billTip/text_tip"));
    EXPECT_FALSE(shows("view_anim/text_loading"));
    tap("btn_hidebillList");
    wait(400ms);
    EXPECT_TRUE(shows("view_anim/text_loading")) << "the count comes back while it runs";
    const std::string cost = robot.billedCost(MyUserData().getId());
    EXPECT_EQ(robot.leaveForTheLastBill(), cost.starts_with("+") ? cost.substr(1) : cost);
    EXPECT_EQ(hall::StateChange::currentState(), States::GameRoom) << "the bill, not the exit answer, leaves the room";
    wait(1s); // the popup's opening
    tap("privateRoomBillLayout/btn_confirm");
    waitFor(States::Lobby);
}

// Left while the tip to the bill's button still shows, the room's last bill opens over that corner: the tip, which
// would peek out cut by the popup's edge, is put away.
TEST_F(MixedTenPrivateRoom, TheLastBillPutsTheTipToTheBillAway) {
    create();
    sitDownAlone();
    server("bot join");
    robot.awaitDeal();
    robot.playHand();
    until("img_billTip/text_tip");
    robot.leaveForTheLastBill();
    until("privateRoomBillLayout/btn_confirm");
    EXPECT_FALSE(shows("img_billTip/text_tip"));
}

// Leaving a private room in the middle of a hand costs its stake at once and nothing later, though the server plays
// out a winning hand for the player: no later hand is dealt to him either.
TEST_F(MixedTenPrivateRoom, LeftInTheMiddleOfAHandChargesItsStakeOnlyAndDealsNoMore) {
    create();
    sitDownAlone();
    server("bot join");
    server("mixed-ten-deck Jd | Ks Kd 8h 2c 3s | Qs Qd 9h Ac 4c | 7h");
    robot.awaitDeal();
    until([&] { return robot.room().table().onlineData.getRemainBtnEnable(); }, "the own turn");
    const int me = MyUserData().getId();
    const sandbox::Chips before = sandboxServer().wallet.balance(me);
    robot.leaveInTheMiddleOfAHand();
    until([] { return hall::StateChange::currentState() != States::GameRoom; }, "the way out");
    for (int second = 0; second < 40; ++second) {
        wait(1s);
        ASSERT_EQ(sandboxServer().wallet.balance(me), before) << second;
        ASSERT_EQ(MyUserData().getMoney(), before) << second;
    }
    EXPECT_FALSE(sandboxServer().hall.roomOf(me));
}

// A refused room leaves its notice over the empty table, and no loading shade turning under it for ever.
TEST_F(MixedTenPrivateRoom, ARefusedRoomTakesTheLoadingShadeAway) {
    server("deny enter 4");
    hall::BaseGame& game = *hall::app().getGame(kGameId);
    hall::app().checkAndDownloadRoomList(kGameId, 0);
    until([&] { return !game.getRoomList().empty(); }, "the room list");
    ASSERT_TRUE(game.enterPrivateRoom(States::Lobby, true));
    waitFor(States::GameRoom);
    until("lobbyConfirmPopuLayout/btn_confirm");
    wait(2s);
    EXPECT_FALSE(shows("loadingLayout/shade_bg"));
}

/// A leave bill that carries only its flag.
struct FlagOnly {
    wire::Int leaveFlag = 0;
    void fields(auto& io) { io(leaveFlag); }
};

// A leave bill that carries only its flag leaves the user's money as it is.
TEST_F(MixedTenPrivateRoom, ALeaveBillWithoutItsMoneyLeavesTheMoneyAlone) {
    create();
    sitDownAlone();
    const int me = MyUserData().getId();
    const auto money = MyUserData().getMoney();
    ASSERT_GT(money, 0);
    sandboxServer().hall.send(me, LeaveBillRsp::kCommand, wire::encode(FlagOnly{}));
    wait(1s);
    EXPECT_EQ(MyUserData().getMoney(), money);
}

// The end of the room's time asks for a card in the game's own words; a seat refused for too few chips says only
// that, and one stood up for them is told the room's stake.
TEST_F(MixedTenPrivateRoom, AsksForRenewalAndRefusesChipsInItsOwnWords) {
    create();
    sitDownAlone();
    server("room-time 0");
    until("privateRoomRenewalLayout/text_content");
    EXPECT_EQ(textOf("privateRoomRenewalLayout/text_content"), STR_PRIVATE_ROOM_RENEWAL_CONFIRM.text());
    wait(5500ms); // it goes by itself

    const int uid = MyUserData().getId();
    sandboxServer().hall.send(uid, wire::SitDownRsp{.retcode = wire::SitDownCode::ERROR_NOT_ENOUGH_MONEY});
    until("lobbyConfirmPopuLayout/text_content");
    EXPECT_EQ(textOf("lobbyConfirmPopuLayout/text_content"), STR_NOT_ENOUGH_MONEY.text());
    wait(1s); // the popup's opening
    tap("lobbyConfirmPopuLayout/btn_close");
    wait(1s);

    sandboxServer().hall.send(uid, StandUpRsp{.code = 0,
                                              .seatId = robot.room().table().seats.getMySeatId(),
                                              .reason = wire::StandUpReason::TooFewChips,
                                              .money = 50'000});
    until("lobbyConfirmPopuLayout/text_content");
    EXPECT_EQ(textOf("lobbyConfirmPopuLayout/text_content"), STR_PRIVATE_ROOM_NO_ENOUGH_MONEY(room().baseAntes));
}

// In a private room the open menu, half as tall again for its renewal, leaves the room's code and every seat in
// sight, its empty ones' invitations too, on an ordinary, a tall and a wide screen.
class MixedTenPrivateMenu : public support::PrivateRoomTest<drive::MixedTenRobot>,
                            public testing::WithParamInterface<engine::PixelSize> {
protected:
    MixedTenPrivateMenu()
        : PrivateRoomTest(kGameId, {.engine = {.screen = GetParam(), .platform = engine::Platform::Desktop}}) {}

    void SetUp() override {
        sandboxServer().module<sandbox::Updates>().publish("1006", 100, 153, {{"scripts/mixedTen/version", "153"}});
        hall::app().registerGame<Game>("mixedTen");
        logIn();
    }
};

TEST_P(MixedTenPrivateMenu, TheOpenMenuLeavesTheCodeAndEverySeatInSight) {
    create();
    sitDownAlone();
    server("bot join");
    until([&] { return robot.room().table().seats.getPlayerCount() == 2; }, "the bot");
    wait(3s); // the seats settle
    tap("btn_more");
    wait(300ms);
    ASSERT_TRUE(shows("btn_renewal"));
    const core::Rect menu = robot.room().find("img_moreBg").getScreenRect();
    for (const char* part : {"img_code_bg", "img_outroom_bg", "btn_checkbox"})
        EXPECT_TRUE(menu.intersection(robot.room().find(part).getScreenRect()).empty()) << part;
    int others = 0;
    for (const Player* player : robot.room().table().seats.all()) {
        if (player->isUser())
            continue;
        EXPECT_TRUE(menu.intersection(player->ui->find("view_phead").getScreenRect()).empty())
            << "seat " << player->getLocalSeatId();
        if (player->isEmpty())
            continue;
        ++others;
        for (const char* part : {"img_nickbg", "btn_gift"})
            EXPECT_TRUE(menu.intersection(player->ui->find(part).getScreenRect()).empty())
                << "seat " << player->getLocalSeatId() << " " << part;
    }
    EXPECT_EQ(others, 1);
    tap("btn_help");
    until("roomHelpLayout");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MixedTenPrivateMenu,
                         testing::Values(engine::PixelSize{1280, 720}, engine::PixelSize{1024, 768},
                                         engine::PixelSize{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
} // namespace mixed_ten
