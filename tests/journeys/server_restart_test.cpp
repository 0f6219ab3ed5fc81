#include "base/files.h"
#include "base/log.h"
#include "core/event_dispatcher.h"
#include "core/runtime.h"
#include "drive/dummy_robot.h"
#include "drive/hall_driver.h"
#include "drive/hilo_robot.h"
#include "drive/scene.h"
#include "games/dummy/protocol/snapshots.h"
#include "games/dummy/room/card_view.h"
#include "games/dummy/room/room_controller.h"
#include "games/hilo/protocol/commands.h"
#include "games/hilo/protocol/snapshots.h"
#include "games/mixed_ten/protocol/broadcasts.h"
#include "games/mixed_ten/protocol/snapshots.h"
#include "games/mixed_ten/room/hand_play.h"
#include "games/mixed_ten/room/room_controller.h"
#include "games/slave/protocol/broadcasts.h"
#include "games/slave/protocol/snapshots.h"
#include "games/slave/room/room_controller.h"
#include "games/slave/rules/tribute.h"
#include "hall/net/messages.h"
#include "hall/net/socket_mgr.h"
#include "hall/shell/app.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "hall/shell/window_tags.h"
#include "support/loopback.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

extern char** environ;

namespace journeys {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Wall = std::chrono::steady_clock;
using engine::Platform;

bool isFree(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return bound;
}

/// Two free loopback ports, for the web and the hall. JOURNEY_PORTS=FIRST-LAST keeps them to a range; otherwise the
/// system picks them, as it picks the sandbox's own when it is asked for none.
std::pair<int, int> freePorts() {
    int first = 20'000;
    int last = 60'999;
    if (const char* range = std::getenv("JOURNEY_PORTS"); range && std::sscanf(range, "%d-%d", &first, &last) == 2) {
        std::vector<int> found;
        for (int port = first; port <= last && found.size() < 2; ++port) {
            if (isFree(port))
                found.push_back(port);
        }
        if (found.size() < 2)
            throw std::runtime_error("no two free ports in JOURNEY_PORTS");
        return {found[0], found[1]};
    }
    std::vector<int> sockets;
    std::vector<int> ports;
    for (int each = 0; each < 2; ++each) {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
        sockets.push_back(probe);
        ports.push_back(ntohs(address.sin_port));
    }
    for (const int probe : sockets)
        close(probe);
    return {ports[0], ports[1]};
}

/// The stand-in server in a process of its own, which can be killed and started again on the same ports and folder.
class OutsideServer {
public:
    OutsideServer()
        : m_folder(fs::temp_directory_path() / fmt::format("wongphai-restart-{}", getpid())), m_ports(freePorts()) {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        // Free ports are free only when asked: another test may take them before the sandbox binds them, so the first
        // start tries others. A restart keeps its ports, which is the point of it.
        for (int attempt = 1; !launch(); ++attempt) {
            if (attempt == 5)
                throw std::runtime_error("the sandbox printed nothing: " +
                                         base::readFile(m_folder / "sandbox.log").value_or(""));
            m_ports = freePorts();
        }
    }

    ~OutsideServer() {
        kill();
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    OutsideServer(const OutsideServer&) = delete;
    OutsideServer& operator=(const OutsideServer&) = delete;

    std::string config() const { return (m_folder / "join.json").string(); }
    std::string profile() const { return (m_folder / "profile").string(); }
    int webPort() const { return m_ports.first; }

    /// Once it has printed how to join it, which it does when it listens.
    void start() {
        if (!launch())
            throw std::runtime_error("the sandbox printed nothing: " +
                                     base::readFile(m_folder / "sandbox.log").value_or(""));
    }

    /// As a crash would end it: nothing is closed in order.
    void kill() {
        if (m_pid == 0)
            return;
        ::kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

private:
    /// False when the sandbox ends, or prints nothing, before it listens.
    bool launch() {
        const std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "wongphai-sandbox").string();
        const std::string web = std::to_string(m_ports.first);
        const std::string hall = std::to_string(m_ports.second);
        const std::string state = (m_folder / "state").string();
        const std::string out = (m_folder / "started.json").string();
        const std::string log = (m_folder / "sandbox.log").string();
        std::vector<const char*> argv{program.c_str(), "--port",  web.c_str(),   "--hall-port",
                                      hall.c_str(),    "--state", state.c_str(), nullptr};
        fs::remove(out);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        const int failed =
            posix_spawn(&m_pid, program.c_str(), &actions, nullptr, const_cast<char**>(argv.data()), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0)
            throw std::runtime_error("the sandbox did not start");
        const auto deadline = Wall::now() + 30s;
        while (base::readFile(out).value_or("").empty()) {
            if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = 0;
                return false;
            }
            if (Wall::now() > deadline) {
                kill();
                return false;
            }
            std::this_thread::sleep_for(10ms);
        }
        fs::copy_file(out, config(), fs::copy_options::overwrite_existing);
        return true;
    }

