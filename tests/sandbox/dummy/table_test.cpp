/*
 * Plays dummy tables on the sandbox server from the client's side: players log in and send
 * packets, and the tests compare what comes back with the server's own wallet, bag and rooms. The
 * helpers follow the order a client has to keep: join, ask for a table id, log in to that table,
 * sit down and report ready. Server time moves when a test advances it, so the bots, the turn
 * clock and the result clock run during those calls.
 */
#include "games/dummy/cards.h"
#include "sandbox/dummy/dummy_game.h"
#include "sandbox/dummy/strategy.h"
#include "sandbox/modules/friends.h"
#include "sandbox/table/bots.h"
#include "sandbox/table/private_rooms.h"
#include "support/sandbox_test.h"

#include <gmock/gmock.h>

namespace sandbox::dummy {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using wire::EnterAction;
using wire::RenewalResult;

class DummyTables : public support::SandboxTest {
protected:
    Player arrive(const std::string& device) {
        Player player = logIn(device);
        join(player);
        return player;
    }

    // With no such packet received the index wraps round and at() throws, so the test fails at
    // once.
    template <class Packet>
    Packet last(const Player& player) {
        const std::vector<Packet> packets = received<Packet>(player);
        return packets.at(packets.size() - 1);
    }

    // The login needs the table id from the first answer, so the order is fixed. A player who
    // still belongs to a table comes back with the same two packets and is sent a
    // ReconnectSnapshot.
    void enterTable(const Player& player) {
        send(player, wire::GetTableIdReq{1, kGameId});
        send(player, wire::LoginGameReq{last<wire::GetTableIdRsp>(player).tableId, player.uid, player.sesskey, "{}"});
    }

    void sitReady(const Player& player, int seat) {
        send(player, wire::SitDownReq{seat, 0});
        send(player, ReadyReq{});
    }

    void advanceUntil(const std::function<bool()>& done) {
        // The condition is checked before time moves. 5000 steps of 250 ms allow 1250 seconds,
        // after which the wait fails.
        for (int step = 0; !done(); ++step) {
            ASSERT_LT(step, 5000);
            advance(250ms, 250ms);
        }
    }

    void awaitOwnTurn(const Player& player) {
        // The packet is checked first because there is no round to ask until a hand is dealt.
        advanceUntil(
            [&] { return !received<TurnBegun>(player).empty() && round(player)->current().uid == player.uid; });
    }

    /// The people play as a bot would.
    void playOutHand(const std::vector<Player>& people) {
        // Without this wait the next one would end at once, since it waits for there to be no
        // hand.
        advanceUntil([&] { return round(people[0]) != nullptr; });
        advanceUntil([&] {
            for (const Player& player : people) {
                const Round* hand = round(player);
                // A finished hand stays for a while before the table clears it, so over() has to
                // be asked before whose turn it is.
                if (hand && !hand->over() && hand->current().uid == player.uid)
                    std::visit([&](const auto& move) { send(player, move); }, chooseMove(viewOf(*hand)));
            }
            return !round(people[0]);
        });
    }

    // Null when no hand is on the table. Fetch it again after time has moved, because the hand may
    // be gone by then.
    const Round* round(const Player& player) { return server->module<DummyGame>().roundOf(player.uid); }
    Chips chips(const Player& player) { return server->wallet.balance(player.uid); }

