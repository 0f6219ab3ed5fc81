#include "hall/net/socket_mgr.h"
#include "hall/shell/window_manager.h"
#include "support/hall_test.h"
#include "support/native_recorder.h"

namespace hall {
namespace {

using namespace std::chrono_literals;

/// The back key in the hall asks first; leaving tells the phone how the updates ended and closes the hall socket.
class ExitJourney : public support::HallTest {
protected:
    ExitJourney() : HallTest({.engine = {.platform = engine::Platform::Android}}) {}
};

TEST_F(ExitJourney, TheBackKeyAsksAndTheConfirmLeavesTheApp) {
    logIn();
    wait(2500ms);
    support::NativeRecorder native(*this);
    back();
    wait(1s);
    ASSERT_TRUE(windowManager().containsWindowByTag(WindowTag::LobbyExitGamePopu));
    EXPECT_EQ(native.count("Exit("), 0);
    tap("btn_confirm");
    wait(1s);
    EXPECT_EQ(native.count("updateGameFinish({\"result\":1})"), 1) << ::testing::PrintToString(native.calls);
    EXPECT_EQ(native.count("Exit("), 1);
    EXPECT_TRUE(GameSocketMgr().isSocketClosed());
}

} // namespace
} // namespace hall
