/*
 * Checks the daily login popup, which marks the days of a six-day calendar and claims today's
 * reward from the server. A test opens it with the day of the run and the awards, taps confirm and
 * compares the marks and the player's chips. Today's mark appears at the tap, before the answer;
 * success keeps it and a refusal or failure takes it back. The fixed calendar, opened through its
 * own tag, also tells a total, whose sums are checked without a window.
 */
#include "common/image_number.h"
#include "core/event_dispatcher.h"
#include "hall/data/user_data.h"
#include "hall/shell/window_manager.h"
#include "legacy/hall/daily_login/daily_login_popu.h"
#include "sandbox/modules/older_hall.h"
#include "support/hall_test.h"

namespace legacy {
namespace {

using hall::windowManager;

// One award for each calendar day, first to last; the popup shows them as "+5000" to "+1000000".
const Awards kAwards{5'000, 8'000, 10'000, 15'000, 20'000, 1'000'000};

class DailyLoginTest : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        wait(1s);
        linkDailyLogin();
    }

    // The tag chooses between the two calendars, which take the same arguments.
    void open(hall::Tag<hall::DailyLoginArgs> tag, hall::DailyLoginArgs args) {
        windowManager().showWindow(tag, std::move(args));
        wait(1s);
    }

    /// Which of the six days show their mark, as "110000".
    std::string marks() {
        std::string shown;
        for (int day = 1; day <= kCalendarDays; ++day)
            shown += shows("yes" + std::to_string(day)) ? '1' : '0';
        return shown;
    }
};

TEST_F(DailyLoginTest, OpeningMarksTheDaysBeforeTodayAndConfirmClaimsToday) {
    const base::Chips before = hall::MyUserData().getMoney();
    open(kDailyLoginPopu, {.days = 3, .awards = kAwards});
    EXPECT_EQ(marks(), "110000");
    EXPECT_FALSE(shows("text_tip"));
    EXPECT_EQ(textOf("view11"), "+5000");
    EXPECT_EQ(textOf("view61"), "+1000000");

    tap("btn_confirm");
    // Read straight after the tap, so the mark cannot come from the answer, which is awaited only
    // below.
    EXPECT_EQ(marks(), "111000");
    wait(2s);
    EXPECT_EQ(marks(), "111000");
    EXPECT_EQ(hall::MyUserData().getMoney(), before + sandbox::OlderHall::kLoginReward);
}

TEST_F(DailyLoginTest, ARefusedClaimTakesTodaysMarkBackAndLeavesTheEarlierDays) {
    // One fault answers with a refusal and the other fails the call; the mark must be undone
    // either way. The day before today stays marked, so 110000 goes back to 100000.
    for (const char* fault : {"refuse Award.getLoginReward 2 taken", "fail Award.getLoginReward"}) {
        SCOPED_TRACE(fault);
        open(kDailyLoginPopu, {.days = 2, .awards = kAwards});
        server(fault);
        tap("btn_confirm");
        EXPECT_EQ(marks(), "110000");
        wait(3s);
        EXPECT_EQ(marks(), "100000");
        tap("btn_close");
        wait(1s);
    }
}

TEST_F(DailyLoginTest, ASecondTapBeforeTheAnswerClaimsNothingMoreAndKeepsTodayMarked) {
    const base::Chips before = hall::MyUserData().getMoney();
    open(kDailyLoginPopu, {.days = 3, .awards = kAwards});
    tap("btn_confirm");
    tap("btn_confirm");
    wait(2s);
    // This third tap comes after the reward was paid, where the second came before the answer. The
    // chips may still grow only once.
    tap("btn_confirm");
    wait(2s);
    EXPECT_EQ(marks(), "111000");
    EXPECT_EQ(hall::MyUserData().getMoney(), before + sandbox::OlderHall::kLoginReward);
}

TEST_F(DailyLoginTest, WithoutADayNothingIsMarkedAndConfirmOnlyClaims) {
    const base::Chips before = hall::MyUserData().getMoney();
    // With no day given there is no mark to set, but the claim is still sent and paid.
    open(kDailyLoginPopu, {.awards = kAwards});
    tap("btn_confirm");
    wait(2s);
    EXPECT_EQ(marks(), "000000");
    EXPECT_EQ(hall::MyUserData().getMoney(), before + sandbox::OlderHall::kLoginReward);
}

TEST_F(DailyLoginTest, TheFixedCalendarTellsTheRunsTotalBeforeAndAfterToday) {
    // Day 9 is past the calendar, so six marks show and the sixth award repeats. The first six
    // days make 500,000; days 7 and 8 add 100,000 each for 700,000, and today brings 800,000.
    open(kDailyLoginPopuBak, {.days = 9});
    EXPECT_EQ(marks(), "111111");
    EXPECT_EQ(textOf("text_tip"), "วันนี้รับ 100,000 ชิป (วันที่ 6+) รวมทั้งหมด 700,000 ชิป");
    EXPECT_TRUE(shows("view11"));
    EXPECT_FALSE(shows("view12"));
    tap("btn_confirm");
    EXPECT_EQ(textOf("text_tip"), "วันนี้รับ 100,000 ชิป (วันที่ 6+) รวมทั้งหมด 800,000 ชิป");
}

TEST(LoginTipTest, CountsTheRunWithAndWithoutToday) {
    const Awards& guest = fixedAwards(true);
    // Running sums of the awards: for a guest 70,000, then 75,000 more makes 145,000, and so on.
    const base::Chips guestTotals[] = {70'000, 145'000, 225'000, 310'000, 400'000, 500'000};
    const base::Chips otherTotals[] = {120'000, 250'000, 390'000, 540'000, 700'000, 880'000};
    for (int day = 1; day <= kCalendarDays; ++day) {
        EXPECT_EQ(tipAfter(guest, day)->total, guestTotals[day - 1]);
        EXPECT_EQ(tipAfter(fixedAwards(false), day)->total, otherTotals[day - 1]);
        // The total before today is the total after the previous day, and nothing on the first
        // day.
        EXPECT_EQ(tipBefore(guest, day)->total, day == 1 ? 0 : guestTotals[day - 2]);
    }
    EXPECT_EQ(tipBefore(guest, 1)->reward, 70'000);
    EXPECT_EQ(tipBefore(guest, 1)->day, "1");
    EXPECT_EQ(tipBefore(guest, 9)->total, 700'000);
    EXPECT_EQ(tipAfter(guest, 9)->total, 800'000);
    // Days below 1 give no tip at all, so callers must check before reading it.
    EXPECT_FALSE(tipAfter(guest, 0));
    EXPECT_FALSE(tipBefore(guest, -1));
}

TEST_F(DailyLoginTest, ShareOffersItselfOnItsMessageAndClosesWhenTapped) {
    open(kDailyLoginPopu, {.days = 1, .awards = kAwards});
    EXPECT_FALSE(shows("btn_share"));
    // The message swaps the buttons: confirm goes away and share takes over. The step lets a frame
    // pass before looking.
    core::dispatch(ShareLoginReward{});
    step();
    EXPECT_FALSE(shows("btn_confirm"));
    tap("btn_share");
    wait(1s);
    EXPECT_EQ(windowManager().containsWindowByTag(kDailyLoginPopu), nullptr);
}

} // namespace
} // namespace legacy