    fs::path m_folder;
    std::pair<int, int> m_ports;
    pid_t m_pid = 0;
};

/// A player on a server in another process, which is killed and started again while he plays: in the lobby, in the
/// middle of a hand of Dummy and in the middle of a round of Hi-Lo. He is told while the hall tries again, and comes
/// back by himself once the server answers.
class ServerRestart : public testing::TestWithParam<Platform> {
protected:
    ServerRestart()
        : m_driver(app::Launch{.engine = {.platform = GetParam(), .profile = m_server.profile()},
                               .config = m_server.config()}) {
        core::listen<hall::message::loginserver>(core::runtime().owner(), [this] { ++m_logins; });
        core::listen<dummy::ReconnectSnapshot>(core::runtime().owner(), [this] { ++m_snapshots; });
        core::listen<hilo::ReloginSnapshot>(core::runtime().owner(), [this] { ++m_snapshots; });
        core::listen<hilo::DealerReloginSnapshot>(core::runtime().owner(), [this] { ++m_snapshots; });
        core::listen<hilo::DealerGameEnd>(core::runtime().owner(), [this] { ++m_dealerEnds; });
        core::listen<mixed_ten::ReconnectSnapshot>(core::runtime().owner(),
                                                   [this](const mixed_ten::ReconnectSnapshot& back) {
                                                       m_mixedTenHand = back.myCardTable;
                                                       ++m_snapshots;
                                                   });
        core::listen<mixed_ten::GameOver>(core::runtime().owner(), [this] { ++m_mixedTenEnds; });
        core::listen<slave::ReconnectSnapshot>(core::runtime().owner(), [this](const slave::ReconnectSnapshot& back) {
            m_slaveHand = back.cards;
            ++m_snapshots;
        });
    }

    drive::HallDriver& driver() { return m_driver; }

    /// On the clock of the wall: the server keeps its own time.
    void untilNow(const std::function<bool()>& holds, std::string_view what, Wall::duration patience = 120s) {
        const auto deadline = Wall::now() + patience;
        while (!holds()) {
            if (Wall::now() > deadline)
                throw drive::Failure(fmt::format("waited in vain for {}", what));
            m_driver.step();
            std::this_thread::sleep_for(5ms);
        }
    }

    void logIn() {
        m_driver.reachLobby();
        m_driver.tap("btn_visitor");
        untilNow([this] { return m_logins > 0; }, "the hall login");
        untilNow([this] { return m_driver.shows("view_ui"); }, "the lobby");
    }

    /// Seated at a table of Slave's first room, before or in a match; gives the room as it is at each moment.
    std::function<slave::RoomController*()> atASlaveTable() {
        hall::BaseGame* game = hall::app().getGame(slave::kGameId);
        if (!game)
            throw drive::Failure("Slave is not served");
        game->enterLobby();
        m_driver.waitFor(hall::States::GameLobby);
        m_driver.until("room_1/btn_bg");
        m_driver.tap("room_1/btn_bg");
        m_driver.waitFor(hall::States::GameRoom);
        const auto room = [] { return dynamic_cast<slave::RoomController*>(hall::StateChange::currentController()); };
        untilNow([&] { return room() && room()->table().seats.getMySeatId() != 0; }, "a seat", 60s);
        untilNow([&] { return m_driver.shows("btn_ready") || !room()->hand().empty(); }, "the ready button", 60s);
        return room;
    }

    bool toldOfTheAttempts() { return m_driver.shows("AlarmNotice", "กำลังเชื่อมต่อใหม่"); }

    /// Kills the server, lets the player's hall try for `down` on the wall's clock, and starts the server again.
    /// Gives how long after the start the hall logged in again; the player has not touched the screen.
    Wall::duration restart(Wall::duration down) {
        const int before = m_logins;
        m_server.kill();
        const auto killed = Wall::now();
        if (down > 0s) {
            untilNow([this] { return toldOfTheAttempts(); }, "the notice of the attempts", 20s);
            while (Wall::now() < killed + down) {
                m_driver.step();
                std::this_thread::sleep_for(5ms);
            }
            EXPECT_FALSE(hall::GameSocketMgr().isSocketOpen());
            EXPECT_EQ(support::halfClosedTo(m_server.webPort()), 0) << "web connections to the server that is gone";
        }
        m_server.start();
        const auto started = m_started = Wall::now();
        untilNow([&] { return m_logins > before; }, "the hall login after the restart", 60s);
        const auto back = Wall::now() - started;
        measured("the hall logged in again");
        untilNow([this] { return !toldOfTheAttempts(); }, "the notice gone");
        return back;
    }

