/*
 * Tests a debug popup that switches the hall between server environments. The sandbox records the
 * path of the last login and update query and the demo flag of the last web body, and the cases
 * compare these after a switch made from the login face or while logged in. Other cases cover what
 * a switch empties, what a restart restores, and when the debug button shows. The fixture starts
 * from a config file that turns the test network on.
 */
#include "base/files.h"
#include "core/event_dispatcher.h"
#include "hall/data/room_config.h"
#include "hall/net/http_module.h"
#include "hall/settings.h"
#include "hall/shell/messages.h"
#include "hall/shell/window_manager.h"
#include "hall/update/game_version_manager.h"
#include "sandbox/modules/server_environments.h"
#include "support/hall_test.h"

namespace legacy {
namespace {

/// The test network's settings, as a developer's build has them.
std::string testNetworkConfig() {
    const std::string file = base::joinPath(testing::TempDir(), "local_net.json");
    base::writeFile(file, R"({"LOCAL_NET": true})");
    return file;
}

// One button of the popup with what must follow from it: the login path, the update path and the
// demo flag.
struct Case {
    const char* button;
    const char* login;
    const char* update;
    bool demo;
};

class Switcher : public support::HallTest, public testing::WithParamInterface<Case> {
protected:
    // The config is written while the base class is being constructed, since the hall needs the
    // file's path from the start.
    Switcher() : HallTest({.config = testNetworkConfig()}) {}

    const sandbox::ServerEnvironments& environments() { return sandboxServer().module<sandbox::ServerEnvironments>(); }

