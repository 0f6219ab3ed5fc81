#pragma once

#include "core/service.h"
#include "hall/update/update_info.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class Http;
}

namespace hall {

class LobbyGame;

/// Version to the archives that lead from it: (version it leads to, archive name), in the device list's order.
using VersionGraph = std::map<int, std::vector<std::pair<int, std::string>>>;

/// Keeps the hall and every game package current from the update server and the archives kept on the device.
class GameVersionManager : public core::Object {
public:
    /// Reads the digests of the kept archives.
    GameVersionManager();
    ~GameVersionManager() override;

    // Queries. Every one ends in exactly one record and one continuation, also when the server never answers.

    /// Ends in the start-scene initialisation, or in a new run with the patched hall.
    void checkAndUpdateHall();
    void checkGameVerCfg(int gameId);

    /// Null for a branch that has not been answered yet.
    const UpdateInfo* getGameUpdateInfo(std::string_view branchSign) const;
    void setGameUpdateInfo(const std::string& branchSign, UpdateInfo info);

    /// When the player leaves: tells the phone whether every game archive of this run unpacked cleanly.
    void checkUpdateFinish();

    // The archives kept on the device.

    /// After every web login: unpacks the chains of kept archives, then asks the server about every game.
    void loadGameOnDisk();

    /// The archives, last first, that lead from the installed version to the highest one reachable.
    static std::vector<std::string> calcUpdatePath(const VersionGraph& graph, int installed);

    /// Whether the kept archive has the digest; one that has not is deleted and forgotten.
    bool checkFileMD5(const std::string& name, const std::string& expected, std::string_view reportTag = {});

    /// The version queries from now on go to this address; empty gives the settings' one back.
    void setUpdateUrl(std::string url) { m_updateUrl = std::move(url); }
    const std::string& getUpdateUrl() const { return m_updateUrl; }

    // Downloads from the server.

    /// Whether the game may be entered now. Otherwise a notice shows, or a query or download has started.
    bool updateGameFromNet(int gameId);
    bool checkVersionAndDownload(int gameId);

private:
    struct Query;
    struct Download;

    void executeURL(const std::string& url, int target);
    void handleHttpResult(int request, bool isSuccess, const base::Json& data);
    void checkAndUpdateHallOnResponse();
    void onHallDownload(const Download& download, const base::Json& answer);
    void onHallUnzip(const Download& download, const base::Json& answer);

    void readZipFileMD5();
    void saveZipFileMD5();
    void scanDisk();
    bool loadGames();
    void downLoadGameVerCfg();
    void startLoadGame(std::size_t index);
    void unZipGameFile(int gameId, std::size_t index, std::vector<std::string> chain, std::size_t done);
    void settleIdle(int gameId);

    void onGameAnswer(int gameId, bool isSuccess);
    void checkNetAndDownloadUpdateZip(int gameId);
    /// True when the download has started or waits its turn.
    bool downloadUpdateZip(int gameId);
    void onGameDownload(const Download& download, const base::Json& answer);
    void onGameUnzip(const Download& download, const base::Json& answer);
    void nextInQueue(int gameId);
    void downloadGameFail(int gameId);

    std::map<std::string, UpdateInfo, std::less<>> mGameUpdateInfo;
    std::map<int, Query> m_httpCommandMap;
    int m_lastRequest = 0;
    std::string m_updateUrl;

    std::map<std::string, std::string> mFileMD5;
    std::map<int, VersionGraph> allUpdateFiles;
    std::vector<int> allGameIds;
    std::map<int, std::vector<std::string>> updatePath;

    std::deque<int> downloadQueue;
    bool isDownloading = false;
};

inline GameVersionManager& MyGameVerManager() {
    return core::service<GameVersionManager>();
}

/// The signed address of a version query.
std::string initUpdateUrl(std::string_view branchSign, int apkVersion, int hallVersion, int subGameVersion);

/// "2.50MB", "1.50KB" or "999B", in thousands.
std::string sizeText(std::int64_t size);

} // namespace hall