    /// Prints how long after the last start of the server `what` came.
    void measured(std::string_view what) const {
        std::printf("[ measured ] %s: %s %lld ms after the server started again\n",
                    std::string(engine::nameOf(GetParam())).c_str(), std::string(what).c_str(),
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::milliseconds>(Wall::now() - m_started).count()));
    }

    OutsideServer m_server;
    drive::HallDriver m_driver;
    int m_logins = 0;
    int m_snapshots = 0;      ///< of a table that the user was at already
    slave::Cards m_slaveHand; ///< as the last Slave snapshot gave it
    int m_dealerEnds = 0;     ///< of banker table rounds
    mixed_ten::CardList m_mixedTenHand;
    int m_mixedTenEnds = 0;
    Wall::time_point m_started;
};

INSTANTIATE_TEST_SUITE_P(On, ServerRestart, testing::Values(Platform::Android, Platform::Ios, Platform::Desktop),
                         [](const auto& each) { return std::string(engine::nameOf(each.param)); });

TEST_P(ServerRestart, InTheLobbyTheHallComesBackByItself) {
    logIn();
    EXPECT_LT(restart(8s), 10s);
    // Back within a moment, before the hall has been refused even once.
    EXPECT_LT(restart(0s), 10s);
    EXPECT_TRUE(hall::GameSocketMgr().isSocketOpen());
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::Lobby);
}

TEST_P(ServerRestart, AtADummyTableTheSameHandComesBackAndIsPlayedOut) {
    logIn();
    drive::DummyRobot robot(driver());
    robot.takeASeat();
    untilNow([this] { return m_driver.shows("btn_ready"); }, "the ready button");
    m_driver.tap("btn_ready");
    untilNow([this] { return m_driver.shows("btn_get_new"); }, "the user's turn", 180s);
    const auto sorted = [](dummy::CardList cards) { return dummy::CardTools::sortCardsByValue(std::move(cards)); };
    const dummy::CardList hand = sorted(robot.room().hand().cards());
    const dummy::CardList pile = robot.room().pile().cards();
    ASSERT_FALSE(hand.empty());

    const int snapshots = m_snapshots;
    const base::log::Capture log;
    EXPECT_LT(restart(6s), 10s);
    untilNow([&] { return m_snapshots > snapshots; }, "the table's snapshot", 30s);
    measured("the table's snapshot came");
    // The moments of a live run's log, from which the wait for the table is read.
    EXPECT_TRUE(log.contains("The hall logged in again"));
    EXPECT_TRUE(log.contains("The Dummy table's snapshot came back"));
    // The restarted server kept the table: the same hand is back on the screen, on his turn, with no tap.
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameRoom);
    untilNow(
        [&] {
            return sorted(robot.room().hand().cards()) == hand && robot.room().pile().cards() == pile &&
                   m_driver.shows("btn_get_new");
        },
        "the same hand on his turn", 30s);
    EXPECT_NE(robot.room().table().seats.getMySeatId(), 0);
    m_driver.wait(1s); // the question's closing animation still takes touches
    m_driver.tap("btn_get_new");
    // The server that came back holds the hand: it deals him the next card of the same stock.
    untilNow([&] { return robot.room().hand().cards().size() == hand.size() + 1; }, "the card drawn", 30s);
    EXPECT_TRUE(dummy::CardTools::removeCards(hand, robot.room().hand().cards()).empty());
    // His turns run out from then on, and the server plays them for him to the end of the hand.
    untilNow([this] { return m_driver.shows("gameResultLayout"); }, "the hand's result", 300s);
}

