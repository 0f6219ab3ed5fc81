/*
 * Sends web commands and spreads their answers through the hall. HttpModule gives its HttpManager
 * the functions that build the form and the address, and the manager's reports return as WebAnswer
 * messages. Reports that need a session wait in m_waiting until both the command table and the
 * login are there. The module also remembers the money epoch in which each command was sent, to
 * spot answers whose total may be out of date. initUrlConfig has to run before commands can be
 * found in the table.
 */
#include "hall/net/http_module.h"

#include "base/strings.h"
#include "core/event_dispatcher.h"
#include "core/game_string.h"
#include "core/logging.h"
#include "hall/data/hall_config.h"
#include "hall/data/user_data.h"
#include "hall/net/messages.h"
#include "hall/net/php_manager.h"
#include "hall/net/web_command_table.h"
#include "hall/settings.h"
#include "wire/envelope.h"

namespace hall {
namespace {

using base::Json;

std::string postDataOrganizer(const std::string& method, const Json& data) {
    const PhpManager& device = phpManager();
    const std::string& channel = settings().adChannel;
    // A "sid" in the caller's data takes precedence over the device's game id. A channel gets the
    // game as a suffix, so "ad" in game "g" becomes "ad_g", but an empty channel stays empty
    // instead of turning into "_g". Absent data is sent as an empty object.
    const wire::Envelope envelope{.sesskey = MyUserData().getSessionId(),
                                  .sid = data.has("sid") ? data["sid"] : Json(device.gameId()),
                                  .lid = int(MyUserData().getUserType()),
                                  .version = device.getVersionName(),
                                  .channel = channel.empty() ? channel : channel + '_' + device.getGame(),
                                  .method = method,
                                  .param = data.exists() ? data : Json::object()};
    return envelope.toForm(settings().localNet);
}

/// "pay#payconf" stands for "?m=pay&p=payconf".
std::string queryOf(const std::string& method) {
    // Either part may be empty: "pay#" gives "?m=pay", and "#payconf" gives an empty query, since
    // p is not sent without m. The caller makes sure that the mark is present.
    const std::size_t mark = method.find('#');
    const std::string m = method.substr(0, mark);
    const std::string p = method.substr(mark + 1);
    return m.empty() ? m : "?m=" + m + (p.empty() ? p : "&p=" + p);
}

std::string urlOrganizer(const HttpConfig& config) {
    // The order of the cases matters. A Get address is used as it stands, and a method with a mark
    // gets its query appended. Otherwise a url without "http" is taken as a key into the game
    // list, so "12" becomes the gateway of site 12; if that site or its gateway is missing, the
    // url is returned unchanged.
    if (config.type == HttpConfig::Type::Get)
        return config.url;
    if (base::contains(config.method, "#"))
        return config.url + queryOf(config.method);
    const GameSites& sites = MyUserData().getGameList();
    const auto site = base::contains(config.url, "http") ? sites.end() : sites.find(config.url);
    return site == sites.end() || site->second.gateway.empty() ? config.url : site->second.gateway;
}

std::string failureText(HttpErrorType outcome) {
    const std::string* text =
        core::GameString::get(outcome == HttpErrorType::TIMEOUT ? "netWorkTimeout" : "netWorkError");
    // A text missing from the string table gives an empty failure text, not a null dereference.
    return text ? *text : std::string();
}

void onHttpResponse(WebCommand command, HttpErrorType outcome, const std::string& text, const Json& request) {
    core::printInfo("web command {} ended with outcome {}", int(command), int(outcome));
    if (outcome == HttpErrorType::SUCCESSED)
        core::dispatch(WebAnswer{
            .command = command, .isSuccess = true, .envelope = Json::parse(text), .rawText = text, .request = request});
    else
        core::dispatch(WebAnswer{.command = command, .failure = failureText(outcome), .request = request});
}

} // namespace

HttpModule::HttpModule()
    : m_httpManager(own<HttpManager>(HttpManager::Owner{
          postDataOrganizer, urlOrganizer,
          [this](WebCommand command, HttpErrorType outcome, const std::string& text, const Json& request) {
              // Listeners get the answer first. Only then is its total checked, so a new request
              // for the money follows whatever they did with the old one.
              onHttpResponse(command, outcome, text, request);
              if (outcome == HttpErrorType::SUCCESSED)
                  askAgainAfterAnOldTotal(command, text);
          }})) {
    core::listen<message::loginserver>(*this, [this](const message::loginserver&) { sendWaitingReports(); });
}

bool HttpModule::execute(WebCommand command, const Json& data, Earlier earlier) {
    // The epoch is noted before sending, so a change of money while the request is under way shows
    // up as a difference.
    m_sentInEpoch[command] = m_moneyEpoch;
    return m_httpManager.execute(command, data, earlier);
}

void HttpModule::askAgainAfterAnOldTotal(WebCommand command, const std::string& text) {
    const auto sent = m_sentInEpoch.find(command);
    // Sent in epoch 4 and answered in epoch 5, an answer may hold a total from before the change.
    // If it is valid and carries "money", the balance is asked for again. That request notes epoch
    // 5 itself, so the asking ends once the epoch holds still.
    if (sent == m_sentInEpoch.end() || sent->second == m_moneyEpoch)
        return;
    const WebAnswer answer{.command = command, .isSuccess = true, .envelope = Json::parse(text)};
    if (answer.ok() && answer.data()["money"].toInt64())
        execute(WebCommand::GET_USER_MONEY);
}

void HttpModule::reportWhenReady(WebCommand command, const Json& data) {
    // Keep lets reports of the same command run side by side; with Drop, a second report would
    // silence the answer to the first.
    if (m_httpManager.getConfigMap().contains(command) && !MyUserData().getSessionId().empty())
        execute(command, data, Earlier::Keep);
    else
        m_waiting.emplace_back(command, data);
}

void HttpModule::sendWaitingReports() {
    // The queue is emptied before the walk because reportWhenReady may append to it again when a
    // report still has to wait.
    for (auto& [command, data] : std::exchange(m_waiting, {}))
        reportWhenReady(command, data);
}

void HttpModule::setGateway(WebCommand command, int gameId) {
    HttpConfigMap& table = m_httpManager.getConfigMap();
    // The game id takes the place of the url, and urlOrganizer turns it into that game's gateway
    // when the command is next executed. A command without a row is ignored.
    if (const auto row = table.find(command); row != table.end())
        row->second.url = std::to_string(gameId);
}

bool HttpModule::executeDirect(WebCommand command, const std::string& address, const Json& data) {
    return m_httpManager.executeDirect(command, address, data);
}

void HttpModule::initUrlConfig() {
    HttpConfigMap table = webCommandTable(settings(), phpManager().getGame(), hallConfig().getDomain());
    // A host set in m_hostUrl replaces the address of these three commands only. This is done on
    // the local table, before the manager takes it over.
    if (!m_hostUrl.empty()) {
        for (const WebCommand command :
             {WebCommand::LOGIN_PHP, WebCommand::REGISTER_SECURITY_CODE_PHP, WebCommand::FORGOT_PASSWORD_PHP})
            table[command].url = m_hostUrl;
    }
    m_httpManager.setConfigMap(std::move(table));
    // Reports may have been waiting just for the table; those that still lack a session go back
    // into the queue.
    sendWaitingReports();
}

std::string HttpModule::addressOf(WebCommand command) {
    const HttpConfigMap& table = m_httpManager.getConfigMap();
    const auto row = table.find(command);
    // Uses the same rules as a real request, so the result is the address that execute would use
    // now; a command without a row gives an empty string.
    return row == table.end() ? std::string() : urlOrganizer(row->second);
}

} // namespace hall
