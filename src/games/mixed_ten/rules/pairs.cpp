/*
 * Decides whether six cards fall into pairs, and lays out a hand for show. The winning test
 * searches with backtracking and lets wild cards pair. The layout goes through groupsOf, which
 * pairs plain cards greedily from the highest down and sets wild cards apart; sortByMixedTen joins
 * its groups, and getTipsArray relies on the couples standing in front.
 */
#include "games/mixed_ten/rules/pairs.h"

#include <algorithm>

namespace mixed_ten {

namespace {

// Wants the cards left in `rest` to fall into pairs.
bool pairsOff(CardList rest, Wild wild) {
    if (rest.empty())
        return true;
    const Card first = rest.back();
    rest.pop_back();
    // The first partner that fits may be the wrong one, as a wild card can be needed elsewhere.
    // With threes wild and 3 6 K 4 left, the 4 first takes the 3, which strands 6 and K; it then
    // takes the 6, and the 3 pairs the K.
    for (std::size_t partner = 0; partner < rest.size(); ++partner) {
        if (!pairUp(first, rest[partner], wild))
            continue;
        CardList left = rest;
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(partner));
        if (pairsOff(std::move(left), wild))
            return true;
    }
    return false;
}

} // namespace

bool isWinningHand(const CardList& cards, Wild wild) {
    // The size has to be tested here, because pairsOff accepts an empty hand.
    return cards.size() == kWinningSize && pairsOff(cards, wild);
}

bool completes(const CardList& hand, Card card, Wild wild) {
    CardList six = hand;
    six.push_back(card);
    return isWinningHand(six, wild);
}

namespace RoomCardTools {

CardList sortDescByValue(CardList cards) {
    std::stable_sort(cards.begin(), cards.end(),
                     [](Card left, Card right) { return left.orderKey() > right.orderKey(); });
    return cards;
}

namespace {

/// The hand's plain pairs in couples, its wild cards and the rest, each in the order that sortByMixedTen shows.
struct Groups {
    CardList pairs, wilds, unpaired;
};

Groups groupsOf(const CardList& cards, Wild wild) {
    const CardList ordered = sortDescByValue(cards);
    std::vector<bool> used(ordered.size(), false);
    Groups groups;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        if (used[i])
            continue;
        const Card card = ordered[i];
        used[i] = true;
        if (isWild(card, wild)) {
            groups.wilds.push_back(card);
            continue;
        }
        if (isDead(card, wild)) {
            groups.unpaired.push_back(card);
            continue;
        }
        // The highest free card that pairs with it; a wild or dead one never does, as its value sums wrongly.
        std::size_t j = i + 1;
        while (j < ordered.size() && (used[j] || !isPair(card.value(), ordered[j].value())))
            ++j;
        if (j == ordered.size()) {
            groups.unpaired.push_back(card);
            continue;
        }
        used[j] = true;
        groups.pairs.push_back(card);
        groups.pairs.push_back(ordered[j]);
    }
    return groups;
}

} // namespace

// With threes wild, K 7 6 4 3 is shown as 6 4 3 K 7, the dead 7 staying among the unpaired.
CardList sortByMixedTen(const CardList& cards, Wild wild) {
    Groups groups = groupsOf(cards, wild);
    CardList& shown = groups.pairs;
    shown.insert(shown.end(), groups.wilds.begin(), groups.wilds.end());
    shown.insert(shown.end(), groups.unpaired.begin(), groups.unpaired.end());
    return shown;
}

CardList sortInPairs(const CardList& cards, Wild wild) {
    Groups groups = groupsOf(cards, wild);
    CardList& couples = groups.pairs;
    std::size_t wilds = 0;
    for (const Card loose : groups.unpaired) {
        // By now couples may already hold a wild card and its partner, so the fallback lays out
        // the cards afresh.
        if (wilds == groups.wilds.size() || isDead(loose, wild))
            return sortByMixedTen(cards, wild);
        // With threes wild, K Q 6 4 3 3 becomes 6 4 3 K 3 Q.
        couples.push_back(groups.wilds[wilds++]);
        couples.push_back(loose);
    }
    couples.insert(couples.end(), groups.wilds.begin() + static_cast<std::ptrdiff_t>(wilds), groups.wilds.end());
    return couples;
}

CardList getTipsArray(const CardList& cards, Wild wild) {
    const CardList sorted = sortByMixedTen(cards, wild);
    CardList tips;
    std::copy_if(sorted.begin(), sorted.end(), std::back_inserter(tips), [&](Card card) { return isDead(card, wild); });
    if (!tips.empty())
        return tips;
    std::size_t first = 0;
    // Steps over the couples in front. Two wild fives count as a pair here too, which changes
    // nothing, since wild cards are left out below. A wild card never pairs with an unpaired one:
    // a sum of ten would make that one dead, and dead cards have already been returned.
    while (first + 1 < sorted.size() && isPair(sorted[first].value(), sorted[first + 1].value()))
        first += 2;
    std::copy_if(sorted.begin() + static_cast<std::ptrdiff_t>(first), sorted.end(), std::back_inserter(tips),
                 [&](Card card) { return !isWild(card, wild); });
    return tips;
}

} // namespace RoomCardTools

} // namespace mixed_ten
