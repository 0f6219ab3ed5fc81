#include "engine/http_client.h"

#include "base/clock.h"
#include "engine/http_transfer.h"

#include <curl/curl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <utility>

namespace engine {

namespace {

struct Job {
    std::weak_ptr<const void> holder;
    std::unique_ptr<HttpTransfer> transfer;
    HttpClient::OnDone onDone;
    HttpClient::OnProgress onProgress;
    std::int64_t reported = 0;

    bool wanted() const { return transfer && !holder.expired(); }

    /// Either callback may drop the transfer, so that is looked at again after the first.
    bool report(base::Millis now) {
        const bool gotOn = transfer->watch(now);
        const HttpProgress progress = transfer->progress();
        if (onProgress && progress.received > reported) {
            reported = progress.received;
            onProgress(progress);
        }
        if (!wanted() || !transfer->ended())
            return gotOn;
        HttpResponse response = std::exchange(transfer, nullptr)->conclude();
        onDone(std::move(response));
        return true;
    }
};

/// libcurl is started with the first request: most tests and tools never make one.
class Multi {
public:
    Multi() = default;
    Multi(const Multi&) = delete;
    Multi& operator=(const Multi&) = delete;

    ~Multi() {
        if (!m_started)
            return;
        reset();
        curl_global_cleanup();
    }

    CURLM* handle() {
        if (!m_started) {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            m_started = true;
        }
        if (!m_handle)
            m_handle = curl_multi_init();
        return m_handle;
    }

    /// Closes the connections that it keeps; none of its transfers may be running.
    void reset() {
        if (m_handle)
            curl_multi_cleanup(std::exchange(m_handle, nullptr));
    }

private:
    bool m_started = false;
    CURLM* m_handle = nullptr;
};

/// The peer has closed the connection, or it is gone: what would be read next is its end.
bool hasEnded(int socket) {
    char next = 0;
    const auto read = recv(socket, &next, 1, MSG_PEEK | MSG_DONTWAIT);
    return read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

} // namespace

struct HttpClient::Parts {
    explicit Parts(const base::Clock& clock) : clock(clock) {}

    /// libcurl looks at the connections that it keeps only when a request starts. While none is on its way, one
    /// that the server has closed, as a server that is killed does, would be held half closed until the next.
    /// Only a socket that libcurl has not closed is looked at: its number may be another connection's since.
    void dropEndedConnections() {
        if (std::ranges::any_of(sockets.kept, hasEnded)) {
            multi.reset();
            sockets.kept.clear();
        }
    }

    const base::Clock& clock;
    CurlSockets sockets; ///< outlives the multi handle, whose cleanup closes the connections it keeps
    Multi multi;
    std::vector<std::shared_ptr<Job>> jobs;
};

HttpClient::HttpClient(const base::Clock& clock) : m_parts(std::make_unique<Parts>(clock)) {}

HttpClient::~HttpClient() = default;

HttpClient::Transfer HttpClient::start(HttpRequest request, OnDone onDone, OnProgress onProgress) {
    Transfer holder = std::make_shared<char>();
    auto transfer = std::make_unique<HttpTransfer>(m_parts->multi.handle(), std::move(request), m_parts->clock.ticks(),
                                                   &m_parts->sockets);
    m_parts->jobs.push_back(
        std::make_shared<Job>(Job{holder, std::move(transfer), std::move(onDone), std::move(onProgress)}));
    return holder;
}

void HttpClient::abort(const Transfer& transfer) {
    for (const auto& job : m_parts->jobs) {
        if (job->wanted() && job->holder.lock() == transfer)
            job->transfer->fail(HttpError::Aborted, "aborted");
    }
}

bool HttpClient::poll() {
    std::erase_if(m_parts->jobs, [](const auto& job) { return !job->wanted(); });
    if (m_parts->jobs.empty()) {
        m_parts->dropEndedConnections();
        return false;
    }

    int running = 0;
    curl_multi_perform(m_parts->multi.handle(), &running);
    HttpTransfer::collectFinished(m_parts->multi.handle());
    for (const auto& job : m_parts->jobs) {
        const std::optional<int> kept = job->transfer ? job->transfer->keptConnection() : std::nullopt;
        if (kept && job->transfer->ended() && m_parts->sockets.open.contains(*kept))
            m_parts->sockets.kept.insert(*kept);
    }

    bool moved = false;
    for (const auto& job : std::vector(m_parts->jobs)) {
        if (job->wanted())
            moved |= job->report(m_parts->clock.ticks());
    }
    return moved;
}

std::size_t HttpClient::inFlight() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(m_parts->jobs, [](const auto& job) { return job->wanted(); }));
}

} // namespace engine
