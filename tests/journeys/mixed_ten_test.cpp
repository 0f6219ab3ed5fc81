#include "base/files.h"
#include "drive/mixed_ten_robot.h"
#include "engine/engine.h"
#include "engine/paths.h"
#include "games/mixed_ten/room/hand_end.h"
#include "games/mixed_ten/room/hand_play.h"
#include "games/mixed_ten/room/room_controller.h"
#include "hall/data/game_setting.h"
#include "hall/data/lobby_game.h"
#include "hall/data/user_data.h"
#include "hall/shell/app.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "sandbox/mixed_ten/mixed_ten_game.h"
#include "sandbox/mixed_ten/mixed_ten_table.h"
#include "sandbox/modules/friends.h"
#include "sandbox/server.h"
#include "sandbox/store/accounts.h"
#include "screens/lobby/lobby_game_button.h"
#include "strings/private_table.h"
#include "strings/table.h"
#include "strings/update.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "ui/text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

// A player's hands at the Mixed Ten table, tapped and dragged as on a phone, against the sandbox's bots.
namespace mixed_ten {
namespace {

using hall::MyUserData;

class MixedTenJourney : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        robot.sitAtATable();
    }

    RoomController& room() { return robot.room(); }
    const Table& table() { return room().table(); }
    HandPlay& play() { return room().play(); }
    Player& me() { return *table().seats.getMyPlayer(); }
    int myId() { return MyUserData().getId(); }

    /// The deal that the script stacks, and the user's turn in it.
    void dealAndAwaitMyTurn(const std::string& deck) {
        server("mixed-ten-deck " + deck);
        robot.awaitDeal();
        until([&] { return table().onlineData.getRemainBtnEnable(); }, "the own turn");
        robot.settle();
    }

    CardNode& held(std::string_view card) {
        const Card wanted = parseCards(card).value().front();
        for (CardNode* node : play().hand().getCurrentCard()) {
            if (node->card() == wanted)
                return *node;
        }
        throw drive::Failure(std::string(card) + " is not in the hand");
    }

    void tapCard(std::string_view card) { tapAt(held(card).getAbsolutePos() + core::Vec2{50, 60}); }

    void drawFromTheNewPile() {
        const std::size_t before = play().hand().cards().size();
        tap("btn_remainCards");
        until([&] { return play().hand().cards().size() > before; }, "the drawn card");
        robot.settle();
    }

    drive::MixedTenRobot robot{*this};
};

// Threes are wild and sevens dead. The drawn four pairs with the wild three, so the hand of six holds three pairs:
// the win button lights up, and the pot comes to the user.
TEST_F(MixedTenJourney, TheWildCardCompletesAWinByDraw) {
    dealAndAwaitMyTurn("3d | Ks Kd 8h 2c 3s | Qs Qd 5c 5h 9c | 4c");
    EXPECT_TRUE(held("3s").badgeShown(CardNode::kWild));
    EXPECT_FALSE(room().find<ui::Button>("btn_win").getEnable());
    drawFromTheNewPile();
    until([&] { return room().find<ui::Button>("btn_win").getEnable(); }, "the win tip");
    tap("btn_win");
    robot.awaitHandOver();
    EXPECT_EQ(robot.chipDifferences(), "");
    EXPECT_GT(me().getWin().value_or(0), 0);
}

// A seven is dead while threes are wild: it pairs with nothing, and the hint says to throw it.
TEST_F(MixedTenJourney, ADeadCardIsMarkedAndTippedToGo) {
    dealAndAwaitMyTurn("3d | Ks Kd 8h 2c 7s | Qs Qd 5c 5h 9c | Jc");
    EXPECT_TRUE(held("7s").badgeShown(CardNode::kDead));
    drawFromTheNewPile();
    EXPECT_TRUE(held("7s").badgeShown(CardNode::kTip));
    EXPECT_FALSE(held("Ks").badgeShown(CardNode::kTip));
    // Dragged above the line, the card goes.
    const core::Vec2 at = held("7s").getAbsolutePos() + core::Vec2{50, 60};
    drag(at, {at.x, 380});
    until([&] { return table().onlineData.getDiscards() == parseCards("7s").value(); }, "the discard");
    EXPECT_EQ(robot.agreement(), "");
}

