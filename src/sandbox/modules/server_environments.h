#pragma once

#include "sandbox/server.h"

#include <string>

namespace sandbox {

class Updates;

/// The three server environments of the client's switcher are paths of this one server: the login and the version
/// queries of each have their own (the web API and `Updates` serve them). This tells where the client's last login,
/// version query and web body went, as `server environment` prints it.
class ServerEnvironments : public Module {
public:
    ServerEnvironments(Server& server, Updates& updates);

    const std::string& lastLogin() const { return m_login; }
    const std::string& lastQuery() const { return m_query; }
    /// Whether the last web body asked for the test network.
    bool lastDemo() const { return m_demo; }

private:
    std::string m_login;
    std::string m_query;
    bool m_demo = false;
};

} // namespace sandbox
