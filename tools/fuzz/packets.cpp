#include "drive/dummy_robot.h"
#include "drive/hall_driver.h"
#include "drive/hilo_robot.h"
#include "drive/mixed_ten_robot.h"
#include "drive/slave_robot.h"
#include "fuzz/survive.h"
#include "fuzz/targets.h"
#include "games/hilo/protocol/server_packets.h"
#include "games/hilo/room/dealer_controller.h"
#include "games/hilo/room/room_controller.h"
#include "games/slave/protocol/server_packets.h"
#include "games/slave/room/room_controller.h"
#include "hall/data/user_data.h"
#include "hall/net/socket_mgr.h"
#include "hall/shell/state_change.h"
#include "sandbox/server.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <set>

namespace fuzz {
namespace {

using drive::HallDriver;
using hall::States;

/// One packet as the sandbox sends it: the command and the body.
using Said = std::pair<int, std::string>;

template <class Packet>
Said said(const Packet& packet) {
    return {Packet::kCommand, wire::encode(packet)};
}

/// A place in the program where every reader of a protocol listens. A new game joins with one row in protocols().
struct Protocol {
    std::string name;
    /// From the lobby to that place.
    std::function<void(HallDriver&)> enter;
    States state = States::Lobby;
    /// Plays there a while, so that the server says what it says there.
    std::function<void(HallDriver&)> play;
    /// The runs of packets that once found a fault there, made once the user is in place.
    std::function<std::vector<std::vector<Said>>(HallDriver&)> cases{};
};

/// Not a packet: a record with this selector lets the table's time pass, as many tenths of a second as its length
/// says, so that what a round's end starts (its payout, its result) is reached too.
constexpr std::uint8_t kTimeSelector = 0xff;
constexpr int kTimeCommand = -1;
/// The time that the records of one input may let pass in all.
constexpr base::Millis kMostTime = 8s;
const Said kTimePasses{kTimeCommand, std::string(60, '\0')};

constexpr auto kMostChips = std::numeric_limits<wire::Int64>::max();
constexpr auto kMostInt = std::numeric_limits<wire::Int>::max();

/// Stakes and wins that the server tells, each at the top of the range, so that their sums pass it.
std::vector<std::vector<Said>> hiloCases(HallDriver& driver) {
    const hilo::BetRecord small{hilo::BET_TYPE_BIG_OR_SMALL, 1, kMostChips};
    std::vector<Said> stakes;
    hilo::GameEnd end;
    end.dice = {1, 2, 3};
    for (const hilo::Player* player : drive::HiloRobot(driver).room().table().seats.all()) {
        if (player->isEmpty())
            continue;
        if (!player->isUser())
            stakes.push_back(said(hilo::OtherBet{player->getSeatId(), small}));
        const hilo::EndBet won{hilo::BET_TYPE_BIG_OR_SMALL, 1, 1, kMostChips, kMostChips};
        end.user.push_back({player->getSeatId(), player->getId(), {won, won}});
    }
    require(!stakes.empty(), "no other player at the Hi-Lo table");
    stakes.push_back(stakes.front());
    // A round's end is paid out on the seats when the next round starts.
    return {stakes, {said(end), said(hilo::GameStarted{})}, {said(end), kTimePasses}};
}

/// At a banker table, a round's end that names every player and the bank with chips at the top of the range, chips
/// given to each of them while it settles, and then the time its payout takes, or the next round.
std::vector<std::vector<Said>> hiloDealerCases(HallDriver& driver) {
    hilo::DealerGameEnd end;
    end.round.dice = {1, 2, 3};
    end.dealerChip = kMostChips;
    end.dealerWin = kMostChips;
    std::vector<Said> given{said(end)};
    for (const hilo::Player* player : drive::HiloRobot(driver).dealerRoom().table().seats.all()) {
        if (player->isEmpty())
            continue;
        const hilo::EndBet won{hilo::BET_TYPE_BIG_OR_SMALL, 1, 1, kMostChips, kMostChips};
        end.round.user.push_back({{player->getSeatId(), player->getId(), {won, won}}, kMostChips, kMostChips, 0});
        given.push_back(said(wire::SendPropRsp{wire::ThrowType::Chips, hall::MyUserData().getId(), player->getId(),
                                               fmt::format(R"({{"addMoney":{}}})", kMostChips), ""}));
    }
    require(given.size() > 1, "nobody at the banker table");
    given.front() = said(end);
    // The round's end settles the seats when its payout is over, or when the next round starts.
    std::vector<Said> started = given;
    started.push_back(said(hilo::DealerGameStarted{}));
    given.push_back(kTimePasses);
    return {given, started};
}

/// A multiplier, a dealt hand and round numbers that the server names out of their range.
std::vector<std::vector<Said>> slaveCases(HallDriver& driver) {
    const int me = hall::MyUserData().getId();
    int other = 0;
    for (const slave::Player* player : drive::SlaveRobot(driver).room().table().seats.all()) {
        if (!player->isEmpty() && !player->isUser())
            other = player->getId();
    }
    slave::CardsPlayed doubled;
    doubled.curBigUser = me;
    doubled.times = kMostInt;
    const slave::HandDealt repeated{slave::Cards(40, slave::Card(slave::Suit::Hearts, 7))};
    // Another's play and the user's turn: his hand is searched for what beats it.
    slave::CardsPlayed turn;
    turn.curBigUser = other;
    turn.nextOutUser = me;
    turn.cards = {slave::Card(slave::Suit::Clubs, 5)};
    slave::GameStarted late;
    late.uid1 = me;
    late.round = kMostInt;
    slave::GameOver over;
    over.user.push_back({});
    over.user.back().uid = me;
    // Between matches an end is the last match's, and shows its result: the win less the fee on each row.
    slave::GameOver lost = over;
    lost.user.back().winMoney = std::numeric_limits<wire::Int64>::min();
    lost.user.back().fee = 1;
    return {{said(doubled)}, {said(repeated), said(turn)}, {said(late), said(doubled), said(over)}, {said(lost)}};
}

/// Every kind of push, the two announcements and the server's retirement.
void hearTheHall(HallDriver& driver) {
    driver.server("chips 123456");
    constexpr int kLastPush = 15;
    for (int type = 1; type <= kLastPush; ++type) {
        driver.server(fmt::format(R"(push {} {{"mid":2,"money":500,"name":"น้องแมว","id":1,"num":2,"tid":3}})", type));
        driver.wait(500ms);
    }
    driver.server(R"(announce {"type":1,"msg":"ปิดปรับปรุง"})");
    driver.server(R"(announce {"type":2,"sender":"a","receiver":"b","giftName":"กุหลาบ","R":255,"g":9})");
    driver.wait(1s);
    driver.server("retire");
    driver.wait(1s);
}

std::vector<Protocol> protocols() {
    return {
        {"hall", [](HallDriver&) {}, States::Lobby, hearTheHall},
        {"dummy", [](HallDriver& driver) { drive::DummyRobot(driver).sitAtATable(); }, States::GameRoom,
         [](HallDriver& driver) {
             drive::DummyRobot(driver).playHand();
             driver.server("bot chat สวัสดี");
             driver.server("bot face 1");
             driver.wait(2s);
         }},
        {"hilo", [](HallDriver& driver) { drive::HiloRobot(driver).sitAtATable(); }, States::GameRoom,
         [](HallDriver& driver) {
             drive::HiloRobot robot(driver);
             robot.awaitBetting();
             robot.bet(1, "btn_small");
             robot.awaitPaid();
             driver.server("bot chat สวัสดี");
             driver.server("bot face 1");
             driver.wait(2s);
         },
         hiloCases},
        {"hilo_dealer", [](HallDriver& driver) { drive::HiloRobot(driver).sitAtABankerTable(); }, States::GameRoom,
         [](HallDriver& driver) {
             drive::HiloRobot robot(driver);
             robot.awaitBetting();
             robot.bet(1, "btn_small");
             robot.awaitPaid();
             driver.server("bot chat สวัสดี");
             driver.wait(2s);
         },
         hiloDealerCases},
        {"slave", [](HallDriver& driver) { drive::SlaveRobot(driver).sitAtATable(); }, States::GameRoom,
         [](HallDriver& driver) {
             drive::SlaveRobot(driver).playMatch();
             driver.server("bot chat สวัสดี");
             driver.server("bot face 1");
             driver.wait(2s);
         },
         slaveCases},
        {"mixed_ten", [](HallDriver& driver) { drive::MixedTenRobot(driver).sitAtATable(); }, States::GameRoom,
         [](HallDriver& driver) {
             drive::MixedTenRobot robot(driver);
             robot.awaitDeal();
             robot.playHand();
             driver.server("bot chat สวัสดี");
             driver.server("bot face 1");
             driver.wait(2s);
         }},
    };
}

constexpr std::size_t kMostPackets = 16;
constexpr std::size_t kMostSeeds = 300;
constexpr std::size_t kSeedRun = 4;
constexpr base::Millis kAfterPackets = 200ms;

/// An input is a run of packets: a byte that picks the command among those the place reads, a 16-bit length, and the
/// body. Each goes out from the sandbox, so it travels the whole way: socket, frame, reader, handler, screen. A record
/// whose byte is kTimeSelector sends nothing and lets the table's time pass instead.
class PacketTarget : public Target {
public:
    explicit PacketTarget(Protocol protocol) : m_protocol(std::move(protocol)) {}

