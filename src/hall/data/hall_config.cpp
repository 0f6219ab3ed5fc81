/*
 * Chooses the gate and the web address to talk to, and remembers them on the device. Server lists
 * come from built-in tables or from a JSON text fetched over the network; both end in useServers,
 * which draws a gate and takes the first web address. load() decides which source applies, and
 * freshNetConfig later replaces the list if a newer one has been announced. Each change of the web
 * address also rebuilds the addresses of the web commands.
 */
#include "hall/data/hall_config.h"

#include "base/json.h"
#include "base/random.h"
#include "core/dict.h"
#include "core/event_dispatcher.h"
#include "hall/data/base_info.h"
#include "hall/data/now.h"
#include "hall/net/http_module.h"
#include "hall/net/php_manager.h"

namespace hall {

namespace {

constexpr const char* kStore = "HallConfig";
constexpr int kReadOk = 1;

bool isProduction() {
    return phpManager().getIsTest() == 0;
}

// Types other than Test and Dev, Define among them, get the normal servers.
const ServerSetting& builtInServers(ServerType type) {
    if (type == ServerType::Test)
        return settings().testServers;
    return type == ServerType::Dev ? settings().devServers : settings().normalServers;
}

ServerSetting serversOf(const base::Json& config) {
    ServerSetting servers;
    for (const base::Json& gate : config["hall"].items())
        servers.gates.push_back({gate["ip"].asText(), gate["port"].asInt()});
    for (const base::Json& address : config["php"].items())
        servers.urls.push_back(address["url"].asText());
    return servers;
}

} // namespace

HallConfig::HallConfig() {
    // Gives a usable gate even before load(). The check matters because front() on an empty list
    // is undefined.
    if (const auto& gates = settings().normalServers.gates; !gates.empty())
        setIpPort(gates.front().ip, gates.front().port);
    setUpdateHostUrl(settings().netConfigUrl + "?v=" + std::to_string(unixNow()));
}

void HallConfig::load() {
    core::Dict store(kStore);
    store.load();
    // Set directly, not through setConfig, which would draw a new gate and replace the domain
    // before the choice below is made.
    m_config = store.getString("config");
    setNetUpdateTime(store.getInt64("netUpdateTime"));
    setDomain(store.getString("domain"));

    // A production build never keeps a gate that a test build chose.
    const auto storedType = ServerType(store.getInt("serverType"));
    const ServerType type = isProduction() ? ServerType::Normal : storedType;
    // The stored gate is kept only if its type still applies. A production build that finds type 1
    // stored turns it into Normal, skips the stored gate, and draws one from the stored text or,
    // without a text, from the built-in table.
    if (type == storedType && !store.getString("ip").empty())
        setIpPort(store.getString("ip"), store.getInt("port"));
    else if (isProduction() && !m_config.empty())
        setConfig(m_config);
    else
        cutServer(type);
    setServerType(type);
}

void HallConfig::save() const {
    core::Dict store(kStore);
    store.setString("config", m_config);
    store.setString("ip", getIp());
    store.setInt("port", getPort());
    store.setInt("serverType", int(getServerType()));
    store.setString("domain", m_domain);
    store.setInt("netUpdateTime", getNetUpdateTime());
    store.save();
}

void HallConfig::cutServer(ServerType type) {
    setServerType(type);
    useServers(builtInServers(type));
    save();
}

// Keeps the text even if it doesn't parse; the servers in use then stay as they were.
HallConfig& HallConfig::setConfig(std::string text) {
    m_config = std::move(text);
    if (const base::Json config = base::Json::parse(m_config); config.exists())
        useServers(serversOf(config));
    return *this;
}

// An empty list replaces the old list but leaves the current gate or domain in use, because the
// fresh methods then do nothing.
void HallConfig::useServers(ServerSetting servers) {
    setServerList(std::move(servers.gates)).freshServerInfo();
    setDomainList(std::move(servers.urls)).freshDomainInfo();
}

HallConfig& HallConfig::setDomain(std::string address) {
    // Stored before the rebuild, which otherwise could only find the old address.
    m_domain = std::move(address);
    httpModule().initUrlConfig();
    return *this;
}

HallConfig& HallConfig::setIpPort(std::string newIp, int newPort) {
    return setIp(std::move(newIp)).setPort(newPort);
}

HallConfig& HallConfig::freshServerInfo() {
    // There is nothing to draw from an empty list, so the current gate stays.
    if (getServerList().empty())
        return *this;
    const GateSetting& gate = core::runtime().engine().random().pick(getServerList());
    return setIpPort(gate.ip, gate.port);
}

HallConfig& HallConfig::freshDomainInfo() {
    return getDomainList().empty() ? *this : setDomain(getDomainList().front());
}

void HallConfig::freshNetConfig(bool force) {
    const base::UnixTime announced = MyBaseInfoData().getNetUpdateTime();
    // Forcing lifts only the limit of once in a run. The build must still be a production one and
    // the announced time newer: with 100 stored, 100 fetches nothing and 101 does.
    const bool isDue = force || getUpdated() == Refresh::NotStarted;
    if (!isDue || !isProduction() || getNetUpdateTime() >= announced)
        return;

    // Set before the dispatch, so that an answer arriving during it isn't overwritten by Running.
    setUpdated(Refresh::Running);
    // Holds the announced time by value, so the text is stamped with the time that led to this
    // fetch. A failed read also ends as Finished, and only a forced call tries again in this run.
    const auto done = [this, announced](int status, const std::string& text) {
        setUpdated(Refresh::Finished);
        if (status == kReadOk)
            onNetConfig(text, announced);
    };
    core::dispatch(message::ReadUrlFile{getUpdateHostUrl(), {*this, done}});
}

void HallConfig::onNetConfig(const std::string& text, base::UnixTime announced) {
    // A hotspot's login page also comes with a good status. Stamped as current, it would never be fetched again.
    if (text != m_config && base::Json::parse(text).exists())
        setNetUpdateTime(announced).setConfig(text).save();
}

} // namespace hall
