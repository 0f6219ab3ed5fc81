#pragma once

#include "games/hilo/room/models.h"

#include <array>
#include <functional>
#include <vector>

namespace ui {
class Button;
}

namespace hilo {

class ChipFlights;

/// The 30 areas of the board with the user's and the table's stakes, the four chip buttons, double and repeat.
///
/// A tap on an area bets the selected chip on it; the server's answer books the bet. The chip buttons wear the values
/// of the room's row, and a chip the user cannot afford greys out and gives way to the dearest one that he can.
/// A chip button's picture for its value, greyed when the money does not reach it; a value without a baked picture
/// is written on a bare chip.
void drawChipButton(ui::Button& button, Chips value, bool available);

class Board : public core::Object {
public:
    /// `seatNode` is where a seat's chips fly from; null for a seat that is not on the screen.
    Board(Table& table, core::DrawingBase& root, ChipFlights& chips,
          std::function<core::DrawingBase*(int seatId)> seatNode);

    // The round's bets, told by the server
    void onBet(const BetRsp& answer);
    /// Another player's bet; `loud` sounds it, which a batch of bets does once for all of them. Whether it was shown.
    bool onOtherBet(const OtherBet& bet, bool loud = true);
    /// A snapshot's bets: the user's are his own again, the others' count on the table.
    void replay(const SeatRecord& record);

    /// The areas that the dice won, lit; the multiple shows over those on which the user won.
    void light(const std::vector<AreaRecord>& areas, const std::vector<WinTimes>& times);

    /// The round's bets are settled: this round's book becomes the one that repeat sends again.
    void closeBook();

    /// Takes every stake and light off the board, for a new round or a table shown anew.
    void clearRound();
    // Betting is over for the round: the chips and the two resend buttons rest, greyed, until the next round.
    void closeBetting();
    bool bettingClosed() const { return m_closed; }
    /// The areas alone, bare: the book and double and repeat stay as the round left them.
    void clearAreas();

    // What the croupier does at the round's end
    /// The area's chips are the house's: its figures go.
    void takeStakes(AreaId id);
    /// The win comes onto the area beside the stakes; the user's figure shows it when the bet is his.
    void payOnto(AreaId id, Chips gain, bool mine);
    /// The user's chips leave the area for his seat: their stack goes, his figure stays until the areas clear.
    void ownChipsGone(AreaId id);
    /// Where the area's chips lie.
    core::DrawingBase& betNodeOf(AreaId id) const;

    /// The value that a tap on an area bets: the selected chip's, or 0 with none selected.
    Chips selectedAnte() const;

    /// The chip buttons take the values of the room's row again, the cheapest selected, as a table chosen after the
    /// screen opened has them.
    void resetChips();

    /// Greys the chips that the money does not reach and moves the selection down to the dearest one that it does.
    void followMoney(Chips money);

    /// The user holds the bank, and bets against the table's stakes: the chips, double and repeat rest, greyed,
    /// until another takes it, when the chip that was selected shows again.
    void holdTheBank(bool holds);
    bool holdsTheBank() const { return m_holdsBank; }

    /// Heard on every tap that sends a bet: `again` for double and repeat, which send the round's book once more.
    std::function<void(bool again)> betTapped = [](bool) {};

    /// The seat that the user's own chips belong to, where he collects them; 0 for the one he sits in.
    int ownSeat = 0;
    /// The seat that stands for every player whom the table does not show, 0 where there is none: their bets count
    /// on the areas though it may hold nobody.
    int unseenSeat = 0;

    const BetArea* areaOf(AreaId id) const;
    BetArea* areaOf(AreaId id);
    const std::vector<BetArea*>& areas() const { return m_areas; }
    const BetBook& book() const { return m_book; }
    const BetBook& lastBook() const { return m_lastBook; }

private:
    void wireArea(BetArea& model, ui::Button& button, core::DrawingBase& figures, core::DrawingBase& glow);
    /// The chip button that the value was bet from: the first that wears it, else the last.
    const core::DrawingBase& chipButtonOf(Chips value) const;
    void wireChip(int index, ui::Button& button);
    void tapChip(int index);
    void sendAgain(const BetBook& book, bool& sent);
    void showSentAgain();

    Table& m_table;
    core::DrawingBase& m_root;
    ChipFlights& m_flights;
    std::function<core::DrawingBase*(int seatId)> m_seatNode;
    std::vector<BetArea*> m_areas;          ///< in the board's order
    std::vector<core::DrawingBase*> m_bets; ///< each area's `view_bet`, in the same order
    std::array<Bet*, 4> m_chips{};
    BetBook m_book;
    BetBook m_lastBook;
    bool m_doubled = false;  ///< double has sent the book this round
    bool m_repeated = false; ///< repeat has
    bool m_holdsBank = false;
    bool m_closed = false;
    Chips m_money = 0; ///< what the chips were last greyed for
};

} // namespace hilo
