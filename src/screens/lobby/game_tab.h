#pragma once

#include "core/drawing_base.h"

#include <array>
#include <vector>

namespace ui {
class TabViewEx;
}

namespace screens {

class LobbyGameButton;

/// The width of a node that fills the screen, never less than the design's 1280: slides start beyond its edge.
float screenWidth(const core::DrawingBase& filling);

/// The lobby's game list: the main game on the left, and on the right four categories of small tiles in pages of
/// four. It also decides what a tap on a tile does: the quick start, or the game's own list of rooms.
class GameTab : public core::DrawingBase {
public:
    GameTab();

    void enterHallAnim();
    void initBeginnerHelpMain();
    void initBeginnerHelpOther();

    /// The category on show, counted from 1 (Recent, Card, Dice, Chess); 0 before the first.
    int selectedCategory() const { return m_selected; }
    ui::TabViewEx& pager(int category) const { return *m_pagers.at(category - 1); }

private:
    void onResized() override;

    void addMainButton(const std::vector<int>& games);
    void addRecentGame(const std::vector<int>& games);
    void addTabGameButton(const std::vector<int>& games);
    void addPrivateRoomButton(bool available);
    int addGameButton(int category, int position, int gameId, bool hot);
    core::DrawingBase& pageFor(int category, int position);
    void initButtonClick(LobbyGameButton& tile);
    void select(int category);
    void btnHideAnim(core::DrawingBase& tile, int order);
    void btnShowAnim(core::DrawingBase& tile, int order);
    void hideGuide();
    core::DrawingBase& loadGuide();

    void quickStart(LobbyGameButton& tile);
    void chooseRoom(LobbyGameButton& tile);
    bool offerRelief();

    core::DrawingBase& m_bg;
    std::array<ui::TabViewEx*, 4> m_pagers{};
    std::array<int, 4> m_counts{};
    LobbyGameButton* m_mainGameBtn = nullptr;
    core::Weak<core::DrawingBase> m_beginerHelp;
    int m_selected = 0;
};

} // namespace screens
