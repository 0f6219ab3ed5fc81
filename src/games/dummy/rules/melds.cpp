/*
 * Finds the sets and runs in a list of cards and tells whether a card fits on a meld. Both
 * searches sort the cards so that those which belong together are neighbours, then let stretches
 * cut the list where the link breaks. The other tests build on these searches or on the same two
 * links. Lists to be changed are taken by value, so the caller's own stay as they were.
 */
#include "games/dummy/rules/melds.h"

#include <algorithm>

namespace dummy::CardTools {

namespace {

using Link = bool (*)(Card lower, Card higher);

bool sameRank(Card lower, Card higher) {
    return lower.rank() == higher.rank();
}

bool inSequence(Card lower, Card higher) {
    // Height puts the ace at 14, so it links to the king at 13 and never to the two.
    return lower.suit() == higher.suit() && higher.height() == lower.height() + 1;
}

/// Cuts sorted cards wherever two neighbours are not linked, and keeps the pieces that are long enough to meld.
MeldList stretches(const CardList& sorted, Link linked) {
    MeldList melds;
    std::size_t start = 0;
    // The loop goes one step past the last card to close the final piece, and the size test keeps
    // that step from reading beyond the list. For 5c 6c 7c 9c, the cut at 3 keeps the first three
    // cards, and the last step drops the lone 9c.
    for (std::size_t end = 1; end <= sorted.size(); ++end) {
        if (end < sorted.size() && linked(sorted[end - 1], sorted[end]))
            continue;
        if (end - start >= kLeastMeldSize)
            melds.emplace_back(sorted.begin() + start, sorted.begin() + end);
        start = end;
    }
    return melds;
}

} // namespace

CardList sortCardsByValue(CardList cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

CardList sortCardsByType(CardList cards) {
    // The suit must be compared first, because the cards' own order goes by height and would
    // scatter a run.
    std::sort(cards.begin(), cards.end(), [](Card left, Card right) {
        return left.suit() != right.suit() ? left.suit() < right.suit() : left < right;
    });
    return cards;
}

bool isMakeUp(const CardList& cards) {
    const MeldList melds = getAllMakeUpCards(cards);
    // Looking at the first meld is enough: cards that all form one run have no equal ranks, so no
    // set can stand before it.
    return !melds.empty() && melds.front().size() == cards.size();
}

bool isMakeUpWithCard(Card card, const CardList& cards) {
    return isMakeUp(joinCards(cards, {card}));
}

bool isSet(const CardList& meld) {
    return meld.size() >= 2 && sameRank(meld[0], meld[1]);
}

bool isDeposit(Card card, const CardList& meld) {
    if (meld.size() < kLeastMeldSize)
        return false;
    if (isSet(meld))
        return sameRank(card, meld[0]);
    if (meld[0].suit() != meld[1].suit())
        return false;
    // Lay-offs may have been appended out of order, so the ends are searched for. On 5h 6h 7h this
    // lets 4h or 8h fit.
    const auto [lowest, highest] = std::minmax_element(meld.begin(), meld.end());
    return inSequence(card, *lowest) || inSequence(*highest, card);
}

MeldList getSameCards(const CardList& cards) {
    return stretches(sortCardsByValue(cards), sameRank);
}

MeldList getLineCards(const CardList& cards) {
    return stretches(sortCardsByType(cards), inSequence);
}

MeldList getAllMakeUpCards(const CardList& cards) {
    MeldList melds = getSameCards(cards);
    for (CardList& run : getLineCards(cards))
        melds.push_back(std::move(run));
    return melds;
}

CardList removeCards(CardList source, const CardList& removed) {
    // Cards are matched by value: every copy of a removed card goes, and one that the source lacks
    // is ignored.
    std::erase_if(source, [&](Card card) { return isContainValue(removed, card); });
    return source;
}

CardList joinCards(CardList first, const CardList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

CardList commonCards(CardList cards, const CardList& other) {
    std::erase_if(cards, [&](Card card) { return !isContainValue(other, card); });
    return cards;
}

bool isContainValue(const CardList& cards, Card card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

} // namespace dummy::CardTools
