/*
 * Pins the byte layout of the mixed_ten packets, and of the private room packets used with them,
 * by decoding and encoding bodies built from big-endian numbers. Seats count from 1 in the structs
 * and mostly from 0 in the bytes, so a seat in a body is usually one less than the seat expected
 * beside it. The last tests turn to bodies whose counts claim too much or whose bytes are random,
 * where the body's own length must bound what is read.
 */
#include "base/random.h"
#include "games/mixed_ten/cards.h"
#include "games/mixed_ten/protocol/server_packets.h"

#include <gmock/gmock.h>

// The client and the sandbox share these field lists and would agree on a mistake, so the bodies here are spelt out.
namespace mixed_ten {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using wire::decode;
using wire::encode;

// Writes each number in width bytes, highest byte first. A negative number comes out in two's
// complement: -100 in four bytes is FF FF FF 9C.
std::string ints(std::initializer_list<long long> numbers, int width = 4) {
    std::string bytes;
    for (const long long number : numbers) {
        for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
            bytes += static_cast<char>(number >> shift);
    }
    return bytes;
}

// Amounts of this kind take eight bytes on the wire; other chip fields, such as winChip, take four
// and are written with ints.
std::string money(long long amount) {
    return ints({amount}, 8);
}

// The text must name at least one card, as front() of an empty list is undefined.
Card card(const char* name) {
    return cards(name).front();
}

TEST(MixedTenPackets, TheDiscardAndTheWinNameTheSeatFromOneAndTheSitDownFromZeroWithoutMoney) {
    EXPECT_EQ(encode(SitDownReq{1}), ints({0}));
    // A card is one byte, the suit in the high four bits and the rank in the low four: 0x3D is
    // suit 3, spades, and 13, the king.
    EXPECT_EQ(encode(DisCardReq{1, card("Ks")}), ints({1}) + "\x3D");
    EXPECT_EQ(encode(DeclareWinReq{77, 5}), ints({77, 5}));
    EXPECT_EQ(encode(GetCardReq{DrawFrom::DiscardPile}), "\1");
    EXPECT_EQ(encode(CancelTrusteeReq{77}), ints({77}));
    EXPECT_EQ(encode(BetReq{1, 2, 3}), ints({1, 2}) + money(3));
    // The first field takes two bytes and the game id four, while the create request below packs
    // the same id into two, 03 EE.
    EXPECT_EQ(encode(wire::GetTableIdReq{2, kGameId}), "\0\2"s + ints({1006}));
    // The money field has only four bytes, so 5,000,000,000 is sent as the largest signed value
    // they hold instead of wrapping round.
    EXPECT_EQ(
        encode(wire::PrivateRoomCreateReq{
            .gameId = kGameId, .baseChips = 10, .requireChips = 20, .propType = kRoomCardProp, .money = 5'000'000'000}),
        "\x03\xEE" + ints({10, 0, 0, 20, 0, 0, 0, 0, 3000, 1, 2'147'483'647}));

    // Every broadcast counts seats from 0, the discard's too.
    const auto discarded = decode<Discarded>(ints({77, 0}) + "\x3D");
    EXPECT_EQ(std::tuple(discarded.uid, discarded.seatId, discarded.card), std::tuple(77, 1, card("Ks")));
}

TEST(MixedTenPackets, PlayBroadcastsCarryCardsAsBytes) {
    const auto dealBegun = decode<DealBegun>("\x01"s + ints({37}));
    EXPECT_EQ(std::tuple(dealBegun.wildCard, dealBegun.remainCount), std::tuple(card("Ad"), 37));
    EXPECT_EQ(decode<HandDealt>(ints({2}) + "\x3D\x0D").cards, cards("Ks Kd"));
    EXPECT_EQ(decode<GameStarted>(ints({500})).totalChip, 500);

    // The s suffix keeps both zero bytes; a plain literal would end at the first. They stand for
    // the new pile and for a card that is not told, which reads as Card().
    const auto drew = decode<Drew>(ints({77, 4}) + "\x00\x00"s + ints({36}));
    EXPECT_EQ(std::tuple(drew.seatId, drew.cardWhere, drew.card, drew.remainCount),
              std::tuple(5, DrawFrom::NewPile, Card(), 36));
    EXPECT_EQ(encode(Drew{77, 5, DrawFrom::DiscardPile, card("7c"), 36}), ints({77, 4}) + "\x01\x17" + ints({36}));

    const auto turn = decode<TurnBegun>(ints({77, 2, 15}));
    EXPECT_EQ(std::tuple(turn.uid, turn.seatId, turn.alarmTime), std::tuple(77, 3, 15));
    EXPECT_EQ(decode<TrusteeRsp>("\1").isTrustee, 1);
    EXPECT_EQ(encode(WinTips{}), "");
}

// The first number chooses the layout of the rest: 0 goes on with the winner, the cards and the
// shooter, 1 with a counted list of player and seat.
TEST(MixedTenPackets, AWinNamesItsShooterAndADrawnHandListsThePlayers) {
    const auto won = decode<Won>(ints({0, 77, 2, 6}) + "\x3D\x0D\x28\x12\x23\x17" + ints({600, 88, 0, -100}));
    EXPECT_EQ(std::tuple(won.winType, won.uid, won.seatId, won.cards),
              std::tuple(WinType::Won, 77, 3, cards("Ks Kd 8h 2c 3h 7c")));
    EXPECT_EQ(std::tuple(won.winChip, won.shootUid, won.shootSeatId, won.shootMoney), std::tuple(600, 88, 1, -100));
    EXPECT_EQ(encode(won), ints({0, 77, 2, 6}) + "\x3D\x0D\x28\x12\x23\x17" + ints({600, 88, 0, -100}));

    const auto drawn = decode<Won>(ints({1, 2, 77, 0, 88, 4}));
    EXPECT_THAT(drawn.cards, IsEmpty());
    ASSERT_EQ(drawn.playingUsers.size(), 2U);
    EXPECT_EQ(std::tuple(drawn.playingUsers[1].uid, drawn.playingUsers[1].seatId), std::tuple(88, 5));
}

// The count of 2 stands once at the front. It covers the three-number results, then the start time
// follows, and the same 2 covers the pairs of uid and experience.
TEST(MixedTenPackets, GameOverSharesOneCountBetweenResultsAndExperience) {
    const auto over = decode<GameOver>(ints({2, 77, 0, 500, 88, 1, -500, 8, 77, 1200, 88, 40}));
    ASSERT_EQ(over.users.size(), 2U);
    EXPECT_EQ(std::tuple(over.users[1].uid, over.users[1].seatId, over.users[1].turnMoney), std::tuple(88, 2, -500));
    EXPECT_EQ(over.startTime, 8);
    EXPECT_EQ(std::tuple(over.expList.at(0).uid, over.expList.at(0).getExp), std::tuple(77, 1200));

    // A negative count means no records, and the start time must still be read from its place
    // right after it.
    const auto none = decode<GameOver>(ints({-1, 8}));
    EXPECT_THAT(none.users, IsEmpty());
    EXPECT_THAT(none.expList, IsEmpty());
    EXPECT_EQ(none.startTime, 8);
}

TEST(MixedTenPackets, SnapshotsGoOnByTheirStatus) {
    // The part that is the same for each status. The user info is text with its length before it,
    // here 2 for the two braces.
    const auto head = [](int status) {
        return ints({2, status, 1, 100}) + ints({0, 77}) + money(9000) + ints({2}) + "{}" + ints({1});
    };
    // The pot is left out on purpose: LoginSnapshot has it straight after these fields, but
    // ReconnectSnapshot puts the own cards in between.
    const std::string hand = ints({77, 0, 6, 12}) + "\x05" + ints({30, 2}) + "\x17\x28";

    const auto waiting = decode<LoginSnapshot>(head(0) + ints({9}));
    EXPECT_EQ(
        std::tuple(waiting.user.at(0).seatId, waiting.user[0].uid, waiting.user[0].chip, waiting.user[0].userInfo),
        std::tuple(1, 77, 9000, "{}"));
    EXPECT_EQ(waiting.startTime, 9);

    const auto playing = decode<LoginSnapshot>(head(1) + hand + ints({500}));
    EXPECT_EQ(std::tuple(playing.hand.currentSeatId, playing.hand.currentCardNum, playing.hand.alarmTime),
              std::tuple(1, 6, 12));
    EXPECT_EQ(std::tuple(playing.hand.wildCard, playing.hand.remainCount, playing.hand.disCardTable),
              std::tuple(card("5d"), 30, cards("7c 8h")));
    EXPECT_EQ(playing.hand.totalChip, 500);

    const auto settling = decode<LoginSnapshot>(head(2) + ints({0, 77, 77, 0, 400}));
    EXPECT_EQ(std::tuple(settling.settling.winnerSeatId, settling.settling.winnerUid), std::tuple(1, 77));
    EXPECT_EQ(settling.settling.acountUsers.at(0).turnMoney, 400);

    // Back at the seat: the own play status after the stake, the own cards before the pot, automatic play at the end.
    const auto relogHead = ints({2, 1, 1, 100, 1}) + ints({0, 77}) + money(9000) + ints({2}) + "{}" + ints({1});
    // The 0 is the count of own cards, so the 500 after it is the pot.
    const auto back = decode<ReconnectSnapshot>(relogHead + hand + ints({0, 500}) + "\1");
    EXPECT_EQ(std::tuple(back.playStatus, back.myCardTable, back.hand.totalChip, back.isTrustee),
              std::tuple(1, CardList{}, 500, 1));
    const ReconnectSnapshot sent = back;
    EXPECT_EQ(encode(sent), relogHead + hand + ints({0, 500}) + "\1");
}

// Records are read only while bytes remain, so a count of two thousand million neither reads past
// the end nor makes a list of that size.
TEST(MixedTenPackets, AListEndsWithTheBodyWhateverItsCountSays) {
    EXPECT_EQ(decode<HandDealt>(ints({2'000'000'000}) + "\x3D\x0D").cards, cards("Ks Kd"));
    // The single result uses up the body, so the experience list that shares the count finds
    // nothing left.
    const auto over = decode<GameOver>(ints({2'000'000'000, 77, 0, 500}));
    EXPECT_EQ(over.users.size(), 1U);
    EXPECT_THAT(over.expList, IsEmpty());
    EXPECT_EQ(decode<Won>(ints({1, 1'000'000'000, 77})).playingUsers.size(), 1U);
}

TEST(MixedTenPackets, PrivateRoomAnswersSplitServerAndGame) {
    // One number holds both ids: the server in the high 16 bits and the game in the low 16, so
    // 65536 * 7 + 1006 gives 7 and 1006.
    const auto entered = decode<wire::PrivateRoomEnterRsp>(ints({1, 100123, 65536 * 7 + 1006, 0, 55, 20000, 1800}));
    EXPECT_EQ(std::tuple(entered.serverId(), entered.gameId(), entered.antes), std::tuple(7, 1006, 20000));
    EXPECT_EQ(decode<wire::PrivateRoomLeftTimeRsp>(ints({1, 77, 600})).id, 77);
    // The id is optional: without it, the 600 must be read as the time left.
    const auto plain = decode<wire::PrivateRoomLeftTimeRsp>(ints({0, 600}));
    EXPECT_EQ(std::tuple(plain.id, plain.leftTime), std::tuple(std::nullopt, 600));
    const auto bill = decode<GetBillRsp>(ints({300, 1, 77, 1}) + "a" + money(-400));
    EXPECT_THAT(bill.billList, ElementsAre(testing::Field(&wire::BillRow::cost, -400)));
}

// The list argument only carries the packet types. The fold decodes the same body as each type in
// turn and drops the results.
template <class... Packets>
void decodeEach(wire::PacketList<Packets...>, std::string_view body) {
    (wire::decode<Packets>(body), ...);
}

// Whatever a server sends, every packet that the room hears reads without fault and without growing beyond the body.
TEST(MixedTenPackets, EveryServerPacketReadsAnyBody) {
    base::Random random(11);
    for (int trial = 0; trial < 2000; ++trial) {
        // Length 0 is included, so decoding must also cope with an empty body.
        std::string body(static_cast<std::size_t>(random.between(0, 96)), '\0');
        for (char& byte : body)
            byte = static_cast<char>(random.between(0, 255));
        // Counts that claim the whole range, as a hostile server would write them.
        if (trial % 3 == 0 && body.size() >= 4)
            body.replace(0, 4, ints({0x7fffffff}));
        decodeEach(ServerPackets{}, body);
        EXPECT_LE(wire::decode<HandDealt>(body).cards.size(), body.size());
        // A last record that the body cuts short still counts, with its defaults.
        EXPECT_LE(wire::decode<GameOver>(body).users.size(), body.size() / 12 + 1);
    }
}

} // namespace
} // namespace mixed_ten
