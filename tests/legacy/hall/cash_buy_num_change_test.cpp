/*
 * Checks the popup that picks how many of an item to buy: its limits, the cost it shows and the
 * order it sends. Tests open it with a cost, a maximum and sometimes a confirm function, tap the
 * buttons and read the texts back. The quantity starts at 1 and can't pass the maximum or ten,
 * whichever is lower. The confirm tests also tap during the opening and closing animations, where
 * a second order could slip through.
 */
#include "hall/shell/window_manager.h"
#include "legacy/hall/exchange/cash_buy_num_change_popu.h"
#include "screens/popups/notice.h"
#include "strings/legacy.h"
#include "support/hall_test.h"

namespace legacy {
namespace {

using hall::windowManager;
namespace WindowTag = hall::WindowTag;

class CashBuyNumChangeTest : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        wait(1s);
        linkCashBuyNumChange();
    }

    void open(hall::CashBuyNumChangeArgs args) {
        windowManager().showWindow(WindowTag::CashBuyNumChangePopu, std::move(args));
        wait(1s);
    }

    bool isOpen() const { return windowManager().containsWindowByTag(WindowTag::CashBuyNumChangePopu) != nullptr; }

    // The confirm functions are bound to this object, so it lives in the fixture and not in a
    // single test's scope.
    core::Object owner;
};

TEST_F(CashBuyNumChangeTest, TheQuantityStopsAtTheLimitOrTenAndTheTapThatReachesItGreysAndTellsIt) {
    struct Case {
        int max;
        int stopsAt;
    };
    // The stop is the smaller of the maximum and ten, so 25 stops at 10 while 3 stops at 3.
    for (const Case each : {Case{3, 3}, Case{25, 10}, Case{1, 1}, Case{10, 10}}) {
        SCOPED_TRACE(each.max);
        open({.cost = 15, .max = each.max, .title = "บัตร"});
        EXPECT_EQ(textOf("text_buyNum"), "1");
        EXPECT_FALSE(shows("btn_decrease"));
        EXPECT_TRUE(shows("img_decrease"));
        int taps = 0;
        // The cap of 20 taps ends the loop even if the button never greys out.
        while (shows("btn_increase") && taps < 20) {
            tap("btn_increase");
            ++taps;
        }
        // Going from 1 to 3 takes two taps. With a maximum of 1 the button still shows at first,
        // and one tap is needed to grey it and bring the notice, hence the lower bound of 1.
        EXPECT_EQ(taps, std::max(each.stopsAt - 1, 1));
        EXPECT_EQ(textOf("text_buyNum"), std::to_string(each.stopsAt));
        EXPECT_EQ(textOf("text_cost"), std::to_string(15 * each.stopsAt));
        EXPECT_TRUE(shows("img_increase"));
        EXPECT_EQ(screens::takeNotice(*this), std::string(STR_EXCHANGE_NUM_MAX));
        tap("btn_close");
        wait(500ms);
    }
}

TEST_F(CashBuyNumChangeTest, BackToOneGreysTheDecreaseAndTellsTheLeast) {
    // The cost is given as text here and as a number elsewhere; both forms must multiply, so three
    // times "15" shows 45.
    open({.cost = "15", .max = 5});
    tap("btn_increase");
    tap("btn_increase");
    EXPECT_EQ(textOf("text_cost"), "45");
    tap("btn_decrease");
    EXPECT_EQ(textOf("text_buyNum"), "2");
    EXPECT_TRUE(shows("btn_decrease"));
    tap("btn_decrease");
    EXPECT_EQ(textOf("text_buyNum"), "1");
    EXPECT_EQ(textOf("text_cost"), "15");
    EXPECT_FALSE(shows("btn_decrease"));
    EXPECT_EQ(screens::takeNotice(*this), std::string(STR_EXCHANGE_NUM_MIN));
}

TEST_F(CashBuyNumChangeTest, APriceThatIsNoWholeNumberCountsAsNothing) {
    // A missing price, a word and digits followed by a letter: "15x" must not be read as 15.
    for (const base::Json& cost : {base::Json(), base::Json("สิบ"), base::Json("15x")}) {
        open({.cost = cost, .max = 5});
        tap("btn_increase");
        EXPECT_EQ(textOf("text_cost"), "0");
        tap("btn_close");
        wait(500ms);
    }
}

TEST_F(CashBuyNumChangeTest, ConfirmOrdersOnceWithTheQuantityEvenWhenTappedAgainWhileClosing) {
    std::vector<int> orders;
    open({.cost = 15, .max = 5, .confirmFunc = {owner, [&orders](int quantity) { orders.push_back(quantity); }}});
    tap("btn_increase");
    tap("btn_increase");
    tap("btn_confirm");
    EXPECT_EQ(orders, std::vector<int>{3});
    // The button may already be gone at this moment, and tapping at its place on the screen
    // reaches whatever lies there during the closing.
    if (shows("btn_confirm"))
        tapAt(find("btn_confirm").getScreenRect().center()); // while it shrinks, where its button still shows
    wait(500ms);
    EXPECT_EQ(orders, std::vector<int>{3});
    EXPECT_FALSE(isOpen());
}

TEST_F(CashBuyNumChangeTest, ConfirmWhileTheOpeningStillGrowsClosesAndOrdersOnce) {
    std::vector<int> orders;
    // Shown directly and not through open(), whose wait of one second would let the opening
    // animation finish before the tap.
    windowManager().showWindow(
        WindowTag::CashBuyNumChangePopu,
        {.cost = 15, .max = 5, .confirmFunc = {owner, [&orders](int q) { orders.push_back(q); }}});
    wait(300ms);
    tap("btn_confirm");
    if (shows("btn_confirm"))
        tap("btn_confirm");
    wait(700ms);
    EXPECT_EQ(orders, std::vector<int>{1});
    EXPECT_FALSE(isOpen());
}

} // namespace
} // namespace legacy
