#pragma once

#include "base/json.h"

#include <optional>
#include <string>
#include <string_view>

namespace wire {

/// The `code` of a web answer that went well.
constexpr int kWebSuccess = 1;

/// The `code` of a login answer for a banned account.
constexpr int kWebBanned = -5;

/// What travels around the parameters of every web request.
struct Envelope {
    std::string sesskey;
    base::Json sid; ///< a number or a text, as the caller gave it
    int lid = 0;
    std::string version;
    std::string channel; ///< left out when empty
    std::string method;  ///< left out when it is empty or belongs in the address ("pay#payconf")
    base::Json param;

    /// The body of the POST: "api=" and the signed envelope as URL-encoded JSON. The test network wants `demo`.
    std::string toForm(bool demo) const;

    /// Absent unless the body holds an envelope whose signature is right.
    static std::optional<Envelope> fromForm(std::string_view body);
};

/// The text whose MD5 digest is the signature: the "sig_" members at any depth, in key order, between brackets.
std::string joins(const base::Json& record);

} // namespace wire
