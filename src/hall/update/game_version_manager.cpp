#include "hall/update/game_version_manager.h"

#include "base/clock.h"
#include "base/digest.h"
#include "core/http.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "hall/settings.h"
#include "hall/shell/app.h"
#include "hall/shell/platform.h"

#include <fmt/core.h>

namespace hall {

namespace {

constexpr std::string_view kHallBranchSign = "tressik_hall_0";
constexpr core::Millis kQueryTimeout = 18s;
constexpr base::UnixTime kSignPeriod = 600;

std::string endpoint() {
    return settings().localNet ? settings().testUpdateHost + "/Api/Client/testUpdateInfo"
                               : settings().updateHost + "/Api/Client/onlineUpdateInfo";
}

} // namespace

std::string initUpdateUrl(std::string_view branchSign, int apkVersion, int hallVersion, int subGameVersion) {
    const base::UnixTime time = core::runtime().engine().clock().now() / kSignPeriod;
    const std::string sign = base::md5(fmt::format("{0}{1}{2}{3}{4}{5}{0}", settings().updateSalt, apkVersion,
                                                   branchSign, hallVersion, subGameVersion, time));
    return fmt::format("{}?apkVersion={}&branchSign={}&hallVersion={}&subGameVersion={}&sign={}&time={}", endpoint(),
                       apkVersion, branchSign, hallVersion, subGameVersion, sign, time);
}

void GameVersionManager::checkAndUpdateHall() {
    const int version = app().getHallVersion();
    auto& query = own<core::Http>(core::kHttpPost, initUpdateUrl(kHallBranchSign, version, version, 0));
    m_hallQuery = core::Scoped<core::Object>(query);
    query.setTimeout(kQueryTimeout, kQueryTimeout);
    query.setData("");
    query.setEvent({*this, [this](core::Http&) { checkAndUpdateHallOnResponse(); }});
    query.later(kQueryTimeout, [this] { checkAndUpdateHallOnResponse(); });
    query.execute();
}

void GameVersionManager::checkAndUpdateHallOnResponse() {
    m_hallQuery.reset();
    platformManager().startSceneInit();
}

} // namespace hall
