#include "games/dummy/protocol/commands.h"
#include "games/mixed_ten/cards.h"
#include "sandbox/mixed_ten/mixed_ten_game.h"
#include "sandbox/mixed_ten/strategy.h"
#include "sandbox/table/private_rooms.h"
#include "support/sandbox_test.h"

#include <gmock/gmock.h>

namespace sandbox::mixed_ten {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr Chips kAnte = 100;

class MixedTenTables : public support::SandboxTest {
protected:
    Player arrive(const std::string& device) {
        Player player = logIn(device);
        join(player);
        return player;
    }

    /// The room list does not serve Mixed Ten yet, so the test opens its table itself.
    void enterTable(const Player& player) {
        if (!m_tableId)
            m_tableId = server->module<Tables>().open({kGameId, 1, kAnte, 2000}).id();
        send(player, wire::LoginGameReq{*m_tableId, player.uid, player.sesskey, "{}"});
    }

    /// A player at a table whose next deal is the script's, on his first turn; `m_arrivedWith` holds the chips he came
    /// with.
    Player onTheFirstTurnOf(const std::string& deck) {
        const Player player = arrive("mine");
        m_arrivedWith = chips(player);
        server->console.run("mixed-ten-deck " + deck);
        enterTable(player);
        send(player, SitDownReq{3});
        awaitOwnTurn(player);
        return player;
    }

    void awaitOwnTurn(const Player& player) {
        advanceUntil([&] {
            const Round* hand = round(player);
            return hand && !hand->over() && hand->current().uid == player.uid && !received<TurnBegun>(player).empty();
        });
    }

    /// The people play as a bot would.
    void playOutHand(const std::vector<Player>& people) {
        advanceUntil([&] { return round(people[0]) != nullptr; });
        advanceUntil([&] {
            for (const Player& player : people) {
                const Round* hand = round(player);
                if (hand && !hand->over() && hand->current().uid == player.uid)
                    std::visit([&](const auto& move) { send(player, move); }, chooseMove(viewOf(*hand)));
            }
            return !round(people[0]);
        });
    }

    const Round* round(const Player& player) { return server->module<MixedTenGame>().roundOf(player.uid); }
    Chips chips(const Player& player) { return server->wallet.balance(player.uid); }

    static Settlement resultOf(const Player& player, const std::vector<Settlement>& results) {
        return *std::find_if(results.begin(), results.end(),
                             [&](const auto& result) { return result.uid == player.uid; });
    }

