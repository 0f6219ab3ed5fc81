/*
 * Registers a web handler for each catalogue member, holding its own copy of the data to return.
 */
#include "sandbox/modules/catalogues.h"

namespace sandbox {

Catalogues::Catalogues(Server& server) {
    const Json catalogues = server.catalogue("catalogues");
    for (const auto& entry : catalogues.members())
        server.web.on(entry.key, [data = entry.value](const WebCall&) -> WebReply { return data; });
}

} // namespace sandbox
