/*
 * Publishes files under one path prefix of the router and keeps new ones in a store folder. The
 * constructor registers a single route, whose handler strips the prefix and passes the rest to
 * serve(). url() builds addresses under the same prefix, so what store() has written can be
 * fetched through them.
 */
#include "sandbox/web/file_host.h"

#include "base/files.h"

#include <utility>

namespace sandbox {
namespace {

constexpr std::string_view kRoot = "/files/";

} // namespace

FileHost::FileHost(HttpRouter& http, std::string storeFolder, std::string dataFolder)
    : m_http(http), m_storeFolder(std::move(storeFolder)), m_dataFolder(std::move(dataFolder)) {
    // The route keeps `this`, so the host must live as long as the router serves requests. For
    // "/files/a.png" serve() gets "a.png".
    m_http.add(std::string(kRoot), Service::Files, "files", [this](const HttpRequest& request) {
        return serve(std::string_view(request.path).substr(kRoot.size()));
    });
}

std::string FileHost::url(std::string_view path) const {
    return path.empty() ? std::string() : m_http.url(kRoot).append(path);
}

bool FileHost::store(std::string_view path, std::string_view bytes) {
    const auto target = base::pathInside(m_storeFolder, path);
    if (!target)
        return false;
    // Archives are packed anew at every start, alike each time: the one kept from before serves, unwritten.
    return (base::fileSize(*target) == bytes.size() && base::readFile(*target) == bytes) ||
           base::writeFile(*target, bytes);
}

HttpResponse FileHost::serve(std::string_view path) const {
    // A stored file hides one with the same path in the data tree.
    for (const std::string& folder : {m_storeFolder, m_dataFolder}) {
        const auto file = base::pathInside(folder, path);
        if (auto bytes = file ? base::readFile(*file) : std::nullopt)
            return {HttpResponse::Ok, std::move(*bytes), "application/octet-stream"};
    }
    return {HttpResponse::NotFound};
}

} // namespace sandbox
