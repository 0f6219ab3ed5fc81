/*
 * Tests a payment popup by tapping it in a logged-in hall, and two payment data classes directly,
 * without a hall. The popup cases show the window by its tag with a text and callbacks, wait for
 * the opening animation, tap, and then compare how often the callbacks ran and whether the window
 * is gone. The data cases build their rows in memory, and the price lookup there depends on an
 * init flag that is set after the rows.
 */
#include "hall/shell/window_manager.h"
#include "legacy/hall/payment/pay_comfirm_popu.h"
#include "legacy/hall/payment/payment_models.h"
#include "support/hall_test.h"

namespace legacy {
namespace {

using hall::windowManager;

class PayComfirmTest : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        wait(1s);
        linkPayComfirm();
    }

    // The callback is bound to `owner` and holds `count` by reference, so the counter must outlive
    // the popup's last call.
    core::Callback<void()> counting(int& count) {
        return {owner, [&count] { ++count; }};
    }

    bool isOpen() const { return windowManager().containsWindowByTag(kPayComfirmPopu) != nullptr; }

    core::Object owner;
};

TEST_F(PayComfirmTest, EachButtonRunsItsFunctionOnceAnOpeningAlsoWhenTappedWhileClosing) {
    for (const char* button : {"btn_comfirm", "btn_close"}) {
        SCOPED_TRACE(button);
        int paid = 0;
        int closed = 0;
        windowManager().showWindow(
            kPayComfirmPopu,
            {.text = "ซื้อ 100,000 ชิป ราคา 35 บาท", .leftFunc = counting(paid), .closeFunc = counting(closed)});
        wait(1s);
        EXPECT_EQ(textOf("content_text"), "ซื้อ 100,000 ชิป ราคา 35 บาท");
        tap(button);
        if (shows(button))
            tapAt(find(button).getScreenRect().center()); // while it shrinks, where its button still shows
        wait(500ms);
        EXPECT_FALSE(isOpen());
        // Confirming gives paid 1 and closed 0, closing gives 0 and 1, so the second tap must add
        // to neither.
        EXPECT_EQ(paid, std::string_view(button) == "btn_comfirm" ? 1 : 0);
        EXPECT_EQ(closed, std::string_view(button) == "btn_close" ? 1 : 0);
    }
}

TEST_F(PayComfirmTest, ATapWhileItStillGrowsPaysOnceAndCloses) {
    int paid = 0;
    windowManager().showWindow(kPayComfirmPopu, {.text = "?", .leftFunc = counting(paid)});
    // Shorter than the full second other cases wait, so the tap lands during the opening.
    wait(200ms);
    tap("btn_comfirm");
    if (shows("btn_comfirm"))
        tap("btn_comfirm");
    wait(1s);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(isOpen());
}

TEST_F(PayComfirmTest, TheTelephoneAndMissingFunctionsDoNothingButClose) {
    windowManager().showWindow(kPayComfirmPopu, {.text = "?"});
    wait(1s);
    tap("btn_tel");
    step();
    EXPECT_TRUE(isOpen());
    tap("btn_comfirm");
    wait(500ms);
    EXPECT_FALSE(isOpen());
}

std::shared_ptr<MoneyRecommend> row(base::Chips min, base::Chips max, int price) {
    auto made = std::make_shared<MoneyRecommend>();
    made->setMin(min).setMax(max).setPrice(price);
    return made;
}

TEST(MoneyRecommendTest, ThePriceOfTheRowThatHoldsTheBalanceOrOfTheHighestRow) {
    MoneyRecommendData rows;
    rows.add(row(1'000, 10'000, 20));
    rows.add(row(0, 1'000, 5));
    EXPECT_EQ(rows.getPamountByMoney(500), std::nullopt); // not filled yet
    rows.setInit(true);
    EXPECT_EQ(rows.getPamountByMoney(999), 5);
    // 1,000 ends the cheap row and starts the dear one. The answer 20 shows that a row's max is
    // exclusive.
    EXPECT_EQ(rows.getPamountByMoney(1'000), 20);
    // 10,000 and -5 lie in no row, so both get the price of the highest row.
    EXPECT_EQ(rows.getPamountByMoney(10'000), 20);
    EXPECT_EQ(rows.getPamountByMoney(-5), 20);
    EXPECT_EQ(rows.get(1)->getMin(), 0); // sorted in place

    MoneyRecommendData empty;
    empty.setInit(true);
    EXPECT_EQ(empty.getPamountByMoney(1), std::nullopt);
}

TEST(FirstPayBagTest, ClearSetsEveryFieldBackButTheCaption) {
    FirstPayBag bag;
    bag.setOpen(1).setTitle("ถุงแรก").setMoney(50'000).setGif(3).setAward(0).setRmb(6).setBtn("ซื้อ");
    bag.add(std::make_shared<base::Json>(1));
    bag.setInit(true);
    bag.clear();
    EXPECT_EQ(bag.count(), 0);
    EXPECT_FALSE(bag.getInit());
    EXPECT_EQ(bag.getOpen(), 0);
    EXPECT_EQ(bag.getTitle(), "");
    EXPECT_EQ(bag.getMoney(), 0);
    // The award falls back to 2, not 0, which is why it was set to 0 above.
    EXPECT_EQ(bag.getAward(), 2);
    EXPECT_EQ(bag.getBtn(), "ซื้อ");
}

} // namespace
} // namespace legacy