// A private room made with the new account's room card comes back under its code, with the invited friend and the
// hand in play, which is played out there.
TEST_P(ServerRestart, InAPrivateDummyRoomTheSameRoomAndHandComeBack) {
    logIn();
    m_driver.wait(2s);
    const auto tapOnceShown = [this](const std::string& button) {
        untilNow([&] { return m_driver.shows(button); }, button, 60s);
        m_driver.wait(1s); // the popup's opening
        m_driver.tap(button);
    };
    tapOnceShown("btn_privateRoom");
    tapOnceShown("btn_createRoom");
    tapOnceShown(fmt::format("{}/btn_game", dummy::kGameId));
    tapOnceShown("img_chooseBg/btn_createRoom");
    // The news of the code offers to invite a friend at once; the first one online comes and sits down.
    tapOnceShown("privateRoomCreateSucLayout/btn_confirm");
    tapOnceShown("buddyRoomInvitePopuLayout/btn_invite");
    tapOnceShown("buddyRoomInvitePopuLayout/btn_close");
    drive::DummyRobot robot(driver());
    const int code = robot.room().table().room.showTid;
    ASSERT_NE(code, 0);
    untilNow([&] { return robot.room().table().seats.getPlayerCount() == 2; }, "the friend's seat", 60s);
    tapOnceShown("btn_ready");
    untilNow([this] { return m_driver.shows("btn_get_new"); }, "the user's turn", 180s);
    const auto sorted = [](dummy::CardList cards) { return dummy::CardTools::sortCardsByValue(std::move(cards)); };
    const dummy::CardList hand = sorted(robot.room().hand().cards());
    ASSERT_FALSE(hand.empty());

    const int snapshots = m_snapshots;
    EXPECT_LT(restart(6s), 10s);
    untilNow([&] { return m_snapshots > snapshots; }, "the table's snapshot", 30s);
    measured("the private room's snapshot came");
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameRoom);
    EXPECT_EQ(robot.room().table().room.showTid, code);
    EXPECT_EQ(m_driver.textOf("view_code"), std::to_string(code));
    untilNow([&] { return sorted(robot.room().hand().cards()) == hand && m_driver.shows("btn_get_new"); },
             "the same hand on his turn", 30s);
    // His turns run out from then on, and the server plays them for him to the end of the hand.
    untilNow([this] { return m_driver.shows("gameResultLayout"); }, "the hand's result", 300s);
    EXPECT_EQ(robot.room().table().room.showTid, code);
}

TEST_P(ServerRestart, AtAHiloTableTheBetsComeBackAndTheRoundIsPaid) {
    logIn();
    drive::HiloRobot robot(driver());
    robot.enterTheFirstRoom();
    untilNow([this] { return m_driver.shows("view_clock"); }, "the betting", 60s);
    m_driver.tap("btn_small");
    untilNow([this] { return m_driver.shows("fig_small/text_mine", "100"); }, "the stake");

    const int snapshots = m_snapshots;
    EXPECT_LT(restart(6s), 10s);
    untilNow([&] { return m_snapshots > snapshots; }, "the table's snapshot", 30s);
    measured("the table's snapshot came");
    // The table is still his, with his stake on the board, and the round goes on to its result.
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameRoom);
    untilNow([this] { return m_driver.shows("fig_small/text_mine", "100"); }, "the stake back", 30s);
    untilNow([this] { return m_driver.shows("gameResultLayout/btn_close"); }, "the round's result", 120s);
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameRoom);
}

// Between matches a Slave table comes back with its login snapshot, and the log gives the moment as after a cut in a
// match.
TEST_P(ServerRestart, BetweenSlaveMatchesTheTableComesBackAndItsMomentIsLogged) {
    logIn();
    const auto room = atASlaveTable();
    ASSERT_TRUE(m_driver.shows("btn_ready")) << "no match is under way";
    const base::log::Capture log;
    EXPECT_LT(restart(2s), 10s);
    untilNow([&] { return log.contains("The Slave table's snapshot came back"); }, "the line of the table's return",
             30s);
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameRoom);
    EXPECT_NE(room()->table().seats.getMySeatId(), 0);
}

TEST_P(ServerRestart, AtASlaveTableTheSameHandComesBackAndTheMatchIsPlayedOut) {
    logIn();
    const auto room = atASlaveTable();
    if (m_driver.shows("btn_ready"))
        m_driver.tap("btn_ready");
    const auto sorted = [](slave::Cards cards) { return slave::sortedByRank(std::move(cards)); };
    untilNow([&] { return room()->hand().cards().size() == slave::kHandSize; }, "the dealt hand", 120s);
    const slave::Cards hand = sorted(room()->hand().cards());

    const int snapshots = m_snapshots;
    EXPECT_LT(restart(6s), 10s);
    untilNow([&] { return m_snapshots > snapshots; }, "the table's snapshot", 30s);
    measured("the table's snapshot came");
    // The restarted server kept the match: the hand that it gives back is the one dealt, and the table goes on.
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameRoom);
    EXPECT_TRUE(std::ranges::includes(hand, sorted(m_slaveHand), [](auto left, auto right) { return left < right; }))
        << "no card that he was not dealt";
    EXPECT_GE(m_slaveHand.size(), hand.size() - 1) << "at most the one play that his clock made for him";
    EXPECT_NE(room()->table().seats.getMySeatId(), 0);
    // His turns run out, and the server plays them for him to the end of the match of two rounds.
    untilNow([this] { return m_driver.shows("gameResultLayout"); }, "the match's result", 400s);
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameRoom);
}

