/*
 * Runs the lobby screen inside a test hall against a sandbox server and checks three things: what
 * the screen shows, which web requests go out and which calls reach the phone. Many tests log in,
 * wait out the entrance, and then leave for a game's room list and come back, since several
 * effects appear only when the lobby is built again. Replies of the server and listeners have to
 * be in place before the login or visit that is to meet them. Two further fixtures write a
 * settings file before the hall starts, so that it runs as a chosen edition. The last test calls
 * levelPercent directly and needs no hall.
 */
#include "strings/lobby.h"

#include "base/files.h"
#include "base/user_level.h"
#include "core/event_dispatcher.h"
#include "hall/data/game_setting.h"
#include "hall/data/lobby_game.h"
#include "hall/data/user_data.h"
#include "hall/net/messages.h"
#include "hall/net/socket_mgr.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/game_window.h"
#include "hall/shell/messages.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "hall/update/game_version_manager.h"
#include "phone/native_protocol.h"
#include "sandbox/server.h"
#include "screens/lobby/lobby_controller.h"
#include "screens/lobby/lobby_game_button.h"
#include "strings/common.h"
#include "strings/update.h"
#include "support/hall_test.h"
#include "support/native_recorder.h"
#include "ui/image.h"
#include "ui/text.h"

#include <gmock/gmock.h>

#include <functional>

namespace screens {
namespace {

using namespace std::chrono_literals;

class LobbyTest : public support::HallTest {
protected:
    using HallTest::HallTest;

    // Past the entrance, once both bars have slid in.
    void enterHall() {
        logIn();
        wait(2500ms);
    }

