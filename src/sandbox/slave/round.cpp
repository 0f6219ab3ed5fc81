/*
 * Keeps one round of play: whose turn it is, what lies on the table, who has passed and who holds
 * which rank. play() and pass() refuse a wrong move before changing anything. A good play updates
 * hand and table, ranks an emptied hand, checks for the end, and only then moves the turn. The
 * round is over when at most one seat is still active.
 */
#include "sandbox/slave/round.h"

#include <algorithm>

namespace sandbox::slave {

namespace {

PlayError errorOf(Refusal refusal) {
    switch (refusal) {
    case Refusal::None:
        return PlayError::None;
    case Refusal::NotYourTurn:
        return PlayError::OutOfTurn;
    case Refusal::NotHeld:
        return PlayError::NotHeld;
    case Refusal::NoShape:
        return PlayError::NoShape;
    case Refusal::TooLow:
        return PlayError::TooLow;
    case Refusal::WithoutThreeOfClubs:
        return PlayError::WithoutThreeOfClubs;
    case Refusal::CannotPass:
        return PlayError::CannotPass;
    }
    return PlayError::NoShape;
}

} // namespace

// Takes the first rank in finishing order that nobody holds, so one given out early by rank() is
// skipped.
Rank nextRank(const Ranks& ranks) {
    for (int place = 1; place <= kSeats; ++place) {
        if (std::ranges::find(ranks, rankOfFinisher(place)) == ranks.end())
            return rankOfFinisher(place);
    }
    return Rank::None;
}

Round::Round(Setup setup) : m_setup(std::move(setup)), m_hands(m_setup.hands), m_turn(m_setup.leader) {
    // At least 1, since a 0 would stay 0 through every doubling.
    m_times = std::max(m_setup.times, 1);
}

PlayError Round::play(int seat, const Cards& cards) {
    if (m_over || seat != m_turn)
        return PlayError::OutOfTurn;
    if (const PlayError error = errorOf(judgePlay(m_hands[seat], cards, m_table, mustOpenWithThree()));
        error != PlayError::None)
        return error;
    m_hands[seat] = without(m_hands[seat], cards);
    m_table = cards;
    m_owner = seat;
    ++m_plays;
    // A four doubles the stake, and the doubling lasts the whole match.
    if (playOf(cards).shape == Shape::Four)
        m_times *= 2;
    if (m_hands[seat].empty())
        rank(seat);
    finishIfDecided();
    if (!m_over)
        moveTurn();
    return PlayError::None;
}

PlayError Round::pass(int seat) {
    if (m_over || seat != m_turn)
        return PlayError::OutOfTurn;
    if (leads())
        return PlayError::CannotPass;
    m_passed[seat] = true;
    moveTurn();
    return PlayError::None;
}

int Round::next(int seat) const {
    // One seat back is three forward: from seat 0, (0 + 3) % 4 is 3, and no remainder is negative.
    const int step = m_setup.direction == Direction::Anticlockwise ? kSeats - 1 : 1;
    return (seat + step) % kSeats;
}

void Round::moveTurn() {
    // A seat that has passed is stepped over until newTrick() clears the passes.
    for (int seat = next(m_turn), steps = 0; steps < kSeats; seat = next(seat), ++steps) {
        // Everybody else has passed on the last play: its player leads again.
        if (seat == m_owner && active(seat)) {
            newTrick(seat);
            return;
        }
        if (active(seat) && !m_passed[seat]) {
            m_turn = seat;
            return;
        }
    }
    // The last play emptied its player's hand and nobody could beat it: the lead goes on round the table.
    int leader = next(m_owner);
    // This ends because the turn moves only while more than one seat is active. If seat 0 went out
    // and the step is 1, seat 1 leads, or seat 2 when 1 is out too.
    while (!active(leader))
        leader = next(leader);
    newTrick(leader);
}

void Round::newTrick(int leader) {
    m_table.clear();
    m_owner = -1;
    m_passed = {};
    m_turn = leader;
}

void Round::rank(int seat) {
    m_ranks[seat] = nextRank(m_ranks);
    if (m_ranks[seat] != Rank::King || !m_setup.firstRoundRanks)
        return;
    // Only a new King can bring another seat down, and one already ranked keeps its rank.
    if (const std::optional<int> fallen = dethroned(*m_setup.firstRoundRanks, seat); fallen && active(*fallen))
        m_ranks[*fallen] = Rank::Slave;
}

void Round::finishIfDecided() {
    const auto left = std::ranges::count_if(std::array{0, 1, 2, 3}, [this](int seat) { return active(seat); });
    if (left > 1)
        return;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (active(seat))
            m_ranks[seat] = nextRank(m_ranks);
    }
    m_over = true;
}

} // namespace sandbox::slave
