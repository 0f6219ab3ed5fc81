/*
 * Drives the sandbox's hall server through bare clients and checks who may connect, where packets
 * go and how connections end. A client first logs in on the web, then joins with the uid and key
 * from that login, and only then do its packets count. Console commands stand in for network
 * trouble, and the test clock moves only by advance().
 */
#include "support/sandbox_test.h"

namespace {

using namespace sandbox;
using namespace std::string_literals;
using Move = wire::EmptyPacket<0x7001>;

class SandboxHall : public support::SandboxTest {
protected:
    Player player = logIn("phone");
};

TEST_F(SandboxHall, ALoginMustMatchALiveWebLogin) {
    const Player other = logIn("other");
    // One claims the phone's uid from another device, the other a uid that no web login gave out.
    for (const Player& impostor : {Player{"other", player.uid, {}, {}}, Player{"nobody", 5, {}, {}}}) {
        join(impostor);
        EXPECT_FALSE(isConnected(impostor));
        EXPECT_TRUE(received<wire::LoginServerRsp>(impostor).empty());
    }

    // A connection whose first packet is not a login is closed, even though this player's web
    // login is good.
    connect(other);
    send(other, wire::HeatBeatReq{});
    EXPECT_FALSE(isConnected(other));

    join(player);
    send(player, wire::HeatBeatReq{});
    EXPECT_EQ(received<wire::LoginServerRsp>(player).at(0).isInTable, 0);
    EXPECT_EQ(received<wire::HeatBeatRsp>(player).size(), 1u);

    // The web login outlives the server, as a real one's does.
    restart();
    join(player);
    EXPECT_TRUE(isConnected(player));
    EXPECT_EQ(received<wire::LoginServerRsp>(player).size(), 1u);
    EXPECT_EQ(call(player, "PerInfo.getMoneyAfterPay")["code"], 1);
}

TEST_F(SandboxHall, ATableGetsItsPlayersPacketsFirstAndOutlastsTheConnection) {
    std::string events;
    server->hall.packets.on<Move>([&](Uid, const Move&) { events += "hall "; });
    server->hall.joined.add([&](Uid) { events += "joined "; });
    server->hall.left.add([&](Uid) { events += "left "; });

    auto table = std::make_unique<PacketRouter>();
    Lease place = server->hall.seat(player.uid, {1008, 1, 42, 3}, *table);
    // The handler gives up the seat and destroys the router from within its own dispatch, so the
    // second Move finds no table and falls to the hall's handler.
    table->on<Move>([&](Uid, const Move&) {
        place.reset();
        table.reset();
        events += "table ";
    });

    join(player);
    server->console.run("drop");
    join(player);
    EXPECT_EQ(received<wire::LoginServerRsp>(player).at(0).roomInfo.value().tid, 42);
    send(player, Move{});
    send(player, Move{});
    EXPECT_EQ(events, "joined left joined table hall ");
    EXPECT_FALSE(server->hall.roomOf(player.uid));
}

TEST_F(SandboxHall, FaultsStrikePacketsToo) {
    server->console.run("refuse 0x116");
    join(player);
    EXPECT_TRUE(received<wire::LoginServerRsp>(player).empty());

    server->console.run("garble 0x116");
    join(player);
    EXPECT_EQ(received<wire::LoginServerRsp>(player).at(0).isInMatch, -1);

    server->console.run("delay 0x2008 1000");
    send(player, wire::HeatBeatReq{});
    // The push is sent behind the held heartbeat answer and must not overtake it: nothing arrives
    // at 950ms, and both are there at 1000ms.
    server->console.run("push 5");
    advance(950ms);
    EXPECT_TRUE(received<wire::BroadcastRsp>(player).empty());
    advance(50ms);
    EXPECT_EQ(received<wire::HeatBeatRsp>(player).size(), 1u);
    EXPECT_EQ(received<wire::BroadcastRsp>(player).size(), 1u);

    server->console.run("drop 2");
    // Two of the three pushes still arrive, then the connection ends. received() hands out only
    // what came since the last call, so the earlier push is not counted.
    for (int pushes = 0; pushes < 3; ++pushes)
        server->hall.push(player.uid, wire::BroadcastType::TaskDone);
    EXPECT_EQ(received<wire::BroadcastRsp>(player).size(), 2u);
    EXPECT_FALSE(isConnected(player));
}

TEST_F(SandboxHall, AnOversizedFrameEndsOnlyItsOwnConnection) {
    const Player other = logIn("other");
    join(player);
    join(other);
    // The s suffix keeps the zero bytes: as a plain C string the frame would end at the first of
    // them.
    sendBytes(other, "\x7F\xFF\xFF\xFF\0\1\0\1\0\0\x20\x08"s);
    EXPECT_FALSE(isConnected(other));
    EXPECT_EQ(server->hall.online(), std::vector{player.uid});
}

} // namespace
