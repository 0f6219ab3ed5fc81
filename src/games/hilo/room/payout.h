#pragma once

#include "games/hilo/room/models.h"

#include <functional>

namespace hilo {

class Board;
class ChipFlights;

/// The round's end on the table, after the bowl is lifted: the croupier takes the chips of the losing areas, pays
/// chips onto the winning ones, the players collect theirs and see what they gained, and the result is told.
///
/// Each stage starts the next. A new round or a table shown anew cancels what has not started.
class Payout : public core::Object {
public:
    struct Hooks {
        std::function<core::DrawingBase*(int seatId)> seatNode; ///< null for a seat not on the screen
        std::function<void()> paid; ///< the players have their chips: the round's money goes on the seats
        std::function<void(const GameEnd&)> result; ///< the end of the chain
        /// Where the lost stakes go and the wins come from: the croupier's, unless a player holds the bank.
        std::function<core::DrawingBase&()> bank{};
    };

    Payout(Table& table, Board& board, ChipFlights& chips, core::DrawingBase& root, Hooks hooks);

    void start(const GameEnd& end);
    void cancel();
    bool running() const { return m_end.has_value(); }

    static constexpr base::Millis kTakeTime = 2000ms;
    static constexpr base::Millis kPayTime = 1500ms;
    static constexpr base::Millis kCollectTime = 1500ms;
    static constexpr base::Millis kExpTime = 700ms;

private:
    void takeLosers();
    void payWinners();
    void collect();
    void showExperience();
    void finish();
    core::DrawingBase& bank() const;

    Table& m_table;
    Board& m_board;
    ChipFlights& m_chips;
    core::DrawingBase& m_root;
    Hooks m_hooks;
    std::optional<GameEnd> m_end;
    core::Timer m_stage;
    core::Timer m_sound;
};

} // namespace hilo
