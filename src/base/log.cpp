/*
 * Redacts log lines and passes each to the newest sink, or to standard error when there is no
 * sink. Redaction has two passes: redact() replaces the values registered with keepSecret(), then
 * NamedValueMask masks whatever follows a telling name. The level, colour, sinks and secrets are
 * shared by the whole process in `output`, under one mutex. A value is masked by the first pass
 * only in lines written after it was registered.
 */
#include "base/log.h"

#include "base/strings.h"
#include "base/url.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>

namespace base::log {

namespace {

constexpr std::string_view kMask = "***";

// Masking "1" or "ok" wherever it appears would only garble the log. Short values are still caught by their names.
constexpr std::size_t kShortestSecret = 4;

// Names are compared in lower case, without their underscores.
constexpr std::string_view kSecretNames[] = {"pin", "pinno", "pincode", "cardpin", "pwd", "uuid"};
constexpr std::string_view kSecretEndings[] = {"sesskey", "sessionkey", "sessionid", "mtkey",    "token",  "password",
                                               "passwd",  "secret",     "appkey",    "deviceid", "sitemid"};

// The log belongs to the process, not to one run of the hall, and workers write to it too.
struct Output {
    // Recursive because write() holds it while redact() locks it again on the same thread.
    std::recursive_mutex mutex;
    Level consoleLevel = Level::Info;
    std::optional<std::uint32_t> consoleColor;
    // The newest is last. The pointers lead into the Sink objects, which cannot be copied and
    // withdraw their own entry when destroyed.
    std::vector<const Sink::Function*> sinks;
    std::vector<std::string> secrets;
} output;

bool isNameCharacter(char character) {
    // A negative char passed to isalnum() is undefined behaviour, hence the cast.
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

// Session_Key becomes "sessionkey" and user_token becomes "usertoken", and both match by their
// ending. The short names must match whole, or a word like "spin" would count as "pin".
bool isSecretName(std::string_view name) {
    const std::string plain = replaceAll(toLower(name), "_", "");
    return std::ranges::find(kSecretNames, plain) != std::end(kSecretNames) ||
           std::ranges::any_of(kSecretEndings, [&](std::string_view ending) { return plain.ends_with(ending); });
}

/// Walks a text and masks the value after each secret name. It sees through "%XX", since the web API's bodies are
/// JSON inside a form.
class NamedValueMask {
public:
    // Keeps a view, so the text must outlive the object.
    explicit NamedValueMask(std::string_view text) : m_text(text) {}

    std::string run() {
        // Each round takes one whole name or, where none starts, one other character, so the walk
        // always moves on.
        while (!atEnd()) {
            const std::size_t start = m_position;
            const std::string name = skipWhile(isNameCharacter);
            if (name.empty())
                advance();
            const bool valueFollows = isSecretName(name) && skipToValue();
            // The name and its separators are copied as they stood, escapes included; only the
            // value is replaced. Thus token=abc&x=1 becomes token=***&x=1.
            m_result += m_text.substr(start, m_position - start);
            if (valueFollows && skipValue())
                m_result += kMask;
        }
        return std::move(m_result);
    }

private:
    bool atEnd() const { return m_position >= m_text.size(); }
    // This, peek() and advance() look at the current character, so atEnd() has to be ruled out
    // before they are called.
    bool atEscape() const { return m_text[m_position] == '%' && urlDecode(m_text.substr(m_position, 3)).size() == 1; }
    char peek() const { return atEscape() ? urlDecode(m_text.substr(m_position, 3)).front() : m_text[m_position]; }
    void advance() { m_position = std::min(m_position + (atEscape() ? 3 : 1), m_text.size()); }

    template <class Test>
    std::string skipWhile(Test test) {
        std::string skipped;
        for (; !atEnd() && test(peek()); advance())
            skipped += peek();
        return skipped;
    }

    std::string skipAny(std::string_view characters) {
        return skipWhile([&](char character) { return contains(characters, {&character, 1}); });
    }

    bool skipToValue() {
        // Passes what may stand between a name and its separator, such as the closing quote in
        // "token": or the bracket in ['token'] =.
        skipAny("\\\"'] ");
        m_inForm = !atEnd() && atEscape();
        // Without a separator the name is just a word, so "token expired" stays readable.
        if (skipAny(":=").empty())
            return false;
        skipAny(" ");
        // Remembers how the value opens, since that decides how it ends: a plain quote, a quote
        // behind backslashes as in JSON held within a string, or nothing for a bare value.
        m_quote = skipAny("\\");
        if (!atEnd() && peek() == '"') {
            m_quote += '"';
            advance();
        }
        return true;
    }

    bool skipValue() {
        const std::size_t start = m_position;
        if (m_quote == "\"")
            skipQuoted();
        else
            skipUntilAny(m_quote.empty() ? "\r\n,;&}" : "\"");
        return m_position > start;
    }

    /// An escaped character ends a value only where the name's own ":" or "=" was escaped too.
    void skipUntilAny(std::string_view ends) {
        // In token=a%26b&x=1 the escaped "&" belongs to the value, which ends at the plain one. In
        // token%3Da%26b the separator was escaped too, so %26 ends the value.
        skipWhile([&](char next) { return (atEscape() && !m_inForm) || !contains(ends, {&next, 1}); });
    }

    void skipQuoted() {
        // `escaped` is true just after a backslash that was not itself escaped. So ab\"c" ends at
        // its last quote, while in ab\\" the quote after the pair ends the value.
        for (bool escaped = false; !atEnd() && (escaped || peek() != '"'); advance())
            escaped = !escaped && peek() == '\\';
    }

    std::string_view m_text;
    std::size_t m_position = 0;
    std::string m_quote;
    bool m_inForm = false;
    std::string m_result;
};

std::string colored(const std::string& text) {
    // Reads `output` without locking, so the caller must hold the mutex. Output sent to a file or
    // pipe gets no escape codes.
    if (!output.consoleColor || !::isatty(STDERR_FILENO))
        return text;
    const std::uint32_t color = *output.consoleColor;
    return fmt::format("\033[38;2;{};{};{}m{}\033[0m", color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF, text);
}

} // namespace

void write(Level level, std::string_view line) {
    const std::scoped_lock lock(output.mutex);
    if (!output.sinks.empty()) {
        (*output.sinks.back())(level, redact(line));
    } else if (level >= output.consoleLevel) {
        // The line break goes out in the same fwrite as the text, so that other output to stderr
        // in the process cannot come between them.
        const std::string text = (level == Level::Debug ? colored(redact(line)) : redact(line)) + '\n';
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
}

void setConsoleLevel(Level level) {
    const std::scoped_lock lock(output.mutex);
    output.consoleLevel = level;
}

void setConsoleColor(std::uint32_t color) {
    const std::scoped_lock lock(output.mutex);
    output.consoleColor = color;
}

void keepSecret(std::string_view value) {
    if (value.size() < kShortestSecret)
        return;
    const std::scoped_lock lock(output.mutex);
    // The encoded form catches the value inside URLs and form bodies. Where both forms are equal,
    // the search below drops the second.
    for (const std::string& form : {std::string(value), urlEncode(value)}) {
        if (std::ranges::find(output.secrets, form) == output.secrets.end())
            output.secrets.push_back(form);
    }
    // A secret that holds another must be masked first, or its remainder would show.
    std::ranges::stable_sort(output.secrets, std::greater(), &std::string::size);
}

std::string redact(std::string_view text) {
    std::string result(text);
    const std::scoped_lock lock(output.mutex);
    // A value masked here that also follows a secret name is simply masked again as ***.
    for (const std::string& secret : output.secrets)
        result = replaceAll(result, secret, kMask);
    return NamedValueMask(result).run();
}

Sink::Sink(Function function) : m_function(std::move(function)) {
    const std::scoped_lock lock(output.mutex);
    output.sinks.push_back(&m_function);
}

Sink::~Sink() {
    const std::scoped_lock lock(output.mutex);
    // Removal goes by address, so sinks may end in any order.
    std::erase(output.sinks, &m_function);
}

// m_sink is declared after m_lines and so is destroyed first: no line can arrive once the list is
// gone.
Capture::Capture() : m_sink([this](Level, const std::string& line) { m_lines.push_back(line); }) {}

bool Capture::contains(std::string_view piece) const {
    return std::ranges::any_of(m_lines, [&](const std::string& line) { return base::contains(line, piece); });
}

} // namespace base::log
