#include "engine/http_post.h"

#include "engine/native.h"
#include "engine/stores.h"

namespace engine {

using namespace httpRecord;

std::string httpRecord::storeOf(int id) {
    return "http_request_" + std::to_string(id);
}

std::string httpRecord::headerKey(std::int64_t line) {
    return kHeader + std::to_string(line);
}

HttpPost::HttpPost(Native& native, Stores& stores, HttpClient& http)
    : m_native(native), m_stores(stores), m_http(http) {
    m_native.setMethod(kMethod, [this] { execute(); });
}

HttpPost::~HttpPost() {
    m_native.setMethod(kMethod, nullptr);
}

void HttpPost::watchAbortFlags() {
    for (const auto& [id, transfer] : m_running) {
        if (m_stores.getInt(storeOf(id), kAbort) == 1)
            m_http.abort(transfer);
    }
}

void HttpPost::cancelAll() {
    m_running.clear();
}

void HttpPost::execute() {
    const auto id = static_cast<int>(m_stores.getInt(kHttpRequestExecute, kId).value_or(0));
    m_running[id] =
        m_http.start(requestOf(storeOf(id)), [this, id](HttpResponse response) { finish(id, std::move(response)); });
}

HttpRequest HttpPost::requestOf(const std::string& record) const {
    HttpRequest request{.url = m_stores.getString(record, kUrl).value_or(""),
                        .method = HttpMethod::Post,
                        .body = m_stores.getString(record, kData).value_or("")};
    for (std::int64_t line = 0; line < m_stores.getInt(record, kHeader).value_or(0); ++line)
        request.headers.push_back(m_stores.getString(record, headerKey(line)).value_or(""));
    if (const auto timeout = m_stores.getInt(record, kTimeout))
        request.timeout = request.connectTimeout = base::Millis(*timeout);
    return request;
}

void HttpPost::finish(int id, HttpResponse response) {
    m_running.erase(id);
    const std::string record = storeOf(id);
    m_native.answer(m_stores.getString(record, kEvent).value_or(""),
                    [this, id, record, response = std::move(response)] {
                        m_stores.setString(record, kRet, response.body);
                        m_stores.setInt(record, kCode, response.status);
                        m_stores.setInt(record, kError, static_cast<int>(response.error));
                        m_stores.setInt(record, kStep, kHttpRequestFinish);
                        m_stores.setInt(kHttpResponse, kId, id);
                    });
}

} // namespace engine