    std::vector<std::string> seeds() override {
        std::vector<std::pair<int, std::string>> heard;
        m_heard = &heard;
        begin();
        m_protocol.play(*m_driver);
        m_heard = nullptr;

        std::set<std::string> seeds;
        std::string run;
        for (std::size_t said = 0; said < heard.size() && seeds.size() < kMostSeeds; ++said) {
            const auto picked = std::ranges::find(m_commands, heard[said].first);
            if (picked == m_commands.end())
                continue;
            const std::string packet = record(picked - m_commands.begin(), heard[said].second);
            seeds.insert(packet);
            run += packet;
            if (said % kSeedRun == kSeedRun - 1)
                seeds.insert(std::exchange(run, {}));
        }
        return {seeds.begin(), seeds.end()};
    }

    std::vector<std::string> cases() override {
        if (!m_protocol.cases)
            return {};
        if (!inside())
            reenter();
        std::vector<std::string> inputs;
        for (const std::vector<Said>& run : m_protocol.cases(*m_driver)) {
            std::string input;
            for (const auto& [command, body] : run) {
                if (command == kTimeCommand) {
                    input += record(kTimeSelector, body);
                    continue;
                }
                const auto picked = std::ranges::find(m_commands, command);
                require(picked != m_commands.end(),
                        fmt::format("a case sends {:#x}, which is not read there", command));
                input += record(picked - m_commands.begin(), body);
            }
            inputs.push_back(std::move(input));
        }
        return inputs;
    }

