/*
 * Checks the joining of JSON into one string, the merging of tables, and observers that leave
 * their lists when cancelled or destroyed.
 */
#include "core/json_tools.h"

#include "base/log.h"
#include "core/observer.h"

#include <gtest/gtest.h>

namespace core {
namespace {

using base::Json;

TEST(JsonTools, JoinsSortsKeysAndKeepsOnlyLettersAndDigits) {
    EXPECT_EQ(Joins({{"b", "x yก"}, {"a", 1}}, "M"), "Ka=KTM1b=KTMxy");
    // Each container opens with K and array positions count from 1. A boolean adds a bare K, and
    // -1.5 loses its sign and point to become 15.
    EXPECT_EQ(Joins(Json::array({true, Json::array({-1.5})}), "M"), "K1=K2=K1=KTM15");
    EXPECT_EQ(Joins({}, "M"), "K");
}

TEST(JsonTools, MergingSkipsWhatIsNoTable) {
    EXPECT_EQ(MegerTables({Json::array({1, 2}), "x", Json{{"a", 3}}}), Json::array({1, 2, 3}));
}

TEST(Observer, LeavesItsListWhenCancelledOrDestroyed) {
    const base::log::Capture quiet;
    Observer::Lists lists;
    auto twice = make<Observer>();
    auto once = make<Observer>();
    // Registered two times under one name, yet a single cancel leaves just the other observer.
    twice->setOberverInfo(lists, "money");
    twice->setOberverInfo(lists, "money");
    once->setOberverInfo(lists, "money");

    twice->cancelObserver();
    EXPECT_EQ(lists["moneyObservers"]->size(), 1u);
    once.reset();
    EXPECT_TRUE(lists["moneyObservers"]->empty());
}

} // namespace
} // namespace core
