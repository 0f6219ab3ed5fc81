/*
 * Parses the baker's text sources and numbers, and reads, writes and digests whole files. The
 * parsing helpers share one cursor, a view passed by reference: `take` cuts what it returns off
 * the front, and the other helpers build on it. `splitWords` drives them until the view is empty,
 * while `split` makes the lines that `readLines` joins into entries. Mistakes found here leave as
 * a BakeError through `fail`; `parseNumber` gives nothing instead, so that a caller can try a
 * text.
 */
#include "baker/source.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace baker {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kPunctuation = "|()";

bool isOneOf(char letter, std::string_view set) {
    return set.find(letter) != std::string_view::npos;
}

void skipBlanks(std::string_view& text) {
    // With nothing but blanks left the search gives npos, which the minimum turns into the whole
    // length.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(kBlanks)));
}

std::string take(std::string_view& text, std::size_t count) {
    // `substr` cuts a count of npos down to the rest of the text. The prefix then goes by the size
    // taken, since `remove_prefix` must not pass the end.
    std::string taken(text.substr(0, count));
    text.remove_prefix(taken.size());
    return taken;
}

std::string takeQuoted(std::string_view& text) {
    const auto end = text.find('"', 1);
    if (end == std::string_view::npos)
        fail("a quotation mark is not closed");
    // For `"ab" c` the closing mark is at 3: four characters leave the text, and `ab` is returned.
    return take(text, end + 1).substr(1, end - 1);
}

/// Up to the next blank or punctuation mark outside braces.
std::string takeBare(std::string_view& text) {
    std::size_t end = 0;
    for (int braces = 0; end < text.size(); ++end) {
        // Counted before the test, so `{a b}|c` gives `{a b}` and stops at the bar.
        braces += (text[end] == '{') - (text[end] == '}');
        if (braces == 0 && (isOneOf(text[end], kBlanks) || isOneOf(text[end], kPunctuation)))
            break;
    }
    return take(text, end);
}

Word takeNext(std::string_view& text) {
    // Needs a text that is not empty and starts with no blank, which `splitWords` sees to.
    if (isOneOf(text.front(), kPunctuation))
        return {.value = take(text, 1)};

    Word word;
    const auto end = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
    // Only lower-case letters right before the `=` make a key: `gain=3` has one, `a1=3` is all
    // value.
    if (end > 0 && end != std::string_view::npos && text[end] == '=')
        word.key = take(text, end + 1).substr(0, end);
    word.quoted = text.starts_with('"');
    word.value = word.quoted ? takeQuoted(text) : takeBare(text);
    return word;
}

} // namespace

std::string readFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        fail("cannot read {}", path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& path, std::string_view bytes) {
    if (is_regular_file(path) && readFile(path) == bytes)
        return;
    create_directories(absolute(path).parent_path());
    // The flush brings a failed write to light here, before the stream is tested.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        fail("cannot write {}", path.string());
}

std::string digestOf(std::string_view bytes) {
    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    char* hex = g_compute_checksum_for_data(G_CHECKSUM_MD5, data, bytes.size());
    std::string digest = hex;
    g_free(hex);
    return digest;
}

std::vector<SourceLine> readLines(const Path& path) {
    std::vector<SourceLine> lines;
    int number = 0;
    for (const std::string& line : split(readFile(path), '\n')) {
        ++number;
        std::string_view text = line;
        skipBlanks(text);
        if (text.empty() || text.starts_with('#'))
            continue;
        // A shorter text has lost leading blanks, so it was indented. The joined entry keeps the
        // origin of its first line.
        if (text.size() < line.size() && !lines.empty())
            lines.back().text.append(" ").append(text);
        else
            lines.push_back({std::string(text), fmt::format("{}:{}", path.string(), number)});
    }
    return lines;
}

std::vector<Word> splitWords(std::string_view text) {
    std::vector<Word> words;
    for (skipBlanks(text); !text.empty(); skipBlanks(text))
        words.push_back(takeNext(text));
    return words;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;; text.remove_prefix(1)) {
        // The text is now empty or starts with the separator, which the loop drops. So `a,` gives
        // `a` and an empty piece, and an empty text gives one empty piece.
        pieces.push_back(take(text, text.find(separator)));
        if (text.empty())
            return pieces;
    }
}

std::string takeWord(std::string_view& text) {
    skipBlanks(text);
    return take(text, text.find_first_of(kBlanks));
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A number must fill the text: `1.5x` stops early and gives nothing.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

double toNumber(std::string_view text) {
    if (const auto number = parseNumber(text))
        return *number;
    fail("\"{}\" is not a number", text);
}

void checkName(std::string_view name) {
    const auto isPlain = [](char letter) { return g_ascii_isalnum(letter) || isOneOf(letter, "/._-+%"); };
    const auto isStep = [](const std::string& step) { return !step.empty() && step != "." && step != ".."; };
    // Splitting turns an empty name, a leading slash or a double one into an empty step, which is
    // refused.
    if (!std::ranges::all_of(name, isPlain) || !std::ranges::all_of(split(name, '/'), isStep))
        fail("\"{}\" is not a plain relative name", name);
}

} // namespace baker
