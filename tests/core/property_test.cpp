/*
 * Checks how a PROPERTY field tells bound widgets about writes. The fixture binds a widget to the
 * wallet's money and writes every report into one journal as name, old value and new value, so a
 * test compares both content and order. The later tests let callbacks destroy widgets, bind new
 * ones or free the model while a write is still being reported.
 */
#include "core/property.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

namespace core {
namespace {

using testing::ElementsAre;

struct Wallet {
    PROPERTY(int, money, Money, 5);
    PROPERTY(std::string, owner, Owner);
};

class Binding : public testing::Test {
protected:
    void watch(Object& widget, const std::string& name) {
        UIEx::bind(widget, wallet.money, [this, name](int now, int before) {
            heard.push_back(name + " " + std::to_string(before) + ">" + std::to_string(now));
        });
    }

    Wallet wallet;
    Object first;
    Object second;
    std::vector<std::string> heard;
};

TEST_F(Binding, EveryWriteIsHeardButBindingAndEditingAreNot) {
    watch(first, "a");
    wallet.setMoney(7).setOwner("Nok").setMoney(7);
    // edit() gives raw access and reports nothing; refresh() then reports the current value as
    // both old and new, hence "a 8>8".
    wallet.money.edit() = 8;
    wallet.money.refresh();
    EXPECT_THAT(heard, ElementsAre("a 5>7", "a 7>7", "a 8>8"));
}

TEST_F(Binding, BindingAgainReplacesTheCallbackAndKeepsItsPlace) {
    watch(first, "a");
    watch(second, "b");
    watch(first, "c");
    wallet.money = 1;
    first.destroy();
    wallet.money = 2;
    EXPECT_THAT(heard, ElementsAre("c 5>1", "b 5>1", "b 1>2"));
}

TEST_F(Binding, ACallbackMayDestroyAndBindWidgets) {
    Object third;
    UIEx::bind(first, wallet.money, [&](int, int) {
        // second is destroyed before its turn, so "b" stays silent. third, bound during the first
        // write, first hears the second one: "c 1>2".
        second.destroy();
        watch(third, "c");
    });
    watch(second, "b");
    wallet.setMoney(1).setMoney(2);
    EXPECT_THAT(heard, ElementsAre("c 1>2"));
}

TEST_F(Binding, ACallbackMayFreeTheModel) {
    auto row = std::make_unique<Wallet>();
    std::string shown;
    UIEx::bind(first, row->owner, [&](const std::string&, const std::string&) { row.reset(); });
    UIEx::bind(second, row->owner, [&](const std::string& now, const std::string&) { shown = now; });
    // The first callback frees the property in the middle of its own write, yet second must still
    // receive the text intact.
    row->owner = "a name too long for a short string";
    EXPECT_EQ(shown, "a name too long for a short string");
}

} // namespace
} // namespace core
