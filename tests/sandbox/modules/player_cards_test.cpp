/*
 * Covers what one player can do to another from the profile card: give chips, ask for friendship
 * and throw a prop. The tests send the client's requests and then look at wallets, codes or the
 * stock of props. Most of them concern refusals, which must leave the balances as they were.
 */
#include "sandbox/modules/friends.h"
#include "support/sandbox_test.h"

namespace {

using namespace sandbox;

class SandboxPlayerCards : public support::SandboxTest {
protected:
    Json give(const Player& from, const Json& to, const Json& money) {
        return call(from, "Room.sendInRoomMoney", {{"fid", to}, {"gid", 1002}, {"money", money}});
    }
};

TEST_F(SandboxPlayerCards, ChipsGoOnlyFromOnePlayerToAnotherAndNeverBelowNothing) {
    const Player giver = logIn("phone-a");
    const Player taker = logIn("phone-b");
    const Json given = give(giver, taker.uid, 2'000);
    EXPECT_EQ(given["code"], 1);
    EXPECT_EQ(given["data"]["sendMoney"], 2'000);
    // Both start with 50,000: less 2,000 leaves 48,000, and 2,000 more makes 52,000.
    EXPECT_EQ(server->wallet.balance(giver.uid), 48'000);
    EXPECT_EQ(server->wallet.balance(taker.uid), 52'000);

    // In order: a negative sum, nothing at all, a gift to oneself, a uid with no account, and one
    // chip more than the 48,000 left.
    const struct {
        Json to;
        Json money;
    } refused[] = {{taker.uid, -500}, {taker.uid, 0}, {giver.uid, 100}, {99'999'999, 100}, {taker.uid, 48'001}};
    for (const auto& each : refused)
        EXPECT_NE(give(giver, each.to, each.money)["code"], 1) << each.to.dump() << " " << each.money.dump();
    EXPECT_EQ(server->wallet.balance(giver.uid), 48'000);
    EXPECT_EQ(server->wallet.balance(taker.uid), 52'000);
}

TEST_F(SandboxPlayerCards, AProfileTellsWhetherAFriendshipMayBeAskedAndAnAskIsTakenOnce) {
    const Player one = logIn("phone-a");
    const Player other = logIn("phone-b");
    EXPECT_EQ(call(one, "Friends.friendInfo", {{"fid", other.uid}})["data"]["canSendApply"], 1);
    EXPECT_EQ(call(one, "Friends.friendInfo", {{"fid", one.uid}})["data"]["canSendApply"], 0);
    EXPECT_NE(call(one, "Friends.friendInfo", {{"fid", 99'999'999}})["code"], 1);
    const Player friendOfOne = logIn("phone-c");
    // Made friends directly in the module, with no ask left open, so the 0 that follows comes from
    // the friendship alone.
    server->module<Friends>().befriend(one.uid, friendOfOne.uid);
    EXPECT_EQ(call(one, "Friends.friendInfo", {{"fid", friendOfOne.uid}})["data"]["canSendApply"], 0);
    EXPECT_EQ(call(friendOfOne, "Friends.friendInfo", {{"fid", one.uid}})["data"]["canSendApply"], 0);

    EXPECT_EQ(call(one, "Friends.addFriends", {{"fid", other.uid}, {"isroom", 1}})["code"], 1);
    EXPECT_NE(call(one, "Friends.addFriends", {{"fid", other.uid}, {"isroom", 1}})["code"], 1);
    EXPECT_NE(call(one, "Friends.addFriends", {{"fid", one.uid}, {"isroom", 1}})["code"], 1);
}

TEST_F(SandboxPlayerCards, APropThrownUsesOneFromTheStock) {
    const Player thrower = logIn("phone-a");
    const Player target = logIn("phone-b");
    const int stock = server->bag.count(thrower.uid, Prop::Interactive);
    ASSERT_GT(stock, 0);
    EXPECT_EQ(call(thrower, "Props.interactiveProps", {{"fid", target.uid}, {"id", 2003}})["data"]["pcnter"],
              stock - 1);
    // The throw used one, so this takes all that remain and the next throw meets an empty stock.
    // With a stock of 5, it would take 4.
    ASSERT_TRUE(server->bag.take(thrower.uid, Prop::Interactive, stock - 1));
    EXPECT_NE(call(thrower, "Props.interactiveProps", {{"fid", target.uid}, {"id", 2003}})["code"], 1);
}

} // namespace
