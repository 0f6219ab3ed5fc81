#pragma once

#include "core/object.h"
#include "games/hilo/protocol/snapshots.h"

#include <deque>
#include <functional>

namespace core {
class DrawingBase;
}

namespace ui {
class Button;
class ScrollView;
} // namespace ui

namespace hilo {

/// The last rounds' dice, the newest first, each with its total and whether it was small, eleven or big: the latest on
/// the history button, the few before it in the strip beside the board, and every throw since the table was seen in
/// the panel that the button draws in from the right edge.
class History : public core::Object {
public:
    /// The latest and those that the strip holds below it.
    static constexpr std::size_t kShown = 7;

    /// `screen` holds the button, the strip, the panel and the catcher that closes it.
    explicit History(core::DrawingBase& screen);

    /// The server's list, the oldest first, in place of what shows.
    void replace(const std::vector<PastThrow>& throws);
    void add(const Dice& dice);

    /// The newest first, as many as the button and the strip show.
    const std::deque<Dice>& throws() const { return m_throws; }
    bool panelOpen() const;
    /// How many throws the panel lists.
    std::size_t rowCount() const { return m_rowNodes.size(); }

    void openPanel();
    void closePanel();

    /// Shows the catcher for a tip of the room's own that a tap anywhere puts away.
    void showCatcher();
    /// The room's own tip, which the catcher puts away before the panel: true when it took the tap.
    std::function<bool()> catcherFirst;

private:
    void showLatest();
    void showStrip();
    void addRow(const Dice& dice);

    ui::Button& m_button;
    core::DrawingBase& m_strip;
    core::DrawingBase& m_panel;
    core::DrawingBase& m_sheet;
    ui::Button& m_catcher;
    ui::ScrollView& m_rows;
    std::deque<Dice> m_throws;
    std::vector<core::DrawingBase*> m_rowNodes; ///< the panel's rows, owned by its list, the oldest first
};

} // namespace hilo
