#pragma once

#include "sandbox/server.h"

namespace sandbox {

/// Accepts the statistics, debug reports and push tokens that the client sends and expects nothing from.
class Reports : public Module {
public:
    explicit Reports(Server& server);
};

} // namespace sandbox
