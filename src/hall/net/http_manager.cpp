#include "hall/net/http_manager.h"

#include "core/http.h"
#include "core/logging.h"

#include <algorithm>
#include <utility>

namespace hall {
namespace {

constexpr int kStatusOk = 200;

/// The engine checks its limits before the timers of the same frame. Without a start on it, the manager's timer would
/// never fire, and every time-out would be told to the player as a network error.
constexpr base::Millis kEngineGrace = 100ms;

} // namespace

bool HttpManager::Burst::isLive(const Request& request) const {
    return std::ranges::count(live, request) > 0;
}

// The transfer itself runs on, so that the server still gets the request. `request` is a copy: the caller may pass
// `current` or an entry of `live`, which this clears.
void HttpManager::Burst::abandon(Request request) { // NOLINT(performance-unnecessary-value-param): see above
    if (!request)
        return;
    timer.reset();
    std::erase(live, request);
    sent.erase(request.get());
    if (current == request)
        current = nullptr;
}

HttpManager::HttpManager(Owner owner) : m_owner(std::move(owner)) {}

bool HttpManager::execute(WebCommand command, const base::Json& data, Earlier earlier) {
    const HttpConfig* config = checkCommand(command);
    if (config)
        start(command, m_owner.urlOrganizer(*config), data, earlier);
    return config != nullptr;
}

bool HttpManager::executeDirect(WebCommand command, const std::string& address, const base::Json& data) {
    const HttpConfig* config = checkCommand(command);
    if (config)
        start(command, address, data, Earlier::Drop);
    return config != nullptr;
}

void HttpManager::setConfigMap(HttpConfigMap configMap) {
    for (auto& [command, burst] : m_bursts)
        burst.abandon(burst.current);
    m_configMap = std::move(configMap);
}

const HttpConfig* HttpManager::checkCommand(WebCommand command) const {
    const auto found = m_configMap.find(command);
    if (found != m_configMap.end())
        return &found->second;
    core::FwLog(fmt::format("HttpRequest error : command |{} | There is not command like this", int(command)));
    return nullptr;
}

void HttpManager::start(WebCommand command, const std::string& address, const base::Json& data, Earlier earlier) {
    const HttpConfig& config = m_configMap.at(command);
    Burst& burst = m_bursts[command];
    if (earlier == Earlier::Drop)
        burst.abandon(burst.current);

    const bool posts = config.type == HttpConfig::Type::Post;
    auto& http = own<core::Http>(posts ? core::kHttpPost : core::kHttpGet, address);
    http.setTimeout(m_timeout + kEngineGrace, m_timeout + kEngineGrace);
    http.setEvent({*this, std::bind_front(&HttpManager::onResponse, this, command)});
    if (posts)
        http.setData(m_owner.postDataOrganizer(config.method, data));

    burst.live.emplace_back(http);
    burst.sent[&http] = data;
    burst.current = http;
    if (earlier == Earlier::Drop || !burst.timer)
        burst.timer = after(config.timeout.value_or(m_timeout),
                            std::bind_front(&HttpManager::onTimeout, this, command, Request(http)));

    // Never the body: it carries the session key.
    core::printInfo("web command {} to {}", int(command), address);
    http.execute();
}

void HttpManager::onResponse(WebCommand command, core::Http& http) {
    Burst& burst = m_bursts[command];
    if (burst.isLive(http)) {
        burst.timer.reset();
        const base::Json request = takeSent(burst, &http);
        if (http.getError() != 0 || http.getResponseCode() != kStatusOk)
            m_owner.report(command, HttpErrorType::NETWORKERROR, {}, request);
        else
            m_owner.report(command, HttpErrorType::SUCCESSED, http.getResponse(), request);
    }
    // A listener may have replaced this request by now. If not, what is left of the burst runs on untimed.
    if (burst.isLive(http)) {
        burst.abandon(http);
        burst.current = nullptr;
    }
    http.destroy();
}

// Abandoned first, so that a retry from a listener is a request like any other.
void HttpManager::onTimeout(WebCommand command, const Request& overdue) {
    Burst& burst = m_bursts[command];
    const base::Json request = takeSent(burst, overdue.get());
    burst.abandon(overdue);
    m_owner.report(command, HttpErrorType::TIMEOUT, {}, request);
}

base::Json HttpManager::takeSent(Burst& burst, const core::Http* http) {
    const auto found = burst.sent.find(http);
    if (found == burst.sent.end())
        return {};
    base::Json request = std::move(found->second);
    burst.sent.erase(found);
    return request;
}

} // namespace hall
