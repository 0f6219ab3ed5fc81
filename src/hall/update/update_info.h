#pragma once

#include "base/json.h"

#include <cstdint>
#include <string>

namespace hall {

/// What the update server has for one branch.
enum class UpdateKind { None = 1, Patch = 2, Full = 3 };

/// "tressik_hall_" and the branch: "0" for the hall, a game's id, or "apk_tpe".
constexpr std::string_view kUpdatePrefix = "tressik_hall_";

/// The update server's answer for one branch. A failed query leaves the defaults: nothing to download.
struct UpdateInfo {
    int branchID = 0;
    std::string branchSign;
    std::int64_t fullSize = 0;
    std::string fullURL;
    std::string fullMD5;
    std::string patchDepend;
    std::int64_t patchSize = 0;
    std::string patchURL;
    std::string patchMD5;
    int updateMode = 1;
    int updateType = 1; ///< 2 is a forced update
    int latestVersion = 100;
    int dependVersion = 0; ///< the lowest hall version that the archive needs
    UpdateKind checkUpdate = UpdateKind::None;

    /// Fills the fields from a decoded answer. Only the numbers 0 and 204 of "errorCode" offer an archive.
    void init(const base::Json& reply);
};

} // namespace hall
