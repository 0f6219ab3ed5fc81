/*
 * Turns an operation value, whose bits are the claims of a table, into the choices and tiles to
 * offer. The predicates test groups of bits; checkOperateData gathers the claims side by side into
 * a bundle, while getCardsTbByOpAndCard settles on the first one in a fixed order. Apart from
 * these, the two payload functions share throughPhone, which passes text to the native side and
 * falls back to the payload itself.
 */
#include "legacy/hall/mahjong/claims.h"

#include "base/json.h"
#include "core/logging.h"
#include "hall/bridge/native_event.h"

namespace legacy::mahjong {

namespace {

// One shared bit is enough, so a mask of several kinds asks for any of them, not for all.
bool has(Operation operation, Operation mask) {
    return (operation & mask) != 0;
}

using Compressor = std::optional<std::string> (hall::NativeEvent::*)(std::string_view);

std::pair<int, std::string> throughPhone(const std::string& content, bool compress, Compressor compressor) {
    if (!compress)
        return {0, content};
    const std::optional<std::string> answer =
        (hall::nativeEvent().*compressor)(base::Json{{"content", content}}.dump());
    // A missing answer becomes an empty value, which is no object, so the one test below covers it
    // together with an answer of the wrong shape.
    const base::Json record = answer ? base::Json::parse(*answer) : base::Json();
    if (!record.isObject())
        return {0, content};
    return {record["flag"].asInt(), record["result"].asText()};
}

} // namespace

bool isHuOperate(Operation operation) {
    return has(operation, kOpeHu | kOpePengGangHu | kOpeZiMo);
}

bool isAnGangOperate(Operation operation) {
    return has(operation, kOpeAnGang);
}

bool isPengGangOperate(Operation operation) {
    return has(operation, kOpePengGang | kOpeBuGang);
}

bool isPengOperate(Operation operation) {
    return has(operation, kOpePeng);
}

bool isChiOperate(Operation operation) {
    return has(operation, kOpeRightChi | kOpeMiddleChi | kOpeLeftChi);
}

ClaimBundle checkOperateData(Operation operation, int cardValue, const std::vector<int>& anGang,
                             const std::vector<int>& buGang) {
    ClaimBundle bundle;
    // Runs once for each claim: two concealed kongs add 2 to count but set a single bit in
    // opValue.
    const auto take = [&bundle](Operation bit) {
        ++bundle.count;
        bundle.opValue |= bit;
        core::printInfo("the offer holds the claim {:#x}", bit);
    };
    for (const Operation chow : {kOpeRightChi, kOpeMiddleChi, kOpeLeftChi}) {
        if (has(operation, chow)) {
            bundle.chi = true;
            bundle.chiOp.push_back({chow, cardValue});
            take(chow);
        }
    }
    if (has(operation, kOpePeng)) {
        bundle.peng = true;
        take(kOpePeng);
    }
    if (has(operation, kOpePengGang)) {
        bundle.gang = true;
        bundle.gangTb.push_back({kOpePengGang, cardValue});
        take(kOpePengGang);
    }
    // These kongs come from the tile lists alone. The bits for them in the operation are not
    // looked at, so kOpeAnGang with an empty list adds nothing.
    for (const auto& [tiles, kong] : {std::pair{&anGang, kOpeAnGang}, std::pair{&buGang, kOpeBuGang}}) {
        for (const int tile : *tiles) {
            if (tile <= 0)
                continue;
            bundle.gang = true;
            bundle.gangTb.push_back({kong, tile});
            take(kong);
        }
    }
    if (has(operation, kOpeTing)) {
        bundle.ting = true;
        take(kOpeTing);
    }
    if (isHuOperate(operation)) {
        bundle.hu = true;
        // Only one win is kept, the plain one before the self-drawn one before the robbed kong:
        // 0x840 holds two kinds, yet gives kOpeHu and leaves 0x800 out of opValue.
        const Operation win = has(operation, kOpeHu) ? kOpeHu : has(operation, kOpeZiMo) ? kOpeZiMo : kOpePengGangHu;
        bundle.huTb.push_back({win, cardValue});
        take(win);
    }
    return bundle;
}

// The order of the tests is the priority. 0x00C holds a chow and a pung; with tile 5 it gives 5,
// 6, 7 and kOpeLeftChi.
std::pair<std::vector<int>, Operation> getCardsTbByOpAndCard(Operation operation, int card) {
    if (has(operation, kOpeLeftChi))
        return {{card, card + 1, card + 2}, kOpeLeftChi};
    if (has(operation, kOpeMiddleChi))
        return {{card - 1, card, card + 1}, kOpeMiddleChi};
    if (has(operation, kOpeRightChi))
        return {{card - 2, card - 1, card}, kOpeRightChi};
    if (has(operation, kOpePeng))
        return {{card, card, card}, kOpePeng};
    if (has(operation, kOpePengGang))
        return {{card, card, card, card}, kOpePengGang};
    if (has(operation, kOpeAnGang))
        return {{0, 0, 0, card}, kOpeAnGang};
    if (has(operation, kOpeBuGang))
        return {{card, card, card, card}, kOpeBuGang};
    return {{}, kOpeCancel};
}

std::pair<int, std::string> compressPhpInfo(const std::string& content, bool compress) {
    return throughPhone(content, compress, &hall::NativeEvent::compressString);
}

std::pair<int, std::string> unCompressPhpInfo(const std::string& content, bool compress) {
    return throughPhone(content, compress, &hall::NativeEvent::unCompressString);
}

} // namespace legacy::mahjong
