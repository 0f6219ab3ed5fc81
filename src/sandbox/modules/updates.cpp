#include "sandbox/modules/updates.h"

#include "base/digest.h"
#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"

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
    // the start, at the version that games.json names. It is packed at the first query of its branch, since most
    // runs never ask.
    for (const Json& game : server.catalogue("games").items()) {
        if (const auto version = game["package"].toInt())
            m_unpacked[std::to_string(game["gameid"].asInt())] = {game["path"].asText(), *version};
    }
    // The production, the intranet test and the production test environments of the client's server switcher.
    for (const char* path :
         {"/Api/Client/onlineUpdateInfo", "/Api/Client/testUpdateInfo", "/Api/Client/onlineUpdateInfoForTest"}) {
        server.http.add(path, Service::Update, "update", [this](const HttpRequest& request) {
            queried(request.path);
            // A package that cannot be kept, on a full disk, is not there for now: the client asks again later.
            if (const auto sign = request.query.find("branchSign");
                sign != request.query.end() && !packWhenAsked(sign->second))
                return HttpResponse{HttpResponse::Failed};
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
    m_unpacked.erase(branch);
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
    const std::string branch = std::to_string(gameId);
    return m_unpacked.contains(branch) || m_offers["tressik_hall_" + branch].exists();
}

bool Updates::packWhenAsked(std::string_view branchSign) {
    for (const auto& [branch, package] : m_unpacked) {
        if (branchSign == "tressik_hall_" + branch) {
            const std::string name = branch; // publish() forgets the entry
            const Package whole = package;
            try {
                publish(name, kNoPackage, whole.version, packageFiles(whole.path, whole.version));
            } catch (const std::runtime_error& error) {
                base::log::warn("Game {} cannot be downloaded for now: {}", name, error.what());
                m_unpacked[name] = whole;
                return false;
            }
            return true;
        }
    }
    return true;
}

// The package holds the game's own files of the data tree, as the baker lists them, and its version.
std::vector<base::zip::Entry> Updates::packageFiles(const std::string& path, int version) const {
    const std::string data = m_server.options.dataFolder + "/";
    std::vector<base::zip::Entry> files{{"scripts/" + path + "/version", std::to_string(version)}};
    const std::string list = base::readFile(data + "packages/" + path + ".txt").value_or("");
    for (const std::string& file : base::split(list, "\n")) {
        if (file.empty())
            continue;
        if (auto bytes = base::readFile(data + file))
            files.push_back({file, std::move(*bytes)});
    }
    return files;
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
