#pragma once

#include "base/json.h"
#include "core/logging.h"

#include <functional>

namespace core {

/// Debug lines with a level and a tag: `JLog::d("onLogin", uid, answer)`. A value is anything that a Json can hold;
/// null ones are skipped, and arrays and objects are expanded.
class JLog {
public:
    using Values = std::initializer_list<base::Json>;

    struct Level {
        std::string_view prefix;
        std::uint32_t color;
    };

    /// What record() says about the run.
    struct RecordContext {
        std::string appId;
        int networkType = 0; ///< 1 wifi, 2 to 4 the mobile generations
        int hallVersion = 0;
        int gameId = 0; ///< 0 in the hall
        int gameVersion = 0;
    };

    static constexpr Level kSocket{"SOCKET--", 0x00008b};
    static constexpr Level kVerbose{"VERBORSE--", 0x00ff00};
    static constexpr Level kInfo{"INFO--", 0x00fa9a};
    static constexpr Level kError{"ERROR--", 0x8b0000};
    static constexpr Level kWarn{"WARN--", 0xff8080};
    static constexpr Level kDebug{"DEBUG--", 0xffff00};
    static constexpr Level kAssert{"ASSERT--", 0xffffff};

    /// A function of (tag, values...) that converts nothing while DEBUG_MODE is off.
    struct Printer {
        const Level* level = nullptr; ///< of the console line; none without
        bool toFile = false;
        bool raises = false;

        void operator()(std::string_view tag, const auto&... values) const {
            if (DEBUG_MODE)
                print(tag, {base::Json(values)...});
        }

        void print(std::string_view tag, Values values) const;
    };

    static const Printer s, v, i, w, d, a;

    /// Both throw, and so end in the error screen; e() writes its line first.
    static const Printer e, crash;

    /// The line of the level, and one in the tag's file. eWF() and writeFile() write only the file.
    static const Printer sWF, vWF, iWF, wWF, dWF, aWF, eWF, module, writeFile;

    // Without a tag the file is today's.
    static std::string readFile(std::string_view tag = {});
    static void clearFile(std::string_view tag = {});

    static std::string getData(std::string_view tagPrefix, std::string_view tag, Values values);
    static std::string getStrInfo(std::string_view tagPrefix, std::string_view tag, Values values) {
        return getData(tagPrefix, tag, values);
    }
    static std::string loadTable(const base::Json& table);

    // The record buffer.
    static bool addRecord(std::string_view text);
    static void clearRecord();
    static std::string getRecordStr();
    static void setRecordSwitch(bool isOpen);
    static bool isRecordJLog();
    static void setRecordContext(std::function<RecordContext()> context);
    static bool record(std::string_view tag, Values values);

    // Which logs the server wants; kept in a store.
    static void setUploadConfig(const base::Json& info);
    static void loadUploadConfig();
    static bool getIsUploadJLoginJLog();
    static int getUploadJLogsType();
    static base::Json getUploadJLogsList();
    static bool checkIsNeedUpload(const base::Json& logType);
};

} // namespace core
