#pragma once

#include "sandbox/hall/hall_client.h"
#include "sandbox/hall/packet_router.h"
#include "sandbox/kit/faults.h"
#include "sandbox/store/sessions.h"
#include "wire/hall_packets.h"

#include <map>
#include <memory>
#include <vector>

namespace sandbox {

/// The hall socket: logs players in, answers heartbeats, and carries the packets of the hall and of every table.
class HallServer {
public:
    HallServer(int port, const Sessions& sessions, Faults& faults, Timers& timers);

    int port() const { return m_listener.port(); }
    bool poll();

    /// Does nothing for a bot, or for a player who is away.
    template <wire::Packet Packet>
    void send(Uid uid, const Packet& packet) {
        send(uid, Packet::kCommand, wire::encode(packet));
    }

    template <wire::Packet Packet>
    void sendToAll(const Packet& packet) {
        for (const Uid uid : online())
            send(uid, packet);
    }

    void send(Uid uid, int command, std::string body);
    void push(Uid uid, wire::BroadcastType type, const base::Json& data = {});

    bool isOnline(Uid uid) const { return clientOf(uid) != nullptr; }
    std::vector<Uid> online() const;

    /// Cuts the player's connection, at once or when so many more packets have been sent to it.
    void drop(Uid uid, int afterPackets = 0);
    /// A drop asked for that has not come yet.
    bool dropPending(Uid uid) const;

    /// Puts the player at a table for as long as the lease is kept, connected or not, seated or watching. Every hall
    /// login answer then names the room, and the table's router is asked before `packets`: games use the same numbers
    /// differently.
    Lease seat(Uid uid, wire::RoomInfo room, const PacketRouter& table);

    std::optional<wire::RoomInfo> roomOf(Uid uid) const;

    /// For what a player sends wherever they are, such as the request for a table.
    PacketRouter packets;

    /// After the hall login answer, and after the connection has ended.
    Hook<Uid> joined;
    Hook<Uid> left;

    /// Every frame that arrives, before any fault strikes; the player is 0 before the login.
    Hook<Uid, const wire::Frame&> heard;

    /// Every command and body that goes to a player.
    Hook<Uid, int, std::string_view> said;

private:
    struct Place {
        wire::RoomInfo room;
        const PacketRouter& table;
    };

    HallClient* clientOf(Uid uid) const;
    std::shared_ptr<const Place> placeOf(Uid uid) const;
    bool acceptClients();
    bool forgetClosedClients();
    bool survivesFault(HallClient& client, int command);
    void handle(HallClient& client, int command, std::string_view body);
    void logIn(HallClient& client, const wire::LoginServerReq& request);

    const Sessions& m_sessions;
    Faults& m_faults;
    Timers& m_timers;
    TcpListener m_listener;
    std::vector<std::unique_ptr<HallClient>> m_clients;
    std::map<Uid, std::weak_ptr<const Place>> m_places;
};

} // namespace sandbox