// The next player takes the user's nine to pair it with an ace and wins by it: the user, who threw it, pays the
// shooter's stake into the pot on top.
TEST_F(MixedTenJourney, AWinByDiscardMakesTheShooterPay) {
    dealAndAwaitMyTurn("3d | Ks Kd 8h 2c 9s | Qs Qd 5c 5h Ac | Jc");
    EXPECT_EQ(me().getWin(), -100) << "the stake";
    const Chips before = me().getChip();
    drawFromTheNewPile();
    tapCard("9s");
    tap("btn_dis");
    until([&] { return !robot.round() || robot.round()->over(); }, "the win");
    until([&] { return me().getChip() == before - 100; }, "the shooter's payment");
    EXPECT_EQ(me().getWin(), -100);
    robot.awaitHandOver();
    EXPECT_EQ(robot.chipDifferences(), "");
}

// A turn left alone is played by the server, which then plays on for the user until asked to stop.
TEST_F(MixedTenJourney, AutoPlayTakesOverAnIdleTurnAndEndsOnRequest) {
    dealAndAwaitMyTurn("3d | Ks Kd 8h 2c 7s | Qs Qd 5c 5h 9c | Jc");
    until([&] { return table().onlineData.getTrustee(); }, "the server playing", 30s);
    EXPECT_TRUE(room().find("img_trustee_bg").getVisible());
    tap("btn_cancle_trustee");
    EXPECT_TRUE(table().onlineData.getTrustee()) << "until the server says so";
    until([&] { return !table().onlineData.getTrustee(); }, "the hand back");
    EXPECT_FALSE(room().find("img_trustee_bg").getVisible());
}

// The server judges every draw: one out of turn and a second one in the turn change nothing on the table.
TEST_F(MixedTenJourney, RefusedDrawsChangeNothing) {
    dealAndAwaitMyTurn("3d | Ks Kd 8h 2c 7s | Qs Qd 5c 5h 9c | Jc");
    drawFromTheNewPile();
    tap("btn_remainCards");
    wait(500ms);
    EXPECT_EQ(play().hand().cards().size(), 6u);
    EXPECT_EQ(robot.agreement(), "");
    tapCard("7s");
    tap("btn_dis");
    until([&] { return !table().onlineData.getRemainBtnEnable(); }, "the discard");
    // Out of turn, the top discard may still be tapped; the server refuses it.
    robot.settle();
    tap(play().pile().slot(table().onlineData.getDiscards().size()));
    wait(500ms);
    EXPECT_EQ(robot.agreement(), "");
}

// The server refuses a move without a word, and the table says nothing either: each refusal that a script forces
// leaves the hand, the pile and the wild card as the sandbox has them and the hand touchable, and the same move made
// again goes through. Jacks are wild; the drawn seven completes three pairs.
TEST_F(MixedTenJourney, EachRefusedMoveLeavesTheHandSoundAndTouchable) {
    dealAndAwaitMyTurn("Jd | Ks Kd 8h 2c 3s | Qs Qd 5c 5h 9c | 7h");
    const auto expectSound = [&](std::string_view refused, std::size_t cards) {
        wait(500ms);
        robot.settle();
        EXPECT_EQ(robot.agreement(), "") << refused;
        ASSERT_EQ(play().hand().getCurrentCard().size(), cards) << refused;
        EXPECT_TRUE(table().onlineData.getRemainBtnEnable()) << refused << ": still the own turn";
    };

    server("mixed-ten-refuse 160005"); // the new pile is empty
    tap("btn_remainCards");
    expectSound("empty pile", 5);
    EXPECT_TRUE(room().find("img_getcard_tips1").getVisible()) << "the draw is still to come";
    drawFromTheNewPile();
    until([&] { return room().find<ui::Button>("btn_win").getEnable(); }, "the win tip");

    // Thrown by the button, and by a drag that leaves the card waiting above the line until another is touched.
    server("mixed-ten-refuse 160002"); // must draw first
    tapCard("3s");
    tap("btn_dis");
    expectSound("must draw first", 6);
    EXPECT_TRUE(held("Ks").getPickable());
    tapCard("3s");
    server("mixed-ten-refuse 160004"); // not held
    const core::Vec2 at = held("3s").getAbsolutePos() + core::Vec2{50, 60};
    drag(at, {at.x, 380});
    wait(500ms);
    tapCard("Ks");
    tapCard("Ks");
    expectSound("not held", 6);
    EXPECT_TRUE(room().find<ui::Button>("btn_win").getEnable()) << "the win tip stands";

    for (const auto& [code, refused] : {std::pair{"160006", "no win"}, std::pair{"160007", "wrong seat"}}) {
        server(std::string("mixed-ten-refuse ") + code);
        tap("btn_win");
        expectSound(refused, 6);
        EXPECT_TRUE(room().find<ui::Button>("btn_win").getEnable()) << refused;
    }
    tap("btn_win");
    robot.awaitHandOver();
    EXPECT_EQ(robot.chipDifferences(), "");
    EXPECT_GT(me().getWin().value_or(0), 0);
}

