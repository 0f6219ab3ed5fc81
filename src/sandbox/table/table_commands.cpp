/*
 * Registers console commands that steer the tables from a script; the constructor of Tables calls
 * addCommands once. Some commands only store a setting that later code picks up: the bot count
 * when a table is opened, a refusal when a request of its kind arrives. The bot command acts at
 * once, at the table where the server's player is, and speaks through a bot seated there.
 */
#include "sandbox/table/tables.h"

#include <algorithm>

// What a driver script can make happen at the player's table.
namespace sandbox {

namespace {

constexpr std::string_view kRefusable[] = {"login", "sit", "follow", "enter", "renew"};

} // namespace

void Tables::addCommands() {
    m_server.console.add("bots COUNT", [this](Arguments& arguments) {
        // Read by open() alone, so tables already open keep their bots, as do private and standing
        // ones.
        m_botCount = static_cast<int>(arguments.number());
        return std::string();
    });
    m_server.console.add("bot-moment MS", [this](Arguments& arguments) {
        const std::int64_t moment = arguments.number();
        // Zero or less lifts the fixed moment again.
        m_bots.fixMoment(moment > 0 ? std::optional(Millis(moment)) : std::nullopt);
        return std::string();
    });
    m_server.console.add("bot join | chat TEXT | face NUMBER | prop ID | gift TYPE ID | chips AMOUNT | follow",
                         std::bind_front(&Tables::commandBot, this));
    m_server.console.add("deny login|sit|follow|enter|renew CODE", [this](Arguments& arguments) {
        const std::string kind = arguments.word();
        if (std::find(std::begin(kRefusable), std::end(kRefusable), kind) == std::end(kRefusable))
            arguments.reject();
        // A second denial of the same kind replaces one that has not been used yet.
        m_refusals[kind] = static_cast<int>(arguments.number());
        return std::string();
    });
}

// Extracting the entry makes a refusal count once: after "deny login 3" one login is answered with
// 3, and the next is judged normally.
std::optional<int> Tables::takeRefusal(const std::string& kind) {
    const auto refusal = m_refusals.extract(kind);
    return refusal ? std::optional(refusal.mapped()) : std::nullopt;
}

Table& Tables::playersTable() const {
    if (Table* table = tableOf(m_server.player()))
        return *table;
    throw CommandError("the player is at no table");
}

std::string Tables::commandBot(Arguments& arguments) {
    Table& table = playersTable();
    const Uid player = m_server.player();
    const std::string action = arguments.word();
    // Handled before the search for a seated bot, since it must work at a table that has none.
    if (action == "join") {
        if (!table.seatBot())
            throw CommandError("the table has no free seat");
        return {};
    }

    const std::vector<Uid> seated = table.seated();
    // With several bots seated, the one in the lowest seat acts.
    const auto bot = std::find_if(seated.begin(), seated.end(), [this](Uid uid) { return m_bots.isBot(uid); });
    if (bot == seated.end())
        throw CommandError("no bot sits at the player's table");
    std::string name = m_server.accounts.get(*bot).name;

    if (action == "chat") {
        table.chat(*bot, arguments.rest());
    } else if (action == "face") {
        table.showFace(*bot, static_cast<int>(arguments.number()));
    } else if (action == "prop") {
        showThrow(wire::ThrowType::Prop, *bot, player, {{"id", arguments.number()}});
    } else if (action == "gift") {
        const std::string type = arguments.word();
        const Json gift{{"sender", *bot},
                        {"name", name},
                        {"receiver", Json::array({player})},
                        {"gift", {{type, arguments.number()}}}};
        for (const Uid uid : table.people())
            m_server.hall.push(uid, wire::BroadcastType::GiftSent, gift);
    } else if (action == "chips") {
        // As a seat's card gives them: from the bot's wallet, and the table sees them fly.
        const Chips amount = arguments.number();
        // A negative amount would turn the transfer round: -50 would take 50 from the player.
        if (amount <= 0 || !m_server.wallet.settle({{*bot, -amount}, {player, amount}}, "chips given at a table"))
            throw CommandError("the bot cannot give so many chips");
        table.receiveGift(player, amount);
        showThrow(wire::ThrowType::Chips, *bot, player, {{"addMoney", amount}});
    } else if (action == "follow") {
        // Only announces a follower; nobody changes tables.
        table.send(player, wire::FollowedRsp{0, *bot, name});
    } else {
        arguments.reject();
    }
    return name;
}

} // namespace sandbox
