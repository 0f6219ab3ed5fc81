#pragma once

#include "ui/button.h"

#include <functional>
#include <string>

namespace hall {
class LobbyGame;
}

namespace screens {

/// One game's tile in the lobby: its picture and name, a room choice, and the progress of its package.
/// What it shows comes from the game's status record, which every tile of the game shares.
class LobbyGameButton : public ui::Button {
public:
    LobbyGameButton(int gameId, bool big);

    void setOnClickButton(std::function<void(LobbyGameButton&)> handler) { m_onClick = std::move(handler); }
    void setOnChooseRoom(std::function<void(LobbyGameButton&)> handler) { m_onChoose = std::move(handler); }

    int getGameId() const;
    bool isBig() const { return m_big; }
    core::DrawingBase& content() const { return *m_content; }

private:
    void checkIcon(int gameId);
    void showInstallStatus(int gameId);
    std::string iconName(int gameId) const;
    void showStatus();
    void showProgress(int percent);
    bool mayEnter() const;

    hall::LobbyGame& m_record;
    bool m_big;
    core::DrawingBase* m_content = nullptr;
    core::Vec2 m_picturePlace{};
    float m_barWidth = 0;
    core::Vec2 m_busyPlace{}; ///< where the busy text rides, above the bar
    float m_statusSize{};     ///< the busy text's size, which a small tile's failure tells smaller
    core::Size m_barMinimum{};
    std::function<void(LobbyGameButton&)> m_onClick;
    std::function<void(LobbyGameButton&)> m_onChoose;
};

/// The part of a game's icon file that a tile shows: the lower of its two frames.
core::Rect shownIconFrame(bool big);

} // namespace screens
