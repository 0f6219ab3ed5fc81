#include "sandbox/modules/updates.h"

#include "base/digest.h"

namespace sandbox {
namespace {

/// Any code but 0 (a patch) and 204 (a full archive) tells the client to keep what it has.
constexpr int kUpToDate = 1;
constexpr int kBadSign = 403;

} // namespace

Updates::Updates(Server& server) : m_salt(server.catalogue("updates")["salt"].asText()) {
    for (const char* path : {"/Api/Client/onlineUpdateInfo", "/Api/Client/testUpdateInfo"}) {
        server.http.add(path, Service::Update, "update", [this](const HttpRequest& request) {
            return HttpResponse{HttpResponse::Ok, replyTo(request.query).dump()};
        });
    }
}

void Updates::offer(const std::string& branchSign, Json reply) {
    m_offers.set(branchSign, std::move(reply));
}

bool Updates::isSigned(base::FormFields query) const {
    std::string text = m_salt;
    for (const char* key : {"apkVersion", "branchSign", "hallVersion", "subGameVersion", "time"})
        text += query[key];
    return query["sign"] == base::md5(text + m_salt);
}

Json Updates::replyTo(base::FormFields query) const {
    if (!isSigned(query))
        return {{"errorCode", kBadSign}};

    // A game's query carries both versions, the hall's only its own.
    const int gameVersion = Json(query["subGameVersion"]).asInt();
    const int version = gameVersion > 0 ? gameVersion : Json(query["hallVersion"]).asInt();
    const Json& offered = m_offers[query["branchSign"]];
    if (version < offered["targetVersion"].asInt())
        return offered;
    return {{"errorCode", kUpToDate}, {"branchSign", query["branchSign"]}, {"targetVersion", version}};
}

} // namespace sandbox
