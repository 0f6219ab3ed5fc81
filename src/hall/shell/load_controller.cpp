/*
 * Builds the load screen, binds its texts and bar to the hall's download status, starts the update
 * check and loads the lobby's pictures ahead of time. After the constructor the status drives the
 * view: UIEx::follow() passes size, speed and progress to small functions that word or scale them.
 * The artwork's file names come from the package name, so each app's package picks its own figure
 * and title.
 */
#include "hall/shell/load_controller.h"

#include "core/runtime.h"
#include "engine/engine.h"
#include "engine/images.h"
#include "hall/bridge/native_event.h"
#include "hall/data/lobby_game.h"
#include "hall/net/php_manager.h"
#include "hall/settings.h"
#include "hall/shell/app.h"
#include "hall/update/game_version_manager.h"
#include "strings/shell.h"
#include "ui/image.h"
#include "ui/mesh_widgets.h"
#include "ui/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace hall {

namespace {

constexpr float kEmptyBarWidth = 20;
constexpr double kRingRate = 0.2;
constexpr int kFirstTileId = 1002;
constexpr int kLastTileId = 1009;

/// What the lobby shows first.
constexpr std::string_view kPreloadedImages[] = {
    "lobby.png",
    "popu.png",
    "room.png",
    "user.png",
    "animation/alarmNoticeBg.png",
    "animation/shade.png",
    "animation/dropCoins/coin_pin.png",
    "animation/roomAnim/word_bg_center.png",
    "animation/roomAnim/word_bg_left.png",
    "animation/roomAnim/word_bg_right.png",
    "common/btn_accept.png",
    "common/btn_quick_start.png",
    "common/btn_refuse.png",
    "common/female.png",
    "common/male.png",
    "common/chipNumber.png",
    "common/expNumber.png",
    "common/head_bg.png",
    "common/task_progress.png",
    "common/task_progress_bg.png",
    "common/tips.png",
    "ui/blank.png",
    "ui/shade.png",
};

/// Keeps images loaded for the rest of the run.
class Preloaded : public core::Object {
public:
    /// An edition need not ship every picture.
    void add(std::string_view path) {
        if (engine::Images& images = core::runtime().engine().images(); images.exists(path))
            m_pictures.push_back(images.load(path));
    }

private:
    std::vector<engine::PicturePtr> m_pictures;
};

// The update server counts in bytes, and the speed in bytes a millisecond, which is kilobytes a second.
constexpr double kKilobyte = 1000;
constexpr double kMegabyte = 1000 * kKilobyte;

std::string packageName() {
    const std::string& reported = phpManager().getPackageName();
    // The name from phpManager() comes first, and the one in the settings stands in while that is
    // empty.
    return reported.empty() ? settings().packageName : reported;
}

} // namespace

std::string downloadSizeText(std::int64_t bytes) {
    // Negative counts become 0. The unit is chosen before rounding: 999999 bytes read "1000 KB",
    // 1000000 read "1.0 MB" and 1536000 read "1.5 MB".
    const auto size = static_cast<double>(std::max<std::int64_t>(bytes, 0));
    return size < kMegabyte ? fmt::format("{:.0f} KB", size / kKilobyte) : fmt::format("{:.1f} MB", size / kMegabyte);
}

std::string downloadSpeedText(std::int64_t bytesPerMillisecond) {
    return fmt::format("{} KB/s", std::max<std::int64_t>(bytesPerMillisecond, 0));
}

std::string loginFigureFile() {
    return fmt::format("login/{}.png", packageName());
}

std::string loginTitleFile() {
    return fmt::format("login/{}.title.png", packageName());
}

void showLoginArtwork(core::DrawingBase& layout) {
    auto& figure = layout.find<ui::Image>("img_avatar");
    figure.setFile(loginFigureFile());
    figure.keepShape(core::kAlignBottom);
    layout.find<ui::Image>("img_loginTitle").setFile(loginTitleFile());
}

LoadController::LoadController(BaseState& state) : BaseController(common::hallLayout("loadLayout"), state) {
    showArtwork();
    addProgressRing();
    // The views follow the status before the check begins, so a change of status during the check
    // finds them already bound.
    followDownload();
    MyGameVerManager().checkAndUpdateHall();
    preLoadRes();
}

void LoadController::resume(const core::Bundle& bundle) {
    BaseController::resume(bundle);
    // The native start screen closes only here, when the constructor has already put the artwork
    // in place, so the player does not look at an unfinished screen.
    nativeEvent().CloseStartScreen();
}

void LoadController::showArtwork() {
    showLoginArtwork(*this);
}

void LoadController::addProgressRing() {
    core::DrawingBase& panel = find("img_updateBg");
    auto& ring = panel.add<ui::CircleProgress>("common/update_progress.png");
    ring.setSize(panel.getSize());
    ring.setProgressPecent(kRingRate);

    auto& percent = find<ui::Text>("text_progress");
    percent.setText("0%");
    percent.hide();
}

void LoadController::followDownload() {
    const LobbyGame& status = app().getGameStatus(kHallStatusId);

    auto& size = find<ui::Text>("text_size");
    UIEx::follow(size, status.totalSize,
                 [&size](std::int64_t bytes) { size.setText(STR_DOWNLOAD_SIZE(downloadSizeText(bytes))); });

    auto& speed = find<ui::Text>("text_speed");
    UIEx::follow(speed, status.speed,
                 [&speed](std::int64_t rate) { speed.setText(STR_DOWNLOAD_SPEED(downloadSpeedText(rate))); });

    core::DrawingBase& bar = find("img_progress");
    // The bar never gets narrower than kEmptyBarWidth, and the progress fills the rest. Over a
    // background 620 wide the range is 600, so half of kComplete gives 20 + 300 = 320. The range
    // is measured once, so a later change of the background's width is not followed.
    const float range = find("img_progressBg").getSize().width - kEmptyBarWidth;
    UIEx::follow(bar, status.progress, [&bar, range](int percent) {
        // Progress outside 0 to kComplete is held to those ends, or the bar would run past its
        // background.
        const auto done = static_cast<float>(std::clamp(percent, 0, LobbyGame::kComplete));
        bar.setWidth(kEmptyBarWidth + std::floor(range * done / LobbyGame::kComplete));
    });
}

void LoadController::preLoadRes() {
    // Owned by the runtime and not by this controller, so the pictures stay loaded after the load
    // screen has gone.
    auto& preloaded = core::runtime().owner().own<Preloaded>();
    for (const std::string_view path : kPreloadedImages)
        preloaded.add(path);
    // Both ends are included: lobby/1002_b.png to lobby/1009_b.png, eight tiles.
    for (int gameId = kFirstTileId; gameId <= kLastTileId; ++gameId)
        preloaded.add(fmt::format("lobby/{}_b.png", gameId));
    preloaded.add(loginFigureFile());
    preloaded.add(loginTitleFile());
}

} // namespace hall