TEST_P(ServerRestart, AtAMixedTenTableTheSameHandComesBackAndIsPlayedOut) {
    logIn();
    m_driver.wait(2s);
    // The game's first tap fetches its package.
    core::DrawingBase* tile = drive::lobbyTile(mixed_ten::kGameId);
    ASSERT_NE(tile, nullptr);
    m_driver.tap(*tile);
    // Off Wi-Fi, as the iPhone here is, the game asks before it downloads.
    if (GetParam() == Platform::Ios) {
        untilNow([&] { return m_driver.shows("lobbyConfirmPopuLayout/btn_confirm"); }, "the download's question", 30s);
        m_driver.wait(1s); // the popup's opening
        m_driver.tap("lobbyConfirmPopuLayout/btn_confirm");
    }
    untilNow([] { return hall::app().isGameInstalled(mixed_ten::kGameId); }, "the game's package", 180s);
    m_driver.wait(1s);
    if (hall::StateChange::currentState() != hall::States::GameLobby)
        hall::app().getGame(mixed_ten::kGameId)->enterLobby();
    m_driver.waitFor(hall::States::GameLobby);
    m_driver.until("room_1/btn_bg");
    m_driver.tap("room_1/btn_bg");
    m_driver.waitFor(hall::States::GameRoom);
    const auto room = [] { return dynamic_cast<mixed_ten::RoomController*>(hall::StateChange::currentController()); };
    const auto sorted = [](mixed_ten::CardList cards) {
        std::ranges::sort(cards, {}, &mixed_ten::Card::byte);
        return cards;
    };
    untilNow([&] { return room() && room()->play().hand().cards().size() >= mixed_ten::kHandSize; }, "the dealt hand",
             120s);
    m_driver.wait(1s);
    const mixed_ten::CardList hand = sorted(room()->play().hand().cards());

    const int snapshots = m_snapshots;
    EXPECT_LT(restart(6s), 10s);
    untilNow([&] { return m_snapshots > snapshots; }, "the table's snapshot", 30s);
    measured("the table's snapshot came");
    const int ends = m_mixedTenEnds;
    // The restarted server kept the hand: what it gives back differs by the one turn that his clock may have played.
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameRoom);
    const mixed_ten::CardList back = sorted(m_mixedTenHand);
    std::vector<mixed_ten::Card> kept;
    std::ranges::set_intersection(hand, back, std::back_inserter(kept), {}, &mixed_ten::Card::byte,
                                  &mixed_ten::Card::byte);
    EXPECT_GE(kept.size() + 1, hand.size()) << "the same hand, less at most one discard";
    untilNow([&] { return m_mixedTenEnds > ends; }, "the hand's end", 300s);
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameRoom);
}

TEST_P(ServerRestart, AtABankerTableTheBetComesBackAndTheRoundIsPaid) {
    logIn();
    m_driver.wait(2s);
    m_driver.tap("view_dice/btn_unselect");
    m_driver.wait(1s);
    core::DrawingBase* tile = drive::lobbyTile(hilo::kDealerGameId);
    ASSERT_NE(tile, nullptr);
    m_driver.tap(*tile);
    m_driver.waitFor(hall::States::GameRoom);
    untilNow([this] { return m_driver.shows("view_clock"); }, "the betting", 60s);
    m_driver.tap("btn_small");
    untilNow([this] { return m_driver.shows("fig_small/text_mine"); }, "the stake");
    const std::string stake = m_driver.textOf("fig_small/text_mine");

    const int snapshots = m_snapshots;
    EXPECT_LT(restart(6s), 10s);
    untilNow([&] { return m_snapshots > snapshots; }, "the table's snapshot", 30s);
    measured("the table's snapshot came");
    const int before = m_dealerEnds;
    // The table is still his, with his stake against the bank, and the round goes on to its result.
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameRoom);
    untilNow([&] { return m_driver.shows("fig_small/text_mine", stake) || m_dealerEnds > before; }, "the stake back",
             30s);
    untilNow([&] { return m_dealerEnds > before; }, "the round's result", 120s);
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameRoom);
}

} // namespace
} // namespace journeys
