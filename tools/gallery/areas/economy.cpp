#include "gallery/catalog.h"
#include "hall/data/user_data.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"

namespace gallery {

namespace {

void enterHall(Stage& stage) {
    stage.logIn();
    stage.wait(2500ms);
}

void openSignIn(Stage& stage, int signNum) {
    stage.server("sign-in on");
    enterHall(stage);
    auto signIn = hall::MyUserData().getAttendenceReward().value_or(hall::SignIn{});
    signIn.signNum = signNum;
    hall::MyUserData().setAttendenceReward(signIn);
    hall::windowManager().showWindow(hall::WindowTag::AttendencePopu);
    stage.wait(1000ms);
}

void openShop(Stage& stage, hall::ShopArgs args) {
    hall::windowManager().showWindow(hall::WindowTag::ShopPopu, std::move(args));
    stage.wait(1500ms);
}

} // namespace

void addEconomy(Catalog& catalog) {
    catalog.addScreen("shop/chips", [](Stage& stage) {
        enterHall(stage);
        stage.tap("btn_iconShop");
        stage.wait(1500ms);
    });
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
        openShop(stage, {.to = hall::ShopPage::Props, .pmode = 623});
    });
    catalog.addScreen("shop/empty", [](Stage& stage) {
        stage.sandboxServer().web.replace("Payment.getPmode",
                                          [](const sandbox::WebCall&) { return base::Json::array(); });
        enterHall(stage);
        openShop(stage, {});
    });
    catalog.addScreen("shop/no-goods", [](Stage& stage) {
        stage.sandboxServer().web.replace("Payment.getAllPayList",
                                          [](const sandbox::WebCall&) { return base::Json::array(); });
        enterHall(stage);
        openShop(stage, {});
    });
    catalog.addScreen("new-player/day-2", [](Stage& stage) {
        stage.server("new-player on");
        stage.logIn();
        stage.wait(2500ms);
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
        enterHall(stage);
        stage.tap("btn_activity");
        stage.wait(1500ms);
    });
    catalog.addScreen("tasks/popup", [](Stage& stage) {
        stage.server("sign-in on");
        enterHall(stage);
        hall::windowManager().closeWindowByTag(hall::WindowTag::ActCenterPopu, true);
        stage.wait(500ms);
        stage.server("task 101 2");
        stage.server("task 103");
        stage.tap("btn_task");
        stage.wait(1500ms);
    });
    catalog.addScreen("tasks/empty", [](Stage& stage) {
        stage.sandboxServer().web.replace("Task.getAllTask",
                                          [](const sandbox::WebCall&) { return base::Json::array(); });
        enterHall(stage);
        stage.tap("btn_task");
        stage.wait(1500ms);
    });
    catalog.addScreen("act-center/tasks", [](Stage& stage) {
        enterHall(stage);
        stage.server("task 102");
        stage.tap("btn_activity");
        stage.wait(1500ms);
    });
    catalog.addScreen("notices/messages", [](Stage& stage) {
        enterHall(stage);
        stage.tap("btn_message");
        stage.wait(1500ms);
    });
    catalog.addScreen("notices/system", [](Stage& stage) {
        enterHall(stage);
        stage.tap("btn_message");
        stage.wait(1500ms);
        stage.tap("view_sysBtn/btn_unselect");
        stage.wait(1500ms);
        stage.tap("sc_notice/btn_fulltext");
        stage.wait(500ms);
    });
    catalog.addScreen("notices/empty", [](Stage& stage) {
        stage.sandboxServer().web.replace("Message.getUserMessage",
                                          [](const sandbox::WebCall&) { return base::Json::array(); });
        enterHall(stage);
        stage.tap("btn_message");
        stage.wait(1500ms);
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
        stage.tap("input");
        stage.type("WONGPHAI2024");
        stage.wait(300ms);
    });
}

} // namespace gallery
