#pragma once

#include "base/chips.h"

#include <string>

namespace core {
class DrawingBase;
}

namespace ui {
class ScrollView;
}

namespace screens {

/// The share of wins, rounded up: "0%" before the first game.
std::string winRate(int wins, int losses);

/// Adds a player's row for one game under the rows already in `list`: its name and icon, closed. Its `btn_detail`
/// is for the owner to wire, usually to toggleGameStatRow().
core::DrawingBase& addGameStatRow(ui::ScrollView& list, int gameId);

/// A line under the rows while a game of the hall is not open yet, saying that its results will show here once it is,
/// so that a short list does not look unfinished. It goes in after the rows, and stacks with them.
void addClosedGamesNote(ui::ScrollView& list);

/// Opens or closes the row, stacks the list's rows again and brings the row into view.
void toggleGameStatRow(ui::ScrollView& list, core::DrawingBase& row);

/// Games played, the share of wins and the largest win.
void fillGameStats(core::DrawingBase& row, int wins, int losses, base::Chips maxWin);

} // namespace screens
