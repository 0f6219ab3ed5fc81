/*
 * Covers two ways of being given chips: the three-day reward for new players and the redeeming of
 * codes. The reward tests log in themselves and move from day to day by shifting the engine's
 * clock and logging in again, since the popup comes with the login. The code tests log in and open
 * their popup in the fixture, then read the notice that each try leaves. Both compare the
 * sandbox's wallet with the client's money, so a reward credited on one side only is caught.
 */
#include "strings/rewards.h"

#include "base/clock.h"
#include "core/event_dispatcher.h"
#include "core/runtime.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/shell/messages.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"
#include "screens/popups/notice.h"
#include "strings/new_player.h"
#include "strings/redeem.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "ui/text_view.h"

#include <fmt/core.h>

namespace screens {
namespace {

using namespace std::chrono_literals;
using base::Chips;

// The engine's clock counts in seconds, so this is one day.
constexpr std::int64_t kDay = 86'400;

class NewPlayerTest : public support::HallTest {
protected:
    // Switched on before any login, because the login is what brings the reward popup. That is why
    // this fixture, unlike the one for codes, leaves logging in to the tests.
    NewPlayerTest() { server("new-player on"); }

    // The restart is dispatched and given one step before the new login. The sandbox is left as it
    // is, so rewards already taken stay taken.
    void logInAgain() {
        core::dispatch(hall::message::Restart{});
        step();
        logIn();
        wait(2500ms);
    }

    // Moves only the clock. Nothing appears until the next login, so call logInAgain after it.
    void nextDay() { engine().clock().setNow(engine().clock().now() + kDay); }

