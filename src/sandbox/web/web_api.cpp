/*
 * Serves the web endpoints: the constructor routes the login, feedback and gateway paths to one
 * entry, which runs the request and wraps the reply in a JSON envelope. Each request runs inside a
 * database transaction that is committed only when the reply carries the success code. Within it
 * the form is decoded, the session is checked, the `called` hook fires and the handler registered
 * for the method runs. Handlers may queue callbacks that run after the commit; that queue is a
 * member, emptied at the start of each request.
 */
#include "sandbox/web/web_api.h"

#include "base/log.h"
#include "base/url.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace sandbox {
namespace {

constexpr const char* kLoginPath = "/login";
// The logins of the intranet test and production test environments that the client's server switcher offers.
constexpr std::string_view kEnvironmentLoginPaths[] = {"/game/hall/index.php", "/androidtl/game/hall/index.php"};
constexpr const char* kFeedbackPath = "/feedback";
constexpr std::string_view kGatewayPath = "/gateway/";

// Apart from the codes that single commands give a meaning.
constexpr int kBadSignature = -101;
constexpr int kNoSession = -102;
constexpr int kUnknownMethod = -103;

bool isLoginPath(std::string_view path) {
    return path == kLoginPath || std::ranges::find(kEnvironmentLoginPaths, path) != std::end(kEnvironmentLoginPaths);
}

// An unreadable body counts as an empty envelope, so on a login path it is named "login" and
// elsewhere it gets an empty name.
std::string commandOf(const HttpRequest& request) {
    const std::string method = wire::Envelope::fromForm(request.body).value_or(wire::Envelope()).method;
    return isLoginPath(request.path) && method.empty() ? WebApi::kLogin : method;
}

// The text after the prefix is the game id, so "/gateway/7" gives 7; a path without the prefix
// gives 0.
int gatewayOf(const HttpRequest& request) {
    return request.path.starts_with(kGatewayPath) ? Json(request.path.substr(kGatewayPath.size())).asInt() : 0;
}

} // namespace

WebReply WebReply::refusal(std::string message, int code) {
    WebReply reply(Json(), std::move(message));
    reply.code = code;
    return reply;
}

WebApi::WebApi(HttpRouter& http, base::sql::Database& db, const Sessions& sessions, const base::Clock& clock,
               std::string databaseFile)
    : m_http(http), m_db(db), m_sessions(sessions), m_clock(clock), m_databaseFile(std::move(databaseFile)) {
    // Each route holds a bare `this`, so this object must stay alive for as long as the router may
    // call it.
    for (const std::string_view path : {std::string_view(kLoginPath), std::string_view(kFeedbackPath), kGatewayPath})
        m_http.add({std::string(path), Service::Web, std::bind_front(&WebApi::answer, this), commandOf});
    for (const std::string_view path : kEnvironmentLoginPaths)
        m_http.add({std::string(path), Service::Web, std::bind_front(&WebApi::answer, this), commandOf});
}

// Registering a method twice throws and leaves the first handler in place.
void WebApi::on(const std::string& method, Handler handler) {
    if (!m_handlers.emplace(method, std::move(handler)).second)
        throw std::logic_error("two handlers for " + method);
}

void WebApi::onBeforeLogin(const std::string& method, Handler handler) {
    // Registered first, so that a duplicate throws before the method is admitted at the login
    // endpoint.
    on(method, std::move(handler));
    m_beforeLogin.insert(method);
}

void WebApi::onceKept(std::function<void()> tell) {
    m_onceKept.push_back(std::move(tell));
}

// Overwrites or adds without the duplicate check of `on`, and leaves the set of methods allowed
// before login as it was.
void WebApi::replace(const std::string& method, Handler handler) {
    m_handlers[method] = std::move(handler);
}

std::string WebApi::loginUrl() const {
    return m_http.url(kLoginPath);
}

std::string WebApi::feedbackUrl() const {
    return m_http.url(kFeedbackPath);
}

std::string WebApi::gatewayUrl(int gameId) const {
    return m_http.url(kGatewayPath) + std::to_string(gameId);
}

// A refusal also goes out with HTTP status Ok; the client tells it by `code`. `exetime` is in
// seconds, as a fraction.
HttpResponse WebApi::answer(const HttpRequest& request) {
    const Millis start = m_clock.ticks();
    const WebReply reply = carryOutKept(request);
    const Json envelope{{"code", reply.code},
                        {"codemsg", reply.message},
                        {"data", reply.data},
                        {"time", m_clock.now()},
                        {"exetime", std::chrono::duration<double>(m_clock.ticks() - start).count()}};
    return {HttpResponse::Ok, envelope.dump()};
}

// A database that cannot be written, on a full disk most often, refuses the request with a word that the client shows,
// and keeps nothing of it.
WebReply WebApi::carryOutKept(const HttpRequest& request) {
    // An exception other than a database error passes through here and can leave callbacks queued,
    // which must not run for this request.
    m_onceKept.clear();
    std::optional<WebReply> reply;
    try {
        // The commit lies inside the `try` too, so a failure to commit becomes a refusal like a
        // failed write.
        base::sql::Transaction transaction(m_db);
        reply = carryOut(request);
        if (reply->code == wire::kWebSuccess)
            transaction.commit();
        else
            m_onceKept.clear();
    } catch (const base::sql::Error& error) {
        m_onceKept.clear();
        base::log::warn("The sandbox refuses a request to {}, since {}: {}", request.path, m_databaseFile,
                        error.what());
        return WebReply::refusal(kCannotKeepNow);
    }
    // The list is moved out before the calls, so a callback that queues another does not change
    // the list being walked.
    for (const auto& tell : std::exchange(m_onceKept, {}))
        tell();
    return *std::move(reply);
}

WebReply WebApi::carryOut(const HttpRequest& request) {
    const auto envelope = wire::Envelope::fromForm(request.body);
    if (!envelope)
        return WebReply::refusal("คำขอไม่ถูกต้อง", kBadSignature);

    // The login endpoint also takes the account service's requests that come before a login, and only those.
    const bool atLogin = isLoginPath(request.path);
    const bool isLogin = atLogin && envelope->method.empty();
    if (atLogin && !isLogin && !m_beforeLogin.contains(envelope->method))
        return WebReply::refusal("ยังไม่เปิดให้บริการ", kUnknownMethod);
    // A login path has no session yet, so it gets player 0 without a lookup.
    const auto uid = atLogin ? std::optional<Uid>(0) : m_sessions.playerOf(envelope->sesskey);
    if (!uid)
        return WebReply::refusal("การเชื่อมต่อหมดอายุ กรุณาเข้าสู่ระบบใหม่", kNoSession);

    const std::string method = isLogin ? kLogin : envelope->method;
    // An account type other than Facebook is treated as a guest; the number as sent still reaches
    // the handler in `lid`.
    const auto loginType = envelope->lid == int(LoginType::Facebook) ? LoginType::Facebook : LoginType::Guest;
    const WebCall call{*uid,
                       gatewayOf(request),
                       envelope->sid.asInt(),
                       loginType,
                       envelope->param,
                       request.path,
                       envelope->lid,
                       base::decodeForm(request.body)["demo"] == "1"};
    // Fires before the handler is looked up, so listeners also hear of methods that have none.
    called(method, call);

    const auto handler = m_handlers.find(method);
    if (handler == m_handlers.end()) {
        base::log::info("sandbox: no handler for the web method {}", method);
        return WebReply::refusal("ยังไม่เปิดให้บริการ", kUnknownMethod);
    }
    return handler->second(call);
}

} // namespace sandbox
