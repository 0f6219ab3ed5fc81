/*
 * Classifies a selection of one to six card points and judges it against the play on the table.
 * getCardType sorts the cards and tries the recognisers for their number until one matches; the
 * sort matters because runs are checked upwards and the key card is read from the end. isLegal
 * then applies its tests in order: no type, a run at the three-player table, an empty table, a
 * type that beats another outright, and last the key cards of equal types.
 */
#include "legacy/games/card_compare/room_card_compare.h"

#include <algorithm>
#include <array>
#include <utility>

namespace legacy::card_type {
namespace {

using Recogniser = Match (*)(std::span<const int>);

struct Entry {
    Recogniser recognise;
    PlayType type;
};

/// The recognisers tried for each selection size, in their order.
std::span<const Entry> recognisersFor(std::size_t size) {
    // The arrays are static because the returned span only points into them. At sizes three and
    // four the two entries exclude each other, as equal cards never rise by 1.
    static const std::array<Entry, 1> one{{{isSingle, kCT_SINGLE}}};
    static const std::array<Entry, 1> two{{{isDouble, kCT_DOUBLE}}};
    static const std::array<Entry, 2> three{{{isThree, kCT_THREE}, {isOneLine_3, kCT_ONE_LINE_3}}};
    static const std::array<Entry, 2> four{{{isFour, kCT_FOUR}, {isOneLine_4, kCT_ONE_LINE_4}}};
    static const std::array<Entry, 1> five{{{isOneLine_5, kCT_ONE_LINE_5}}};
    static const std::array<Entry, 1> six{{{isOneLine_6, kCT_ONE_LINE_6}}};
    switch (size) {
    case 1:
        return one;
    case 2:
        return two;
    case 3:
        return three;
    case 4:
        return four;
    case 5:
        return five;
    case 6:
        return six;
    default:
        return {};
    }
}

// `sized` is tested first so that back() never meets an empty selection. A failed match can still
// carry a key card, so read `ok` first.
Match sameOf(std::span<const int> cards, bool sized) {
    if (!sized) {
        return {};
    }
    return {isAllSame(cards), cards.back()};
}

Match lineOf(std::span<const int> cards, std::size_t multiple) {
    // The lower bound also keeps out an empty selection, which would pass the remainder test and
    // then reach back().
    if (cards.size() < 2 || cards.size() % multiple != 0) {
        return {};
    }
    return {isLine(cards), cards.back()};
}

bool isRun(PlayType type) {
    return type == kCT_ONE_LINE_3 || type == kCT_ONE_LINE_4 || type == kCT_ONE_LINE_5 || type == kCT_ONE_LINE_6;
}

/// Plays that beat another type whatever the points, on every table.
bool beatsOnEveryTable(PlayType mine, PlayType last) {
    return (mine == kCT_FOUR && last == kCT_DOUBLE) || (mine == kCT_THREE && last == kCT_SINGLE);
}

/// Plays that beat another type whatever the points, away from the three-player table.
bool beatsOnFullTable(PlayType mine, PlayType last) {
    // Each pair is (mine, last) and holds one way only: three of a kind beats a run of three, but
    // that run does not beat it.
    static constexpr std::array<std::pair<PlayType, PlayType>, 10> beats{{
        {kCT_ONE_LINE_3, kCT_SINGLE},
        {kCT_ONE_LINE_4, kCT_DOUBLE},
        {kCT_THREE, kCT_ONE_LINE_3},
        {kCT_FOUR, kCT_ONE_LINE_4},
        {kCT_ONE_LINE_5, kCT_THREE},
        {kCT_ONE_LINE_5, kCT_ONE_LINE_3},
        {kCT_ONE_LINE_5, kCT_SINGLE},
        {kCT_ONE_LINE_6, kCT_FOUR},
        {kCT_ONE_LINE_6, kCT_ONE_LINE_4},
        {kCT_ONE_LINE_6, kCT_DOUBLE},
    }};
    return std::ranges::find(beats, std::pair{mine, last}) != beats.end();
}

} // namespace

bool isError() {
    return true;
}

bool isAllSame(std::span<const int> cards) {
    // True for an empty selection; front() is then never called.
    return std::ranges::all_of(cards, [&](int card) { return card == cards.front(); });
}

bool isLine(std::span<const int> cards, int startPos, std::optional<int> count, int interval) {
    const int span = count.value_or(static_cast<int>(cards.size()));
    // Clamped to the last card, so a large count cannot read past it: startPos 2 and count 3
    // examine positions 2 to 4 of five cards.
    const int end = std::min(startPos + span - 1, static_cast<int>(cards.size()));
    if (startPos < 1 || interval < 1) {
        return false;
    }
    int examined = 0;
    int previous = 0;
    for (int position = startPos; position <= end; position += interval) {
        const int card = cards[static_cast<std::size_t>(position - 1)];
        // With an interval the skipped cards are not looked at: 3 3 4 4 at interval 2 compares
        // just 3 and 4, and passes.
        if (examined > 0 && card != previous + 1) {
            return false;
        }
        previous = card;
        ++examined;
    }
    // The entries rise, so testing the last covers them all: 12 13 14 passes, 13 14 15 fails.
    return !(examined > 1 && previous >= kRunLimit);
}

Match isSingle(std::span<const int> cards) {
    if (cards.size() != 1) {
        return {};
    }
    return {true, cards.front()};
}

// Accepts any even number of equal cards, though getCardType asks it only about two.
Match isDouble(std::span<const int> cards) {
    return sameOf(cards, cards.size() >= 2 && cards.size() % 2 == 0);
}
Match isThree(std::span<const int> cards) {
    return sameOf(cards, cards.size() >= 3 && cards.size() % 3 == 0);
}
Match isFour(std::span<const int> cards) {
    return sameOf(cards, cards.size() == 4);
}
Match isOneLine_3(std::span<const int> cards) {
    return lineOf(cards, 3);
}
Match isOneLine_4(std::span<const int> cards) {
    return lineOf(cards, 4);
}
Match isOneLine_5(std::span<const int> cards) {
    return lineOf(cards, 5);
}
Match isOneLine_6(std::span<const int> cards) {
    return lineOf(cards, 6);
}

void quickSort(std::vector<int>& cards, int left, int right) {
    if (left < 0 || right >= static_cast<int>(cards.size()) || left >= right) {
        return;
    }
    // The first entry is the pivot; its hole is filled from the right, then the new hole from the left, in turn.
    const int pivot = cards[static_cast<std::size_t>(left)];
    int low = left;
    int high = right;
    const auto at = [&](int position) -> int& { return cards[static_cast<std::size_t>(position)]; };
    while (low < high) {
        // Both scans pass over entries equal to the pivot; with strict comparisons two equal
        // entries would be copied back and forth for ever.
        while (low < high && at(high) >= pivot) {
            --high;
        }
        at(low) = at(high);
        while (low < high && at(low) <= pivot) {
            ++low;
        }
        at(high) = at(low);
    }
    // The scans have met at the hole: 5 3 8 4 is now 4 3 5 8, with the pivot in its final place.
    at(low) = pivot;
    quickSort(cards, left, low - 1);
    quickSort(cards, low + 1, right);
}

// 5 3 4 is sorted to 3 4 5, fails as three of a kind and matches as a run with key card 5. A
// selection of the wrong size is returned unsorted as kCT_ERROR.
Recognised getCardType(std::vector<int>& cards) {
    if (cards.empty() || cards.size() > 6) {
        return {};
    }
    quickSort(cards, 0, static_cast<int>(cards.size()) - 1);
    for (const Entry& entry : recognisersFor(cards.size())) {
        if (const Match match = entry.recognise(cards); match.ok) {
            return {entry.type, match.keyCard};
        }
    }
    return {};
}

Verdict isLegal(std::vector<int>& myCards, const std::vector<int>* lastCards, PlayType lastType, int lastkeyCard,
                std::optional<int> gameType) {
    const Recognised mine = getCardType(myCards);
    if (mine.type == kCT_ERROR) {
        return {-1, kCT_ERROR};
    }
    const bool threePlayers = gameType == kKingGame;
    // Comes before the empty-table test, so at the three-player table a run cannot open a round
    // either.
    if (threePlayers && isRun(mine.type)) {
        return {-1, kCT_ERROR};
    }
    if (!lastCards) {
        return {1, mine.type};
    }
    if (beatsOnEveryTable(mine.type, lastType) || (!threePlayers && beatsOnFullTable(mine.type, lastType))) {
        return {1, mine.type};
    }
    if (mine.type == lastType) {
        const int key = mine.keyCard.value_or(0);
        // A pair of 9 gives 1 against a pair of 7, 0 against another pair of 9 and -1 against a
        // pair of 11.
        return {key > lastkeyCard ? 1 : key == lastkeyCard ? 0 : -1, mine.type};
    }
    // The type is still reported, so the caller can tell a recognised but losing play from an
    // unrecognised one.
    return {-1, mine.type};
}

} // namespace legacy::card_type
