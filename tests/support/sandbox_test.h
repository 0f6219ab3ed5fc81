#pragma once

#include "base/files.h"
#include "engine/http_client.h"
#include "engine/paths.h"
#include "engine/sockets.h"
#include "sandbox/server.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace support {

/// A sandbox on simulated time, and bare clients that talk to it over real HTTP and TCP: for a module's tests.
class SandboxTest : public testing::Test {
protected:
    using Json = base::Json;

    struct Player {
        std::string device; ///< also the name of the player's connection
        sandbox::Uid uid = 0;
        std::string sesskey;
        Json login; ///< the `data` of the login answer
    };

    SandboxTest() {
        restart();
        m_sockets.setEntry([this](const std::string& name, engine::SocketEvent event, engine::InPacket* packet) {
            if (packet)
                m_received[name].push_back(packet->frame);
            else
                m_connected[name] = event == engine::SocketEvent::Connected;
        });
    }

    /// A new server over the same accounts.
    void restart() {
        server.reset();
        server = sandbox::startServer(sandbox::Options{m_paths.data(), m_state.path()}, clock, base::Random(++m_seed));
    }

    /// Polls both sides until nothing moves.
    void settle() {
        for (int idle = 0; idle < 3 || m_sockets.busy() || m_http.inFlight() > server->http.held();) {
            // Every side polls on each pass, whichever of them moved.
            const bool httpMoved = m_http.poll();
            const bool socketsMoved = m_sockets.poll();
            const bool serverMoved = server->poll();
            idle = httpMoved || socketsMoved || serverMoved ? 0 : idle + 1;
        }
    }

    void advance(base::Millis duration, base::Millis step = 50ms) {
        for (base::Millis left = duration; left > 0ms; left -= step) {
            clock.advance(std::min(left, step));
            settle();
        }
    }

    /// The answer is there at once, unless a fault holds it back: then it comes while time is advanced.
    std::shared_ptr<std::optional<engine::HttpResponse>> request(const std::string& url, const std::string& body = {}) {
        const auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
        engine::HttpRequest request;
        request.url = url;
        request.method = body.empty() ? engine::HttpMethod::Get : engine::HttpMethod::Post;
        request.body = body;
        m_transfers.push_back(m_http.start(request, [answer](engine::HttpResponse response) { *answer = response; }));
        settle();
        return answer;
    }

    static std::string form(const std::string& sesskey, const std::string& method, Json param = {}, int lid = 2) {
        return wire::Envelope{sesskey, kHallGameId, lid, "1.2.1", "", method, std::move(param)}.toForm(false);
    }

    Json post(const std::string& url, const std::string& body) { return Json::parse(request(url, body)->value().body); }

    /// Gives the whole answer: `code`, `codemsg` and `data`.
    Json call(const Player& player, const std::string& method, Json param = {}, int gateway = kHallGameId) {
        return post(server->web.gatewayUrl(gateway), form(player.sesskey, method, std::move(param)));
    }

    /// The web login of a guest.
    Player logIn(const std::string& device) {
        const Json data =
            post(server->web.loginUrl(), form("", "", {{"sig_sitemid", device}, {"imei", device}}))["data"];
        return {device, data["aUser"]["mid"].asInt(), data["sesskey"].asText(), data};
    }

    void connect(const Player& player) {
        m_sockets.setProtocol(player.device, "QE", 1);
        m_sockets.open(player.device, "127.0.0.1", server->hall.port());
        settle();
    }

    /// Connects, and sends the hall login.
    void join(const Player& player) {
        connect(player);
        send(player, wire::LoginServerReq{player.uid, kHallGameId, 121, player.device});
    }

    template <class Packet>
    void send(const Player& player, const Packet& packet) {
        sendBytes(player, wire::encodeFrame({Packet::kCommand, 1, 1, wire::encode(packet)}));
    }

    void sendBytes(const Player& player, std::string_view bytes) {
        m_sockets.sendBytes(player.device, bytes);
        settle();
    }

    /// Takes the packets of one kind that have come for the player.
    template <class Packet>
    std::vector<Packet> received(const Player& player) {
        settle();
        std::vector<Packet> packets;
        std::erase_if(m_received[player.device], [&](const wire::Frame& frame) {
            if (frame.command == Packet::kCommand)
                packets.push_back(wire::decode<Packet>(frame.body));
            return frame.command == Packet::kCommand;
        });
        return packets;
    }

    /// The latest of one kind, taking them all; the test fails when none has come.
    template <class Packet>
    Packet lastReceived(const Player& player) {
        const std::vector<Packet> packets = received<Packet>(player);
        EXPECT_FALSE(packets.empty()) << "no packet " << Packet::kCommand;
        return packets.empty() ? Packet{} : packets.back();
    }

    /// Lets the simulated time run in steps until the condition holds, for a simulated twenty minutes at most.
    void advanceUntil(const std::function<bool()>& done, base::Millis step = 250ms) {
        for (base::Millis waited{}; !done(); waited += step) {
            ASSERT_LT(waited, base::Millis(20min)) << "waited in vain";
            advance(step, step);
        }
    }

    bool isConnected(const Player& player) {
        settle();
        return m_connected[player.device];
    }

    static constexpr int kHallGameId = 108;

    base::Clock clock = base::Clock::simulated();

private:
    engine::Paths m_paths;
    base::TempFolder m_state;
    std::uint64_t m_seed = 0;

protected:
    std::unique_ptr<sandbox::Server> server;

private:
    engine::HttpClient m_http{clock};
    engine::Sockets m_sockets{clock};
    std::vector<engine::HttpClient::Transfer> m_transfers;
    std::map<std::string, std::vector<wire::Frame>> m_received;
    std::map<std::string, bool> m_connected;
};

} // namespace support
