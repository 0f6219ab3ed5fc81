#pragma once

namespace legacy {

/// The four mahjong tables, as a room's game type names them.
enum class MahjongGame { GBMJ = 1, GDMJ = 2, SHMJ = 3, HBMJ = 4 };

} // namespace legacy