// The hand's experience reaches the second level: the reward is asked for under Mixed Ten's own number, and the share
// popup shows it; the next hand, still at that level, asks for nothing.
TEST_F(MixedTenJourney, ANewLevelAfterAHandBringsItsReward) {
    sandbox::Account account = sandboxServer().accounts.get(myId());
    account.exp = 615;
    sandboxServer().accounts.save(account);
    std::vector<int> asked;
    sandboxServer().web.called.add([&](const std::string& method, const sandbox::WebCall& call) {
        if (method == "Level.upGrade")
            asked.push_back(call.param["sid"].asInt());
    });
    robot.awaitDeal();
    robot.playHand();
    until("sharePopuLayout");
    EXPECT_EQ(asked, std::vector<int>{106});
    EXPECT_GE(MyUserData().getExp(), 620);
    EXPECT_EQ(hall::gameSetting().getLevel(), 2);
    robot.awaitDeal();
    robot.playHand();
    EXPECT_EQ(asked.size(), 1u);
}

// Ticked during a hand, the box takes the player away from the table as soon as the hand is over.
TEST_F(MixedTenJourney, TheLeaveAfterThisHandBoxLeavesWhenTheHandIsOver) {
    robot.awaitDeal();
    tap("btn_checkbox");
    EXPECT_TRUE(table().onlineData.getOutChecked());
    tap("btn_checkbox");
    EXPECT_FALSE(table().onlineData.getOutChecked()) << "a second tap unticks it";
    tap("btn_checkbox");
    robot.stopWhen = [] { return hall::StateChange::currentState() != hall::States::GameRoom; };
    while (hall::StateChange::currentState() == hall::States::GameRoom && robot.playTurn()) {
    }
    waitFor(hall::States::Lobby);
    EXPECT_EQ(sandboxServer().module<sandbox::mixed_ten::MixedTenGame>().tableOf(myId()), nullptr);
}

// Leaving in the middle of a hand, by the menu or by the back key, loses the hand's stake and nothing more: the player
// holds a winning hand that the server would play out for him, yet from the leave on the lobby's chips are the
// sandbox's, through the hand's end and the next one.
TEST_F(MixedTenJourney, LeavingInTheMiddleOfAHandCostsItsStakeAtOnceAndNothingLater) {
    for (const bool byTheMenu : {true, false}) {
        SCOPED_TRACE(byTheMenu ? "the menu" : "the back key");
        if (!byTheMenu)
            robot.sitAtATable();
        dealAndAwaitMyTurn("Jd | Ks Kd 8h 2c 3s | Qs Qd 9h Ac 4c | 7h");
        const auto& tables = sandboxServer().module<sandbox::mixed_ten::MixedTenGame>();
        // The stake went into the pot as the hand began, and the hand keeps it.
        const sandbox::Chips before = sandboxServer().wallet.balance(myId());
        ASSERT_EQ(MyUserData().getMoney(), before);
        if (byTheMenu) {
            tap("btn_more");
            wait(250ms);
            tap("img_moreBg/btn_back");
        } else {
            back();
        }
        until("lobbyConfirmPopuLayout/btn_confirm");
        wait(1s); // the popup's opening
        tap("lobbyConfirmPopuLayout/btn_confirm");
        until([] { return hall::StateChange::currentState() != hall::States::GameRoom; }, "the way out");
        for (int second = 0; second < 40; ++second) {
            wait(1s);
            ASSERT_EQ(sandboxServer().wallet.balance(myId()), before) << second;
            ASSERT_EQ(MyUserData().getMoney(), before) << second;
        }
        EXPECT_EQ(tables.tableOf(myId()), nullptr);
    }
}

