/*
 * Puts eight rewards through three mishaps each and checks that the client and the sandbox server
 * still agree on what was paid. A table row says how to open a reward's popup, which button takes
 * it, which server method pays it and how its payments are counted. The parameterised test
 * prepares the server, logs in, opens the popup and upsets the request by a double tap, a failure
 * or a late answer. It then compares the client's balances with the server's, restarts the client,
 * logs in and compares again.
 */
#include "core/event_dispatcher.h"
#include "drive/scene.h"
#include "hall/data/user_data.h"
#include "hall/shell/messages.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "sandbox/modules/cash_points.h"
#include "sandbox/server.h"
#include "support/hall_test.h"
#include "ui/text.h"

#include <functional>
#include <stdexcept>

namespace hall {
namespace {

using namespace std::chrono_literals;
using base::Chips;

// Reads the server's own balance, not the client's copy, under the id the client holds at that
// moment, so it belongs after a login.
std::int64_t sandboxPoints(support::HallTest& test) {
    return test.sandboxServer().module<sandbox::CashPoints>().balance(MyUserData().getId());
}

/// The first stage of the sandbox's invite task pays this many points.
constexpr std::int64_t kFirstInviteReward = 20;

/// A reward, from the popup that offers it to the button that takes it.
struct Reward {
    const char* name;
    const char* reason; ///< of the sandbox's ledger
    const char* method; ///< that pays it
    const char* button;
    AnyTag popup;
    const char* before = ""; ///< a sandbox command before the login
    // Needed in each row, since the test calls it without checking that it is set. It runs a
    // second time when the popup is reopened, so it has to work from either state.
    std::function<void(support::HallTest&)> open{};
    const char* afterLogin = "";                      ///< a sandbox command once, after the login
    bool points = false;                              ///< cash points change hands too
    // When set, it replaces the ledger count and `reason` goes unread. For the invite task, points
    // divided by 20 give the number of payments: 0 gives 0, 20 gives 1, 40 gives 2.
    std::function<int(support::HallTest&)> credits{}; ///< where the ledger does not count them
};

/// The first shown node of that path whose caption below it reads so.
core::DrawingBase& captioned(const char* path, const char* caption, const std::string& text) {
    for (auto* node : drive::findShown(path)) {
        // A node without the caption, or whose caption is not a text, gives null in the cast and
        // is passed over.
        if (auto* shown = dynamic_cast<ui::Text*>(node->findChildByPath(caption)); shown && shown->getText() == text)
            return *node;
    }
    throw std::runtime_error("nothing shows " + text);
}

/// The exchange, open on the question whether to spend 5 points on 10,000 chips.
void askForChips(support::HallTest& test) {
    windowManager().showWindow(WindowTag::CashExchangePopu);
    // These 2 s outlast the 1500 ms by which the late answer is held back, so the check below
    // already sees its result. With a shorter wait the taps could start before that popup appears.
    test.wait(2s);
    // An exchange answer held back by the mishap has reached the reopened popup by now, which tells its result.
    if (windowManager().containsWindowByTag(WindowTag::LobbyConfirmPopu))
        return;
    test.tap(captioned("sv_awardType/btn_awardType", "text_typeName", "ชิป"));
    test.wait(300ms);
    test.tap(captioned("btn_bg", "text_awardName", "10,000 ชิป"));
}

void openInviteTask(support::HallTest& test) {
    windowManager().showWindow(WindowTag::CashExchangePopu);
    test.wait(1500ms);
    test.tap("view_cashTaskBtn/btn_unselect");
}

enum class Mishap { DoubleTap, FailedAnswer, AnswerAfterReopening };

struct Case {
    Reward reward;
    Mishap mishap;
};

// The positional rows depend on the field order of `Reward`. Each name becomes part of a test
// name, so it has to be unique and made of letters, digits or underscores.
const Reward kRewards[] = {
    {"NewPlayer", "new player", "Award.upRegisterAward", "gain", WindowTag::RegisterRewardPopu, "new-player on",
     [](support::HallTest&) {
         // The popup may already be up after the login, and a second one is not put on top of it.
         if (!windowManager().containsWindowByTag(WindowTag::RegisterRewardPopu)) {
             RegisterRewardArgs args;
             args.day = 1;
             windowManager().showWindow(WindowTag::RegisterRewardPopu, args);
         }
     }},
    {"SignIn", "sign-in", "Sign.singnIn", "btn_confirm", WindowTag::AttendencePopu, "sign-in on",
     [](support::HallTest&) {
         windowManager().closeWindowByTag(WindowTag::ActCenterPopu, true);
         windowManager().showWindow(WindowTag::AttendencePopu);
     }},
    {"Task", "task", "Task.getReward", "sc_task/btn_task", WindowTag::TaskPopu, "",
     [](support::HallTest& test) {
         // Sent at each opening, so the reopening case sends it twice.
         test.server("task 101 3");
         windowManager().showWindow(WindowTag::TaskPopu, TaskArgs{});
     }},
    {"RedeemCode", "redeem code", "Invite.checkConversionCode", "duijiang", WindowTag::DuiJiangPopu, "",
     [](support::HallTest& test) {
         windowManager().showWindow(WindowTag::DuiJiangPopu);
         test.wait(1s);
         test.tap("input");
         test.type("SONGKRAN");
     }},
    {"Notice", "notice", "Notice.receiveUserNotice", "sc_notice/btn_getaward", WindowTag::NoticePopu, "",
     [](support::HallTest& test) {
         windowManager().showWindow(WindowTag::NoticePopu);
         test.wait(1500ms);
         test.tap("view_sysBtn/btn_unselect");
         test.wait(1500ms);
         test.tap("sc_notice/btn_fulltext");
     }},
    {"Activity", "activity", "HallActivity.getActivityReward", "view6/act_btn", WindowTag::ActCenterPopu, "",
     [](support::HallTest& test) {
         test.server("activity 3");
         windowManager().showWindow(WindowTag::ActCenterPopu, ActCenterArgs{});
         test.wait(1500ms);
         // Once the reward is taken the activity has no tab.
         for (auto* item : test.find("scBtnList").getChildren()) {
             if (dynamic_cast<ui::Text&>(item->find("btn_text")).getText() == "สงกรานต์สาดความสุข")
                 test.tap(item->find("btn_bg"));
         }
     }},
    {.name = "CashExchange",
     .reason = "cash exchange",
     .method = "Diamond.exchange",
     .button = "btn_confirm",
     .popup = WindowTag::CashExchangePopu,
     .open = askForChips,
     .afterLogin = "cash-points 20",
     .points = true},
    {.name = "InviteTask",
     .reason = "",
     .method = "Diamond.getReward",
     .button = "inviteFriendTask/btn_getAward",
     .popup = WindowTag::CashExchangePopu,
     .open = openInviteTask,
     .afterLogin = "invite 3",
     .points = true,
     .credits = [](support::HallTest& test) { return int(sandboxPoints(test) / kFirstInviteReward); }},
};

std::string nameOf(const testing::TestParamInfo<Case>& info) {
    // Indexed by the enumerator's value, so the order here must be that of `Mishap`; a new mishap
    // needs an entry here and in `allCases`.
    static const char* const kMishaps[] = {"DoubleTap", "FailedAnswer", "AnswerAfterReopening"};
    return std::string(info.param.reward.name) + "_" + kMishaps[int(info.param.mishap)];
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const Reward& reward : kRewards) {
        for (const Mishap mishap : {Mishap::DoubleTap, Mishap::FailedAnswer, Mishap::AnswerAfterReopening})
            cases.push_back({reward, mishap});
    }
    return cases;
}

/// Whatever befalls a reward's request, it is paid at most once, and the next login shows the server's chips.
class RewardMishap : public support::HallTest, public testing::WithParamInterface<Case> {
protected:
    const Reward& reward() const { return GetParam().reward; }

