/*
 * Checks the toolkit's text helpers, which need no engine here: amounts of money, lengths of time,
 * and cuts by characters or by bytes. The number formatters share a signature, so expectTexts
 * takes one as a function pointer and runs it over pairs of amount and text.
 */
#include "common/toolkit.h"

#include <gtest/gtest.h>

#include <limits>

namespace ToolKit {
namespace {

using Cases = std::initializer_list<std::pair<std::int64_t, std::string_view>>;

// Negating this value would overflow, as the largest std::int64_t is one smaller in size, so it
// tries how signs are handled.
constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();

void expectTexts(std::string (*format)(std::int64_t), Cases cases) {
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(format(amount), text);
}

// The letter is one character but three bytes in UTF-8, which tells the two kinds of limit apart.
std::string thaiLetters(int count) {
    std::string text;
    while (count-- > 0)
        text += "ก";
    return text;
}

// Decimals are cut, so 1,005,000, which is 1.005m, gives 1.00m.
TEST(MoneyTexts, ACounterCutsItsDecimalsAndNeverRoundsUp) {
    expectTexts(formatMoney, {{0, "0"},
                              {99'999, "99999"},
                              {100'000, "100.00k"},
                              {123'456, "123.45k"},
                              {999'999, "999.99k"},
                              {1'005'000, "1.00m"},
                              {12'345'678, "12.34m"},
                              {999'999'999, "999.99m"},
                              {1'234'567'890, "1.23b"},
                              {123'456'789'012, "123.45b"},
                              {1'234'567'890'123, "1234567890123"},
                              {-123'456, "-123.45k"},
                              {kLowest, "-9223372036854775808"}});
}

TEST(MoneyTexts, FullAmountsAreGroupedByThrees) {
    expectTexts(skipMoney, {{0, "0"},
                            {999, "999"},
                            {1000, "1,000"},
                            {123'456, "123,456"},
                            {-123, "-123"},
                            {-1'234'567, "-1,234,567"},
                            {kLowest, "-9,223,372,036,854,775,808"}});
}

TEST(MoneyTexts, ChipsKeepTheirFractionAndAntesDropIt) {
    expectTexts(formatChip, {{999, "999"},
                             {1000, "1k"},
                             {1500, "1.5k"},
                             {999'999, "999.999k"},
                             {2'500'000, "2.5m"},
                             {1'000'000'000, "1b"},
                             {-5000, "-5000"}});
    expectTexts(formatAnte, {{999, "999"}, {1999, "1K"}, {999'999, "999K"}, {2'500'000, "2M"}, {7'000'000'000, "7B"}});
}

// The number before the unit is cut and grouped: 1,234,567 loses three digits for 1,234k, and
// 1,234,567,890 loses six for 1,234m. Past b the units combine, kb being a thousand billions.
TEST(MoneyTexts, SixDigitsTakeAUnitFromAMillionOn) {
    expectTexts(formatMoneyWithSixDigit, {{999, "999"},
                                          {12'345, "12,345"},
                                          {1'234'567, "1,234k"},
                                          {123'456'789, "123,456k"},
                                          {1'234'567'890, "1,234m"},
                                          {1'234'567'890'123, "1,234b"},
                                          {1'234'567'890'123'456, "1,234kb"}});
}

// 3725 is 1 x 3600 + 2 x 60 + 5. Two digits are the least width, not the most, as 100 hours show.
TEST(TimeTexts, ALengthHasTwoDigitsAPartUntilItIsUp) {
    expectTexts(formatTimeLength, {{59, "00 : 00 : 59"},
                                   {3725, "01 : 02 : 05"},
                                   {360'000, "100 : 00 : 00"},
                                   {0, "0 : 0 : 0"},
                                   {-4, "0 : 0 : 0"}});
}

TEST(TextTools, ANickIsCutByCharactersAndMarkedWithTwoDots) {
    EXPECT_EQ(formatNick(thaiLetters(12)), thaiLetters(10) + "..");
    EXPECT_EQ(formatNick(thaiLetters(10)), thaiLetters(10));
    // The word is three code points, so a limit of two parts its last vowel from the letter.
    EXPECT_EQ(formatNick("น้ำ", 2), "น้..");
    EXPECT_EQ(formatNick("abc", 0), "");
    EXPECT_EQ(utf8_substring("aกbขc", 2, 4), "กbข");
    // The second number is one past the last byte, as four letters take 12.
    EXPECT_EQ(utf8len(thaiLetters(4)), (Utf8Length{4, 13}));
}

TEST(TextTools, ByteLimitsNeverSplitACharacter) {
    EXPECT_EQ(subStr(thaiLetters(13), 36), thaiLetters(12) + "...");
    // These 37 bytes pass a limit of 36: the 36th falls inside the last letter, which is kept
    // whole, and nothing remains to mark with dots.
    EXPECT_EQ(subStr("a" + thaiLetters(12), 36), "a" + thaiLetters(12));
    EXPECT_EQ(subStr("abcdef", 2, 3, true), "cd");
    EXPECT_EQ(subStr("abc", 2, 99, true), "");

    expectTexts([](std::int64_t limit) { return utf8_subStringByLen("abcdef", int(limit)); },
                {{6, "abcdef"}, {3, "ab"}, {1, ""}, {0, ""}});
    // A text that has to be cut ends up shorter than the limit, not equal to it: 7 leaves room for
    // two letters of 3 bytes, 6 for just one.
    EXPECT_EQ(utf8_subStringByLen(thaiLetters(4), 7), thaiLetters(2));
    EXPECT_EQ(utf8_subStringByLen(thaiLetters(4), 6), thaiLetters(1));
}

// The hyphenated number has eleven characters but not eleven digits. The picture's name takes the
// middle 16 of the digest's 32 digits.
TEST(TextTools, ChecksTextsAndNamesCachedPictures) {
    EXPECT_TRUE(isValidTelNo("08123456789"));
    EXPECT_FALSE(isValidTelNo("0812345678"));
    EXPECT_FALSE(isValidTelNo("081-2345678"));
    EXPECT_TRUE(isAllAscci("Somchai 99"));
    EXPECT_FALSE(isAllAscci("Somchai ก"));

    // The digest of "abc" is 900150983cd24fb0d6963f7d28e17f72.
    EXPECT_EQ(getMd5ImageName("userHead", "", "abc"), "userHead__3cd24fb0d6963f7d.png");
}

} // namespace
} // namespace ToolKit
