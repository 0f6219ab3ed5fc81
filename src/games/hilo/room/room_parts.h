#pragma once

#include "games/hilo/protocol/broadcasts.h"

namespace hall {
class BaseController;
}

namespace table {
class Stay;
}

// What both Hi-Lo rooms do alike around their own tables.
namespace hilo {

/// The corners that both tables have: the rules, the shop's add button beside the chips, and the tasks with their dot
/// of waiting rewards.
void wireCorners(hall::BaseController& room);

/// The server has stood the user up: the stay answers for the money and the reason, and one who let too many rounds
/// go by is told why, in a notice that closes by itself.
void tellStoodUp(table::Stay& stay, const StandUpRsp& answer);

} // namespace hilo
