#pragma once

#include "legacy/hall/mahjong/game_type.h"

#include <string>
#include <vector>

namespace legacy::mahjong {

/// An entry of a rule table: a heading, or a term with its explanation.
struct RuleText {
    std::string title;
    std::string term;
    std::string description;
};

/// An entry of a pattern table: a heading, a group's heading, a pattern with its explanation, an example hand.
struct FanText {
    std::string title;
    std::string fan;
    std::string term;
    std::string description;
    std::vector<int> cards; ///< tile codes: suit x 16 + rank
};

/// The rules and the scoring patterns of a table, in the order that the help shows them.
std::vector<RuleText> ruleTable(MahjongGame game);
std::vector<FanText> fanTable(MahjongGame game);

/// The names of a table's scoring patterns, numbered from 1; the Hebei table has none.
std::vector<std::string> fanxing(MahjongGame game);

/// Whether a code names a tile: characters, dots and bamboo 1 to 9, the four winds and the three dragons.
bool isTileCode(int code);

} // namespace legacy::mahjong
