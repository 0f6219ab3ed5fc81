/*
 * Checks the sign-in calendar from its pure helpers up to whole weeks of signing in against the
 * sandbox server. Most popup tests log in with `enter()`, may put a made-up record into the user
 * data, and only then open the popup, which shows the record it finds. Payment tests compare the
 * client's chips with the server's wallet, and log in again where the client must take its balance
 * afresh. Several of them provoke double taps, failures or late answers, since a day must be paid
 * once whichever way the answers fall.
 */
#include "screens/kit/sign_in_calendar.h"

#include "core/event_dispatcher.h"
#include "hall/data/user_data.h"
#include "hall/shell/messages.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "ui/scroll_view.h"

namespace screens {
namespace {

using namespace std::chrono_literals;
using base::Chips;

// Division drops the rest: 999'999 gives 999 thousands and 2'500'000 gives 2 millions. Millions
// are the largest unit, so a thousand millions stays "x1000m".
TEST(SignInCalendar, AmountsAreCutNeverRounded) {
    const std::pair<Chips, const char*> cases[] = {
        {0, "x0"},        {500, "x500"},      {999, "x999"},      {1000, "x1k"},      {1500, "x1k"},
        {25'000, "x25k"}, {999'999, "x999k"}, {1'000'000, "x1m"}, {2'500'000, "x2m"}, {1'000'000'000, "x1000m"}};
    for (const auto& [amount, shown] : cases)
        EXPECT_EQ(formatNumber(amount), shown) << amount;
}

// The first argument is the number of signed days, the second the day counted from 1. The result
// is 3 for a signed day, 2 for today and 1 for a day still to come.
TEST(SignInCalendar, TodayIsTheDayAfterTheSignedOnes) {
    EXPECT_EQ(dayState(0, 1), 2);
    EXPECT_EQ(dayState(0, 2), 1);
    // Seven signed of fourteen: day 8 is today, in the second row.
    EXPECT_EQ(dayState(7, 7), 3);
    EXPECT_EQ(dayState(7, 8), 2);
    EXPECT_EQ(dayState(7, 9), 1);
}

class SignInTest : public support::HallTest {
protected:
    // Chips paid for days 1 to 7 of a run, at index day - 1: day 4 pays 5000.
    static constexpr Chips kRun[] = {1000, 2000, 3000, 5000, 8000, 10000, 20000};

    // Switched on before any login, because the record of days comes with the login; a test that
    // wants it off says so before `enter()`.
    SignInTest() { server("sign-in on"); }

    void enter() {
        logIn();
        wait(2500ms);
    }

    /// The sign-in popup, in place of the activity centre that the login opened on its sign-in tab.
    void open() {
        hall::windowManager().closeWindowByTag(hall::WindowTag::ActCenterPopu, true);
        hall::windowManager().showWindow(hall::WindowTag::AttendencePopu);
        wait(1s);
    }

    // A fresh login replaces what the client has credited on its own with the server's figures,
    // which brings a double or missing credit to light. The step lets the restart take effect
    // before the login begins.
    void logInAgain() {
        core::dispatch(hall::message::Restart{});
        step();
        enter();
    }

    Chips sandboxChips() { return sandboxServer().wallet.balance(hall::MyUserData().getId()); }
    std::int64_t runLength() {
        return sandboxServer()
            .db.queryValue("SELECT days FROM sign_runs WHERE uid = ?", {std::int64_t(hall::MyUserData().getId())})
            .asInt64();
    }
};

TEST_F(SignInTest, TodayIsTheDayAfterTheSignedRunAndItsRowScrollsIntoView) {
    enter();
    struct Case {
        int signNum;
        int days;
        double offset; ///< the popup's cells are 123 high in a view of 324
    };
    // Seven days make a row. With 14 signed, today is in the third row, from 246 to 369, and at
    // -123 it lies whole inside the view, from 123 to 246. With 26 signed, today is in the fourth
    // and last row, and the list stops at its end: 4 * 123 - 324 = 168.
    for (const Case& c : {Case{0, 7, 0}, Case{7, 14, 0}, Case{14, 28, -123}, Case{26, 28, -(4 * 123.0 - 324)}}) {
        SCOPED_TRACE(c.signNum);
        hall::MyUserData().attendenceReward.edit() =
            hall::SignIn{.hasSigned = false,
                         .signNum = c.signNum,
                         .prizes = std::vector(std::size_t(c.days), hall::DayPrize{.type = hall::PrizeType::Chips})};
        open();
        auto& view = dynamic_cast<ui::ScrollView&>(find("sv_attendence"));
        EXPECT_DOUBLE_EQ(view.getOffset(), c.offset);
        const auto cells = view.getChildren();
        // Cells count from 0 and days from 1, so the number of signed days is itself the index of
        // today's cell.
        EXPECT_TRUE(cells.at(std::size_t(c.signNum))->find("img_choose").getVisible())
            << "day " << c.signNum + 1 << " is today";
        // With nothing signed there is no cell before today's; the index would be -1, which turns
        // into a huge unsigned number and makes `at` throw.
        if (c.signNum > 0) {
            EXPECT_TRUE(cells.at(std::size_t(c.signNum - 1))->find("img_rewarded").getVisible());
        }
        hall::windowManager().closeWindowByTag(hall::WindowTag::AttendencePopu, true);
        step();
    }
}

// Fewer rows than the frame holds stand in its middle, not at its top over an empty band.
TEST_F(SignInTest, AShortCalendarStandsInTheMiddleOfItsFrame) {
    enter();
    for (const int days : {7, 14}) {
        SCOPED_TRACE(days);
        hall::MyUserData().attendenceReward.edit() =
            hall::SignIn{.hasSigned = false,
                         .prizes = std::vector(std::size_t(days), hall::DayPrize{.type = hall::PrizeType::Chips})};
        open();
        auto& view = dynamic_cast<ui::ScrollView&>(find("sv_attendence"));
        const core::Rect frame = view.getScreenRect();
        const core::Rect first = view.getChildren().front()->getScreenRect();
        const core::Rect last = view.getChildren().back()->getScreenRect();
        // Equal space above and below, to within one unit. One row of 123 in 324 leaves about 100
        // on each side, two rows leave 39, so both clear the 20 asked for below.
        EXPECT_NEAR(first.y - frame.y, frame.bottom() - last.bottom(), 1);
        EXPECT_GT(first.y - frame.y, 20) << "the rows stand at the frame's top";
        hall::windowManager().closeWindowByTag(hall::WindowTag::AttendencePopu, true);
        step();
    }
}

// The stamp covers the picture of a small prize only; a tall one, as the gift's, would show round it.
TEST_F(SignInTest, ASignedDayShowsItsStampInPlaceOfItsPicture) {
    enter();
    hall::MyUserData().attendenceReward.edit() = hall::SignIn{
        .hasSigned = false,
        .signNum = 2,
        .prizes = std::vector(7, hall::DayPrize{.type = hall::PrizeType::ChipsAndProps, .money = 1000, .props = 2})};
    open();
    const auto cells = dynamic_cast<ui::ScrollView&>(find("sv_attendence")).getChildren();
    const auto stamped = [&](std::size_t day) {
        const core::DrawingBase& cell = *cells.at(day - 1);
        // Exactly one of stamp and picture may be visible; both or neither fails here, whatever
        // the caller expects of the day.
        EXPECT_NE(cell.find("img_rewarded").getVisible(), cell.find("img_reward").getVisible()) << "day " << day;
        return cell.find("img_rewarded").getVisible();
    };
    EXPECT_TRUE(stamped(1));
    EXPECT_TRUE(stamped(2));
    EXPECT_FALSE(stamped(3));
    tap("btn_confirm");
    wait(1s);
    // Reads the cell fetched before the tap, so signing in is expected to change the cells in
    // place and not to build the calendar anew.
    EXPECT_TRUE(stamped(3));
}

// A login that offered no sign-in leaves the popup nothing to show: it says so, and its button has nothing to do.
TEST_F(SignInTest, WithoutTheDaysThePopupSaysSoAndItsButtonRests) {
    server("sign-in off");
    enter();
    open();
    EXPECT_TRUE(shows("empty_note"));
    EXPECT_TRUE(dynamic_cast<ui::Button&>(find("btn_confirm")).isGray());

    hall::windowManager().closeWindowByTag(hall::WindowTag::AttendencePopu, true);
    // Seven days put in by hand, though the server still offers none: the popup goes by the user
    // data alone, so note and button must both change.
    hall::MyUserData().attendenceReward.edit() = hall::SignIn{.prizes = std::vector(7U, hall::DayPrize{})};
    open();
    EXPECT_FALSE(shows("empty_note"));
    EXPECT_FALSE(dynamic_cast<ui::Button&>(find("btn_confirm")).isGray());
}

TEST_F(SignInTest, AWeekOfSignInsPaysEachDayOnceAndTheRunGoesOn) {
    enter();
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        const auto& record = hall::MyUserData().getAttendenceReward();
        ASSERT_TRUE(record && !record->hasSigned);
        EXPECT_EQ(record->signNum, day - 1);
        ASSERT_TRUE(shows("actCenterPopuLayout")) << "the login opens the activity centre on its sign-in tab";
        const Chips before = sandboxChips();
        tap("btn_confirm");
        wait(2s);
        EXPECT_EQ(sandboxChips(), before + kRun[day - 1]);
        EXPECT_EQ(hall::MyUserData().getMoney(), sandboxChips());
        EXPECT_TRUE(hall::MyUserData().getAttendenceReward()->hasSigned);
        EXPECT_TRUE(shows("view_fb")) << "a guest is told what Facebook would give";
        EXPECT_FALSE(shows("btn_confirm"));

        // The same day once more: the server remembers the signature, and the activity centre
        // stays closed.
        logInAgain();
        EXPECT_TRUE(hall::MyUserData().getAttendenceReward()->hasSigned) << "signed today";
        EXPECT_FALSE(shows("actCenterPopuLayout"));
        // One day in seconds. The clock moves before the login, so that the login finds a new day
        // following on the last and the run goes on.
        engine().clock().setNow(engine().clock().now() + 86'400);
        logInAgain();
    }
    EXPECT_EQ(runLength(), 7);
}

TEST_F(SignInTest, ADoubleTapCreditsTheDayOnceEvenWhenBothAnswersSucceed) {
    enter();
    open();
    const Chips before = hall::MyUserData().getMoney();
    // A server that answers a repeated request as done; the day pays once on screen all the same.
    sandboxServer().web.replace("Sign.singnIn", [](const sandbox::WebCall&) { return sandbox::WebReply::done(); });
    tap("sv_attendence/btn_bg"); // today's cell: the first that can be tapped
    // The cell and the button both sign in, and no wait parts the two taps, so the second comes
    // before the first has been waited for.
    tap("btn_confirm");
    wait(2s);
    EXPECT_EQ(hall::MyUserData().getMoney(), before + kRun[0]);
}

TEST_F(SignInTest, ADoubleTapIsPaidOnceByTheServer) {
    enter();
    open();
    const Chips before = hall::MyUserData().getMoney();
    tap("sv_attendence/btn_bg");
    tap("btn_confirm");
    wait(2s);
    EXPECT_EQ(sandboxChips(), before + kRun[0]);
    logInAgain();
    EXPECT_EQ(hall::MyUserData().getMoney(), sandboxChips());
}

TEST_F(SignInTest, AFailedAnswerLeavesTheCalendarAndTheButtonUsable) {
    enter();
    open();
    const Chips before = hall::MyUserData().getMoney();
    // The failure is used up by one request: the second tap below is paid without the server being
    // told anything more.
    server("fail Sign.singnIn");
    tap("btn_confirm");
    auto& confirm = dynamic_cast<ui::Button&>(find("btn_confirm"));
    EXPECT_TRUE(confirm.isGray()) << "greyed while the sign-in is on its way";
    wait(2s);
    EXPECT_EQ(hall::MyUserData().getMoney(), before);
    EXPECT_FALSE(hall::MyUserData().getAttendenceReward()->hasSigned);
    EXPECT_TRUE(confirm.getEnable());
    EXPECT_FALSE(confirm.isGray());
    tap("btn_confirm");
    wait(2s);
    EXPECT_EQ(hall::MyUserData().getMoney(), before + kRun[0]);
}

TEST_F(SignInTest, AnAnswerAfterThePopupClosedCreditsNothingTwice) {
    enter();
    open();
    const Chips before = hall::MyUserData().getMoney();
    // The 1500 ms outlast the one second that `open()` waits, so the answer finds the second popup
    // already standing, and it still falls within the two seconds waited after that.
    server("delay Sign.singnIn 1500");
    tap("btn_confirm");
    hall::windowManager().closeWindowByTag(hall::WindowTag::AttendencePopu, true);
    open(); // reopened before the answer: the new calendar takes it
    wait(2s);
    EXPECT_EQ(hall::MyUserData().getMoney(), before + kRun[0]);
    logInAgain();
    EXPECT_EQ(hall::MyUserData().getMoney(), sandboxChips());
    EXPECT_EQ(sandboxChips(), before + kRun[0]);
}

} // namespace
} // namespace screens