// A player who has left a hand, and so lost it, is free at once: a private room opens for him while the table he left
// still plays that hand out, and its end neither reaches him there nor takes him back.
TEST_F(MixedTenJourney, APrivateRoomOpensRightAfterLeavingAHandUnfinished) {
    dealAndAwaitMyTurn("Jd | Ks Kd 8h 2c 3s | Qs Qd 9h Ac 4c | 7h");
    const auto& tables = sandboxServer().module<sandbox::mixed_ten::MixedTenGame>();
    const sandbox::Table* left = tables.tableOf(myId());
    robot.leaveInTheMiddleOfAHand();
    waitFor(hall::States::Lobby);
    wait(2s); // the lobby's coming in
    const int code = robot.createPrivateRoom();
    EXPECT_EQ(code / 10000 + 990, kGameId);
    ASSERT_NE(tables.tableOf(myId()), left);
    const sandbox::Chips chips = MyUserData().getMoney();
    wait(40s); // past the end of the hand left behind
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameRoom);
    EXPECT_EQ(room().table().room.showTid, code);
    EXPECT_EQ(MyUserData().getMoney(), chips);
}

// Leaving right after the own win, before its chips have landed on the seat, takes the win to the lobby.
TEST_F(MixedTenJourney, LeavingRightAfterAWinTakesItsChipsAlong) {
    dealAndAwaitMyTurn("3d | Ks Kd 8h 2c 3s | Qs Qd 5c 5h 9c | 4c");
    drawFromTheNewPile();
    until([&] { return room().find<ui::Button>("btn_win").getEnable(); }, "the win tip");
    tap("btn_win");
    until([&] { return !room().find("view_wild").getVisible(); }, "the win");
    tap("btn_more");
    wait(250ms);
    tap("img_moreBg/btn_back");
    until("lobbyConfirmPopuLayout/btn_confirm");
    wait(600ms); // the popup's opening, still before the chips land
    tap("lobbyConfirmPopuLayout/btn_confirm");
    until([] { return hall::StateChange::currentState() != hall::States::GameRoom; }, "the way out");
    wait(10s);
    EXPECT_EQ(MyUserData().getMoney(), sandboxServer().wallet.balance(myId()));
}

// Chips below the room's least at the next start stand the player up; below a thousand, the bankruptcy help opens.
TEST_F(MixedTenJourney, ThePlayerWhoRunsOutOfChipsIsStoodUpAndOfferedHelp) {
    robot.awaitDeal();
    server("chips 900");
    robot.playHand();
    until([&] { return table().seats.getMySeatId() == 0; }, "the stand-up", 30s);
    until("bankruptLayout");
    EXPECT_EQ(MyUserData().getMoney(), sandboxServer().wallet.balance(myId()));

    // Watching on, a tap on a free seat asks the server, whose refusal names what is short.
    wait(1s); // the popup's opening
    tap("bankruptLayout/btn_close");
    until([&] { return !shows("bankruptLayout") && !shows("shade"); }, "the popup closed");
    const auto free = std::ranges::find_if(table().seats.all(), [](const Player* seat) { return seat->isEmpty(); });
    ASSERT_NE(free, table().seats.all().end());
    tap("seat_" + std::to_string((*free)->getLocalSeatId()) + "/btn_player");
    until("lobbyConfirmPopuLayout/text_content");
    EXPECT_EQ(textOf("lobbyConfirmPopuLayout/text_content"), STR_NOT_ENOUGH_MONEY.text());
    EXPECT_EQ(table().seats.getMySeatId(), 0);
}

} // namespace
} // namespace mixed_ten

namespace mixed_ten {
namespace {

/// A new player on an Android phone, whose hall comes without Mixed Ten.
class MixedTenFromTheLobby : public support::HallTest {
protected:
    MixedTenFromTheLobby() : HallTest({.engine = {.platform = engine::Platform::Android}}) {}

    static void tilesIn(core::DrawingBase& node, std::vector<screens::LobbyGameButton*>& found) {
        auto* button = dynamic_cast<screens::LobbyGameButton*>(&node);
        if (button && button->getGameId() == kGameId && button->isShown())
            found.push_back(button);
        for (core::DrawingBase* child : node.getChildren())
            tilesIn(*child, found);
    }

    std::vector<screens::LobbyGameButton*> tiles() {
        std::vector<screens::LobbyGameButton*> found;
        tilesIn(hall::StateChange::currentController()->root(), found);
        return found;
    }

