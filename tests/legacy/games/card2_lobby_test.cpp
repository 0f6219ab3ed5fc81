/*
 * Checks which atlas frames a Card2 shows for its suit and value, and how the lobby writer and
 * reader treat their packets. The packet test compares whole byte strings, so it fixes the order
 * of the fields as well as their values.
 */
#include "core/image_source.h"
#include "legacy/games/lobby_packets/lobby_packets.h"
#include "legacy/games/mixed_ten_card/card2.h"
#include "support/runtime_test.h"
#include "support/wire_bytes.h"
#include "ui/image.h"

#include <gtest/gtest.h>

namespace legacy {
namespace {

class OlderMixedTen : public support::RuntimeTest {
protected:
    static core::ImageSource frame(std::string_view name) { return core::atlas("mixedTen/card/common_card")[name]; }

    static core::ImageSource shown(Card2& card, std::string_view control) {
        return card.root().find<ui::Image>(control).getFile();
    }
};

TEST_F(OlderMixedTen, TheCardPaintsItsFaceByColourGroupAndSuit) {
    struct Case {
        int suit;
        int value;
        std::string_view value_, small, big;
    };
    // Suits 0 and 2 take their value picture from group 2, suits 1 and 3 from group 1, so suit 0
    // with value 1 shows 2_1.png. The big picture depends on the suit alone for 1 and 10, but on
    // group and value for 12 and 13.
    for (const Case& face :
         {Case{2, 12, "2_12.png", "s_2.png", "bg_2_12.png"}, Case{1, 10, "1_10.png", "s_1.png", "b_1.png"},
          Case{0, 1, "2_1.png", "s_0.png", "b_0.png"}, Case{3, 13, "1_13.png", "s_3.png", "bg_1_13.png"}}) {
        auto& card = root().add<Card2>(face.suit, face.value);
        EXPECT_EQ(shown(card, "img_value"), frame(face.value_)) << face.suit << "/" << face.value;
        EXPECT_EQ(shown(card, "img_stype"), frame(face.small)) << face.suit << "/" << face.value;
        EXPECT_EQ(shown(card, "img_btype"), frame(face.big)) << face.suit << "/" << face.value;
    }
    EXPECT_THROW(root().add<Card2>(1, 0), std::invalid_argument);
    EXPECT_THROW(root().add<Card2>(1, 14), std::invalid_argument);
}

TEST_F(OlderMixedTen, TheLobbyPairWritesTheRequestAndOnlyLogsTheReply) {
    // The explicit length 2 keeps the leading zero byte, which would otherwise end the literal at
    // once; 0x65 is 101.
    EXPECT_EQ(LobbyWriter::onGetTableId(101, 1006), std::string("\x00\x65", 2) + support::ints({1006}));

    LobbyReader reader;
    EXPECT_FALSE(reader.readPacket(0x210, support::ints({42, 1, 101}))) << "passed on to the next reader";
    // The reply carries three numbers, so the fourth field falls back to -1.
    EXPECT_EQ(reader.lines(),
              (std::vector<std::string>{"tableId = 42", "isInTable = 1", "gameLevel = 101", "gameId = -1"}));
    EXPECT_FALSE(reader.readPacket(0x118, support::ints({1, 2, 3, 4})));
    EXPECT_EQ(reader.lines().front(), "tableId = 42") << "another command is not read";
}

} // namespace
} // namespace legacy
