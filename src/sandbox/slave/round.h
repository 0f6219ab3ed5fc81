#pragma once

#include "games/slave/protocol/broadcasts.h"
#include "games/slave/rules/beats.h"
#include "games/slave/rules/tribute.h"

#include <optional>
#include <vector>

namespace sandbox::slave {

using namespace ::slave;

/// The error byte of a refused play.
enum class PlayError : std::int8_t { None, OutOfTurn, NotHeld, NoShape, TooLow, WithoutThreeOfClubs, CannotPass };

/// The play of one round, from the first lead to the last rank. It knows no clock, no connection and no chips; the
/// exchange is over before it begins. Seats are indexed 0 to 3 and play goes round them in `direction`.
class Round {
public:
    struct Setup {
        Hands hands;
        int leader = 0;
        Direction direction = Direction::Clockwise;
        bool opensMatch = false;              ///< the first play holds the 3 of clubs
        std::optional<Ranks> firstRoundRanks; ///< in the last round of a match: its king may be dethroned
        int times = 1;                        ///< the multiplier so far in the match
    };

    explicit Round(Setup setup);

    /// A refused play or pass changes nothing.
    PlayError play(int seat, const Cards& cards);
    PlayError pass(int seat);

    int current() const { return m_turn; }
    bool over() const { return m_over; }
    bool leads() const { return m_table.empty(); }
    const Cards& table() const { return m_table; }
    int tableOwner() const { return m_owner; }
    const Hands& hands() const { return m_hands; }
    const Ranks& ranks() const { return m_ranks; }
    bool hasPassed(int seat) const { return m_passed[seat]; }
    bool mustOpenWithThree() const { return m_setup.opensMatch && m_plays == 0; }
    int times() const { return m_times; }
    Direction direction() const { return m_setup.direction; }

private:
    bool active(int seat) const { return m_ranks[seat] == Rank::None; }
    int next(int seat) const;
    void moveTurn();
    void newTrick(int leader);
    void rank(int seat);
    void finishIfDecided();

    Setup m_setup;
    Hands m_hands;
    Ranks m_ranks{};
    std::array<bool, kSeats> m_passed{};
    Cards m_table;
    int m_owner = -1;
    int m_turn = 0;
    int m_plays = 0;
    int m_times = 1;
    bool m_over = false;
};

/// The rank that the next player out earns: the best that nobody holds yet.
Rank nextRank(const Ranks& ranks);

} // namespace sandbox::slave
