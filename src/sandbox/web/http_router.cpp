/*
 * Picks a route for each request of the listener and puts the ordered faults between request and
 * answer. serve() looks for a route, then for a silenced service, then for a fault ordered under
 * the route's command; without any fault the route answers at once. Answers held back wait in the
 * timers with their own copy of `respond`.
 */
#include "sandbox/web/http_router.h"

#include "base/json.h"

#include <algorithm>
#include <utility>

namespace sandbox {
namespace {

/// Longer than any client waits; then the connection is given back.
constexpr Millis kSilenceEnds = 120s;

// "/files/" takes "/files/a.png" but not "/files"; a route without the final slash takes its own
// path alone.
bool matches(const Route& route, const std::string& path) {
    return route.path.ends_with('/') ? path.starts_with(route.path) : path == route.path;
}

} // namespace

HttpRouter::HttpRouter(int port, Faults& faults, Timers& timers)
    : m_faults(faults), m_timers(timers), m_listener(port, std::bind_front(&HttpRouter::serve, this)) {}

void HttpRouter::add(Route route) {
    m_routes.push_back(std::move(route));
    // Longest first, so that the first match in serve() is the longest; among equal lengths the
    // route added earlier wins.
    std::ranges::stable_sort(m_routes, std::greater(), [](const Route& each) { return each.path.size(); });
}

void HttpRouter::add(std::string path, Service service, std::string command,
                     std::function<HttpResponse(const HttpRequest&)> answer) {
    add({std::move(path), service, std::move(answer),
         [command = std::move(command)](const HttpRequest&) { return command; }});
}

std::string HttpRouter::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(m_listener.port()) + std::string(path);
}

void HttpRouter::serve(const HttpRequest& request, const HttpListener::Respond& respond) {
    const auto route = std::ranges::find_if(m_routes, [&](const Route& each) { return matches(each, request.path); });
    if (route == m_routes.end())
        respond({HttpResponse::NotFound});
    else if (m_faults.isSilent(route->service))
        m_timers.later(kSilenceEnds, [respond] { respond({HttpResponse::Failed}); });
    else if (const auto fault = m_faults.take(route->command(request)))
        strike(*fault, *route, request, respond);
    else
        respond(route->answer(request));
}

void HttpRouter::strike(const Fault& fault, const Route& route, const HttpRequest& request,
                        const HttpListener::Respond& respond) {
    switch (fault.kind) {
    case Fault::Kind::Refuse:
        // The refusal travels in the JSON body under status 200, and the route's own answer is not
        // run.
        return respond({HttpResponse::Ok, base::Json{{"code", fault.code}, {"codemsg", fault.message}}.dump()});
    case Fault::Kind::Fail:
        return respond({HttpResponse::Failed});
    case Fault::Kind::Delay:
        // The route answers now, while `request` is still valid, so its effects come at once; only
        // the delivery waits.
        return m_timers.later(fault.delay, std::bind_front(respond, route.answer(request)));
    case Fault::Kind::Garble:
        HttpResponse response = route.answer(request);
        // Cuts the body in half, rounding down: 101 bytes leave 50. Status and content type stay
        // as they were.
        response.body.resize(response.body.size() / 2);
        return respond(std::move(response));
    }
}

} // namespace sandbox
