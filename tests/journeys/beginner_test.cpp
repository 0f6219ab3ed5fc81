#include "app/hall.h"
#include "core/event_dispatcher.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/messages.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "support/hall_test.h"

namespace hall {
namespace {

using namespace std::chrono_literals;
using Stage = BeginnerStep::Stage;

/// A new player is shown the main game first and, back from it, the other games.
class BeginnerGuide : public support::HallTest {};

// The player's own run against the built-in servers greets a fresh guest: the new player's rewards open after the
// login, and closing them starts the guide.
TEST_F(BeginnerGuide, AFreshGuestOfThePlayersOwnRunIsWelcomed) {
    hall().welcomeNewcomers();
    logIn();
    until([] { return windowManager().containsWindowByTag(WindowTag::RegisterRewardPopu) != nullptr; },
          "the new player's rewards");
    wait(1s); // the popup's opening
    back();
    until("beginnerGuidLayout/view_main");
}

TEST_F(BeginnerGuide, PointsAtTheMainGameThenAtTheOthersAfterTheFirstVisit) {
    logIn();
    wait(2500ms);
    ASSERT_EQ(gameSetting().getBeginnerStep().stage, Stage::First); // a new account

    // What the new-player reward sends as it closes.
    core::dispatch(message::showBeginnerHelp{});
    step();
    EXPECT_TRUE(shows("beginnerGuidLayout/view_main"));
    EXPECT_FALSE(shows("beginnerGuidLayout/view_other"));
    EXPECT_EQ(gameSetting().getBeginnerStep().stage, Stage::Second);

    app().getGame(1008)->enterLobby();
    waitFor(States::GameLobby);
    StateChange::changeState(States::Lobby);
    reachLobby();
    wait(2s);
    EXPECT_TRUE(shows("beginnerGuidLayout/view_other"));
    EXPECT_FALSE(shows("beginnerGuidLayout/view_main"));
    // The bubble stands on the shaded main tile and points at the other games, covering none of their tiles, where
    // a tap starts a game or its download.
    const core::Rect bubble = find("beginnerGuidLayout/img_tips").getScreenRect();
    EXPECT_TRUE(bubble.intersection(find("lobbyGameTab/img_other").getScreenRect()).empty());
    EXPECT_FALSE(bubble.intersection(find("lobbyGameTab/view_main").getScreenRect()).empty());
    const BeginnerStep step = gameSetting().getBeginnerStep();
    EXPECT_EQ(step.stage, Stage::Playing);
    EXPECT_EQ(step.money, MyUserData().getMoney());
}

} // namespace
} // namespace hall
