/*
 * Plays the cash-points shop through its own widgets against a sandbox server. A test sets the
 * balance, opens the popup, taps nodes by name, and then compares the sandbox's balance, the
 * client's user data and the text or pictures drawn. Answers are swapped with web.replace or held
 * back with the delay command, both set before the tap that sends the request. Waits stand between
 * the steps because answers and page changes take time, so a shorter wait can make a check read
 * the state before the change. The record, stock line and bar length tests call plain functions
 * instead.
 */
#include "drive/scene.h"
#include "hall/data/user_data.h"
#include "hall/shell/game_window.h"
#include "hall/shell/window_manager.h"
#include "sandbox/modules/cash_points.h"
#include "sandbox/server.h"
#include "screens/economy/cash_exchange_popu.h"
#include "support/hall_test.h"
#include "ui/image.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using namespace std::chrono_literals;

class CashExchangeTest : public support::HallTest {
protected:
    // The login comes first because uid() reads the id of the logged-in user, and the balance
    // checks look the sandbox's account up by it.
    CashExchangeTest() {
        logIn();
        wait(2500ms);
    }

    sandbox::CashPoints& points() { return sandboxServer().module<sandbox::CashPoints>(); }
    auto uid() { return hall::MyUserData().getId(); }

    // The balance is set before the window is shown, so the popup starts out with it. A test that
    // changes the points afterwards has to set the client's side as well, as the greying test
    // does.
    void open(std::int64_t balance) {
        server("cash-points " + std::to_string(balance));
        hall::windowManager().showWindow(hall::WindowTag::CashExchangePopu);
        wait(1500ms);
    }

    // Looks among the cards on show first, then taps through the categories until one holds the
    // name. The lookup can therefore change the page: the category it stopped at stays selected. A
    // name found nowhere throws, which fails the test at once instead of handing back a null.
    core::DrawingBase& card(const std::string& name) {
        for (auto* button : drive::findShown("btn_bg")) {
            // The pointer form of the cast gives null for a node of another type, so such a button
            // is passed over here. The reference form in the second search would throw.
            if (auto* text = dynamic_cast<ui::Text*>(&button->find("text_awardName")); text && text->getText() == name)
                return *button;
        }
        // The category buttons are gathered once, before the first tap, so they have to outlive a
        // change of category.
        for (auto* category : drive::findShown("sv_awardType/btn_awardType")) {
            tap(*category);
            wait(300ms);
            for (auto* button : drive::findShown("btn_bg")) {
                if (dynamic_cast<ui::Text&>(button->find("text_awardName")).getText() == name)
                    return *button;
            }
        }
        throw std::runtime_error("no goods " + name);
    }

    // A dialog that is not open reads as an empty string, so a comparison with the expected text
    // fails plainly instead of following a null pointer.
    std::string dialogText(hall::AnyTag tag) {
        auto* dialog = hall::windowManager().containsWindowByTag(tag);
        return dialog ? dialog->find<ui::TextView>("text_content").getText() : std::string();
    }

    // Fits only goods that are in stock and within the balance. For others the first tap brings a
    // refusal, and there is no purchase to confirm.
    void buy(const std::string& name) {
        tap(card(name));
        wait(800ms);
        tap("btn_confirm");
        wait(1500ms);
    }
};

TEST_F(CashExchangeTest, OnlyCardsAndChipsAreRecordedNewestFirst) {
    // Of the four entries two survive: category 7 and the entry without a gift are dropped. The
    // category may come as the number 2 or as the text "1". The chips entry, with extime 100,
    // stands first in the input and has to come out after the card, with extime 200.
    const auto records = readCashRecords(base::Json::parse(R"([
        {"gift": {"category": 2, "name": "chips"}, "extimeTime": "old", "extime": 100},
        {"gift": {"category": 7, "name": "other"}, "extime": 300},
        {"extime": 400},
        {"gift": {"category": "1", "name": "card", "number": "N", "secret": "S", "expiryTime": "E"},
         "extimeTime": "new", "extime": 200}])"));
    // An assertion, since the lines below index both records.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].time, "new");
    EXPECT_THAT(records[0].content, testing::HasSubstr("N"));
    EXPECT_EQ(std::ranges::count(records[0].content, '\n'), 2) << "three lines, none after the last";
    EXPECT_EQ(records[1].content, "") << "a chips record does not open";
}

