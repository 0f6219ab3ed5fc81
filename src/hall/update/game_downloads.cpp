#include "core/runtime.h"
#include "effects/alarm_tip.h"
#include "hall/bridge/native_event.h"
#include "hall/data/lobby_game.h"
#include "hall/data/user_data.h"
#include "hall/shell/app.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "hall/update/update.h"
#include "hall/update/update_shared.h"
#include "phone/native_protocol.h"
#include "strings/common.h"
#include "strings/lobby.h"
#include "strings/update.h"

#include <fmt/core.h>

namespace hall {

namespace {

constexpr int kForcedUpdate = 2;
constexpr int kUnpackingPercent = 99;

std::string gameSign(int gameId) {
    return std::string(kUpdatePrefix) + std::to_string(gameId);
}

std::string localName(int gameId) {
    const GameSites& sites = MyUserData().getGameList();
    const auto site = sites.find(std::to_string(gameId));
    return site == sites.end() ? "" : site->second.localName;
}

void notice(std::string_view text, int gameId) {
    effects::AlarmTip::play(fmt::format("{} : {}", text, app().getGameStatus(gameId).getName()));
}

} // namespace

std::string sizeText(std::int64_t size) {
    if (size > 1'000'000)
        return fmt::format("{:.2f}MB", static_cast<double>(size) / 1'000'000);
    if (size > 1'000)
        return fmt::format("{:.2f}KB", static_cast<double>(size) / 1'000);
    return fmt::format("{}B", size);
}

void GameVersionManager::onGameAnswer(int gameId, bool isSuccess) {
    LobbyGame& status = app().getGameStatus(gameId);
    UpdateInfo& info = mGameUpdateInfo[gameSign(gameId)];
    if (update::isDesktop()) {
        app().checkAndDownloadRoomList(gameId, 1);
        info.checkUpdate = UpdateKind::None;
        status.setUpdateState(UpdateState::Settled);
        status.setUnZipProgress(LobbyGame::kComplete);
        return;
    }
    // No answer is no word on a package that is not there: the next tap asks again.
    if (!isSuccess && !app().isGameInstalled(gameId)) {
        mGameUpdateInfo.erase(gameSign(gameId));
        settleIdle(gameId);
        return;
    }
    switch (info.checkUpdate) {
    case UpdateKind::None:
        app().checkAndDownloadRoomList(gameId, 1);
        status.setUpdateState(UpdateState::Settled);
        status.setUnZipProgress(LobbyGame::kComplete);
        break;
    case UpdateKind::Patch:
        downloadUpdateZip(gameId);
        break;
    case UpdateKind::Full:
        if (nativeEvent().getNetworkType() == phone::kNetWifi)
            status.setProgress(LobbyGame::kComplete);
        break;
    }
}

bool GameVersionManager::updateGameFromNet(int gameId) {
    const LobbyGame& status = app().getGameStatus(gameId);
    if (status.getStatus() == GameStatus::Closed) {
        effects::AlarmTip::play(STR_GAME_CLOSED);
        return false;
    }
    if (!status.getUnzipDiskFile()) {
        effects::AlarmTip::play(STR_LOAING);
        return false;
    }
    return checkVersionAndDownload(gameId);
}

bool GameVersionManager::checkVersionAndDownload(int gameId) {
    if (gameId == 0)
        return false;
    if (update::isDesktop())
        return true;
    const UpdateInfo* info = getGameUpdateInfo(gameSign(gameId));
    if (!info) {
        checkGameVerCfg(gameId);
        return false;
    }
    if (info->checkUpdate == UpdateKind::None)
        return true;
    checkNetAndDownloadUpdateZip(gameId);
    return false;
}

void GameVersionManager::checkNetAndDownloadUpdateZip(int gameId) {
    if (nativeEvent().getNetworkType() == phone::kNetWifi) {
        downloadUpdateZip(gameId);
        return;
    }
    const UpdateInfo& info = mGameUpdateInfo[gameSign(gameId)];
    const std::int64_t size = info.checkUpdate == UpdateKind::Patch ? info.patchSize : info.fullSize;
    windowManager().showWindow(WindowTag::LobbyConfirmPopu,
                               {.title = STR_GAME_UPDATE_TITLE(localName(gameId)),
                                .content = STR_GAME_UPDATE_CONTENT(sizeText(size)),
                                .confirm = STR_GAME_UPDATE_CONFIRM,
                                .cancel = std::string(STR_GAME_UPDATE_CANCEL),
                                .confirmFunc = {*this, [this, gameId] { downloadUpdateZip(gameId); }}});
}

bool GameVersionManager::downloadUpdateZip(int gameId) {
    const auto found = mGameUpdateInfo.find(gameSign(gameId));
    if (found == mGameUpdateInfo.end() || found->second.checkUpdate == UpdateKind::None)
        return false;
    UpdateInfo& info = found->second;
    const int installed = app().getGameCurVersion(gameId);
    const bool patch = info.checkUpdate == UpdateKind::Patch;
    Download download{.gameId = gameId,
                      .name = fmt::format("update_{}_{}_{}_{}.zip", gameId, patch ? installed : kNoPackageVersion,
                                          info.latestVersion, info.dependVersion),
                      .md5 = patch ? info.patchMD5 : info.fullMD5,
                      .full = !patch};
    download.file = update::unpackName(download.name);
    const std::string& url = patch ? info.patchURL : info.fullURL;
    if (url.empty()) {
        info.latestVersion = installed;
        info.checkUpdate = UpdateKind::None;
        return false;
    }
    if (nativeEvent().getPermission("storage") != "success")
        return false;

    app().getGameStatus(gameId).setUnZipProgress(0);
    if (download.full) {
        if (isDownloading) {
            downloadQueue.push_back(gameId);
            return true;
        }
        isDownloading = true;
    }
    MyUpdate().download("updatezip", url, download.name,
                        {*this, [this, download](const base::Json& answer) { onGameDownload(download, answer); }},
                        update::basePath(), {}, patch ? info.patchSize : info.fullSize);
    return true;
}

void GameVersionManager::onGameDownload(const Download& download, const base::Json& answer) {
    const int gameId = download.gameId;
    const int state = answer["status"].asInt();
    if (state == phone::kTaskWorking) {
        app().getGameStatus(gameId).setProgress(answer["progress"].asInt());
        return;
    }
    if (download.full)
        nextInQueue(gameId);
    if (state != phone::kTaskDone) {
        update::report("downloadGameFail" + std::to_string(gameId));
        nativeEvent().deleteFile("updateZip", download.name);
        mFileMD5.erase(download.name);
        saveZipFileMD5();
        downloadGameFail(gameId);
        return;
    }
    if (!checkFileMD5(download.name, download.md5, "downloadZipMD5Error")) {
        downloadGameFail(gameId);
        return;
    }
    app().getGameStatus(gameId).setUnZipProgress(kUnpackingPercent);
    MyUnzip().unzip("update", download.file, "",
                    {*this, [this, download](const base::Json& answer) { onGameUnzip(download, answer); }});
}

void GameVersionManager::onGameUnzip(const Download& download, const base::Json& answer) {
    const int gameId = download.gameId;
    LobbyGame& status = app().getGameStatus(gameId);
    UpdateInfo& info = mGameUpdateInfo[gameSign(gameId)];
    if (answer["status"].asInt() == phone::kTaskDone) {
        status.setUnZipProgress(LobbyGame::kComplete);
        app().checkAndDownloadRoomList(gameId, 1);
        status.setUpdateState(UpdateState::Settled);
        app().reloadGame(gameId);
        info.checkUpdate = UpdateKind::None;
        return;
    }
    notice(STR_UNZIP_GAME_ERROR, gameId);
    update::report("unzipGameFail#" + download.name);
    // A package that is still not there keeps its offer, so that the next tap downloads again.
    const bool installed = app().isGameInstalled(gameId);
    status.failUnzip(installed);
    if (installed)
        info.checkUpdate = UpdateKind::None;
}

void GameVersionManager::nextInQueue(int gameId) {
    isDownloading = false;
    if (!downloadQueue.empty() && downloadQueue.front() == gameId)
        downloadQueue.pop_front();
    // A game whose turn starts nothing leaves the queue at once, and its tile with it.
    while (!downloadQueue.empty()) {
        const int next = downloadQueue.front();
        if (downloadUpdateZip(next))
            return;
        downloadQueue.pop_front();
        settleIdle(next);
    }
}

void GameVersionManager::downloadGameFail(int gameId) {
    LobbyGame& status = app().getGameStatus(gameId);
    status.setUnZipProgress(LobbyGame::kComplete);
    if (app().getGameCurVersion(gameId) == kNoPackageVersion) {
        notice(STR_DOWNLOAD_GAME_ERROR, gameId);
        status.setStatus(GameStatus::NotInstalled);
        status.setDownloadFailed(true);
        return;
    }
    UpdateInfo& info = mGameUpdateInfo[gameSign(gameId)];
    if (info.updateType != kForcedUpdate) {
        notice(STR_DOWNLOAD_GAME_ERROR, gameId);
        info.checkUpdate = UpdateKind::None;
    }
    status.setUpdateState(UpdateState::Settled);
    // Only a forced update keeps the game shut until it is fetched: the others play the version they have.
    status.setDownloadFailed(info.updateType == kForcedUpdate);
}

} // namespace hall
