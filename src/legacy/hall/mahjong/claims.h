#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// The claims of a mahjong table, as bits of one operation value, and what a server's offer of them means.
namespace legacy::mahjong {

using Operation = std::uint32_t;

inline constexpr Operation kOpeCancel = 0x000;
inline constexpr Operation kOpeRightChi = 0x001;  ///< a chow with the claimed tile highest
inline constexpr Operation kOpeMiddleChi = 0x002; ///< in the middle
inline constexpr Operation kOpeLeftChi = 0x004;   ///< lowest
inline constexpr Operation kOpePeng = 0x008;
inline constexpr Operation kOpePengGang = 0x010; ///< a kong on a discard
inline constexpr Operation kOpeHuaGang = 0x020;
inline constexpr Operation kOpeHu = 0x040;
inline constexpr Operation kOpePengGangHu = 0x080; ///< a win by robbing a kong
inline constexpr Operation kOpeHuaHu = 0x100;
inline constexpr Operation kOpeAnGang = 0x200; ///< a concealed kong
inline constexpr Operation kOpeBuGang = 0x400; ///< a kong added to an exposed pung
inline constexpr Operation kOpeZiMo = 0x800;   ///< a self-drawn win
inline constexpr Operation kOpeTing = 0x1000;
// The client's own values, not bits.
inline constexpr Operation kOpeGameStart = 0x122000;
inline constexpr Operation kOpeBuHua = 0x123000;

bool isHuOperate(Operation operation);
bool isAnGangOperate(Operation operation);
bool isPengGangOperate(Operation operation);
bool isPengOperate(Operation operation);
bool isChiOperate(Operation operation);

struct Claim {
    Operation operation = kOpeCancel;
    int card = 0;

    bool operator==(const Claim&) const = default;
};

/// The choices of one offer.
struct ClaimBundle {
    int count = 0; ///< each chow kind, the pung, each kong, the ready hand and the win count one each
    bool chi = false;
    std::vector<Claim> chiOp;
    bool peng = false;
    bool gang = false;
    std::vector<Claim> gangTb;
    bool ting = false;
    bool hu = false;
    std::vector<Claim> huTb;        ///< one win kind at most
    Operation opValue = kOpeCancel; ///< the bits taken in; flower kongs and flower wins are not
};

/// `anGang` and `buGang` are the tiles that may be konged concealed or added to a pung; a value below 1 is none.
ClaimBundle checkOperateData(Operation operation, int cardValue, const std::vector<int>& anGang = {},
                             const std::vector<int>& buGang = {});

/// The tiles that the first claim of the value shows (0 for a face-down tile), and that claim; none and 0 without one.
std::pair<std::vector<int>, Operation> getCardsTbByOpAndCard(Operation operation, int card);

/// The payload as it is, flag 0, while compression is off (it is, in this configuration); else the phone's
/// compression of {"content": payload}, or the payload when the phone gives nothing readable.
std::pair<int, std::string> compressPhpInfo(const std::string& content, bool compress = false);
std::pair<int, std::string> unCompressPhpInfo(const std::string& content, bool compress = false);

} // namespace legacy::mahjong
