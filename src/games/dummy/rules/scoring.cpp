/*
 * Gives the points of cards and tokens, and turns the players' final totals into chips won and
 * lost. settle takes its totals ready made and does not call the point functions.
 */
#include "games/dummy/rules/scoring.h"

#include <algorithm>
#include <numeric>

namespace dummy {

namespace {

constexpr int kTokenFigure = 50;

} // namespace

int handSize(int players) {
    // Two players get 11 cards, three get 9 and four get 7.
    return 15 - 2 * players;
}

int pointsOf(Card card) {
    // The ace has rank 1, so it must be caught before the test below, which would give it 5.
    if (card.rank() == kAce)
        return 15;
    return card.rank() >= 10 ? 10 : 5;
}

int pointsOf(const CardList& cards) {
    return std::accumulate(cards.begin(), cards.end(), 0, [](int sum, Card card) { return sum + pointsOf(card); });
}

int pointsOf(Token token, int total) {
    switch (token) {
    case Token::SameSuitKnock:
    case Token::OneShotKnock:
    case Token::NeverMelded:
        return total;
    case Token::OneShotSameSuitKnock:
        // The result is added to the total, so three times 40 brings it to 160, four times the
        // start.
        return 3 * total;
    default:
        return kindOf(token) == TokenKind::Bonus ? kTokenFigure : -kTokenFigure;
    }
}

std::vector<base::Chips> settle(const std::vector<Standing>& players, base::Chips ante) {
    // The lowest total pays first, so that everyone has their winnings in hand when their own turn to pay comes.
    std::vector<std::size_t> payers(players.size());
    std::iota(payers.begin(), payers.end(), 0);
    std::sort(payers.begin(), payers.end(),
              [&](std::size_t left, std::size_t right) { return players[left].total < players[right].total; });

    std::vector<base::Chips> won(players.size());
    for (const std::size_t payer : payers) {
        // The lead is 0 for the payer and for anyone level or below, so they get no share.
        const auto lead = [&](const Standing& other) { return std::max(other.total - players[payer].total, 0); };
        int behind = 0;
        for (const Standing& other : players)
            behind += lead(other);
        // Nobody is ahead, so nothing is owed, and the division below would be by zero.
        if (behind == 0)
            continue;
        // With totals 0, 30 and 50 and an ante of 10, the lowest owes 800. Holding just 400, they
        // pay 150 and 250, and the middle player can use that 150 to pay in turn.
        const base::Chips paid = std::min(behind * ante, players[payer].chips + won[payer]);
        for (std::size_t other = 0; other < players.size(); ++other) {
            const base::Chips share = paid * lead(players[other]) / behind;
            won[other] += share;
            // The payer loses the shares handed out, not the sum in paid, so gains and losses
            // balance.
            won[payer] -= share;
        }
    }
    return won;
}

} // namespace dummy
