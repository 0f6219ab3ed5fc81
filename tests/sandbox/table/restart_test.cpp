#include "sandbox/dummy/dummy_game.h"
#include "sandbox/dummy/strategy.h"
#include "sandbox/hilo/hilo_tables.h"
#include "support/sandbox_test.h"

#include <gmock/gmock.h>

// A server stopped at any moment and started again on the same database finds its tables as they were: the people
// come back to the hand they were cut off from, and the chips move once.
namespace sandbox {
namespace {

class KeptTables : public support::SandboxTest {
protected:
    template <class Packet>
    Packet last(const Player& player) {
        const std::vector<Packet> packets = received<Packet>(player);
        return packets.empty() ? Packet{} : packets.back();
    }

    void advanceUntil(const std::function<bool()>& done) {
        for (int step = 0; !done(); ++step) {
            ASSERT_LT(step, 5000);
            advance(250ms, 250ms);
        }
    }

    Player arriveAtDummy() {
        Player me = logIn("mine");
        join(me);
        send(me, wire::GetTableIdReq{1, dummy::kGameId});
        send(me, wire::LoginGameReq{last<wire::GetTableIdRsp>(me).tableId, me.uid, me.sesskey, "{}"});
        send(me, wire::SitDownReq{1, 0});
        send(me, dummy::ReadyReq{});
        return me;
    }

    /// Back on the hall after the restart: the login answer names the table, and the snapshot follows.
    template <class Snapshot>
    Snapshot comeBack(const Player& me) {
        join(me);
        const auto login = last<wire::LoginServerRsp>(me);
        EXPECT_EQ(login.isInTable, 1);
        send(me, wire::LoginGameReq{login.roomInfo.value_or(wire::RoomInfo{}).tid, me.uid, me.sesskey, "{}"});
        return last<Snapshot>(me);
    }

    const dummy::Round* round(const Player& me) { return server->module<dummy::DummyGame>().roundOf(me.uid); }
    Chips chips(const Player& me) { return server->wallet.balance(me.uid); }

    int handsPaidTo(const Player& me) {
        int count = 0;
        for (const Wallet::Entry& entry : server->wallet.ledger(me.uid))
            count += entry.reason.starts_with("hand at table");
        return count;
    }

