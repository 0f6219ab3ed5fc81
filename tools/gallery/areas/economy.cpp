/*
 * Registers catalogue entries for the shop, the newcomers' and sign-in rewards, the activity
 * centre, the cash exchange, tasks, notices and code redemption. An entry first sets up the
 * sandbox server, by console commands or by replaced web answers, then logs in, and reaches its
 * popup by tapping through the lobby or by asking the window manager for it. Fixed waits after
 * these steps let answers arrive and movement end before the still. Whatever has to shape the
 * login's own answers goes before the login, while points, invites and task progress are given to
 * a player already logged in.
 */
#include "drive/scene.h"
#include "gallery/catalog.h"
#include "hall/data/user_data.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "sandbox/modules/activities.h"
#include "sandbox/modules/login.h"
#include "sandbox/modules/notices.h"
#include "sandbox/server.h"
#include "ui/text.h"

namespace gallery {

namespace {

/// A notice bar's word stands three seconds and slides away.
constexpr base::Millis kRewardWordGone = 4000ms;

// The wait is a fixed time and checks for nothing. Helpers that tap a lobby button straight
// afterwards depend on it being long enough.
void enterHall(Stage& stage) {
    stage.logIn();
    stage.wait(2500ms);
}

/// The activity centre opens after the login as it does to a player who has read no notice and joined no activity,
/// also on a profile whose player has.
void activityCentreAfresh(Stage& stage) {
    // Must run before the login, as it only adds a handler to the login's answer. The handler
    // outlives this call, so it holds the sandbox's server itself and takes the player from the
    // call's uid, nothing from the stage.
    sandbox::Server& server = stage.sandboxServer();
    server.module<sandbox::Login>().answering.add([&server](const sandbox::WebCall& call, base::Json& data) {
        server.module<sandbox::Notices>().reset(call.uid);
        auto& activities = server.module<sandbox::Activities>();
        // The reset comes before the list is built. The other way round, the answer would still
        // carry the activities as the player had left them.
        activities.reset(call.uid);
        data.set("activityList", activities.listFor(call.uid));
    });
}

// Both steps only prepare the server, so the caller still has to log in.
void urgentNoticesAfresh(Stage& stage) {
    stage.server("urgent-notices on");
    activityCentreAfresh(stage);
}

/// The sandbox answers the web method with nothing in it.
void answerEmpty(Stage& stage, const char* method, const base::Json& empty = base::Json::array()) {
    // The lambda keeps its own copy of the answer, because the default argument is a temporary
    // that is gone once this call returns. Replace the method before the client first asks for it,
    // which for the callers here means before the login.
    stage.sandboxServer().web.replace(method, [empty](const sandbox::WebCall&) { return empty; });
}

/// From the lobby through one of its buttons, until the popup has opened.
void openFromLobby(Stage& stage, const char* button) {
    // The button may also be a path into a popup that the login itself has opened, as with
    // view5/btn_readed.
    enterHall(stage);
    stage.tap(button);
    stage.wait(1500ms);
}

// Shows the popup as it stands with signNum set to the given number, whatever the login brought.
void openSignIn(Stage& stage, int signNum) {
    stage.server("sign-in on");
    enterHall(stage);
    // Without a reward from the login a default one is used. The changed copy has to be stored
    // again before the window is shown, since altering the copy alone changes nothing in the user
    // data.
    auto signIn = hall::MyUserData().getAttendenceReward().value_or(hall::SignIn{});
    signIn.signNum = signNum;
    hall::MyUserData().setAttendenceReward(signIn);
    hall::windowManager().showWindow(hall::WindowTag::AttendencePopu);
    stage.wait(1000ms);
}

/// Opens the activity centre on the tab of that caption.
void openActivity(Stage& stage, const std::string& caption) {
    stage.tap("btn_activity");
    stage.wait(1500ms);
    // The caption must match the tab's text exactly; with no match nothing is tapped and the tab
    // already open stays. Each child of the list needs a btn_text that is a ui::Text, or the
    // reference cast throws.
    for (auto* item : stage.find("scBtnList").getChildren()) {
        if (dynamic_cast<ui::Text&>(item->find("btn_text")).getText() == caption)
            stage.tap(item->find("btn_bg"));
    }
    stage.wait(500ms);
}

// The points are granted once the player is in, and the second wait gives the client time to hear
// of them before a caller opens the exchange.
void enterWithPoints(Stage& stage) {
    stage.logIn();
    stage.wait(1000ms);
    stage.server("cash-points 120");
    stage.wait(1500ms);
}

void openCash(Stage& stage) {
    hall::windowManager().showWindow(hall::WindowTag::CashExchangePopu);
    stage.wait(1500ms);
}

// The reset goes first so that the invites count from none: the entries below ask for 2 and for 3,
// to show the task under way and its reward. Both commands precede the popup, which then opens on
// the new count.
void openInviteTask(Stage& stage, int invites) {
    stage.logIn();
    stage.wait(1000ms);
    stage.server("invite-reset");
    stage.server("invite " + std::to_string(invites));
    stage.wait(1500ms);
    openCash(stage);
    stage.tap("view_cashTaskBtn/btn_unselect");
    stage.wait(1500ms);
}

// Ends on the state after the purchase. A caller that goes on in the exchange first closes
// CashBuyConfirmPopu, as cash/records does.
void buyFirstCard(Stage& stage) {
    enterWithPoints(stage);
    openCash(stage);
    stage.tap("btn_bg");
    stage.wait(800ms);
    stage.tap("btn_confirm");
    stage.wait(2000ms);
}

// Needs a player already logged in. Fields left out of the arguments keep their defaults, so an
// empty pair of braces opens the shop with no page or pmode asked for.
void openShop(Stage& stage, hall::ShopArgs args) {
    hall::windowManager().showWindow(hall::WindowTag::ShopPopu, args);
    stage.wait(1500ms);
}

} // namespace

// The lambdas capture nothing: each entry builds its whole state from the stage it is handed, and
// none counts on another having run before it.
void addEconomy(Catalog& catalog) {
    catalog.addScreen("shop/chips", [](Stage& stage) { openFromLobby(stage, "btn_iconShop"); });
    catalog.addScreen("shop/props", [](Stage& stage) {
        enterHall(stage);
        openShop(stage, {.to = hall::ShopPage::Props});
    });
    catalog.addScreen("shop/card", [](Stage& stage) {
        enterHall(stage);
        openShop(stage, {.pmode = 645});
    });
    catalog.addScreen("shop/card-props", [](Stage& stage) {
        enterHall(stage);
        openShop(stage, {.to = hall::ShopPage::Props, .pmode = 646});
    });
    catalog.addScreen("shop/empty", [](Stage& stage) {
        answerEmpty(stage, "Payment.getPmode");
        enterHall(stage);
        openShop(stage, {});
    });
    catalog.addScreen("shop/no-goods", [](Stage& stage) {
        answerEmpty(stage, "Payment.getAllPayList");
        enterHall(stage);
        openShop(stage, {});
    });
    catalog.addScreen("new-player/day-2", [](Stage& stage) {
        stage.server("new-player on");
        stage.logIn();
        stage.wait(2500ms);
        // The login with new-player on brings up this popup by itself, which is what
        // new-player/first-login shows. It is closed here so that it can open again with the
        // second day's arguments.
        hall::windowManager().closeWindowByTag(hall::WindowTag::RegisterRewardPopu, true);
        hall::RegisterRewardArgs args;
        args.day = 2;
        args.awardList = {"20,000 ชิป", "30,000 ชิป", "50,000 ชิป"};
        args.propList = {"", "ไอเทมโต้ตอบ 5 ชิ้น", "ไอเทมโต้ตอบ 10 ชิ้น"};
        hall::windowManager().showWindow(hall::WindowTag::RegisterRewardPopu, args);
        stage.wait(1000ms);
    });
    catalog.addScreen("new-player/first-login", [](Stage& stage) {
        stage.server("new-player on");
        stage.logIn();
        stage.wait(2500ms);
    });
    catalog.addScreen("new-player/empty", [](Stage& stage) {
        enterHall(stage);
        hall::windowManager().showWindow(hall::WindowTag::RegisterRewardPopu, hall::RegisterRewardArgs{});
        stage.wait(1000ms);
    });
    catalog.addScreen("sign-in/first-day", [](Stage& stage) { openSignIn(stage, 0); });
    catalog.addScreen("sign-in/second-row", [](Stage& stage) { openSignIn(stage, 9); });
    catalog.addScreen("sign-in/signed", [](Stage& stage) {
        openSignIn(stage, 2);
        stage.tap("btn_confirm");
        stage.wait(1500ms);
    });
    catalog.addScreen("sign-in/empty", [](Stage& stage) {
        enterHall(stage);
        hall::windowManager().showWindow(hall::WindowTag::AttendencePopu);
        stage.wait(1000ms);
    });
    catalog.addScreen("act-center/after-login", [](Stage& stage) {
        stage.server("sign-in on");
        enterHall(stage);
    });
    catalog.addScreen("act-center/empty", [](Stage& stage) {
        answerEmpty(stage, "HallActivity.getActivityList");
        answerEmpty(stage, "Task.getAllTask");
        openFromLobby(stage, "btn_activity");
    });
    catalog.addScreen("act-center/five-star", [](Stage& stage) {
        activityCentreAfresh(stage);
        enterHall(stage);
        openActivity(stage, "ให้ 5 ดาว");
    });
    catalog.addScreen("act-center/like", [](Stage& stage) {
        activityCentreAfresh(stage);
        enterHall(stage);
        openActivity(stage, "กดไลก์แฟนเพจ");
    });
    catalog.addScreen("act-center/template", [](Stage& stage) {
        activityCentreAfresh(stage);
        enterHall(stage);
        openActivity(stage, "สงกรานต์สาดความสุข");
    });
    catalog.addScreen("act-center/reward-ready", [](Stage& stage) {
        activityCentreAfresh(stage);
        stage.logIn();
        // The command is sent one second after the login and followed by 1500 ms, so the tab is
        // opened after the same 2500 ms that enterHall allows.
        stage.wait(1000ms);
        stage.server("activity 1");
        stage.wait(1500ms);
        openActivity(stage, "ให้ 5 ดาว");
    });
    catalog.addScreen("act-center/reward-share", [](Stage& stage) {
        activityCentreAfresh(stage);
        stage.logIn();
        stage.wait(1000ms);
        stage.server("activity 3");
        stage.wait(1500ms);
        openActivity(stage, "สงกรานต์สาดความสุข");
        stage.tap("view6/act_btn");
        stage.wait(2500ms);
    });
    catalog.addScreen("act-center/urgent-reward", [](Stage& stage) {
        urgentNoticesAfresh(stage);
        enterHall(stage);
    });
    // Each notice is taken once the word for the reward of the one before has gone.
    catalog.addScreen("act-center/urgent-activity", [](Stage& stage) {
        urgentNoticesAfresh(stage);
        openFromLobby(stage, "view5/btn_readed");
        stage.wait(kRewardWordGone);
    });
    catalog.addScreen("act-center/urgent-picture", [](Stage& stage) {
        urgentNoticesAfresh(stage);
        enterHall(stage);
        stage.tap("view5/btn_readed");
        stage.wait(1000ms);
        stage.tap("view5/btn_readed");
        stage.wait(kRewardWordGone);
    });
    catalog.addScreen("cash/goods", [](Stage& stage) {
        enterWithPoints(stage);
        stage.tap("btn_cashShop");
        stage.wait(2000ms);
    });
    catalog.addScreen("cash/chips", [](Stage& stage) {
        enterHall(stage);
        openCash(stage);
        // Index 1 is the second category shown. The size check keeps the index in range, and with
        // fewer than two the popup stays on the category it opened with.
        const auto categories = drive::findShown("sv_awardType/btn_awardType");
        if (categories.size() > 1)
            stage.tap(*categories[1]);
        stage.wait(1000ms);
    });
    catalog.addScreen("cash/card-bought", [](Stage& stage) { buyFirstCard(stage); });
    catalog.addScreen("cash/records", [](Stage& stage) {
        buyFirstCard(stage);
        hall::windowManager().closeWindowByTag(hall::WindowTag::CashBuyConfirmPopu, true);
        stage.tap("btn_record");
        stage.wait(1500ms);
        stage.tap("sv_record/btn_total");
        stage.wait(500ms);
    });
    catalog.addScreen("cash/invite-task", [](Stage& stage) { openInviteTask(stage, 2); });
    catalog.addScreen("cash/invite-reward", [](Stage& stage) { openInviteTask(stage, 3); });
    catalog.addScreen("cash/empty", [](Stage& stage) {
        // This method is answered with an empty object, unlike the others emptied here, which get
        // the default array.
        answerEmpty(stage, "Diamond.getAllExRule", base::Json::object());
        enterHall(stage);
        openCash(stage);
    });
    catalog.addScreen("cash/no-records", [](Stage& stage) {
        answerEmpty(stage, "Diamond.exHistory");
        enterHall(stage);
        openCash(stage);
        stage.tap("btn_record");
        stage.wait(1500ms);
    });
    catalog.addScreen("tasks/popup", [](Stage& stage) {
        stage.server("sign-in on");
        enterHall(stage);
        // With sign-in on, the login can leave the activity centre open over the lobby; it is
        // closed so that the tap on btn_task reaches the lobby.
        hall::windowManager().closeWindowByTag(hall::WindowTag::ActCenterPopu, true);
        stage.wait(500ms);
        // Progress is set before the popup opens, so its first view of the tasks already includes
        // it.
        stage.server("task 101 2");
        stage.server("task 103");
        stage.tap("btn_task");
        stage.wait(1500ms);
    });
    catalog.addScreen("tasks/empty", [](Stage& stage) {
        answerEmpty(stage, "Task.getAllTask");
        openFromLobby(stage, "btn_task");
    });
    catalog.addScreen("act-center/tasks", [](Stage& stage) {
        enterHall(stage);
        stage.server("task 102");
        stage.tap("btn_activity");
        stage.wait(1500ms);
    });
    catalog.addScreen("notices/messages", [](Stage& stage) { openFromLobby(stage, "btn_message"); });
    catalog.addScreen("notices/system", [](Stage& stage) {
        enterHall(stage);
        stage.tap("btn_message");
        stage.wait(1500ms);
        // The popup opens on the messages, so the other tab has to be chosen, and its notices
        // given time to appear, before one can be unfolded.
        stage.tap("view_sysBtn/btn_unselect");
        stage.wait(1500ms);
        stage.tap("sc_notice/btn_fulltext");
        stage.wait(500ms);
    });
    catalog.addScreen("notices/empty", [](Stage& stage) {
        answerEmpty(stage, "Message.getUserMessage");
        openFromLobby(stage, "btn_message");
    });
    catalog.addScreen("redeem/empty", [](Stage& stage) {
        enterHall(stage);
        hall::windowManager().showWindow(hall::WindowTag::DuiJiangPopu);
        stage.wait(1000ms);
    });
    catalog.addScreen("redeem/typed", [](Stage& stage) {
        enterHall(stage);
        hall::windowManager().showWindow(hall::WindowTag::DuiJiangPopu);
        stage.wait(1000ms);
        // The field is tapped first so that it has the focus when the text is typed.
        stage.tap("input");
        stage.type("WONGPHAI2024");
        stage.wait(300ms);
    });
}

} // namespace gallery
