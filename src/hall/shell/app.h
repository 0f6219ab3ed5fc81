#pragma once

#include "core/service.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hall {

class BaseGame;
class LobbyGame;

/// The version of a package that is not installed.
constexpr int kNoPackageVersion = 100;

/// The id under which the hall's own download has a status record.
constexpr int kHallStatusId = 0;

/// The running hall: its first screen, the games and their packages, and the usage reports.
class App : public core::Object {
public:
    using GameFactory = core::Owned<BaseGame> (*)();

    App();
    ~App() override;

    /// Changes to the load screen.
    void run();

    void onSocketConnected();
    void onSocketTimeOut();
    void onSocketSendError();

    /// While a game's room is on screen.
    bool isInRoom() const;

    /// While a hand is being played.
    bool isInGame() const;

    /// Gives the package of an install path, such as "dummy" or "hilo/dealer", its code.
    template <class Game>
    void registerGame(std::string path) {
        m_gameFactories[std::move(path)] = []() -> core::Owned<BaseGame> { return core::make<Game>(); };
    }

    /// The lobby's games as the login answer lists them.
    std::vector<int> getGameIds() const;

    // These are empty for a game that is not listed. A path that would leave the scripts folder counts as none.
    std::string getGameInstallPath(int gameId) const;
    std::string getGameIconUrl(int gameId) const;
    std::string getGameUpdateZipUrl(int gameId) const;

    bool isGameInstalled(int gameId) const;
    int getGameCurVersion(int gameId) const;
    int getHallVersion() const;

    /// The game's object, built when first asked for; null when its package is not installed.
    BaseGame* getGame(int gameId);

    /// Replaces the game's object, after its package was updated.
    void reloadGame(int gameId);

    /// The same record for the whole run.
    LobbyGame& getGameStatus(int gameId);

    /// True when the stored room list is of `curVersion` or later; otherwise it asks for the list.
    bool checkAndDownloadRoomList(int gameId, int curVersion);

    void postFrontStaticstics(std::string_view event);
    void staticstics(std::string_view event);

private:
    std::map<std::string, GameFactory> m_gameFactories;
    std::map<int, core::Scoped<BaseGame>> m_games;
    std::map<int, std::unique_ptr<LobbyGame>> m_statuses;
};

inline App& app() {
    return core::service<App>();
}

} // namespace hall
