/*
 * Brings installed games up to date from the update archives that lie on disk. loadGameOnDisk()
 * scans the archives into one version graph per game, loadGames() picks a chain through each
 * graph, and startLoadGame() and unZipGameFile() unpack the chains one archive at a time, each
 * step started by the answer to the one before. Games without a chain have their version
 * configuration checked right away, the others after their last archive. Except on desktop,
 * readZipFileMD5() must have run first, because an archive without a recorded digest is deleted.
 */
#include "base/strings.h"
#include "core/engine_io.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "hall/bridge/native_event.h"
#include "hall/data/lobby_game.h"
#include "hall/net/http_module.h"
#include "hall/shell/app.h"
#include "hall/update/update.h"
#include "hall/update/update_shared.h"
#include "phone/native_protocol.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace hall {

namespace {

constexpr std::string_view kDigestStore = "zipMD5";
constexpr std::string_view kDigestKey = "data";
constexpr std::size_t kDigestDigits = 32;

/// The numbers of "update_<game>_<from>_<to>_<hall>.zip".
struct GameArchive {
    int gameId = 0;
    int from = 0;
    int to = 0;
    // The lowest hall version that may use the archive; scanDisk() passes it over in an older
    // hall.
    int hall = 0;
};

// The whole text must be one number that fits an int: an empty text, "12a" or an overflow gives
// nothing. A minus sign is accepted, so callers check the range.
std::optional<int> number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size() ? std::optional(value)
                                                                                     : std::nullopt;
}

std::optional<GameArchive> parseGameArchive(std::string_view name) {
    if (!name.starts_with("update_") || !name.ends_with(".zip"))
        return std::nullopt;
    // Cuts the 7 characters of the prefix and the 4 of the suffix: "update_7_3_5_20.zip" has 19
    // characters and leaves the 8 of "7_3_5_20". The two cannot overlap, so the length never falls
    // below zero.
    name = name.substr(7, name.size() - 11);
    std::vector<int> numbers;
    for (const std::string& piece : base::split(name, "_")) {
        const auto value = number(piece);
        if (!value)
            return std::nullopt;
        numbers.push_back(*value);
    }
    if (numbers.size() != 4)
        return std::nullopt;
    return GameArchive{numbers[0], numbers[1], numbers[2], numbers[3]};
}

bool isHexDigits(std::string_view text) {
    // The cast is needed because isxdigit() is undefined for a negative char.
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

bool isListed(int gameId) {
    return std::ranges::count(app().getGameIds(), gameId) > 0;
}

} // namespace

namespace update {

bool isDesktop() {
    return core::runtime().engine().platform() == engine::Platform::Desktop;
}

bool isIos() {
    return core::runtime().engine().platform() == engine::Platform::Ios;
}

std::string basePath() {
    return isIos() ? "/update/" : "";
}

// On iOS "update_7_3_5_20.zip" becomes "/update/update_7_3_5_20.zip"; elsewhere the name stays
// bare.
std::string unpackName(const std::string& name) {
    return basePath() + name;
}

void report(std::string_view log) {
    // A hall patch is checked on the load screen, before the command table is built and the player has logged in.
    httpModule().reportWhenReady(WebCommand::REPORT_DEBUG_INFO, {{"log", log}});
}

} // namespace update

void GameVersionManager::readZipFileMD5() {
    engine::Stores& stores = core::engineIo().stores;
    // The text has the form "name#digest,name#digest,". Pieces without a "#", such as an empty
    // one, are skipped.
    const std::string text = stores.getString(kDigestStore, kDigestKey).value_or("");
    for (const std::string& entry : base::split(text, ",")) {
        const std::size_t hash = entry.find('#');
        if (hash == std::string::npos)
            continue;
        // The hall's own archives are not kept track of: they are never part of a chain.
        const std::string name = entry.substr(0, hash);
        const std::string digest = entry.substr(hash + 1);
        if (parseGameArchive(name) && isHexDigits(digest))
            mFileMD5[name] = digest;
    }
}

void GameVersionManager::saveZipFileMD5() {
    std::string text;
    for (const auto& [name, digest] : mFileMD5)
        text.append(name).append("#").append(digest).append(",");
    engine::Stores& stores = core::engineIo().stores;
    stores.load(kDigestStore);
    stores.setString(kDigestStore, kDigestKey, text);
    stores.save(kDigestStore);
}

