/*
 * Turns the decoded answer of the update server into the fields of UpdateInfo, with the struct's
 * defaults as fallbacks for the numbers, and works out from the error code which kind of archive
 * is on offer.
 */
#include "hall/update/update_info.h"

namespace hall {

namespace {

constexpr int kPatchOffered = 0;
constexpr int kFullOffered = 204;

UpdateKind kindOf(const base::Json& errorCode) {
    // Tested before the conversion, so that an answer without a numeric code can't pass for 0 and
    // offer a patch.
    if (!errorCode.isNumber())
        return UpdateKind::None;
    const auto code = errorCode.toInt();
    if (code == kPatchOffered)
        return UpdateKind::Patch;
    return code == kFullOffered ? UpdateKind::Full : UpdateKind::None;
}

} // namespace

void UpdateInfo::init(const base::Json& reply) {
    const UpdateInfo defaults;
    branchID = reply["branchID"].asInt(defaults.branchID);
    branchSign = reply["branchSign"].asText();
    fullSize = reply["fullSize"].asInt64(defaults.fullSize);
    fullURL = reply["fullURL"].asText();
    fullMD5 = reply["fullMD5"].asText();
    patchDepend = reply["patchDepend"].asText();
    patchSize = reply["patchSize"].asInt64(defaults.patchSize);
    patchURL = reply["patchURL"].asText();
    patchMD5 = reply["patchMD5"].asText();
    updateMode = reply["updateMode"].asInt(defaults.updateMode);
    updateType = reply["updateType"].asInt(defaults.updateType);
    latestVersion = reply["targetVersion"].asInt(defaults.latestVersion);
    // The same key as patchDepend above, read a second time as a number.
    dependVersion = reply["patchDepend"].asInt(defaults.dependVersion);
    checkUpdate = kindOf(reply["errorCode"]);
}

} // namespace hall
