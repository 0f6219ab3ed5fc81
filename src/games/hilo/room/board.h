#pragma once

#include "games/hilo/room/models.h"

#include <array>
#include <vector>

namespace ui {
class Button;
}

namespace hilo {

/// The 30 areas of the board with the user's and the table's stakes, the four chip buttons, double and repeat.
///
/// A tap on an area bets the selected chip on it; the server's answer books the bet. The chip buttons wear the values
/// of the room's row, and a chip the user cannot afford greys out and gives way to the dearest one that he can.
class Board : public core::Object {
public:
    Board(Table& table, core::DrawingBase& root);

    // The round's bets, told by the server
    void onBet(const BetRsp& answer);
    void onOtherBet(const OtherBet& bet);
    /// A snapshot's bets: the user's are his own again, the others' count on the table.
    void replay(const SeatRecord& record);

    /// The areas that the dice won, lit; the multiple shows over those on which the user won.
    void light(const std::vector<AreaRecord>& areas, const std::vector<WinTimes>& times);

    /// The round's bets are settled: this round's book becomes the one that repeat sends again.
    void closeBook();

    /// Takes every stake and light off the board, for a new round or a table shown anew.
    void clearRound();

    /// The value that a tap on an area bets: the selected chip's, or 0 with none selected.
    Chips selectedAnte() const;

    /// Greys the chips that the money does not reach and moves the selection down to the dearest one that it does.
    void followMoney(Chips money);

    const BetArea* areaOf(AreaId id) const;
    const std::vector<BetArea*>& areas() const { return m_areas; }
    const BetBook& book() const { return m_book; }
    const BetBook& lastBook() const { return m_lastBook; }

private:
    void wireArea(BetArea& model, ui::Button& button, core::DrawingBase& glow);
    void wireChip(int index, ui::Button& button);
    void tapChip(int index);
    void sendAgain(const BetBook& book, bool& sent);
    void showSentAgain();

    Table& m_table;
    core::DrawingBase& m_root;
    std::vector<BetArea*> m_areas; ///< in the board's order
    std::array<Bet*, 4> m_chips{};
    BetBook m_book;
    BetBook m_lastBook;
    bool m_doubled = false;  ///< double has sent the book this round
    bool m_repeated = false; ///< repeat has
};

} // namespace hilo
