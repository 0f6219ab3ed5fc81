#include "base/files.h"
#include "base/json.h"
#include "drive/dummy_robot.h"
#include "hall/data/user_data.h"
#include "sandbox/dummy/dummy_game.h"
#include "sandbox/server.h"
#include "sandbox/table/private_rooms.h"
#include "support/hall_test.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <thread>

extern char** environ;

namespace journeys {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// A second player in a process of its own, played by a script, on the sandbox of this test's player.
class SecondClient {
public:
    SecondClient(const fs::path& folder, const std::string& serverUrl, const std::string& script) {
        fs::create_directories(folder / "profile");
        base::writeFile((folder / "join.json").string(), base::Json{{"server", serverUrl}}.dump());
        base::writeFile((folder / "second.drive").string(), script);
        const std::string drive = (fs::read_symlink("/proc/self/exe").parent_path() / "wongphai-drive").string();
        const std::string config = (folder / "join.json").string();
        const std::string profile = (folder / "profile").string();
        const std::string file = (folder / "second.drive").string();
        const std::string log = (folder / "second.log").string();
        std::vector<const char*> argv{drive.c_str(),   "--config",   config.c_str(), "--profile",
                                      profile.c_str(), file.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int failed =
            posix_spawn(&m_pid, drive.c_str(), &actions, nullptr, const_cast<char**>(argv.data()), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0)
            throw std::runtime_error("the second client did not start");
    }

    ~SecondClient() {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }

    SecondClient(const SecondClient&) = delete;
    SecondClient& operator=(const SecondClient&) = delete;

private:
    pid_t m_pid = 0;
};

/// The first player opens a Dummy private room; a second `wongphai` joins it by typing its six digits on the keypad,
/// says ready, and the two play a hand. The first one's turns are tapped here; the second's script only sits and
/// waits, so the table's clock plays its turns for it.
class TwoClients : public support::HallTest {
protected:
    /// On the clock of the wall, for a client in another process that keeps its own time.
    void untilNow(const std::function<bool()>& holds, std::string_view what) {
        const auto deadline = std::chrono::steady_clock::now() + 120s;
        while (!holds()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw drive::Failure(fmt::format("waited in vain for {}", what));
            step();
            std::this_thread::sleep_for(5ms);
        }
    }
};

TEST_F(TwoClients, OneCreatesARoomTheOtherJoinsByItsCodeAndTheyPlayAHand) {
    drive::DummyRobot robot(*this);
    robot.createPrivateRoom();
    wait(1s);
    tap("privateRoomCreateSucLayout/btn_close");
    wait(1s);
    ASSERT_FALSE(shows("privateRoomCreateSucLayout"));
    const int me = hall::MyUserData().getId();
    const std::optional<int> code = sandboxServer().module<sandbox::PrivateRooms>().codeOf(me);
    ASSERT_TRUE(code);

    std::string script = "until btn_visitor\ntap btn_visitor\nuntil btn_privateRoom\nwait 2000\ntap btn_privateRoom\n"
                         "until btn_enterRoom\nwait 1000\ntap btn_enterRoom\nwait 1000\n";
    for (const char digit : std::to_string(*code))
        script += fmt::format("tap btn_{}\n", digit);
    // The code is written once the table has answered, which takes its own time on a busy machine.
    script += fmt::format("until view_code {}\nuntil btn_ready\ntap btn_ready\n", *code);
    // The second player stays at the table until this test has seen the hand through.
    script += "wait 3600000\n";
    // The folder goes once the second client has ended, which still writes to it until then.
    struct Folder {
        fs::path path;
        ~Folder() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } const folder{fs::temp_directory_path() / fmt::format("wongphai-two-{}", getpid())};
    SecondClient second(folder.path, sandboxServer().url(), script);

    sandbox::Table* table = sandboxServer().module<sandbox::PrivateRooms>().tableOf(*code);
    ASSERT_TRUE(table);
    untilNow([&] { return table->seated().size() == 2; }, "the second player at the table");
    const int other = table->seated()[0] == me ? table->seated()[1] : table->seated()[0];
    EXPECT_TRUE(sandboxServer().hall.isOnline(other));

    untilNow([&] { return shows("btn_ready"); }, "the ready button");
    tap("btn_ready");
    untilNow([&] { return sandboxServer().module<sandbox::dummy::DummyGame>().roundOf(me) != nullptr; }, "the deal");
    const auto* round = sandboxServer().module<sandbox::dummy::DummyGame>().roundOf(me);
    ASSERT_TRUE(round->find(other)) << "both are dealt";

    EXPECT_GT(robot.playHand([&robot] { EXPECT_EQ(robot.differences(), ""); }), 0);
    EXPECT_TRUE(sandboxServer().hall.isOnline(other)) << "the second player saw the hand through at the table";
    EXPECT_TRUE(table->has(other));
}

} // namespace
} // namespace journeys