    void open() {
        reward().open(*this);
        wait(1500ms);
    }

    int credits() {
        if (reward().credits)
            return reward().credits(*this);
        int count = 0;
        // Counts entries rather than summing amounts, so a second payment shows up whatever its
        // size. Entries from the whole test count, including those from before the restart.
        for (const auto& entry : sandboxServer().wallet.ledger(MyUserData().getId()))
            count += entry.reason == reward().reason;
        return count;
    }
};

TEST_P(RewardMishap, NeverCreditsTwiceAndTheNextLoginAgrees) {
    // Has to reach the server before the login, unlike `afterLogin`, which is sent once the user
    // is in.
    if (*reward().before)
        server(reward().before);
    logIn();
    wait(2500ms);
    if (*reward().afterLogin)
        server(reward().afterLogin);
    open();
    const std::string method = reward().method;
    switch (GetParam().mishap) {
    case Mishap::DoubleTap:
        // The second tap comes before the first answer.
        server("delay " + method + " 300");
        tap(reward().button);
        // A popup may take its button away after the first tap, which prevents the double request
        // just as well; then there is nothing to tap again.
        if (shows(reward().button))
            tap(reward().button);
        wait(3s);
        EXPECT_EQ(credits(), 1);
        break;
    case Mishap::FailedAnswer:
        server("fail " + method);
        tap(reward().button);
        wait(3s);
        // A failed request must leave no payment behind on the server either.
        EXPECT_EQ(credits(), 0);
        break;
    case Mishap::AnswerAfterReopening:
        server("delay " + method + " 1500");
        tap(reward().button);
        // Closed at once, while the answer is still held back, so it arrives with the first popup
        // gone. The button is not tapped again after the reopening, so exactly one payment is due.
        windowManager().closeWindowByTag(reward().popup, true);
        open();
        wait(3s);
        EXPECT_EQ(credits(), 1);
        break;
    }
    // Holds after each mishap: a failed request must not raise the chips shown, and a paid one
    // must have reached the screen without a new login.
    EXPECT_EQ(MyUserData().getMoney(), sandboxServer().wallet.balance(MyUserData().getId()))
        << "what the screen shows before the next login";
    if (reward().points) {
        EXPECT_EQ(MyUserData().getCashPoint(), sandboxPoints(*this)) << "before the next login";
    }

    core::dispatch(message::Restart{});
    step();
    logIn();
    wait(2500ms);
    EXPECT_EQ(MyUserData().getMoney(), sandboxServer().wallet.balance(MyUserData().getId()));
    // A failed answer leaves 0 and the other mishaps leave 1; a count of 2 would mean that the
    // restart or the login had paid again.
    EXPECT_LE(credits(), 1);
    if (reward().points) {
        // Both rewards that move points open this popup in their `open`, so the earlier comparison
        // also came after it had been shown.
        windowManager().showWindow(WindowTag::CashExchangePopu);
        wait(1500ms);
        EXPECT_EQ(MyUserData().getCashPoint(), sandboxPoints(*this)) << "after the next login";
    }
}

// Eight rewards by three mishaps make 24 tests, with names ending like `SignIn_DoubleTap`.
INSTANTIATE_TEST_SUITE_P(Every, RewardMishap, testing::ValuesIn(allCases()), nameOf);

} // namespace
} // namespace hall
