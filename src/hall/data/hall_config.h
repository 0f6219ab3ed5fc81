#pragma once

#include "base/clock.h"
#include "core/property.h"
#include "hall/settings.h"

#include <string>
#include <vector>

namespace hall {

namespace message {

/// Asks the phone for the text at an address. A status of 1 says that it was read.
struct ReadUrlFile {
    std::string url;
    core::Callback<void(int status, const std::string& text)> done;
};

} // namespace message

enum class ServerType { Normal = 0, Test = 1, Dev = 2, Define = 3 };

/// The servers to talk to: from the built-in tables, or from a newer list on the network.
///
/// The hall socket takes its address from the login answer; of all this, the rest of the hall uses only `domain`.
class HallConfig : public core::Object {
public:
    enum class Refresh { NotStarted = 0, Finished = 1, Running = 2 };

    HallConfig();

    PROPERTY(Refresh, updated, Updated, Refresh::NotStarted);
    PROPERTY(std::vector<GateSetting>, serverList, ServerList);
    PROPERTY(std::vector<std::string>, domainList, DomainList);
    PROPERTY(ServerType, serverType, ServerType, ServerType::Normal);
    PROPERTY(std::string, ip, Ip);
    PROPERTY(int, port, Port, 0);
    PROPERTY(std::string, updateHostUrl, UpdateHostUrl);
    PROPERTY(base::UnixTime, netUpdateTime, NetUpdateTime, 0); ///< Of the text in getConfig().

    void load();
    void save() const;

    /// Takes the built-in table of that kind, and saves.
    void cutServer(ServerType type = ServerType::Normal);

    /// A JSON text with a "hall" list of gates and a "php" list of base addresses.
    const std::string& getConfig() const { return m_config; }
    HallConfig& setConfig(std::string text);

    const std::string& getDomain() const { return m_domain; }

    /// Also rebuilds the web commands' addresses.
    HallConfig& setDomain(std::string address);

    GateSetting getIpPort() const { return {getIp(), getPort()}; }
    HallConfig& setIpPort(std::string newIp, int newPort);

    /// Draws one of the gates.
    HallConfig& freshServerInfo();

    /// Takes the first base address.
    HallConfig& freshDomainInfo();

    /// Fetches the list of servers when the server has announced a newer one: once in a run, unless forced.
    void freshNetConfig(bool force = false);

private:
    void useServers(ServerSetting servers);
    void onNetConfig(const std::string& text, base::UnixTime announced);

    std::string m_config;
    std::string m_domain;
};

inline HallConfig& hallConfig() {
    return core::service<HallConfig>();
}

} // namespace hall
