/*
 * Moves a game between not installed and installed, by the server's record, the progress of an
 * unpacking or its failure.
 */
#include "hall/data/lobby_game.h"

namespace hall {

void LobbyGame::init(const base::Json& data) {
    setId(data["id"].asInt());
    setStatus(GameStatus(data["status"].asInt()));
    setChoose(data["choose"].asBool());
    setProgress(data["progress"].asInt());
}

void LobbyGame::setUnZipProgress(int percent) {
    setDownloadFailed(false);
    setProgress(percent);
    // 99 still leaves the game NotInstalled; 100 or more makes it Installed.
    if (percent >= kComplete)
        setStatus(GameStatus::Installed).setUnzipDiskFile(true);
    else
        setUnzipDiskFile(false).setStatus(GameStatus::NotInstalled);
}

void LobbyGame::failUnzip(bool hasInstalledVersion) {
    // Even a failed unpacking ends at 100, with unzipDiskFile true again, so the game no longer
    // counts as being unpacked.
    setProgress(kComplete);
    setStatus(hasInstalledVersion ? GameStatus::Installed : GameStatus::NotInstalled);
    setUnzipDiskFile(true).setUpdateState(UpdateState::UnzipFailed);
}

} // namespace hall
