#pragma once

#include "base/chips.h"

#include <array>
#include <compare>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The board of 30 areas on three dice. The server decides which areas win and what they pay; the room lights what
// the round's end lists, and the sandbox settles by the same table.
namespace hilo {

enum BetType : int {
    BET_TYPE_BORDER = 11,        ///< two neighbouring faces, params 1 to 5
    BET_TYPE_ELEVEN = 12,        ///< a total of 11
    BET_TYPE_FIVE_OR_SIX = 13,   ///< small with a 5 (1), small with a 6 (2)
    BET_TYPE_BIG_OR_SMALL = 14,  ///< small (1), big (2)
    BET_TYPE_SINGLE_POINTS = 15, ///< one face, params 1 to 6
    BET_TYPE_TWO_POINTS = 16,    ///< two faces that are not neighbours, params 1 to 8
    BET_TYPE_THREE_POINTS = 17,  ///< two faces of 1-2-3 (1) or of 4-5-6 (2)
    BET_TYPE_ONE_OR_SIX = 18,    ///< small with a 1 (1), big with a 6 (2)
    BET_TYPE_THREE_OR_FOUR = 19, ///< small with a 3 (1), big with a 4 (2)
};

/// An area as the bet request and the result packets name it.
struct AreaId {
    int type = 0;
    int param = 0;

    auto operator<=>(const AreaId&) const = default;
};

struct Area {
    std::string_view button; ///< its node on the board; the glow node is the same name after "view_"
    AreaId id;
    int multiple = 0; ///< paid for each time the result lists it, besides the stake
};

/// The board in its order; the names are the layout's, misspellings included.
// clang-format off
inline constexpr std::array<Area, 30> kAreas = {{
    {"btn_border1", {11, 1}, 5}, {"btn_border2", {11, 2}, 5}, {"btn_border3", {11, 3}, 5},
    {"btn_border4", {11, 4}, 5}, {"btn_border5", {11, 5}, 5},
    {"btn_eleven", {12, 0}, 6},
    {"btn_five_samll", {13, 1}, 5}, {"btn_six_small", {13, 2}, 10},
    {"btn_small", {14, 1}, 1}, {"btn_big", {14, 2}, 1},
    {"btn_point1", {15, 1}, 1}, {"btn_point2", {15, 2}, 1}, {"btn_point3", {15, 3}, 1},
    {"btn_point4", {15, 4}, 1}, {"btn_point5", {15, 5}, 1}, {"btn_point6", {15, 6}, 1},
    {"btn_two1", {16, 1}, 5}, {"btn_two2", {16, 2}, 5}, {"btn_two3", {16, 3}, 5}, {"btn_two4", {16, 4}, 5},
    {"btn_two5", {16, 5}, 5}, {"btn_two6", {16, 6}, 5}, {"btn_two7", {16, 7}, 5}, {"btn_two8", {16, 8}, 5},
    {"btn_three1", {17, 1}, 1}, {"btn_three2", {17, 2}, 1},
    {"btn_one_small", {18, 1}, 1}, {"btn_six_big", {18, 2}, 2},
    {"btn_three_small", {19, 1}, 3}, {"btn_four_big", {19, 2}, 4},
}};
// clang-format on

/// The faces of the pair areas (16, 1) to (16, 8).
inline constexpr std::array<std::array<int, 2>, 8> kPairs = {
    {{1, 5}, {1, 6}, {2, 5}, {3, 6}, {2, 4}, {3, 5}, {1, 4}, {2, 6}}};

using Dice = std::array<int, 3>;

/// The type's text followed by the param's: (11, 1) is "111", the eleven "120".
std::string areaKey(AreaId id);

/// None for a type and param that name no area of the board.
const Area* findArea(AreaId id);

/// The glow node that lights when the area wins: "btn_big" glows on "view_big".
std::string glowOf(const Area& area);

bool isDie(int face);

/// Whether every wanted face shows on at least one die; false with none wanted.
bool isContainNum(const Dice& dice, std::span<const int> wanted);

/// The areas that the dice win, an area once for each time it wins: a face on two dice is listed twice, and the
/// 1-2-3 area once for each of its pairs that shows and once more for all three.
std::vector<AreaId> calPoint(const Dice& dice);

/// How often the list names the area.
int timesListed(const std::vector<AreaId>& winners, AreaId id);

/// What the table gives back for a stake on the area: the stake and its multiple for each listing, or nothing.
base::Chips payout(AreaId id, base::Chips stake, const std::vector<AreaId>& winners);

} // namespace hilo
