#include "sandbox/modules/catalogues.h"
#include "sandbox/modules/controls.h"
#include "sandbox/modules/games.h"
#include "sandbox/modules/login.h"
#include "sandbox/modules/props.h"
#include "sandbox/modules/reports.h"
#include "sandbox/modules/updates.h"

namespace sandbox {

void addModules(Server& server) {
    server.add<Controls>();
    auto& login = server.add<Login>();
    server.add<Games>(login);
    server.add<Props>();
    server.add<Catalogues>();
    server.add<Reports>();
    server.add<Updates>();
}

} // namespace sandbox
