#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

/// One field of a posted form; a file carries its name.
struct FormField {
    std::string bytes;
    std::string fileName{};
};

/// The fields of a multipart/form-data body by name, or nothing when the body is not one.
std::optional<std::map<std::string, FormField, std::less<>>> readMultipart(std::string_view contentType,
                                                                           std::string_view body);

} // namespace sandbox
