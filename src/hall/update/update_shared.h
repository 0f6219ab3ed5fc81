#pragma once

#include "base/time.h"
#include "hall/update/game_version_manager.h"

#include <string>
#include <string_view>

// What the parts of the hot update share, and no one else needs.
namespace hall {

struct GameVersionManager::Download {
    int gameId = 0;
    std::string name; ///< the archive's, as it is kept
    std::string file; ///< as it is unpacked
    std::string md5;
    bool full = false;
    base::Millis started{0};
};

namespace update {

bool isDesktop();
bool isIos();

/// Where iOS keeps an archive; elsewhere the phone chooses.
std::string basePath();

/// The archive as the unpacking names it.
std::string unpackName(const std::string& name);

/// A debug report for the web API. The text is a tag and a detail.
void report(std::string_view log);

} // namespace update

} // namespace hall
