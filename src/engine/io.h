#pragma once

#include "engine/http_client.h"
#include "engine/http_post.h"
#include "engine/native.h"
#include "engine/paths.h"
#include "engine/secrets.h"
#include "engine/sockets.h"
#include "engine/stores.h"

namespace engine {

/// The engine's files and network. The Engine holds one, polls it and hands out its members.
struct Io {
    /// `profile` and `data` are as for Paths, and so is what it throws.
    Io(const base::Clock& clock, const std::string& profile, const std::string& data);

    /// True when anything moved.
    bool poll();

    /// Whether anything is on its way: a connection being made, unsent bytes, a transfer or a native answer.
    bool busy() const;

    Paths paths;
    Stores stores;
    Secrets secrets;
    Sockets sockets;
    HttpClient http;
    Native native;
    HttpPost httpPost;
};

} // namespace engine
