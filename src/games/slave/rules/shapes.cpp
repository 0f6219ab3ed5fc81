/*
 * Recognises what a set of cards makes, and picks groups, runs and extremes out of a hand. playOf
 * tries the same-value shapes first and leaves the rest to runLowest. The functions sort a copy by
 * rank before they look, so the order in which cards arrive does not matter.
 */
#include "games/slave/rules/shapes.h"

#include <algorithm>
#include <array>

namespace slave {

namespace {

/// The ace stands above the king in a run; a 2 stands in none.
constexpr int runHeight(Card card) {
    // Q K A reads as 12, 13, 14, so a run's heights climb by one at each step.
    return card.value() == kAce ? kKing + 1 : card.value();
}

bool sameValue(const Cards& cards) {
    return std::ranges::all_of(cards, [&](Card card) { return card.value() == cards.front().value(); });
}

} // namespace

std::optional<Card> runLowest(const Cards& cards) {
    if (static_cast<int>(cards.size()) < kShortestRun)
        return std::nullopt;
    const Cards sorted = sortedByRank(cards);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const Card card = sorted[i];
        if (card.value() == kTwo || card.suit() != sorted.front().suit())
            return std::nullopt;
        if (runHeight(card) != runHeight(sorted.front()) + static_cast<int>(i))
            return std::nullopt;
    }
    return sorted.front();
}

Play playOf(const Cards& cards) {
    if (cards.empty() || !std::ranges::all_of(cards, &Card::valid))
        return {};
    const Cards sorted = sortedByRank(cards);
    Play play{Shape::None, static_cast<int>(cards.size()), sorted.front(), sorted.back()};
    // Sizes 1 to 4 pick the shape by index, which is why empty input must have left above. Sorting
    // puts equal cards side by side, so adjacent_find catches one card given twice: 5h 5h is no
    // pair.
    if (sameValue(cards) && cards.size() <= 4 && std::ranges::adjacent_find(sorted) == sorted.end())
        play.shape = std::array{Shape::Single, Shape::Pair, Shape::Three, Shape::Four}[cards.size() - 1];
    else if (play.size <= kLongestRun && runLowest(cards))
        play.shape = Shape::Run;
    return play;
}

CardGroups valueGroups(const Cards& hand, int atLeast) {
    CardGroups groups;
    for (const Card card : sortedByRank(hand)) {
        // Rank order keeps equal values together, so a look at the last group is enough.
        if (groups.empty() || groups.back().front().value() != card.value())
            groups.emplace_back();
        groups.back().push_back(card);
    }
    std::erase_if(groups, [atLeast](const Cards& group) { return static_cast<int>(group.size()) < atLeast; });
    return groups;
}

Cards valueGroup(const Cards& hand, Card card) {
    Cards group;
    for (const Card each : sortedByRank(hand)) {
        if (each.value() == card.value())
            group.push_back(each);
    }
    return group;
}

CardGroups runs(const Cards& hand, int length) {
    CardGroups found;
    for (const Card start : sortedByRank(hand)) {
        // Ace is 1 and two is 2, so neither starts a run; a 2 would otherwise lead on to the 3.
        if (start.value() < kThree)
            continue;
        Cards run{start};
        while (static_cast<int>(run.size()) < length && run.back().value() != kAce) {
            const int next = run.back().value() == kKing ? kAce : run.back().value() + 1;
            const Card wanted{start.suit(), next};
            if (!holds(hand, wanted))
                break;
            run.push_back(wanted);
        }
        if (static_cast<int>(run.size()) == length)
            found.push_back(run);
    }
    return found;
}

Cards highestCards(const Cards& hand, int count) {
    Cards sorted = sortedByRank(hand, true);
    // The max keeps a negative count from turning into a huge size, and the min keeps resize from
    // padding a short hand with blank cards.
    sorted.resize(std::min(sorted.size(), static_cast<std::size_t>(std::max(count, 0))));
    return sorted;
}

Cards lowestCards(const Cards& hand, int count) {
    Cards sorted = sortedByRank(hand);
    sorted.resize(std::min(sorted.size(), static_cast<std::size_t>(std::max(count, 0))));
    return sorted;
}

} // namespace slave