    // Works only where the debug button is on screen. The first wait lets the scene settle, and
    // the single step at the end handles the tap without giving later traffic much time.
    void switchWith(std::string_view button) {
        wait(2s);
        tap("btn_debug");
        wait(1s);
        tap(button);
        step();
    }
};

TEST_P(Switcher, FromTheLoginFaceAnEnvironmentTakesTheNextUpdateQueryAndLogin) {
    // This first login puts a known path on record, so that a change after the switch can be told
    // apart.
    logIn();
    ASSERT_EQ(environments().lastLogin(), "/login");
    ASSERT_TRUE(environments().lastDemo());
    core::dispatch(hall::message::Logout{});
    wait(2s);

    switchWith(GetParam().button);
    EXPECT_FALSE(shows("btn_formal"));
    // Of the three environments only "btn_local" keeps the test network on.
    EXPECT_EQ(hall::settings().localNet, GetParam().demo);
    wait(3s);
    EXPECT_EQ(environments().lastLogin(), "/login"); // nobody is logged in by the switch

    // Asks for an update by hand, so that the query's path can be read without waiting for the
    // hall to send one.
    hall::MyGameVerManager().checkGameVerCfg(1008);
    wait(1s);
    EXPECT_EQ(environments().lastQuery(), GetParam().update);

    tap("btn_visitor");
    // Waits until the server knows the player. Reading the path earlier could still give the first
    // login.
    until([this] { return sandboxServer().hall.isOnline(hall::MyUserData().getId()); }, "the next login");
    EXPECT_EQ(environments().lastLogin(), GetParam().login);
}

TEST_P(Switcher, WhileLoggedInTheSwitchLeavesTheConnectionAndTheNextWebBodyFollowsIt) {
    logIn();
    const int id = hall::MyUserData().getId();
    // Opens the popup by its tag, without going through the debug button.
    hall::windowManager().showWindow(hall::WindowTag::TestToolPopu);
    wait(1s);
    tap(GetParam().button);
    wait(2s);
    // The switch neither drops the player nor logs in anew, so the login path is still the old
    // one.
    EXPECT_TRUE(sandboxServer().hall.isOnline(id));
    EXPECT_EQ(environments().lastLogin(), "/login");

    // Any web call would carry the flag; this one only makes the hall send a body after the
    // switch.
    hall::httpModule().execute(hall::WebCommand::GET_TASK, {{"mid", id}});
    wait(1s);
    EXPECT_EQ(environments().lastDemo(), GetParam().demo);
}

// The names drop the first four characters, so "btn_local" runs as "local".
INSTANTIATE_TEST_SUITE_P(Each, Switcher,
                         testing::Values(Case{"btn_local", "/game/hall/index.php", "/Api/Client/testUpdateInfo", true},
                                         Case{"btn_formalTest", "/androidtl/game/hall/index.php",
                                              "/Api/Client/onlineUpdateInfoForTest", false},
                                         Case{"btn_formal", "/login", "/Api/Client/onlineUpdateInfo", false}),
                         [](const auto& info) { return std::string(info.param.button).substr(4); });

using SwitcherTest = Switcher;

// Uses the same fixture under a second name with `TEST_F`. No parameter is set in these cases, so
// `GetParam()` must not be called in them.
TEST_F(SwitcherTest, EmptiesTheRoomListsEveryTimeAndARestartForgetsTheChoice) {
    reachLobby();
    const std::string builtIn = hall::httpModule().addressOf(hall::WebCommand::LOGIN_PHP);
    roomListArrives(1008, "[1, 10, 1000, 100000]");
    ASSERT_NE(hall::MyRoomConfig().get(1008), nullptr);

    switchWith("btn_local");
    EXPECT_EQ(hall::MyRoomConfig().get(1008), nullptr);
    EXPECT_NE(hall::httpModule().addressOf(hall::WebCommand::LOGIN_PHP), builtIn);
    // Fills the list again, since the second switch could not prove anything on an empty one.
    roomListArrives(1008, "[1, 10, 1000, 100000]");
    switchWith("btn_formalTest");
    EXPECT_EQ(hall::MyRoomConfig().get(1008), nullptr);

    core::dispatch(hall::message::Restart{});
    step();
    reachLobby();
    // The choice was "btn_formalTest", which turns the test network off. It is on again because
    // the restart goes back to the config file.
    EXPECT_TRUE(hall::settings().localNet);
    EXPECT_EQ(hall::httpModule().addressOf(hall::WebCommand::LOGIN_PHP), builtIn);
    EXPECT_TRUE(hall::MyGameVerManager().getUpdateUrl().empty());
}

TEST_F(SwitcherTest, IsOnePopupThatOpeningAgainLeavesAsItIsAndTheCrossClosesWithoutASwitch) {
    reachLobby();
    wait(2s);
    tap("btn_debug");
    wait(1s);
    const auto* popup = hall::windowManager().containsWindowByTag(hall::WindowTag::TestToolPopu);
    ASSERT_NE(popup, nullptr);
    hall::windowManager().showWindow(hall::WindowTag::TestToolPopu);
    // The same pointer shows that no second popup was made and the first was not replaced.
    EXPECT_EQ(hall::windowManager().containsWindowByTag(hall::WindowTag::TestToolPopu), popup);

    tap("testToolPopu/btn_close");
    step();
    EXPECT_FALSE(shows("btn_formal"));
    EXPECT_TRUE(hall::settings().localNet);
    wait(1s); // the shade fades
    tap("btn_debug");
    wait(1s);
    EXPECT_TRUE(shows("btn_formal"));
    // Closing only hid the popup: the button brings the same object back.
    EXPECT_EQ(hall::windowManager().containsWindowByTag(hall::WindowTag::TestToolPopu), popup);
}

TEST_F(SwitcherTest, TheDebugButtonStaysOnlyWhileTheTestNetworkDoes) {
    logIn();
    core::dispatch(hall::message::Logout{});
    // The local environment belongs to the test network, so the button survives this switch and
    // can be tapped for the next.
    switchWith("btn_local");
    wait(1s);
    EXPECT_TRUE(shows("btn_debug"));
    switchWith("btn_formal");
    wait(1s);
    EXPECT_FALSE(hall::settings().localNet);
    EXPECT_FALSE(shows("btn_debug"));
}

using LobbyWithoutTestNetwork = support::HallTest;

// Runs on the plain fixture, without the config file that turns the test network on.
TEST_F(LobbyWithoutTestNetwork, HidesTheDebugButton) {
    reachLobby();
    wait(2s);
    EXPECT_FALSE(shows("btn_debug"));
}

} // namespace
} // namespace legacy
