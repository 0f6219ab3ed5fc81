#include "sandbox/mixed_ten/strategy.h"

#include <algorithm>

namespace sandbox::mixed_ten {

namespace {

/// How many pairs the cards make at best, wild cards standing in.
int pairsIn(const CardList& cards, Wild wild) {
    int best = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        for (std::size_t j = i + 1; j < cards.size(); ++j) {
            if (!pairUp(cards[i], cards[j], wild))
                continue;
            CardList rest = cards;
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(j));
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            best = std::max(best, 1 + pairsIn(rest, wild));
        }
    }
    return best;
}

/// The cards that would pair with this one and that nobody has thrown away yet: the fewer, the sooner it goes.
int outsOf(Card card, const PlayerView& view) {
    int outs = 0;
    for (int value = kAce; value <= kKing; ++value) {
        const Card partner(Suit::Diamonds, value);
        if (!pairUp(card, partner, view.wild))
            continue;
        const auto seen = std::count_if(view.pile.begin(), view.pile.end(),
                                        [value](Card discarded) { return discarded.value() == value; });
        outs += 4 - static_cast<int>(seen) - (value == card.value() ? 1 : 0);
    }
    return outs;
}

Move chooseDraw(const PlayerView& view) {
    if (!view.pile.empty()) {
        CardList taken = view.hand;
        taken.push_back(view.pile.back());
        if (isWinningHand(taken, view.wild) || pairsIn(taken, view.wild) > pairsIn(view.hand, view.wild))
            return GetCardReq{DrawFrom::DiscardPile};
    }
    return GetCardReq{DrawFrom::NewPile};
}

Move chooseDiscard(const PlayerView& view) {
    CardList candidates = RoomCardTools::getTipsArray(view.hand, view.wild);
    if (candidates.empty())
        candidates = view.hand;
    // Keep the hand that makes the most pairs, and of those the one with the most chances left.
    const auto worth = [&](Card thrown) {
        CardList kept = view.hand;
        kept.erase(std::find(kept.begin(), kept.end(), thrown));
        int chances = 0;
        for (const Card card : kept)
            chances += outsOf(card, view);
        return std::pair(pairsIn(kept, view.wild), chances);
    };
    const auto best = std::max_element(candidates.begin(), candidates.end(),
                                       [&](Card left, Card right) { return worth(left) < worth(right); });
    return DisCardReq{view.seatId, *best};
}

} // namespace

PlayerView viewOf(const Round& round) {
    const Round::Player& player = round.current();
    return {player.uid, player.seatId, player.hand, round.pile(), round.wild(), round.hasDrawn()};
}

Move chooseMove(const PlayerView& view, bool mayWin) {
    if (!view.hasDrawn)
        return chooseDraw(view);
    if (mayWin && isWinningHand(view.hand, view.wild))
        return DeclareWinReq{view.uid, view.seatId};
    return chooseDiscard(view);
}

} // namespace sandbox::mixed_ten
