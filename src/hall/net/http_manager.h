#pragma once

#include "base/json.h"
#include "core/object.h"
#include "hall/net/web_command.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace core {
class Http;
}

namespace hall {

/// What becomes of a request of the same command that has not been answered yet.
enum class Earlier {
    Drop, ///< it may still reach the server, but its answer is never reported
    Keep, ///< both answers are reported
};

struct HttpConfig {
    enum class Type { Post, Get };

    std::string url;
    std::string method;
    Type type = Type::Post;
    std::optional<base::Millis> timeout{};
};

using HttpConfigMap = std::map<WebCommand, HttpConfig>;

enum class HttpErrorType { SUCCESSED = 1, TIMEOUT = 2, NETWORKERROR = 3 };

/// Runs the requests of a command table: times them, and decides which answers still count.
class HttpManager : public core::Object {
public:
    struct Owner {
        std::function<std::string(const std::string& method, const base::Json& data)> postDataOrganizer;
        std::function<std::string(const HttpConfig&)> urlOrganizer;
        /// `request` is what that request was sent with.
        std::function<void(WebCommand, HttpErrorType, const std::string& text, const base::Json& request)> report;
    };

    explicit HttpManager(Owner owner);

    /// False, and no report follows, for a command that the table lacks.
    bool execute(WebCommand command, const base::Json& data, Earlier earlier);
    bool executeDirect(WebCommand command, const std::string& address, const base::Json& data);

    /// Abandons the current request of every command.
    void setConfigMap(HttpConfigMap configMap);

    /// A changed row applies from the command's next execution.
    HttpConfigMap& getConfigMap() { return m_configMap; }

    void setDefaultTimeout(base::Millis timeout) { m_timeout = timeout; }

private:
    using Request = core::Weak<core::Http>;

    /// The requests of one command whose answers will be reported.
    struct Burst {
        std::vector<Request> live;
        Request current;
        std::map<const core::Http*, base::Json> sent; ///< the parameters of each live request
        core::Timer timer;                            ///< started by the first request of the burst

        bool isLive(const Request& request) const;
        void abandon(Request request);
    };

    const HttpConfig* checkCommand(WebCommand command) const;
    void start(WebCommand command, const std::string& address, const base::Json& data, Earlier earlier);
    void onResponse(WebCommand command, core::Http& http);
    void onTimeout(WebCommand command, const Request& overdue);
    static base::Json takeSent(Burst& burst, const core::Http* http);

    Owner m_owner;
    HttpConfigMap m_configMap;
    std::map<WebCommand, Burst> m_bursts;
    base::Millis m_timeout = 18s;
};

} // namespace hall
