#pragma once

#include "sandbox/web/http_router.h"

#include <string>
#include <string_view>

namespace sandbox {

/// Serves pictures and archives: what was stored here first, then the files of the data tree under their own paths.
class FileHost {
public:
    FileHost(HttpRouter& http, std::string storeFolder, std::string dataFolder);

    /// The address of "images/sandbox/rose.png" or of a stored file; empty for an empty path.
    std::string url(std::string_view path) const;

    /// Keeps an upload or a packed archive, also over a restart; a file that holds the bytes already stays as it is.
    /// False for an unsafe path or a full disk.
    [[nodiscard]] bool store(std::string_view path, std::string_view bytes);

private:
    HttpResponse serve(std::string_view path) const;

    HttpRouter& m_http;
    std::string m_storeFolder;
    std::string m_dataFolder;
};

} // namespace sandbox
