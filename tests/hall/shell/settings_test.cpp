/*
 * Checks how settings are read from JSON: later files are laid over earlier ones, addresses are
 * completed at the end, and a bad file is refused with a message that names the key or the byte.
 */
#include "hall/settings.h"

#include <gmock/gmock.h>

namespace hall {
namespace {

TEST(SettingsTest, ASecondFileReplacesOnlyItsKeysAndTheServerFillsEveryAddress) {
    Settings settings;
    settings.read(R"({"versionCode": 3, "loginUrl": "{server}/login", "devServers": {"urls": ["a", "b"]}})");
    // A list is replaced as a whole: "a" and "b" are gone, not joined by the new address.
    settings.read(R"({"server": "http://example.test/", "devServers": {"urls": ["{server}/web/"]}})");
    // Comes after all the reading, so the server of the second file also fills the address from
    // the first. The slash at its end is not doubled in "/login".
    settings.resolveServer();

    EXPECT_EQ(settings.versionCode, 3);
    EXPECT_EQ(settings.loginUrl, "http://example.test/login");
    EXPECT_THAT(settings.devServers.urls, testing::ElementsAre("http://example.test/web/"));
}

TEST(SettingsTest, ABadFileNamesTheKey) {
    // Bytes are counted from 1, and an error is placed at the last byte of the offending token: in
    // the case with "a" "b", byte 18 is the quote that closes "b". The case with zero bytes gives
    // its length, as a plain literal would end at the first of them.
    const std::pair<std::string_view, const char*> cases[] = {
        {R"({"sever": ""})", R"("sever" is not a setting)"},
        {R"({"LOCAL_NET": 1})", R"("LOCAL_NET" must be true or false)"},
        {R"({"versionCode": 1.5})", R"("versionCode" must be a whole number)"},
        {R"({"editions": {}})", R"("editions" must be a list)"},
        {R"({"testServers": {"gates": [{}, {"port": "80"}]}})", R"("testServers.gates[1].port" must be)"},
        {R"({"server": "example.test"})", R"("server" must begin with)"},
        {R"({"server": )", "not a JSON object: the JSON ends after 11 bytes, before it is complete"},
        {R"({"server": "a" "b"})", "not a JSON object: malformed JSON at byte 18"},
        {std::string_view("\x1f\x8b\x08\0\0\0", 6), "not a JSON object: malformed JSON at byte 1"},
        {R"({"versionCode": 1e400})", "not a JSON object: a number too large to hold at byte 21"},
        {R"({"versionCode": 3000000000})", R"("versionCode" is too large: at most 2147483647)"},
        {R"({"testServers": {"gates": [{"port": 99999999999999999999}]}})",
         R"("testServers.gates[0].port" is too large)"},
        {R"({"versionCode": -1})", R"("versionCode" must be a whole number that is not negative)"},
        {"5", "not a JSON object: it is a number alone"},
        {"null", "not a JSON object: it is null alone"},
        {R"("x")", "not a JSON object: it is a text alone"},
        {"[]", "not a JSON object: it is a list"},
        {R"({"packageName": "../../x"})", R"("packageName" must be a plain name)"},
        {R"({"packageName": "com/x"})", R"("packageName" must be a plain name)"},
        {R"({"editions": [{"packageName": "a"}, {"packageName": ".."}]})", R"("editions[1].packageName" must be)"},
    };
    // The 200 brackets are balanced, so the depth alone is at fault.
    const std::string deep = R"({"editions": )" + std::string(200, '[') + std::string(200, ']') + "}";
    EXPECT_THAT([&] { Settings().read(deep); },
                testing::ThrowsMessage<SettingsError>(testing::HasSubstr("not a JSON object: JSON nested too deeply")));
    for (const auto& badFile : cases) {
        // Each case starts from fresh settings and compares only part of the message.
        EXPECT_THAT([&] { Settings().read(badFile.first); },
                    testing::ThrowsMessage<SettingsError>(testing::HasSubstr(badFile.second)));
    }
}

} // namespace
} // namespace hall
