/*
 * Joins, finishes and collects rewards for activities through the same calls the client makes,
 * then checks the codes, the listed status and the balances. An activity moves from not joined
 * through finished to reward taken, and requests out of that order are refused. The last test
 * posts its own request to the gateway, to compare the payment channels that two sids are offered.
 */
#include "sandbox/modules/activities.h"

#include "sandbox/modules/cash_points.h"
#include "support/sandbox_test.h"
#include "wire/envelope.h"

namespace {

using namespace sandbox;

class SandboxActivities : public support::SandboxTest {
protected:
    // Asks the server for the list anew on each call, so the status is the one left by the request
    // just before.
    int statusOf(const Player& player, int activity) {
        for (const Json& one : call(player, "HallActivity.getActivityList")["data"].items()) {
            if (one["id"].asInt() == activity)
                return one["rewardStatus"].asInt();
        }
        // An activity missing from the list also reads as 0, with no failure of its own.
        return 0;
    }

    Json act(const Player& player, const char* method, int activity) {
        return call(player, std::string("HallActivity.") + method, {{"activityId", activity}});
    }
};

TEST_F(SandboxActivities, APageVisitedIsFinishedAndItsRewardPaidOnce) {
    const Player player = logIn("phone");
    // Taken before the refused requests, so chips wrongly paid by them would show in the final
    // sum.
    const Chips before = server->wallet.balance(player.uid);
    EXPECT_NE(act(player, "finishActivity", 1)["code"], 1) << "not joined yet";
    EXPECT_NE(act(player, "getActivityReward", 1)["code"], 1);
    const Json joined = act(player, "joinActivity", 1);
    ASSERT_EQ(joined["code"], 1);
    EXPECT_EQ(joined["data"]["url"].asText(), "https://wongphai.example/rate");
    EXPECT_EQ(statusOf(player, 1), Activities::kNotJoined);
    ASSERT_EQ(act(player, "finishActivity", 1)["code"], 1);
    EXPECT_EQ(statusOf(player, 1), Activities::kRewardReady);

    const Json paid = act(player, "getActivityReward", 1);
    ASSERT_EQ(paid["code"], 1);
    EXPECT_EQ(paid["data"]["reward"]["Money"].asInt64(), 5000);
    EXPECT_NE(act(player, "getActivityReward", 1)["code"], 1);
    act(player, "finishActivity", 1); // a late finish does not bring a taken reward back
    EXPECT_EQ(statusOf(player, 1), Activities::kRewardTaken);
    EXPECT_EQ(server->wallet.balance(player.uid), before + 5000);
    EXPECT_EQ(server->module<CashPoints>().balance(player.uid), 2);
    EXPECT_EQ(statusOf(logIn("another"), 1), Activities::kNotJoined) << "each player has their own";
}

TEST_F(SandboxActivities, AnActivityWithoutAPageIsNotFinishedByTheClient) {
    const Player player = logIn("phone");
    ASSERT_EQ(act(player, "joinActivity", 3)["code"], 1);
    // Joining a second time is allowed to answer either way; the test only wants no page address
    // in it.
    EXPECT_FALSE(act(player, "joinActivity", 3)["data"]["url"].exists());
    EXPECT_NE(act(player, "finishActivity", 3)["code"], 1);
    EXPECT_NE(act(player, "getActivityReward", 3)["code"], 1);
    EXPECT_NE(act(player, "joinActivity", 99)["code"], 1);
}

TEST_F(SandboxActivities, EachPlatformIsOfferedItsOwnChannels) {
    const Player player = logIn("phone");
    const auto channels = [&](int sid) {
        // The envelope is built by hand because the sid travels in it, beside the method and its
        // parameters.
        const std::string body =
            wire::Envelope{player.sesskey, sid, 2, "1.2.1", "", "Payment.getPmode", Json::object()}.toForm(false);
        std::vector<int> pmodes;
        for (const Json& one : post(server->web.gatewayUrl(kHallGameId), body)["data"].items())
            pmodes.push_back(one["pmode"].asInt());
        return pmodes;
    };
    // Vectors compare in order, so the order of the channels is checked as well.
    EXPECT_EQ(channels(108), (std::vector<int>{12, 240, 645, 646, 474, 600, 601}));
    EXPECT_EQ(channels(508), (std::vector<int>{99, 741, 621, 623, 625, 763}));
}

} // namespace
