/*
 * Tests the binary wire format from single fields up to whole frames. Player and Table each list
 * their fields once, in fields(), and that one list serves both encode() and decode(), so its
 * order is the byte order. kTable and kTableBytes are the same record in both forms, and several
 * tests cut the bytes short to see which defaults survive. The frame tests then cover the header
 * around a body and its reassembly from a stream.
 */
#include "wire/fields.h"

#include "wire/frame.h"

#include <gmock/gmock.h>

namespace wire {
namespace {

using testing::ElementsAre;
using namespace std::literals;

enum class Status : Byte { Missing = -1, Waiting, Playing };

struct Player {
    Int seatId = 0;
    Int64 chips = -1;
    std::string nick;

    // The wire holds the seat less one: seat 1 in kTable is written as four zero bytes.
    void fields(auto& io) { io(plusOne(seatId), chips, nick); }
    bool operator==(const Player&) const = default;
};

struct Table {
    Status status = Status::Missing;
    int level = -1;
    std::vector<Player> players;
    std::optional<std::array<Byte, 2>> dice;
    std::vector<int> cards;
    std::vector<Short> scores;
    std::optional<Int> readyTime;

    void fields(auto& io) {
        // When writing, this is the real count; when reading, it starts at 0 and is replaced from
        // the body before the players are read.
        Int userCount = countOf(players);
        io(status, userCount, as<Short>(level), repeated(players, userCount));
        // This needs a second io call: the argument of when() is evaluated before the call, and
        // when reading, status is known only after the first one.
        io(when(status == Status::Playing, dice), counted<Byte, Byte>(cards), scores, readyTime);
    }
    bool operator==(const Table&) const = default;
};

// The level 258 is 0x0102 and travels as two bytes, while cards take one byte for the count and
// one for each value, so -1 becomes FF.
const Table kTable{Status::Playing, 258, {{1, -2, "ab"}}, {{3, 4}}, {0x4D, -1}, {-3}, 15};
const std::string kTableBytes = "\1"
                                "\0\0\0\1"
                                "\1\2"
                                "\0\0\0\0\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFE\0\0\0\2ab"
                                "\3\4"
                                "\2\x4D\xFF"
                                "\0\0\0\1\xFF\xFD"
                                "\0\0\0\x0F"s;

TEST(Fields, OneListWritesAndReadsTheDocumentedBytes) {
    EXPECT_EQ(encode(kTable), kTableBytes);
    EXPECT_EQ(decode<Table>(kTableBytes + "ignored"), kTable);

    const Table waiting{.status = Status::Waiting, .dice = {{3, 4}}};
    // The dice are set but not written, since the status is not Playing, and the absent readyTime
    // takes no bytes either.
    EXPECT_EQ(encode(waiting), "\0\0\0\0\0\xFF\xFF\0\0\0\0\0"s);
    EXPECT_FALSE(decode<Table>(encode(waiting)).dice);
}

TEST(Fields, AShortBodyLeavesTheDefaults) {
    EXPECT_EQ(decode<Table>(""), Table{});
    EXPECT_EQ(decode<Player>("").seatId, 0);
    // The three bytes of the cut count must not be read as the level.
    EXPECT_EQ(decode<Table>(kTableBytes.substr(0, 4)).level, -1);
    // Byte 24 is the a of the nick: the half string is dropped, but the player and its earlier
    // fields stay.
    EXPECT_THAT(decode<Table>(kTableBytes.substr(0, 24)).players, ElementsAre(Player{1, -2, ""}));
    for (std::size_t size = 0; size < kTableBytes.size(); ++size) {
        Table table;
        Reader reader(std::string_view(kTableBytes).substr(0, size));
        reader(table);
        EXPECT_FALSE(table.readyTime) << size;
        // At 36 of 40 bytes just the trailing optional readyTime is absent, which is a complete
        // body; the other lengths cut into a field or a list.
        EXPECT_EQ(reader.ranShort(), size != kTableBytes.size() - sizeof(Int)) << size;
    }
}

TEST(Fields, AListEndsWhereTheBodyEnds) {
    // The count promises far more than the body holds; the two whole values are kept and the odd
    // last byte is dropped.
    EXPECT_THAT(decode<std::vector<Short>>("\x7F\xFF\xFF\xFF\0\1\0\2\0"s), ElementsAre(1, 2));
    EXPECT_THAT(decode<std::vector<Short>>("\xFF\xFF\xFF\xFF\0\1"s), ElementsAre());
    EXPECT_EQ(decode<std::string>("\xFF\xFF\xFF\xFFxyz"), "");
    // The largest Int plus one wraps round to the smallest.
    EXPECT_EQ(decode<Player>("\x7F\xFF\xFF\xFF").seatId, std::numeric_limits<Int>::min());
}

TEST(Fields, CompressedStringsShareOneLimit) {
    std::string text;
    Reader literal("\0\0\0\x0A\x78\x9C\x4B\x4C\x02\x00\x01\x26\x00\xC4"sv);
    literal(compressed(text));
    EXPECT_EQ(text, "ab");

    Writer writer;
    writer.writeString("not zlib");
    // Each text fits the limit alone, but the two together exceed it by at least one byte, so the
    // second read is refused.
    for (int i = 0; i < 2; ++i)
        writer.writeBinary(std::string(kMaxBodySize / 2 + 1, 'x'));
    Reader reader(writer.body());
    EXPECT_FALSE(reader.readBinary());
    EXPECT_TRUE(reader.readBinary());
    EXPECT_FALSE(reader.oversized());
    EXPECT_FALSE(reader.readBinary());
    EXPECT_TRUE(reader.oversized());
}

TEST(Frames, ArriveWholeHoweverTheBytesAreCut) {
    const Frame login{0x116, 1, 2, "xyz"};
    const Frame heartbeat{0x2008};
    EXPECT_EQ(encodeFrame(login), "\0\0\0\3\0\1\0\2\0\0\1\x16xyz"s);

    const std::string stream = encodeFrame(login) + encodeFrame(heartbeat) + encodeFrame(login);
    for (std::size_t piece = 1; piece <= stream.size(); ++piece) {
        FrameSplitter splitter;
        std::vector<Frame> frames;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            splitter.feed(stream.substr(at, piece));
            // One piece can complete several frames, so the splitter is drained before the next
            // feed.
            while (auto frame = splitter.next())
                frames.push_back(*frame);
        }
        EXPECT_THAT(frames, ElementsAre(login, heartbeat, login)) << piece;
    }
}

TEST(Frames, AnOversizedBodyIsRefusedAtItsHeader) {
    FrameSplitter splitter;
    // The second header announces 0x100001 bytes and no body follows it, so the refusal comes from
    // the length alone.
    splitter.feed(encodeFrame({.body = std::string(kMaxBodySize, 'x')}) + "\0\x10\0\1\0\0\0\0\0\0\0\0"s);
    EXPECT_TRUE(splitter.next());
    EXPECT_FALSE(splitter.next());
    EXPECT_TRUE(splitter.oversized());
}

} // namespace
} // namespace wire
