/*
 * Checks for pictures by name and downloads them into the user's folder, where the image search
 * also looks.
 */
#include "engine/pictures.h"

#include "base/files.h"
#include "base/url.h"
#include "engine/bitmap.h"
#include "engine/paths.h"

namespace engine {

bool hasPicture(const Paths& paths, std::string_view name) {
    const auto path = base::pathInside(paths.folder(Folder::User), name);
    return (path && base::fileExists(*path)) || paths.findImage(name);
}

HttpClient::Transfer fetchPicture(HttpClient& http, const Paths& paths, const std::string& url, std::string_view name,
                                  std::function<void(bool whole)> done) {
    const auto path = base::pathInside(paths.folder(Folder::User), name);
    if (!path || !base::isWebUrl(url) || !base::makeFolders(base::parentPath(*path))) {
        // Here `done` runs before the function returns, so the caller does not hold a transfer
        // yet.
        done(false);
        return {};
    }
    return http.start({.url = url, .saveTo = *path},
                      [done = std::move(done), file = *path](const HttpResponse& response) {
                          // A picture cut short on the way would be taken from the cache, and fail, at every later
                          // start.
                          const bool whole = response.ok() && Bitmap::load(file).has_value();
                          if (response.ok() && !whole)
                              base::removePath(file);
                          done(whole);
                      });
}

} // namespace engine
