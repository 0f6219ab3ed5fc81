#pragma once

#include "engine/http_client.h"

#include <optional>
#include <set>

namespace engine {

/// The sockets of libcurl's connections, as its own callbacks open and close them. A number that it has closed may
/// belong to another connection of the program a moment later, so only one still in `open` is looked at.
struct CurlSockets {
    std::set<int> open;
    std::set<int> kept; ///< of connections that libcurl may keep for the next request
};

/// One request on its way through libcurl; only HttpClient uses it.
class HttpTransfer {
public:
    /// Joins the multi handle. A request that cannot be started is finished at once, with its error.
    HttpTransfer(void* multi, HttpRequest request, base::Millis now, CurlSockets* sockets = nullptr);
    ~HttpTransfer();

    /// Tells the transfers that libcurl has ended; the multi handle must have been run just before.
    static void collectFinished(void* multi);

    /// Checks the time-outs. True when the transfer got on since the last call.
    bool watch(base::Millis now);

    HttpProgress progress() const;

    /// Ends the transfer, unless it has ended already.
    void fail(HttpError error, std::string reason);

    bool ended() const { return m_response.has_value(); }

    /// The socket of the connection that libcurl keeps for the next request, once the transfer has ended.
    std::optional<int> keptConnection() const { return m_keptConnection; }

    /// The outcome of a transfer that has ended. A good download takes its place now.
    HttpResponse conclude();

private:
    struct Curl;

    void start();
    void setRoute();
    bool setHeaders();
    void setBody();
    void setCallbacks();
    bool receive(std::string_view bytes);
    void onCurlDone(int code);

    HttpRequest m_request;
    std::unique_ptr<Curl> m_curl;
    std::string m_body;
    std::string m_draft;
    std::optional<HttpResponse> m_response;
    base::Millis m_started;
    base::Millis m_lastActive;
    std::int64_t m_activity = 0;
    std::int64_t m_received = 0; ///< of the body
    bool m_connected = false;
    std::optional<int> m_keptConnection;
    CurlSockets* m_sockets;
};

} // namespace engine
