/*
 * Splits a multipart/form-data body into its fields, each with its bytes and file name.
 * readMultipart() takes the boundary from the content type and walks from delimiter to delimiter,
 * while quoted() reads the names from each part's headers. Fields are returned only once the
 * closing delimiter is reached; a body that breaks off earlier gives nothing, not even the fields
 * already read.
 */
#include "sandbox/web/multipart.h"

namespace sandbox {
namespace {

/// The value of `name="..."` in a header line, or nothing.
std::optional<std::string> quoted(std::string_view header, std::string_view name) {
    const std::string marker = std::string(name) + "=\"";
    std::size_t at = header.find(marker);
    // "filename" also contains "name": take the one that starts a parameter.
    while (at != std::string_view::npos && at > 0 && header[at - 1] != ' ' && header[at - 1] != ';')
        at = header.find(marker, at + 1);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::size_t begin = at + marker.size();
    const std::size_t end = header.find('"', begin);
    return end == std::string_view::npos ? std::nullopt : std::optional(std::string(header.substr(begin, end - begin)));
}

} // namespace

std::optional<std::map<std::string, FormField, std::less<>>> readMultipart(std::string_view contentType,
                                                                           std::string_view body) {
    const std::size_t boundaryAt = contentType.find("boundary=");
    if (!contentType.starts_with("multipart/form-data") || boundaryAt == std::string_view::npos)
        return std::nullopt;
    // 9 is the length of "boundary=". Further parameters after a semicolon are cut off, then
    // surrounding quotes: `"abc"; x=1` becomes `abc`.
    std::string_view boundary = contentType.substr(boundaryAt + 9);
    boundary = boundary.substr(0, boundary.find(';'));
    if (boundary.size() > 1 && boundary.front() == '"')
        boundary = boundary.substr(1, boundary.size() - 2);
    const std::string delimiter = "--" + std::string(boundary);

    std::map<std::string, FormField, std::less<>> fields;
    std::size_t at = body.find(delimiter);
    while (at != std::string_view::npos) {
        at += delimiter.size();
        if (body.substr(at, 2) == "--")
            return fields;
        const std::size_t headersEnd = body.find("\r\n\r\n", at);
        // The line break before a delimiter belongs to the delimiter, so it is searched for along
        // with it and stays out of the field's bytes.
        const std::size_t next = body.find("\r\n" + delimiter, at);
        if (headersEnd == std::string_view::npos || next == std::string_view::npos || next < headersEnd)
            return std::nullopt;
        const std::string_view headers = body.substr(at, headersEnd - at);
        const auto name = quoted(headers, "name");
        if (!name)
            return std::nullopt;
        const std::size_t content = headersEnd + 4;
        // A repeated name replaces the earlier field. A part without a file name gets an empty
        // one.
        fields[*name] = {std::string(body.substr(content, next - content)), quoted(headers, "filename").value_or("")};
        // Skips the line break, so that `at` stands on the delimiter itself, as at the start of
        // the loop.
        at = next + 2;
    }
    // Reached only when the body holds no delimiter at all.
    return std::nullopt;
}

} // namespace sandbox