    /// To a game's room list and back, which builds the lobby anew and resumes it.
    void revisitLobby() {
        // Each change of state is awaited before the next begins, so the way back starts from a
        // room list that has been reached. The final half second leaves time for what the lobby
        // does on its return, such as opening a popup, before the caller looks.
        hall::app().getGame(1008)->enterLobby();
        waitFor(hall::States::GameLobby);
        hall::StateChange::changeState(hall::States::Lobby);
        reachLobby();
        wait(500ms);
    }
};

TEST_F(LobbyTest, AGuestTapBeforeTheAutomaticLoginStillLogsIn) {
    reachLobby();
    tap("btn_visitor"); // well inside the half second before the remembered login would start
    // The sandbox's own record of who is online decides, not the screen, so the login is known to
    // have reached the server. The id is read anew at each poll, and need not be known before the
    // login.
    until([this] { return sandboxServer().hall.isOnline(hall::MyUserData().getId()); }, "the hall login");
    EXPECT_EQ(hall::MyUserData().getUserType(), common::UserType::Visitor);
    EXPECT_TRUE(shows("view_ui"));
}

TEST_F(LobbyTest, TheAppStoreIsAskedForANewBuildOnceWhenNobodyTaps) {
    reachLobby();
    // Recording starts once the lobby is reached, so the count covers the idle seconds that
    // follow. The visitor button still showing afterwards means that no login took its place in
    // that time.
    support::NativeRecorder native(*this);
    wait(2s);
    EXPECT_EQ(native.count(phone::kUpdateByUmeng), 1);
    EXPECT_TRUE(shows("btn_visitor"));
}

TEST_F(LobbyTest, TheAppStoreIsAskedForANewBuildOnceAlsoAfterAnEarlyTap) {
    reachLobby();
    support::NativeRecorder native(*this);
    // The tap comes before the wait, so the login overlaps the request to the store. The login
    // must neither swallow that request nor cause a second one.
    tap("btn_visitor");
    wait(2s);
    EXPECT_EQ(native.count(phone::kUpdateByUmeng), 1);
}

TEST_F(LobbyTest, AServerChosenBackgroundIsFetchedAndShownFromTheNextVisitOn) {
    const std::string url = sandboxServer().files.url("images/sandbox/gifts/rose.png");
    // The switch reply is replaced before the login, so the lobby's request already meets the
    // chosen picture. The handler holds its own copy of the address.
    sandboxServer().web.replace("SwitchControl.getSwitch", [url](const sandbox::WebCall&) {
        return base::Json{{"lobbyBg", url}};
    });
    enterHall();
    // The node is looked up at each call because revisitLobby builds the lobby anew, and a kept
    // reference would point at the old image. Casting to a reference throws if the node is not an
    // image, which fails the test at once.
    const auto background = [this] { return dynamic_cast<ui::Image&>(find("scene_bg")).getFile().file; };
    // The first visit keeps the picture it started with even though another one has been named;
    // the fetched file serves only the next lobby. After the revisit just the folder prefix is
    // compared, so the name under which the download is stored stays open.
    EXPECT_EQ(background(), "lobby/lobby_scenebg.jpg");
    revisitLobby();
    EXPECT_TRUE(background().starts_with("icon_images/")) << background();
}

TEST_F(LobbyTest, ANewAccountsLoginAsksForItsCountsAndTellsTheAdvertsOnce) {
    std::vector<std::pair<std::string, base::Json>> asked;
    // The listener is added before the lobby is reached, so requests made on the way in are
    // counted as well. It keeps name and parameters together, because one request is checked for
    // its contents further down.
    sandboxServer().web.called.add(
        [&asked](const std::string& method, const sandbox::WebCall& call) { asked.emplace_back(method, call.param); });
    // The two counts differ on purpose: with 2 applications and 3 gifts, a mix-up of the two
    // fields would fail the checks on the user data.
    sandboxServer().web.replace("Friends.getApplyGiftNum", [](const sandbox::WebCall&) {
        return base::Json{{"applyNum", 2}, {"giftNum", 3}};
    });
    reachLobby();
    support::NativeRecorder native(*this);
    enterHall();
    const auto times = [&asked](std::string_view method) {
        return std::ranges::count_if(asked, [method](const auto& call) { return call.first == method; });
    };
    EXPECT_EQ(times("Payment.getPmode"), 1);
    EXPECT_EQ(times("Friends.getApplyGiftNum"), 1);
    // This one must stop the test on failure, since the search below dereferences its result, and
    // without such a request that would be the end of the list.
    ASSERT_EQ(times("Task.unclaimedReward"), 1);
    const auto task =
        std::ranges::find(asked, std::string("Task.unclaimedReward"), &decltype(asked)::value_type::first);
    EXPECT_EQ(task->second["mid"].asInt(), hall::MyUserData().getId());
    // The text breaks off after the type, so whatever else the call carries is left open. A
    // failure prints the recorded calls.
    EXPECT_EQ(native.count("vantrelAd({\"type\":2"), 1) << ::testing::PrintToString(native.calls);
    EXPECT_EQ(hall::MyUserData().getUnreadApply(), 2);
    EXPECT_EQ(hall::MyUserData().getUnreadGigt(), 3);
    EXPECT_TRUE(shows("btn_friend/img_tip"));
}

TEST_F(LobbyTest, AHallLoginThatStillHasATableOffersToGoBack) {
    enterHall();
    // The message is made by hand and dispatched after the real login, which spares the sandbox an
    // actual unfinished table. The flag says that a table is still held, and the room info names
    // it: game 1008, table 7, level 1.
    hall::message::loginserver login;
    login.isInTable = 1;
    login.roomInfo = wire::RoomInfo{.gameID = 1008, .tid = 7, .serverLvl = 1};
    core::dispatch(login);
    step();
    EXPECT_EQ(textOf("lobbyConfirmPopuLayout/text_content"), std::string(STR_RELOGIN_LOBBY_IN_GAME.text()));
}

TEST_F(LobbyTest, AGameThatAsksForThePrivateRoomsHasThemOpenedOnceOnTheWayBack) {
    enterHall();
    // Setting the flag does nothing visible by itself; it is looked at when the lobby comes back.
    // The first return must both open the window and clear the flag.
    hall::gameSetting().setShowPrivateRoomPopu(true);
    revisitLobby();
    EXPECT_TRUE(hall::windowManager().containsWindowByTag(hall::WindowTag::PrivateRoomPopu));
    EXPECT_FALSE(hall::gameSetting().getShowPrivateRoomPopu());
    // The window is closed by hand before the second return. Left open, it could not be told from
    // one opened again.
    hall::windowManager().closeWindowByTag(hall::WindowTag::PrivateRoomPopu, true);
    revisitLobby();
    EXPECT_FALSE(hall::windowManager().containsWindowByTag(hall::WindowTag::PrivateRoomPopu));
}

/// The settings file of one edition of the app.
class EditionFile : private base::TempFolder {
protected:
    // Writes a settings file that holds nothing but the package name and returns its path. The
    // name is pasted into the JSON as it is, so it must not contain quotes or backslashes. A
    // second call overwrites the first file.
    std::string editionFile(const std::string& packageName) const {
        std::string file = *this / "config.json";
        base::writeFile(file, R"({"packageName": ")" + packageName + R"("})");
        return file;
    }
};

// EditionFile has to stand before LobbyTest in the list of bases. Bases are built in that order,
// so the folder exists when the constructor below calls editionFile for LobbyTest's argument, and
// it is destroyed after the hall that was given the file.
class CheckersEditionTest : private EditionFile, public LobbyTest {
protected:
    CheckersEditionTest() : LobbyTest({.config = editionFile("com.wongphai.makhos")}) {}
};

TEST_F(CheckersEditionTest, OffersNoOfflinePlayWhileThereIsNothingToOpenForIt) {
    reachLobby();
    wait(1s);
    EXPECT_FALSE(shows("btn_makhosOffline"));
    EXPECT_TRUE(shows("btn_facebook"));
    tap("btn_visitor");
    // The ordinary guest login has to work in this edition too, so the test ends only when the
    // server has the player online.
    until([this] { return sandboxServer().hall.isOnline(hall::MyUserData().getId()); }, "the hall login");
}

/// A beginner who comes back from a game richer than at the guide's second step is asked for a review, in the one
/// edition that asks: the Mixed Ten app on iOS.
class RatingTest : public testing::WithParamInterface<std::string>, private EditionFile, public LobbyTest {
protected:
    // The platform is iOS for both parameters, so a difference in behaviour can come only from the
    // package name. GetParam may be used this early because GoogleTest sets the parameter before
    // it constructs the fixture.
    RatingTest() : LobbyTest({.engine = {.platform = engine::Platform::Ios}, .config = editionFile(GetParam())}) {}

