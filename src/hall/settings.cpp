/*
 * Loads the settings from JSON text and fills in the server's address. Each record has one fields
 * function that pairs its JSON keys with its members, and two visitors walk those pairs: Reader
 * checks and stores the values, ServerResolver replaces the "{server}" placeholder in the texts.
 * Settings::read must run before resolveServer, which works on the texts that were read. A value
 * that does not fit ends the reading with a SettingsError that names its path.
 */
#include "hall/settings.h"

#include "base/json.h"
#include "base/strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace hall {

namespace {

using base::Json;

// Each record names its keys once, for whatever walks it.

void fields(GateSetting& gate, auto&& visit) {
    visit("ip", gate.ip);
    visit("port", gate.port);
}

void fields(ServerSetting& servers, auto&& visit) {
    visit("gates", servers.gates);
    visit("urls", servers.urls);
}

void fields(EditionSetting& edition, auto&& visit) {
    visit("androidId", edition.androidId);
    visit("iosId", edition.iosId);
    visit("packageName", edition.packageName);
    visit("inHousePackageName", edition.inHousePackageName);
    visit("appStoreId", edition.appStoreId);
    visit("fanPage", edition.fanPage);
    visit("shareLink", edition.shareLink);
}

void fields(phone::DeviceSetting& device, auto&& visit) {
    visit("network", device.network);
    visit("location", device.location);
    visit("refused", device.refused);
    visit("startWay", device.startWay);
    visit("pushToken", device.pushToken);
    visit("outcome", device.outcome);
    visit("downloadSpeed", device.downloadSpeed);
}

// A member that is not listed here can be neither read nor resolved, and its key in the file is
// refused as unknown. A listed key that the file leaves out keeps the member's present value.
void fields(Settings& settings, auto&& visit) {
    visit("server", settings.server);
    visit("LOCAL_NET", settings.localNet);
    visit("packageName", settings.packageName);
    visit("appName", settings.appName);
    visit("versionCode", settings.versionCode);
    visit("versionName", settings.versionName);
    visit("adChannel", settings.adChannel);
    visit("editions", settings.editions);
    visit("socketName", settings.socketName);
    visit("protocolVersion", settings.protocolVersion);
    visit("protocolSubversion", settings.protocolSubversion);
    visit("normalServers", settings.normalServers);
    visit("testServers", settings.testServers);
    visit("devServers", settings.devServers);
    visit("loginUrl", settings.loginUrl);
    visit("testLoginUrl", settings.testLoginUrl);
    visit("intranetHallHost", settings.intranetHallHost);
    visit("testHallHost", settings.testHallHost);
    visit("netConfigUrl", settings.netConfigUrl);
    visit("siteListUrl", settings.siteListUrl);
    visit("oauthUrl", settings.oauthUrl);
    visit("updateHost", settings.updateHost);
    visit("testUpdateHost", settings.testUpdateHost);
    visit("updateSalt", settings.updateSalt);
    visit("pictureHost", settings.pictureHost);
    visit("feedbackUrl", settings.feedbackUrl);
    visit("FEEDBACK_GAME", settings.feedbackGame);
    visit("uploadSuffix", settings.uploadSuffix);
    visit("crashReportHost", settings.crashReportHost);
    visit("voicePackHost", settings.voicePackHost);
    visit("ACTIVITY_APPID", settings.activityAppId);
    visit("ACTIVITY_SECRET_KEY", settings.activitySecretKey);
    visit("ACTIVITY_URL", settings.activityUrl);
    visit("testActivityUrl", settings.testActivityUrl);
    visit("activityPageUrl", settings.activityPageUrl);
    visit("testActivityPageUrl", settings.testActivityPageUrl);
    visit("phone", settings.phone);
}

/// One value of the file, with the path of keys that leads to it.
class Reader {
public:
    // Holds a reference to the value, so the parsed document must outlive the reader.
    Reader(const Json& value, std::string path) : m_value(value), m_path(std::move(path)) {}

    void into(std::string& text) const {
        require(m_value.isText(), "a text");
        text = m_value.asText();
    }

    void into(bool& flag) const {
        require(m_value.isBool(), "true or false");
        flag = m_value.asBool();
    }

