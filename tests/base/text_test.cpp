/*
 * Checks the helpers for splitting text, UTF-8, digests, Base64, sealing and web addresses. Many
 * cases feed in malformed input, which is expected to give a defined result, such as a replacement
 * character, an empty text or no value, and not an exception.
 */
#include "base/crypto.h"
#include "base/digest.h"
#include "base/strings.h"
#include "base/url.h"
#include "base/utf8.h"

#include <gmock/gmock.h>

namespace base {
namespace {

using testing::ElementsAre;

TEST(Strings, SplitKeepsEmptyPieces) {
    EXPECT_THAT(split(",a,,b,", ","), ElementsAre("", "a", "", "b", ""));
    // An empty text has no pieces at all, and an empty separator leaves the text whole.
    EXPECT_THAT(split("", ","), ElementsAre());
    EXPECT_THAT(split("ab", ""), ElementsAre("ab"));
    // Text that was just put in is not searched again, or this replacement would not end.
    EXPECT_EQ(replaceAll("aXXa", "a", "aa"), "aaXXaa");
}

TEST(Utf8, CountsAndCutsWholeCharacters) {
    // Five code points in 14 bytes: one, then three times three, then four. The Thai tone mark
    // counts as a character of its own.
    const std::string text = "aไพ่😀";
    EXPECT_EQ(utf8::length(text), 5u);
    EXPECT_EQ(utf8::substr(text, 1, 3), "ไพ่");
    EXPECT_EQ(utf8::substr(text, 9), "");
    // The first two characters take 4 bytes and the third would end at 7, so the cut falls back to
    // 4.
    EXPECT_EQ(utf8::truncateBytes(text, 6), "aไ");
    EXPECT_EQ(utf8::encode(utf8::decode(text)), text);
}

TEST(Utf8, StrayBytesBecomeReplacementCharacters) {
    // In turn: a lone continuation byte, a sequence cut short, an overlong slash, a surrogate, a
    // value above U+10FFFF and a byte that UTF-8 does not use.
    for (const char* bad : {"\x80", "\xE0\xB9", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(utf8::isValid(bad));
        EXPECT_TRUE(utf8::isValid(utf8::sanitize(bad)));
    }
    // The broken sequence must not swallow the z after it.
    EXPECT_EQ(utf8::sanitize("a\xE0z"), "a\uFFFDz");
    EXPECT_TRUE(utf8::isValid("\uFFFD"));
}

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The last entry reaches both + and / and gives its length to keep the zero byte.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xFB\xFF\0", 3}, "+/8A"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(base64::encode(bytes), text);
        EXPECT_EQ(base64::decode(text), bytes);
    }
    // Line breaks are skipped and missing padding is accepted.
    EXPECT_EQ(base64::decode("Zm9v\r\nYg"), "foob");
    for (const char* malformed : {"{\"a\":1}", "Z", "Zg==Zg==", "===="})
        EXPECT_EQ(base64::decode(malformed), "") << malformed;
}

TEST(Crypto, OnlyTheKeyOpensAnUnchangedSeal) {
    const std::string key = secureRandomBytes(kKeySize);
    const std::string sealed = seal(key, "session key");
    EXPECT_EQ(unseal(key, sealed), "session key");
    // Sealing the same text twice gives different bytes, so seals cannot be compared to tell
    // whether their texts are equal.
    EXPECT_NE(seal(key, "session key"), sealed);
    EXPECT_EQ(unseal(key, seal(key, "")), "");
    EXPECT_FALSE(unseal(secureRandomBytes(kKeySize), sealed));
    EXPECT_FALSE(unseal("short", sealed));
    // Flips one bit in each byte in turn and also cuts the seal at each length, starting with
    // nothing, so no part of it may go unchecked.
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        std::string changed = sealed;
        changed[i] ^= 1;
        EXPECT_FALSE(unseal(key, changed)) << i;
        EXPECT_FALSE(unseal(key, sealed.substr(0, i))) << i;
    }
}

TEST(Url, FormsSurviveEncoding) {
    EXPECT_EQ(urlEncode("a b+&=ก"), "a+b%2B%26%3D%E0%B8%81");
    const FormFields fields{{"api", "{\"a\":\"1 & 2\"}"}, {"demo", ""}};
    EXPECT_EQ(decodeForm(encodeForm(fields)), fields);
    // A percent sign without two hex digits after it stays as it is.
    EXPECT_EQ(urlDecode("100% %zz %4"), "100% %zz %4");
}

TEST(Url, OnlyHttpAddressesAreWebAddresses) {
    EXPECT_TRUE(isWebUrl("HTTPS://example.com/a?b=c"));
    // Refused for another scheme, a missing host, a space, or text in front of the scheme.
    for (const char* url :
         {"file:///etc/passwd", "javascript://x", "http://", "http:///x", "http://a b", "-x http://a"})
        EXPECT_FALSE(isWebUrl(url)) << url;
}

} // namespace
} // namespace base
