#include "base/utf8.h"

#include <iconv.h>

#include <cstdint>

namespace base::utf8 {

namespace {

struct Character {
    char32_t code = kReplacement;
    std::size_t size = 1;

    bool isStray() const { return code == kReplacement && size == 1; }
};

bool isScalar(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

std::size_t encodedSize(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

Character firstOf(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return {lead, 1};
    const std::size_t size = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (size == 0 || size > text.size())
        return {};
    char32_t code = lead & (0x7Fu >> size);
    for (const char byte : text.substr(1, size - 1)) {
        if ((byte & 0xC0) != 0x80)
            return {};
        code = code << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    return isScalar(code) && encodedSize(code) == size ? Character{code, size} : Character{};
}

template <class Visit>
void forEach(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const Character character = firstOf(text);
        visit(character, text.substr(0, character.size));
        text.remove_prefix(character.size);
    }
}

std::size_t offsetOf(std::string_view text, std::size_t index) {
    std::size_t offset = 0;
    for (; index > 0 && offset < text.size(); --index)
        offset += firstOf(text.substr(offset)).size;
    return offset;
}

} // namespace

bool isValid(std::string_view text) {
    bool valid = true;
    forEach(text, [&](Character character, std::string_view) { valid = valid && !character.isStray(); });
    return valid;
}

std::string sanitize(std::string_view text) {
    return isValid(text) ? std::string(text) : encode(decode(text));
}

std::optional<std::string> convertFrom(const std::string& encoding, std::string_view text) {
    constexpr std::size_t kMostBytesPerCharacter = 4;
    const iconv_t converter = iconv_open("UTF-8", encoding.c_str());
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        return std::nullopt;
    std::string input(text);
    std::string output(text.size() * kMostBytesPerCharacter, '\0');
    char* from = input.data();
    char* to = output.data();
    std::size_t unread = input.size();
    std::size_t room = output.size();
    iconv(converter, &from, &unread, &to, &room);
    iconv_close(converter);
    output.resize(output.size() - room);
    return unread == 0 ? std::optional(output) : std::nullopt;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    forEach(text, [&](Character, std::string_view) { ++count; });
    return count;
}

std::string substr(std::string_view text, std::size_t first, std::size_t count) {
    text.remove_prefix(offsetOf(text, first));
    return std::string(text.substr(0, offsetOf(text, count)));
}

std::string truncateBytes(std::string_view text, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + firstOf(text.substr(end)).size;
        if (next > maxBytes)
            break;
        end = next;
    }
    return std::string(text.substr(0, end));
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    forEach(text, [&](Character, std::string_view bytes) { result.emplace_back(bytes); });
    return result;
}

std::u32string decode(std::string_view text) {
    std::u32string result;
    forEach(text, [&](Character character, std::string_view) { result += character.code; });
    return result;
}

std::string encode(char32_t character) {
    constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    char32_t code = isScalar(character) ? character : kReplacement;
    std::string bytes(encodedSize(code), '\0');
    for (std::size_t i = bytes.size() - 1; i > 0; --i, code >>= 6)
        bytes[i] = static_cast<char>(0x80 | (code & 0x3F));
    bytes[0] = static_cast<char>(kLeadMarks[bytes.size() - 1] | code);
    return bytes;
}

std::string encode(std::u32string_view characters) {
    std::string result;
    for (const char32_t character : characters)
        result += encode(character);
    return result;
}

} // namespace base::utf8
