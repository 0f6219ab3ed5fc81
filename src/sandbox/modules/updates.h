#pragma once

#include "sandbox/server.h"

#include <string>

namespace sandbox {

/// The update server. It finds nothing newer for a branch until something is offered for it. The salt in
/// updates.json is the client's "updateSalt".
class Updates : public Module {
public:
    explicit Updates(Server& server);

    /// The reply to every query of a branch ("tressik_hall_0") that reports a version below its `targetVersion`.
    void offer(const std::string& branchSign, Json reply);

private:
    bool isSigned(base::FormFields query) const;
    Json replyTo(base::FormFields query) const;

    const std::string m_salt;
    Json m_offers;
};

} // namespace sandbox
