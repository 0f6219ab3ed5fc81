/*
 * Ranks the finishers, works out the card exchange and settles the chips. The exchange takes two
 * steps: exchange picks the cards from the hands as dealt, then afterExchange moves them, and both
 * need the same ranks. Both find their seats through seatsByRank, whose result unpacks in the
 * order king, queen, people, slave.
 */
#include "games/slave/rules/tribute.h"

#include "games/slave/rules/shapes.h"

#include <algorithm>
#include <numeric>

namespace slave {

int tributeOf(Rank rank) {
    switch (rank) {
    case Rank::King:
        return 2;
    case Rank::Queen:
        return 1;
    case Rank::People:
        return -1;
    case Rank::Slave:
        return -2;
    case Rank::None:
        break;
    }
    return 0;
}

Rank rankOfFinisher(int place) {
    return place >= 1 && place <= kSeats ? static_cast<Rank>(place) : Rank::None;
}

int pointsOf(Rank rank) {
    return tributeOf(rank);
}

std::optional<std::array<int, kSeats>> seatsByRank(const Ranks& ranks) {
    std::array<int, kSeats> seats{-1, -1, -1, -1};
    for (int seat = 0; seat < kSeats; ++seat) {
        // Rank None gives index -1, and a repeated rank finds its slot taken. Four seats that pass
        // both tests must fill all four slots.
        const int index = static_cast<int>(ranks[seat]) - 1;
        if (index < 0 || index >= kSeats || seats[index] >= 0)
            return std::nullopt;
        seats[index] = seat;
    }
    return seats;
}

bool validReturn(const Cards& dealt, const Cards& returned, Rank rank) {
    // The people and the slave have a negative due, which no size can equal, so only the king's
    // and the queen's choices can pass with cards in them.
    return static_cast<int>(returned.size()) == tributeOf(rank) && holdsAll(dealt, returned);
}

Exchange exchange(const Hands& dealt, const Ranks& ranks, const Cards& kingReturn, const Cards& queenReturn) {
    const auto seats = seatsByRank(ranks);
    if (!seats)
        return {};
    const auto [king, queen, people, slave] = *seats;
    const auto returned = [&](int seat, const Cards& chosen, Rank rank) {
        return validReturn(dealt[seat], chosen, rank) ? chosen : lowestCards(dealt[seat], tributeOf(rank));
    };
    return {highestCards(dealt[slave], 2), highestCards(dealt[people], 1), returned(king, kingReturn, Rank::King),
            returned(queen, queenReturn, Rank::Queen)};
}

Hands afterExchange(Hands hands, const Ranks& ranks, const Exchange& made) {
    const auto seats = seatsByRank(ranks);
    if (!seats)
        return hands;
    const auto [king, queen, people, slave] = *seats;
    const auto move = [&hands](int from, int to, const Cards& cards) {
        hands[from] = without(hands[from], cards);
        // Received cards go to the end, so the hands come back unsorted.
        hands[to].insert(hands[to].end(), cards.begin(), cards.end());
    };
    move(slave, king, made.slaveToKing);
    move(people, queen, made.peopleToQueen);
    move(king, slave, made.kingToSlave);
    move(queen, people, made.queenToPeople);
    return hands;
}

std::optional<int> dethroned(const Ranks& firstRound, int newKingSeat) {
    const auto oldKing = std::ranges::find(firstRound, Rank::King);
    if (oldKing == firstRound.end())
        return std::nullopt;
    const int seat = static_cast<int>(oldKing - firstRound.begin());
    return seat == newKingSeat ? std::nullopt : std::optional(seat);
}

Settlement settle(const std::array<int, kSeats>& points, std::int64_t stake, int times,
                  const std::array<std::int64_t, kSeats>& carried, int feePercent) {
    Settlement result;
    std::int64_t paid = 0, owed = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        // A multiplier below 1 counts as 1.
        const std::int64_t due = std::int64_t{points[seat]} * stake * std::max(times, 1);
        if (due < 0) {
            // A negative balance counts as 0, so such a seat loses nothing.
            result.win[seat] = -std::min(-due, std::max<std::int64_t>(carried[seat], 0));
            paid -= result.win[seat];
        } else {
            result.win[seat] = due;
            owed += due;
        }
    }
    // A second pass, because the shares need both totals. With points 2, 1, -1, -2, a stake of 100
    // and a slave who carries only 50, paid is 150 and owed 300: the king gets 200 * 150 / 300 =
    // 100 and the queen 50. Division rounds down.
    for (int seat = 0; seat < kSeats; ++seat) {
        if (result.win[seat] <= 0)
            continue;
        // Short losers leave the winners less, in proportion to what each was owed.
        if (paid < owed)
            result.win[seat] = result.win[seat] * paid / owed;
        // The fee is taken on the win after any reduction, and win itself stays gross.
        result.fee[seat] = result.win[seat] * feePercent / 100;
    }
    return result;
}

} // namespace slave
