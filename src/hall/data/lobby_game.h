#pragma once

#include "base/json.h"
#include "core/property.h"

#include <string>

namespace hall {

enum class GameStatus {
    Closed = 0,       ///< Its icon has not arrived yet.
    NotInstalled = 1, ///< Also while it is downloaded or unpacked.
    Installed = 2,
};

enum class UpdateState { Unchecked = 1, Settled = 2, UnzipFailed = 3 };

/// How far a game's package is installed, for its tile. Game 0 is the hall, whose patch the load screen shows.
class LobbyGame {
public:
    static constexpr int kComplete = 100;

    PROPERTY(int, id, Id, 0);
    PROPERTY(std::string, name, Name);
    PROPERTY(GameStatus, status, Status, GameStatus::Closed);
    PROPERTY(bool, choose, Choose, false);              ///< The tile offers a choice of rooms.
    PROPERTY(int, progress, Progress, 0);               ///< Per cent.
    PROPERTY(bool, unzipDiskFile, UnzipDiskFile, true); ///< False while an archive is fetched or unpacked.
    PROPERTY(std::int64_t, totalSize, TotalSize, 0);
    PROPERTY(std::int64_t, speed, Speed, 0);
    PROPERTY(UpdateState, updateState, UpdateState, UpdateState::Unchecked);
    PROPERTY(bool, autoDownload, AutoDownload, false);
    PROPERTY(bool, downloadFailed, DownloadFailed, false); ///< The last download failed, and a tap tries again.

    void init(const base::Json& data);

    /// At 100 the game counts as installed. Observers see the progress before the status. A download that starts or
    /// ends is no longer one that failed.
    void setUnZipProgress(int percent);

    /// Ends an unpacking that went wrong: only a game that had a version before can still be played.
    void failUnzip(bool hasInstalledVersion);
};

} // namespace hall
