#pragma once

#include "base/url.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace sandbox {

struct HttpRequest {
    std::string path;
    base::FormFields query;
    std::string contentType;
    std::string body;
};

struct HttpResponse {
    enum Status { Ok = 200, NotFound = 404, TooLarge = 413, Failed = 500 };

    Status status = Ok;
    std::string body{};
    std::string contentType = "application/json";
};

/// A polled HTTP server on the loopback address.
class HttpListener {
public:
    /// Answers one request, now or later.
    using Respond = std::function<void(HttpResponse)>;
    using Handler = std::function<void(const HttpRequest&, const Respond&)>;

    /// Port 0 takes a free one. Throws when the port cannot be had.
    HttpListener(int port, Handler handler);
    ~HttpListener();

    int port() const;

    /// Tells whether anything came or went.
    bool poll();

    /// How many requests have been handed over and not answered.
    std::size_t held() const;

private:
    class Daemon;

    std::unique_ptr<Daemon> m_daemon;
    Handler m_handler;
};

} // namespace sandbox
