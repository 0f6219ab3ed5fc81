#pragma once

#include "base/json.h"
#include "core/jlog.h"
#include "core/object.h"

#include <map>
#include <set>

/// What the kernel's classes of static functions remember during one run. Bridges makes each a service.
namespace core {

class Socket;

struct SocketRegistry {
    std::map<std::string, Weak<Socket>, std::less<>> sockets;
};

struct StringTables {
    std::map<std::string, std::string, std::less<>> texts;
    std::set<std::string> loaded;
    std::string win32Code = "gb2312";
};

struct JLogState {
    struct UploadConfig {
        int loginType = 1;
        int logsType = 1;
        base::Json logsList;
    };

    std::vector<std::string> recordData;
    bool recordSwitch = true;
    std::function<JLog::RecordContext()> recordContext;
    std::optional<UploadConfig> upload;
};

} // namespace core
