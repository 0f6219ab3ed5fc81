#pragma once

#include "sandbox/kit/faults.h"
#include "sandbox/kit/timers.h"
#include "sandbox/web/http_listener.h"

#include <vector>

namespace sandbox {

struct Route {
    /// The whole path, or, when it ends in "/", the start of every path below it. The longest match wins.
    std::string path;
    Service service = Service::Web;

    std::function<HttpResponse(const HttpRequest&)> answer;

    /// The name under which a fault is ordered for a request.
    std::function<std::string(const HttpRequest&)> command;
};

/// Hands each HTTP request to its route, and lets the ordered faults strike on the way.
class HttpRouter {
public:
    HttpRouter(int port, Faults& faults, Timers& timers);

    void add(Route route);

    /// A route all of whose requests go by one command name.
    void add(std::string path, Service service, std::string command,
             std::function<HttpResponse(const HttpRequest&)> answer);

    /// The full address of a path.
    std::string url(std::string_view path) const;

    bool poll() { return m_listener.poll(); }
    std::size_t held() const { return m_listener.held(); }

private:
    void serve(const HttpRequest& request, const HttpListener::Respond& respond);
    void strike(const Fault& fault, const Route& route, const HttpRequest& request,
                const HttpListener::Respond& respond);

    Faults& m_faults;
    Timers& m_timers;
    std::vector<Route> m_routes;
    HttpListener m_listener;
};

} // namespace sandbox