TEST_F(CashExchangeTest, TheStockLineByWhatIsLeft) {
    // The edges are what count here: 51 still reads as plenty while 50 is told exactly, and a
    // negative count reads as plenty too. Only at 0 does the flag matter, choosing between goods
    // being refilled and goods that are gone.
    const std::tuple<int, bool, std::string> cases[] = {
        {-1, false, "ของยังมีอีกเยอะ"}, {51, false, "ของยังมีอีกเยอะ"}, {50, false, "เหลือ 50 ชิ้น"},
        {1, true, "เหลือ 1 ชิ้น"},      {0, true, "กำลังเติมสินค้า"},    {0, false, "หมดแล้ว"},
    };
    for (const auto& [remain, multiUse, text] : cases)
        EXPECT_EQ(stockLine(remain, multiUse), text) << remain;
}

TEST_F(CashExchangeTest, APhoneCardIsBoughtShownAndFoundInTheRecords) {
    // 120 points less the price of 50 leave 70, which is enough to show the second card, at 100,
    // being refused later in the test.
    open(120);
    expect("view_cashPoint", "120");
    buy("บัตรทรูมันนี่ 50 บาท");
    EXPECT_EQ(points().balance(uid()), 70);
    EXPECT_EQ(hall::MyUserData().getCashPoint(), 70);
    const std::string details = dialogText(hall::WindowTag::CashBuyConfirmPopu);
    // The number is twelve digits in groups of four, the code fourteen with a last group of two.
    // The line break in each pattern pins the end, so an extra digit would fail.
    EXPECT_THAT(details, testing::ContainsRegex("หมายเลขบัตร: [0-9]{4} [0-9]{4} [0-9]{4}\n"));
    EXPECT_THAT(details, testing::ContainsRegex("รหัสบัตร: [0-9]{4} [0-9]{4} [0-9]{4} [0-9]{2}\n"));
    EXPECT_EQ(std::ranges::count(details, '\n'), 4) << "five lines, none after the last";
    expect("view_cashPoint", "70");
    hall::windowManager().closeWindowByTag(hall::WindowTag::CashBuyConfirmPopu, true);
    wait(300ms);
    // The count on the card has to follow the purchase without the popup being reopened.
    EXPECT_EQ(dynamic_cast<ui::Text&>(card("บัตรทรูมันนี่ 50 บาท").find("text_count")).getText(), "เหลือ 19 ชิ้น");

    tap(card("บัตร 12Call 100 บาท"));
    wait(800ms);
    EXPECT_EQ(points().balance(uid()), 70) << "a price above the balance asks nothing";
    EXPECT_EQ(dialogText(hall::WindowTag::LobbyConfirmPopu), "แต้มเงินสดไม่พอค่ะ ชวนเพื่อนมาเล่นเพื่อรับแต้มเพิ่ม");
    // Cancelling here does more than close the dialog: it turns the popup to the task page.
    tap("btn_cancel");
    wait(800ms);
    EXPECT_TRUE(shows("view_cashTask")) << "the way to earn points";

    // Back to the goods page first, because the refusal left the popup on the tasks.
    tap("view_exchangeBtn/btn_unselect");
    tap("btn_record");
    wait(1500ms);
    EXPECT_TRUE(shows("sv_record/btn_total"));
    expect("sv_record/text_title", "แลก บัตรทรูมันนี่ 50 บาท สำเร็จ");
}

TEST_F(CashExchangeTest, AnUnlimitedCardKeepsSayingSoAfterItIsBought) {
    // 120 covers the price of 100. The stock line has to read the same after the sale, unlike that
    // of the 50 baht card, which drops to a counted 19.
    open(120);
    buy("บัตร 12Call 100 บาท");
    hall::windowManager().closeWindowByTag(hall::WindowTag::CashBuyConfirmPopu, true);
    wait(300ms);
    EXPECT_EQ(dynamic_cast<ui::Text&>(card("บัตร 12Call 100 บาท").find("text_count")).getText(), "ของยังมีอีกเยอะ");
}

