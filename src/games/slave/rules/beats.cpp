/*
 * Decides whether a play beats the table, and finds the plays that a hand can offer. For judging,
 * both sides are read as shapes and compared by a helper for the shape on the table; the list of
 * legal plays is each candidate from the hand put through that same test. Completing a touched
 * card works differently: completeLead and completeOn try shapes in a fixed order of preference
 * without asking beats, so a changed rule has to be written in both places. Nothing is kept
 * between calls.
 */
#include "games/slave/rules/beats.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace slave {

namespace {

bool isRun(const Play& play, int size) {
    return play.shape == Shape::Run && play.size == size;
}

/// A three or four against the first card on the table, which is its lowest for a three or a four played in order.
bool setAbove(const Play& play, const Cards& table) {
    return play.lowest > table.front();
}

bool beatsSingle(const Play& play, const Play& table) {
    // Only another single is compared by rank; a three or a run of three or five beats any single,
    // however low its cards.
    return (play.shape == Shape::Single && play.lowest > table.lowest) || play.shape == Shape::Three ||
           isRun(play, 3) || isRun(play, 5);
}

bool beatsPair(const Play& play, const Play& table) {
    // Pairs are ranked by their higher card, so of two pairs of one value the one with the top
    // card wins.
    return (play.shape == Shape::Pair && play.highest > table.highest) || play.shape == Shape::Four || isRun(play, 4) ||
           isRun(play, 6);
}

bool beatsThree(const Play& play, const Cards& table) {
    return (play.shape == Shape::Three && setAbove(play, table)) || isRun(play, 5);
}

bool beatsFour(const Play& play, const Cards& table) {
    return (play.shape == Shape::Four && setAbove(play, table)) || isRun(play, 6);
}

bool beatsRun(const Play& play, const Play& table) {
    const bool higher = isRun(play, table.size) && play.lowest > table.lowest;
    switch (table.size) {
    case 3:
        return higher || play.shape == Shape::Three || isRun(play, 5);
    case 4:
        return higher || isRun(play, 6);
    // Runs of five and six yield only to a higher run of their own length.
    default:
        return higher;
    }
}

void addCombinations(CardGroups& plays, const Cards& group, std::size_t size) {
    // A value has four cards; a bigger group only comes of a hand that repeats cards, and makes no play.
    if (group.size() > std::size(kSuits))
        return;
    // Each subset of a value group of at most four cards, by a bit mask over it.
    for (unsigned mask = 1; mask < (1u << group.size()); ++mask) {
        // For a group of three and size 2, the masks 3, 5 and 6 pass, giving the first and second
        // cards, the first and third, and the second and third.
        if (static_cast<std::size_t>(std::popcount(mask)) != size)
            continue;
        Cards play;
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (mask & (1u << i))
                play.push_back(group[i]);
        }
        plays.push_back(play);
    }
}

CardGroups everyPlay(const Cards& hand) {
    CardGroups plays;
    for (std::size_t size = 1; size <= 4; ++size) {
        for (const Cards& group : valueGroups(hand, static_cast<int>(size)))
            addCombinations(plays, group, size);
    }
    for (int length = kShortestRun; length <= kLongestRun; ++length) {
        for (Cards& run : runs(hand, length))
            plays.push_back(std::move(run));
    }
    return plays;
}

bool holdsThreeOfClubs(const Cards& cards) {
    return holds(cards, kThreeOfClubs);
}

const Cards* firstHolding(const CardGroups& groups, Card card) {
    const auto found = std::ranges::find_if(groups, [card](const Cards& group) { return holds(group, card); });
    return found == groups.end() ? nullptr : &*found;
}

Cards runHolding(const Cards& hand, int length, Card card, std::optional<Card> above = std::nullopt) {
    CardGroups candidates = runs(hand, length);
    // A run must start strictly above the given card; without one, a run of any rank will do, as
    // when leading or when a longer run beats a shorter shape.
    if (above)
        std::erase_if(candidates, [above](const Cards& run) { return !(run.front() > *above); });
    const Cards* run = firstHolding(candidates, card);
    // The pointer reaches into the local candidates, so the run is copied out before they are
    // gone. No match gives an empty hand of cards, which firstOf takes as a step that failed.
    return run ? *run : Cards{};
}

/// Three cards of the touched card's value: the lowest three when it is among the lowest two of a four.
Cards threeOf(const Cards& group, Card card) {
    if (group.size() == 3)
        return group;
    if (group.size() != 4)
        return {};
    const bool low = card == group[0] || card == group[1];
    return low ? Cards(group.begin(), group.begin() + 3) : Cards(group.begin() + 1, group.end());
}

Cards pairOf(const Cards& group, Card card) {
    if (group.size() == 2)
        return group;
    // A four does not get here from completeOn, which plays it whole against a pair before trying
    // this.
    if (group.size() != 3)
        return {};
    // Both choices contain the touched card and group[1]: touching the lowest of three gives the
    // lower two, touching either of the others gives the upper two.
    return card == group[0] ? Cards{group[0], group[1]} : Cards{group[1], group[2]};
}

bool groupBeatsPair(const Cards& group, const Cards& table) {
    const Card mark = std::ranges::max(table);
    // Testing the first two is enough, because whichever pair pairOf picks includes group[1], and
    // its higher card decides.
    return group.size() >= 2 && (group[0] > mark || group[1] > mark);
}

/// Tries the steps in order and keeps the first that gives cards.
template <class... Steps>
Cards firstOf(Steps... steps) {
    Cards play;
    ((play.empty() ? void(play = steps()) : void()), ...);
    return play;
}

