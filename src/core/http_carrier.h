#pragma once

#include "engine/http_post.h"

#include <functional>
#include <map>

namespace engine {
struct Io;
}

/// The two ways in which an Http is carried out.
namespace core {

class HttpCarrier {
public:
    using Step = engine::httpRecord::Step;

    struct Answer {
        std::string body;
        int code = 0;
        int error = 0;
        bool aborted = false;
    };

    virtual ~HttpCarrier() = default;

    virtual Step step() const = 0;
    virtual void setTimeout(base::Millis connectTimeout, base::Millis timeout) = 0;
    virtual void setAgent(const std::string& agent) = 0;
    virtual void addHeader(const std::string& line) = 0;
    virtual void setData(const std::string& body) = 0;
    virtual void execute(std::function<void()> onAnswer) = 0;
    virtual void abort() = 0;
    virtual Answer answer() const = 0;

    /// No answer is wanted any more.
    virtual void release() = 0;
};

/// Through the engine's own client.
std::unique_ptr<HttpCarrier> makeEngineCarrier(engine::Io& io, engine::HttpMethod method, const std::string& url);

/// The request layer of one run: it numbers the requests, and keeps each as a record that the native call "HttpPost"
/// carries out.
class HttpRequestNS {
public:
    explicit HttpRequestNS(engine::Io& io);
    HttpRequestNS(const HttpRequestNS&) = delete;
    HttpRequestNS& operator=(const HttpRequestNS&) = delete;
    ~HttpRequestNS();

    int nextId() { return ++m_lastId; }

    std::unique_ptr<HttpCarrier> create(int id, const std::string& url);

private:
    class Record;

    void onHttpEvent();

    engine::Io& m_io;
    int m_lastId = 0;

    /// The running requests; an empty function stands for one whose Http has gone.
    std::map<int, std::function<void()>> m_running;
};

} // namespace core
