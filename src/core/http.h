#pragma once

#include "core/callback.h"
#include "engine/http_client.h"

namespace core {

class HttpCarrier;

inline constexpr auto kHttpGet = engine::HttpMethod::Get;
inline constexpr auto kHttpPost = engine::HttpMethod::Post;

/// One HTTP request, executed once. Destroying it drops its answer.
///
///     Http& http = own<Http>(kHttpPost, url);
///     http.setData(body);
///     http.setEvent({*this, [this](Http& answered) { onAnswer(answered); }});
///     http.execute();
///
/// On iOS the engine's client carries it out. Elsewhere it is a record in the stores that the native layer posts.
/// A call at the wrong step is refused with a log line.
class Http : public Object {
public:
    Http(engine::HttpMethod requestType, std::string url);
    ~Http() override;

    /// The native layer knows one time-out, and takes the first for the whole request.
    void setTimeout(Millis connectTimeout, Millis timeout);
    void setAgent(const std::string& agent);
    void addHeader(const std::string& line);
    void setData(const std::string& body);
    void setEvent(Callback<void(Http&)> receiver) { m_receiver = std::move(receiver); }

    void execute();

    /// The request then ends early, with an error; its receiver is still called.
    void abortRequest();

    // These four are 0, false or empty before the answer.
    bool isAbort() const;
    int getResponseCode() const;
    std::string getResponse() const;
    int getError() const;

    const std::string& getRequestUrl() const { return m_requestUrl; }

protected:
    void dtor() override;

private:
    bool isAt(int step, std::string_view operation) const;
    bool mayConfigure(std::string_view operation) const;

    int m_requestID;
    std::string m_requestUrl;
    Callback<void(Http&)> m_receiver;
    std::unique_ptr<HttpCarrier> m_carrier;
};

} // namespace core
