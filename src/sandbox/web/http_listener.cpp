/*
 * Drives libmicrohttpd from poll(), with no thread of its own. The library's callbacks gather a
 * request into an Exchange, suspend its connection and queue it; poll() then hands the queue to
 * the handler. An answer, given at once or later, is put into the exchange and the connection
 * resumed, whereupon the library calls back once more and the answer is sent.
 */
#include "sandbox/web/http_listener.h"

#include <arpa/inet.h>
#include <microhttpd.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

namespace sandbox {
namespace {

// In bytes: 16 << 20 is 16,777,216. A body of exactly this size still passes.
constexpr std::size_t kLargestBody = 16 << 20;

struct Exchange {
    MHD_Connection* connection = nullptr;
    HttpRequest request;
    bool tooLarge = false;
    // True from the suspension until the first answer, so that a connection is resumed only once
    // and a second answer does nothing.
    bool held = false;
    std::optional<HttpResponse> response;
};

HttpRequest requestOf(MHD_Connection* connection, const char* path) {
    HttpRequest request;
    request.path = path;
    if (const char* type = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_TYPE))
        request.contentType = type;
    // A key that comes without a value is kept with an empty one; the callback gets a null pointer
    // for it.
    const auto addField = [](void* query, MHD_ValueKind, const char* key, const char* value) {
        static_cast<base::FormFields*>(query)->emplace(key, value ? value : "");
        return MHD_YES;
    };
    MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, addField, &request.query);
    return request;
}

MHD_Result send(MHD_Connection* connection, HttpResponse response) {
    // The library has to copy the body, because `response` ends with this function while the reply
    // goes out later.
    MHD_Response* reply =
        MHD_create_response_from_buffer(response.body.size(), response.body.data(), MHD_RESPMEM_MUST_COPY);
    MHD_add_response_header(reply, MHD_HTTP_HEADER_CONTENT_TYPE, response.contentType.c_str());
    const MHD_Result result = MHD_queue_response(connection, response.status, reply);
    // Gives up only this function's reference; the queued reply holds its own until it is sent.
    MHD_destroy_response(reply);
    return result;
}

} // namespace

/// A complete request is suspended and queued, so that no handler runs, or throws, inside the library's callback.
class HttpListener::Daemon {
public:
    explicit Daemon(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Without a flag for an internal thread the library works only inside MHD_run(), so its
        // callbacks share the caller's thread and the members need no lock. The port argument is 0
        // because the socket address carries the port.
        m_handle = MHD_start_daemon(MHD_USE_AUTO | MHD_ALLOW_SUSPEND_RESUME, 0, nullptr, nullptr, &onProgress, this,
                                    MHD_OPTION_SOCK_ADDR, &address, MHD_OPTION_NOTIFY_COMPLETED, &onCompleted, this,
                                    MHD_OPTION_NOTIFY_CONNECTION, &onConnection, this, MHD_OPTION_END);
        if (!m_handle)
            throw std::runtime_error("the sandbox cannot serve HTTP on port " + std::to_string(port));
    }

    // The library demands that suspended connections be resumed before it stops. Stopping may
    // still call onCompleted(), which needs m_exchanges alive.
    ~Daemon() {
        for (const auto& [connection, exchange] : m_exchanges)
            respond(*exchange, {HttpResponse::Failed});
        MHD_stop_daemon(m_handle);
    }

    int port() const { return MHD_get_daemon_info(m_handle, MHD_DAEMON_INFO_BIND_PORT)->port; }

    // Also reports answers given since the last call, as respond() sets the same flag; reading it
    // clears it.
    bool run() {
        MHD_run(m_handle);
        return std::exchange(m_moved, false);
    }

    std::shared_ptr<Exchange> takeArrived() {
        if (m_arrived.empty())
            return nullptr;
        auto exchange = std::move(m_arrived.front());
        m_arrived.pop_front();
        return exchange;
    }

