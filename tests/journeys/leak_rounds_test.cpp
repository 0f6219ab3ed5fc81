#include "core/system.h"
#include "drive/dummy_robot.h"
#include "hall/shell/state_change.h"
#include "support/hall_test.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <ostream>

namespace hall {
namespace {

/// What the engine keeps alive. Timers are animators.
struct LiveCounts {
    int drawings = core::System::getDrawingNum();
    int animators = core::System::getAnimNum();
    int props = core::System::getPropNum();
    int resources = core::System::getResNum();
    int listeners = core::System::getListenerNum();
    std::size_t textureBytes = core::System::getTextureMemory();

    bool operator==(const LiveCounts&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const LiveCounts& counts) {
        return out << counts.drawings << " drawings, " << counts.animators << " animators, " << counts.props
                   << " props, " << counts.resources << " resources, " << counts.listeners << " listeners, "
                   << counts.textureBytes << " texture bytes";
    }
};

/// How many rounds: a few in the tests, `LEAK_ROUNDS=200` for the long form.
int roundCount() {
    const char* rounds = std::getenv("LEAK_ROUNDS");
    return rounds ? std::atoi(rounds) : 10;
}

std::int64_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

class LeakRounds : public support::HallTest {
protected:
    void SetUp() override { logIn(); }

    /// The lobby's popups one after another, a seat at a Dummy table, and back to the lobby, drawn and left to stand.
    void playRound() {
        for (const char* popup : {"btn_setting", "btn_friend", "btn_task", "btn_message"}) {
            until(popup);
            tap(popup);
            wait(1500ms);
            back();
            wait(1s);
        }
        robot.sitAtATable();
        wait(4s);
        back();
        until("lobbyConfirmPopuLayout/btn_confirm");
        wait(1s); // the popup's opening
        tap("lobbyConfirmPopuLayout/btn_confirm");
        waitFor(States::GameLobby);
        back();
        waitFor(States::Lobby);
        shot(m_shots / "round.png");
        wait(3s); // long enough for the heap to give back what the screens that went had held
        step();
    }

    drive::DummyRobot robot{*this};
    base::TempFolder m_shots;
};

// Every round frees what it made: whatever the first round left behind for good (caches, the loaded layouts) stays
// as it is from then on.
TEST_F(LeakRounds, EveryRoundAfterTheFirstLeavesTheLiveCountsAsTheFirstDid) {
    playRound();
    const LiveCounts first;
    const std::int64_t firstBytes = residentBytes();
    for (int round = 2; round <= roundCount(); ++round)
        playRound();
    EXPECT_EQ(LiveCounts(), first) << "after " << roundCount() << " rounds";
    const std::int64_t grown = residentBytes() - firstBytes;
    std::cout << "resident memory grew by " << grown / 1024 << " KiB over " << roundCount() - 1 << " rounds\n";
    // Only meaningful without the sanitizers' quarantine of freed memory: ASAN_OPTIONS=quarantine_size_mb=0.
    if (std::getenv("LEAK_ROUNDS")) {
        EXPECT_LT(grown, 5 << 20);
    }
}

} // namespace
} // namespace hall
