#include "hall/data/lobby_game.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/update/game_version_manager.h"
#include "sandbox/modules/login.h"
#include "sandbox/server.h"
#include "strings/lobby.h"
#include "support/hall_test.h"

#include <gmock/gmock.h>

namespace hall {
namespace {

constexpr int kDummy = 1008;
constexpr int kHiloBanker = 1009;

/// The lobby of a hall whose server lists the banker room under maintenance, as a server lists a game that it does not
/// play for a while: with its tile and its name, but no package path.
class ClosedGames : public support::HallTest {
protected:
    void SetUp() override {
        sandboxServer().module<sandbox::Login>().answering.add([](const sandbox::WebCall&, sandbox::Json& data) {
            sandbox::Json listed = sandbox::Json::array();
            for (sandbox::Json game : data["gamesListConfig"].items()) {
                if (game["gameid"].asInt() == kHiloBanker)
                    game.set("path", "");
                listed.push(std::move(game));
            }
            data.set("gamesListConfig", std::move(listed));
        });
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
