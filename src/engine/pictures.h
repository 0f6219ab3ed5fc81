#pragma once

#include "engine/http_client.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Paths;

/// Whether the app's storage holds a picture of this name (a folder and a file): one downloaded into the user's
/// folder, or one it was installed with.
bool hasPicture(const Paths& paths, std::string_view name);

/// Downloads a picture from a web address into the user's folder under `name`. `done` is told once whether a whole
/// picture was saved; a file that is cut short or is no picture is not kept. A name that leads out of the user's
/// folder, or an address that is not a web one, fails at once and returns no transfer.
[[nodiscard]] HttpClient::Transfer fetchPicture(HttpClient& http, const Paths& paths, const std::string& url,
                                                std::string_view name, std::function<void(bool whole)> done);

} // namespace engine
