/*
 * Answers the hall's native calls on a desktop. The constructor fills a table from call key to
 * handler and hooks named entries into the engine's native layer; the destructor unhooks them. A
 * call arrives as a key and a parameter text in the engine's stores, and onCall reads both and
 * runs the handler. A handler can reply at once through setResult, which leaves the result in the
 * stores, or later through answer, which queues a store write for the answer entry. Simulated
 * services get their outcome from simulate, either fixed by the settings or chosen by the player.
 */
#include "phone/phone.h"

#include "base/digest.h"
#include "base/files.h"
#include "base/log.h"
#include "base/url.h"
#include "base/zip.h"
#include "engine/io.h"
#include "phone/native_protocol.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

extern char** environ;

namespace phone {

namespace {

// 16 << 20 is 16,777,216 bytes, the ceiling for what expand unpacks, since a short compressed text
// can grow to an enormous one.
constexpr std::size_t kMostExpandedText = std::size_t{16} << 20;

/// Opens the address in the desktop's browser: one argument, no shell, so nothing in it is ever a command.
void openInBrowser(const std::string& url) {
    const char* program = "xdg-open";
    // The argument list has to be mutable and end in a null pointer, hence the casts and the last
    // element. The pointers borrow from url, which outlives the spawn call.
    std::vector<char*> arguments{const_cast<char*>(program), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, nullptr, nullptr, arguments.data(), environ) != 0)
        base::log::warn("phone: no browser to open a link with");
}

} // namespace

Phone::Phone(engine::Engine& engine, AppInfo app) : m_engine(engine), m_app(std::move(app)) {
    // The key is handed to the handler as well, so one method can be entered under two keys, as
    // openWeb and appUpdate are, and still tell which was called.
    m_handlers = {
        {std::string(kGetInitValue), &Phone::initValue},
        {"GetNetAvaliable", &Phone::netAvailable},
        {"getNetworkType", &Phone::networkType},
        {"getLocation", &Phone::location},
        {"getPermission", &Phone::permission},
        {"getStartWay", &Phone::startWay},
        {std::string(kOpenLink), &Phone::openLink},
        {"ReportLuaError", &Phone::reportError},
        {std::string(kCompressString), &Phone::compress},
        {std::string(kUnCompressString), &Phone::expand},
        {"Exit", &Phone::exit},
        {"isFileExist", &Phone::fileExists},
        {"deleteFile", &Phone::deleteFile},
        {"getFileMD5", &Phone::fileMd5},
        {"getAllUpdateFile", &Phone::updateFiles},
        {"backupScripts", &Phone::backupScripts},
        {"updateGameFinish", &Phone::updateGameFinish},
        {std::string(kDownloadFile), &Phone::downloadFile},
        {std::string(kUnzip), &Phone::unzip},
        {std::string(kDownloadImage), &Phone::downloadImage},
        {std::string(kUnzipGame), &Phone::unzipGame},
        {std::string(kRenameImage), &Phone::renameImage},
        {std::string(kClientId), &Phone::pushClientId},
        {std::string(kLogin), &Phone::facebookLogin},
        {std::string(kGetFbFriend), &Phone::facebookFriends},
        {std::string(kInviteFbFriend), &Phone::facebookInvite},
        {std::string(kShare), &Phone::share},
        {std::string(kShareToMessenger), &Phone::shareToMessenger},
        {"isMessengerExist", &Phone::messengerExists},
        {std::string(kTakePhoto), &Phone::takePhoto},
        {std::string(kPickPhoto), &Phone::pickPhoto},
        {std::string(kUploadImage), &Phone::uploadImage},
        {std::string(kUploadHeadImage), &Phone::uploadHeadImage},
        {std::string(kUploadFeedbackImage), &Phone::uploadFeedbackImage},
        {std::string(kOpenWeb), &Phone::openWeb},
        {std::string(kOpenRule), &Phone::openWeb},
        {std::string(kCloseRule), &Phone::closeRule},
        {std::string(kActivity), &Phone::activityPage},
        {std::string(kUpdateByLocal), &Phone::appUpdate},
        {std::string(kCheckPackByLocal), &Phone::appUpdate},
        {std::string(kPay), &Phone::pay},
        {"checkUnfinishIAP", &Phone::checkUnfinished},
        {"consumeProduct", &Phone::consumeProduct},
        {"IosPayResultCallback", &Phone::finishTransaction},
    };
    // These callbacks hold a bare this, which is why the destructor has to take them out again.
    // The engine must outlive the Phone, because the destructor still reaches into it.
    m_engine.io().native.setMethod(std::string(kNativeEntry), [this] { onCall(); });
    m_engine.io().native.setMethod(std::string(kReadUrl), [this] { readUrl(); });
    m_engine.io().native.setMethod(std::string(kCommonEvent), [this] { commonEvent(); });
    m_engine.io().native.setMethod(std::string(kDownloadImageFile), [this] { downloadImageFile(); });
}

