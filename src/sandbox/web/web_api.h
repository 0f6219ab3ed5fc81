#pragma once

#include "base/json.h"
#include "sandbox/store/sessions.h"
#include "sandbox/web/http_router.h"
#include "wire/envelope.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

/// What the player is told of a request that the database cannot keep now, as on a full disk.
inline constexpr const char* kCannotKeepNow = "ระบบบันทึกข้อมูลไม่ได้ในขณะนี้ กรุณาลองใหม่ภายหลังค่ะ";

using base::Json;

/// A request whose signature and session have been checked. Its parameters have not.
struct WebCall {
    Uid uid = 0;     ///< 0 in the login
    int gateway = 0; ///< the game id to whose gateway it was sent; 0 for the login and the feedback service
    int sid = 0;
    LoginType loginType = LoginType::Guest;
    Json param;
    std::string path{}; ///< where it was sent
    int lid = 0;        ///< the account type that the client named
    bool demo = false;  ///< the body asked for the test network
};

/// A handler returns its `data`, or a refusal.
struct WebReply {
    /// For refusals to which the client gives no meaning of its own.
    static constexpr int kRefused = 0;

    WebReply(Json payload, std::string text = {}) : message(std::move(text)), data(std::move(payload)) {}

    static WebReply done() { return Json::object(); }
    static WebReply refusal(std::string message, int code = kRefused);

    int code = wire::kWebSuccess;
    std::string message;
    Json data;
};

/// The login endpoint, the games' gateways and the feedback service.
class WebApi {
public:
    using Handler = std::function<WebReply(const WebCall&)>;

    /// The name of the one request that has no method and needs no session.
    static constexpr const char* kLogin = "login";

    /// `databaseFile` names the database in the line of a request that it could not carry out.
    WebApi(HttpRouter& http, base::sql::Database& db, const Sessions& sessions, const base::Clock& clock,
           std::string databaseFile);

    /// The handler runs in a transaction, so a refusal undoes whatever it wrote; a database that fails, a full disk's,
    /// undoes it too and refuses the request.
    void on(const std::string& method, Handler handler);

    /// A method of the login endpoint, for a player who has not logged in: its call has no session and no player.
    void onBeforeLogin(const std::string& method, Handler handler);

    /// From a handler: what to tell only once its request is kept, as a push of what it credited. It follows the
    /// commit; a refusal or a database that cannot keep the request drops it.
    void onceKept(std::function<void()> tell);

    /// For a test that plays a server of its own for one method.
    void replace(const std::string& method, Handler handler);

    std::string loginUrl() const;
    std::string feedbackUrl() const;
    std::string gatewayUrl(int gameId) const;

    /// Every request with a good signature and session, before its handler: for tasks that count them, and for tests.
    Hook<const std::string&, const WebCall&> called;

private:
    HttpResponse answer(const HttpRequest& request);
    WebReply carryOutKept(const HttpRequest& request);
    WebReply carryOut(const HttpRequest& request);

    HttpRouter& m_http;
    base::sql::Database& m_db;
    const Sessions& m_sessions;
    const base::Clock& m_clock;
    const std::string m_databaseFile;
    std::map<std::string, Handler> m_handlers;
    std::set<std::string, std::less<>> m_beforeLogin;
    std::vector<std::function<void()>> m_onceKept;
};

} // namespace sandbox
