#pragma once

#include "games/mixed_ten/room/card_flights.h"
#include "games/mixed_ten/room/discard_pile.h"
#include "games/mixed_ten/room/hand_card_ui.h"
#include "games/mixed_ten/room/models.h"

#include <functional>

namespace hall {
class BaseController;
}

namespace ui {
class Button;
}

namespace mixed_ten {

/// A turn's button, live or out of reach. Out of reach it takes the grey art and its word dims with it, so that a
/// button the player cannot use yet never reads as a grey one he could.
void setActionEnable(ui::Button& button, bool enable);

/// A hand from the deal to the last discard: the wild card and its flip, the user's cards, the turn and its clock,
/// the draws and discards of everyone with their flights, the discard pile, the win tip and the user's buttons. The
/// server decides every move; this sends the requests and draws what the broadcasts say.
class HandPlay : public core::Object {
public:
    struct Hooks {
        /// Where a seat shows on the screen, for the cards that fly to and from it.
        std::function<core::Vec2(int seatId)> seatPos;
    };

    HandPlay(hall::BaseController& screen, Table& table, Hooks hooks);

    /// A new hand: the last one's cards go, the new pile shows empty and the win button goes grey.
    void startHand();
    void onDealBegun(const DealBegun& deal);
    void onHandDealt(const HandDealt& dealt);
    /// A turn the server announces, or one that a snapshot brings back, whose clock then runs from the time left.
    void onTurnBegun(const TurnBegun& turn);
    void onDrew(const Drew& drew);
    void onDiscarded(const Discarded& discarded);
    void onWinTips();

    /// The middle of the table is cleared: wild card, pile, new pile, buttons, clock, hints and rings. The seats, the
    /// hand and the pot stay.
    void clearGame();

    /// The auto-play bar lies over the table: the turn's buttons, the draw hints and the discard tips over the hand
    /// hide beneath it until it goes.
    void setCovered(bool covered);

    /// The badges over the cards that the hand would best throw; the auto-play bar keeps them hidden while it stays.
    void showDiscardTips(bool wanted);

    /// A running hand that a snapshot shows: the wild card, the pile and the new pile, and the user's cards if any.
    void restore(const TableSnapshot& snapshot, const CardList& myCards);

    /// The user's own cards go, and with them the raised card and the discard button.
    void removeMyCards();

    HandCardUI& hand() const { return m_hand; }
    DiscardPile& pile() const { return m_pile; }
    /// Counts each new set of the user's cards, so that what was meant for one hand leaves a later one alone.
    int handNumber() const { return m_handNumber; }

    /// Cards are still on their way somewhere.
    bool cardsInFlight() const;
    /// The wild card's face in its holder; none before the first deal.
    const CardNode* wildCardNode() const { return m_wildCard; }

    /// A table drawn anew from a snapshot names no win: the server tips one again when the hand in play holds it,
    /// and a player who missed the next hand's start still has the last hand's lit.
    void forgetWinTip() { setWinEnable(false); }

    /// Seconds left on the turn clock, for tests and the robot.
    int clockSeconds() const { return m_clockSeconds; }
    /// The clock beside the seat whose turn it is, made at the first turn and kept hidden; none before.
    core::DrawingBase* clock() const { return m_clockNode; }
    /// Beside a seat, toward the middle of the table.
    core::Vec2 getClockPos(int seatId) const;

private:
    bool isMine(int uid) const;
    void showHandCard(const CardList& cards, bool isReconnect);
    void showWildCard(Card card, bool visible);
    void playWildCardAnim(Card card);
    void onInCard(Card card, DrawFrom where);
    void playInCardAnim(CardNode& node, DrawFrom where);
    void playDisCardAnim(CardNode* node, Card card);
    void playOthersGetCardAnim(const Drew& drew, core::Vec2 from);
    void playOthersDisCardAnim(Card card, int seatId);
    void setTipsVisible(bool wanted);
    void showButtons(bool shown);
    void showHolders(bool shown);
    void setWinEnable(bool enable);
    void playClockAnim(int totalSeconds, int seatId);
    void hideClock();
    void tickClockFace();
    void afterOwnDraw();
    void sendDiscard(Card card);
    core::Vec2 newPilePoint() const;

    template <class Flight>
    Flight& flight(Flight*& kept);

    hall::BaseController& m_screen;
    Table& m_table;
    Hooks m_hooks;
    HandCardUI& m_hand;
    DiscardPile& m_pile;
    CardNode* m_wildCard = nullptr;
    core::Weak<CardNode> m_popupCard;
    EvertCardAnim* m_evertCardAnim = nullptr;
    InCardAnim* m_inCardAnim = nullptr;
    OtherGetCardAnim* m_otherGetCardAnim = nullptr;
    OtherDisCardAnim* m_otherDisCardAnim = nullptr;
    int m_ownDiscardsFlying = 0;
    bool m_covered = false;
    bool m_buttonsShown = false;
    bool m_tipsShown = false;
    bool m_discardTipsShown = false;
    int m_handNumber = 0;
    core::Timer m_clock;
    core::DrawingBase* m_clockNode = nullptr;
    int m_clockSeconds = 0;
    int m_clockTicks = 0;
};

} // namespace mixed_ten