Phone::~Phone() {
    m_engine.io().native.setMethod(std::string(kNativeEntry), {});
    m_engine.io().native.setMethod(std::string(kReadUrl), {});
    m_engine.io().native.setMethod(std::string(kCommonEvent), {});
    m_engine.io().native.setMethod(std::string(kDownloadImageFile), {});
    // Queued answers hold this too, so they are dropped before the object goes; one that ran later
    // would write through a dead pointer.
    m_engine.io().native.dropAnswers();
}

void Phone::onCall() {
    engine::Stores& stores = m_engine.io().stores;
    // The call names itself in one shared slot, and the parameter lies in a second slot named
    // after that key, so the key must be read first. An absent value becomes the empty text.
    const std::string key = stores.getString(kLuaCallEvent, kLuaCallEvent).value_or("");
    const std::string text = stores.getString(key, parameterKey(key)).value_or("");
    const base::Json parsed = base::Json::parse(text);
    // A few keys take plain text, such as the store transaction to finish.
    const base::Json parameter = parsed.exists() ? parsed : base::Json(text);
    const auto handler = m_handlers.find(key);
    if (handler == m_handlers.end())
        logOnly(key, parameter);
    else
        (this->*handler->second)(key, parameter);
}

void Phone::answer(const std::string& key, const base::Json& body) {
    // The body is turned into text now, but the stores are written when the answer entry runs.
    // Answers share the kLuaCallEvent slot, so writing at once would let a second queued answer
    // overwrite the first one's key.
    m_engine.io().native.answer(engine::Native::kAnswerEntry,
                                [this, key, text = body.dump()] { writeAnswer(key, text); });
}

void Phone::answerFailed(const std::string& key) {
    m_engine.io().native.answer(engine::Native::kAnswerEntry, [this, key] { writeAnswer(key, std::nullopt); });
}

void Phone::writeAnswer(const std::string& key, const std::optional<std::string>& text) {
    engine::Stores& stores = m_engine.io().stores;
    stores.setString(kLuaCallEvent, kLuaCallEvent, key);
    // On failure no text is written, so a text from an earlier answer may remain under the key;
    // kCallResult is what tells the two cases apart.
    stores.setInt(key, kCallResult, text ? kCallSucceeded : kCallFailed);
    if (text)
        stores.setString(key, resultKey(key), *text);
}

void Phone::setResult(const std::string& key, const base::Json& result) {
    engine::Stores& stores = m_engine.io().stores;
    // There are two kinds of result, text and integer. A dictionary would fall into the integer
    // branch, so handlers such as initValue and compress pass dump() instead of the object.
    if (result.isText())
        stores.setString(key, resultKey(key), result.asText());
    else
        stores.setInt(key, resultKey(key), result.asInt64());
}

void Phone::initValue(const std::string& key, const base::Json& /*parameter*/) {
    engine::Io& io = m_engine.io();
    const base::Json values{
        {"packageName", m_app.packageName},
        {"appname", m_app.name},
        {"version_code", m_app.versionCode},
        {"version_name", m_app.versionName},
        {"device_id", io.secrets.deviceId()},
        {"files_path", io.paths.profile()},
        {"res_path", io.paths.data()},
        {"modelName", "Linux"},
        {"net", m_app.device.network},
        {"lang", "th"},
        {"country", "TH"},
        {"rat", fmt::format("{}x{}", m_engine.screen().width, m_engine.screen().height)},
    };
    setResult(key, values.dump());
}

