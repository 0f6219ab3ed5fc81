#pragma once

namespace common {

/// What a player may do in a tile game, as bit flags. Only older modules read them.
enum TileOperation {
    kOpeCancel = 0x000,
    kOpeRightChi = 0x001,
    kOpeMiddleChi = 0x002,
    kOpeLeftChi = 0x004,
    kOpePeng = 0x008,
    kOpePengGang = 0x010,
    kOpeHuaGang = 0x020,
    kOpeHu = 0x040,
    kOpePengGangHu = 0x080,
    kOpeHuaHu = 0x100,
    kOpeAnGang = 0x200,
    kOpeBuGang = 0x400,
    kOpeZiMo = 0x800,
    kOpeTing = 0x1000,

    // The client's own codes, outside the range of the flags.
    kOpeGameStart = 0x122000,
    kOpeBuHua = 0x123000,
};

} // namespace common