TEST_F(CashExchangeTest, SoldOutGoodsAreRefusedBeforeAnyRequest) {
    // 500 points cover the price of 300, so only the stock can be the reason for the grey price
    // and the refusal. The 100 baht card, in stock and affordable, shows that the grey is not
    // simply on every card.
    open(500);
    EXPECT_TRUE(dynamic_cast<ui::Image&>(card("บัตรดีแทค 300 บาท").find("img_costBg")).isGray()) << "its price greyed";
    EXPECT_FALSE(dynamic_cast<ui::Image&>(card("บัตร 12Call 100 บาท").find("img_costBg")).isGray());
    tap(card("บัตรดีแทค 300 บาท"));
    wait(800ms);
    EXPECT_EQ(dialogText(hall::WindowTag::LobbyConfirmPopu), "ของรางวัลนี้ถูกแลกหมดแล้วค่ะ");
    EXPECT_EQ(points().balance(uid()), 500);
}

TEST_F(CashExchangeTest, APriceAboveThePointsIsGreyedUntilThePointsReachIt) {
    // 60 lies between the prices 50 and 100, so one card is live and the other grey.
    open(60);
    const auto greyed = [this](const std::string& name) {
        return dynamic_cast<ui::Image&>(card(name).find("img_costBg")).isGray();
    };
    EXPECT_FALSE(greyed("บัตรทรูมันนี่ 50 บาท"));
    EXPECT_TRUE(greyed("บัตร 12Call 100 บาท"));
    // Both sides are set by hand, the sandbox and then the client's copy, and one step is enough
    // for the cards to follow. Exactly 100 points for a price of 100 must count as enough.
    server("cash-points 100");
    hall::MyUserData().setCashPoint(100);
    step();
    EXPECT_FALSE(greyed("บัตร 12Call 100 บาท"));
    EXPECT_TRUE(greyed("บัตรดีแทค 300 บาท")) << "sold out whatever the points";
}

TEST_F(CashExchangeTest, WithoutGoodsThePopupSaysSoAndShowsNoEmptyColumn) {
    // The empty answer is put in place before the popup opens, so the popup never has goods to
    // show.
    sandboxServer().web.replace("Diamond.getAllExRule", [](const sandbox::WebCall&) { return base::Json::object(); });
    open(0);
    EXPECT_TRUE(shows("view_goodsList/empty_note"));
    EXPECT_FALSE(shows("img_typeBg"));
    // Nor is its place left bare: the goods' well runs across it, with the note in the middle of the whole width.
    const core::Rect shop = hall::restingRect(find("view_shop"));
    const core::Rect well = hall::restingRect(find("img_goodsBg"));
    EXPECT_NEAR(well.x, shop.x, 1);
    EXPECT_NEAR(well.right(), shop.right(), 1);
    EXPECT_NEAR(hall::restingRect(find("view_goodsList/empty_note/text_empty")).center().x, shop.center().x, 2);
}

// The chips fill one whole row, a bigger heap is never a worse deal for the points, and no card of any category runs
// past the well that holds it.
TEST_F(CashExchangeTest, TheGoodsFillWholeRowsThatStandInsideTheirWell) {
    open(0);
    card("10,000 ชิป"); // shows the chips
    const auto cards = drive::findShown("btn_bg");
    ASSERT_GE(cards.size(), 3u);
    // A row holds three cards, so a count such as 7 would leave one card alone in the last row.
    EXPECT_EQ(cards.size() % 3, 0u) << "a row left half empty";

    // "10,000 ชิป" becomes "10000 ชิป", and stod reads 10000 and stops at the space. With the
    // comma left in, it would stop at 10.
    const auto number = [](std::string text) {
        std::erase(text, ',');
        return std::stod(text);
    };
    // Both start at zero, so the first card only needs a price above zero. After it the price must
    // rise strictly, while the rate may stay level: 10,000 chips for 5 points is 2,000 a point,
    // and a dearer card must give at least that.
    double lastPrice = 0;
    double lastRate = 0;
    for (auto* goods : cards) {
        const double chips = number(dynamic_cast<ui::Text&>(goods->find("text_awardName")).getText());
        const double price = number(dynamic_cast<ui::Text&>(goods->find("text_cost")).getText());
        EXPECT_GT(price, lastPrice) << "the goods stand by price";
        EXPECT_GE(chips / price, lastRate) << chips << " chips for " << price;
        lastPrice = price;
        lastRate = chips / price;
    }

    // The well is measured once and serves for each category, as only the cards change with the
    // tap.
    const base::Rect well = find("img_goodsBg").getScreenRect();
    for (auto* category : drive::findShown("sv_awardType/btn_awardType")) {
        tap(*category);
        wait(300ms);
        for (auto* goods : drive::findShown("btn_bg")) {
            const base::Rect rect = goods->getScreenRect();
            // The intersection equals the card's own rectangle only when no part of the card lies
            // outside the well.
            EXPECT_EQ(rect.intersection(well), rect) << "a goods card cut by the well's edge";
        }
    }
}

