#include "core/logging.h"

#include "base/clock.h"
#include "base/files.h"
#include "base/json.h"
#include "base/strings.h"
#include "core/engine_io.h"

namespace core {

namespace {

constexpr std::size_t kTagWidth = 15;
constexpr int kIndent = 4;

base::Json stamped(const base::Json& table) {
    base::Json record = table;
    if (table.isArray())
        record = {{"_tab", table}};
    else if (!table.isObject())
        record = {{"_tab", table}, {"_1_", "错误！传入一个字符串！"}};
    return record.set("_11_time", runtime().engine().clock().format("%c"));
}

} // namespace

bool DEBUG_MODE = false;

void FwLog(std::string_view text) {
    base::log::write(base::log::Level::Info, text);
}

void printLine(base::log::Level level, std::string_view prefix, fmt::string_view format, fmt::format_args values) {
    if (DEBUG_MODE)
        base::log::write(level, std::string(prefix) + fmt::vformat(format, values));
}

std::string logPrefix(std::string_view tag) {
    return fmt::format("[{}] ", base::toUpper(tag));
}

std::string TaggedPrint::label() const {
    const std::string margin(m_tag.size() < kTagWidth ? (kTagWidth - m_tag.size()) / 2 : 0, ' ');
    return fmt::format("[{0}{1}{0}]:", margin, m_tag);
}

void dump(const base::Json& value, std::string_view tag) {
    if (!DEBUG_MODE)
        return;
    const std::string bars(48, '|');
    base::log::debug("\n{0}打印{1}结果 START{0}\n{2}\n{0}打印结果 E N D{0}\n", bars, tag, value.dump(kIndent));
}

void writeTabToLog(const base::Json& table, std::string_view tabDescribe, std::string_view logPath, TabLogMode mode) {
    const bool desktop = runtime().engine().platform() == engine::Platform::Desktop;
    if (!desktop && !DEBUG_MODE)
        return;
    const engine::Paths& paths = engineIo().paths;
    const auto path = base::pathInside(desktop ? paths.profile() : paths.folder(engine::Folder::Log), logPath);
    if (!path)
        return;
    const std::string text = base::log::redact(fmt::format("{}\n{}", tabDescribe, stamped(table).dump(kIndent)));
    if (mode == TabLogMode::Append)
        base::appendToFile(*path, fmt::format("\n\n\n{}>>>>>>\n\n\n{}", std::string(30, '='), text));
    else
        base::writeFile(*path, text);
}

} // namespace core