bool GameVersionManager::checkFileMD5(const std::string& name, const std::string& expected,
                                      std::string_view reportTag) {
    // On desktop every archive passes, and no digest is recorded.
    if (update::isDesktop())
        return true;
    std::string digest = nativeEvent().getFileMD5(name);
    // Fills up leading zeros that the native side may have dropped: a digest of 30 digits gets
    // two. Without them it could not equal the full form.
    if (digest.size() < kDigestDigits)
        digest.insert(0, kDigestDigits - digest.size(), '0');
    // A missing expected digest counts as a mismatch. The file goes together with its record, so
    // that a later scan does not meet it again. The comparison is case-sensitive.
    if (expected.empty() || digest != expected) {
        if (!reportTag.empty())
            update::report(std::string(reportTag) + "#" + name);
        nativeEvent().deleteFile("updateZip", name);
        mFileMD5.erase(name);
        saveZipFileMD5();
        return false;
    }
    // The record is what unZipGameFile() later checks the same archive against.
    mFileMD5[name] = expected;
    saveZipFileMD5();
    return true;
}

void GameVersionManager::loadGameOnDisk() {
    scanDisk();
    // After a failed script backup no version configuration is requested either.
    if (loadGames())
        downLoadGameVerCfg();
}

void GameVersionManager::scanDisk() {
    // A chain belongs to the scan that found it: a later login must not unpack a stale one.
    updatePath.clear();
    allUpdateFiles.clear();
    allGameIds.clear();
    const int hallVersion = app().getHallVersion();
    std::vector<std::string> names = base::split(nativeEvent().getAllUpdateFile(), ",");
    // Each name is followed by a comma: what follows the last one is no name.
    if (!names.empty())
        names.pop_back();
    for (const std::string& name : names) {
        const auto archive = parseGameArchive(name);
        if (!archive || archive->gameId <= 0 || archive->hall > hallVersion || !isListed(archive->gameId))
            continue;
        // This test must precede the operator[] below, which creates the entry; it keeps each game
        // once in allGameIds.
        if (!allUpdateFiles.contains(archive->gameId))
            allGameIds.push_back(archive->gameId);
        VersionGraph& graph = allUpdateFiles[archive->gameId];
        graph[archive->from].emplace_back(archive->to, name);
        // Enters the target version even if no archive leads on from it. With a single archive
        // from 3 to 5 and version 5 installed, loadGames() still finds 5 in the graph and settles
        // the game with an empty chain.
        graph[archive->to];
    }
}

bool GameVersionManager::loadGames() {
    bool backScript = false;
    std::vector<int> busy;
    for (const int gameId : allGameIds) {
        const VersionGraph& graph = allUpdateFiles[gameId];
        const int installed = app().getGameCurVersion(gameId);
        // No archive starts from or leads to the installed version, so the game gets no chain and
        // is left to downLoadGameVerCfg().
        if (!graph.contains(installed))
            continue;
        app().getGameStatus(gameId).setUnZipProgress(0);
        busy.push_back(gameId);
        // Even an empty chain is stored: the entry itself marks the game as one that
        // startLoadGame() handles.
        const std::vector<std::string>& chain = updatePath[gameId] = calcUpdatePath(graph, installed);
        // Scripts are backed up once per pass, and only if some chain has several archives, where
        // a failure could leave a game between two versions. A result of 0 means that the backup
        // failed.
        if (chain.size() > 1 && !backScript) {
            backScript = true;
            if (nativeEvent().backupScripts() == 0) {
                // Nothing is unpacked in this pass, so no game it touched may stay busy.
                for (const int touched : busy)
                    settleIdle(touched);
                return false;
            }
        }
    }
    startLoadGame(0);
    return true;
}

void GameVersionManager::downLoadGameVerCfg() {
    for (const int gameId : app().getGameIds()) {
        // A game listed without a package is closed: there is nothing to update and no room to ask for.
        if (gameId > 0 && !updatePath.contains(gameId) && !app().getGameInstallPath(gameId).empty())
            checkGameVerCfg(gameId);
    }
}

