#pragma once

#include "sandbox/modules/login.h"
#include "sandbox/server.h"

#include <set>
#include <string>
#include <utility>

namespace sandbox {

/// The head-upload service: it takes a signed picture from a logged-in player, and "PerInfo.updateUserIcon" makes
/// one of that player's uploads the head that everyone sees. The suffix in uploads.json is the client's
/// "uploadSuffix".
class Uploads : public Module {
public:
    Uploads(Server& server, Login& login);

private:
    HttpResponse upload(const HttpRequest& request);
    WebReply useIcon(const WebCall& call);

    Server& m_server;
    const Json m_catalogue;
    std::set<std::pair<Uid, std::string>> m_uploaded;
    int m_lastUpload = 0;
};

} // namespace sandbox
