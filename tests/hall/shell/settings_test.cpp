#include "hall/settings.h"

#include <gmock/gmock.h>

namespace hall {
namespace {

TEST(SettingsTest, ASecondFileReplacesOnlyItsKeysAndTheServerFillsEveryAddress) {
    Settings settings;
    settings.read(R"({"versionCode": 3, "loginUrl": "{server}/login", "devServers": {"urls": ["a", "b"]}})");
    settings.read(R"({"server": "http://example.test/", "devServers": {"urls": ["{server}/web/"]}})");
    settings.resolveServer();

    EXPECT_EQ(settings.versionCode, 3);
    EXPECT_EQ(settings.loginUrl, "http://example.test/login");
    EXPECT_THAT(settings.devServers.urls, testing::ElementsAre("http://example.test/web/"));
}

TEST(SettingsTest, ABadFileNamesTheKey) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sever": ""})", R"("sever" is not a setting)"},
        {R"({"LOCAL_NET": 1})", R"("LOCAL_NET" must be true or false)"},
        {R"({"versionCode": 1.5})", R"("versionCode" must be a whole number)"},
        {R"({"editions": {}})", R"("editions" must be a list)"},
        {R"({"testServers": {"gates": [{}, {"port": "80"}]}})", R"("testServers.gates[1].port" must be)"},
        {R"({"server": "example.test"})", R"("server" must begin with)"},
        {R"({"server": )", "not a JSON object: malformed JSON"},
        {"5", "not a JSON object: it is a number alone"},
        {"null", "not a JSON object: it is null alone"},
        {R"("x")", "not a JSON object: it is a text alone"},
        {"[]", "not a JSON object: it is a list"},
        {R"({"packageName": "../../x"})", R"("packageName" must be a plain name)"},
        {R"({"packageName": "com/x"})", R"("packageName" must be a plain name)"},
        {R"({"editions": [{"packageName": "a"}, {"packageName": ".."}]})", R"("editions[1].packageName" must be)"},
    };
    for (const auto& badFile : cases) {
        EXPECT_THAT([&] { Settings().read(badFile.first); },
                    testing::ThrowsMessage<SettingsError>(testing::HasSubstr(badFile.second)));
    }
}

} // namespace
} // namespace hall
