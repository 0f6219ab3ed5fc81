/*
 * Registers the shell's own screens in the catalog, each as a callback that brings a stage to the
 * moment to be shown. The load and error entries work without a login; the notice and loading
 * entries log in first and wait, so that the lobby is up beneath what they play.
 */
#include "effects/alarm_tip.h"
#include "effects/toast_shade.h"
#include "gallery/catalog.h"
#include "hall/data/lobby_game.h"
#include "hall/shell/app.h"
#include "strings/common.h"

namespace gallery {

namespace {

void showError(Stage& stage, const std::string& text) {
    stage.allowErrorScreen();
    // The throw happens inside the program's guard, so the text travels as an exception's message
    // rather than being handed to a screen directly.
    stage.program().guard([&] { throw std::runtime_error(text); });
}

} // namespace

void addShell(Catalog& catalog) {
    catalog.addScreen("shell/load", [](Stage& stage) {
        stage.server("silent update");
        // Progress is set by hand after the server command, then one step runs with these figures
        // in place.
        hall::app().getGameStatus(hall::kHallStatusId).setProgress(60).setTotalSize(1'843'200).setSpeed(412);
        stage.step();
    });
    catalog.addScreen("shell/error", [](Stage& stage) {
        showError(stage, "view/dummy/roomLayout:12: the layout has no control named \"btn_knock\"");
    });
    catalog.addScreen("shell/error-without-text", [](Stage& stage) { showError(stage, ""); });

    // The bar and the shade come over whatever screen is up; here, the lobby.
    catalog.addScreen("shell/notice", [](Stage& stage) {
        stage.logIn();
        stage.wait(2500ms);
        effects::AlarmTip::play2Btn("ต้นข้าวขอเป็นเพื่อนกับคุณ", "common/btn_refuse.png", "common/btn_accept.png", {});
        stage.wait(600ms);
    });
    catalog.addScreen("shell/loading", [](Stage& stage) {
        stage.logIn();
        stage.wait(2500ms);
        stage.root().add<effects::ToastShade>(effects::ToastShadeOptions{true, STR_LOAING.text(), true}).play();
        // Counted from play(), so the shade is caught 650 ms in.
        stage.wait(650ms);
    });
}

} // namespace gallery