    Chips sandboxChips() { return sandboxServer().wallet.balance(hall::MyUserData().getId()); }
    bool rewardShows() { return shows("registerRewardPopu"); }
};

TEST_F(NewPlayerTest, ThreeDaysAreTakenOnceEachAndThenTheHallOpensBare) {
    const Chips rewards[] = {20'000, 30'000, 50'000};
    logIn();
    wait(2500ms);
    // Each round takes the day's reward, logs in on the same day to find nothing, then moves a day
    // on. The last round ends on day four, which the check after the loop looks at.
    for (int day = 1; day <= 3; ++day) {
        SCOPED_TRACE(day);
        ASSERT_TRUE(rewardShows());
        EXPECT_TRUE(find(fmt::format("img_today{}", day)).isShown());
        const Chips before = sandboxChips();
        tap("gain");
        tap("gain"); // a double tap: the second request is refused
        wait(2s);
        EXPECT_FALSE(rewardShows());
        // The exact sum also proves that the double tap paid once: on day one 20,000 and not
        // 40,000.
        EXPECT_EQ(sandboxChips(), before + rewards[day - 1]);
        EXPECT_EQ(hall::MyUserData().getMoney(), sandboxChips());

        logInAgain(); // the same day: taken already
        EXPECT_FALSE(rewardShows());
        nextDay();
        logInAgain();
    }
    EXPECT_FALSE(rewardShows()) << "a fourth day has none";
}

TEST_F(NewPlayerTest, AFailedRequestClosesThePopupAndTheRewardWaitsForTheNextLogin) {
    logIn();
    wait(2500ms);
    const Chips before = sandboxChips();
    // Fails one request only; the tap after the next login succeeds without a reset.
    server("fail Award.upRegisterAward");
    tap("gain");
    wait(2s);
    EXPECT_FALSE(rewardShows());
    EXPECT_EQ(hall::MyUserData().getMoney(), before);
    logInAgain();
    ASSERT_TRUE(rewardShows());
    tap("gain");
    wait(2s);
    // Still the first day's 20,000, as the failed try used nothing up.
    EXPECT_EQ(sandboxChips(), before + 20'000);
    EXPECT_EQ(hall::MyUserData().getMoney(), sandboxChips());
}

TEST_F(NewPlayerTest, ClosingStartsANewAccountsGuideOnce) {
    int guides = 0;
    core::listen<hall::message::showBeginnerHelp>(core::runtime().owner(), [&guides] { ++guides; });
    logIn();
    wait(2500ms);
    ASSERT_TRUE(rewardShows());
    // Read before the popup is closed, because closing it moves the guide on. An account past the
    // first stage expects no guide at all.
    const bool isNew = hall::gameSetting().getBeginnerStep().stage == hall::BeginnerStep::Stage::First;
    back();
    wait(1s);
    EXPECT_FALSE(rewardShows());
    EXPECT_EQ(guides, isNew ? 1 : 0);
    // Shown a second time by hand, without a due day, to prove that another closing does not start
    // the guide again.
    hall::windowManager().showWindow(hall::WindowTag::RegisterRewardPopu, hall::RegisterRewardArgs{});
    wait(1s);
    back();
    wait(1s);
    EXPECT_EQ(guides, isNew ? 1 : 0) << "the lobby has moved the guide on";
}

// The day's reward is collected with the button; opened without a day that is due, it has nothing to act on.
TEST_F(NewPlayerTest, TheGainButtonServesOnlyADayThatIsDue) {
    logIn();
    wait(2500ms);
    ASSERT_TRUE(rewardShows());
    EXPECT_TRUE(dynamic_cast<ui::Button&>(find("registerRewardPopu/gain")).getEnable());
    back();
    wait(1s);
    // Default arguments carry no due day, so the button has to come up disabled.
    hall::windowManager().showWindow(hall::WindowTag::RegisterRewardPopu, hall::RegisterRewardArgs{});
    wait(1s);
    EXPECT_FALSE(dynamic_cast<ui::Button&>(find("registerRewardPopu/gain")).getEnable());
}

// A day that the answer leaves out says its reward is still to come; a day with only a prop shows the prop.
TEST_F(NewPlayerTest, EveryDaysCardSaysSomething) {
    logIn();
    wait(2500ms);
    // The login's own popup is closed first, so that the one examined is built from the arguments
    // below.
    hall::windowManager().closeWindowByTag(hall::WindowTag::RegisterRewardPopu, true);
    hall::RegisterRewardArgs args;
    args.awardList = {"20,000 ชิป", "", ""};
    args.propList = {"", "ไอเทมโต้ตอบ 5 ชิ้น", ""};
    hall::windowManager().showWindow(hall::WindowTag::RegisterRewardPopu, args);
    wait(1s);
    // The award and the prop are joined by a line break that stays even when one side is empty,
    // hence the break at the end of day one and at the start of day two. Only with both empty does
    // the text for an unknown reward appear.
    const std::string texts[] = {"20,000 ชิป\n", "\nไอเทมโต้ตอบ 5 ชิ้น", std::string(STR_REGISTER_REWARD_UNKNOWN)};
    for (int day = 1; day <= 3; ++day)
        EXPECT_EQ(dynamic_cast<ui::TextView&>(find(fmt::format("registerRewardPopu/text{}", day))).getText(),
                  texts[day - 1])
            << day;
}

TEST_F(NewPlayerTest, TheCrossLeavesTheRewardForTheNextLogin) {
    int guides = 0;
    core::listen<hall::message::showBeginnerHelp>(core::runtime().owner(), [&guides] { ++guides; });
    logIn();
    wait(2500ms);
    ASSERT_TRUE(rewardShows());
    const bool isNew = hall::gameSetting().getBeginnerStep().stage == hall::BeginnerStep::Stage::First;
    const Chips before = sandboxChips();
    // The cross takes nothing, but like the back key it counts as a closing and starts a new
    // account's guide.
    tap("registerRewardPopu/btn_close");
    wait(1s);
    EXPECT_FALSE(rewardShows());
    EXPECT_EQ(sandboxChips(), before);
    EXPECT_EQ(guides, isNew ? 1 : 0);
    logInAgain();
    EXPECT_TRUE(rewardShows()) << "today's reward is still to be taken";
}

class RedeemTest : public support::HallTest {
protected:
    RedeemTest() {
        logIn();
        wait(2500ms);
        hall::windowManager().showWindow(hall::WindowTag::DuiJiangPopu);
        wait(1s);
    }

    // Returns the notice the try produced, or an empty string if there was none. An empty code
    // leaves the field untouched, so it tests an empty code only while nothing has been typed.
    std::string redeem(const std::string& code) {
        if (!code.empty()) {
            tap("input");
            type(code);
        }
        tap("duijiang");
        wait(1s);
        return takeNotice(*this);
    }

    Chips sandboxChips() { return sandboxServer().wallet.balance(hall::MyUserData().getId()); }
};

TEST_F(RedeemTest, AGoodAUsedAndAWrongCode) {
    const Chips before = sandboxChips();
    struct Case {
        std::string code;
        std::string notice;
        Chips gained;
    };
    // The gains are totals since the start, not per try, so they stay at 10,000 after the one
    // success. The order matters: the second entry is refused as used only because the first went
    // through.
    const Case cases[] = {
        {"", STR_INPUT_CODE, 0},
        {"WONGPHAI2024", STR_EXCHANGECODE_SUCCESS_MONEY(10'000), 10'000},
        {"WONGPHAI2024", STR_EXCHANGECODE_HAS_DONE, 10'000},
        {"LASTONE", STR_EXCHANGECODE_NO_REMAIN, 10'000},
        {"wongphai2024' OR 1=1 --", STR_CODE_ERROR, 10'000},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.code);
        EXPECT_EQ(redeem(one.code), one.notice);
        EXPECT_EQ(sandboxChips(), before + one.gained);
        EXPECT_EQ(hall::MyUserData().getMoney(), sandboxChips());
        EXPECT_TRUE(shows("duijiangLayout")) << "the popup stays for the next code";
    }
}

TEST_F(RedeemTest, TheButtonIsGreyedUntilACodeIsTyped) {
    const auto greyed = [this] { return dynamic_cast<ui::Button&>(find("duijiang")).isGray(); };
    EXPECT_TRUE(greyed());
    // Spaces alone do not count as a code. Typing replaces what the field held, so the last case
    // empties it and the grey returns. The grey is only a look: the test above taps the button
    // without a code and still gets its notice.
    for (const auto& [typed, grey] : {std::pair{"   ", true}, {"SONGKRAN", false}, {"", true}}) {
        SCOPED_TRACE(typed);
        tap("input");
        type(typed);
        EXPECT_EQ(greyed(), grey);
    }
}

TEST_F(RedeemTest, ALostAnswerShowsNothingAndMayBeTriedAgain) {
    const Chips before = sandboxChips();
    // One request is lost, with no notice and no chips. The same code then pays its 25,000, so the
    // lost try did not use it up.
    server("fail Invite.checkConversionCode");
    EXPECT_EQ(redeem("SONGKRAN"), "");
    EXPECT_EQ(hall::MyUserData().getMoney(), before);
    EXPECT_EQ(redeem("SONGKRAN"), STR_EXCHANGECODE_SUCCESS_MONEY(25'000));
    EXPECT_EQ(sandboxChips(), before + 25'000);
}

TEST_F(RedeemTest, ACodeOfThirtyFiveCharactersGoesWhole) {
    std::string sent;
    // Keeps the code as the server receives it. The refusal is only there to give the request an
    // answer.
    sandboxServer().web.replace("Invite.checkConversionCode", [&sent](const sandbox::WebCall& call) {
        sent = call.param["code"].asText();
        return sandbox::WebReply::refusal("", -2);
    });
    const std::string code(35, 'A');
    // 36 characters are typed and 35 arrive: the B is cut off and the 35 before it stay whole.
    redeem(code + "B");
    EXPECT_EQ(sent, code);
}

} // namespace
} // namespace screens