    /// The game is on several pages of the lobby; the tile in sight is tapped.
    void tapTheTile() {
        for (screens::LobbyGameButton* each : tiles()) {
            try {
                tap(*each);
                return;
            } catch (const drive::Failure&) {
            }
        }
        throw drive::Failure("no Mixed Ten tile is in sight");
    }

    drive::MixedTenRobot robot{*this};
};

// The first tap fetches the package with the tile's progress; the next one finds a table, where a whole hand is
// played and paid as the sandbox says.
TEST_F(MixedTenFromTheLobby, TheTileDownloadsTheGameAndAHandIsPlayedAtTheTableItFinds) {
    logIn();
    wait(2s); // the lobby's coming in
    until([&] { return !tiles().empty(); }, "the Mixed Ten tile");
    EXPECT_FALSE(hall::app().isGameInstalled(kGameId));
    EXPECT_EQ(hall::app().getGameStatus(kGameId).getStatus(), hall::GameStatus::NotInstalled);
    std::vector<std::pair<base::Millis, int>> progress;
    // Heard by the lobby's root: a tile's own hearing of its record must stay in place.
    UIEx::bind(hall::StateChange::currentController()->root(), hall::app().getGameStatus(kGameId).progress,
               [&](int now, int) { progress.emplace_back(engine().now(), now); });
    progress.clear(); // the login's own answer settles the tile first
    tapTheTile();
    // Half way, the tile in sight shows the bar half full in place of the game's name, as a phone would.
    until([&] { return !progress.empty() && progress.back().second >= 50; }, "half the download", 60s);
    screens::LobbyGameButton& tile = *tiles().front();
    EXPECT_TRUE(tile.find("img_progressBg").isShown());
    EXPECT_TRUE(tile.find("text_status").isShown());
    EXPECT_FALSE(tile.find("text_gameName").isShown());
    const float bar = tile.find("img_progress").getSize().width / tile.find("img_progressBg").getSize().width;
    EXPECT_GT(bar, 0.4F);
    EXPECT_LT(bar, 0.9F);
    until([&] { return hall::app().isGameInstalled(kGameId); }, "the package", 60s);
    until([&] { return hall::app().getGame(kGameId) != nullptr; }, "the game");

    // From the tap on, the bar grows step by step for seconds, and never shrinks, before the unpacking holds it at 99.
    const auto start = std::ranges::find(progress, 0, &std::pair<base::Millis, int>::second);
    const auto unpacking = std::ranges::find(progress, 99, &std::pair<base::Millis, int>::second);
    ASSERT_NE(start, progress.end());
    ASSERT_NE(unpacking, progress.end());
    EXPECT_GE(unpacking->first - start->first, 2s);
    EXPECT_TRUE(std::ranges::is_sorted(start, unpacking + 1, {}, &std::pair<base::Millis, int>::second));
    EXPECT_GE(std::distance(start, unpacking), 20) << "the steps of the download";
    EXPECT_EQ(progress.back().second, 100);
    EXPECT_EQ(hall::app().getGameStatus(kGameId).getStatus(), hall::GameStatus::Installed);
    // The package carries the game's own layouts and pictures, and the table is drawn from them.
    const std::string updates = engine().paths().folder(engine::Folder::Update);
    for (const char* file : {"scripts/mixedTen/version", "scripts/view/mixedTen/roomLayout.xml",
                             "images/mixedTen/room/btn_dis.png", "images/mixedTen/room/btn_dis@2x.png"})
        EXPECT_TRUE(base::fileExists(updates + file)) << file;
    EXPECT_EQ(engine().paths().findScript("view/mixedTen/roomLayout.xml"),
              updates + "scripts/view/mixedTen/roomLayout.xml");
    wait(1s);
    tapTheTile();
    waitFor(hall::States::GameRoom);
    until([&] { return robot.room().table().seats.getMySeatId() != 0 && !robot.room().seatsMoving(); }, "a seat");
    robot.awaitDeal();
    robot.playHand();
    EXPECT_EQ(robot.chipDifferences(), "");
}

// A download that runs past the size its update announced, or whose archive has another digest, fails on the tile in
// words; the next tap fetches it again, and the package comes.
TEST_F(MixedTenFromTheLobby, AFailedDownloadSaysSoOnTheTileAndATapTriesAgain) {
    logIn();
    wait(2s); // the lobby's coming in
    until([&] { return !tiles().empty(); }, "the Mixed Ten tile");
    const std::string archive = sandboxServer().options.stateFolder + "/files/updates/update_1006_100_153_0.zip";
    const std::string whole = base::readFile(archive).value();
    std::string changed = whole;
    changed[whole.size() / 2] ^= 1;
    const std::pair<const char*, std::string> damages[] = {{"past its size", whole + "tail"},
                                                           {"wrong digest", changed}};
    for (const auto& [damage, bytes] : damages) {
        SCOPED_TRACE(damage);
        ASSERT_TRUE(base::writeFile(archive, bytes));
        tapTheTile();
        until([&] { return hall::app().getGameStatus(kGameId).getDownloadFailed(); }, "the failure", 60s);
        screens::LobbyGameButton& tile = *tiles().front();
        EXPECT_TRUE(tile.find("text_status").isShown());
        EXPECT_EQ(tile.find<ui::Text>("text_status").getText(), STR_GAME_DOWNLOAD_FAILED.text());
        EXPECT_TRUE(tile.find("text_gameName").isShown()) << "the tile still names the game a tap fetches";
        EXPECT_FALSE(tile.find("img_progressBg").isShown());
        EXPECT_FALSE(hall::app().isGameInstalled(kGameId));
        wait(3s); // the notice goes
    }
    ASSERT_TRUE(base::writeFile(archive, whole));
    tapTheTile();
    until([&] { return hall::app().isGameInstalled(kGameId); }, "the package", 60s);
    screens::LobbyGameButton& tile = *tiles().front();
    EXPECT_FALSE(tile.find("text_status").isShown());
    EXPECT_TRUE(tile.find("text_gameName").isShown());
    EXPECT_FALSE(hall::app().getGameStatus(kGameId).getDownloadFailed());
}

} // namespace
} // namespace mixed_ten

