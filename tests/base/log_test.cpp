/*
 * Checks that secrets are masked in log lines, both by the name that precedes a value and by
 * values announced beforehand. The second way needs keepSecret to be called before the line is
 * logged.
 */
#include "base/log.h"

#include "base/url.h"

#include <gmock/gmock.h>

namespace base::log {
namespace {

TEST(Log, MasksWhatFollowsASecretName) {
    // spin stays readable although it ends in pin. A value ends where its notation ends it: the
    // escaped quote belongs to the JSON text, and %26 is an encoded ampersand inside the form
    // value, so neither may cut the mask short.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"sesskey":"a\"b c","mid":7})", R"({"sesskey":"***","mid":7})"},
        {R"({"pin_no": 1234, "spin": 3})", R"({"pin_no": ***, "spin": 3})"},
        {R"({"data":"{\"accessToken\":\"abc\",\"id\":1}"})", R"({"data":"{\"accessToken\":\"***",\"id\":1}"})"},
        {"GET /a?access_token=abc&page=2", "GET /a?access_token=***&page=2"},
        {"    [\"password\"] = two words;\n[\"id\"] = 1;", "    [\"password\"] = ***;\n[\"id\"] = 1;"},
        {"DEBUG--device_id: 00ff ", "DEBUG--device_id: ***"},
        {"api=" + urlEncode(R"({"sesskey":"k 1","lid":2})"), "api=%7B%22sesskey%22%3A%22***%22%2C%22lid%22%3A2%7D"},
        {"token=ab%26cd&x=1", "token=***&x=1"},
        {"the token expired, 100% sure %4", "the token expired, 100% sure %4"},
        {"pin=", "pin="},
    };
    for (const auto& [line, masked] : cases)
        EXPECT_EQ(redact(line), masked);
}

TEST(Log, MasksAnAnnouncedSecretAnywhere) {
    const Capture capture;
    keepSecret("k3y-9");
    keepSecret("k3y-9/longer");
    // The last argument looks like a format itself and must come out unchanged.
    info("got {} and {}, then {}", "k3y-9/longer", urlEncode("k3y-9"), "{} %s");
    EXPECT_THAT(capture.lines(), testing::ElementsAre("got *** and ***, then {} %s"));
}

} // namespace
} // namespace base::log
