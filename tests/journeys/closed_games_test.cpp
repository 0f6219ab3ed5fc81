#include "hall/data/lobby_game.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/update/game_version_manager.h"
#include "sandbox/server.h"
#include "strings/lobby.h"
#include "support/hall_test.h"

#include <gmock/gmock.h>

namespace hall {
namespace {

constexpr int kDummy = 1008;
constexpr int kHiloBanker = 1009;

/// The lobby of a hall whose sandbox plays Dummy, the nine-seat Hi-Lo room, Slave and Mixed Ten: the other games are
/// listed closed.
class ClosedGames : public support::HallTest {
protected:
    void SetUp() override {
        sandboxServer().web.called.add([this](const std::string& method, const sandbox::WebCall& call) {
            m_calls.push_back(method + ' ' + std::to_string(call.gateway));
        });
        logIn();
        wait(2s);
    }

    std::vector<std::string> m_calls;
};

TEST_F(ClosedGames, AnUnplayedGameIsClosedAndNothingIsAskedOfIt) {
    EXPECT_EQ(app().getGameStatus(kHiloBanker).getStatus(), GameStatus::Closed);
    EXPECT_FALSE(MyGameVerManager().updateGameFromNet(kHiloBanker));
    step();
    EXPECT_THAT(textOf("AlarmTip"), testing::HasSubstr(STR_GAME_CLOSED));
    wait(2s);
    for (const std::string& call : m_calls) {
        EXPECT_THAT(call, testing::Not(testing::StartsWith("Room.getDealerConfigRoom")));
    }
}

TEST_F(ClosedGames, TheOpenGameHasItsRoomsBeforeTheFirstTap) {
    EXPECT_THAT(m_calls, testing::Contains("Room.getConfigRoom 1008"));
    ASSERT_NE(app().getGame(kDummy), nullptr);
    EXPECT_FALSE(app().getGame(kDummy)->getRoomList().empty());
    EXPECT_TRUE(MyGameVerManager().updateGameFromNet(kDummy));
}

} // namespace
} // namespace hall