namespace mixed_ten {
namespace {

/// A new player on an Android phone opens a private Mixed Ten room from the hall and brings a friend into it.
class MixedTenWithAFriend : public support::HallTest {
protected:
    drive::MixedTenRobot robot{*this};
};

// From the private rooms popup, which fetches the game on the way, through the invitation of a friend from the hall's
// list, one hand together, and out through the menu's leave to the room's last bill.
TEST_F(MixedTenWithAFriend, APrivateRoomIsCreatedPlayedWithAnInvitedFriendAndLeftWithItsLastBill) {
    logIn();
    wait(2s); // the lobby's coming in
    EXPECT_FALSE(hall::app().isGameInstalled(kGameId));
    const int code = robot.createPrivateRoom();
    EXPECT_EQ(code / 10000 + 990, kGameId);
    EXPECT_EQ(textOf("view_code"), std::to_string(code));
    const int invited = robot.inviteAFriend();
    EXPECT_TRUE(sandboxServer().module<sandbox::Friends>().areFriends(MyUserData().getId(), invited));
    EXPECT_EQ(robot.room().table().seats.getPlayerCount(), 2) << "nobody comes uninvited";
    ASSERT_NE(robot.room().table().seats.getMySeatId(), 0);

    robot.awaitDeal();
    robot.playHand();
    EXPECT_EQ(robot.agreement(), "");
    until("img_billTip/text_tip");
    // What the one lost, the other won.
    const std::string cost = robot.billedCost(MyUserData().getId());
    const std::string magnitude = cost.starts_with("+") || cost.starts_with("-") ? cost.substr(1) : cost;
    EXPECT_EQ(robot.billedCost(invited), cost.starts_with("+")   ? "-" + magnitude
                                         : cost.starts_with("-") ? "+" + magnitude
                                                                 : cost);
    EXPECT_EQ(robot.leaveForTheLastBill(), cost.starts_with("+") ? magnitude : cost);
    wait(1s); // the popup's opening
    // The word that the bill is kept waits for the way out, not to hide the bill's title.
    EXPECT_FALSE(shows("AlarmTip"));
    tap("privateRoomBillLayout/btn_confirm");
    waitFor(hall::States::Lobby);
    until("AlarmTip");
    EXPECT_THAT(textOf("AlarmTip"), testing::HasSubstr(STR_PRIVATE_ROOM_LEAVE_HAS_GAME.text()));
    EXPECT_EQ(MyUserData().getMoney(), sandboxServer().wallet.balance(MyUserData().getId()));
}

} // namespace
} // namespace mixed_ten
