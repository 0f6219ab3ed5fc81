#include "core/http_carrier.h"

#include "core/logging.h"
#include "engine/io.h"

namespace core {

using namespace engine::httpRecord;

namespace {

constexpr const char* kHttpEvent = "httpEvent";

class EngineCarrier final : public HttpCarrier {
public:
    EngineCarrier(engine::HttpClient& client, engine::HttpRequest request)
        : m_client(client), m_request(std::move(request)) {}

    Step step() const override { return m_step; }
    void setAgent(const std::string& agent) override { m_request.agent = agent; }
    void addHeader(const std::string& line) override { m_request.headers.push_back(line); }
    void setData(const std::string& body) override { m_request.body = body; }
    void abort() override { m_client.abort(m_transfer); }
    Answer answer() const override { return m_answer; }
    void release() override { m_transfer = nullptr; }

    void setTimeout(base::Millis connectTimeout, base::Millis timeout) override {
        m_request.connectTimeout = connectTimeout;
        m_request.timeout = timeout;
    }

    void execute(std::function<void()> onAnswer) override {
        m_step = kHttpRequestRuning;
        m_transfer = m_client.start(m_request, [this, onAnswer](engine::HttpResponse response) {
            m_step = kHttpRequestFinish;
            m_answer = {std::move(response.body), response.status, static_cast<int>(response.error),
                        response.error == engine::HttpError::Aborted};
            onAnswer();
        });
    }

private:
    engine::HttpClient& m_client;
    engine::HttpRequest m_request;
    engine::HttpClient::Transfer m_transfer;
    Step m_step = kHttpRequestCreate;
    Answer m_answer;
};

} // namespace

std::unique_ptr<HttpCarrier> makeEngineCarrier(engine::Io& io, engine::HttpMethod method, const std::string& url) {
    return std::make_unique<EngineCarrier>(io.http, engine::HttpRequest{.url = url, .method = method});
}

class HttpRequestNS::Record final : public HttpCarrier {
public:
    Record(HttpRequestNS& layer, int id, const std::string& url)
        : m_layer(layer), m_stores(layer.m_io.stores), m_id(id), m_name(storeOf(id)) {
        m_stores.setInt(m_name, kStep, kHttpRequestCreate);
        m_stores.setInt(m_name, kHeader, 0);
        m_stores.setString(m_name, kUrl, url);
    }

    Step step() const override { return static_cast<Step>(number(kStep)); }
    void setTimeout(base::Millis first, base::Millis) override { m_stores.setInt(m_name, kTimeout, first.count()); }
    void setAgent(const std::string&) override { FwLog("not support on android platform"); }
    void setData(const std::string& body) override { m_stores.setString(m_name, kData, body); }
    void abort() override { m_stores.setInt(m_name, kAbort, 1); }

    void addHeader(const std::string& line) override {
        const int count = number(kHeader);
        m_stores.setString(m_name, headerKey(count), line);
        m_stores.setInt(m_name, kHeader, count + 1);
    }

    void execute(std::function<void()> onAnswer) override {
        m_layer.m_running[m_id] = std::move(onAnswer);
        m_stores.setInt(kHttpRequestExecute, kId, m_id);
        m_stores.setInt(m_name, kStep, kHttpRequestRuning);
        m_stores.setString(m_name, kEvent, kHttpEvent);
        m_layer.m_io.native.call(kMethod);
    }

    Answer answer() const override {
        return {m_stores.getString(m_name, kRet).value_or(""), number(kCode), number(kError), number(kAbort) == 1};
    }

    // A running record belongs to the native layer: it goes when its answer comes.
    void release() override {
        if (step() == kHttpRequestRuning)
            m_layer.m_running[m_id] = nullptr;
        else
            m_stores.erase(m_name);
    }

private:
    int number(std::string_view key) const { return static_cast<int>(m_stores.getInt(m_name, key).value_or(0)); }

    HttpRequestNS& m_layer;
    engine::Stores& m_stores;
    int m_id;
    std::string m_name;
};

HttpRequestNS::HttpRequestNS(engine::Io& io) : m_io(io) {
    m_io.native.setEntry(kHttpEvent, [this] { onHttpEvent(); });
}

HttpRequestNS::~HttpRequestNS() {
    m_io.native.setEntry(kHttpEvent, nullptr);
    m_io.httpPost.cancelAll();
    for (const auto& [id, onAnswer] : m_running)
        m_io.stores.erase(storeOf(id));
}

std::unique_ptr<HttpCarrier> HttpRequestNS::create(int id, const std::string& url) {
    return std::make_unique<Record>(*this, id, url);
}

void HttpRequestNS::onHttpEvent() {
    const auto request = m_running.extract(static_cast<int>(m_io.stores.getInt(kHttpResponse, kId).value_or(0)));
    if (request && request.mapped())
        request.mapped()();
    else if (request)
        m_io.stores.erase(storeOf(request.key()));
}

} // namespace core
