/*
 * Gives the console its general commands: pushing messages to the client, making the server
 * misbehave, cutting the connection and setting the player's chips. Most are registered through
 * addAction(), which suits commands that print nothing. The fault commands arm the server's shared
 * Faults object, and `mend` clears it. Commands aimed at one connection first pass through
 * connectedPlayer().
 */
#include "sandbox/modules/controls.h"

#include <algorithm>

namespace sandbox {
namespace {

// The names that `silent` accepts; its usage text spells them out separately, so a new service has
// to be added in both places.
constexpr std::pair<std::string_view, Service> kServices[] = {
    {"hall", Service::Hall}, {"web", Service::Web}, {"update", Service::Update}, {"files", Service::Files}};

} // namespace

Controls::Controls(Server& server) : m_server(server) {
    addPushes();
    addFaults();
    server.console.add("chips [AMOUNT]", std::bind_front(&Controls::chips, this));
    server.console.add("help", [&server](Arguments&) { return server.console.help(); });
}

// `push` goes to the current player and needs a connection, while `announce` and `retire` go to
// everybody in the hall.
void Controls::addPushes() {
    addAction("push TYPE [JSON or TEXT]", [this](Arguments& arguments) {
        const auto type = wire::BroadcastType(arguments.number());
        m_server.hall.push(connectedPlayer(), type, arguments.rest());
    });
    addAction("announce JSON",
              [this](Arguments& arguments) { m_server.hall.sendToAll(wire::EntireBroadcastRsp{arguments.rest()}); });
    addAction("retire", [this](Arguments&) { m_server.hall.sendToAll(wire::ServerRetire{}); });
}

void Controls::addFaults() {
    using enum Fault::Kind;
    Faults& faults = m_server.faults;
    addAction("refuse COMMAND [CODE [MESSAGE]]", [&faults](Arguments& arguments) {
        // Read into a variable first, because C++ leaves the order in which function arguments are
        // evaluated open, and the command must be taken before the code and the message.
        const std::string command = arguments.word();
        faults.arm(command, {Refuse, static_cast<int>(arguments.numberOr(WebReply::kRefused)), arguments.rest()});
    });
    addAction("delay COMMAND MILLISECONDS", [&faults](Arguments& arguments) {
        const std::string command = arguments.word();
        faults.arm(command, {.kind = Delay, .delay = Millis(arguments.number())});
    });
    addAction("fail COMMAND", [&faults](Arguments& arguments) { faults.arm(arguments.word(), {Fail}); });
    addAction("garble COMMAND", [&faults](Arguments& arguments) { faults.arm(arguments.word(), {Garble}); });
    addAction("silent [hall|web|update|files]", std::bind_front(&Controls::silence, this));
    addAction("chaos PERCENT [SEED]", [this](Arguments& arguments) {
        const std::int64_t percent = arguments.number();
        if (percent < 0 || percent > 100)
            arguments.reject();
        // Without a seed one is drawn from the server's own generator; giving one lets the
        // sequence of random numbers be repeated.
        const auto seed =
            static_cast<std::uint64_t>(arguments.numberOr(static_cast<std::int64_t>(m_server.random.next())));
        // The percentage becomes a fraction, 25 giving 0.25.
        m_server.faults.beChaotic({.share = static_cast<double>(percent) / 100}, base::Random(seed));
    });
    addAction("mend", [&faults](Arguments&) { faults.clear(); });
    addAction("drop [AFTER-PACKETS]", [this](Arguments& arguments) {
        m_server.hall.drop(connectedPlayer(), static_cast<int>(arguments.numberOr(0)));
    });
}

// Wraps an action without a result into the text-returning form that the console expects. The
// action is moved into the handler, which owns it from then on.
void Controls::addAction(std::string_view usage, std::function<void(Arguments&)> action) {
    m_server.console.add(usage, [action = std::move(action)](Arguments& arguments) {
        action(arguments);
        return std::string();
    });
}

// No name means every service. A name that matches no entry is rejected before any service is
// silenced.
void Controls::silence(Arguments& arguments) {
    const std::string named = arguments.rest();
    const auto meant = [&](const auto& entry) { return named.empty() || named == entry.first; };
    if (std::ranges::none_of(kServices, meant))
        arguments.reject();
    for (const auto& entry : kServices) {
        if (meant(entry))
            m_server.faults.silence(entry.second);
    }
}

// The client is told as an activity would tell it, so that the chips on screen stay equal to the wallet's.
std::string Controls::chips(Arguments& arguments) {
    const Uid uid = m_server.player();
    const Chips before = m_server.wallet.balance(uid);
    const Chips wanted = arguments.numberOr(before);
    // The wallet is given the difference, not the total: going from 500 to 800 settles +300.
    // Without an amount the difference is 0 and the command just prints the balance.
    if (wanted < 0 || !m_server.wallet.settle({{uid, wanted - before}}, "set from the console"))
        arguments.reject();
    // The push carries the same difference, and is left out when nothing changed.
    if (wanted != before)
        m_server.hall.push(uid, wire::BroadcastType::ActivityChips, {{"money", wanted - before}});
    return std::to_string(wanted);
}

// Throws when the player is offline, so that `push` and `drop` end with a message on the console
// before touching the hall.
Uid Controls::connectedPlayer() const {
    const Uid uid = m_server.player();
    if (!m_server.hall.isOnline(uid))
        throw CommandError("the player is not connected to the hall");
    return uid;
}

} // namespace sandbox