// Each page's boxes keep clear of the frame's lower corners, where its ornaments are drawn, and the tabs keep clear
// of the title ribbon.
TEST_F(CashExchangeTest, TheBoxesStandClearOfTheFrameAndTheTabsOfTheRibbon) {
    open(0);
    const base::Rect frame = find("img_popuBg").getScreenRect();
    EXPECT_GE(find("view_tabs").getScreenRect().y, find("img_titleBg").getScreenRect().bottom());
    // Measures from the foot of the box to the foot of the frame and asks for at least 40. The box
    // is looked up at the call, so its page has to be open by then.
    const auto clearOfTheFoot = [&](const char* box) {
        EXPECT_GE(frame.bottom() - find(box).getScreenRect().bottom(), 40) << box;
    };
    clearOfTheFoot("img_typeBg");
    clearOfTheFoot("img_goodsBg");
    tap("btn_record");
    wait(1500ms);
    clearOfTheFoot("img_recordWell");
    tap("view_cashTaskBtn/btn_unselect");
    wait(1500ms);
    clearOfTheFoot("img_taskWell");
}

TEST_F(CashExchangeTest, ChipsArePaidOnceWhateverBefallsTheAnswer) {
    open(20);
    // The delay outlasts the 100 ms and 500 ms waits after the confirming tap, so the popup is
    // closed and reopened while the answer is still on its way. The 2500 ms wait after that covers
    // the rest.
    server("delay Diamond.exchange 1500");
    tap(card("10,000 ชิป"));
    wait(800ms);
    tap("btn_confirm");
    wait(100ms);
    tap(card("10,000 ชิป")); // while the exchange is asked for, a tap asks nothing
    wait(500ms);
    // No dialog may be open at this point; otherwise the one found at the end would not prove that
    // the result was told.
    EXPECT_FALSE(hall::windowManager().containsWindowByTag(hall::WindowTag::LobbyConfirmPopu));
    hall::windowManager().closeWindowByTag(hall::WindowTag::CashExchangePopu, true);
    hall::windowManager().showWindow(hall::WindowTag::CashExchangePopu);
    wait(2500ms);
    // 20 less the price of 5. A second payment would leave 10.
    EXPECT_EQ(points().balance(uid()), 15);
    EXPECT_EQ(hall::MyUserData().getCashPoint(), 15) << "the reopened popup hears the answer";
    // The chips are checked too, so that the client's money matches the sandbox's wallet after the
    // late answer.
    EXPECT_EQ(hall::MyUserData().getMoney(), sandboxServer().wallet.balance(uid()));
    EXPECT_TRUE(hall::windowManager().containsWindowByTag(hall::WindowTag::LobbyConfirmPopu)) << "the result is told";
}

TEST_F(CashExchangeTest, ASoldOutAnswerReachingAReopenedPopupSaysItIsGone) {
    open(500);
    // The card is in stock as far as the client knows, so the refusal can come only from this
    // answer. It leaves the points at 500.
    sandboxServer().web.replace("Diamond.exchange", [](const sandbox::WebCall&) {
        return base::Json{{"status", sandbox::CashPoints::kSoldOut}, {"diamond", 500}};
    });
    // The window that sent the request is closed 100 ms after the tap, so the reopened one has to
    // voice the refusal.
    server("delay Diamond.exchange 1500");
    tap(card("บัตรทรูมันนี่ 50 บาท"));
    wait(800ms);
    tap("btn_confirm");
    wait(100ms);
    hall::windowManager().closeWindowByTag(hall::WindowTag::CashExchangePopu, true);
    hall::windowManager().showWindow(hall::WindowTag::CashExchangePopu);
    wait(2500ms);
    EXPECT_EQ(dialogText(hall::WindowTag::LobbyConfirmPopu), "ของรางวัลนี้ถูกแลกหมดแล้วค่ะ");
}

