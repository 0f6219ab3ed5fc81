#pragma once

#include "core/service.h"
#include "hall/net/http_manager.h"
#include "hall/net/web_answer.h"

#include <map>

namespace hall {

/// The web-API client. It signs and addresses each request, and dispatches each outcome as a WebAnswer.
///
///     onGoodAnswer(*this, WebCommand::GET_TASK, [this](const Json& tasks) { show(tasks); });
///     httpModule().execute(WebCommand::GET_TASK, {{"mid", MyUserData().getId()}});
class HttpModule : public core::Object {
public:
    HttpModule();

    static HttpModule& getInstance() { return core::service<HttpModule>(); }

    /// False when the command is refused, as every one is before initUrlConfig(); no answer follows then.
    bool execute(WebCommand command, const base::Json& data = {}, Earlier earlier = Earlier::Drop);

    /// For a report that may be made before the table is built or the player has logged in, such as one of the load
    /// screen's checks: it waits for both, since the server hears nobody without a session.
    void reportWhenReady(WebCommand command, const base::Json& data);

    /// For GET_ROOM_LIST and GET_GAME_LOGIN: from now on the command goes to this game's gateway.
    void setGateway(WebCommand command, int gameId);

    bool executeDirect(WebCommand command, const std::string& address, const base::Json& data = {});

    /// Builds the command table anew, which abandons the current request of every command.
    void initUrlConfig();

    /// From the next initUrlConfig() on, the web login goes here; empty keeps the settings' login address.
    void setHostUrl(std::string url) { m_hostUrl = std::move(url); }

    /// Where the command would go now; empty for one that the table lacks.
    std::string addressOf(WebCommand command);

    /// A table's round has just settled. An answer to a request sent before now may tell the user's money as it was
    /// before the round, however late it lands, so a good answer that tells money brings a question for it after.
    void moneySettled() { ++m_moneyEpoch; }

private:
    void sendWaitingReports();
    void askAgainAfterAnOldTotal(WebCommand command, const std::string& text);

    HttpManager& m_httpManager;
    std::string m_hostUrl;
    std::vector<std::pair<WebCommand, base::Json>> m_waiting;
    int m_moneyEpoch = 0;
    std::map<WebCommand, int> m_sentInEpoch; ///< the newest request of each command
};

inline HttpModule& httpModule() {
    return HttpModule::getInstance();
}

} // namespace hall