// Searches breadth first from the installed version, counting archives, and returns the shortest
// way to the highest version reached, last archive first. With 3 installed and archives 3 to 4, 4
// to 5 and 3 to 5, the chain is the direct one alone; without that it is 4 to 5, then 3 to 4.
std::vector<std::string> GameVersionManager::calcUpdatePath(const VersionGraph& graph, int installed) {
    std::map<int, int> weight{{installed, 0}};
    std::map<int, std::pair<int, std::string>> predecessor;
    std::set<int> visited{installed};
    std::vector<int> level{installed};
    while (!level.empty()) {
        std::vector<int> next;
        for (const int version : level) {
            const auto archives = graph.find(version);
            if (archives == graph.end())
                continue;
            for (const auto& [to, name] : archives->second) {
                const int reached = weight[version] + 1;
                if (!weight.contains(to) || weight[to] > reached) {
                    weight[to] = reached;
                    predecessor[to] = {version, name};
                }
                // Each version is expanded once, so archives that lead in a circle cannot keep the
                // search going.
                if (visited.insert(to).second)
                    next.push_back(to);
            }
        }
        level = std::move(next);
    }
    // The map is sorted by version and holds at least the installed one, so its last key is the
    // highest reachable. Archives that only lead downwards give an empty chain.
    const int target = std::max(installed, weight.rbegin()->first);
    std::vector<std::string> chain;
    for (int version = target; version != installed; version = predecessor[version].first)
        chain.push_back(predecessor[version].second);
    return chain;
}

// Starts the next game that has a chain and returns. unZipGameFile() calls back with the following
// index once that game has finished or failed, so games are unpacked one after another.
void GameVersionManager::startLoadGame(std::size_t index) {
    for (; index < allGameIds.size(); ++index) {
        const int gameId = allGameIds[index];
        if (gameId > 0 && updatePath.contains(gameId)) {
            unZipGameFile(gameId, index, updatePath[gameId], 0);
            return;
        }
    }
}

void GameVersionManager::unZipGameFile(int gameId, std::size_t index, std::vector<std::string> chain,
                                       std::size_t done) {
    LobbyGame& status = app().getGameStatus(gameId);
    const std::size_t count = chain.size();
    // An empty chain ends here at once, before count is used as a divisor below.
    if (done == count) {
        status.setUnZipProgress(LobbyGame::kComplete);
        app().reloadGame(gameId);
        checkGameVerCfg(gameId);
        startLoadGame(index + 1);
        return;
    }
    // Counts finished archives: a chain of three shows 0, 33 and 66 before it is complete.
    status.setUnZipProgress(static_cast<int>(done * 100 / count));
    // The chain is stored last archive first, so it is read from the back: with three archives the
    // first step takes index 2.
    const std::string name = chain[count - 1 - done];
    const auto recorded = mFileMD5.find(name);
    // A failed check gives up the rest of this game's chain, since later archives build on this
    // one, and goes on to the next game.
    if (!checkFileMD5(name, recorded == mFileMD5.end() ? "" : recorded->second)) {
        settleIdle(gameId);
        status.setUpdateState(UpdateState::Settled);
        startLoadGame(index + 1);
        return;
    }
    // The chain is captured by value because a new scan clears updatePath, possibly before the
    // answer arrives.
    const auto unpacked = [this, gameId, index, chain, done](const base::Json& answer) {
        if (answer["status"].asInt() == phone::kTaskDone) {
            unZipGameFile(gameId, index, chain, done + 1);
            return;
        }
        // Earlier archives of the chain may already be unpacked, so the game is reloaded before
        // its installed state is asked for.
        app().reloadGame(gameId);
        app().getGameStatus(gameId).failUnzip(app().isGameInstalled(gameId));
        startLoadGame(index + 1);
    };
    MyUnzip().unzip("update", update::unpackName(name), "", {*this, unpacked});
}

// Ends the unpacking state that loadGames() began with setUnZipProgress(0), for a game whose
// backup or digest check failed.
void GameVersionManager::settleIdle(int gameId) {
    // Idle, and installed only when a version of the package is there to be played.
    LobbyGame& status = app().getGameStatus(gameId);
    status.setProgress(LobbyGame::kComplete);
    status.setStatus(app().isGameInstalled(gameId) ? GameStatus::Installed : GameStatus::NotInstalled);
    status.setUnzipDiskFile(true);
}

} // namespace hall
