#pragma once

#include "base/json.h"
#include "core/object.h"
#include "hall/net/web_command.h"

#include <functional>
#include <optional>
#include <string>

namespace hall {

/// The event of every web request's outcome. The hall's own handlers hear it before any screen does.
struct WebAnswer {
    WebCommand command{};

    /// The transfer ended with status 200, whatever the body was.
    bool isSuccess = false;

    /// Null after a failure, and when the body is not JSON.
    base::Json envelope{};

    /// After a network failure or a time-out: what to tell the player.
    std::string failure{};

    std::string rawText{};

    /// The parameters that the request was sent with, so that a caller can tell its requests apart.
    base::Json request{};

    /// The server answered something readable, good or not.
    bool arrived() const { return isSuccess && envelope.exists(); }

    /// Arrived with `code` 1 and a `data` member.
    bool ok() const;

    /// Absent unless it is a JSON number.
    std::optional<int> code() const;
    std::string codemsg() const { return envelope["codemsg"].asText(); }
    const base::Json& data() const { return envelope["data"]; }
};

/// Hears every outcome of one command for as long as the owner, or the listener that is returned, lives.
core::Object& onAnswer(core::Object& owner, WebCommand command, std::function<void(const WebAnswer&)> handler);

/// Hears only the answers that are ok(), and is given their `data`.
core::Object& onGoodAnswer(core::Object& owner, WebCommand command, std::function<void(const base::Json&)> handler);

} // namespace hall
