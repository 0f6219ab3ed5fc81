#pragma once

#include "base/log.h"

namespace base {
class Json;
}

/// The hall's debug output. Formats are fmt's, checked when compiled; secrets are masked on the way out.
namespace core {

/// Everything here but FwLog() is silent while it is false, as it is when a run begins.
extern bool DEBUG_MODE;

/// One line, whatever DEBUG_MODE says.
void FwLog(std::string_view text);

/// What the functions below share: `prefix` and the formatted text, while DEBUG_MODE is on.
void printLine(base::log::Level level, std::string_view prefix, fmt::string_view format, fmt::format_args values);

/// "[TAG] "
std::string logPrefix(std::string_view tag);

template <class... Args>
void printLog(std::string_view tag, fmt::format_string<Args...> format, Args&&... values) {
    if (DEBUG_MODE)
        printLine(base::log::Level::Debug, logPrefix(tag), format, fmt::make_format_args(values...));
}

template <class... Args>
void printInfo(fmt::format_string<Args...> format, Args&&... values) {
    printLine(base::log::Level::Debug, "[INFO] ", format, fmt::make_format_args(values...));
}

template <class... Args>
void printError(fmt::format_string<Args...> format, Args&&... values) {
    printLine(base::log::Level::Error, "ERROR: ", format, fmt::make_format_args(values...));
}

/// printInfo() and printError() with a module's tag: `constexpr auto kLog = core::overridePrint("SocketMgr");`
class TaggedPrint {
public:
    constexpr explicit TaggedPrint(std::string_view tag) : m_tag(tag) {}

    template <class... Args>
    void info(fmt::format_string<Args...> format, Args&&... values) const {
        if (DEBUG_MODE)
            printInfo("{}{}", label(), fmt::vformat(format, fmt::make_format_args(values...)));
    }

    template <class... Args>
    void error(fmt::format_string<Args...> format, Args&&... values) const {
        if (DEBUG_MODE)
            printError("{}{}", label(), fmt::vformat(format, fmt::make_format_args(values...)));
    }

private:
    std::string label() const;

    std::string_view m_tag;
};

constexpr TaggedPrint overridePrint(std::string_view tag) {
    return TaggedPrint(tag);
}

/// The value, pretty-printed between two banners.
void dump(const base::Json& value, std::string_view tag = {});

enum class TabLogMode { Append = 1, Replace };

/// Writes the value, with the time, to a file of the log folder; on the desktop, to one beside that folder and whatever
/// DEBUG_MODE says.
void writeTabToLog(const base::Json& table, std::string_view tabDescribe, std::string_view logPath = "tabLog.log",
                   TabLogMode mode = TabLogMode::Append);

} // namespace core
