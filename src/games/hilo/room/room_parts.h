#pragma once

#include "games/hilo/protocol/broadcasts.h"
#include "games/hilo/room/models.h"
#include "hall/shell/window_tags.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hall {
class BaseController;
}

namespace table {
class Stay;
}

namespace ui {
class TextView;
}

// What both Hi-Lo rooms do alike around their own tables.
namespace hilo {

class Board;

/// The room row's columns, from 1, of the chips that a player may give from another's card: present1 to present4.
inline const std::vector<std::size_t> kPresentColumns{16, 17, 18, 19};

/// The voices of the hall's thirteen quick phrases, by position, that both tables play when a line says one of them.
extern const std::vector<std::optional<std::string_view>> kHallPhraseSounds;

/// The croupier's line laid out in `view`'s width in lines that end at its spaces, phrases joining while they fit. It
/// leaves `view` showing whatever it measured last.
std::string breakAtSpaces(ui::TextView& view, std::string_view line);

/// The corners that both tables have: the rules, the shop's add button beside the chips, and the tasks with their dot
/// of waiting rewards.
void wireCorners(hall::BaseController& room, hall::Tag<> rules);

/// The server has stood the user up: the stay answers for the money and the reason, and one who let too many rounds
/// go by is told why, in a notice that closes by itself.
void tellStoodUp(table::Stay& stay, const StandUpRsp& answer);

/// The user's seats and the user's chips are one figure, and the board's chip buttons follow it: whatever the server
/// writes on a seat of his is his money, and chips that reach him go onto every seat that shows him. Bound for as long
/// as `room` lives.
struct MoneyHeard {
    /// A total of his money that comes from elsewhere, such as a hall's answer.
    std::function<void()> told;
    /// An amount added to it, as an activity's chips or chips given to him at the table, or taken by one he gave.
    std::function<void(Chips)> added;
    /// Either: the figures that show it are drawn again.
    std::function<void()> changed;
};
void followUsersChips(hall::BaseController& room, Table& table, Board& board, MoneyHeard heard);

} // namespace hilo
