/*
 * Runs one web request through a carrier, which does the transfer and knows the step reached. The
 * request is configured, started with execute(), and its answer read once the carrier has
 * finished. isAt() and mayConfigure() turn away calls that come at the wrong step and log them.
 */
#include "core/http.h"

#include "core/engine_io.h"
#include "core/http_carrier.h"
#include "core/logging.h"
#include "core/service.h"

namespace core {

using enum HttpCarrier::Step;

// The carrier is made from the id and the URL, so both members must be initialised before it.
Http::Http(engine::HttpMethod requestType, std::string url)
    : m_requestID(service<HttpRequestNS>().nextId()),
      m_requestUrl(std::move(url)),
      m_carrier(runtime().engine().platform() == engine::Platform::Ios
                    ? makeEngineCarrier(engineIo(), requestType, m_requestUrl)
                    : service<HttpRequestNS>().create(m_requestID, m_requestUrl)) {}

Http::~Http() = default;

void Http::dtor() {
    m_carrier->release();
    Object::dtor();
}

void Http::setTimeout(Millis connectTimeout, Millis timeout) {
    if (mayConfigure("setTimeout"))
        m_carrier->setTimeout(connectTimeout, timeout);
}

void Http::setAgent(const std::string& agent) {
    m_carrier->setAgent(agent);
}

void Http::addHeader(const std::string& line) {
    if (alive())
        m_carrier->addHeader(line);
}

void Http::setData(const std::string& body) {
    if (mayConfigure("setData"))
        m_carrier->setData(body);
}

void Http::execute() {
    // Only a request at the create step starts, so a second call while it runs is refused.
    if (isAt(kHttpRequestCreate, "execute"))
        m_carrier->execute(guard([this] { m_receiver(*this); }));
}

void Http::abortRequest() {
    if (isAt(kHttpRequestRuning, "abortRequest"))
        m_carrier->abort();
}

// False also when the request has not finished yet.
bool Http::isAbort() const {
    return isAt(kHttpRequestFinish, "isAbort") && m_carrier->answer().aborted;
}

int Http::getResponseCode() const {
    return isAt(kHttpRequestFinish, "getResponseCode") ? m_carrier->answer().code : 0;
}

std::string Http::getResponse() const {
    return isAt(kHttpRequestFinish, "getResponse") ? m_carrier->answer().body : "";
}

// A 0 may also mean that there is no answer yet.
int Http::getError() const {
    return isAt(kHttpRequestFinish, "getError") ? m_carrier->answer().error : 0;
}

bool Http::isAt(int step, std::string_view operation) const {
    // alive() comes first, so a destroyed request does not ask the carrier that dtor() has
    // released.
    if (alive() && m_carrier->step() == step)
        return true;
    FwLog(fmt::format("{} failed {}", operation, m_requestID));
    return false;
}

// Looser than isAt(): it refuses only a running or destroyed request, so settings are still
// accepted after the finish.
bool Http::mayConfigure(std::string_view operation) const {
    if (alive() && m_carrier->step() != kHttpRequestRuning)
        return true;
    FwLog(fmt::format("{} failed {}, {}", operation, m_requestID, alive() ? "not while executing" : "not create"));
    return false;
}

} // namespace core
