#pragma once

#include "games/mixed_ten/rules/pairs.h"
#include "table/widgets/card_face.h"

namespace mixed_ten {

/// Where a card stands in the player's hand.
enum class CardState {
    Unset = 0,
    Normal = 1,         ///< lying in the row
    NormalSelected = 2, ///< the finger went down on a lying card
    Popup = 3,          ///< raised: the card that the discard button plays
    PopupSelected = 4,  ///< the finger went down on a raised card
    Dragging = 5,       ///< following the finger
    Waiting = 6,        ///< dropped beyond the discard line, until the server's discard comes
    End = 7,            ///< discarded: it leaves the hand
};

/// The measures of the table's cards and of the hand's row, in design units.
struct CardConfig {
    static constexpr float width = 103;
    static constexpr float height = 131;
    static constexpr float topY = 575;       ///< the top edge of the hand's row
    static constexpr float leftX = 90;       ///< the row's centre stands this far right of the canvas centre
    static constexpr float firstCardX = 290; ///< the span that sets the spacing
    static constexpr float lastCardX = 1100;
    static constexpr float space = 120; ///< between the left edges of neighbours, at the least and at the most
    static constexpr float spaceMax = 120;
    static constexpr float upCardY = 18;   ///< how far a raised card stands above the row
    static constexpr float cardLine = 560; ///< a finger above it drags a card, and a release above it discards
};

/// A card face up on the Mixed Ten table: in the hand, on the discard pile, as the wild card or in flight. It wears
/// the wild, dead and tip badges, a selection overlay, and the state that the hand gives it.
class CardNode : public table::CardFace {
public:
    static constexpr core::Size kFace{95, 130};

    explicit CardNode(Card card);

    Card card() const { return m_card; }

    /// Becomes another card in place. A byte that is no card leaves the face as it was.
    void createFromOld(Card card);

    /// The badges of the deal's wild value, shown or taken away.
    void showWildMarks(Wild wild);
    void showWildFlag(bool show) { showBadge(kWild, show); }
    void showDisFlag(bool show) { showBadge(kDead, show); }
    /// A card that follows the finger hides its tip until it is put down.
    void showTipsFlag(bool show);
    bool badgeShown(std::string_view name) const;
    /// A card laid over this one hides its corner: the wild and dead badges that stand there leave the sight, and
    /// whoever covers the card shows them elsewhere.
    void setCornerCovered(bool covered);
    /// Shown, and not under a card laid over this one.
    bool badgeInSight(std::string_view name) const;

    /// White when enabled, grey when not.
    void setEnable(bool enable);
    bool getEnable() const { return m_enable; }

    /// Whether the card's owner lets it be taken: the discard pile lets only its top card go.
    void setClickAble(bool clickAble) { m_clickAble = clickAble; }
    bool getClickAble() const { return m_clickAble; }

    /// A raise that is under way stops where it is, and the card keeps the place that it was given.
    void setCardStatus(CardState state);
    CardState getCardStatus() const { return m_state; }
    CardState getLastCardStatus() const { return m_lastState; }

    /// Moves the card up or down by `offset` in 60 ms.
    void addPopupAnim(float offset);

    void setCardSelected(bool selected);
    bool isCardSelected() const { return m_selected; }

    /// Set by the hand for a card that its next redraw places again.
    bool stateChange = false;

    static constexpr std::string_view kWild = "img_wild";
    static constexpr std::string_view kDead = "img_dead";
    static constexpr std::string_view kTip = "img_tip";

private:
    void draw();
    void showBadge(std::string_view name, bool show);

    Card m_card;
    CardState m_state = CardState::Unset;
    CardState m_lastState = CardState::Unset;
    bool m_tipped = false;
    bool m_cornerCovered = false;
    bool m_enable = true;
    bool m_clickAble = true;
    bool m_selected = false;
};

} // namespace mixed_ten