    static ResultRecord resultOf(const Player& player, const std::vector<ResultRecord>& results) {
        return *std::find_if(results.begin(), results.end(),
                             [&](const auto& result) { return result.uid == player.uid; });
    }
};

TEST_F(DummyTables, BotsFillTheTableHideTheirCardsAndTheHandIsPaidOnce) {
    const Player me = arrive("mine");
    const Chips before = chips(me);
    enterTable(me);
    sitReady(me, 1);
    playOutHand({me});

    EXPECT_THAT(received<wire::BroadcastSitDown>(me), SizeIs(3));
    EXPECT_THAT(last<HandDealt>(me).cards, SizeIs(7));
    // Another player's draw is announced with a card that is not valid, which hides it.
    for (const Drew& drew : received<Drew>(me))
        EXPECT_EQ(drew.card.valid(), drew.uid == me.uid);
    const GameOver over = last<GameOver>(me);
    Chips sum = 0;
    for (const ResultRecord& result : over.user)
        sum += result.winMoney;
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(chips(me), before + resultOf(me, over.user).winMoney);

    // Coming back while the result shows gives it again, over the chips from before it.
    server->hall.drop(me.uid);
    join(me);
    EXPECT_EQ(last<wire::LoginServerRsp>(me).isInTable, 1);
    enterTable(me);
    const auto snapshot = last<ReconnectSnapshot>(me);
    EXPECT_EQ(snapshot.user.at(0).chip, before);
    EXPECT_EQ(resultOf(me, snapshot.resultData.value().user).winMoney, chips(me) - before);

    advance(std::chrono::seconds(kReadySeconds), 500ms);
    EXPECT_EQ(last<wire::StandUpRsp>(me).reason, wire::StandUpReason::Idle);
}

// The result's clock is the time to get ready: the client counts the seats' clocks from the table's ready time as the
// result opens, so the two must be one figure, and a player who lets it run out is stood up as it reaches 0, not
// before.
TEST_F(DummyTables, TheResultCountsDownTheTimeToGetReady) {
    const Player me = arrive("mine");
    enterTable(me);
    const int readyTime = last<LoginSnapshot>(me).roomReadyTime;
    sitReady(me, 1);
    playOutHand({me});

    EXPECT_EQ(last<GameOver>(me).alarmTime, readyTime);
    // One second short of the limit nobody is stood up; two more seconds carry the clock past it.
    advance(std::chrono::seconds(readyTime - 1), 500ms);
    EXPECT_THAT(received<wire::StandUpRsp>(me), IsEmpty());
    advance(2s, 500ms);
    EXPECT_EQ(last<wire::StandUpRsp>(me).reason, wire::StandUpReason::Idle);
}

// One who is cut off keeps the seat however long the hand takes: no hand is dealt without them, the result that went by
// comes back for its whole time over the chips from before it, and the time to get ready starts again. Stood up, he
// watches, and a cut brings him back to the table all the same.
TEST_F(DummyTables, APlayerWhoWasCutOffKeepsTheSeatAndIsShownTheResultThatWentBy) {
    const Player me = arrive("mine");
    enterTable(me);
    sitReady(me, 1);
    advanceUntil([&] { return round(me) != nullptr; });
    // Stops while the finished hand is still held, unlike playOutHand, which waits until it is
    // gone. The hand is read again after the send, so the round has to outlive the packet that
    // ends it.
    advanceUntil([&] {
        const Round* hand = round(me);
        if (hand && !hand->over() && hand->current().uid == me.uid)
            std::visit([&](const auto& move) { send(me, move); }, chooseMove(viewOf(*hand)));
        return hand && hand->over();
    });
    // Cut off while the end of the hand is being told, and away for longer than the result and the time to get ready.
    server->hall.drop(me.uid);
    advance(std::chrono::seconds(kReadySeconds + 5), 500ms);
    EXPECT_FALSE(round(me)) << "the bots wait for the player";

    join(me);
    EXPECT_EQ(last<wire::LoginServerRsp>(me).isInTable, 1);
    // The result was announced while the player was cut off; it comes with the snapshot instead.
    EXPECT_THAT(received<GameOver>(me), IsEmpty());
    enterTable(me);
    const auto snapshot = last<ReconnectSnapshot>(me);
    ASSERT_EQ(snapshot.status, TableStatus::Settling);
    EXPECT_EQ(snapshot.resultData.value().alarmTime, kReadySeconds) << "the time to get ready starts anew";
    EXPECT_EQ(snapshot.user.at(0).chip + resultOf(me, snapshot.resultData->user).winMoney, chips(me));

    advance(std::chrono::seconds(kReadySeconds - 1), 500ms);
    EXPECT_THAT(received<wire::StandUpRsp>(me), IsEmpty());
    advance(2s, 500ms);
    EXPECT_EQ(last<wire::StandUpRsp>(me).reason, wire::StandUpReason::Idle);
    server->hall.drop(me.uid);
    join(me);
    // Without a seat the player still counts as in the table here, while the table-id answer in
    // the next test gives 0 to a watcher.
    EXPECT_EQ(last<wire::LoginServerRsp>(me).isInTable, 1);
}

// The table-id answer tells only a player with a seat that they are at that table already; a watcher is not.
TEST_F(DummyTables, TheTableIdAnswerCountsOnlyASeatAsBeingAtTheTable) {
    const Player me = arrive("me");
    enterTable(me);
    send(me, wire::GetTableIdReq{1, kGameId});
    EXPECT_EQ(last<wire::GetTableIdRsp>(me).isInTable, 0);
    send(me, wire::SitDownReq{1, 0});
    send(me, wire::GetTableIdReq{1, kGameId});
    EXPECT_EQ(last<wire::GetTableIdRsp>(me).isInTable, 1);
}

// A client that asks for a seat after its table has closed is refused, as for any table that does not exist.
TEST_F(DummyTables, ASeatAskedForAtATableThatIsGoneIsRefused) {
    const Player me = arrive("me");
    enterTable(me);
    send(me, wire::ExitRoomReq{});
    // The one person has left, and the table closed with them.
    send(me, wire::SitDownReq{1, 0});
    const auto refusal = last<wire::SitDownRsp>(me);
    EXPECT_EQ(refusal.retcode, wire::SitDownCode::ERROR_TABLE_NOT_EXIST);
    EXPECT_EQ(refusal.money, chips(me));
}

TEST_F(DummyTables, ASlowPlayerIsPlayedForAndOneWhoWalksAwayIsToldTheirBalance) {
    const Player me = arrive("mine");
    // Has to run before the deal: seven cards for the hand, then the head card Kd and the stock
    // from 3s on.
    server->console.run("deck 2c 4d 6h 8s 10c Qd Ah | Kd 3s");
    enterTable(me);
    sitReady(me, 1);
    awaitOwnTurn(me);
    EXPECT_EQ(toString(last<HandDealt>(me).cards), "2c 4d 6h 8s 10c Qd Ah");
    // A knock before drawing is refused and leaves the turn with the player.
    send(me, KnockReq{});
    EXPECT_THAT(received<CardError>(me), SizeIs(1));

    advance(std::chrono::seconds(kTurnSeconds), 250ms);
    EXPECT_EQ(last<TrusteeRsp>(me).isTrustee, 1);
    // Catches the automatic play between its draw and its discard. After the cancel four seconds
    // pass without a move, and the snapshot shows the turn still open, with the drawn 3s as the
    // last card.
    advanceUntil([&] { return round(me)->hasDrawn(); });
    send(me, CancelTrusteeReq{me.uid});
    advance(4s);
    enterTable(me);
    const auto snapshot = last<ReconnectSnapshot>(me);
    EXPECT_EQ(std::pair(snapshot.isHasIncard, int{snapshot.isTrustee}), std::pair(OwnTurn::HasDrawn, 0));
    EXPECT_EQ(toString(snapshot.myCardTable.back()), "3s");

    send(me, wire::ExitRoomReq{});
    advanceUntil([&] { return !server->hall.roomOf(me.uid); });
    // A player who leaves in mid-hand gets no GameOver; the balance comes by broadcast instead.
    EXPECT_THAT(received<GameOver>(me), IsEmpty());
    EXPECT_EQ(last<wire::BroadcastRsp>(me).data()["money"].asInt64(), chips(me));
    // With no person left at the table the bots leave it too.
    advance(1s);
    for (const Uid bot : server->module<Bots>().all())
        EXPECT_FALSE(server->hall.roomOf(bot));
}

TEST_F(DummyTables, RefusesAStolenKeyAPoorPlayerAndATakenSeat) {
    const Player host = arrive("host");
    enterTable(host);
    sitReady(host, 1);
    const Player me = arrive("mine");
    send(me, wire::LoginGameReq{server->hall.roomOf(host.uid)->tid, host.uid, host.sesskey, "{}"});
    EXPECT_THAT(received<wire::LoginGameErrorRsp>(me), SizeIs(1));

    send(me, wire::FollowReq{host.uid, me.sesskey, "{}", "Mali"});
    EXPECT_EQ(last<wire::FollowedRsp>(host).nick, "Mali");
    // The taken seat is tried before the chips are cut to 999, and the poor player then asks for a
    // free seat, so the two refusals have separate causes.
    send(me, wire::SitDownReq{1, 0});
    EXPECT_EQ(last<wire::SitDownRsp>(me).retcode, wire::SitDownCode::ERROR_SEAT_HAS_PLAYER);
    server->console.run("chips 999");
    send(me, wire::SitDownReq{2, 1'000'000});
    EXPECT_EQ(last<wire::SitDownRsp>(me).retcode, wire::SitDownCode::ERROR_NOT_ENOUGH_MONEY);
}

TEST_F(DummyTables, APrivateRoomCostsACardTakesNoBotsAndEndsInABill) {
    const Player host = arrive("host");
    const Player guest = arrive("guest");
    const Chips before = chips(host);
    send(host, wire::PrivateRoomCreateReq{kGameId});
    const int code = last<wire::PrivateRoomEnterRsp>(host).showTid;
    // The digits above the last four hold the game id less 990: a code of 180000 would give 18 +
    // 990 = 1008.
    EXPECT_EQ(code / 10000 + 990, kGameId);
    send(host, wire::PrivateRoomRenewalReq{});
    EXPECT_EQ(last<wire::PrivateRoomRenewalRsp>(host).result, RenewalResult::NoHandPlayed);
    // Flipping the lowest bit gives a neighbouring number, at which there is no room.
    send(guest, wire::PrivateRoomEnterReq{.showTid = code ^ 1});
    EXPECT_EQ(last<wire::PrivateRoomEnterRsp>(guest).actionType, EnterAction::Failed);

    send(guest, wire::PrivateRoomEnterReq{.showTid = code});
    sitReady(host, 1);
    sitReady(guest, 2);
    playOutHand({host, guest});
    // Two players get 11 cards, where the full table in the first test got 7.
    EXPECT_THAT(last<HandDealt>(host).cards, SizeIs(11));
    EXPECT_EQ(last<wire::BroadcastRsp>(host).data()["money"].asInt64(), chips(host));
    // The host has no second card, so this renewal is refused; the guest can pay for one, and the
    // host is told who did.
    send(host, wire::PrivateRoomRenewalReq{});
    EXPECT_EQ(last<wire::PrivateRoomRenewalRsp>(host).result, RenewalResult::NoCard);
    send(guest, wire::PrivateRoomRenewalReq{});
    EXPECT_EQ(last<wire::PrivateRoomLeftTimeRsp>(host).id, guest.uid);

    // Cuts the room's time short so that it closes within the next ten seconds.
    server->console.run("room-time 1");
    advance(10s);
    const auto bill = last<LeaveBillRsp>(host);
    EXPECT_EQ(std::pair(bill.billList.at(0).cost, bill.isCreate), std::pair(chips(host) - before, 1));
    // The flag stays up until the bill is fetched; the next call does that, and the last check
    // finds the flag down.
    EXPECT_EQ(call(guest, "Room.getFriendRoomBillFlag")["data"]["billFlag"].asInt(), 1);
    const Json listed = call(guest, "Room.getFriendRoomBill")["data"];
    EXPECT_EQ(listed["billList"][0]["list"][0]["turnmoney"].asInt64(), chips(host) - before);
    EXPECT_TRUE(listed["stateList"].empty());
    EXPECT_EQ(call(guest, "Room.getFriendRoomBillFlag")["data"]["billFlag"].asInt(), 0);
}

TEST_F(DummyTables, ABotInvitedIntoAPrivateRoomIsAVisitorAndHasItsLineInTheBill) {
    const Player host = arrive("host");
    send(host, wire::PrivateRoomCreateReq{kGameId});
    const int code = last<wire::PrivateRoomEnterRsp>(host).showTid;
    sitReady(host, 1);
    Uid guest = 0;
    // Friends already in a room are passed over, and the last free one is taken; 0 means that none
    // was free.
    for (const Uid each : server->module<Friends>().friendsOf(host.uid)) {
        if (!server->hall.roomOf(each))
            guest = each;
    }
    ASSERT_NE(guest, 0);
    const Json sent = call(host, "Friends.sendPrivateRoomInvite",
                           {{"fid", guest}, {"expand", {{"gameId", kGameId}, {"code", code}}}});
    EXPECT_EQ(sent["data"]["status"].asInt(), 2);
    advanceUntil([&] { return server->module<PrivateRooms>().tableOf(code)->has(guest); });
    EXPECT_THAT(server->module<PrivateRooms>().codesOf(guest), testing::ElementsAre(code));
    // Moves are sent for the host alone; the bot plays by itself.
    playOutHand({host});

    server->console.run("room-time 1");
    advance(10s);
    const Json bill = call(host, "Room.getFriendRoomBill")["data"]["billList"][0]["list"];
    std::vector<Uid> lines;
    for (const Json& line : bill.items())
        lines.push_back(line["uid"].asInt());
    EXPECT_THAT(lines, testing::UnorderedElementsAre(host.uid, guest));
}

TEST_F(DummyTables, ARoomInWhichNobodyPlayedGivesItsCardBack) {
    const Player host = arrive("host");
    const int cards = server->bag.count(host.uid, Prop::RoomCard);
    send(host, wire::PrivateRoomCreateReq{kGameId});
    // The card is taken as the room is made, not when a hand starts.
    EXPECT_EQ(server->bag.count(host.uid, Prop::RoomCard), cards - 1);
    send(host, wire::ExitRoomReq{});
    // 31 minutes run past the time an unused room is kept, and the card comes back although the
    // host has left.
    advance(31min, 5s);
    EXPECT_EQ(last<wire::BroadcastRsp>(host).type, wire::BroadcastType::RoomCardReturned);
    EXPECT_EQ(server->bag.count(host.uid, Prop::RoomCard), cards);
}

} // namespace
} // namespace sandbox::dummy
