#pragma once

#include "core/object.h"
#include "games/dummy/room/card_view.h"
#include "games/dummy/room/models.h"

#include <functional>
#include <optional>
#include <string_view>

namespace ui {
class Image;
}

namespace dummy {

class BtnLightAnim;
class TableMelds;

/// The user's part of a turn: the buttons that each phase shows, what each of them sends, the hints and the sort.
///
/// The server decides every move. The panel shows and hides buttons, checks only that cards are lifted, and sends the
/// request; the server's broadcast then changes the table and moves the phase on.
class ActionPanel : public core::Object {
public:
    ActionPanel(Table& table, CardRow& hand, CardRow& pile, const TableMelds& melds);

    /// Heard when a hint has changed what the table shows beyond the buttons: the lifted cards or the danger marks.
    std::function<void()> changed;

    /// Enters a phase of the user's turn, the one it is in too: the rows that the phase clears put their cards down.
    void enter(Section section);
    /// The buttons that the table last asked for; a light stays on until the hand is laid out again.
    void show();
    /// Every button goes while the panel stays, and the phase is kept: the next phase brings its buttons back.
    void hideButtons();
    /// The panel goes and the phase stays.
    void putAway();
    /// While the server plays for the user its cover takes the buttons away, whatever the phase; they come back with
    /// the hand, as the phase has them then.
    void setCovered(bool covered);
    /// Builds the current selection anew from what the two rows have lifted: the hand's cards in row order, then the
    /// pile's. The buttons check and send only this.
    void setOnInCardFromDis();
    /// The current selection as last built; absent until first built.
    const std::optional<CardList>& curSelectCards() const { return m_curSelectCards; }
    /// The hint advised a discard: the hand shows which cards would feed somebody, until the phase changes or the
    /// cards are put down.
    bool dangerShown() const { return m_dangerShown; }

private:
    Section section() const { return m_table.onlineData.getMySection(); }
    /// The hand's part of the current selection.
    CardList selectedInHand() const;
    void getCardFromDis();
    void meld();
    void layOff();
    void discard();
    void knockOnce();
    void sortHand();
    void showHints();
    void putDown();
    void onSelectionChanged();
    void onHandLaidOut();
    void onSectionSet(Section phase);
    void showButtons(Section phase);
    void setPanelShown(bool shown);
    void showLight(Light light);
    void hideLights();
    /// The suggestion this tap selects; repeated taps cycle through them until the phase changes.
    const CardList& nextTip(const MeldList& tips);
    /// Tells the player over the hint button that no hints are left.
    void playTipsToastAnim();

    Table& m_table;
    CardRow& m_hand;
    CardRow& m_pile;
    const TableMelds& m_melds;
    BtnLightAnim* m_buttonLight = nullptr;
    std::optional<CardList> m_curSelectCards;
    std::size_t m_tipsTurnNum = 1;
    bool m_dangerShown = false;
    bool m_panelShown = false;
    float m_panelLeft = 0; ///< where the layout puts the panel, whose row of buttons is centred from there
    bool m_covered = false;
    ui::Image* m_tipsToast = nullptr;
    core::Timer m_tipsToastClock;
};

} // namespace dummy