    // Only stores the answer and wakes the connection; the sending happens in a later run(),
    // through advance().
    void respond(Exchange& exchange, HttpResponse response) {
        if (!std::exchange(exchange.held, false))
            return;
        exchange.response = std::move(response);
        MHD_resume_connection(exchange.connection);
        m_moved = true;
    }

    std::size_t held() const {
        return static_cast<std::size_t>(
            std::ranges::count_if(m_exchanges, [](const auto& entry) { return entry.second->held; }));
    }

private:
    static MHD_Result onProgress(void* self, MHD_Connection* connection, const char* path, const char*, const char*,
                                 const char* upload, std::size_t* uploadSize, void**) {
        // Setting the size to 0 tells the library that the whole piece was taken; otherwise it
        // would offer the rest again.
        return static_cast<Daemon*>(self)->advance(connection, path, {upload, std::exchange(*uploadSize, 0)});
    }

    // Comes at the end of each request, so the next one on a kept-alive connection starts with a
    // fresh exchange.
    static void onCompleted(void* self, MHD_Connection* connection, void**, MHD_RequestTerminationCode) {
        static_cast<Daemon*>(self)->m_exchanges.erase(connection);
    }

    static void onConnection(void* self, MHD_Connection*, void**, MHD_ConnectionNotificationCode) {
        static_cast<Daemon*>(self)->m_moved = true;
    }

    // Called for the headers, for each piece of the body, at its end, and once more after the connection is resumed.
    MHD_Result advance(MHD_Connection* connection, const char* path, std::string_view upload) {
        m_moved = true;
        // A connection not yet in the map gets a null pointer here, which marks the first call,
        // the one with the headers alone.
        auto& exchange = m_exchanges[connection];
        if (!exchange) {
            exchange = std::make_shared<Exchange>();
            exchange->connection = connection;
            exchange->request = requestOf(connection, path);
        } else if (!upload.empty()) {
            // Once set, the flag stays: with 16,777,000 bytes gathered, a piece of 1,000 sets it,
            // and later pieces are taken but not stored. The refusal waits for the end of the
            // body.
            exchange->tooLarge |= exchange->request.body.size() + upload.size() > kLargestBody;
            if (!exchange->tooLarge)
                exchange->request.body += upload;
        } else if (exchange->tooLarge) {
            return send(connection, {HttpResponse::TooLarge});
        } else if (exchange->response) {
            return send(connection, std::move(*exchange->response));
        } else {
            // An empty piece with no answer yet means that the request is complete. After the
            // resume the same empty call finds `response` set and takes the branch above.
            exchange->held = true;
            MHD_suspend_connection(connection);
            m_arrived.push_back(exchange);
        }
        return MHD_YES;
    }

    MHD_Daemon* m_handle = nullptr;
    std::map<MHD_Connection*, std::shared_ptr<Exchange>> m_exchanges;
    std::deque<std::shared_ptr<Exchange>> m_arrived;
    bool m_moved = false;
};

HttpListener::HttpListener(int port, Handler handler)
    : m_daemon(std::make_unique<Daemon>(port)), m_handler(std::move(handler)) {}

// Defined here because the header knows Daemon only by name, and unique_ptr needs the whole type
// to delete it.
HttpListener::~HttpListener() = default;

int HttpListener::port() const {
    return m_daemon->port();
}

bool HttpListener::poll() {
    const bool moved = m_daemon->run();
    while (const auto exchange = m_daemon->takeArrived()) {
        // The exchange is held weakly: an answer that comes after the connection or the listener
        // has gone finds nothing to lock and never touches `this`.
        m_handler(exchange->request, [this, weak = std::weak_ptr(exchange)](HttpResponse response) {
            if (const auto waiting = weak.lock())
                m_daemon->respond(*waiting, std::move(response));
        });
    }
    // Sends the answers that handlers gave during the loop without waiting for the next poll.
    if (moved)
        m_daemon->run();
    return moved;
}

std::size_t HttpListener::held() const {
    return m_daemon->held();
}

} // namespace sandbox
