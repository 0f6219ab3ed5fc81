/*
 * Tests the page that waits for the game type before a room is entered. The cases play the page,
 * answer it in time, late, or with no wait running, and count the exit requests that reach the
 * sandbox server. A probe room stands in as the game room and keeps the answer that is passed on
 * to it.
 */
#include "common/base_layer.h"
#include "core/event_dispatcher.h"
#include "hall/shell/base_controller.h"
#include "hall/shell/state_change.h"
#include "legacy/hall/room_loading/room_loading_page.h"
#include "support/hall_test.h"
#include "wire/table_packets.h"

namespace legacy {
namespace {

using base::Json;

/// A room that is told the game type itself.
class ProbeRoom : public hall::BaseController, public EnsuresGameType {
public:
    explicit ProbeRoom(hall::BaseState& state) : BaseController(common::hallLayout("loadingBg"), state) {}

    void onEnsureGameType(const Json& data) override { told = data; }

    Json told;
};

class RoomLoadingTest : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        wait(2s);
        // Counting on the server's side proves that the request was really sent. The listener
        // captures the fixture.
        sandboxServer().hall.heard.add([this](sandbox::Uid, const wire::Frame& frame) {
            if (frame.command == wire::TableCommand::EXIT_ROOM_REQ)
                ++m_left;
        });
        m_page = core::make<RoomLoadingPage>();
    }

    // Also runs after a test that has already reset the page.
    void TearDown() override { m_page.reset(); }

    RoomLoadingPage& page() { return *m_page; }

    int m_left = 0;
    core::Owned<RoomLoadingPage> m_page;
};

TEST_F(RoomLoadingTest, AnAnswerInTimeEntersTheRoomWithIt) {
    // The probe must be the game room's screen before the page enters that state, or the cast
    // below finds no `ProbeRoom`.
    hall::StateChange::setScreen<ProbeRoom>(hall::States::GameRoom);
    page().play();
    wait(5s);
    page().onEnsureGameType(Json{{"gameType", 3}});
    EXPECT_FALSE(page().isWaiting());
    waitFor(hall::States::GameRoom);
    EXPECT_EQ(m_left, 0);

    // In the room the answer goes to the room, which takes it itself.
    page().onEnsureGameType(Json{{"gameType", 4}});
    auto* room = dynamic_cast<ProbeRoom*>(hall::StateChange::currentController());
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->told["gameType"].asInt(), 4);
    EXPECT_EQ(m_left, 0);
}

TEST_F(RoomLoadingTest, NoAnswerInTwelveSecondsLeavesTheRoomAndALateOneLeavesItAgain) {
    page().play();
    wait(RoomLoadingPage::kTimeout - 1s);
    EXPECT_EQ(m_left, 0);
    // One second before the limit plus two makes one second past it.
    wait(2s);
    EXPECT_EQ(m_left, 1);
    EXPECT_FALSE(page().isWaiting());
    // The wait is over, so even this answer sends a second exit request instead of entering.
    page().onEnsureGameType(Json::object());
    wait(500ms);
    EXPECT_EQ(m_left, 2);
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::Lobby);
}

TEST_F(RoomLoadingTest, AnAnswerBeforeAnyWaitLeavesTheRoomAndDeletingThePageSendsNothing) {
    page().onEnsureGameType(Json::object());
    wait(500ms);
    EXPECT_EQ(m_left, 1);
    page().play();
    m_page.reset();
    // Outlasts the full limit, so a timer that survived the page would raise the count to 2.
    wait(RoomLoadingPage::kTimeout + 1s);
    EXPECT_EQ(m_left, 1);
}

} // namespace
} // namespace legacy
