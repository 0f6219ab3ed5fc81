/*
 * Runs the hall's side of the games: it logs in when the socket connects, answers questions about
 * the lobby's packages, and builds game objects. Package facts are looked up in the login answer's
 * game list on each call, so they follow that list. The cleaned install path ties the parts
 * together: it locates the version file and is the key under which registerGame() stored the
 * factory. Game objects and status records are made on first request and kept by id.
 */
#include "hall/shell/app.h"

#include "base/files.h"
#include "common/string_tables.h"
#include "core/engine_io.h"
#include "core/logging.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "hall/bridge/native_event.h"
#include "hall/data/lobby_game.h"
#include "hall/data/room_config.h"
#include "hall/data/room_state.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/socket_mgr.h"
#include "hall/shell/base_game.h"

#include <algorithm>

namespace hall {

using base::Json;

namespace {

constexpr auto kLog = core::overridePrint("App");
constexpr int kDealerGameId = 1009;

// An id that is not listed gives a default GamePackage, so callers read its default fields and
// need no check of their own.
GamePackage packageOf(int gameId) {
    const std::vector<GamePackage>& games = MyUserData().getLobbyGames();
    const auto found = std::ranges::find(games, gameId, &GamePackage::gameid);
    return found == games.end() ? GamePackage{} : *found;
}

/// The content of a folder's version file: the update folder's before the installed one.
std::optional<std::string> readVersionFile(const std::string& folder) {
    return core::engineIo().paths.readScript(folder.empty() ? "version" : base::joinPath(folder, "version"));
}

// A folder without a version file yields the fallback kNoPackageVersion, 100.
int versionIn(const std::string& folder) {
    return Json(readVersionFile(folder)).asInt(kNoPackageVersion);
}

} // namespace

App::App() {
    nativeEvent().vantrelAd(AdEvent::Start, "start");
}

// Defined here because the header only forward-declares LobbyGame, and destroying the unique_ptr
// records needs the complete type.
App::~App() = default;

void App::run() {
    StateChange::changeState(States::Load);
}

void App::onSocketConnected() {
    sendHallLogin();
    GameSocketMgr().startHeartBeat();
}

void App::onSocketTimeOut() {
    kLog.info("the hall socket timed out");
}

void App::onSocketSendError() {
    kLog.info("a packet is lost: the hall socket is not open");
}

bool App::isInRoom() const {
    return StateChange::currentState() == States::GameRoom;
}

bool App::isInGame() const {
    return G_RoomCfg().getIsPlaying();
}

std::vector<int> App::getGameIds() const {
    std::vector<int> ids;
    for (const GamePackage& game : MyUserData().getLobbyGames())
        ids.push_back(game.gameid);
    return ids;
}

// Trailing slashes go first, so "hilo/dealer/" finds the factory registered as "hilo/dealer". An
// unlisted game and a rejected path both come out empty, which callers take as having no package.
std::string App::getGameInstallPath(int gameId) const {
    std::string path = packageOf(gameId).path;
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return base::isSafeRelativePath(path) ? path : std::string();
}

std::string App::getGameIconUrl(int gameId) const {
    return packageOf(gameId).icon;
}

std::string App::getGameUpdateZipUrl(int gameId) const {
    return packageOf(gameId).updateZipUrl;
}

// On the desktop a usable path is enough; elsewhere the package must also have a version file.
bool App::isGameInstalled(int gameId) const {
    const std::string path = getGameInstallPath(gameId);
    return !path.empty() && (core::runtime().engine().platform() == engine::Platform::Desktop || readVersionFile(path));
}

// The check for an empty path matters: versionIn("") would read the hall's own version file and
// report that as the game's.
int App::getGameCurVersion(int gameId) const {
    const std::string path = getGameInstallPath(gameId);
    return path.empty() ? kNoPackageVersion : versionIn(path);
}

int App::getHallVersion() const {
    return versionIn("");
}

// A failed build leaves the slot empty, so the next call tries again. A game built before its room
// list arrived gets another initRoom() on each call until the list is ready. The App owns the
// result, and reloadGame() may replace it.
BaseGame* App::getGame(int gameId) {
    if (!m_games[gameId])
        reloadGame(gameId);
    BaseGame* game = m_games[gameId].get();
    if (game && !game->isRoomListReady())
        game->initRoom();
    return game;
}

// Both early returns leave an object built earlier in place.
void App::reloadGame(int gameId) {
    if (!isGameInstalled(gameId))
        return;
    // The path is the server's word, so a package without code in this build is no fault of the program.
    const auto factory = m_gameFactories.find(getGameInstallPath(gameId));
    if (factory == m_gameFactories.end()) {
        kLog.info("game {} has no code in this build", gameId);
        return;
    }
    // The package may have been unpacked since the start, with texts of its own.
    common::loadStringTables();
    BaseGame& game = own(factory->second());
    m_games[gameId] = game;
    game.initRoom();
}

LobbyGame& App::getGameStatus(int gameId) {
    std::unique_ptr<LobbyGame>& status = m_statuses[gameId];
    if (!status)
        status = std::make_unique<LobbyGame>();
    return *status;
}

// False means that a request was sent, not that it failed; the caller has to ask again once the
// list is stored.
bool App::checkAndDownloadRoomList(int gameId, int curVersion) {
    if (MyRoomConfig().isCurrent(gameId, curVersion))
        return true;
    httpModule().setGateway(WebCommand::GET_ROOM_LIST, gameId);
    const auto command = gameId == kDealerGameId ? WebCommand::GET_DEALER_ROOM_LIST : WebCommand::GET_ROOM_LIST;
    httpModule().execute(command, Json::object(), Earlier::Keep);
    return false;
}

// An event "x" goes out as {"reportData": [{"id": "x"}]}.
void App::postFrontStaticstics(std::string_view event) {
    httpModule().execute(WebCommand::FRONTSTATISTICS, {{"reportData", Json::array({Json{{"id", event}}})}},
                         Earlier::Keep);
}

void App::staticstics(std::string_view event) {
    httpModule().execute(WebCommand::UPDATE_GAME_EVENT, {{"eventName", event}});
}

} // namespace hall
