/*
 * Raises a player's experience directly, asks for level rewards and compares the wallet. A reward
 * depends on the level asked for, the experience behind it and whether it was paid before.
 */
#include "sandbox/modules/level_rewards.h"

#include "base/user_level.h"
#include "support/sandbox_test.h"

namespace {

using namespace sandbox;

class SandboxLevelRewards : public support::SandboxTest {
protected:
    Json upgrade(const Player& player, int level, int sid = 108) {
        return call(player, "Level.upGrade", {{"sid", sid}, {"level", level}});
    }

    // Level 3 reads row 2 of the table, as rows count from 0. Only the experience is saved, so the
    // reward is still to be asked for.
    void reach(const Player& player, int level) {
        Account account = server->accounts.get(player.uid);
        account.exp = base::userLevelExp.at(static_cast<std::size_t>(level - 1)).x1;
        server->accounts.save(account);
    }
};

TEST_F(SandboxLevelRewards, PaysEachLevelReachedOnceAndNothingElse) {
    const Player player = logIn("phone");
    reach(player, 3);
    const Chips before = server->wallet.balance(player.uid);
    const Json paid = upgrade(player, 3);
    ASSERT_EQ(paid["code"], 1);
    // The reward grows with the level: level 3 pays three times the chips of one level.
    EXPECT_EQ(paid["data"]["addMoney"].asInt64(), 3 * LevelRewards::kChipsPerLevel);
    EXPECT_EQ(paid["data"]["money"].asInt64(), server->wallet.balance(player.uid));
    EXPECT_EQ(server->wallet.balance(player.uid), before + 3 * LevelRewards::kChipsPerLevel);

    // Asked again, as after every start of the lobby; a level beyond the experience; the first; another number.
    for (const auto& [level, sid] : {std::pair{3, 108}, {4, 108}, {1, 108}, {2, 1008}})
        EXPECT_NE(upgrade(player, level, sid)["code"], 1) << level << " " << sid;
    EXPECT_EQ(upgrade(player, 2)["code"], 1) << "a lower level that was skipped is still owed";
    // Three shares for level 3 and two for level 2 make five; the refused requests added nothing.
    EXPECT_EQ(server->wallet.balance(player.uid), before + 5 * LevelRewards::kChipsPerLevel);
}

} // namespace