    /// Plays the player's turns as a bot would until the hand is over.
    void playOut(const Player& me) {
        advanceUntil([&] {
            const dummy::Round* hand = round(me);
            if (hand && !hand->over() && hand->current().uid == me.uid)
                std::visit([&](const auto& move) { send(me, move); }, dummy::chooseMove(dummy::viewOf(*hand)));
            return !round(me);
        });
    }
};

TEST_F(KeptTables, ADummyHandComesBackAtTheSameMoveAndIsPaidOnce) {
    const Player me = arriveAtDummy();
    advanceUntil(
        [&] { return round(me) && round(me)->current().uid == me.uid && !received<dummy::TurnBegun>(me).empty(); });
    // A move of his own first, so that the hand is more than its deal.
    send(me, dummy::DrawReq{});
    const dummy::CardList hand = round(me)->find(me.uid)->hand;
    const dummy::CardList pile = round(me)->pile();
    const int stock = round(me)->stockSize();
    const Chips before = chips(me);

    restart();
    const auto snapshot = comeBack<dummy::ReconnectSnapshot>(me);
    EXPECT_EQ(snapshot.myCardTable, hand);
    EXPECT_EQ(snapshot.hand.disCardTable, pile);
    EXPECT_EQ(snapshot.hand.remainCount, stock);
    EXPECT_EQ(snapshot.isHasIncard, dummy::OwnTurn::HasDrawn) << "his turn, drawn already";
    EXPECT_EQ(snapshot.hand.current.uid, me.uid);
    EXPECT_EQ(chips(me), before);

    playOut(me);
    EXPECT_EQ(handsPaidTo(me), 1);
    const auto over = last<dummy::GameOver>(me);
    const auto mine = std::ranges::find_if(over.user, [&](const auto& record) { return record.uid == me.uid; });
    ASSERT_NE(mine, over.user.end());
    EXPECT_EQ(chips(me), before + mine->winMoney);
}

// A payment that was committed after the row was last written ends the hand it holds: it is not played, nor paid,
// again. A row that cannot be read is dropped, and the server starts all the same.
TEST_F(KeptTables, AHandPaidSinceItsRowAndARowThatCannotBeReadAreNotPlayedAgain) {
    const Player me = arriveAtDummy();
    advanceUntil([&] { return round(me) != nullptr; });
    const Chips before = chips(me);
    server->db.run("UPDATE kept_tables SET paid = paid + 1");
    restart();
    comeBack<dummy::ReconnectSnapshot>(me);
    EXPECT_EQ(round(me), nullptr);
    EXPECT_EQ(chips(me), before);
    advance(5s);
    EXPECT_EQ(handsPaidTo(me), 0);

    const std::pair<const char*, std::function<void()>> damages[] = {
        {"not JSON", [this] { server->db.run("UPDATE kept_tables SET state = '{\"members\": 7'"); }},
        {"another version", [this] { server->db.run("UPDATE kept_tables SET version = version + 1"); }},
        {"a seat past the last",
         [this] { server->db.run("UPDATE kept_tables SET state = replace(state, '\"seat\":1', '\"seat\":9')"); }},
    };
    for (const auto& [damage, strike] : damages) {
        strike();
        restart();
        join(me);
        EXPECT_EQ(last<wire::LoginServerRsp>(me).isInTable, 0) << damage;
        EXPECT_EQ(server->db.queryValue("SELECT COUNT(*) FROM kept_tables").asInt(), 0) << damage;
        // Seated again for the next case.
        send(me, wire::GetTableIdReq{1, dummy::kGameId});
        send(me, wire::LoginGameReq{last<wire::GetTableIdRsp>(me).tableId, me.uid, me.sesskey, "{}"});
        send(me, wire::SitDownReq{1, 0});
        settle();
    }
}

TEST_F(KeptTables, HiloBetsComeBackAndTheRoundIsPaidOnce) {
    using namespace hilo;
    Player me = logIn("mine");
    join(me);
    const Table& table = server->module<Tables>().open(server->module<HiloGame>().rooms().front().rules);
    send(me, wire::LoginGameReq{table.id(), me.uid, me.sesskey, "{}"});
    send(me, wire::SitDownReq{1, chips(me)});
    const auto status = [&] { return server->module<HiloGame>().tableOf(me.uid)->status(); };
    advanceUntil([&] { return status() == TableStatus::Betting; });
    server->console.run("dice 6 6 5");
    send(me, BetReq{14, 1, 100});
    send(me, BetReq{15, 6, 200});
    ASSERT_EQ(last<BetRsp>(me).retcode, BetCode::Accepted);
    const Chips before = chips(me);

    restart();
    const auto snapshot = comeBack<ReloginSnapshot>(me);
    EXPECT_EQ(snapshot.table.gameStatus, TableStatus::Betting);
    EXPECT_GT(snapshot.table.left_time, 0);
    const auto mine = std::ranges::find_if(snapshot.table.user, [&](const auto& seat) { return seat.uid == me.uid; });
    ASSERT_NE(mine, snapshot.table.user.end());
    ASSERT_EQ(mine->bet.size(), 2u);
    EXPECT_EQ(mine->bet[0].money + mine->bet[1].money, 300);

    advanceUntil([&] { return status() == TableStatus::Settling; });
    const std::vector<GameEnd> ends = received<GameEnd>(me);
    ASSERT_EQ(ends.size(), 1u);
    const GameEnd& end = ends.front();
    const auto paid = std::ranges::find_if(end.user, [&](const EndSeat& seat) { return seat.uid == me.uid; });
    ASSERT_NE(paid, end.user.end());
    Chips won = 0;
    for (const EndBet& bet : paid->bet)
        won += bet.win;
    EXPECT_EQ(chips(me), before - 300 + won);
}

} // namespace
} // namespace sandbox
