/*
 * Checks the rules of the logged-in user's data: limits on chips, counted props, the server's code
 * for the sex, and what is wiped between accounts. The tests work on the one shared user that
 * MyUserData() returns, filling it by setters or from a login answer. Changes are read back
 * through getters or followed through a bound property.
 */
#include "hall/data/user_data.h"

#include "hall/data/shop.h"
#include "support/services_test.h"

#include <limits>

namespace hall {
namespace {

using base::Chips;
using base::Json;
using common::UserType;

class User : public support::ServicesTest {
protected:
    UserData& user = MyUserData();
};

TEST_F(User, ChipsNeverFallBelowZeroOrWrapAround) {
    constexpr Chips kMost = std::numeric_limits<Chips>::max();
    std::vector<Chips> shown;
    // Each setting is reported, even when the value stays the same, so the first 0 comes from the
    // refused -5.
    UIEx::bind(root(), user.money, [&](Chips now, Chips) { shown.push_back(now); });

    // 40 less 100 would be -60 and stops at 0. On the next line, adding 10 to one below the
    // largest value would overflow, so it stops at that value.
    user.setMoney(-5).setMoney(40).addMoney(-100);
    user.setMoney(kMost - 1).addMoney(10);
    EXPECT_THAT(shown, testing::ElementsAre(0, 40, 0, kMost - 1, kMost));
}

TEST_F(User, OnlyThreePropsAreCounted) {
    user.setPropNum(common::KIDDummyTips, 2);
    user.addPropNum(common::kIDPrivateRoomCard, 3);
    // Without an id the amount goes to kIDInterProp.
    user.addProp(4);
    user.addPropNum(77, 5);

    EXPECT_EQ(user.getDummyTipsCount(), 2);
    EXPECT_EQ(user.getPrivateRoomCardCount(), 3);
    EXPECT_EQ(user.getPropNum(common::kIDInterProp), 4);
    // An uncounted prop gives no value, not zero, even after something was added to it.
    EXPECT_FALSE(user.getPropNum(77));
}

TEST_F(User, TheServerCountsTheSexesFromOne) {
    // Only 2 means female, as a number or in a string. Anything else, including 0, unreadable text
    // and null, falls back to male.
    const std::pair<Json, Sex> cases[] = {{2, Sex::Female}, {1, Sex::Male},   {"2", Sex::Female},
                                          {0, Sex::Male},   {"x", Sex::Male}, {nullptr, Sex::Male}};
    for (const auto& [msex, sex] : cases) {
        // The same user is filled again for each case, so a Male after a Female also shows that
        // the old value is overwritten.
        user.initUserInfo({{"msex", msex}});
        EXPECT_EQ(user.getSex(), sex) << msex.dump();
    }
}

TEST_F(User, TheNextAccountSeesNothingOfTheLast) {
    user.initUserInfo(json(R"({"mid": 42, "name": "นก", "money": 900, "lid": 1, "level": 7, "sesskey": "last-key"})"));
    user.setCashPoint(30).setCashTaskList(CashTask{1, 1, 5}).setPropCount(3).setGiftId(GiftId{1, 2});
    user.setHasFriendReward(true).setHasUnReadBill(true).setHasNewNotice(true).setHasUnckeckMsg(true);
    // The pay mode lives outside the user object, yet clear() has to reset it too.
    MyPayMode().setInit(true);

    user.clear();
    EXPECT_FALSE(user.getIsLogin());
    EXPECT_EQ(user.getId(), 0);
    // Both strings are joined, so one comparison fails if either of them is left over.
    EXPECT_EQ(user.getNick() + user.getSessionId(), "");
    EXPECT_EQ(user.getMoney() + user.getCashPoint() + user.getPropCount(), 0);
    EXPECT_FALSE(user.getCashTaskList() || user.getGiftId() || MyPayMode().getInit());
    EXPECT_FALSE(user.getHasFriendReward() || user.getHasUnReadBill());
    EXPECT_FALSE(user.getHasNewNotice() || user.getHasUnckeckMsg());

    // The next login repeats the last one's type.
    EXPECT_EQ(user.getUserType(), UserType::Facebook);
}

} // namespace
} // namespace hall
