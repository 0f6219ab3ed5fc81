/*
 * Listens to the web API and the update module and remembers the last paths and demo flag, for the
 * console to print.
 */
#include "sandbox/modules/server_environments.h"

#include "sandbox/modules/updates.h"

namespace sandbox {

ServerEnvironments::ServerEnvironments(Server& server, Updates& updates) {
    server.web.called.add([this](const std::string& method, const WebCall& call) {
        if (method == WebApi::kLogin)
            m_login = call.path;
        // Set by every call, not by logins alone.
        m_demo = call.demo;
    });
    updates.queried.add([this](const std::string& path) { m_query = path; });
    server.console.add("environment", [this](Arguments&) {
        return "login " + m_login + ", update " + m_query + ", demo " + (m_demo ? "on" : "off");
    });
}

} // namespace sandbox