    void into(int& number) const {
        constexpr int kLargest = std::numeric_limits<int>::max();
        // A whole number past 64 bits arrives as a real.
        const bool whole = m_value.kind() == Json::Kind::Integer ||
                           (m_value.kind() == Json::Kind::Real && m_value.asDouble() == std::trunc(m_value.asDouble()));
        // Checked first so that 3000000000 is reported as too large. Values such as 2.5 and -1
        // pass on to the next check and get its message.
        if (whole && m_value.asDouble() > kLargest)
            throw SettingsError(fmt::format("\"{}\" is too large: at most {}", m_path, kLargest));
        require(m_value.kind() == Json::Kind::Integer && m_value.asInt64() >= 0, "a whole number that is not negative");
        // The value now lies between 0 and the largest int, so the conversion cannot overflow.
        number = m_value.asInt();
    }

    template <class T>
    void into(std::vector<T>& list) const {
        require(m_value.isArray(), "a list");
        // The file's list replaces the present one, with no merging: an empty array leaves an
        // empty list.
        list.assign(m_value.size(), {});
        for (std::size_t i = 0; i < list.size(); ++i)
            Reader(m_value[i], fmt::format("{}[{}]", m_path, i)).into(list[i]);
    }

    template <class Record>
    void into(Record& record) const {
        require(m_value.isObject(), "an object");
        // Walks the file's members rather than the record's, which is how an unknown key is
        // noticed.
        for (const auto& member : m_value.members()) {
            // The document itself has an empty path, so a top-level key gets no leading dot.
            // Deeper ones read like "editions[1].packageName".
            const std::string path = m_path.empty() ? member.key : fmt::format("{}.{}", m_path, member.key);
            bool known = false;
            // The visitor is called for every key of the record, but only the matching member is
            // read. Its type then selects the fitting into.
            fields(record, [&](std::string_view key, auto& field) {
                if (key == member.key) {
                    Reader(member.value, path).into(field);
                    known = true;
                }
            });
            if (!known)
                throw SettingsError(fmt::format("\"{}\" is not a setting", path));
        }
    }

private:
    void require(bool satisfied, std::string_view expected) const {
        if (!satisfied)
            throw SettingsError(fmt::format("\"{}\" must be {}", m_path, expected));
    }

    const Json& m_value;
    std::string m_path;
};

struct ServerResolver {
    // A copy of the address, because the walk also visits the settings' own "server" member and
    // rewrites it in place.
    std::string server;

    // Flags and numbers hold no placeholder. Without these two overloads they would fall to the
    // record template, which needs a fields function for them.
    void operator()(std::string_view, bool&) const {}
    void operator()(std::string_view, int&) const {}
    void operator()(std::string_view, std::string& text) const { text = base::replaceAll(text, "{server}", server); }

    template <class T>
    void operator()(std::string_view key, std::vector<T>& list) const {
        for (T& item : list)
            (*this)(key, item);
    }

    // Goes down into nested records with the same visitor, so texts inside editions and server
    // lists are resolved too.
    template <class Record>
    void operator()(std::string_view, Record& record) const {
        fields(record, *this);
    }
};

/// A package's name becomes part of the paths of its pictures, so it may not lead anywhere.
bool isPlainName(std::string_view name) {
    const auto plain = [](char letter) {
        // isalnum is undefined for negative values, which a plain char can have for letters
        // outside ASCII, hence the cast.
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '.' || letter == '_' || letter == '-';
    };
    // "a.b_c-1" passes, while ".a", "a..b" and "a/b" do not. An empty name passes as well, so a
    // package name may be left out.
    return std::ranges::all_of(name, plain) && !name.starts_with('.') && name.find("..") == std::string_view::npos;
}

void requirePlainName(std::string_view path, std::string_view name) {
    if (!isPlainName(name))
        throw SettingsError(fmt::format("\"{}\" must be a plain name, of letters, digits, dots, - and _", path));
}

} // namespace

void Settings::read(std::string_view jsonText) {
    // Preset for text that parses but is not an object.
    std::string error = "it is a list";
    const Json document = Json::parse(jsonText, &error);
    if (!document.isObject())
        throw SettingsError(fmt::format("not a JSON object: {}", error));
    // Stores straight into this object, so when a later value throws, the earlier ones have
    // already been changed.
    Reader(document, "").into(*this);
    requirePlainName("packageName", packageName);
    for (std::size_t i = 0; i < editions.size(); ++i)
        requirePlainName(fmt::format("editions[{}].packageName", i), editions[i].packageName);

    // An empty server is accepted; the prefix is required only when one is given.
    if (!server.empty() && !server.starts_with("http://") && !server.starts_with("https://"))
        throw SettingsError(R"("server" must begin with http:// or https://)");
}

void Settings::resolveServer() {
    // Drops every trailing slash, so that "{server}/login" does not end up with two slashes in the
    // middle.
    while (server.ends_with('/'))
        server.pop_back();
    fields(*this, ServerResolver{server});
}

} // namespace hall
