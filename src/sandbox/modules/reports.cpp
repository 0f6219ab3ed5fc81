/*
 * Registers one shared handler for a list of methods, which logs the call and answers that it is
 * done.
 */
#include "sandbox/modules/reports.h"

#include "base/log.h"

namespace sandbox {
namespace {

constexpr const char* kMethods[] = {
    "GameServer.frontStatistics",
    "GameServer.updateGameEvent",
    "GameServer.findBug",
    "ActivityCenter.saveShareNum",
    "ActivityCenter.countGameRegisterNum",
    "Diamond.iconClickStatistics",
    "Gcm.updateToken",
    "Gcm.backUserToD",
};

} // namespace

Reports::Reports(Server& server) {
    for (const char* method : kMethods) {
        // Captures only the pointer to a string literal, so the handler stays valid after the
        // constructor returns.
        server.web.on(method, [method](const WebCall& call) {
            base::log::debug("sandbox: {} from {}: {}", method, call.uid, call.param.dump());
            return WebReply::done();
        });
    }
}

} // namespace sandbox