// The arguments are the friends invited, the stage's aim and the bar's own width. With a width of
// 24 and a full length of 122, 98 are left to fill: 2 of 3 gives 24 + 65.33 = 89.33. An aim of 0
// gives the bare width instead of a division by zero, and 7 of 3 stops at 122.
TEST(CashTask, TheBarRunsFromItsOwnWidthToTheTrackAndNoFurther) {
    EXPECT_FLOAT_EQ(inviteBarLength(0, 0, 24), 24);
    EXPECT_FLOAT_EQ(inviteBarLength(2, 3, 24), 24 + 98.f * 2 / 3);
    EXPECT_FLOAT_EQ(inviteBarLength(3, 3, 24), 122);
    EXPECT_FLOAT_EQ(inviteBarLength(7, 3, 24), 122);
}

TEST_F(CashExchangeTest, TheInviteTaskPaysEachStageOnceAndMovesOn) {
    server("invite 3");
    open(0);
    tap("view_cashTaskBtn/btn_unselect");
    wait(1500ms);
    EXPECT_TRUE(shows("view_friendReward")) << "a reward waits";
    EXPECT_TRUE(hall::MyUserData().getHasFriendReward());
    expect("inviteFriendTask/text_progress", "3/3");
    EXPECT_TRUE(shows("inviteFriendTask/img_textGetAward"));
    EXPECT_FALSE(shows("attendenceTask/btn_getAward")) << "the sign-in row only names the task";

    // Holds the first answer back so that the second tap falls while the request is still out. A
    // balance of 40 instead of 20 would mean that the stage had paid twice.
    server("delay Diamond.getReward 800");
    tap("inviteFriendTask/btn_getAward");
    tap("inviteFriendTask/btn_getAward"); // the first request carries the reward; the second is not sent
    wait(2500ms);
    EXPECT_EQ(points().balance(uid()), 20);
    EXPECT_EQ(hall::MyUserData().getCashPoint(), 20);
    // The next stage counts afresh towards 5; the three friends already rewarded are not carried
    // over.
    expect("inviteFriendTask/text_progress", "0/5");
    EXPECT_TRUE(shows("inviteFriendTask/img_toDoTask"));
    EXPECT_FALSE(hall::MyUserData().getHasFriendReward());

    // The same button has a new role now that no reward waits: it leaves the popup instead of
    // asking for a reward.
    tap("inviteFriendTask/btn_getAward");
    wait(300ms);
    EXPECT_FALSE(hall::windowManager().containsWindowByTag(hall::WindowTag::CashExchangePopu)) << "on to the invites";
    EXPECT_EQ(hall::MyUserData().getCashTaskList()->aim, 5) << "the record is kept for the next opening";
}

TEST_F(CashExchangeTest, ARewardAnswerBeforeTheTaskRowIsKeptAndCounted) {
    server("invite 3");
    open(0);
    tap("view_cashTaskBtn/btn_unselect");
    wait(1500ms);
    server("delay Diamond.getReward 1200");
    tap("inviteFriendTask/btn_getAward");
    wait(100ms);
    hall::windowManager().closeWindowByTag(hall::WindowTag::CashExchangePopu, true);
    // With the cached list emptied, the reopened popup has no task row from before when it starts,
    // and the reward's answer, delayed by 1200 ms, is still to come.
    hall::MyUserData().setCashTaskList({});
    hall::windowManager().showWindow(hall::WindowTag::CashExchangePopu);
    wait(2s);
    EXPECT_EQ(hall::MyUserData().getCashPoint(), 20);
    // Asserted first because the next line reads through the list. An aim of 5 shows that the paid
    // stage was counted.
    ASSERT_TRUE(hall::MyUserData().getCashTaskList());
    EXPECT_EQ(hall::MyUserData().getCashTaskList()->aim, 5);
}

} // namespace
} // namespace screens
