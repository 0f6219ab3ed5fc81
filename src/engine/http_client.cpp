#include "engine/http_client.h"

#include "base/clock.h"
#include "engine/http_transfer.h"

#include <curl/curl.h>

#include <algorithm>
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
        if (!m_handle)
            return;
        curl_multi_cleanup(m_handle);
        curl_global_cleanup();
    }

    CURLM* handle() {
        if (!m_handle) {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            m_handle = curl_multi_init();
        }
        return m_handle;
    }

private:
    CURLM* m_handle = nullptr;
};

} // namespace

struct HttpClient::Parts {
    explicit Parts(const base::Clock& clock) : clock(clock) {}

    const base::Clock& clock;
    Multi multi;
    std::vector<std::shared_ptr<Job>> jobs;
};

HttpClient::HttpClient(const base::Clock& clock) : m_parts(std::make_unique<Parts>(clock)) {}

HttpClient::~HttpClient() = default;

HttpClient::Transfer HttpClient::start(HttpRequest request, OnDone onDone, OnProgress onProgress) {
    Transfer holder = std::make_shared<char>();
    auto transfer = std::make_unique<HttpTransfer>(m_parts->multi.handle(), std::move(request), m_parts->clock.ticks());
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
    if (m_parts->jobs.empty())
        return false;

    int running = 0;
    curl_multi_perform(m_parts->multi.handle(), &running);
    HttpTransfer::collectFinished(m_parts->multi.handle());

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
