#include "core/jlog.h"

#include "base/clock.h"
#include "base/files.h"
#include "core/bridge_state.h"
#include "core/dict.h"
#include "core/engine_io.h"
#include "core/service.h"

#include <algorithm>

namespace core {

using base::Json;

namespace {

constexpr const char* kUploadStore = "LOG_SER_ERROR";
constexpr const char* kUploadLoginType = "upload_login_type";
constexpr const char* kUploadLogsType = "upload_logs_type";
constexpr const char* kUploadLogs = "upload_logs";

std::string timeStamp() {
    return runtime().engine().clock().format("%Y-%m-%d %H:%M:%S");
}

std::optional<std::string> fileOf(std::string_view tag) {
    const std::string name = tag.empty() ? runtime().engine().clock().format("%Y_%m_%d") : std::string(tag);
    return base::pathInside(engineIo().paths.folder(engine::Folder::Log), "log_" + name + ".log");
}

std::string plainText(const Json& value) {
    return value.isBool() ? value.dump() : value.asText("null");
}

std::string expand(const Json& table, const std::string& outer) {
    const std::string inner = outer + "    ";
    const auto members = table.members();
    std::string text = "\n" + outer + "{\n";
    for (std::size_t index = 0; index < table.values().size(); ++index) {
        const Json& value = table.values()[index];
        const std::string key = table.isObject() ? '"' + members[index].key + '"' : std::to_string(index + 1);
        if (value.exists())
            text += fmt::format("{}[{}] = {}", inner, key,
                                value.isContainer() ? expand(value, inner) : plainText(value) + ";\n");
    }
    return text + outer + "}\n";
}

std::string recordLine(std::string_view tag, JLog::Values values) {
    constexpr std::string_view kNetworks[] = {"unknown", "wifi", "2G", "3G", "4G"};
    const auto& ask = service<JLogState>().recordContext;
    const JLog::RecordContext run = ask ? ask() : JLog::RecordContext{};
    const bool knownNetwork = run.networkType >= 0 && run.networkType < std::ssize(kNetworks);

    std::string line = fmt::format("appid-{}-{}-netType:{}-hall_version:{}", run.appId, timeStamp(),
                                   kNetworks[knownNetwork ? run.networkType : 0], run.hallVersion);
    if (run.gameId != 0)
        line += fmt::format("-gameId:{}-game_version:{}", run.gameId, run.gameVersion);
    line += fmt::format("-{}--", tag);
    for (const Json& value : values)
        line += plainText(value);
    return line;
}

Json listOrEmpty(Json list) {
    return list.isContainer() ? std::move(list) : Json::array();
}

const JLogState::UploadConfig& uploadConfig() {
    if (!service<JLogState>().upload)
        JLog::loadUploadConfig();
    return *service<JLogState>().upload;
}

} // namespace

constinit const JLog::Printer JLog::s{&kSocket};
constinit const JLog::Printer JLog::v{&kVerbose};
constinit const JLog::Printer JLog::i{&kInfo};
constinit const JLog::Printer JLog::w{&kWarn};
constinit const JLog::Printer JLog::d{&kDebug};
constinit const JLog::Printer JLog::a{&kAssert};
constinit const JLog::Printer JLog::e{.level = &kError, .raises = true};
constinit const JLog::Printer JLog::crash{.raises = true};
constinit const JLog::Printer JLog::sWF{.level = &kSocket, .toFile = true};
constinit const JLog::Printer JLog::vWF{.level = &kVerbose, .toFile = true};
constinit const JLog::Printer JLog::iWF{.level = &kInfo, .toFile = true};
constinit const JLog::Printer JLog::wWF{.level = &kWarn, .toFile = true};
constinit const JLog::Printer JLog::dWF{.level = &kDebug, .toFile = true};
constinit const JLog::Printer JLog::aWF{.level = &kAssert, .toFile = true};
constinit const JLog::Printer JLog::module{.level = &kAssert, .toFile = true};
constinit const JLog::Printer JLog::eWF{.toFile = true};
constinit const JLog::Printer JLog::writeFile{.toFile = true};

void JLog::Printer::print(std::string_view tag, Values values) const {
    if (!DEBUG_MODE)
        return;
    if (level) {
        base::log::setConsoleColor(level->color);
        base::log::write(base::log::Level::Debug, getData(level->prefix, tag, values));
    }
    if (const auto path = toFile ? fileOf(tag) : std::nullopt)
        base::appendToFile(*path, base::log::redact(getData(timeStamp() + " : ", tag, values)) + '\n');
    if (raises)
        throw std::logic_error("--业务逻辑错误 请及时周知开发--" +
                               base::log::redact(getData(kError.prefix, tag, values)));
}

std::string JLog::readFile(std::string_view tag) {
    const auto path = fileOf(tag);
    return path ? base::readFile(*path).value_or("") : "";
}

void JLog::clearFile(std::string_view tag) {
    if (const auto path = fileOf(tag))
        base::writeFile(*path, "");
}

std::string JLog::getData(std::string_view tagPrefix, std::string_view tag, Values values) {
    std::string text = fmt::format("{}{}: ", tagPrefix.empty() ? kInfo.prefix : tagPrefix, tag);
    for (const Json& value : values) {
        if (value.exists())
            text += loadTable(value) + ' ';
    }
    return text;
}

std::string JLog::loadTable(const Json& table) {
    return table.isContainer() ? expand(table, "") : plainText(table);
}

bool JLog::addRecord(std::string_view text) {
    if (!text.empty())
        service<JLogState>().recordData.push_back(base::log::redact(text));
    return !text.empty();
}

void JLog::clearRecord() {
    service<JLogState>().recordData.clear();
}

std::string JLog::getRecordStr() {
    std::string text;
    for (const std::string& line : service<JLogState>().recordData)
        text += line + '\n';
    return text;
}

void JLog::setRecordSwitch(bool isOpen) {
    service<JLogState>().recordSwitch = isOpen;
}

bool JLog::isRecordJLog() {
    return service<JLogState>().recordSwitch;
}

void JLog::setRecordContext(std::function<RecordContext()> context) {
    service<JLogState>().recordContext = std::move(context);
}

bool JLog::record(std::string_view tag, Values values) {
    if (tag.empty())
        return false;
    i.print(tag, values);
    return isRecordJLog() && values.size() > 0 && addRecord(recordLine(tag, values));
}

void JLog::setUploadConfig(const Json& info) {
    Dict store(kUploadStore);
    store.setInt(kUploadLoginType, info["report_srvlog_login"].asInt(1));
    store.setInt(kUploadLogsType, info["report_srvlog"].asInt(1));
    store.setString(kUploadLogs, listOrEmpty(info["report_srvlog_games"]).dump());
    store.save();
    loadUploadConfig();
}

void JLog::loadUploadConfig() {
    const Dict store(kUploadStore);
    service<JLogState>().upload = {store.getInt(kUploadLoginType, 1), store.getInt(kUploadLogsType, 1),
                                   listOrEmpty(Json::parse(store.getString(kUploadLogs)))};
}

bool JLog::getIsUploadJLoginJLog() {
    return uploadConfig().loginType != 0;
}

int JLog::getUploadJLogsType() {
    return uploadConfig().logsType;
}

Json JLog::getUploadJLogsList() {
    return uploadConfig().logsList;
}

bool JLog::checkIsNeedUpload(const Json& logType) {
    const auto isIt = [&](const Json& entry) { return plainText(entry) == plainText(logType); };
    return logType.exists() && getUploadJLogsType() != 0 && std::ranges::any_of(uploadConfig().logsList.values(), isIt);
}

} // namespace core
