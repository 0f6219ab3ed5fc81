#include "sandbox/modules/updates.h"

#include "base/digest.h"

#include <fmt/core.h>

namespace sandbox {
namespace {

/// Any code but 0 (a patch) and 204 (a full archive) tells the client to keep what it has.
constexpr int kUpToDate = 1;
constexpr int kBadSign = 403;
constexpr int kPatchOffered = 0;
constexpr int kFullOffered = 204;
constexpr int kNoPackage = 100;

} // namespace

Updates::Updates(Server& server) : m_server(server), m_salt(server.catalogue("updates")["salt"].asText()) {
    // A game that the hall does not come with, as a new player meets it on a phone: its whole package is offered from
    // the start, at the version that games.json names.
    for (const Json& game : server.catalogue("games").items()) {
        if (const auto version = game["package"].toInt())
            publish(std::to_string(game["gameid"].asInt()), kNoPackage, *version,
                    {{"scripts/" + game["path"].asText() + "/version", std::to_string(*version)}});
    }
    // The production, the intranet test and the production test environments of the client's server switcher.
    for (const char* path :
         {"/Api/Client/onlineUpdateInfo", "/Api/Client/testUpdateInfo", "/Api/Client/onlineUpdateInfoForTest"}) {
        server.http.add(path, Service::Update, "update", [this](const HttpRequest& request) {
            queried(request.path);
            return HttpResponse{HttpResponse::Ok, replyTo(request.query).dump()};
        });
    }
}

void Updates::offer(const std::string& branchSign, Json reply) {
    m_offers.set(branchSign, std::move(reply));
}

Updates::Archive Updates::serve(const std::string& name, const std::string& bytes) {
    const std::string path = "updates/" + name;
    if (!m_server.files.store(path, bytes))
        throw std::runtime_error("the sandbox cannot keep the archive " + name);
    return {name, m_server.files.url(path), base::md5(bytes), static_cast<std::int64_t>(bytes.size())};
}

Updates::Archive Updates::publish(const std::string& branch, int from, int to,
                                  const std::vector<base::zip::Entry>& files, int hallNeeded) {
    const bool full = from == kNoPackage && branch != "0";
    const std::string name = branch == "0" ? fmt::format("update_{}_{}.zip", from, to)
                                           : fmt::format("update_{}_{}_{}_{}.zip", branch, from, to, hallNeeded);
    Archive archive = serve(name, base::zip::pack(files));
    const std::string kind = full ? "full" : "patch";
    Json reply{{"errorCode", full ? kFullOffered : kPatchOffered},
               {"branchSign", "tressik_hall_" + branch},
               {"targetVersion", to},
               {"patchDepend", std::to_string(hallNeeded)},
               {"updateType", 1}};
    reply.set(kind + "URL", archive.url).set(kind + "MD5", archive.md5).set(kind + "Size", archive.size);
    offer("tressik_hall_" + branch, reply);
    return archive;
}

bool Updates::serves(int gameId) const {
    return m_offers["tressik_hall_" + std::to_string(gameId)].exists();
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
