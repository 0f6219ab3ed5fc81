#pragma once

#include "sandbox/server.h"

namespace sandbox {

/// The web methods that give every player the same data, each under its name in catalogues.json. A method leaves
/// that file when a module of its own takes it over.
class Catalogues : public Module {
public:
    explicit Catalogues(Server& server);
};

} // namespace sandbox
