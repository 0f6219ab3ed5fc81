#pragma once

#include "sandbox/server.h"

namespace sandbox {

/// The console commands that belong to no area: pushes, faults, the connection and the player's chips.
class Controls : public Module {
public:
    explicit Controls(Server& server);

private:
    void addPushes();
    void addFaults();
    void addAction(std::string_view usage, std::function<void(Arguments&)> action);
    void silence(Arguments& arguments);
    std::string chips(Arguments& arguments);
    Uid connectedPlayer() const;

    Server& m_server;
};

} // namespace sandbox
