#include "hall/update/game_version_manager.h"

#include "base/clock.h"
#include "base/digest.h"
#include "core/event_dispatcher.h"
#include "core/http.h"
#include "core/logging.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "hall/bridge/native_event.h"
#include "hall/data/lobby_game.h"
#include "hall/settings.h"
#include "hall/shell/app.h"
#include "hall/shell/messages.h"
#include "hall/shell/platform.h"
#include "hall/update/update.h"
#include "hall/update/update_shared.h"
#include "phone/native_protocol.h"

#include <fmt/core.h>

namespace hall {

namespace {

constexpr core::Millis kQueryTimeout = 18s;
constexpr base::UnixTime kSignPeriod = 600;
constexpr int kHallTarget = 0;
constexpr int kApkTarget = -1;

std::string endpoint() {
    if (const std::string& chosen = MyGameVerManager().getUpdateUrl(); !chosen.empty())
        return chosen;
    return settings().localNet ? settings().testUpdateHost + "/Api/Client/testUpdateInfo"
                               : settings().updateHost + "/Api/Client/onlineUpdateInfo";
}

std::string branchSignOf(int target) {
    return std::string(kUpdatePrefix) + (target == kApkTarget ? "apk_tpe" : std::to_string(target));
}

} // namespace

struct GameVersionManager::Query {
    core::Scoped<core::Http> http;
    int target = kHallTarget;
};

std::string initUpdateUrl(std::string_view branchSign, int apkVersion, int hallVersion, int subGameVersion) {
    const base::UnixTime time = core::runtime().engine().clock().now() / kSignPeriod;
    const std::string sign = base::md5(fmt::format("{0}{1}{2}{3}{4}{5}{0}", settings().updateSalt, apkVersion,
                                                   branchSign, hallVersion, subGameVersion, time));
    return fmt::format("{}?apkVersion={}&branchSign={}&hallVersion={}&subGameVersion={}&sign={}&time={}", endpoint(),
                       apkVersion, branchSign, hallVersion, subGameVersion, sign, time);
}

GameVersionManager::GameVersionManager() {
    readZipFileMD5();
}

GameVersionManager::~GameVersionManager() = default;

void GameVersionManager::checkAndUpdateHall() {
    const int version = app().getHallVersion();
    executeURL(initUpdateUrl(branchSignOf(kHallTarget), version, version, 0), kHallTarget);
}

void GameVersionManager::checkGameVerCfg(int gameId) {
    const std::string url =
        initUpdateUrl(branchSignOf(gameId), 0, app().getHallVersion(), app().getGameCurVersion(gameId));
    executeURL(url, gameId);
}

void GameVersionManager::executeURL(const std::string& url, int target) {
    const int request = ++m_lastRequest;
    auto& http = own<core::Http>(core::kHttpPost, url);
    http.setTimeout(kQueryTimeout, kQueryTimeout);
    http.setData("");
    http.setEvent({*this, [this, request](core::Http& answered) {
                       const bool ok = answered.getError() == 0 && answered.getResponseCode() == 200;
                       const base::Json data = ok ? base::Json::parse(answered.getResponse()) : base::Json();
                       handleHttpResult(request, ok && data.isObject(), data);
                   }});
    // The answer and the time-out each come at most once, and whichever is first wins.
    http.later(kQueryTimeout, [this, request] { handleHttpResult(request, false, {}); });
    m_httpCommandMap[request] = {core::Scoped<core::Http>(http), target};
    http.execute();
}

void GameVersionManager::handleHttpResult(int request, bool isSuccess, const base::Json& data) {
    const auto pending = m_httpCommandMap.find(request);
    if (pending == m_httpCommandMap.end())
        return;
    const int target = pending->second.target;
    m_httpCommandMap.erase(pending);

    UpdateInfo info;
    if (isSuccess)
        info.init(data);
    info.branchSign = branchSignOf(target);
    setGameUpdateInfo(info.branchSign, info);
    if (target == kHallTarget)
        checkAndUpdateHallOnResponse();
    else if (target != kApkTarget)
        onGameAnswer(target, isSuccess);
}

const UpdateInfo* GameVersionManager::getGameUpdateInfo(std::string_view branchSign) const {
    const auto found = mGameUpdateInfo.find(branchSign);
    return found == mGameUpdateInfo.end() ? nullptr : &found->second;
}

void GameVersionManager::setGameUpdateInfo(const std::string& branchSign, UpdateInfo info) {
    mGameUpdateInfo[branchSign] = std::move(info);
}

void GameVersionManager::checkAndUpdateHallOnResponse() {
    const UpdateInfo* info = getGameUpdateInfo(branchSignOf(kHallTarget));
    // A full archive for the hall is never fetched: that is a new app.
    if (!info || info->checkUpdate != UpdateKind::Patch || update::isDesktop()) {
        platformManager().startSceneInit();
        return;
    }
    Download download{.name = fmt::format("update_{}_{}.zip", app().getHallVersion(), info->latestVersion),
                      .md5 = info->patchMD5,
                      .started = core::runtime().engine().now()};
    download.file = update::unpackName(download.name);
    MyUpdate().download("updatezip", info->patchURL, download.name,
                        {*this, [this, download](const base::Json& answer) { onHallDownload(download, answer); }},
                        update::basePath(), {}, info->patchSize);
}

void GameVersionManager::onHallDownload(const Download& download, const base::Json& answer) {
    LobbyGame& status = app().getGameStatus(kHallStatusId);
    switch (answer["status"].asInt()) {
    case phone::kTaskWorking: {
        const std::int64_t done = answer["downSize"].asInt64();
        const auto elapsed = (core::runtime().engine().now() - download.started).count();
        status.setTotalSize(answer["totalSize"].asInt64()).setProgress(answer["progress"].asInt());
        status.setSpeed(elapsed > 0 ? done / elapsed : 0);
        break;
    }
    case phone::kTaskDone:
        if (!checkFileMD5(download.name, download.md5, "downloadHallMD5Error")) {
            platformManager().startSceneInit();
            return;
        }
        MyUnzip().unzip("update", download.file, "",
                        {*this, [this, download](const base::Json& answer) { onHallUnzip(download, answer); }});
        break;
    case phone::kTaskFailed:
        nativeEvent().deleteFile("updateZip", download.name);
        platformManager().startSceneInit();
        break;
    default:
        break;
    }
}

void GameVersionManager::onHallUnzip(const Download& download, const base::Json& answer) {
    if (answer["status"].asInt() == phone::kTaskDone) {
        // The patched hall starts over: every service is built anew and reads its data again.
        core::dispatch(message::Restart{});
        return;
    }
    nativeEvent().deleteFile("updateZip", download.name);
    platformManager().startSceneInit();
}

void GameVersionManager::checkUpdateFinish() {
    for (const int gameId : app().getGameIds()) {
        if (gameId > 0 && app().getGameStatus(gameId).getUpdateState() == UpdateState::UnzipFailed) {
            nativeEvent().updateGameFinish(false);
            return;
        }
    }
    nativeEvent().updateGameFinish(true);
}

} // namespace hall
