#pragma once

#include "games/slave/rules/card.h"

#include <array>
#include <cstdint>
#include <optional>

// The ranks the finishers earn, the tribute they owe at the start of the next round, and what a match pays.
namespace slave {

inline constexpr int kSeats = 4;
inline constexpr int kHandSize = 13;

/// In the order the players empty their hands.
enum class Rank : std::int8_t { None = 0, King = 1, Queen = 2, People = 3, Slave = 4 };

/// What a seat owes in the exchange: the king returns 2 cards of his choice and the queen 1; the people hand over
/// their highest card and the slave his 2 highest.
int tributeOf(Rank rank);

/// The rank of the n-th player out, counting from 1.
Rank rankOfFinisher(int place);

/// The round's points for a rank; a round's points add up to nothing.
int pointsOf(Rank rank);

/// Seats indexed 0 to 3 throughout.
using Hands = std::array<Cards, kSeats>;
using Ranks = std::array<Rank, kSeats>;

/// Who gave whom what in the exchange.
struct Exchange {
    Cards slaveToKing, peopleToQueen, kingToSlave, queenToPeople;
};

/// The seat of each rank in `ranks`, or nothing when a rank is missing.
std::optional<std::array<int, kSeats>> seatsByRank(const Ranks& ranks);

/// A choice of returned cards stands when it is exactly the seat's due, all from its hand as dealt.
bool validReturn(const Cards& dealt, const Cards& returned, Rank rank);

/// The exchange between the hands as dealt: the givers' highest cards go up, the returns (or, where a return is
/// missing or wrong, the returner's lowest cards) come down.
Exchange exchange(const Hands& dealt, const Ranks& ranks, const Cards& kingReturn, const Cards& queenReturn);

/// The hands once the exchange is made.
Hands afterExchange(Hands hands, const Ranks& ranks, const Exchange& made);

/// In the last round, the king of the first round who sees another seat crowned first falls to slave at once.
std::optional<int> dethroned(const Ranks& firstRound, int newKingSeat);

/// The chips a match wins or loses: its points times the stake times the multiplier. A winner pays `feePercent` of
/// his win to the table. Nobody loses more than he carries, and the winners share what the losers could pay.
struct Settlement {
    std::array<std::int64_t, kSeats> win{}; ///< before the fee
    std::array<std::int64_t, kSeats> fee{};
};

Settlement settle(const std::array<int, kSeats>& points, std::int64_t stake, int times,
                  const std::array<std::int64_t, kSeats>& carried, int feePercent);

} // namespace slave