    std::optional<int> m_tableId;
    Chips m_arrivedWith = 0;
};

TEST_F(MixedTenTables, BotsFillTheTableTheDealComesInStepsAndTheHandIsPaidOnce) {
    const Player me = arrive("mine");
    const Chips before = chips(me);
    enterTable(me);
    EXPECT_EQ(lastReceived<LoginSnapshot>(me).status, TableStatus::Waiting);
    send(me, SitDownReq{3});
    EXPECT_EQ(lastReceived<wire::SitDownRsp>(me).seatId, 3);

    // The stake, the wild card, the own hand and the first turn, about a second apart.
    std::vector<base::Millis> times;
    const auto arrived = [&](auto packet) {
        if (received<decltype(packet)>(me).empty())
            return false;
        times.push_back(clock.ticks());
        return true;
    };
    advanceUntil([&] { return arrived(GameStarted{}); }, 50ms);
    EXPECT_EQ(received<wire::BroadcastSitDown>(me).size(), 4U);
    advanceUntil([&] { return arrived(DealBegun{}); }, 50ms);
    advanceUntil([&] { return arrived(HandDealt{}); }, 50ms);
    advanceUntil([&] { return arrived(TurnBegun{}); }, 50ms);
    for (std::size_t step = 1; step < times.size(); ++step)
        EXPECT_NEAR(double((times[step] - times[step - 1]).count()), 1000.0, 100.0) << step;
    EXPECT_THAT(round(me)->find(me.uid)->hand, SizeIs(kHandSize));

    playOutHand({me});
    for (const Drew& drew : received<Drew>(me))
        EXPECT_EQ(drew.card.valid(), drew.uid == me.uid || drew.cardWhere == DrawFrom::DiscardPile);
    const GameOver over = lastReceived<GameOver>(me);
    Chips sum = 0;
    for (const Settlement& result : over.users)
        sum += result.turnMoney;
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(chips(me), before + resultOf(me, over.users).turnMoney);
    EXPECT_EQ(over.expList.at(0).getExp, server->accounts.get(over.expList[0].uid).exp);
    EXPECT_EQ(over.startTime, kStartSeconds);
}

// Bots that took every seat before anybody came wait for a person: the hands begin for one who comes to watch.
TEST_F(MixedTenTables, AWatcherOfATableFullOfBotsSeesItsHandsDealt) {
    server->console.run("bots 5");
    const Player me = arrive("mine");
    m_tableId = server->module<Tables>().open({kGameId, 1, kAnte, 2000}).id();
    enterTable(me);
    ASSERT_EQ(lastReceived<LoginSnapshot>(me).user.size(), 5U) << "the bots sat down first";
    for (int second = 0; received<GameStarted>(me).empty(); ++second) {
        ASSERT_LT(second, 60) << "no hand to watch";
        advance(1s, 250ms);
    }
    ASSERT_NE(round(me), nullptr);
    EXPECT_EQ(round(me)->find(me.uid), nullptr) << "a watcher is dealt nothing";
}

// A newcomer's first look at the table he is given finds its players seated and one seat free for him, rather than
// an empty table that fills before his eyes; the hand waits for him to sit.
TEST_F(MixedTenTables, ANewcomerFindsHisTablesPlayersSeatedAtHisFirstLook) {
    const Player me = arrive("mine");
    send(me, wire::GetTableIdReq{1, kGameId});
    const wire::GetTableIdRsp given = lastReceived<wire::GetTableIdRsp>(me);
    send(me, wire::LoginGameReq{given.tableId, me.uid, me.sesskey, "{}"});
    const LoginSnapshot first = lastReceived<LoginSnapshot>(me);
    EXPECT_EQ(first.user.size(), std::size_t(SEAT_COUNT - 1));
    EXPECT_EQ(first.status, TableStatus::Waiting);
    advance(3s, 250ms);
    EXPECT_THAT(received<GameStarted>(me), IsEmpty());
    EXPECT_THAT(received<wire::BroadcastSitDown>(me), IsEmpty());
    int free = 1;
    while (std::any_of(first.user.begin(), first.user.end(), [&](const auto& user) { return user.seatId == free; }))
        ++free;
    send(me, SitDownReq{free});
    EXPECT_EQ(lastReceived<wire::SitDownRsp>(me).retcode, wire::SitDownCode::Seated);
    advanceUntil([&] { return !received<GameStarted>(me).empty(); }, 250ms);
    EXPECT_NE(round(me)->find(me.uid), nullptr);
}

TEST_F(MixedTenTables, AWinFromTheNewPileIsTippedAndTakesThePot) {
    const Player me = onTheFirstTurnOf("Jd | Ks Kd 8h 2c 3s | Qs Qd 9h Ac 4c | 7h");
    const Chips before = m_arrivedWith;
    EXPECT_EQ(toString(lastReceived<HandDealt>(me).cards), "Ks Kd 8h 2c 3s");
    EXPECT_EQ(lastReceived<DealBegun>(me).wildCard, cards("Jd").front());

    send(me, DeclareWinReq{me.uid, 3});
    EXPECT_THAT(received<Won>(me), IsEmpty()) << "five cards never win";
    send(me, GetCardReq{});
    send(me, GetCardReq{DrawFrom::NewPile});
    EXPECT_THAT(received<Drew>(me), SizeIs(1)) << "a second draw is refused";
    EXPECT_THAT(received<WinTips>(me), SizeIs(1));
    send(me, DeclareWinReq{me.uid, 3});
    const Won won = lastReceived<Won>(me);
    EXPECT_EQ(std::tuple(won.winType, won.uid, won.seatId, won.shootUid, won.shootMoney),
              std::tuple(WinType::Won, me.uid, 3, 0, 0));
    EXPECT_EQ(won.winChip, 5 * kAnte);
    EXPECT_EQ(chips(me), before + 4 * kAnte);

    // Game over comes six seconds after the win.
    advance(5900ms, 100ms);
    EXPECT_THAT(received<GameOver>(me), IsEmpty());
    advance(200ms, 100ms);
    EXPECT_EQ(resultOf(me, lastReceived<GameOver>(me).users).turnMoney, 4 * kAnte);
}

// The six of spades that the player throws away wins for the next seat: the player pays a second stake.
TEST_F(MixedTenTables, TheShooterPaysOneMoreStakeIntoThePot) {
    const Player me = onTheFirstTurnOf("Jd | Ks Kd 8h 2c 6s | Qs Qd 9h Ac 4c | 5h");
    const Chips before = m_arrivedWith;
    send(me, GetCardReq{});
    send(me, DisCardReq{4, cards("6s").front()});
    EXPECT_THAT(received<Discarded>(me), IsEmpty()) << "a discard names the own seat";
    send(me, DisCardReq{3, cards("6s").front()});
    advanceUntil([&] { return !round(me) || round(me)->over(); });
    const Won won = lastReceived<Won>(me);
    EXPECT_EQ(std::tuple(won.seatId, won.shootUid, won.shootSeatId, won.shootMoney), std::tuple(4, me.uid, 3, -kAnte));
    EXPECT_EQ(won.winChip, 6 * kAnte);
    EXPECT_EQ(chips(me), before - 2 * kAnte);
}

// The stakes leave the wallets as the hand begins, as the table shows them go into the pot. A shooter who gave his
// chips away during the hand pays what he still holds, and the winner takes what was paid: the hand is settled whole
// and stays even.
TEST_F(MixedTenTables, NobodyPaysMoreThanHeHoldsWhenTheHandEnds) {
    const Player me = onTheFirstTurnOf("Jd | Ks Kd 8h 2c 6s | Qs Qd 9h Ac 4c | 5h");
    const Chips before = m_arrivedWith;
    EXPECT_EQ(chips(me), before - kAnte) << "the stake is in the pot";
    send(me, GetCardReq{});
    ASSERT_TRUE(server->wallet.charge(me.uid, chips(me) - 60, "a gift"));
    send(me, DisCardReq{3, cards("6s").front()});
    ASSERT_THAT(received<Discarded>(me), SizeIs(1));
    advanceUntil([&] { return !round(me) || round(me)->over(); });
    const Won won = lastReceived<Won>(me);
    EXPECT_EQ(std::tuple(won.seatId, won.shootUid, won.shootMoney), std::tuple(4, me.uid, -60));
    EXPECT_EQ(won.winChip, 5 * kAnte + 60);
    EXPECT_EQ(chips(me), 0);
    std::vector<GameOver> overs;
    advanceUntil([&] { return !(overs = received<GameOver>(me)).empty(); });
    const GameOver& over = overs.back();
    Chips sum = 0;
    for (const Settlement& result : over.users)
        sum += result.turnMoney;
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(resultOf(me, over.users).turnMoney, -kAnte - 60);
}

// A script forces any of the referee's reasons on the player's next move that it can answer, once: the move changes
// nothing, and the same move goes through afterwards.
TEST_F(MixedTenTables, AForcedRefusalStrikesTheNextMoveThatItCanAnswerOnce) {
    const Player me = onTheFirstTurnOf("Jd | Ks Kd 8h 2c 3s | Qs Qd 9h Ac 4c | 7h 5h");
    EXPECT_THROW(server->console.run("mixed-ten-refuse 160008"), CommandError);
    server->console.run("mixed-ten-refuse 160005"); // an empty pile
    send(me, GetCardReq{});
    EXPECT_THAT(received<Drew>(me), IsEmpty());
    server->console.run("mixed-ten-refuse 160004"); // a card not held: a draw passes it by
    send(me, GetCardReq{});
    ASSERT_THAT(received<Drew>(me), SizeIs(1));
    send(me, DisCardReq{3, cards("7h").front()});
    EXPECT_THAT(received<Discarded>(me), IsEmpty());
    EXPECT_THAT(round(me)->find(me.uid)->hand, SizeIs(kHandSize + 1));
    server->console.run("mixed-ten-refuse 160006"); // no win
    send(me, DeclareWinReq{me.uid, 3});
    EXPECT_THAT(received<Won>(me), IsEmpty());
    EXPECT_FALSE(round(me)->over());
    send(me, DeclareWinReq{me.uid, 3});
    EXPECT_EQ(lastReceived<Won>(me).uid, me.uid);
}

TEST_F(MixedTenTables, ASlowPlayerIsPlayedForUntilCancellingAndComesBackToTheSameHand) {
    const Player me = arrive("mine");
    enterTable(me);
    send(me, SitDownReq{3});
    awaitOwnTurn(me);
    advance(std::chrono::seconds(kTurnSeconds) + 100ms, 100ms);
    EXPECT_EQ(lastReceived<TrusteeRsp>(me).isTrustee, 1);
    advanceUntil([&] { return round(me)->current().uid != me.uid; });
    EXPECT_THAT(received<Discarded>(me), testing::Contains(testing::Field(&Discarded::uid, me.uid)));
    send(me, CancelTrusteeReq{me.uid});
    EXPECT_EQ(lastReceived<TrusteeRsp>(me).isTrustee, 0);

    // Cut off and back: the table as the sandbox has it, the own cards included.
    server->hall.drop(me.uid);
    join(me);
    enterTable(me);
    const auto snapshot = lastReceived<ReconnectSnapshot>(me);
    const Round& hand = *round(me);
    ASSERT_EQ(snapshot.status, TableStatus::Playing);
    EXPECT_EQ(snapshot.myCardTable, hand.find(me.uid)->hand);
    EXPECT_EQ(std::tuple(snapshot.hand.wildCard, snapshot.hand.disCardTable, snapshot.hand.remainCount),
              std::tuple(hand.wildCard(), hand.pile(), hand.stockSize()));
    EXPECT_EQ(std::tuple(snapshot.playStatus, snapshot.isTrustee, snapshot.hand.totalChip),
              std::tuple(1, 0, 5 * kAnte));
}

// The server, playing for the user, has drawn his winning card: taking the hand back before it declares tips the win.
TEST_F(MixedTenTables, TakingTheHandBackOnAWinningSixTipsTheWin) {
    const Player me = arrive("mine");
    server->console.run("bot-moment 3000");
    server->console.run("mixed-ten-deck Jd | Ks Kd 8h 2c 3s | Qs Qd 9h Ac 4c | 7h");
    enterTable(me);
    send(me, SitDownReq{3});
    awaitOwnTurn(me);
    advanceUntil([&] { return round(me)->hasDrawn(); }, 100ms);
    ASSERT_EQ(lastReceived<TrusteeRsp>(me).isTrustee, 1);
    received<WinTips>(me);
    send(me, CancelTrusteeReq{me.uid});
    EXPECT_THAT(received<WinTips>(me), SizeIs(1));
    send(me, DeclareWinReq{me.uid, 3});
    EXPECT_EQ(lastReceived<Won>(me).uid, me.uid);
}

// Back while the win is still shown, the player sees the result over the chips it has already paid; one who only
// watches sees the hand but no cards of anybody's.
TEST_F(MixedTenTables, TheResultWaitsForOneWhoComesBackAndAWatcherSeesNoHand) {
    const Player me = onTheFirstTurnOf("Jd | Ks Kd 8h 2c 3s | Qs Qd 9h Ac 4c | 7h");
    const Chips before = m_arrivedWith;

    const Player watcher = arrive("watcher");
    enterTable(watcher);
    const auto watched = lastReceived<LoginSnapshot>(watcher);
    EXPECT_EQ(watched.status, TableStatus::Playing);
    EXPECT_EQ(watched.user.size(), 5U);
    EXPECT_EQ(watched.hand.currentUid, me.uid);
    EXPECT_EQ(watched.hand.totalChip, 5 * kAnte);

    send(me, GetCardReq{});
    EXPECT_EQ(lastReceived<Drew>(watcher).card, Card()) << "a card from the new pile is the drawer's alone";
    send(me, DeclareWinReq{me.uid, 3});
    server->hall.drop(me.uid);
    advance(1s, 100ms);
    join(me);
    enterTable(me);
    const auto back = lastReceived<ReconnectSnapshot>(me);
    ASSERT_EQ(back.status, TableStatus::Settling);
    EXPECT_EQ(back.settling.winnerUid, me.uid);
    EXPECT_EQ(back.settling.acountUsers.size(), back.user.size());
    EXPECT_EQ(resultOf(me, back.settling.acountUsers).turnMoney, 4 * kAnte);
    EXPECT_EQ(back.user.at(2).chip, before + 4 * kAnte);

    advance(6s, 100ms);
    EXPECT_EQ(lastReceived<GameOver>(me).startTime, kStartSeconds);
    send(watcher, wire::ExitRoomReq{});
    server->hall.drop(me.uid);
    join(me);
    enterTable(me);
    // A second after game over, the next hand is four seconds away.
    const auto waiting = lastReceived<ReconnectSnapshot>(me);
    EXPECT_EQ(waiting.status, TableStatus::Waiting);
    EXPECT_EQ(waiting.startTime, kStartSeconds - 1);
}

// Leaving in the middle of a hand loses it, as the player is warned: the stake goes at once, the exit answer and the
// lobby's chips say so, the hand that the server plays out for him never wins for him nor charges him again, and the
// next hand is dealt without him. The player holds a winning hand, so a hand played out for him would pay him.
TEST_F(MixedTenTables, OneWhoLeavesInTheMiddleOfAHandLosesItsStakeAtOnceAndNothingMore) {
    const Player me = arrive("mine");
    const Player watcher = arrive("watcher");
    const Chips before = chips(me);
    server->console.run("mixed-ten-deck Jd | Ks Kd 8h 2c 3s | Qs Qd 9h Ac 4c | 7h");
    enterTable(me);
    send(me, SitDownReq{3});
    enterTable(watcher);
    awaitOwnTurn(me);

    send(me, GetCardReq{});
    send(me, wire::ExitRoomReq{});
    EXPECT_EQ(lastReceived<wire::ExitRoomRsp>(me).money, before - kAnte);
    EXPECT_EQ(chips(me), before - kAnte);
    send(me, DeclareWinReq{me.uid, 3});
    send(me, CancelTrusteeReq{me.uid});

    std::vector<GameOver> overs;
    advanceUntil([&] { return !(overs = received<GameOver>(watcher)).empty(); });
    const Won won = lastReceived<Won>(watcher);
    EXPECT_NE(won.uid, me.uid);
    const GameOver& over = overs.back();
    EXPECT_EQ(resultOf(me, over.users).turnMoney, -kAnte);
    if (won.winType == WinType::Won) {
        Chips sum = 0;
        for (const Settlement& result : over.users)
            sum += result.turnMoney;
        EXPECT_EQ(sum, 0) << "the winner takes the stake that was left behind";
    }
    EXPECT_EQ(chips(me), before - kAnte);
    EXPECT_FALSE(server->hall.roomOf(me.uid));

    advanceUntil([&] { return !received<HandDealt>(watcher).empty() || !received<DealBegun>(watcher).empty(); });
    advance(30s, 250ms);
    EXPECT_EQ(chips(me), before - kAnte);
    EXPECT_EQ(server->accounts.get(me.uid).losses, 1);
}

// The hand that he left is lost, so it no longer holds him: the next table that he asks for is one of the room he
// names, not the hand that plays out without him.
TEST_F(MixedTenTables, OneWhoLeftAHandIsFreeToTakeAnotherTableAtOnce) {
    const Player me = arrive("mine");
    server->console.run("mixed-ten-deck Jd | Ks Kd 8h 2c 3s | Qs Qd 9h Ac 4c | 7h");
    enterTable(me);
    send(me, SitDownReq{3});
    awaitOwnTurn(me);
    send(me, wire::ExitRoomReq{});
    EXPECT_FALSE(server->hall.roomOf(me.uid));
    send(me, wire::GetTableIdReq{2, kGameId});
    const auto placed = lastReceived<wire::GetTableIdRsp>(me);
    EXPECT_NE(placed.tableId, *m_tableId);
    EXPECT_EQ(std::tuple(placed.gameLevel, placed.isInTable), std::tuple(2, 0));
}

// The same in a private room, where the stake comes out of what the player carried to the table and the bill shows it.
TEST_F(MixedTenTables, OneWhoLeavesAPrivateRoomInTheMiddleOfAHandPaysItsStakeAndIsDealtNoMore) {
    const Player host = arrive("host");
    const Player guest = arrive("guest");
    const Chips before = chips(host);
    server->console.run("mixed-ten-deck Jd | Ks Kd 8h 2c 3s | Qs Qd 9h Ac 4c | 7h");
    send(host, wire::PrivateRoomCreateReq{.gameId = kGameId, .propType = kRoomCardProp});
    const auto created = lastReceived<wire::PrivateRoomEnterRsp>(host);
    send(guest, wire::PrivateRoomEnterReq{.showTid = created.showTid});
    send(host, SitDownReq{1});
    send(guest, SitDownReq{2});
    awaitOwnTurn(host);

    send(host, GetCardReq{});
    send(host, wire::ExitRoomReq{});
    const Chips ante = server->module<Tables>().roomsOf(kGameId).front().ante;
    EXPECT_EQ(lastReceived<wire::ExitRoomRsp>(host).money, before - ante);
    playOutHand({guest});
    received<DealBegun>(guest);
    EXPECT_FALSE(server->hall.roomOf(host.uid));
    const GameOver over = lastReceived<GameOver>(guest);
    EXPECT_EQ(resultOf(host, over.users).turnMoney, -ante);
    send(guest, GetBillReq{});
    const auto bill = lastReceived<GetBillRsp>(guest);
    const auto hostRow = std::find_if(bill.billList.begin(), bill.billList.end(),
                                      [&](const wire::BillRow& row) { return row.id == host.uid; });
    ASSERT_NE(hostRow, bill.billList.end());
    EXPECT_EQ(hostRow->cost, -ante);

    advance(30s, 250ms);
    EXPECT_THAT(received<DealBegun>(guest), IsEmpty()) << "nobody is left to play the guest";
    EXPECT_EQ(chips(host), before - ante);
}

// A reconnect asks by no code for the private room he is in: the one the hall has him at, not one whose hand he
// walked out of and that still holds him until it ends.
TEST_F(MixedTenTables, AReconnectFindsThePrivateRoomHeSitsInNotOneHeWalkedOutOf) {
    const Player host = arrive("host");
    const Player guest = arrive("guest");
    server->bag.add(host.uid, Prop::RoomCard, 1);
    send(host, wire::PrivateRoomCreateReq{.gameId = kGameId, .propType = kRoomCardProp});
    const int walkedOut = lastReceived<wire::PrivateRoomEnterRsp>(host).showTid;
    send(guest, wire::PrivateRoomEnterReq{.showTid = walkedOut});
    send(host, SitDownReq{1});
    send(guest, SitDownReq{2});
    awaitOwnTurn(host);
    send(host, wire::ExitRoomReq{});
    ASSERT_TRUE(server->module<PrivateRooms>().tableOf(walkedOut)->has(host.uid)) << "the hand holds him to its end";

    send(host, wire::PrivateRoomCreateReq{dummy::kGameId});
    const auto sitsIn = lastReceived<wire::PrivateRoomEnterRsp>(host);
    ASSERT_EQ(sitsIn.actionType, wire::EnterAction::Created);
    send(host, wire::SitDownReq{1, 0});
    join(host);
    send(host, wire::PrivateRoomEnterReq{.gameId = dummy::kGameId});
    const auto back = lastReceived<wire::PrivateRoomEnterRsp>(host);
    EXPECT_EQ(back.actionType, wire::EnterAction::Entered);
    EXPECT_EQ(back.showTid, sitsIn.showTid);
    EXPECT_EQ(server->module<PrivateRooms>().codeOf(host.uid), sitsIn.showTid);
}

// The lobby lists the game with the path of its package, which the update server offers whole, and its tables are
// served.
TEST_F(MixedTenTables, TheGameIsListedWithItsPackageAndItsTablesAreServed) {
    const Player me = arrive("mine");
    bool listed = false;
    for (const Json& game : me.login["gamesListConfig"].items()) {
        if (game["gameid"].asInt() == kGameId) {
            listed = true;
            EXPECT_EQ(game["path"].asText(), "mixedTen");
        }
    }
    EXPECT_TRUE(listed);
    send(me, wire::GetTableIdReq{1, kGameId});
    const auto placed = lastReceived<wire::GetTableIdRsp>(me);
    EXPECT_EQ(std::tuple(placed.gameId, placed.gameLevel, placed.isInTable), std::tuple(kGameId, 1, 0));
}

// A private room's code names Mixed Ten; the server logs its players in by itself, no bot sits, and the bill adds up
// what each has won.
TEST_F(MixedTenTables, APrivateRoomSeatsItsPlayersByTheCodeAndBillsThem) {
    const Player host = arrive("host");
    const Player guest = arrive("guest");
    const Chips before = chips(host);
    send(host, wire::PrivateRoomCreateReq{.gameId = kGameId, .propType = kRoomCardProp});
    const auto created = lastReceived<wire::PrivateRoomEnterRsp>(host);
    ASSERT_EQ(created.actionType, wire::EnterAction::Created);
    EXPECT_EQ(created.showTid / 10000 + 990, kGameId);
    EXPECT_EQ(created.gameId(), kGameId);
    EXPECT_EQ(lastReceived<LoginSnapshot>(host).gameLevel, wire::BUDDY_ROOM_LEVEL);

    send(guest, wire::PrivateRoomEnterReq{.showTid = created.showTid});
    EXPECT_EQ(lastReceived<wire::PrivateRoomEnterRsp>(guest).actionType, wire::EnterAction::Entered);
    EXPECT_THAT(received<LoginSnapshot>(guest), SizeIs(1));
    send(host, SitDownReq{1});
    send(guest, SitDownReq{2});
    playOutHand({host, guest});
    EXPECT_THAT(received<wire::BroadcastSitDown>(host), SizeIs(1)) << "only the guest sat down beside the host";

    send(host, GetBillReq{});
    const auto bill = lastReceived<GetBillRsp>(host);
    ASSERT_EQ(bill.billList.size(), 2U);
    const auto hostRow = std::find_if(bill.billList.begin(), bill.billList.end(),
                                      [&](const wire::BillRow& row) { return row.id == host.uid; });
    ASSERT_NE(hostRow, bill.billList.end());
    EXPECT_EQ(hostRow->cost, chips(host) - before);
}

// Chips given at a private table go onto the stake that the receiver carries, where every seat shows them.
TEST_F(MixedTenTables, ChipsGivenAtAPrivateTableGoOntoTheReceiversStake) {
    const Player host = arrive("host");
    const Player guest = arrive("guest");
    send(host, wire::PrivateRoomCreateReq{.gameId = kGameId, .propType = kRoomCardProp});
    const int code = lastReceived<wire::PrivateRoomEnterRsp>(host).showTid;
    send(guest, wire::PrivateRoomEnterReq{.showTid = code});
    send(host, SitDownReq{1});
    send(guest, SitDownReq{2});
    const Chips stake = lastReceived<wire::SitDownRsp>(guest).money;
    const Chips wallet = chips(guest);
    ASSERT_GT(wallet, stake + 1'000) << "the seat shows the stake, not the wallet";

    const Json given = call(host, "Room.sendInRoomMoney", {{"fid", guest.uid}, {"gid", kGameId}, {"money", 1'000}});
    ASSERT_EQ(given["code"], 1);
    EXPECT_EQ(chips(guest), wallet + 1'000);
    send(guest, wire::PrivateRoomEnterReq{.showTid = code});
    const auto seen = lastReceived<ReconnectSnapshot>(guest).user;
    const auto row =
        std::find_if(seen.begin(), seen.end(), [&](const PlayerRecord& each) { return each.uid == guest.uid; });
    ASSERT_NE(row, seen.end());
    EXPECT_EQ(row->chip, stake + 1'000);
}

// A room that has played no hand closes when its last player leaves, as the creator is told, and gives its card back;
// one that has played stays for its time and its bill.
TEST_F(MixedTenTables, ARoomLeftBeforeItsFirstHandClosesAndGivesItsCardBack) {
    const Player host = arrive("host");
    const int cards = server->bag.count(host.uid, Prop::RoomCard);
    send(host, wire::PrivateRoomCreateReq{.gameId = kGameId, .propType = kRoomCardProp});
    const auto created = lastReceived<wire::PrivateRoomEnterRsp>(host);
    ASSERT_EQ(created.actionType, wire::EnterAction::Created);
    EXPECT_EQ(server->bag.count(host.uid, Prop::RoomCard), cards - 1);
    send(host, SitDownReq{1});
    send(host, wire::ExitRoomReq{});
    advance(1s);
    EXPECT_EQ(server->bag.count(host.uid, Prop::RoomCard), cards);
    EXPECT_EQ(server->module<PrivateRooms>().tableOf(created.showTid), nullptr);

    const Player guest = arrive("guest");
    send(host, wire::PrivateRoomCreateReq{.gameId = kGameId, .propType = kRoomCardProp});
    const int code = lastReceived<wire::PrivateRoomEnterRsp>(host).showTid;
    send(guest, wire::PrivateRoomEnterReq{.showTid = code});
    send(host, SitDownReq{1});
    send(guest, SitDownReq{2});
    playOutHand({host, guest});
    send(guest, wire::ExitRoomReq{});
    send(host, wire::ExitRoomReq{});
    advance(1s);
    EXPECT_NE(server->module<PrivateRooms>().tableOf(code), nullptr);
    EXPECT_EQ(server->bag.count(host.uid, Prop::RoomCard), cards - 1);
}

} // namespace
} // namespace sandbox::mixed_ten
