#pragma once

#include "base/geometry.h"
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

/// The table's past throws: the latest on the history button, and every throw since the table was seen in the panel
/// that the button draws in from the right edge, the newest on top, each with its total and whether it was small,
/// eleven or big.
class History : public core::Object {
public:
    /// `screen` holds the button, the panel and the catcher that closes it.
    explicit History(core::DrawingBase& screen);

    /// The server's list, the oldest first, in place of what shows.
    void replace(const std::vector<PastThrow>& throws);
    void add(const Dice& dice);

    /// Every throw since the table was seen, the newest first, as the panel lists them.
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
    void raiseCatcher(bool dim);
    void dropCatcher();
    void showLatest();
    void addRow(const Dice& dice);

    ui::Button& m_button;
    core::DrawingBase& m_panel;
    core::DrawingBase& m_sheet;
    ui::Button& m_catcher;
    core::DrawingBase& m_bar; ///< the user's own bar, over the catcher
    base::Color m_barColour;
    ui::ScrollView& m_rows;
    std::deque<Dice> m_throws;
    std::vector<core::DrawingBase*> m_rowNodes; ///< the panel's rows, owned by its list, the oldest first
};

} // namespace hilo
