#include "base/log.h"
#include "games/mixed_ten/protocol/commands.h"
#include "sandbox/dummy/dummy_game.h"
#include "sandbox/dummy/strategy.h"
#include "sandbox/hilo/hilo_tables.h"
#include "sandbox/mixed_ten/mixed_ten_game.h"
#include "sandbox/mixed_ten/strategy.h"
#include "sandbox/modules/tasks.h"
#include "sandbox/slave/slave_game.h"
#include "sandbox/table/private_rooms.h"
#include "support/sandbox_test.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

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

    int handsPaidTo(const Player& me, std::string_view kind = "hand at table") {
        int count = 0;
        for (const Wallet::Entry& entry : server->wallet.ledger(me.uid))
            count += entry.reason.starts_with(kind);
        return count;
    }

    /// Seated at a table of the game's first room, and ready where the game asks for it.
    Player arriveAt(int gameId, const std::string& device = "mine") {
        Player me = logIn(device);
        join(me);
        send(me, wire::GetTableIdReq{1, gameId});
        send(me, wire::LoginGameReq{last<wire::GetTableIdRsp>(me).tableId, me.uid, me.sesskey, "{}"});
        send(me, wire::SitDownReq{1, 0});
        if (gameId == slave::kGameId)
            send(me, slave::ReadyReq{});
        return me;
    }

    const slave::SlaveTable* slaveTable(const Player& me) { return server->module<slave::SlaveGame>().tableOf(me.uid); }
    const mixed_ten::Round* mixedTenRound(const Player& me) {
        return server->module<mixed_ten::MixedTenGame>().roundOf(me.uid);
    }
    const hilo::DealerTable& bankerTable() { return *server->module<hilo::HiloGame>().dealerTables().front(); }

    /// The player at the bank of the first banker table, in the betting of a round whose dice are given.
    Player atTheBank() {
        using namespace hilo;
        Player me = logIn("mine");
        join(me);
        server->console.run("chips 500000000");
        send(me, wire::LoginGameReq{bankerTable().id(), me.uid, me.sesskey, "{}"});
        advanceUntil([&] { return bankerTable().status() == TableStatus::Shaking; });
        send(me, BeDealerReq{});
        advanceUntil([&] { return bankerTable().status() == TableStatus::Settling; });
        server->console.run("dice 3 4 5");
        advanceUntil(
            [&] { return bankerTable().status() == TableStatus::Betting && bankerTable().banker() == me.uid; });
        return me;
    }

    /// The creator of a Dummy private room, seated in it between hands.
    Player inAPrivateRoom(const std::string& device) {
        Player me = logIn(device);
        join(me);
        send(me, wire::PrivateRoomCreateReq{dummy::kGameId});
        send(me, wire::SitDownReq{1, 0});
        return me;
    }

    int pushesOf(const Player& player, wire::BroadcastType type) {
        return static_cast<int>(
            std::ranges::count(received<wire::BroadcastRsp>(player), type, &wire::BroadcastRsp::type));
    }

    /// A disk that fills as a write to the kept tables is committed: the statement goes through, the commit fails and
    /// all of it is rolled back. `DROP` lets the commits through again.
    void failCommitsOfKeptTables() {
        server->db.runScript(R"(
            CREATE TEMP TABLE IF NOT EXISTS room_left (id INTEGER PRIMARY KEY);
            CREATE TEMP TABLE IF NOT EXISTS full_at_commit (id REFERENCES room_left (id) DEFERRABLE INITIALLY DEFERRED);
            CREATE TEMP TRIGGER full_insert AFTER INSERT ON kept_tables BEGIN INSERT INTO full_at_commit VALUES (1); END;
            CREATE TEMP TRIGGER full_update AFTER UPDATE ON kept_tables BEGIN INSERT INTO full_at_commit VALUES (1); END;
            CREATE TEMP TRIGGER full_delete AFTER DELETE ON kept_tables BEGIN INSERT INTO full_at_commit VALUES (1); END;)");
    }
    void letCommitsThrough() {
        server->db.runScript("DROP TRIGGER full_insert; DROP TRIGGER full_update; DROP TRIGGER full_delete");
    }

    /// A disk on which no kept table's row can be written at all.
    void failWritesOfKeptTables() {
        server->db.runScript(
            "CREATE TEMP TRIGGER full BEFORE INSERT ON kept_tables BEGIN SELECT RAISE(FAIL, 'database or "
            "disk is full'); END");
    }

    /// Plays the players' turns as a bot would until the hand is over.
    void playOut(const std::vector<Player>& people) {
        advanceUntil([&] { return round(people.front()) != nullptr; });
        advanceUntil([&] {
            for (const Player& player : people) {
                const dummy::Round* hand = round(player);
                if (hand && !hand->over() && hand->current().uid == player.uid)
                    std::visit([&](const auto& move) { send(player, move); }, dummy::chooseMove(dummy::viewOf(*hand)));
            }
            return !round(people.front());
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

    playOut({me});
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

// A payment that a full disk cannot keep moves no chip: the hand stays unpaid and on the table, the people there are
// told, the server plays on, and the payment is tried again until the database keeps it, once.
TEST_F(KeptTables, AHandThatAFullDiskCannotPayWaitsAndIsPaidOnceWhenThereIsRoom) {
    using namespace hilo;
    const struct {
        const char* game;
        std::function<Player()> arrive;
        std::function<void(const Player&)> playUntilPaid;
        std::function<bool(const Player&)> ended;
    } cases[] = {
        {"Dummy", [this] { return arriveAtDummy(); },
         [this](const Player& me) {
             playOut({me});
             EXPECT_FALSE(received<dummy::GameOver>(me).empty());
         },
         [this](const Player& me) { return !received<dummy::GameOver>(me).empty(); }},
        {"Hi-Lo",
         [this] {
             Player me = logIn("other");
             join(me);
             const Table& table = server->module<Tables>().open(server->module<HiloGame>().rooms().front().rules);
             send(me, wire::LoginGameReq{table.id(), me.uid, me.sesskey, "{}"});
             send(me, wire::SitDownReq{1, chips(me)});
             advanceUntil([&] { return server->module<HiloGame>().tableOf(me.uid)->status() == TableStatus::Betting; });
             server->console.run("dice 1 2 4");
             send(me, BetReq{14, 1, 100});
             EXPECT_EQ(last<BetRsp>(me).retcode, BetCode::Accepted);
             return me;
         },
         [this](const Player& me) { advanceUntil([&] { return !received<GameEnd>(me).empty(); }); },
         [this](const Player& me) { return !received<GameEnd>(me).empty(); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.game);
        const Player me = each.arrive();
        Table& table = *server->module<Tables>().tableOf(me.uid);
        // One hand short of a task of the game, which this payment finishes once it is kept.
        const int task = table.room().gameId == dummy::kGameId ? 101 : 106;
        server->console.run("task " + std::to_string(task) + " " + std::to_string(task == 101 ? 2 : 4));
        received<wire::BroadcastRsp>(me);
        int fullFor = 2;
        table.handPaid.add([&fullFor](const std::vector<HandResult>&) {
            if (fullFor > 0 && fullFor--)
                throw base::sql::Error(SQLITE_FULL, "database or disk is full");
        });
        const Chips before = chips(me);
        base::log::Capture log;

        advanceUntil([&] { return fullFor == 1; });
        EXPECT_EQ(chips(me), before);
        EXPECT_EQ(handsPaidTo(me), 0);
        EXPECT_FALSE(each.ended(me)) << "no result before the payment is kept";
        EXPECT_EQ(pushesOf(me, wire::BroadcastType::TaskDone), 0) << "no task is done by a hand that is not paid";
        EXPECT_TRUE(log.contains(server->databaseFile() + ": database or disk is full"))
            << testing::PrintToString(log.lines());

        each.playUntilPaid(me);
        EXPECT_EQ(fullFor, 0);
        EXPECT_EQ(handsPaidTo(me), 1);
        EXPECT_EQ(server->db.queryValue("SELECT paid FROM kept_tables WHERE id = ?", {table.id()}).asInt(), 1);
        EXPECT_EQ(pushesOf(me, wire::BroadcastType::TaskDone), 1);
        EXPECT_EQ(server->module<Tasks>().done(me.uid, task), task == 101 ? 3 : 5);
    }
}

// Mixed Ten's stakes leave the wallets with the row that holds the hand: a disk that keeps neither lets no hand begin
// and takes no chip, and the next count begins it.
TEST_F(KeptTables, AMixedTenHandWhoseStakesCannotBeKeptBeginsAtTheNextCount) {
    const Player me = arriveAt(mixed_ten::kGameId);
    Table& table = *server->module<Tables>().tableOf(me.uid);
    int fullFor = 1;
    table.keepNow.add([&fullFor] {
        if (fullFor > 0 && fullFor--)
            throw base::sql::Error(SQLITE_FULL, "database or disk is full");
    });
    const Chips before = chips(me);
    base::log::Capture log;

    advanceUntil([&] { return fullFor == 0; });
    EXPECT_EQ(mixedTenRound(me), nullptr);
    EXPECT_EQ(chips(me), before);
    EXPECT_EQ(handsPaidTo(me, "stake at table"), 0);
    EXPECT_TRUE(log.contains(server->databaseFile() + ": database or disk is full"))
        << testing::PrintToString(log.lines());

    advanceUntil([&] { return mixedTenRound(me) != nullptr; });
    EXPECT_EQ(handsPaidTo(me, "stake at table"), 1);
    EXPECT_EQ(chips(me), before - table.room().ante);
}

// A closed table's row that the database will not let go, as on a full disk, goes at a later poll: the server plays
// on, and a restart brings back no table that was closed.
TEST_F(KeptTables, ADesertedTableWhoseRowTheDiskWouldNotDropClosesLater) {
    using namespace hilo;
    Player me = logIn("mine");
    join(me);
    const Table& table = server->module<Tables>().open(server->module<HiloGame>().rooms().front().rules);
    const int id = table.id();
    send(me, wire::LoginGameReq{id, me.uid, me.sesskey, "{}"});
    advance(1s);
    const auto rows = [&] {
        return server->db.queryValue("SELECT COUNT(*) FROM kept_tables WHERE id = ?", {id}).asInt();
    };
    ASSERT_EQ(rows(), 1);
    server->db.runScript("CREATE TEMP TRIGGER full BEFORE DELETE ON kept_tables BEGIN SELECT RAISE(FAIL, 'database or "
                         "disk is full'); END");
    send(me, wire::ExitRoomReq{});
    advance(2s);
    EXPECT_NE(server->module<Tables>().byId(id), nullptr) << "a table whose row stays stays open with it";
    EXPECT_EQ(rows(), 1);

    server->db.runScript("DROP TRIGGER full");
    advanceUntil([&] { return server->module<Tables>().byId(id) == nullptr; });
    EXPECT_EQ(rows(), 0);
    restart();
    EXPECT_EQ(server->module<Tables>().byId(id), nullptr);
}

// The match's ranks, deal and moves come back: the same hands, the same trick and the same player to beat it.
TEST_F(KeptTables, ASlaveRoundComesBackAtTheSameTrickAndTheMatchIsPaidOnce) {
    const Player me = arriveAt(slave::kGameId);
    advanceUntil([&] {
        const slave::SlaveTable* table = slaveTable(me);
        return table && table->round() && !table->round()->table().empty() && !table->round()->over();
    });
    const slave::Round& round = *slaveTable(me)->round();
    const int seat = slaveTable(me)->seatOf(me.uid) - 1;
    const slave::Cards hand = round.hands()[seat];
    const slave::Cards trick = round.table();
    const int current = round.current();
    const Chips before = chips(me);

    restart();
    const auto snapshot = comeBack<slave::ReconnectSnapshot>(me);
    EXPECT_EQ(snapshot.cards, hand);
    EXPECT_EQ(snapshot.currOutCards, trick);
    EXPECT_EQ(snapshot.curRound, 1);
    ASSERT_NE(slaveTable(me)->round(), nullptr);
    EXPECT_EQ(slaveTable(me)->round()->current(), current);
    EXPECT_EQ(chips(me), before);

    // His turns run out, and the server plays them for him to the match's end.
    advanceUntil([&] { return handsPaidTo(me) > 0 && !slaveTable(me)->isBusy(); });
    advance(10s);
    EXPECT_EQ(handsPaidTo(me), 1);
    const auto over = last<slave::GameOver>(me);
    const auto mine = std::ranges::find_if(over.user, [&](const auto& record) { return record.uid == me.uid; });
    ASSERT_NE(mine, over.user.end());
    EXPECT_EQ(chips(me), before + mine->winMoney - mine->fee);
}

// The stakes that the pot holds left the wallets once, with the row that holds the hand; the pot is paid once.
TEST_F(KeptTables, AMixedTenHandComesBackWithItsPotAndIsPaidOnce) {
    using namespace mixed_ten;
    const Player me = arriveAt(mixed_ten::kGameId);
    advanceUntil([&] {
        const Round* hand = mixedTenRound(me);
        return hand && !hand->over() && hand->current().uid == me.uid && !received<TurnBegun>(me).empty();
    });
    send(me, GetCardReq{DrawFrom::NewPile});
    const CardList hand = mixedTenRound(me)->find(me.uid)->hand;
    const CardList pile = mixedTenRound(me)->pile();
    const int stock = mixedTenRound(me)->stockSize();
    const Chips pot = server->module<MixedTenGame>().tableOf(me.uid)->pot();
    const Chips stake = server->module<MixedTenGame>().tableOf(me.uid)->room().ante;
    const Chips before = chips(me);
    ASSERT_EQ(handsPaidTo(me, "stake at table"), 1);

    restart();
    const auto snapshot = comeBack<mixed_ten::ReconnectSnapshot>(me);
    EXPECT_EQ(snapshot.myCardTable, hand);
    EXPECT_EQ(snapshot.hand.disCardTable, pile);
    EXPECT_EQ(snapshot.hand.remainCount, stock);
    EXPECT_EQ(snapshot.hand.totalChip, pot);
    EXPECT_EQ(snapshot.hand.currentUid, me.uid);
    EXPECT_EQ(chips(me), before);

    std::vector<mixed_ten::GameOver> overs;
    advanceUntil([&] {
        const Round* round = mixedTenRound(me);
        if (round && !round->over() && round->current().uid == me.uid)
            std::visit([&](const auto& move) { send(me, move); }, chooseMove(viewOf(*round)));
        std::ranges::move(received<mixed_ten::GameOver>(me), std::back_inserter(overs));
        return !overs.empty();
    });
    EXPECT_EQ(handsPaidTo(me, "stake at table"), 1);
    EXPECT_EQ(handsPaidTo(me), 1);
    const auto& results = overs.front().users;
    const auto mine = std::ranges::find_if(results, [&](const Settlement& each) { return each.uid == me.uid; });
    ASSERT_NE(mine, results.end());
    EXPECT_EQ(chips(me), before + stake + mine->turnMoney);
}

// Every game's private room comes back under its code, at the same table, with its members in it.
TEST_F(KeptTables, EachGamesPrivateRoomComesBackUnderItsCode) {
    const std::pair<const char*, std::function<void(const Player&)>> opening[] = {
        {"Dummy", [this](const Player& host) { send(host, wire::PrivateRoomCreateReq{dummy::kGameId}); }},
        {"Mixed Ten",
         [this](const Player& host) {
             send(host, wire::PrivateRoomCreateReq{.gameId = mixed_ten::kGameId, .propType = mixed_ten::kRoomCardProp});
         }},
        {"Slave", [this](const Player& host) { send(host, slave::CreateBuddyRoomReq{}); }},
    };
    for (const auto& [game, open] : opening) {
        SCOPED_TRACE(game);
        const Player host = logIn(game);
        join(host);
        open(host);
        const std::optional<int> code = server->module<PrivateRooms>().codeOf(host.uid);
        ASSERT_TRUE(code.has_value());
        const int table = server->module<PrivateRooms>().tableOf(*code)->id();

        restart();
        EXPECT_EQ(server->module<PrivateRooms>().codeOf(host.uid), code);
        const Table* back = server->module<PrivateRooms>().tableOf(*code);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->id(), table);
        EXPECT_TRUE(back->has(host.uid));
        join(host);
        EXPECT_EQ(last<wire::LoginServerRsp>(host).roomInfo.value_or(wire::RoomInfo{}).tid, table);
    }
}

// One who walked out of a hand, and lost it, is free at once: he sits at another table, and both come back, the hand
// that he walked out of to be settled for him as before.
TEST_F(KeptTables, AMixedTenHandWalkedOutOfComesBackBesideTheTableHeSitsAtNow) {
    using namespace mixed_ten;
    const Player me = arriveAt(mixed_ten::kGameId);
    advanceUntil([&] { return mixedTenRound(me) != nullptr; });
    const int left = server->module<MixedTenGame>().tableOf(me.uid)->id();
    send(me, wire::ExitRoomReq{});
    send(me, wire::GetTableIdReq{1, mixed_ten::kGameId});
    const int now = last<wire::GetTableIdRsp>(me).tableId;
    ASSERT_NE(now, left);
    send(me, wire::LoginGameReq{now, me.uid, me.sesskey, "{}"});
    send(me, wire::SitDownReq{1, 0});

    restart();
    EXPECT_NE(server->module<Tables>().byId(left), nullptr) << "the hand walked out of";
    EXPECT_NE(server->module<Tables>().byId(now), nullptr) << "the table he sits at";
    join(me);
    EXPECT_EQ(last<wire::LoginServerRsp>(me).roomInfo.value_or(wire::RoomInfo{}).tid, now);
    // The hand goes on without him to its payment, and lets him go then.
    int paid = 0;
    advanceUntil([&] {
        const Table* table = server->module<Tables>().byId(left);
        paid = table ? table->handsPaid() : paid;
        return !table || !table->has(me.uid);
    });
    EXPECT_EQ(paid, 1);
}

// The bank is the banker's own, and comes back to him with the round's bets against it.
TEST_F(KeptTables, ABankerTableComesBackWithItsBankerAndTheRoundIsPaidOnce) {
    using namespace hilo;
    const Player me = atTheBank();
    server->console.run("dice 6 6 5");
    const Player other = logIn("other");
    join(other);
    send(other, wire::LoginGameReq{bankerTable().id(), other.uid, other.sesskey, "{}"});
    send(other, BetReq{14, 1, 100});
    ASSERT_EQ(last<BetRsp>(other).retcode, BetCode::Accepted);
    const Chips before = chips(me);
    const int id = bankerTable().id();
    received<DealerGameEnd>(me); // of the rounds that the house held

    restart();
    // The bank is a place of its own, not a seat: its holder is shown the table as one who comes in.
    const auto snapshot = comeBack<DealerLoginSnapshot>(me);
    EXPECT_EQ(snapshot.bank.dealer.uid, me.uid);
    EXPECT_EQ(snapshot.login.table.gameStatus, TableStatus::Betting);
    EXPECT_EQ(bankerTable().id(), id);
    EXPECT_EQ(server->module<HiloGame>().dealerTables().size(), 6u) << "as many tables stand open as before";
    EXPECT_EQ(chips(me), before);

    advanceUntil([&] { return bankerTable().status() == TableStatus::Settling; });
    const std::vector<DealerGameEnd> ends = received<DealerGameEnd>(me);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(handsPaidTo(me), 1);
    EXPECT_EQ(bankerTable().banker(), me.uid);
}

// A private room comes back under its code, with the hand in play, the bill of the hands before it and what was left
// of its time; its card was taken once, when it was opened.
TEST_F(KeptTables, APrivateRoomComesBackUnderItsCodeWithItsHandBillAndTime) {
    const Player host = logIn("host");
    const Player guest = logIn("guest");
    join(host);
    join(guest);
    const int cards = server->bag.count(host.uid, Prop::RoomCard);
    const Chips before = chips(host);
    send(host, wire::PrivateRoomCreateReq{dummy::kGameId});
    const auto opened = last<wire::PrivateRoomEnterRsp>(host);
    const Millis openedAt = clock.ticks();
    send(guest, wire::PrivateRoomEnterReq{.showTid = opened.showTid});
    const auto ready = [&] {
        for (const Player& player : {host, guest})
            send(player, dummy::ReadyReq{});
    };
    send(host, wire::SitDownReq{1, 0});
    send(guest, wire::SitDownReq{2, 0});
    ready();
    playOut({host, guest});
    ASSERT_EQ(handsPaidTo(host), 1);
    ready();
    advanceUntil([&] { return round(host) && !received<dummy::TurnBegun>(host).empty(); });
    const dummy::CardList hand = round(host)->find(host.uid)->hand;

    restart();
    EXPECT_EQ(comeBack<dummy::ReconnectSnapshot>(host).myCardTable, hand);
    comeBack<dummy::ReconnectSnapshot>(guest);
    playOut({host, guest});
    EXPECT_EQ(handsPaidTo(host), 2);

    const Player visitor = logIn("visitor");
    join(visitor);
    send(visitor, wire::PrivateRoomEnterReq{.showTid = opened.showTid});
    const auto entered = last<wire::PrivateRoomEnterRsp>(visitor);
    EXPECT_EQ(entered.actionType, wire::EnterAction::Entered);
    EXPECT_EQ(entered.tid, opened.tid);
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(clock.ticks() - openedAt).count();
    EXPECT_NEAR(entered.leftTime, opened.leftTime - elapsed, 1);
    EXPECT_EQ(server->bag.count(host.uid, Prop::RoomCard), cards - 1);

    server->console.run("room-time 1");
    advance(10s);
    const Json bill = call(host, "Room.getFriendRoomBill")["data"]["billList"][0]["list"];
    Chips billed = 0;
    for (const Json& line : bill.items())
        billed += line["uid"].asInt() == host.uid ? line["turnmoney"].asInt64() : 0;
    EXPECT_EQ(billed, chips(host) - before) << "both hands are on the bill";
    EXPECT_EQ(server->bag.count(host.uid, Prop::RoomCard), cards - 1);
}

// Each keeper checks what it reads: a row that does not fit its game is dropped, and the player is at no table.
TEST_F(KeptTables, ARowThatDoesNotFitItsGameIsDropped) {
    struct Case {
        const char* damage;
        std::function<Player()> arrive;
        /// Replaced in the row's text; with no `from`, `to` is a path of the row's JSON that gets `value`.
        const char* from;
        const char* to;
        const char* value = nullptr;
    };
    const Case cases[] = {
        {"a Slave match in a third round",
         [this] {
             Player me = arriveAt(slave::kGameId);
             advanceUntil([&] { return slaveTable(me) && slaveTable(me)->round(); });
             return me;
         },
         "\"round\":1", "\"round\":3"},
        {"a Mixed Ten stake past the ante",
         [this] {
             Player me = arriveAt(mixed_ten::kGameId);
             advanceUntil([&] { return mixedTenRound(me) != nullptr; });
             return me;
         },
         "\"paid\":", "\"paid\":9"},
        {"a bank held by one who is not there", [this] { return atTheBank(); }, "\"banker\":", "\"banker\":9"},
        {"a private room's visitor with no account", [this] { return inAPrivateRoom("visitor"); }, "\"visitors\":[",
         "\"visitors\":[999999,"},
        {"a private room's bill with a line of no account", [this] { return inAPrivateRoom("bill"); }, "\"costs\":[]",
         "\"costs\":[{\"uid\":999999,\"cost\":-100}]"},
        {"a private room renewed fewer than no times", [this] { return inAPrivateRoom("renewals"); }, "\"renewals\":0",
         "\"renewals\":-1"},
        {"a member with no account", [this] { return arriveAtDummy(); }, nullptr, "$.members[#]",
         R"({"uid": 999999, "seat": 0})"},
        {"a private room's member with no account", [this] { return inAPrivateRoom("member"); }, nullptr,
         "$.members[#]", R"({"uid": 999999, "seat": 0})"},
        {"a Hi-Lo bet of one who is not at the table",
         [this] {
             Player me = logIn("bettor");
             join(me);
             const Table& table = server->module<Tables>().open(server->module<hilo::HiloGame>().rooms().front().rules);
             send(me, wire::LoginGameReq{table.id(), me.uid, me.sesskey, "{}"});
             send(me, wire::SitDownReq{1, chips(me)});
             advanceUntil([&] {
                 return server->module<hilo::HiloGame>().tableOf(me.uid)->status() == hilo::TableStatus::Betting;
             });
             send(me, hilo::BetReq{14, 1, 100});
             return me;
         },
         nullptr, "$.hand.bets[0].uid", "999999"},
        {"a private room's ante that is not its game's", [this] { return inAPrivateRoom("ante"); },
         "\"ante\":", "\"ante\":9"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.damage);
        const Player me = each.arrive();
        if (each.from)
            server->db.run("UPDATE kept_tables SET state = replace(state, ?, ?)",
                           {std::string(each.from), std::string(each.to)});
        else
            server->db.run("UPDATE kept_tables SET state = json_set(state, ?, json(?))",
                           {std::string(each.to), std::string(each.value)});
        restart();
        join(me);
        EXPECT_EQ(last<wire::LoginServerRsp>(me).isInTable, 0);
        EXPECT_EQ(server->db.queryValue("SELECT COUNT(*) FROM kept_tables").asInt(), 0);
        EXPECT_THAT(server->module<PrivateRooms>().openCodes(), testing::IsEmpty());
    }
}

// Between hands a private room writes nothing, and its time runs on all the same, while the server is stopped too.
TEST_F(KeptTables, APrivateRoomsTimeRunsOnFromItsLastWriteToTheRestart) {
    const Player host = inAPrivateRoom("host");
    const auto opened = last<wire::PrivateRoomEnterRsp>(host);
    settle();
    // Killed long after its row was last written, and started again at once.
    clock.advance(20min);
    restart();

    const Player visitor = logIn("visitor");
    join(visitor);
    send(visitor, wire::PrivateRoomEnterReq{.showTid = opened.showTid});
    const auto entered = last<wire::PrivateRoomEnterRsp>(visitor);
    ASSERT_EQ(entered.actionType, wire::EnterAction::Entered);
    EXPECT_NEAR(entered.leftTime, opened.leftTime - 20 * 60, 1);
}

// A room that ends gives its card back, or files its bill, in the transaction that deletes its row: a server stopped
// at that moment brings the room back without either, and it ends again once.
TEST_F(KeptTables, APrivateRoomThatEndsGivesItsCardBackOrFilesItsBillOnce) {
    const Player host = inAPrivateRoom("host");
    int code = last<wire::PrivateRoomEnterRsp>(host).showTid;
    const Player guest = logIn("guest");
    join(guest);
    send(guest, wire::PrivateRoomEnterReq{.showTid = code});
    send(guest, wire::SitDownReq{2, 0});
    const int cards = server->bag.count(host.uid, Prop::RoomCard);
    const auto bills = [this] { return server->db.queryValue("SELECT COUNT(*) FROM bills").asInt(); };
    const auto endWithTheRowKept = [&] {
        server->console.run("room-time 1");
        server->db.run("CREATE TEMP TRIGGER kept BEFORE DELETE ON kept_tables BEGIN SELECT RAISE(ABORT, 'full'); END");
        advance(10s); // the server goes on, and the room tries again
        EXPECT_NE(server->module<PrivateRooms>().tableOf(code), nullptr) << "a room that cannot end with its row stays";
        restart();
        for (const char* device : {"host", "guest"})
            join(logIn(device));
        EXPECT_NE(server->module<PrivateRooms>().tableOf(code), nullptr) << "the room's row is still there";
        server->console.run("room-time 1");
        advance(10s);
        EXPECT_EQ(server->module<PrivateRooms>().tableOf(code), nullptr);
    };

    // No hand played: the card comes back.
    endWithTheRowKept();
    EXPECT_EQ(server->bag.count(host.uid, Prop::RoomCard), cards + 1);

    // A hand played: the bill is filed, a line for each of the two.
    const Player again = inAPrivateRoom("host");
    code = last<wire::PrivateRoomEnterRsp>(again).showTid;
    send(guest, wire::PrivateRoomEnterReq{.showTid = code});
    send(guest, wire::SitDownReq{2, 0});
    for (const Player& player : {again, guest})
        send(player, dummy::ReadyReq{});
    playOut({again, guest});
    endWithTheRowKept();
    EXPECT_EQ(bills(), 2);
}

// A room that a full disk cannot keep is not opened, nor its card taken: the creator is refused as a creation that
// fails, stays at the table he is at, the line names the database, and the server plays on. Once there is room, it
// opens.
TEST_F(KeptTables, APrivateRoomThatAFullDiskCannotKeepIsNotOpened) {
    const std::pair<const char*, std::function<void()>> disks[] = {
        {"the row cannot be written", [this] { failWritesOfKeptTables(); }},
        {"the commit fails", [this] { failCommitsOfKeptTables(); }},
    };
    for (const auto& [disk, fill] : disks) {
        SCOPED_TRACE(disk);
        const Player host = arriveAt(hilo::kGameId, disk);
        const Table* seatedAt = server->module<Tables>().tableOf(host.uid);
        ASSERT_NE(seatedAt, nullptr);
        const int cards = server->bag.count(host.uid, Prop::RoomCard);
        const std::size_t rooms = server->module<PrivateRooms>().openCodes().size();
        fill();
        base::log::Capture log;
        send(host, wire::PrivateRoomCreateReq{dummy::kGameId});
        EXPECT_EQ(last<wire::PrivateRoomRenewalRsp>(host).result, wire::RenewalResult::Failed);
        EXPECT_TRUE(received<wire::PrivateRoomEnterRsp>(host).empty());
        EXPECT_TRUE(log.contains(server->databaseFile())) << testing::PrintToString(log.lines());
        EXPECT_EQ(server->bag.count(host.uid, Prop::RoomCard), cards);
        EXPECT_EQ(server->module<PrivateRooms>().openCodes().size(), rooms);
        EXPECT_EQ(server->module<Tables>().tableOf(host.uid), seatedAt);
        advance(2s);

        server->db.runScript("DROP TRIGGER IF EXISTS full");
        if (std::string_view(disk) == "the commit fails")
            letCommitsThrough();
        send(host, wire::PrivateRoomCreateReq{dummy::kGameId});
        EXPECT_EQ(last<wire::PrivateRoomEnterRsp>(host).actionType, wire::EnterAction::Created);
        EXPECT_EQ(server->bag.count(host.uid, Prop::RoomCard), cards - 1);
        restart();
        EXPECT_EQ(server->module<PrivateRooms>().openCodes().size(), rooms + 1) << "the room with its card, once";
        EXPECT_EQ(server->bag.count(host.uid, Prop::RoomCard), cards - 1);
    }
}

// A renewal that a full disk cannot keep adds no time and takes no card: the room goes on as it was, and is renewed
// once there is room.
TEST_F(KeptTables, ARenewalThatAFullDiskCannotKeepAddsNoTime) {
    const Player host = inAPrivateRoom("host");
    const int code = last<wire::PrivateRoomEnterRsp>(host).showTid;
    const Player guest = logIn("guest");
    join(guest);
    send(guest, wire::PrivateRoomEnterReq{.showTid = code});
    send(guest, wire::SitDownReq{2, 0});
    for (const Player& player : {host, guest})
        send(player, dummy::ReadyReq{});
    playOut({host, guest});
    advanceUntil([&] { return !server->module<PrivateRooms>().tableOf(code)->isBusy(); });
    received<wire::PrivateRoomLeftTimeRsp>(guest);
    server->bag.add(host.uid, Prop::RoomCard, 1);
    const int cards = server->bag.count(host.uid, Prop::RoomCard);
    const std::string row = server->db.queryValue("SELECT state FROM kept_tables").asText();

    for (const bool atTheCommit : {false, true}) {
        if (atTheCommit)
            failCommitsOfKeptTables();
        else
            failWritesOfKeptTables();
        base::log::Capture log;
        send(host, wire::PrivateRoomRenewalReq{});
        const auto refused = last<wire::PrivateRoomRenewalRsp>(host);
        EXPECT_EQ(refused.result, wire::RenewalResult::Failed);
        EXPECT_LE(refused.leftTime, 30 * 60);
        EXPECT_TRUE(log.contains(server->databaseFile())) << testing::PrintToString(log.lines());
        EXPECT_EQ(server->bag.count(host.uid, Prop::RoomCard), cards);
        EXPECT_TRUE(received<wire::PrivateRoomLeftTimeRsp>(guest).empty()) << "nobody is told of time not added";
        server->db.runScript("DROP TRIGGER IF EXISTS full");
    }
    letCommitsThrough();
    EXPECT_EQ(server->db.queryValue("SELECT state FROM kept_tables").asText(), row);
    settle();

    send(host, wire::PrivateRoomRenewalReq{});
    const auto renewed = last<wire::PrivateRoomRenewalRsp>(host);
    EXPECT_EQ(renewed.result, wire::RenewalResult::Renewed);
    EXPECT_GT(renewed.leftTime, 30 * 60);
    EXPECT_EQ(server->bag.count(host.uid, Prop::RoomCard), cards - 1);
    restart();
    join(host);
    send(host, wire::PrivateRoomEnterReq{.showTid = 0});
    EXPECT_NEAR(last<wire::PrivateRoomEnterRsp>(host).leftTime, renewed.leftTime, 2) << "the renewal is kept";

    // Once the time has run out, a refused renewal leaves the grace to renew as it was: the room ends on time.
    const Player again = logIn("host");
    join(again);
    server->bag.add(again.uid, Prop::RoomCard, 1);
    server->console.run("room-time 1");
    advance(2s);
    failCommitsOfKeptTables();
    for (int attempt = 0; attempt < 3; ++attempt) {
        send(again, wire::PrivateRoomRenewalReq{});
        EXPECT_EQ(last<wire::PrivateRoomRenewalRsp>(again).result, wire::RenewalResult::Failed);
        advance(2s);
    }
    letCommitsThrough();
    advance(3s);
    EXPECT_EQ(server->module<PrivateRooms>().tableOf(code), nullptr) << "the room ends as its first grace does";
}

// A Hi-Lo round that waits to be paid keeps those it pays: one who leaves and a bot that another's arrival makes
// room for stay until the payment is kept; the last one out leaves the table and its row open until then.
TEST_F(KeptTables, AHiloRoundThatWaitsToBePaidKeepsThoseWhoLeaveUntilItIsPaid) {
    using namespace hilo;
    for (const bool another : {true, false}) {
        SCOPED_TRACE(another ? "another comes in" : "the last one leaves");
        Player me = logIn(another ? "leaver" : "last");
        join(me);
        const Player other = logIn(another ? "other" : "nobody");
        join(other);
        const Table& table = server->module<Tables>().open(server->module<HiloGame>().rooms().front().rules);
        const int id = table.id();
        send(me, wire::LoginGameReq{id, me.uid, me.sesskey, "{}"});
        send(me, wire::SitDownReq{1, chips(me)});
        advanceUntil([&] { return server->module<HiloGame>().tableOf(me.uid)->status() == TableStatus::Betting; });
        server->console.run("dice 1 2 4");
        send(me, BetReq{14, 1, 100});
        ASSERT_EQ(last<BetRsp>(me).retcode, BetCode::Accepted);
        const Chips before = chips(me);
        ASSERT_EQ(handsPaidTo(me), 0);
        server->db.runScript("CREATE TEMP TRIGGER full BEFORE INSERT ON ledger BEGIN SELECT RAISE(FAIL, 'database or "
                             "disk is full'); END");
        advanceUntil([&] { return server->module<Tables>().byId(id)->paymentPending(); });
        send(me, wire::ExitRoomReq{});
        if (another) {
            send(other, wire::LoginGameReq{id, other.uid, other.sesskey, "{}"});
            send(other, wire::SitDownReq{2, chips(other)});
        }
        advance(3s);
        EXPECT_NE(server->module<Tables>().byId(id), nullptr);
        EXPECT_EQ(server->db.queryValue("SELECT COUNT(*) FROM kept_tables WHERE id = ?", {id}).asInt(), 1);
        EXPECT_EQ(handsPaidTo(me), 0);
        if (another) {
            send(other, wire::ExitRoomReq{});
            EXPECT_FALSE(server->module<Tables>().byId(id)->has(other.uid)) << "one whom it does not pay goes";
        }

        server->db.runScript("DROP TRIGGER full");
        advanceUntil([&] { return handsPaidTo(me) == 1; });
        const Chips won = server->wallet.ledger(me.uid).back().amount;
        EXPECT_EQ(chips(me), before + won);
        advance(kResultTime + 2s);
        EXPECT_EQ(handsPaidTo(me), 1);
        EXPECT_EQ(chips(me), before + won);
        const Table* left = server->module<Tables>().byId(id);
        EXPECT_TRUE(left == nullptr || !left->has(me.uid)) << "he goes once the round is paid";
        if (!another) {
            EXPECT_EQ(left, nullptr);
            EXPECT_EQ(server->db.queryValue("SELECT COUNT(*) FROM kept_tables WHERE id = ?", {id}).asInt(), 0);
        }
    }
}

// A Hi-Lo round whose payment a full disk refused is paid as the table comes back after a restart, once: the row
// says that the payment waits, which a row written after the payment does not.
TEST_F(KeptTables, AHiloRoundThatWaitsToBePaidAtARestartIsPaidOnceAsTheTableComesBack) {
    using namespace hilo;
    for (const auto& [banker, leaves] : {std::pair{false, false}, {true, false}, {false, true}}) {
        SCOPED_TRACE(banker ? "the banker room" : leaves ? "one who left" : "the nine-seat room");
        Player me = logIn(banker ? "banker" : leaves ? "leaver" : "nine");
        join(me);
        const int id = banker ? bankerTable().id()
                              : server->module<Tables>().open(server->module<HiloGame>().rooms().front().rules).id();
        send(me, wire::LoginGameReq{id, me.uid, me.sesskey, "{}"});
        if (!banker)
            send(me, wire::SitDownReq{1, chips(me)});
        const auto table = [&] { return server->module<HiloGame>().tableOf(me.uid); };
        advanceUntil([&] { return table()->status() == TableStatus::Betting; });
        send(me, BetReq{14, 1, 100});
        ASSERT_EQ(last<BetRsp>(me).retcode, BetCode::Accepted);
        const Dice dice = table()->dice();
        const Chips before = chips(me);
        const int exp = server->accounts.get(me.uid).exp;
        server->db.runScript("CREATE TEMP TRIGGER full BEFORE INSERT ON ledger BEGIN SELECT RAISE(FAIL, 'database or "
                             "disk is full'); END");
        advanceUntil([&] { return server->module<Tables>().byId(id)->paymentPending(); });
        if (leaves)
            send(me, wire::ExitRoomReq{});
        settle();
        server->db.runScript("DROP TRIGGER full");
        restart();

        settle();
        ASSERT_EQ(handsPaidTo(me), 1) << "the round that waited is paid";
        const Chips won = server->wallet.ledger(me.uid).back().amount;
        EXPECT_NE(won, 0);
        EXPECT_EQ(chips(me), before + won);
        EXPECT_GT(server->accounts.get(me.uid).exp, exp);
        if (leaves) {
            EXPECT_EQ(table(), nullptr) << "he goes once it is paid";
            restart();
            EXPECT_EQ(handsPaidTo(me), 1);
            continue;
        }
        ASSERT_NE(table(), nullptr);
        ASSERT_FALSE(table()->history().empty());
        EXPECT_EQ(table()->history().back().dice(), dice) << "the dice reach the board's history";

        // Back at the table the result shows as after a cut, and a later restart pays nothing more.
        if (!banker) {
            EXPECT_EQ(comeBack<ReloginSnapshot>(me).lastTurnMoney, won);
        }
        advance(kResultTime + 10s);
        EXPECT_EQ(handsPaidTo(me), 1);
        restart();
        advance(kResultTime + 10s);
        EXPECT_EQ(handsPaidTo(me), 1);
        EXPECT_EQ(chips(me), before + won);
    }
}

// A hand whose payment waited for the disk as the server stopped is paid when its private room comes back, and that
// payment is on the room's bill: at the room's end the bill is filed, and the card that opened it is not given back.
TEST_F(KeptTables, AHandPaidAsAPrivateRoomComesBackIsOnItsBill) {
    using namespace hilo;
    const struct {
        const char* game;
        wire::Short gameId;
        int people;
        std::function<void(const std::vector<Player>&)> play;
    } cases[] = {
        {"Dummy", dummy::kGameId, 2,
         [this](const std::vector<Player>& people) {
             for (const Player& player : people)
                 send(player, dummy::ReadyReq{});
             advanceUntil([&] {
                 for (const Player& player : people) {
                     const dummy::Round* hand = round(player);
                     if (hand && !hand->over() && hand->current().uid == player.uid)
                         std::visit([&](const auto& move) { send(player, move); },
                                    dummy::chooseMove(dummy::viewOf(*hand)));
                 }
                 return server->module<Tables>().tableOf(people.front().uid)->paymentPending();
             });
         }},
        {"Hi-Lo", hilo::kGameId, 1,
         [this](const std::vector<Player>& people) {
             const auto table = [&] { return server->module<HiloGame>().tableOf(people.front().uid); };
             advanceUntil([&] { return table()->status() == TableStatus::Betting; });
             send(people.front(), BetReq{14, 1, 100});
             ASSERT_EQ(last<BetRsp>(people.front()).retcode, BetCode::Accepted);
             advanceUntil([&] { return table()->paymentPending(); });
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.game);
        const Player host = logIn(std::string(each.game) + " host");
        std::vector<Player> people{host};
        join(host);
        send(host, wire::PrivateRoomCreateReq{each.gameId});
        const int code = last<wire::PrivateRoomEnterRsp>(host).showTid;
        send(host, wire::SitDownReq{1, 0});
        for (int seat = 2; seat <= each.people; ++seat) {
            people.push_back(logIn(std::string(each.game) + " guest"));
            join(people.back());
            send(people.back(), wire::PrivateRoomEnterReq{.showTid = code});
            send(people.back(), wire::SitDownReq{seat, 0});
        }
        const int cards = server->bag.count(host.uid, Prop::RoomCard);
        const Chips before = chips(host);
        server->db.runScript("CREATE TEMP TRIGGER full BEFORE INSERT ON ledger BEGIN SELECT RAISE(FAIL, 'database or "
                             "disk is full'); END");
        each.play(people);
        settle();
        server->db.runScript("DROP TRIGGER full");
        restart();

        settle();
        ASSERT_EQ(handsPaidTo(host), 1);
        ASSERT_NE(server->module<PrivateRooms>().tableOf(code), nullptr);
        const int table = server->module<PrivateRooms>().tableOf(code)->id();
        EXPECT_EQ(
            server->db
                .queryValue("SELECT json_array_length(state, '$.room.costs') FROM kept_tables WHERE id = ?", {table})
                .asInt(),
            each.people);
        for (Player& player : people)
            join(player = logIn(player.device));
        // A Hi-Lo round under way at the end plays out first.
        server->console.run("room-time 1");
        advanceUntil([&] { return server->module<PrivateRooms>().tableOf(code) == nullptr; });
        EXPECT_EQ(server->bag.count(host.uid, Prop::RoomCard), cards) << "the card of a room that played is kept";
        const Json bill = call(people.front(), "Room.getFriendRoomBill")["data"]["billList"][0]["list"];
        EXPECT_EQ(bill.size(), static_cast<std::size_t>(each.people));
        Chips billed = 0;
        for (const Json& line : bill.items())
            billed += line["uid"].asInt() == host.uid ? line["turnmoney"].asInt64() : 0;
        EXPECT_EQ(billed, chips(host) - before);
        EXPECT_NE(billed, 0);
    }
}

// One who bet and leaves while a paid round shows its result goes at once; the row written then still shows his
// bets, and a restart brings the table back with those who stayed.
TEST_F(KeptTables, AHiloBettorWhoLeavesAtAPaidResultLeavesTheTableWholeForARestart) {
    using namespace hilo;
    const Player me = logIn("leaver");
    join(me);
    const Player other = logIn("stayer");
    join(other);
    const int id = server->module<Tables>().open(server->module<HiloGame>().rooms().front().rules).id();
    int seat = 0;
    for (const Player& each : {me, other}) {
        send(each, wire::LoginGameReq{id, each.uid, each.sesskey, "{}"});
        send(each, wire::SitDownReq{++seat, chips(each)});
    }
    advanceUntil([&] { return server->module<HiloGame>().tableOf(me.uid)->status() == TableStatus::Betting; });
    for (const Player& each : {me, other}) {
        send(each, BetReq{14, 1, 100});
        ASSERT_EQ(last<BetRsp>(each).retcode, BetCode::Accepted);
    }
    advanceUntil([&] { return handsPaidTo(me) == 1; });
    send(me, wire::ExitRoomReq{});
    settle();
    ASSERT_FALSE(server->module<Tables>().byId(id)->has(me.uid));

    restart();
    const Table* back = server->module<Tables>().byId(id);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->has(other.uid));
    EXPECT_FALSE(back->has(me.uid));
    advance(kResultTime + 2s);
    EXPECT_EQ(handsPaidTo(me), 1);
    EXPECT_EQ(handsPaidTo(other), 1);
}

// A private room whose end cannot be committed keeps its table: it ends at a later try, its card back once.
TEST_F(KeptTables, APrivateRoomWhoseEndCannotBeCommittedKeepsItsTable) {
    const Player host = inAPrivateRoom("host");
    const int code = last<wire::PrivateRoomEnterRsp>(host).showTid;
    const int cards = server->bag.count(host.uid, Prop::RoomCard);
    settle();
    failCommitsOfKeptTables();
    server->console.run("room-time 1");
    advance(10s);
    ASSERT_NE(server->module<PrivateRooms>().tableOf(code), nullptr);
    EXPECT_EQ(server->module<PrivateRooms>().tableOf(code)->id(),
              server->db.queryValue("SELECT id FROM kept_tables").asInt());
    EXPECT_EQ(server->bag.count(host.uid, Prop::RoomCard), cards);
    EXPECT_TRUE(received<dummy::LeaveBillRsp>(host).empty()) << "told of an end that was not kept";
    EXPECT_NE(server->module<PrivateRooms>().tableOf(code)->seatOf(host.uid), 0);

    letCommitsThrough();
    advance(2s);
    EXPECT_EQ(received<dummy::LeaveBillRsp>(host).size(), 1u);
    EXPECT_EQ(server->module<PrivateRooms>().tableOf(code), nullptr);
    EXPECT_EQ(server->db.queryValue("SELECT COUNT(*) FROM kept_tables").asInt(), 0);
    EXPECT_EQ(server->bag.count(host.uid, Prop::RoomCard), cards + 1);
}

// Once a room's time is up no new hand starts while its end waits for the disk, however ready its people are; a
// renewal deals again, and once the end is kept the room closes with the hands it paid for.
TEST_F(KeptTables, APrivateRoomWhoseEndWaitsForTheDiskDealsNoNewHand) {
    const Player host = inAPrivateRoom("host");
    const int code = last<wire::PrivateRoomEnterRsp>(host).showTid;
    const Player guest = logIn("guest");
    join(guest);
    send(guest, wire::PrivateRoomEnterReq{.showTid = code});
    send(guest, wire::SitDownReq{2, 0});
    const auto ready = [&] {
        for (const Player& player : {host, guest})
            send(player, dummy::ReadyReq{});
    };
    ready();
    playOut({host, guest});
    ASSERT_EQ(handsPaidTo(host), 1);

    server->db.run("CREATE TEMP TRIGGER kept BEFORE DELETE ON kept_tables BEGIN SELECT RAISE(ABORT, 'full'); END");
    server->console.run("room-time 1");
    advance(10s);
    ready();
    advance(60s);
    ASSERT_NE(server->module<PrivateRooms>().tableOf(code), nullptr);
    EXPECT_EQ(round(host), nullptr) << "a hand was dealt after the room's time";
    EXPECT_EQ(handsPaidTo(host), 1);

    server->bag.add(host.uid, Prop::RoomCard, 1);
    send(host, wire::PrivateRoomRenewalReq{});
    ASSERT_EQ(last<wire::PrivateRoomRenewalRsp>(host).result, wire::RenewalResult::Renewed);
    advanceUntil([&] { return round(host) != nullptr; });
    playOut({host, guest});
    EXPECT_EQ(handsPaidTo(host), 2);

    server->console.run("room-time 1");
    advance(10s);
    server->db.run("DROP TRIGGER kept");
    advance(2s);
    EXPECT_EQ(server->module<PrivateRooms>().tableOf(code), nullptr);
    EXPECT_EQ(received<dummy::LeaveBillRsp>(host).size(), 1u);
    EXPECT_EQ(handsPaidTo(host), 2);
}

// A room whose end lies further off than its row can have had left, as when the wall clock was set back while the
// server was stopped, comes back with what it had left when its row was written: its card was taken and its people
// are in it.
TEST_F(KeptTables, APrivateRoomWhoseEndLiesPastWhatWasPaidForComesBackWithWhatItHadLeft) {
    const Player host = inAPrivateRoom("host");
    // Less than was paid for, so that what it had left is what limits it.
    server->console.run("room-time 600");
    settle();
    send(host, wire::PrivateRoomEnterReq{.showTid = 0});
    const auto opened = last<wire::PrivateRoomEnterRsp>(host);
    ASSERT_NEAR(opened.leftTime, 600, 2);
    server->db.run("UPDATE kept_tables SET state = json_set(state, '$.room.endsAt', "
                   "json_extract(state, '$.room.endsAt') + 3600000)");
    restart();
    ASSERT_NE(server->module<PrivateRooms>().tableOf(opened.showTid), nullptr);
    join(host);
    send(host, wire::PrivateRoomEnterReq{.showTid = 0});
    const auto back = last<wire::PrivateRoomEnterRsp>(host);
    EXPECT_EQ(back.showTid, opened.showTid);
    EXPECT_NEAR(back.leftTime, opened.leftTime, 2);

    // A row of an older server, without the time left at its writing, has no more than was paid for.
    server->db.run("UPDATE kept_tables SET state = json_remove(json_set(state, '$.room.endsAt', "
                   "json_extract(state, '$.room.endsAt') + 3600000), '$.room.end')");
    restart();
    join(host);
    send(host, wire::PrivateRoomEnterReq{.showTid = 0});
    EXPECT_LE(last<wire::PrivateRoomEnterRsp>(host).leftTime, 30 * 60);
}

} // namespace
} // namespace sandbox