    // Stores the current chips as the guide's amount, then raises the server's total by 3000: from
    // 10,000 the command would read "chips 13000". The wait until the hall knows the new total
    // matters, since the comparison on the lobby's return would otherwise still see the old
    // amount.
    void comeBackRicher() {
        enterHall();
        const base::Chips before = hall::MyUserData().getMoney();
        hall::gameSetting().setBeginnerStep({.stage = hall::BeginnerStep::Stage::Playing, .money = before});
        server("chips " + std::to_string(before + 3000));
        until([before] { return hall::MyUserData().getMoney() > before; }, "the chips won");
        revisitLobby();
    }
};

// The test name takes what follows the last dot, so the second value becomes "dummy". GoogleTest
// accepts only letters, digits and underscores in such names, and the full package name has dots.
INSTANTIATE_TEST_SUITE_P(Edition, RatingTest, testing::Values("com.wongphai.mixedten", "com.wongphai.dummy"),
                         [](const auto& edition) { return edition.param.substr(edition.param.rfind('.') + 1); });

TEST_P(RatingTest, AskedOnceInItsEditionAndItsConfirmOpensTheActivityPage) {
    support::NativeRecorder native(*this);
    comeBackRicher();
    const bool asking = GetParam() == "com.wongphai.mixedten";
    // One check serves both editions: the dialog must show exactly when the edition asks. It is an
    // assertion because the rest reads the dialog's text and taps its button.
    ASSERT_EQ(shows("lobbyConfirmPopuLayout/text_content"), asking);
    if (!asking) {
        // Where nothing is asked, the guide's stage must stay as it was set, since only the asking
        // ends it.
        EXPECT_EQ(hall::gameSetting().getBeginnerStep().stage, hall::BeginnerStep::Stage::Playing);
        return;
    }
    EXPECT_THAT(textOf("lobbyConfirmPopuLayout/text_content"), testing::HasSubstr("5 ดาวใน App Store"));
    // The stage is already None before any button is tapped, so the asking itself ends the guide,
    // whatever the player answers.
    EXPECT_EQ(hall::gameSetting().getBeginnerStep().stage, hall::BeginnerStep::Stage::None);
    tap("btn_confirm");
    wait(1s);
    EXPECT_EQ(native.count("Activity("), 1) << ::testing::PrintToString(native.calls);
    EXPECT_FALSE(shows("lobbyConfirmPopuLayout/text_content"));
    revisitLobby(); // the guide has ended, so it asks no more
    EXPECT_FALSE(shows("lobbyConfirmPopuLayout/text_content"));
}

// The guide has a tip of its own by the same name as the login's, and stays up through a logout.
TEST_F(LobbyTest, ABeginnerWhoLogsOutAndInAgainSeesTheLoginsOwnTip) {
    logIn();
    wait(2500ms);
    core::dispatch(hall::message::showBeginnerHelp{});
    step();
    // Without the guide on the screen there would be no second tip to confuse with the login's,
    // and the last check would prove nothing.
    ASSERT_TRUE(shows("beginnerGuidLayout"));
    core::dispatch(hall::message::Logout{});
    wait(1s);

    tap("btn_visitor");
    wait(700ms);
    // The path through view_loading picks the login's own node; the bare name could also match the
    // guide's. Only the beginning of the text is compared, so its ending may vary.
    EXPECT_THAT(textOf("view_loading/text_tip"), testing::StartsWith(std::string(STR_LOAING)));
}

TEST_F(LobbyTest, LogoutLeavesNothingThatCouldReconnectTheAccount) {
    logIn();
    // The id is taken before the logout, so the later checks do not depend on what the user data
    // holds once the account has left.
    const int id = hall::MyUserData().getId();
    support::NativeRecorder native(*this);
    core::dispatch(hall::message::Logout{});
    step();
    // Here the whole argument is matched, closing brace included, with the id as text in quotes:
    // for id 42 it reads {"type":8,"value":"42"}.
    EXPECT_EQ(native.count("vantrelAd({\"type\":8,\"value\":\"" + std::to_string(id) + "\"}"), 1)
        << ::testing::PrintToString(native.calls);
    // An empty address list and a closed socket leave nothing to dial; the half minute below then
    // shows that no reconnection brings the account online again.
    EXPECT_TRUE(hall::MyUserData().getAddrList().empty());
    EXPECT_TRUE(hall::GameSocketMgr().isSocketClosed());
    wait(30s); // long enough for any reconnection to have been tried
    EXPECT_FALSE(sandboxServer().hall.isOnline(id));
    EXPECT_TRUE(shows("btn_visitor"));
    EXPECT_FALSE(shows("view_ui"));
}

TEST_F(LobbyTest, TheFriendDotShowsWhileAnyOfItsCountsIsUnread) {
    enterHall();
    struct Counts {
        int gifts, applications, helps;
        bool dot;
    };
    // The first three rows set one count each, so each must be enough alone. The row of zeros
    // comes last, right after one that shows the dot, so that the dot has to be taken away and not
    // merely be missing from the start.
    for (const Counts& counts : {Counts{1, 0, 0, true}, Counts{0, 2, 0, true}, Counts{0, 0, 1, true},
                                 Counts{3, 0, 0, true}, Counts{0, 0, 0, false}}) {
        auto& user = hall::MyUserData();
        // Whichever count is written last must not decide alone.
        user.setUnreadBankruptHelp(counts.helps).setUnreadGigt(counts.gifts).setUnreadApply(counts.applications);
        // The helps are written once before the other two counts and once after. In the row with
        // one gift the last write is therefore a zero, and a dot that followed just the latest
        // write would vanish although a gift is unread.
        user.setUnreadBankruptHelp(counts.helps);
        step();
        EXPECT_EQ(shows("btn_friend/img_tip"), counts.dot)
            << counts.gifts << " gifts, " << counts.applications << " applications, " << counts.helps << " helps";
    }
}

TEST_F(LobbyTest, TheBarsFollowThePlayer) {
    enterHall();
    auto& user = hall::MyUserData();
    // The values change after the bars are built, so the bars have to react to the change.
    // 1,234,567 chips are shortened to 1.23m, and the nickname is long enough to be cut; only its
    // two closing dots are checked, not where the cut falls.
    user.setMoney(1'234'567);
    user.setNick("สมศักดิ์ศรีสวัสดิ์วงศ์ไพบูลย์ยิ่งยงคงกระพันชาตรี");
    user.setLevel(12);
    step();
    EXPECT_EQ(textOf("view_imgMoney"), "1.23m");
    EXPECT_TRUE(textOf("text_nick").ends_with(".."));
    EXPECT_EQ(textOf("text_level"), "Lv.12");
}

TEST_F(LobbyTest, TheOldActivityButtonOpensThePhonesActivityPage) {
    enterHall();
    support::NativeRecorder native(*this);
    tap("btn_oldAct");
    wait(500ms);
    EXPECT_EQ(native.count("Activity("), 1) << ::testing::PrintToString(native.calls);
}

TEST_F(LobbyTest, TheMessageBarShowsTheHallsNoticesAndSlidesAway) {
    logIn();
    // The later waits are timed from the moment the notice's text shows, not from the login, whose
    // length does not matter here.
    until("marqueeLayout/text_content");
    wait(600ms); // the band slides down before its first message
    EXPECT_EQ(textOf("marqueeLayout/text_content"), "ประกาศ: ยินดีต้อนรับสู่วงไพ่ ขอให้สนุกและโชคดีทุกตา");
    // The band runs across the whole top of the screen, and its words stay inside it.
    const core::Rect band = hall::restingRect(find("marqueeLayout/img_bg"));
    const core::Rect screen = hall::restingRect(find("view_top"));
    EXPECT_FLOAT_EQ(band.x, screen.x);
    EXPECT_FLOAT_EQ(band.width, screen.width);
    EXPECT_FLOAT_EQ(band.y, screen.y);
    EXPECT_FLOAT_EQ(band.height, 50);
    const core::Rect words = hall::restingRect(find("marqueeLayout/text_content"));
    EXPECT_GE(words.x, band.x);
    EXPECT_LE(words.right(), band.right());
    wait(6s); // one notice: shown for three seconds, then the band leaves at the next tick
    EXPECT_FALSE(shows("marqueeLayout/img_bg"));
}

// A game whose download failed still shows its name, with the failure told above it, so a tap clearly fetches it.
TEST_F(LobbyTest, AFailedDownloadIsToldAboveTheGamesName) {
    enterHall();
    const std::string archive = sandboxServer().options.stateFolder + "/files/updates/update_1006_100_153_0.zip";
    // The server's archive is overwritten with plain text before the update is asked for. What
    // arrives is then not the archive that the update described, which makes the download of game
    // 1006 fail.
    base::writeFile(archive, "not the archive that the update named");
    hall::MyGameVerManager().updateGameFromNet(1006);
    until([] { return hall::app().getGameStatus(1006).getDownloadFailed(); }, "the failure");
    wait(300ms);
    const LobbyGameButton* tile = nullptr;
    // Walks the tree below the game list and remembers a visible button of game 1006; if several
    // match, the last one visited wins. It is a std::function because the lambda has to call
    // itself by name.
    const std::function<void(core::DrawingBase&)> look = [&](core::DrawingBase& node) {
        if (const auto* button = dynamic_cast<const LobbyGameButton*>(&node);
            button && button->getGameId() == 1006 && button->isShown())
            tile = button;
        for (core::DrawingBase* child : node.getChildren())
            look(*child);
    };
    look(find("view_gameList"));
    // The tile is dereferenced right below, so a search that found nothing must end the test here.
    ASSERT_NE(tile, nullptr);
    const auto& name = tile->find<ui::Text>("text_gameName");
    const auto& status = tile->find<ui::Text>("text_status");
    ASSERT_TRUE(status.isShown());
    EXPECT_EQ(status.getText(), STR_GAME_DOWNLOAD_FAILED.text());
    EXPECT_TRUE(name.isShown()) << "the failure took the name's place";
    // Smaller y is higher up, so the failure's lower edge is compared with the name's upper edge,
    // and 12 units of overlap are allowed. With the name at 100, a lower edge at 112 passes and
    // one at 113 fails.
    EXPECT_LE(hall::restingRect(status).bottom(), hall::restingRect(name).y + 12) << "the two lines cross";
}

TEST(LevelPercent, FillsTheLevelButNeverCompletesIt) {
    // The table counts from zero, so index 4 belongs to level 5. The pair gives the experience at
    // which that level begins and ends.
    const auto [x1, x2] = base::userLevelExp[4]; // level 5
    struct Case {
        int level;
        std::int64_t exp;
        int percent;
    };
    // At x1 the bar is empty, and a single point more already gives 1. At x2, and 1000 points
    // beyond it, the result stays at 99. Level 60 gives 99 even with no experience, while levels 0
    // and 61 give 0 despite their 500 points.
    for (const Case& each : {Case{5, x1, 0}, Case{5, x1 + 1, 1}, Case{5, x2, 99}, Case{5, x2 + 1000, 99},
                             Case{60, 0, 99}, Case{0, 500, 0}, Case{61, 500, 0}}) {
        EXPECT_EQ(levelPercent(each.level, each.exp), each.percent) << each.level << " " << each.exp;
    }
}

} // namespace
} // namespace screens