void Phone::netAvailable(const std::string& key, const base::Json& /*parameter*/) {
    // Everything but "none" counts as connected, so a name such as "ethernet" gives 1 here while
    // networkType gives 0 for it.
    setResult(key, m_app.device.network == "none" ? 0 : 1);
}

void Phone::networkType(const std::string& key, const base::Json& /*parameter*/) {
    const std::string& network = m_app.device.network;
    setResult(key, network == "wifi" ? kNetWifi : network == "mobile" ? kNetMobile : 0);
}

void Phone::location(const std::string& key, const base::Json& /*parameter*/) {
    setResult(key, m_app.device.location);
}

void Phone::permission(const std::string& key, const base::Json& parameter) {
    const bool refused = std::ranges::count(m_app.device.refused, parameter["permission"].asText()) > 0;
    setResult(key, refused ? "refused" : "success");
}

void Phone::startWay(const std::string& key, const base::Json& /*parameter*/) {
    setResult(key, m_app.device.startWay);
}

void Phone::openLink(const std::string& /*key*/, const base::Json& parameter) {
    const std::string url = parameter["url"].asText();
    // Notices and pages from the server name links too: nothing but a web address reaches the system.
    if (!base::isWebUrl(url)) {
        base::log::warn("phone: a link that is not a web address is not opened");
        return;
    }
    m_openedLinks.push_back(url);
    if (m_opensLinks)
        openInBrowser(url);
}

void Phone::reportError(const std::string& /*key*/, const base::Json& parameter) {
    const std::string file = m_engine.io().paths.folder(engine::Folder::Log) + "errors.txt";
    const std::string line = base::log::redact(parameter["faultInfo"].asText()) + "\n";
    if (!base::appendToFile(file, line))
        base::log::warn("phone: the error report could not be written");
}

void Phone::compress(const std::string& key, const base::Json& parameter) {
    // Compressed bytes are not valid text, so they are base64-encoded before going into the JSON
    // reply; expand undoes the two steps in the opposite order.
    const std::string packed = base::base64::encode(base::zlib::compress(parameter["content"].asText()));
    setResult(key, base::Json{{"flag", 1}, {"result", packed}}.dump());
}

void Phone::expand(const std::string& key, const base::Json& parameter) {
    const auto expanded = base::zlib::expand(base::base64::decode(parameter["content"].asText()), kMostExpandedText);
    // The flag, not the result text, tells whether it worked: expanded.bytes is passed on in
    // either case.
    const bool ok = expanded.fault == base::zlib::Fault::None;
    setResult(key, base::Json{{"flag", ok ? 1 : 0}, {"result", expanded.bytes}}.dump());
}

void Phone::exit(const std::string& /*key*/, const base::Json& /*parameter*/) {
    m_engine.quit();
}

std::optional<Outcome> outcomeNamed(std::string_view name) {
    if (name == "succeed")
        return Outcome::Succeed;
    if (name == "fail")
        return Outcome::Fail;
    if (name == "cancel")
        return Outcome::Cancel;
    // "ask" lands here like every unknown word, so a mistyped outcome makes simulate ask the
    // player instead of picking an end.
    return std::nullopt;
}

void Phone::simulate(const Simulated& what, Choice then) {
    auto fixed = outcomeNamed(m_app.device.outcome);
    if (!fixed && !m_asker) {
        base::log::warn("phone: nobody to ask how a simulated service ends");
        fixed = Outcome::Fail;
    }
    base::log::info("phone: a simulated service: {}", fixed ? m_app.device.outcome : "the player chooses");
    if (fixed) {
        // With a fixed outcome, then runs before simulate returns; with the asker it may run much
        // later. Callers have to cope with both orders.
        then(*fixed);
        return;
    }
    // The weak pointer expires with the member m_life, so a choice made after the Phone is gone
    // does not run then, which may refer to the object.
    m_asker(what, [alive = std::weak_ptr<const int>(m_life), then = std::move(then)](Outcome outcome) {
        if (alive.lock())
            then(outcome);
    });
}

void Phone::logOnly(const std::string& key, const base::Json& /*parameter*/) {
    // Adverts, analytics, the automatic app-update check and the rest have no counterpart on a desktop. The
    // parameter may hold a token: not logged.
    base::log::info("phone: {} noted", key);
}

} // namespace phone
