/*
 * Checks the helpers that read a mahjong operation mask: single-bit tests, the bundle of claims
 * offered to a player and the tiles shown for a claim. checkOperateData() turns a mask and a tile
 * into lists of claims with a count, while getCardsTbByOpAndCard() picks one claim and lays out
 * its tiles. Both follow a fixed order of preference when several bits are set. The last test
 * covers the payload helpers, which return a code and the text unchanged.
 */
#include "legacy/hall/mahjong/claims.h"

#include <gtest/gtest.h>

namespace legacy::mahjong {
namespace {

TEST(ClaimsTest, TheTestsLookAtTheirOwnBitsOnly) {
    EXPECT_TRUE(isHuOperate(kOpeZiMo));
    // One winning bit is enough, whatever other bits are set beside it.
    EXPECT_TRUE(isHuOperate(kOpePengGangHu | kOpePeng));
    EXPECT_FALSE(isHuOperate(kOpeHuaHu));
    EXPECT_TRUE(isPengGangOperate(kOpeBuGang));
    EXPECT_FALSE(isPengGangOperate(kOpeAnGang));
    EXPECT_TRUE(isAnGangOperate(kOpeAnGang));
    EXPECT_TRUE(isChiOperate(kOpeMiddleChi));
    EXPECT_FALSE(isChiOperate(kOpePeng));
    EXPECT_TRUE(isPengOperate(kOpePeng));
}

TEST(ClaimsTest, AnOfferCountsEachChoiceAndKeepsOneWinKind) {
    const ClaimBundle bundle = checkOperateData(kOpeRightChi | kOpeLeftChi | kOpePeng | kOpePengGang | kOpeTing |
                                                    kOpeZiMo | kOpeHuaGang | kOpePengGangHu,
                                                0x05, {0x11, 0, 0x21}, {0x31});
    // Two chi, one peng, one kong from the mask, two from the first list, whose zero is skipped,
    // one from the second list, one ting and one win make nine. The mask's kOpeHuaGang adds
    // nothing.
    EXPECT_EQ(bundle.count, 2 + 1 + 1 + 2 + 1 + 1 + 1);
    EXPECT_TRUE(bundle.chi && bundle.peng && bundle.gang && bundle.ting && bundle.hu);
    EXPECT_EQ(bundle.chiOp, (std::vector<Claim>{{kOpeRightChi, 0x05}, {kOpeLeftChi, 0x05}}));
    EXPECT_EQ(bundle.gangTb,
              (std::vector<Claim>{{kOpePengGang, 0x05}, {kOpeAnGang, 0x11}, {kOpeAnGang, 0x21}, {kOpeBuGang, 0x31}}));
    EXPECT_EQ(bundle.huTb, (std::vector<Claim>{{kOpeZiMo, 0x05}}));
    // The bits for the listed kongs are added although the mask lacked them, while kOpeHuaGang and
    // the win kind that was passed over are left out.
    EXPECT_EQ(bundle.opValue,
              kOpeRightChi | kOpeLeftChi | kOpePeng | kOpePengGang | kOpeAnGang | kOpeBuGang | kOpeTing | kOpeZiMo);

    // With the bundle above, this fixes the order of the win kinds: kOpeHu before kOpeZiMo before
    // kOpePengGangHu.
    EXPECT_EQ(checkOperateData(kOpeHu | kOpeZiMo, 3).huTb.front().operation, kOpeHu);
    EXPECT_EQ(checkOperateData(kOpePengGangHu, 3).huTb.front().operation, kOpePengGangHu);
    const ClaimBundle none = checkOperateData(kOpeCancel, 0);
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.opValue, kOpeCancel);
}

TEST(ClaimsTest, TheFirstClaimInOrderDecidesTheTilesShown) {
    struct Case {
        Operation operation;
        std::vector<int> tiles;
        Operation chosen;
    };
    // The claimed tile is 5 throughout. It is the lowest of the run for a left chi, the middle for
    // a middle one and the highest for a right one. A win alone shows no tiles and gives
    // kOpeCancel.
    for (const Case& each :
         {Case{kOpeLeftChi | kOpeRightChi, {5, 6, 7}, kOpeLeftChi}, Case{kOpeMiddleChi, {4, 5, 6}, kOpeMiddleChi},
          Case{kOpeRightChi, {3, 4, 5}, kOpeRightChi}, Case{kOpePeng | kOpePengGang, {5, 5, 5}, kOpePeng},
          Case{kOpePengGang, {5, 5, 5, 5}, kOpePengGang}, Case{kOpeAnGang, {0, 0, 0, 5}, kOpeAnGang},
          Case{kOpeBuGang, {5, 5, 5, 5}, kOpeBuGang}, Case{kOpeHu, {}, kOpeCancel}}) {
        SCOPED_TRACE(each.operation);
        const auto [tiles, chosen] = getCardsTbByOpAndCard(each.operation, 5);
        EXPECT_EQ(tiles, each.tiles);
        EXPECT_EQ(chosen, each.chosen);
    }
}

TEST(ClaimsTest, WithCompressionOffThePayloadPassesUnchanged) {
    EXPECT_EQ(compressPhpInfo("{\"a\":1}"), (std::pair<int, std::string>{0, "{\"a\":1}"}));
    EXPECT_EQ(unCompressPhpInfo("x"), (std::pair<int, std::string>{0, "x"}));
}

} // namespace
} // namespace legacy::mahjong
