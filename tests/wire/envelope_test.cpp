/*
 * Pins the form encoding of a request envelope, its signature and the way back. toForm() packs the
 * members as JSON into the single form field api, with sig as the last member. The exact-bytes
 * test fixes that text, while the others decode it through membersOf() and look at single members.
 * fromForm() closes the circle by taking a body apart again.
 */
#include "wire/envelope.h"

#include "base/strings.h"
#include "base/url.h"

#include <gtest/gtest.h>

namespace {

using base::Json;
using wire::Envelope;

Json membersOf(const Envelope& envelope) {
    return Json::parse(base::decodeForm(envelope.toForm(false))["api"]);
}

// The parameter value contains + and =, so it also tests the escaping: a bare + in a form would
// decode to a space.
Envelope login() {
    return {"", 103, 2, "1.2.1", "", "", {{"sig_sitemid", "YWI+Yw=="}}};
}

TEST(Envelope, ARequestIsExactlyTheseBytes) {
    // The channel is empty here, and the expected body has no member for it.
    const Envelope envelope{"k1", 108, 2, "1.2", "", "Task.getReward", {{"tid", 7}, {"n", "a ก"}}};
    const std::string body = "api=%7B%22sesskey%22%3A%22k1%22%2C%22sid%22%3A108%2C%22lid%22%3A2%2C"
                             "%22version%22%3A%221%2E2%22%2C%22method%22%3A%22Task%2EgetReward%22%2C"
                             "%22game%5Fparam%22%3A%7B%22tid%22%3A7%2C%22n%22%3A%22a+%E0%B8%81%22%7D%2C"
                             "%22sig%22%3A%22d751713988987e9331980363e24189ce%22%7D";
    EXPECT_EQ(envelope.toForm(false), body);
    // The demo flag is a form field of its own beside api, so it leaves the JSON and its signature
    // unchanged.
    EXPECT_EQ(envelope.toForm(true), body + "&demo=1");
}

TEST(Envelope, TheLoginHasNoMethodAndSignsItsRawMemberId) {
    EXPECT_EQ(membersOf(login()), Json::parse(R"({"sesskey": "", "sid": 103, "lid": 2, "version": "1.2.1",
        "game_param": {"sig_sitemid": "YWI+Yw=="}, "sig": "0dfa3b77b4bf6c27e59eec3f0b01fc4d"})"));
}

TEST(Envelope, OnlySigMembersAreSignedInKeyOrderAtAnyDepth) {
    // A key counts only if it starts with sig_, which rules out sig and signal. In the second case
    // a sorts before sig_b, so the nested sig_x comes first. An object under a sig_ key adds
    // nothing, and list elements keep their own order.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sig": "x", "signal": 1})", "[]"},
        {R"({"sig_b": "q", "a": {"sig_x": 1}})", "[&sig_x=1&sig_b=q]"},
        {R"({"sig_a": {"plain": 1}})", "[]"},
        {R"({"list": [{"sig_z": true}, {"sig_y": 2.5}]})", "[&sig_z=true&sig_y=2.5]"},
    };
    for (const auto& [record, text] : cases)
        EXPECT_EQ(wire::joins(Json::parse(record)), text) << record;
}

TEST(Envelope, TheMethodDecidesWhereItAndItsParametersTravel) {
    struct Case {
        const char* method;
        const char* key;
        bool named;
    };
    for (const Case& each :
         {Case{"Feedback.mGetFeedback", "param", true}, Case{"Feedback.sendFeedback", "param", true},
          Case{"Feedback.mCloseTicket", "game_param", true}, Case{"Feedback.mPostScore", "game_param", true},
          Case{"pay#payconf", "game_param", false}}) {
        const Json members = membersOf({"k", "108", 1, "1", "x_108", each.method, {{"a", 1}}});
        EXPECT_EQ(members[each.key]["a"], 1) << each.method;
        // The parameters travel in exactly one of the two containers.
        EXPECT_NE(members.has("param"), members.has("game_param")) << each.method;
        EXPECT_EQ(members.has("method"), each.named) << each.method;
        // The sid keeps the type it was given: a string here, a number in login().
        EXPECT_EQ(members["sid"], "108");
        EXPECT_EQ(members["channel"], "x_108");
    }
}

TEST(Envelope, IsReadBackOnlyWithItsOwnSignature) {
    const std::string body = login().toForm(true);
    EXPECT_EQ(Envelope::fromForm(body).value().param["sig_sitemid"], "YWI+Yw==");
    // The first body is still well formed but no longer matches its signature; the second breaks
    // off inside an escape; the third is empty.
    for (const std::string& bad : {base::replaceAll(body, "YWI", "ZZZ"), body.substr(0, 40), std::string()})
        EXPECT_FALSE(Envelope::fromForm(bad)) << bad;
}

} // namespace
