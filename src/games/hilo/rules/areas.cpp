/*
 * Works out which areas a throw wins and what a stake on one of them gives back. The winners from
 * the total, the single faces, the pairs and the threes go into one list, where a repeated entry
 * is a repeated win. The payout counts those repeats and takes the multiple from the board's
 * table, so duplicates must not be removed from the list in between.
 */
#include "games/hilo/rules/areas.h"

#include <algorithm>
#include <limits>

namespace hilo {

// No separator is needed while every type has two digits: the first two characters are then the
// type.
std::string areaKey(AreaId id) {
    return std::to_string(id.type) + std::to_string(id.param);
}

const Area* findArea(AreaId id) {
    const auto* area = std::find_if(kAreas.begin(), kAreas.end(), [id](const Area& each) { return each.id == id; });
    return area == kAreas.end() ? nullptr : area;
}

std::string glowOf(const Area& area) {
    // The prefix is cut by its length and not checked, so a button's name has to begin with
    // "btn_".
    return "view_" + std::string(area.button.substr(std::string_view("btn_").size()));
}

bool isDie(int face) {
    return face >= 1 && face <= 6;
}

// A face wanted twice is met by a single die.
bool isContainNum(const Dice& dice, std::span<const int> wanted) {
    return !wanted.empty() && std::all_of(wanted.begin(), wanted.end(), [&dice](int face) {
        return std::find(dice.begin(), dice.end(), face) != dice.end();
    });
}

namespace {

bool shows(const Dice& dice, std::initializer_list<int> faces) {
    return isContainNum(dice, std::span(faces.begin(), faces.size()));
}

void addTotals(const Dice& dice, std::vector<AreaId>& winners) {
    const int total = dice[0] + dice[1] + dice[2];
    // Eleven is neither small nor big: 1, 4 and 6 win none of the areas that need one or the
    // other.
    if (total == 11) {
        winners.push_back({BET_TYPE_ELEVEN, 0});
    } else if (total >= 12) {
        winners.push_back({BET_TYPE_BIG_OR_SMALL, 2});
        if (shows(dice, {6}))
            winners.push_back({BET_TYPE_ONE_OR_SIX, 2});
        if (shows(dice, {4}))
            winners.push_back({BET_TYPE_THREE_OR_FOUR, 2});
    } else {
        winners.push_back({BET_TYPE_BIG_OR_SMALL, 1});
        if (shows(dice, {6}))
            winners.push_back({BET_TYPE_FIVE_OR_SIX, 2});
        if (shows(dice, {5}))
            winners.push_back({BET_TYPE_FIVE_OR_SIX, 1});
        if (shows(dice, {3}))
            winners.push_back({BET_TYPE_THREE_OR_FOUR, 1});
        if (shows(dice, {1}))
            winners.push_back({BET_TYPE_ONE_OR_SIX, 1});
    }
}

// Once for each pair of the three faces that shows, and once more for all three.
void addThreeFaces(const Dice& dice, int lowest, int param, std::vector<AreaId>& winners) {
    const int a = lowest, b = lowest + 1, c = lowest + 2;
    // A throw of 1, 2, 2 passes one test; 1, 2, 3 passes all four, so a stake of 100 at multiple 1
    // gets back 500.
    for (const bool won : {shows(dice, {a, b}), shows(dice, {b, c}), shows(dice, {a, c}), shows(dice, {a, b, c})}) {
        if (won)
            winners.push_back({BET_TYPE_THREE_POINTS, param});
    }
}

} // namespace

std::vector<AreaId> calPoint(const Dice& dice) {
    std::vector<AreaId> winners;
    addTotals(dice, winners);
    for (const int face : dice)
        winners.push_back({BET_TYPE_SINGLE_POINTS, face});
    // Faces are tested, not dice, so 2, 2, 3 lists the area of 2 and 3 once.
    for (int face = 1; face <= 5; ++face) {
        if (shows(dice, {face, face + 1}))
            winners.push_back({BET_TYPE_BORDER, face});
    }
    // The param is the position in the table plus one, so reordering the pairs would change which
    // area wins.
    for (std::size_t pair = 0; pair < kPairs.size(); ++pair) {
        if (shows(dice, {kPairs[pair][0], kPairs[pair][1]}))
            winners.push_back({BET_TYPE_TWO_POINTS, static_cast<int>(pair) + 1});
    }
    addThreeFaces(dice, 1, 1, winners);
    addThreeFaces(dice, 4, 2, winners);
    return winners;
}

int timesListed(const std::vector<AreaId>& winners, AreaId id) {
    return static_cast<int>(std::count(winners.begin(), winners.end(), id));
}

base::Chips payout(AreaId id, base::Chips stake, const std::vector<AreaId>& winners) {
    const Area* area = findArea(id);
    const int times = timesListed(winners, id);
    // With the stake and the multiplier both above zero from here on, an overflow can only be past
    // the upper end.
    if (!area || times == 0 || stake <= 0)
        return 0;
    // A stake that the server tells may be past what any payout can hold: the payout stops at the end of the range.
    base::Chips paid = 0;
    if (__builtin_mul_overflow(stake, 1 + static_cast<base::Chips>(area->multiple) * times, &paid))
        return std::numeric_limits<base::Chips>::max();
    return paid;
}

} // namespace hilo
