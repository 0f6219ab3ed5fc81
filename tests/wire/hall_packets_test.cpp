/*
 * Pins the bytes of the hall's packets in both directions. framed() encodes a packet and wraps it
 * in a frame with its own command, which lets one literal check header and body together. The
 * later tests go the other way and decode handmade bodies, including ones that stop early. Those
 * show which parts depend on a flag or a type that was read before them.
 */
#include "wire/hall_packets.h"

#include "wire/frame.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;
using namespace wire;
using base::Json;

template <class Packet>
std::string framed(const Packet& packet) {
    // The 1 and 2 are fixed header values; they appear as 0 1 0 2 after the body length in the
    // expected strings.
    return encodeFrame({Packet::kCommand, 1, 2, encode(packet)});
}

TEST(HallPackets, WhatTheClientSends) {
    // 100,001 is 0x000186A1 in four bytes, 108 takes two bytes and 121 takes four.
    EXPECT_EQ(framed(LoginServerReq{100'001, 108, 121, "xyz"}), "\0\0\0\x11\0\1\0\2\0\0\x01\x16"
                                                                "\0\x01\x86\xA1\0\x6C\0\0\0\x79\0\0\0\3xyz"s);
    EXPECT_EQ(framed(HeatBeatReq{}), "\0\0\0\0\0\1\0\2\0\0\x20\x08"s);
}

TEST(HallPackets, WhatTheServerSends) {
    EXPECT_EQ(framed(HeatBeatRsp{}), "\0\0\0\0\0\1\0\2\0\0\x60\x0D"s);
    EXPECT_EQ(framed(ServerRetire{}), "\0\0\0\0\0\1\0\2\0\0\x90\x01"s);
    EXPECT_EQ(framed(LoginServerRsp{0, {}, 0, {}}), "\0\0\0\2\0\1\0\2\0\0\x02\x02\0\0"s);
    EXPECT_EQ(framed(EntireBroadcastRsp{"{}"}), "\0\0\0\6\0\1\0\2\0\0\x78\x52\0\0\0\2{}"s);
    EXPECT_EQ(framed(BroadcastRsp::of(BroadcastType::NewBill)), "\0\0\0\2\0\1\0\2\0\0\x70\x52\0\x0D"s);
    // The data of this type travels as Base64: the 8 characters of the JSON become 12, hence the
    // length 0x0C.
    EXPECT_EQ(encode(BroadcastRsp::of(BroadcastType::FriendRequest, {{"id", 7}})), "\0\2\0\0\0\x0C"s + "eyJpZCI6N30=");
}

TEST(HallPackets, TheLoginAnswerHasEachPartOnlyBehindItsFlag) {
    // Read in order: 0x03F0 is 1008, then 3 in four bytes, 0x00010002 is 65538, and 0x64 is 100.
    const std::string table = "\x03\xF0\0\0\0\x03\0\x01\0\x02\0\x64"s;
    const auto seated = decode<LoginServerRsp>("\1" + table + "\0"s);
    ASSERT_TRUE(seated.roomInfo);
    EXPECT_EQ(seated.roomInfo->gameID, 1008);
    EXPECT_EQ(seated.roomInfo->gameSerID, 3);
    EXPECT_EQ(seated.roomInfo->tid, 65538);
    EXPECT_EQ(seated.roomInfo->serverLvl, 100);
    EXPECT_FALSE(seated.matchInfo);

    const auto inMatch = decode<LoginServerRsp>("\0\1\x03\xED\0\x07\0\x09"s);
    EXPECT_FALSE(inMatch.roomInfo);
    ASSERT_TRUE(inMatch.matchInfo);
    EXPECT_EQ(inMatch.matchInfo->gameID, 1005);
    EXPECT_EQ(inMatch.matchInfo->matchID, 7);
    EXPECT_EQ(inMatch.matchInfo->matchSerID, 9);

    // The flag and the game are there but nothing after them, so the room exists with its other
    // fields at -1, and the second flag also stays at its default.
    const auto cut = decode<LoginServerRsp>("\1\x03\xF0"s);
    EXPECT_EQ(cut.roomInfo.value().tid, -1);
    EXPECT_EQ(cut.isInMatch, -1);
    EXPECT_EQ(decode<LoginServerRsp>("").isInTable, -1);
}

TEST(HallPackets, APushIsDecodedByItsType) {
    const auto dataOf = [](char type, const std::string& text) {
        // A two-byte type and a four-byte length precede the text; a single length byte is filled
        // in, enough for these short texts.
        return decode<BroadcastRsp>("\0"s + type + "\0\0\0"s + char(text.size()) + text).data();
    };
    const Json object{{"id", 7}};
    for (const char type : {1, 7, 8, 9, 10, 12, 15}) {
        EXPECT_EQ(dataOf(type, R"({"id":7})"), object) << int(type);
        EXPECT_TRUE(dataOf(type, R"({"id":)").isNull()) << int(type);
    }
    for (const char type : {2, 3}) {
        EXPECT_EQ(dataOf(type, "eyJpZCI6N30="), object) << int(type);
        EXPECT_TRUE(dataOf(type, R"({"id":7})").isNull()) << int(type);
    }
    for (const char type : {4, 5, 11, 13, 14, 99})
        EXPECT_TRUE(dataOf(type, R"({"id":7})").isNull()) << int(type);
    // Type 6 hands the text on as a string, even when it looks like JSON.
    EXPECT_EQ(dataOf(6, R"({"id":7})"), R"({"id":7})");
    EXPECT_EQ(decode<BroadcastRsp>("\0\6"s).data(), "");
}

} // namespace
