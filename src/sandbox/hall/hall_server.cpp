/*
 * Runs the hall's connections from a polling loop: poll() accepts clients, moves their bytes,
 * passes each frame through the fault check to handle(), and then clears away closed connections.
 * A client has uid 0 until logIn() binds it to a player, and sends by uid look up the open client
 * with that number. Tables join in through seat(), whose lease keeps a place alive apart from any
 * connection, so a player can reconnect and be sent back to the table.
 */
#include "sandbox/hall/hall_server.h"

#include "base/log.h"

#include <utility>

namespace sandbox {

HallServer::HallServer(int port, const Sessions& sessions, Faults& faults, Timers& timers)
    : m_sessions(sessions), m_faults(faults), m_timers(timers), m_listener(port) {}

bool HallServer::poll() {
    bool moved = acceptClients();
    // Handlers may close clients during this loop, because closed ones stay in the list until
    // forgetClosedClients() runs after it.
    for (const auto& client : m_clients) {
        moved |= client->poll();
        while (const auto frame = client->nextFrame()) {
            const auto command = static_cast<int>(frame->command);
            heard(client->uid, *frame);
            if (survivesFault(*client, command))
                handle(*client, command, frame->body);
        }
    }
    // The clearing stands first, since `||` would skip it whenever something had moved.
    return forgetClosedClients() || moved;
}

void HallServer::send(Uid uid, int command, std::string body) {
    HallClient* client = clientOf(uid);
    if (client && !m_faults.isSilent(Service::Hall)) {
        // Reported before the body is moved into the client, and not at all when the player is
        // away or the hall is silent.
        said(uid, command, body);
        client->send(command, std::move(body));
    }
}

void HallServer::push(Uid uid, wire::BroadcastType type, const base::Json& data) {
    send(uid, wire::BroadcastRsp::of(type, data));
}

std::vector<Uid> HallServer::online() const {
    std::vector<Uid> players;
    for (const auto& client : m_clients) {
        if (client->uid != 0 && client->isOpen())
            players.push_back(client->uid);
    }
    return players;
}

void HallServer::drop(Uid uid, int afterPackets) {
    if (HallClient* client = clientOf(uid))
        client->closeAfter(afterPackets);
}

bool HallServer::dropPending(Uid uid) const {
    const HallClient* client = clientOf(uid);
    // False again once the connection has closed, because clientOf() finds open clients only.
    return client && client->closesSoon();
}

Lease HallServer::seat(Uid uid, wire::RoomInfo room, const PacketRouter& table) {
    const auto place = std::make_shared<Place>(Place{room, table});
    // The map holds the place weakly, so an ended lease makes lock() give null and the player
    // counts as not seated. A later seat() replaces the entry, and the end of the older lease then
    // leaves the new place alone. The router is held by reference and has to outlive the lease.
    m_places[uid] = place;
    return Lease(place);
}

std::optional<wire::RoomInfo> HallServer::roomOf(Uid uid) const {
    const auto place = placeOf(uid);
    return place ? std::optional(place->room) : std::nullopt;
}

HallClient* HallServer::clientOf(Uid uid) const {
    for (const auto& client : m_clients) {
        // The test for 0 keeps connections that have not logged in from being found as a player.
        if (uid != 0 && client->uid == uid && client->isOpen())
            return client.get();
    }
    return nullptr;
}

std::shared_ptr<const HallServer::Place> HallServer::placeOf(Uid uid) const {
    const auto found = m_places.find(uid);
    return found == m_places.end() ? nullptr : found->second.lock();
}

bool HallServer::acceptClients() {
    const std::size_t before = m_clients.size();
    while (auto link = m_listener.accept())
        m_clients.push_back(std::make_unique<HallClient>(std::move(link), m_timers));
    return m_clients.size() > before;
}

bool HallServer::forgetClosedClients() {
    // The players are gathered first and reported after the erasing, so the `left` handlers run
    // when the client list is no longer being changed.
    std::vector<Uid> gone;
    std::erase_if(m_clients, [&](const auto& client) {
        if (!client->isOpen())
            gone.push_back(client->uid);
        return !client->isOpen();
    });
    for (const Uid uid : gone) {
        // A player who is back on a newer connection has not left.
        if (uid != 0 && !isOnline(uid))
            left(uid);
    }
    return !gone.empty();
}

bool HallServer::survivesFault(HallClient& client, int command) {
    if (m_faults.isSilent(Service::Hall))
        return false;
    const auto fault = m_faults.take(command);
    if (!fault)
        return true;
    if (fault->kind == Fault::Kind::Fail)
        client.close();
    else if (fault->kind == Fault::Kind::Delay)
        client.hold(fault->delay);
    else if (fault->kind == Fault::Kind::Garble)
        client.garbleNext();
    // Delay and garbling spoil what is sent from now on, so the request is still handled to
    // produce an answer. The other kinds swallow the request.
    return fault->kind == Fault::Kind::Delay || fault->kind == Fault::Kind::Garble;
}

void HallServer::handle(HallClient& client, int command, std::string_view body) {
    // Login comes before the uid check, as it is the one command accepted from a client with uid
    // 0.
    if (command == wire::Command::LOGIN_SERVER_REQ)
        return logIn(client, wire::decode<wire::LoginServerReq>(body));
    if (client.uid == 0)
        return client.close();
    if (command == wire::Command::HeatBeatReq)
        return send(client.uid, wire::HeatBeatRsp{});

    // The place is let go before the handler runs, which may end it.
    const PacketRouter* table = nullptr;
    if (const auto place = placeOf(client.uid))
        table = &place->table;
    // The table's router goes first; `packets` gets the command if there is no table or the table
    // has no handler for it.
    if (!(table && table->route(client.uid, command, body)) && !packets.route(client.uid, command, body))
        base::log::info("sandbox: no handler for packet {:#x}", command);
}

void HallServer::logIn(HallClient& client, const wire::LoginServerReq& request) {
    // Logging in again as the same player is allowed, but a connection cannot switch to another
    // one.
    const bool changesPlayer = client.uid != 0 && client.uid != request.uid;
    if (changesPlayer || !m_sessions.isOnDevice(request.uid, request.deviceId)) {
        base::log::info("sandbox: refused the hall login of {}", request.uid);
        return client.close();
    }
    // The older connection is closed before this one takes the uid, which leaves one open client
    // per player. As the player is online again by the time the old one is cleared away, `left` is
    // not called.
    if (HallClient* earlier = clientOf(request.uid); earlier && earlier != &client)
        earlier->close();
    client.uid = request.uid;

    // Whoever is at a table goes back to it, with a seat or only watching.
    const auto room = roomOf(client.uid);
    // The answer goes out before `joined`, so packets sent by its handlers come after it.
    send(client.uid, wire::LoginServerRsp{.isInTable = room.has_value(), .roomInfo = room, .isInMatch = 0});
    joined(client.uid);
}

} // namespace sandbox
