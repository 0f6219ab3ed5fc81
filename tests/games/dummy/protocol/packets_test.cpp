/*
 * Holds packet bodies written out by hand, as ints and raw bytes, against what encode makes of a
 * request and what decode reads for a server packet. Nothing in a body names its fields, so their
 * order and width are what the tests pin down. The later tests give decode bodies that are cut
 * short, or whose counts promise more than follows.
 */
#include "games/dummy/cards.h"
#include "games/dummy/protocol/requests.h"
#include "games/dummy/protocol/server_packets.h"
#include "support/wire_bytes.h"

#include <gmock/gmock.h>

// The client and the sandbox share these field lists and would agree on a mistake, so the bodies here are spelt out.
namespace dummy {
namespace {

using namespace std::string_literals;
using wire::decode;
using wire::encode;

using support::ints;

// The text must name a card: an empty one parses to an empty list, which has no front().
Card card(const char* name) {
    return cards(name).front();
}

TEST(DummyPackets, RequestsHaveTheServersLayout) {
    // The s suffix keeps the leading zero byte; as a plain C string the literal would end before
    // it.
    EXPECT_EQ(encode(wire::GetTableIdReq{3, 1008}), "\0\3"s + ints({1008}));
    // The 1 goes out as 0, the same shift by one that seats show when they are decoded below.
    EXPECT_EQ(encode(wire::SitDownReq{1, 5}), ints({0, 0, 5}));
    EXPECT_EQ(encode(wire::LoginGameReq{7, 9, "k", "{}"}), ints({7, 9, 1}) + "k" + ints({2}) + "{}" + ints({0}));
    // A card is one byte, suit in the high half and rank in the low: Ac is 01, Qs is 3C. An int
    // count goes before the cards, and an empty list is just the count 0.
    EXPECT_EQ(encode(PickUpReq{cards("Ac Qs"), {}}), ints({2}) + "\x01\x3C" + ints({0}));
    EXPECT_EQ(encode(OneShotKnockReq{}), ints({0}));
    EXPECT_EQ(encode(OneShotKnockReq{melds("2h 3h 4h")}), ints({1, 3}) + "\x22\x23\x24");
    // The money is beyond a 32-bit int, so the last int is the largest one, 2'147'483'647, and not
    // the low bits of the amount.
    EXPECT_EQ(encode(wire::PrivateRoomCreateReq{
                  .gameId = 1008, .baseChips = 10, .requireChips = 20, .propType = 3000, .money = 5'000'000'000}),
              "\x03\xF0" + ints({10, 0, 0, 20, 0, 0, 0, 0, 3000, 1, 2'147'483'647}));
}

TEST(DummyPackets, ALayOffNamesItsCardBeforeItsMeldButAfterItInAOneShotKnock) {
    // Seats and meld indexes count from zero on the wire and from one in the struct: seat 0 reads
    // as 1, seat 3 as 4 and meld 0 as 1.
    const auto laidOff = decode<LaidOff>(ints({11, 0}) + "\x3C" + ints({12, 3, 0, 10, 4, 20}));
    EXPECT_EQ(std::tuple(laidOff.seatId, laidOff.cardValue, laidOff.target.dstSeatId, laidOff.target.dstGroupIndex),
              std::tuple(1, card("Qs"), 4, 1));
    EXPECT_EQ(std::tuple(laidOff.score, laidOff.cardNumber, laidOff.alarmTime), std::tuple(10, 4, 20));

    const auto knock =
        decode<OneShotKnocked>(ints({11, 0, 5, 1, 3}) + "\x22\x23\x24" + ints({15, 1, 12, 3, 1}) + "\x3C" + ints({10}));
    EXPECT_EQ(knock.makeGroups.at(0).makeUpCards, cards("2h 3h 4h"));
    const auto& deposit = knock.depositCards.at(0);
    EXPECT_EQ(std::tuple(deposit.target.dstGroupIndex, deposit.cardValue, deposit.depositScore),
              std::tuple(2, card("Qs"), 10));
}

// The meld from the hand is the one move that names no seat: its cards follow the uid at once.
TEST(DummyPackets, AMeldFromTheHandNamesNoSeat) {
    // Here the card number, 4, comes before the score, 15; in a lay-off the score comes first.
    const auto melded = decode<Melded>(ints({11, 3}) + "\x22\x23\x24" + ints({4, 15, 20}));
    EXPECT_EQ(std::tuple(melded.uid, melded.cards, melded.cardNumber, melded.score, melded.alarmTime),
              std::tuple(11, cards("2h 3h 4h"), 4, 15, 20));
}

TEST(DummyPackets, SnapshotsGoOnByTheirStatus) {
    const auto head = [](int status) { return ints({2, status, 1, 100}) + "\1" + ints({3, 11, 0, 900, 0, 1}); };
    const std::string hand = ints({11, 3, 18}) + "\x27" + ints({23, 1}) + "\x27" + // turn, head card, stock, pile
                             ints({11, 3, 1, 65, 1, 1}) + "\x02" + ints({12, 0});  // one record with one meld

    // Status 2 goes on with ready times at login, but with the hand's result at a reconnect.
    const auto waiting = decode<LoginSnapshot>(head(2) + ints({15, 11, 3, 9}));
    EXPECT_EQ(std::tuple(waiting.user.at(0).seatId, waiting.user[0].uid, waiting.user[0].chip), std::tuple(4, 11, 900));
    EXPECT_EQ(waiting.userReadyTimes.at(0).readyTime, 9);
    EXPECT_EQ(decode<LoginSnapshot>(head(1) + hand + ints({15})).roomReadyTime, 15);

    // The count 1 makes only 3C a card of the hand; the 01 behind it is isTrustee, a single byte,
    // and the int 2 is HasDrawn.
    const auto playing = decode<ReconnectSnapshot>(head(1) + hand + ints({1}) + "\x3C\x01" + ints({2, 11, 3, 1, 15}));
    EXPECT_EQ(playing.hand.updateUsers.at(0).groups.at(0).at(0).srcSeatId, 1);
    EXPECT_EQ(playing.myCardTable, cards("Qs"));
    EXPECT_EQ(std::tuple(playing.isTrustee, playing.isHasIncard, playing.usersAi.at(0).aiType, playing.roomReadyTime),
              std::tuple(1, OwnTurn::HasDrawn, 1, 15));

    const std::string result =
        ints({1, 11, 3, -60, -1, -600, 0, 0, 1}) + "\x01" + ints({-15, 1}) + "\x56" + ints({-45});
    // The same result bytes open a GameOver, but there experience entries follow instead of the
    // first card and the ready time.
    const auto settling = decode<ReconnectSnapshot>(head(2) + result + ints({8}) + "\x27" + ints({15}));
    EXPECT_EQ(settling.resultData.value().user.at(0).winMoney, -600);
    EXPECT_EQ(std::tuple(settling.resultData->firstCard, settling.roomReadyTime), std::tuple(card("7h"), 15));

    const auto over = decode<GameOver>(result + ints({8, 11, 450}));
    EXPECT_THAT(over.user.at(0).specialCards, testing::ElementsAre(Token::NeverMelded));
    EXPECT_EQ(over.expList.at(0).getExp, 450);
}

TEST(DummyPackets, ShortBodiesGiveDefaultsAndListsEndWithTheBody) {
    // A seat that never arrived stays 0, which no shifted seat from the wire's zero upwards can
    // be.
    EXPECT_EQ(decode<TurnBegun>(ints({11})).seatId, 0);
    // The count claims far more cards than the two bytes that follow, and the list keeps those
    // two.
    EXPECT_EQ(decode<HandDealt>(ints({2'000'000'000}) + "\x01\x02").cards, cards("Ac 2c"));
    EXPECT_THAT(decode<LoginSnapshot>(ints({2, 1, 2'000'000'000, 100}) + "\1").user, testing::IsEmpty());
    // After a 2 no id is read; after a 1 the id stands between it and the time.
    EXPECT_FALSE(decode<wire::PrivateRoomLeftTimeRsp>(ints({2, 60})).id);
    EXPECT_EQ(decode<wire::PrivateRoomLeftTimeRsp>(ints({1, 11, 60})).leftTime, 60);
    EXPECT_EQ(decode<LeaveBillRsp>(ints({0, 0, 5, 0, 1})).isCreate, 1);

    // One int packs both numbers: 197616 gives server 3 from 197616 / 65536 and game 1008 from the
    // remainder.
    const auto entered = decode<wire::PrivateRoomEnterRsp>(ints({1, 180001, 3 * 65536 + 1008}));
    EXPECT_EQ(std::pair(entered.serverId(), entered.gameId()), std::pair(3, 1008));
    EXPECT_EQ(std::pair(wire::PrivateRoomEnterRsp().serverId(), wire::PrivateRoomEnterRsp().gameId()),
              std::pair(-1, -1));
}

} // namespace
} // namespace dummy
