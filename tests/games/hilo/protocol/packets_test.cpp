/*
 * Holds the packets to their exact bytes: requests are encoded and replies decoded against bodies
 * built by hand. The helpers write big-endian integers and length-prefixed text, and each test
 * joins them in the order the fields travel. Seats are numbered from 0 on the wire and from 1 in
 * the structs, so most seat checks expect one more than the body holds. Many cases cut a body
 * short or give it a failing code, to fix which fields then keep their defaults.
 */
#include "games/hilo/protocol/requests.h"
#include "games/hilo/protocol/server_packets.h"

#include <gmock/gmock.h>

// The client and the sandbox share these field lists and would agree on a mistake, so the bodies here are spelt out.
namespace hilo {
namespace {

using namespace std::string_literals;
using wire::decode;
using wire::encode;

// Four bytes for each number, highest first: 500 becomes 00 00 01 F4.
std::string ints(std::initializer_list<int> numbers) {
    std::string bytes;
    for (const int number : numbers) {
        // The shifts run 24, 16, 8, 0, and the cast keeps the lowest eight bits of each result, so
        // negative numbers come out in two's complement.
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>(number >> shift);
    }
    return bytes;
}

// The same with eight bytes for chips and money: 500 becomes six zero bytes, then 01 F4.
std::string int64s(std::initializer_list<std::int64_t> numbers) {
    std::string bytes;
    for (const std::int64_t number : numbers) {
        for (int shift = 56; shift >= 0; shift -= 8)
            bytes += static_cast<char>(number >> shift);
    }
    return bytes;
}

// A four-byte length, then the characters without a terminator. "{}" takes six bytes, and an empty
// text is four zero bytes.
std::string text(const std::string& value) {
    return ints({static_cast<int>(value.size())}) + value;
}

TEST(HiloPackets, RequestsHaveTheServersLayout) {
    EXPECT_EQ(encode(BetReq{14, 2, 500}), ints({14, 2}) + int64s({500}));
    // Two 16-bit numbers, 0 and 12 by default. The s suffix matters: without it the literal would
    // end at its first zero byte.
    EXPECT_EQ(encode(GetPlayersReq{}), "\0\0\0\x0C"s);
    EXPECT_EQ(encode(GetPlayersReq{24}), "\0\x18\0\x0C"s);
    EXPECT_EQ(encode(BeDealerReq{}), "");
    // Seat 3 travels as 2, and 9'000'000'000 does not fit in 32 bits, so a narrower chips field
    // would show up here.
    EXPECT_EQ(encode(wire::SitDownReq{3, 9'000'000'000}), ints({2}) + int64s({9'000'000'000}));
    // The level takes two bytes, 110 being 0x6E, and the game id takes four.
    EXPECT_EQ(encode(wire::GetTableIdReq{110, kDealerGameId}), "\0\x6E"s + ints({1009}));
}

TEST(HiloPackets, SeatRepliesCarryTheSeatAndChipsOnlyWhenSeated) {
    // Code 0 means seated, so the seat and chips are read: wire seat 4 becomes 5.
    const auto seated = decode<SitDownRsp>(ints({0}) + int64s({800}) + ints({4}) + int64s({700}));
    EXPECT_EQ(std::tuple(seated.retcode, seated.money, seated.seatId, seated.chip),
              std::tuple(SitDownCode::Seated, 800, 5, 700));
    // The body still holds a seat after the failing code, but it is not taken over, and seatId
    // stays 0.
    const auto full = decode<SitDownRsp>(ints({2}) + int64s({800}) + ints({4}));
    EXPECT_EQ(std::tuple(full.retcode, full.money, full.seatId),
              std::tuple(SitDownCode::ERROR_TABLE_MAX_COUNT, 800, 0));

    const auto sat = decode<BroadcastSitDown>(ints({77, 0}) + int64s({10, 20}) + text("{}"));
    EXPECT_EQ(std::tuple(sat.uid, sat.seatId, sat.chip, sat.money, sat.userInfo), std::tuple(77, 1, 10, 20, "{}"s));
    EXPECT_EQ(decode<BroadcastStandUp>(ints({8})).seatId, 9);
    // An empty body leaves seatId at 0, which no real seat can have because seats start at 1.
    EXPECT_EQ(decode<BroadcastStandUp>("").seatId, 0);
}

// Without its money a stand-up leaves the money as it is, rather than at 0.
TEST(HiloPackets, AStandUpWithoutItsMoneySaysSo) {
    // The money is there and happens to be 0, which has to stay distinct from money that was not
    // sent.
    const auto whole = decode<StandUpRsp>(ints({0, 2, 2}) + int64s({0}));
    EXPECT_EQ(std::tuple(whole.seatId, whole.reason, whole.money), std::tuple(3, StandUpReason::TooFewChips, 0));
    // The body ends after the reason, so money is nullopt, while the fields before it are still
    // read.
    const auto cut = decode<StandUpRsp>(ints({0, 2, 3}));
    EXPECT_EQ(std::tuple(cut.reason, cut.money), std::tuple(StandUpReason::Idle, std::nullopt));
    // With a failing code nothing after it is read: the seat is 0 although the body holds 2.
    const auto refused = decode<StandUpRsp>(ints({1, 2, 3}));
    EXPECT_EQ(std::tuple(refused.seatId, refused.money), std::tuple(0, std::nullopt));
}

TEST(HiloPackets, BetRepliesNameTheAreaOnlyWhenAccepted) {
    const auto accepted = decode<BetRsp>(ints({0, 16, 8}) + int64s({1000}));
    EXPECT_EQ(std::tuple(accepted.bet.id(), accepted.bet.money), std::tuple(AreaId{16, 8}, 1000));
    // The body names area 16, 8 after the refusal, yet the type stays -1, so a refused bet cannot
    // be taken for one on a real area.
    const auto refused = decode<BetRsp>(ints({308, 16, 8}));
    EXPECT_EQ(std::tuple(refused.retcode, refused.bet.type), std::tuple(BetCode::UPBANKER_BET_TOTAL_TOO_MUCH, -1));
    // Both codes are refusals, but a bet outside the betting state is not a matter of amounts and
    // must not count as a limit.
    EXPECT_TRUE(isBetLimit(BetCode::UPBANKER_BET_MONEY));
    EXPECT_FALSE(isBetLimit(BetCode::UPBANKER_BET_NOT_BET_STATE));

    const auto other = decode<OtherBet>(ints({8, 14, 1}) + int64s({50}));
    EXPECT_EQ(std::tuple(other.seatId, other.bet.id(), other.bet.money), std::tuple(9, AreaId{14, 1}, 50));
    // Two users: wire seat 6 with one bet of 5 on area 14, 2, then wire seat 9 with no bets. The
    // second seat is read correctly only if the first user's bets took exactly their own bytes.
    const auto batch = decode<OthersBet>(ints({2, 6, 1, 14, 2}) + int64s({5}) + ints({9, 0}));
    ASSERT_EQ(batch.user.size(), 2u);
    EXPECT_EQ(std::tuple(batch.user[0].seatId, batch.user[0].bet.at(0).money, batch.user[1].seatId),
              std::tuple(7, 5, 10));
}

// One seat as snapshots carry it: wire seat 4, player 77, 900 chips, the info text, then a list of
// one bet of 100 on area 14, 1.
const std::string kSeat = ints({4, 77}) + int64s({900}) + text("{}") + ints({1, 14, 1}) + int64s({100});

TEST(HiloPackets, ALoginShowsTheSeatsTheirBetsAndTheHistory) {
    // Level 3, status 2 and one seat, then 9 seconds left and two history entries. An entry is
    // three bytes, one for each die, and the second has just two of them.
    const auto login = decode<LoginSnapshot>(ints({3, 2, 1}) + kSeat + ints({9, 2}) + "\x01\x02\x03\x06\x06");
    EXPECT_EQ(std::tuple(login.table.gameLevel, login.table.gameStatus, login.table.left_time),
              std::tuple(3, TableStatus::Betting, 9));
    const SeatRecord& seat = login.table.user.at(0);
    EXPECT_EQ(std::tuple(seat.seatId, seat.uid, seat.chip, seat.bet.at(0).id()), std::tuple(5, 77, 900, AreaId{14, 1}));
    ASSERT_EQ(login.pokerLog.size(), 2u);
    EXPECT_EQ(login.pokerLog[0].dice(), (Dice{1, 2, 3}));
    EXPECT_EQ(login.pokerLog[1].dice(), (Dice{6, 6, 1})) << "a cut entry shows ones";

    // The body ends after the seat count, so the time left and the history keep their empty
    // defaults.
    const auto bare = decode<LoginSnapshot>(ints({3, 0, 0}));
    EXPECT_EQ(std::tuple(bare.table.left_time, bare.pokerLog.size()), std::tuple(0, 0u));
}

TEST(HiloPackets, AReloginListsTheWinningAreasOnlyWhileItSettles) {
    // Status 3 is the settling one. After the seat come the time left, one history entry and the
    // last turn's money, which may be negative.
    const std::string head = ints({3, 3, 1}) + kSeat + ints({0, 1}) + "\x04\x05\x06" + int64s({-300});
    const auto settling = decode<ReloginSnapshot>(head + ints({1, 14, 2}));
    EXPECT_EQ(std::tuple(settling.history.at(0).dice(), settling.lastTurnMoney, settling.lightArea.at(0).id()),
              std::tuple(Dice{4, 5, 6}, -300, AreaId{14, 2}));

    // Status 2 with the same area list at the end: the bytes are there, but the status decides
    // that they are not read.
    const std::string betting = ints({3, 2, 0, 7, 0}) + int64s({200}) + ints({1, 14, 2});
    EXPECT_TRUE(decode<ReloginSnapshot>(betting).lightArea.empty());

    // The banker's part follows the common snapshot: wire seat 6, player 1, the chips, an empty
    // info text, the pool and the rate as text.
    const std::string bank = ints({6, 1}) + int64s({5'000'000}) + text("") + int64s({1234}) + text("0.05%");
    const auto dealer = decode<DealerReloginSnapshot>(head + ints({1, 14, 2}) + bank);
    EXPECT_EQ(std::tuple(dealer.bank.dealer.seatId, dealer.bank.dealer.uid, dealer.bank.dealer.chip),
              std::tuple(7, 1, 5'000'000));
    EXPECT_EQ(std::tuple(dealer.bank.awardPool, dealer.bank.awardRadio), std::tuple(1234, "0.05%"s));
    // The same banker bytes close a login snapshot too, here after one with no seats and no
    // history.
    const auto dealerLogin = decode<DealerLoginSnapshot>(ints({110, 1, 0, 0, 0}) + bank);
    EXPECT_EQ(dealerLogin.bank.awardRadio, "0.05%");
}

// The second experience list runs under the first one's count.
TEST(HiloPackets, ARoundEndSettlesEachBetAndListsExperienceTwice) {
    const std::string dice = "\x01\x02\x03";
    const std::string bet = ints({14, 1, 1}) + int64s({100, 200});
    // One experience count of 1 serves the record 77, 40, 3, 2 and then the record 77, 5. The lit
    // areas and the win times after them have counts of their own.
    const std::string tail = ints({1, 77, 40, 3, 2, 77, 5}) + ints({1, 14, 1}) + ints({1, 14, 1, 1});
    const auto end = decode<GameEnd>(dice + ints({1, 4, 77, 1}) + bet + tail);
    EXPECT_EQ(end.dice.dice(), (Dice{1, 2, 3}));
    const EndBet& settled = end.user.at(0).bet.at(0);
    EXPECT_EQ(std::tuple(end.user[0].seatId, settled.chip, settled.win), std::tuple(5, 100, 200));
    // The gain comes from the second list, so it is 5 and not 40. A player who is not listed gives
    // nullopt rather than 0.
    EXPECT_EQ(end.expGainOf(77), 5);
    EXPECT_EQ(end.expGainOf(78), std::nullopt);
    EXPECT_EQ(std::tuple(end.lightArea.at(0).id(), end.winTimesData.at(0).times), std::tuple(AreaId{14, 1}, 1));
    // Encoding returns the very same bytes, so the seat goes back to 4 and the shared count is
    // written once.
    EXPECT_EQ(encode(end), dice + ints({1, 4, 77, 1}) + bet + tail);

    // Four zero counts are the whole quiet round: seats, experience, lit areas and win times. A
    // fifth for the second experience list would break the layout.
    const auto quiet = decode<GameEnd>(dice + ints({0, 0, 0, 0}));
    EXPECT_TRUE(quiet.userUp.empty() && quiet.userIncExp.empty() && quiet.lightArea.empty());

    // A seat in the banker room is an ordinary one followed by its money, its win and the fee.
    const std::string dealerSeat = ints({4, 77, 1}) + bet + int64s({1100, 100, 5});
    const auto dealer =
        decode<DealerGameEnd>(dice + ints({1}) + dealerSeat + tail + int64s({9'000, -100, 0, 77}) + ints({0}));
    const DealerEndSeat& seat = dealer.round.user.at(0);
    EXPECT_EQ(std::tuple(seat.seat.uid, seat.money, seat.win, seat.fee), std::tuple(77, 1100, 100, 5));
    EXPECT_EQ(std::tuple(dealer.dealerChip, dealer.dealerWin, dealer.awardPool), std::tuple(9'000, -100, 77));
    // The closing number is 0 when the dealer changes and 1 when not, the reverse of what a flag
    // would suggest.
    EXPECT_TRUE(dealer.changesDealer());
    EXPECT_FALSE(decode<DealerGameEnd>(dice + ints({0, 0, 0, 0}) + int64s({0, 0, 0, 0}) + ints({1})).changesDealer());
}

TEST(HiloPackets, TheBankersOwnPackets) {
    const auto start = decode<DealerGameStarted>(ints({1, 77, 6}) + int64s({3000}) + text("{}"));
    EXPECT_EQ(std::tuple(start.isNew, start.dealerId, start.seatId, start.chip), std::tuple(1, 77, 7, 3000));
    const auto players = decode<GetPlayersRsp>(ints({30, 1, 77}) + int64s({5}) + text("{}"));
    // The total of 30 is a number of its own and not the length of the list, which holds one
    // player here.
    EXPECT_EQ(std::tuple(players.total, players.users.at(0).id, players.users[0].ante), std::tuple(30, 77, 5));
    // The second entry comes out right only if the first one's empty text took its four length
    // bytes.
    const auto queue =
        decode<GetDealersRsp>(ints({2, 1}) + int64s({9}) + text("") + ints({77}) + int64s({8}) + text(""));
    EXPECT_EQ(queue.users.at(1).id, 77);
    EXPECT_EQ(decode<BeDealerRsp>(ints({303})).error_code, BeDealerCode::BelowBanker);
    const auto see = decode<DealerSeeRsp>("\x06\x05\x04"s);
    EXPECT_EQ(see.dice(), (Dice{6, 5, 4}));
    // Two of three dice do not make a throw.
    EXPECT_FALSE(decode<DealerSeeRsp>("\x06\x05"s).isThrow());
    // The new dealer at wire seat 0 comes first, then the old dealer's id and chips.
    const auto changed = decode<BroadcastDealer>(ints({0, 77}) + int64s({3}) + text("") + ints({1}) + int64s({4}));
    EXPECT_EQ(std::tuple(changed.dealer.seatId, changed.oldDealerId, changed.oldDealerChip), std::tuple(1, 1, 4));
    // This code is a single byte, unlike the four-byte codes of the other replies.
    EXPECT_EQ(decode<LoginGameErrorRsp>("\x03"s).retcode, 3);
}

// However large a count says a list is, it ends where the body does.
TEST(HiloPackets, AHugeCountBuildsNoMoreThanTheBodyHolds) {
    // Both counts claim two billion, but the body ends after one seat's bet count. That seat is
    // kept, without bets, and no memory is set aside for the claimed number.
    const auto end = decode<GameEnd>("\x01\x02\x03"s + ints({2'000'000'000, 4, 77, 2'000'000'000}));
    EXPECT_LE(end.user.size(), 1u);
    EXPECT_LE(end.user.at(0).bet.size(), 0u);
    // Three bytes are left for the history, which makes one entry.
    const auto login = decode<LoginSnapshot>(ints({3, 2, 0, 0, 2'000'000'000}) + "\x01\x02\x03");
    EXPECT_EQ(login.pokerLog.size(), 1u);
    // A negative count is read as an empty list.
    const auto batch = decode<OthersBet>(ints({-5}));
    EXPECT_TRUE(batch.user.empty());
}

} // namespace
} // namespace hilo
