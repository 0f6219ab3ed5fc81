#pragma once

#include "engine/http_client.h"

#include <map>

namespace engine {

class Native;
class Stores;

/// The record of a request, as the game and the native call "HttpPost" exchange it through the stores.
namespace httpRecord {

enum Step { kHttpRequestNone, kHttpRequestCreate, kHttpRequestRuning, kHttpRequestFinish };

inline constexpr const char* kMethod = "HttpPost";
inline constexpr const char* kHttpRequestExecute = "http_request_execute";
inline constexpr const char* kHttpResponse = "http_response";
inline constexpr const char* kId = "id";
inline constexpr const char* kStep = "step";
inline constexpr const char* kUrl = "url";
inline constexpr const char* kHeader = "header";
inline constexpr const char* kData = "data";
inline constexpr const char* kTimeout = "timeout";
inline constexpr const char* kEvent = "event";
inline constexpr const char* kAbort = "abort";
inline constexpr const char* kRet = "ret";
inline constexpr const char* kCode = "code";
inline constexpr const char* kError = "error";

std::string storeOf(int id);
std::string headerKey(std::int64_t line);

} // namespace httpRecord

/// The native side of "HttpPost": carries out the request of a record and writes the answer back into it.
class HttpPost {
public:
    HttpPost(Native& native, Stores& stores, HttpClient& http);
    HttpPost(const HttpPost&) = delete;
    HttpPost& operator=(const HttpPost&) = delete;
    ~HttpPost();

    /// Ends the requests whose abort flag was set.
    void watchAbortFlags();

    /// Drops the running requests without an answer: the next run counts its ids from 1 again.
    void cancelAll();

private:
    void execute();
    HttpRequest requestOf(const std::string& record) const;
    void finish(int id, HttpResponse response);

    Native& m_native;
    Stores& m_stores;
    HttpClient& m_http;
    std::map<int, HttpClient::Transfer> m_running;
};

} // namespace engine
