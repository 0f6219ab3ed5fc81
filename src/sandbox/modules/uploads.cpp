/*
 * Takes a picture as a multipart form, keeps it, and lets its sender make it his head icon. The
 * login's answer gives the client the upload address. upload() checks the form, the signature and
 * session, then the picture, before it stores the file and notes it in m_uploaded under its
 * sender. useIcon() accepts only names noted there for the calling player.
 */
#include "sandbox/modules/uploads.h"

#include "base/digest.h"
#include "sandbox/web/multipart.h"

#include <fmt/core.h>

namespace sandbox {
namespace {

constexpr const char* kUploadPath = "/upload/icon";
constexpr int kStored = 1;
constexpr int kRefused = 0;

// HTTP says Ok even for a refusal; the outcome lies in the body's code.
HttpResponse reply(int code, const Json& more = Json::object()) {
    Json body = more;
    body.set("code", code);
    return {HttpResponse::Ok, body.dump()};
}

bool isPicture(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8\xFF");
}

} // namespace

Uploads::Uploads(Server& server, Login& login) : m_server(server), m_catalogue(server.catalogue("uploads")) {
    login.answering.add([this](const WebCall&, Json& data) {
        data.set("urls", {{"updateicon", m_server.http.url(kUploadPath)}});
    });
    server.http.add(kUploadPath, Service::Files, "upload",
                    [this](const HttpRequest& request) { return upload(request); });
    server.web.on("PerInfo.updateUserIcon", std::bind_front(&Uploads::useIcon, this));
}

HttpResponse Uploads::upload(const HttpRequest& request) {
    const auto form = readMultipart(request.contentType, request.body);
    if (!form || !form->contains("upload") || !form->contains("mid"))
        return reply(kRefused, {{"msg", "not an upload"}});
    // An absent field reads as empty text, so looking it up does not throw.
    const auto field = [&form](const char* name) {
        const auto found = form->find(name);
        return found == form->end() ? std::string() : found->second.bytes;
    };
    const Uid mid = Json(field("mid")).asInt64();
    // The signature only says the client is ours; the session says who sent it.
    const std::string sig = base::md5(
        fmt::format("{}|{}|{}{}", field("mid"), field("sid"), field("time"), m_catalogue["signingSuffix"].asText()));
    const auto sender = m_server.sessions.playerOf(Json::parse(field("api"))["sess_id"].asText());
    if (field("sig") != sig || !sender || *sender != mid)
        return reply(kRefused, {{"msg", "not signed by this player"}});
    const std::string& bytes = form->at("upload").bytes;
    if (!isPicture(bytes) || bytes.size() > static_cast<std::size_t>(m_catalogue["largestPicture"].asInt64()))
        return reply(kRefused, {{"msg", "not a picture"}});
    // Player 7's uploads may be 7-1.png and then 7-3.png, since all players share the counter.
    const std::string name = fmt::format("{}-{}.png", mid, ++m_lastUpload);
    if (!m_server.files.store("icons/" + name, bytes))
        return reply(kRefused, {{"msg", "not kept"}});
    m_uploaded.emplace(mid, name);
    return reply(kStored, {{"iconname", name}});
}

WebReply Uploads::useIcon(const WebCall& call) {
    const std::string name = call.param["iconname"].asText();
    // The pair holds the uid as well, so a name that another player uploaded is not found.
    if (!m_uploaded.contains({call.uid, name}))
        return WebReply::refusal("ไม่พบรูปนี้ค่ะ");
    Account account = m_server.accounts.get(call.uid);
    account.icon = "icons/" + name;
    m_server.accounts.save(account);
    return Json{{"micon", m_server.files.url(account.icon)}};
}

} // namespace sandbox
