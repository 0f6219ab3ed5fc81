/*
 * Enrols the personas of the bots catalogue as accounts with chips, then serves the tables that
 * need a bot. A caller picks an idle one, has its chips brought into the room's range, and asks
 * for its profile and for the pause before each move. The ids stay in the order of the catalogue,
 * which links a bot back to its persona.
 */
#include "sandbox/table/bots.h"

#include "base/log.h"
#include "base/user_level.h"

#include <algorithm>
#include <stdexcept>

namespace sandbox {

namespace {

constexpr int kStakeInMinimums = 4;
constexpr int kQuickestMoment = 700;
constexpr int kSlowestMoment = 1700;

} // namespace

Bots::Bots(Server& server) : m_server(server), m_personas(server.catalogue("bots")) {
    // One transaction for the whole catalogue, so a failure part way leaves no bot with an account
    // but without its chips.
    base::sql::Transaction together(server.db);
    for (const Json& persona : m_personas.items())
        m_ids.push_back(enrol(persona));
    together.commit();
}

Uid Bots::enrol(const Json& persona) {
    const std::string key = "bot:" + persona["name"].asText();
    // A persona enrolled in an earlier run keeps its account as it stands: its chips are not paid
    // again, and later edits to its catalogue entry, other than the name, do not reach the
    // account.
    if (const std::optional<Account> known = m_server.accounts.findByKey(key))
        return known->id;
    const std::int64_t exp = persona["exp"].asInt64();
    const Account account = m_server.accounts.create(key, {.loginType = LoginType::Bot,
                                                           .name = persona["name"].asText(),
                                                           .sex = Sex(persona["msex"].asInt()),
                                                           .icon = persona["icon"].asText(),
                                                           .level = base::levelOfExp(exp).value_or(1),
                                                           .exp = exp,
                                                           .wins = persona["wins"].asInt(),
                                                           .losses = persona["losses"].asInt(),
                                                           .maxWin = persona["best"].asInt64()});
    m_server.wallet.pay(account.id, persona["chips"].asInt64(), "new bot");
    return account.id;
}

bool Bots::isBot(Uid uid) const {
    return std::find(m_ids.begin(), m_ids.end(), uid) != m_ids.end();
}

std::optional<Bots::Haunt> Bots::hauntOf(Uid uid) const {
    // The position among the ids is also the persona's position in the catalogue, since the
    // constructor adds one id for each persona in turn.
    const auto index = static_cast<std::size_t>(std::find(m_ids.begin(), m_ids.end(), uid) - m_ids.begin());
    const Json& haunt = m_personas[index]["haunt"];
    if (haunt.isNull())
        return std::nullopt;
    return Haunt{haunt["gameid"].asInt(), haunt["level"].asInt()};
}

std::optional<Uid> Bots::pickIdle() {
    // Filters a copy, because m_ids itself must keep its order and its length for hauntOf.
    std::vector<Uid> idle = m_ids;
    std::erase_if(idle, [this](Uid uid) { return m_server.hall.roomOf(uid).has_value(); });
    return idle.empty() ? std::nullopt : std::optional(m_server.random.pick(idle));
}

bool Bots::stake(Uid uid, Chips leastChips, Chips mostChips) {
    const Chips wanted = kStakeInMinimums * leastChips;
    try {
        const Chips balance = m_server.wallet.balance(uid);
        // Adds the whole stake, not just the difference. With a minimum of 500 and a most of
        // 10000, a bot with 1500 gets 2000 more and has 3500, and one with 12000 is charged 2000.
        if (balance < wanted)
            m_server.wallet.pay(uid, wanted, "bot's stake");
        else if (mostChips > 0 && balance > mostChips &&
                 !m_server.wallet.charge(uid, balance - mostChips, "bot's stake"))
            throw std::logic_error("a bot's chips could not be brought within the room's most");
    } catch (const base::sql::Error& error) {
        base::log::warn("A bot stays away, since {} cannot keep its stake: {}", m_server.databaseFile(), error.what());
        return false;
    }
    return true;
}

std::string Bots::profileOf(Uid uid) const {
    const Account account = m_server.accounts.get(uid);
    // The icon is stored as a path and made into a URL at each call, as the file host's address
    // changes between runs.
    const Json profile{{"appid", 0},
                       {"nick", account.name},
                       {"sex", account.sex == Sex::Female ? 1 : 0},
                       {"micon", m_server.files.url(account.icon)}};
    return profile.dump();
}

Millis Bots::humanMoment() {
    // Returns before the draw below, so a fixed moment uses up no random numbers.
    if (m_fixedMoment)
        return *m_fixedMoment;
    return Millis(m_server.random.between(kQuickestMoment, kSlowestMoment));
}

} // namespace sandbox