    void feed(std::string_view input) override {
        if (!inside())
            reenter();
        sandbox::Server& server = m_driver->sandboxServer();
        const sandbox::Uid uid = server.player();
        base::Millis timeLeft = kMostTime;
        for (std::size_t packets = 0; packets < kMostPackets && input.size() >= 3; ++packets) {
            const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(input[at]); };
            const std::size_t size = std::min<std::size_t>(byte(1) << 8 | byte(2), input.size() - 3);
            if (byte(0) == kTimeSelector) {
                const base::Millis passing = std::min<base::Millis>(timeLeft, 100ms * static_cast<int>(size));
                timeLeft -= passing;
                survive(*m_driver, [&] { m_driver->wait(passing); });
            } else {
                const int command = m_commands[byte(0) % m_commands.size()];
                server.hall.send(uid, command, std::string(input.substr(3, size)));
                survive(*m_driver, [&] { m_driver->step(); });
            }
            input.remove_prefix(3 + size);
        }
        survive(*m_driver, [&] { m_driver->wait(kAfterPackets); });
    }

private:
    static std::string record(std::size_t selector, std::string_view body) {
        const std::size_t size = std::min<std::size_t>(body.size(), 0xffff);
        return std::string{static_cast<char>(selector), static_cast<char>(size >> 8), static_cast<char>(size & 0xff)} +
               std::string(body.substr(0, size));
    }

    void begin() {
        m_driver.reset();
        m_driver = std::make_unique<HallDriver>();
        m_driver->sandboxServer().hall.said.add([this](sandbox::Uid, int command, std::string_view body) {
            if (m_heard)
                m_heard->emplace_back(command, std::string(body));
        });
        m_driver->logIn();
        m_protocol.enter(*m_driver);
        m_commands = hall::GameSocketMgr().commands();
        require(!m_commands.empty(), "no packet is read there");
    }

    bool inside() {
        return m_driver && hall::StateChange::currentState() == m_protocol.state &&
               m_driver->sandboxServer().hall.isOnline(hall::MyUserData().getId());
    }

    /// Hostile packets may rightly send the player elsewhere, or cut the connection.
    void reenter() {
        if (m_driver) {
            survive(*m_driver, [&] { m_protocol.enter(*m_driver); });
        }
        if (!inside())
            begin();
    }

    Protocol m_protocol;
    std::unique_ptr<HallDriver> m_driver;
    std::vector<int> m_commands;
    std::vector<std::pair<int, std::string>>* m_heard = nullptr;
};

} // namespace

std::vector<std::string> protocolNames() {
    std::vector<std::string> names;
    for (const Protocol& protocol : protocols())
        names.push_back(protocol.name);
    return names;
}

std::unique_ptr<Target> makePacketTarget(std::string_view name) {
    for (Protocol& protocol : protocols()) {
        if (protocol.name == name)
            return std::make_unique<PacketTarget>(std::move(protocol));
    }
    return nullptr;
}

} // namespace fuzz