Cards completeLead(const Cards& hand, Card card) {
    const Cards group = valueGroup(hand, card);
    // Longer runs come first, but a run of three is offered only for a value held once: with two
    // cards of the touched value, the pair is kept together instead.
    return firstOf([&] { return runHolding(hand, 6, card); }, [&] { return runHolding(hand, 5, card); },
                   [&] { return runHolding(hand, 4, card); },
                   [&] { return group.size() == 1 ? runHolding(hand, 3, card) : Cards{}; }, [&] { return group; });
}

Cards completeOn(const Cards& hand, const Cards& table, Card card) {
    const Cards group = valueGroup(hand, card);
    // This is empty when the table is no run, which is how a run of three is told from a three
    // with the same number of cards.
    const std::optional<Card> run = runLowest(table);
    const auto four = [&] { return group.size() == 4 ? group : Cards{}; };
    switch (table.size()) {
    case 1:
        // Stronger shapes are tried before a higher single, so touching one of three fours against
        // a single nine brings up all three fours.
        return firstOf([&] { return threeOf(group, card); }, [&] { return runHolding(hand, 5, card); },
                       [&] { return runHolding(hand, 3, card); },
                       [&] { return card > table.front() ? Cards{card} : Cards{}; });
    case 2:
        return firstOf(
            four, [&] { return runHolding(hand, 6, card); }, [&] { return runHolding(hand, 4, card); },
            [&] { return groupBeatsPair(group, table) ? pairOf(group, card) : Cards{}; });
    case 3:
        // Any three beats a run of three, so the last step also offers those that failed the
        // first: against 7-8-9, three fives are found there if no run of five or higher run of
        // three holds the touched card. Against a three, the last two steps give nothing.
        return firstOf([&] { return group.size() >= 3 && group[0] > table.front() ? threeOf(group, card) : Cards{}; },
                       [&] { return runHolding(hand, 5, card); },
                       [&] { return run ? runHolding(hand, 3, card, run) : Cards{}; },
                       [&] { return run ? threeOf(group, card) : Cards{}; });
    case 4:
        return firstOf([&] { return group.size() == 4 && group[0] > table.front() ? group : Cards{}; },
                       [&] { return runHolding(hand, 6, card); },
                       [&] { return run ? runHolding(hand, 4, card, run) : Cards{}; },
                       [&] { return run ? four() : Cards{}; });
    case 5:
    case 6:
        return run ? runHolding(hand, static_cast<int>(table.size()), card, run) : Cards{};
    default:
        return {};
    }
}

} // namespace

bool beats(const Cards& cards, const Cards& table) {
    const Play play = playOf(cards);
    // A lead needs only a valid shape; the rule about the three of clubs is not checked here but
    // by playsOn and judgePlay.
    if (!play.valid() || table.empty())
        return play.valid();
    const Play onTable = playOf(table);
    switch (onTable.shape) {
    case Shape::Single:
        return beatsSingle(play, onTable);
    case Shape::Pair:
        return beatsPair(play, onTable);
    case Shape::Three:
        return beatsThree(play, table);
    case Shape::Four:
        return beatsFour(play, table);
    case Shape::Run:
        return beatsRun(play, onTable) || (onTable.size == 4 && beatsFour(play, table));
    // Cards on the table that form no shape are beaten by nothing, rather than counted as a free
    // lead.
    case Shape::None:
        return false;
    }
    return false;
}

CardGroups playsOn(const Cards& hand, const Cards& table, bool mustOpenWithThree) {
    // The opening rule binds only the hand that holds the three of clubs, and only while the table
    // is empty.
    const bool opening = table.empty() && mustOpenWithThree && holdsThreeOfClubs(hand);
    CardGroups plays = everyPlay(hand);
    std::erase_if(plays,
                  [&](const Cards& play) { return !beats(play, table) || (opening && !holdsThreeOfClubs(play)); });
    return plays;
}

Cards playableCards(const Cards& hand, const Cards& table, bool mustOpenWithThree) {
    Cards cards;
    for (const Cards& play : playsOn(hand, table, mustOpenWithThree)) {
        for (const Card card : play) {
            // One card can belong to several plays, say a single, a pair and a run, but is listed
            // once.
            if (!holds(cards, card))
                cards.push_back(card);
        }
    }
    return sortedByRank(cards);
}

Cards completePlay(const Cards& hand, const Cards& table, Card touched, bool mustOpenWithThree) {
    if (!holds(hand, touched))
        return {};
    if (table.empty() && mustOpenWithThree && holdsThreeOfClubs(hand)) {
        // The usual completion stands only if it happens to include the three of clubs; otherwise
        // the legal openings are searched.
        if (Cards usual = completeLead(hand, touched); holdsThreeOfClubs(usual))
            return usual;
        Cards longest;
        for (Cards& play : playsOn(hand, {}, true)) {
            // The strict comparison keeps the first of equally long plays. With two threes, one of
            // them of clubs, and a nine, touching the nine finds nothing, since no opening holds
            // both it and the three of clubs.
            if (holds(play, touched) && play.size() > longest.size())
                longest = std::move(play);
        }
        return longest;
    }
    return table.empty() ? completeLead(hand, touched) : completeOn(hand, table, touched);
}

// The order of the tests decides which refusal is reported when several apply. TooLow can only
// come with cards on the table, since on an empty one beats asks for no more than the valid shape
// already checked.
Refusal judgePlay(const Cards& hand, const Cards& cards, const Cards& table, bool mustOpenWithThree) {
    if (!holdsAll(hand, cards))
        return Refusal::NotHeld;
    if (!playOf(cards).valid())
        return Refusal::NoShape;
    if (table.empty() && mustOpenWithThree && holdsThreeOfClubs(hand) && !holdsThreeOfClubs(cards))
        return Refusal::WithoutThreeOfClubs;
    return beats(cards, table) ? Refusal::None : Refusal::TooLow;
}

} // namespace slave
