/*
 * Checks the byte layout of the slave packets against bodies written out by hand. Requests are
 * encoded and compared with the expected bytes, server packets are decoded and their fields read,
 * and the login and game over packets are also encoded back. The bodies are joined from string
 * literals and the helpers ints, int64 and text, in the order of the fields on the wire. Literals
 * with a zero byte at the front or in the middle carry the s suffix, since a plain literal would
 * stop at that byte.
 */
#include "games/slave/cards.h"
#include "games/slave/protocol/requests.h"
#include "games/slave/protocol/server_packets.h"
#include "support/wire_bytes.h"

#include <gmock/gmock.h>

// The client and the sandbox share these field lists and would agree on a mistake, so the bodies here are spelt out.
namespace slave {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using wire::decode;
using wire::encode;

using support::int64;
using support::ints;
using support::text;

TEST(SlavePackets, RequestsHaveTheServersLayout) {
    EXPECT_EQ(encode(wire::GetTableIdReq{3, kGameId}), "\0\3"s + ints({1005}));
    // Seats count from one in the packets' fields and from zero on the wire, so seat 1 goes out as
    // 0 and seat 4 as 3.
    EXPECT_EQ(encode(wire::SitDownReq{1, 5}), ints({0}) + int64(5));
    EXPECT_EQ(encode(wire::SitDownReq{4, 5}), ints({3}) + int64(5));
    // A card list is a one-byte count and a byte for each card. The high half is the suit, clubs
    // 0, diamonds 1, hearts 2, spades 3, and the low half the value: Kd is 0x1D and 2s is 0x32.
    EXPECT_EQ(encode(OutCardReq{cards("3c Kd 2s")}), "\x03\x03\x1D\x32");
    EXPECT_EQ(encode(LargessReq{cards("3c 4d")}), "\x02\x03\x14");
    EXPECT_EQ(encode(LargessReq{cards("5h")}), "\x01\x25");
    EXPECT_EQ(encode(RequestAiReq{}), ints({0}));
    EXPECT_EQ(encode(BetReq{1, 0, 9}), ints({1, 0}) + int64(9));
    // These four have no body at all; joining them lets one empty string check them together.
    EXPECT_EQ(encode(ReadyReq{}) + encode(PassReq{}) + encode(wire::ExitRoomReq{}) + encode(StandUpReq{}), "");
    // The game id takes two bytes here, high byte first: 3 * 256 + 0xED (237) = 1005. Fields that
    // are not named go out as zeros.
    EXPECT_EQ(encode(CreateBuddyRoomReq{.baseChips = 10, .requireChips = 200, .guid = "g", .userInfo = "{}"}),
              "\x03\xED"s + ints({10, 0, 0, 200}) + text("g") + text("{}") + ints({0, 0}));
    EXPECT_EQ(encode(EnterBuddyRoomReq{.gameId = kGameId, .serverId = -1, .showTid = 123456}),
              "\x03\xED"s + ints({-1, 123456, 0, 0, 0, 0, 0}));
}

TEST(SlavePackets, TheLoginAnswerListsTheSeatedAndCapsTheMultiplierOnlyWhenItIsSet) {
    const std::string head = ints({2}) + text("ห้อง") + "\0\x0F"s + int64(500);
    // Both lists open with a two-byte count. The seated player is uid 77 at wire seat 3, read as
    // seat 4, and the second list gives the same uid 9 as ready time.
    const std::string users =
        "\0\1"s + ints({77, 3}) + "\1"s + int64(9000) + text("{}") + "\0\1"s + ints({77}) + "\0\x09"s;
    const auto login = decode<LoginSnapshot>(head + ints({0, 2, 1}) + users);
    EXPECT_EQ(login.gameName, "ห้อง");
    EXPECT_EQ(login.readyTimeout, 15);
    // A zero on the wire means that no cap is set.
    EXPECT_EQ(login.maxTimes, kNoTimesCap);
    EXPECT_EQ(login.totalRound, 2);
    ASSERT_EQ(login.user.size(), 1u);
    EXPECT_EQ(login.user[0].seatId, 4);
    EXPECT_EQ(login.user[0].money, 9000);
    ASSERT_EQ(login.readyTimes.size(), 1u);
    EXPECT_EQ(login.readyTimes[0].readyTime, 9);
    // This body stops right after the multiplier, and the packet still decodes.
    EXPECT_EQ(decode<LoginSnapshot>(head + ints({8})).maxTimes, 8);
    // The missing cap is written as -1 although it was read from a 0, so only this number differs
    // from the body that came in.
    EXPECT_EQ(encode(login), head + ints({-1, 2, 1}) + users);
}

TEST(SlavePackets, TheReconnectSnapshotReadsThePlayOrderAndEndsWhereTheBodyDoes) {
    std::string body = ints({2}) + text("") + int64(100) + "\0\x14\0\x07"s + "\1\1"s + ints({2, 1}) + "\1"s +
                       ints({77, 78}) + "\0\x05"s;
    body += "\1"s + ints({78}) + "\2\x03\x14";                // the king has chosen his two cards
    body += "\1\1\x25"s;                                      // the table's 5h
    body += "\3"s + ints({77, 78, 79});                       // the play order
    body += ints({0}) + "\3\0"s + "\2\x26\x27"s;              // his own seat, state, automatic play and hand
    body += "\1"s + ints({78, 2}) + "\3\0\x0B"s + text("{}"); // another seat, with 11 cards
    body += "\1"s + ints({79});                               // who has passed in this trick
    // The body ends after the list of those who passed. What would follow keeps its defaults:
    // empty lists, 0 for the time used, and -1 for the clear time and the cap.
    const auto cut = decode<ReconnectSnapshot>(body);
    EXPECT_TRUE(cut.newTrick());
    EXPECT_EQ(cut.outPath, Direction::Anticlockwise);
    EXPECT_EQ(cut.largessRemainTime, 5);
    ASSERT_EQ(cut.largess.size(), 1u);
    EXPECT_EQ(toString(cut.largess[0].cards), "3c 4d");
    EXPECT_EQ(toString(cut.currOutCards), "5h");
    EXPECT_THAT(cut.playOrder, ElementsAre(77, 78, 79));
    EXPECT_EQ(cut.seatId, 1);
    EXPECT_EQ(cut.status, PlayerState::Playing);
    EXPECT_FALSE(cut.underAutoPlay());
    EXPECT_EQ(toString(cut.cards), "6h 7h");
    ASSERT_EQ(cut.otherUsers.size(), 1u);
    EXPECT_EQ(cut.otherUsers[0].seatId, 3);
    EXPECT_EQ(cut.otherUsers[0].cardsCount, 11);
    EXPECT_THAT(cut.passUid, ElementsAre(79));
    EXPECT_TRUE(cut.rankUsers.empty() && cut.readyTimes.empty() && cut.moneyInfos.empty());
    EXPECT_EQ(cut.useTime, 0);
    EXPECT_EQ(cut.clearTime, -1);
    EXPECT_EQ(cut.maxTimes, -1);

    // The optional tail: the rankings, then three numbers of which the second is the clear time 4
    // and the third a cap of 0, then the ready times and the money. Here the cap is present and
    // zero, so it reads as kNoTimesCap.
    const std::string tail = "\1"s + ints({77}) + "\1\1"s + ints({5, 2}) + ints({0, 4, 0}) + "\0\1"s + ints({77}) +
                             "\0\x0C"s + "\1"s + ints({77}) + int64(1234);
    const auto whole = decode<ReconnectSnapshot>(body + tail);
    ASSERT_EQ(whole.rankUsers.size(), 1u);
    ASSERT_EQ(whole.rankUsers[0].ranks.size(), 1u);
    EXPECT_EQ(whole.rankUsers[0].ranks[0].rank, 1);
    EXPECT_EQ(whole.rankUsers[0].ranks[0].turnScore, 2);
    EXPECT_EQ(whole.clearTime, 4);
    EXPECT_EQ(whole.maxTimes, kNoTimesCap);
    EXPECT_EQ(whole.readyTimes[0].readyTime, 12);
    EXPECT_EQ(whole.moneyInfos[0].money, 1234);
}

TEST(SlavePackets, SeatingAnswersReadTheirTailOnlyWhenSeated) {
    // A seat and chips follow the refusal too, but they must not be read: the seat stays 0, which
    // no seated player has, and the chips stay -1.
    const auto full = decode<SitDownRsp>(ints({2}) + int64(50) + ints({1}) + int64(7));
    EXPECT_EQ(full.retcode, SitDownCode::TableFull);
    EXPECT_EQ(full.seatId, 0);
    EXPECT_EQ(full.chip, -1);
    const auto seated = decode<SitDownRsp>(ints({0}) + int64(50) + ints({0}) + int64(7));
    EXPECT_EQ(seated.seatId, 1);
    EXPECT_EQ(seated.chip, 7);

    const auto stood = decode<StandUpRsp>(ints({0, 3, 2}));
    EXPECT_EQ(stood.seatId, 4);
    EXPECT_EQ(stood.reason, wire::StandUpReason::TooFewChips);
    // A body without the money leaves it unset, which differs from a money of zero sent on the
    // next line.
    EXPECT_EQ(stood.money, std::nullopt);
    EXPECT_EQ(decode<StandUpRsp>(ints({0, 3, 2}) + int64(0)).money, 0);
    EXPECT_EQ(decode<BroadcastStandUp>(ints({2})).seatId, 3);
    EXPECT_EQ(decode<UserLoggedIn>(ints({9, 0}) + "\5"s + int64(300) + text("{}")).seatId, 1);
    // Two amounts are sent, and the first of them is the chips.
    EXPECT_EQ(decode<BroadcastSitDown>(ints({9, 0}) + int64(300) + int64(400) + text("{}")).chip, 300);
}

TEST(SlavePackets, RoundBroadcastsHaveTheServersLayout) {
    const auto played = decode<CardsPlayed>("\0\1\2"s + ints({77, 78}) + "\0\1"s + ints({2}) + "\2\x07\x17");
    EXPECT_FALSE(played.newTrick());
    EXPECT_EQ(played.path, Direction::Anticlockwise);
    EXPECT_EQ(played.curBigUser, 77);
    EXPECT_EQ(played.times, 2);
    EXPECT_EQ(toString(played.cards), "7c 7d");
    // The body may stop after its first three bytes.
    EXPECT_TRUE(decode<CardsPlayed>("\0\1\1"s).newTrick());

    EXPECT_TRUE(decode<UserPassed>("\1"s + ints({77, 78}) + "\0").newTrick());
    EXPECT_EQ(decode<TributeRoles>(ints({1, 2, 3, 4}) + "\0\x0A"s).largessTimer, 10);
    EXPECT_EQ(decode<PlayBegun>("\0\x14\0"s + ints({78})).uid, 78);
    EXPECT_EQ(toString(decode<HandDealt>("\2\x03\x32"s).cards), "3c 2s");
    EXPECT_TRUE(decode<AutoPlayChanged>(ints({77, 1})).on());
    // Off is sent as 2, so testing the number for nonzero would read it as on.
    EXPECT_FALSE(decode<AutoPlayChanged>(ints({77, 2})).on());

    // After the four uids come the three cards given upwards, 2s and As to the king and Kh to the
    // queen, and then the three that go back down.
    const auto result = decode<LargessResult>(ints({1, 2, 3, 4}) + "\x32\x31\x2D\x03\x04\x15");
    EXPECT_EQ(result.queueUid, 2);
    EXPECT_EQ(toString({result.slaveToKingCard1, result.slaveToKingCard2, result.peolpleToQueenCard}), "2s As Kh");
    EXPECT_EQ(toString({result.kingToSlaveCard1, result.kingToSlaveCard2, result.queenToPeopleCard}), "3c 4c 5d");

    // An empty body is an empty list, not a failure.
    EXPECT_TRUE(decode<HandsLeft>("").users.empty());
    const auto left = decode<HandsLeft>("\1"s + ints({79}) + "\2\x05\x06");
    EXPECT_EQ(toString(left.users.at(0).cards), "5c 6c");

    // The second number packs two ids: the server in the upper 16 bits and the game in the lower
    // 16, here 3 and 1005.
    const auto rooms = decode<BuddyRoomRsp>(ints({654321, 3 * 65536 + 1005, 0, 42}));
    EXPECT_EQ(rooms.serverId(), 3);
    EXPECT_EQ(rooms.gameId(), 1005);
    EXPECT_EQ(rooms.tid, 42);
    EXPECT_EQ(rooms.roomOutTime, 0);
}

TEST(SlavePackets, TheGameOverListsEachPlayersRoundAndTheFee) {
    const std::string entry =
        ints({1, 77}) + "\1"s + int64(12'000) + int64(800) + ints({4, 2, 150, 10, 3, 1}) + int64(40);
    // The last byte is the fee of the whole packet, 5, apart from the fee of 40 that closes the
    // player's entry.
    const auto over = decode<GameOver>(int64(100) + ints({2}) + "\1\1"s + entry + "\5");
    ASSERT_EQ(over.user.size(), 1u);
    const RoundResult& king = over.user[0];
    EXPECT_EQ(king.seatId, 2);
    EXPECT_EQ(king.status, 1);
    EXPECT_EQ(king.winMoney, 800);
    EXPECT_EQ(king.turnPoints, 2);
    EXPECT_EQ(king.turnExp, 10);
    EXPECT_EQ(king.fee, 40);
    EXPECT_EQ(over.fee, 5);
    // Encoding turns seat 2 back into the wire's 1 and gives the same bytes again.
    EXPECT_EQ(encode(over), int64(100) + ints({2}) + "\1\1"s + entry + "\5");
}

} // namespace
} // namespace slave
