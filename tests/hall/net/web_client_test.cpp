/*
 * Follows web requests from the hall's HTTP module to the sandbox's web service and back as
 * WebAnswer events. WebClientTest points one command at an echo path, so bodies lists what reached
 * the server and reports lists what the hall was told. Server commands delay or spoil a reply and
 * are given before the request is sent. The login tests take the same path through the login
 * screen, and the last test replays whole logins under a seed.
 */
#include "base/log.h"
#include "core/game_string.h"
#include "core/logging.h"
#include "hall/data/hall_config.h"
#include "hall/net/http_module.h"
#include "hall/net/net_test.h"
#include "hall/net/socket_mgr.h"
#include "hall/net/web_command_table.h"
#include "hall/settings.h"

namespace hall {
namespace {

using enum WebCommand;
using testing::ElementsAre;
using testing::IsEmpty;

/// Sends numbered requests of one command to a path that echoes the number, and lists what is reported.
class WebClientTest : public support::NetTest {
protected:
    explicit WebClientTest(engine::Platform platform = engine::Platform::Android) : NetTest(platform) {
        sandboxServer().http.add("/echo", sandbox::Service::Web, "echo", [this](const sandbox::HttpRequest& request) {
            bodies.push_back(request.body);
            const Json number = wire::Envelope::fromForm(request.body).value().param["n"];
            return sandbox::HttpResponse{sandbox::HttpResponse::Ok, Json{{"code", 1}, {"data", number}}.dump()};
        });
        reachLobby();
        // The address of kEcho is the game list key "1009", so this entry is what sends its
        // requests to the echo path.
        MyUserData().setGameList({{"1009", {.gateway = sandboxServer().http.url("/echo")}}});
        onAnswer(core::runtime().owner(), kEcho, [this](const WebAnswer& answer) {
            reports.push_back(answer.isSuccess ? answer.data().asText("unreadable") : answer.failure);
        });
    }

    void send(int number, Earlier earlier, base::Millis delay = 0ms) {
        // Set before the request goes out, and used up by it: in
        // ARetryFromTheTimeOutHandlerIsReported the retry is answered well before the sixty
        // seconds set for the first request.
        server("delay echo " + std::to_string(delay.count()));
        httpModule().execute(kEcho, {{"n", number}}, earlier);
        step();
    }

    static std::string timedOut() { return *core::GameString::get("netWorkTimeout"); }

    static constexpr WebCommand kEcho = GET_DEALER_ROOM_LIST;
    std::vector<std::string> bodies;
    std::vector<std::string> reports;
};

class WebTimeouts : public testing::WithParamInterface<engine::Platform>, public WebClientTest {
protected:
    WebTimeouts() : WebClientTest(GetParam()) {}
};

// iOS carries requests with the engine's own client, the others through the native layer.
INSTANTIATE_TEST_SUITE_P(On, WebTimeouts, testing::Values(engine::Platform::Android, engine::Platform::Ios),
                         [](const auto& each) { return std::string(engine::nameOf(each.param)); });

TEST_P(WebTimeouts, ADroppedRequestReachesTheServerButOnlyTheNewerOneCounts) {
    send(1, Earlier::Drop, 11s);
    wait(10s);
    send(2, Earlier::Drop, 60s);
    // At 27.8 seconds the first answer, due at 11, has been silenced by the newer request, and the
    // second request, 17.8 seconds old, is still pending.
    wait(17'800ms);
    EXPECT_EQ(bodies.size(), 2u);
    EXPECT_THAT(reports, IsEmpty());
    wait(60s);
    EXPECT_THAT(reports, ElementsAre(timedOut()));
}

TEST_P(WebTimeouts, ATimeOutAbandonsTheOverdueRequestAndNotANewerOne) {
    // The first times out before its answer at 19 seconds, so with the test above the limit lies
    // between 17.8 and 19. The second, sent at 10, is answered at 20.
    send(1, Earlier::Keep, 19s);
    wait(10s);
    send(2, Earlier::Keep, 10s);
    wait(30s);
    EXPECT_THAT(reports, ElementsAre(timedOut(), "2"));
}

TEST_P(WebTimeouts, ARetryFromTheTimeOutHandlerIsReported) {
    // Sends while the time-out is still being reported, so giving up the old request must not take
    // the new one with it.
    onAnswer(core::runtime().owner(), kEcho, [](const WebAnswer& answer) {
        if (!answer.isSuccess)
            httpModule().execute(kEcho, {{"n", 2}});
    });
    send(1, Earlier::Drop, 60s);
    wait(70s);
    EXPECT_THAT(reports, ElementsAre(timedOut(), "2"));
}

TEST_F(WebClientTest, EveryAnswerOfABurstIsReportedAsItArrives) {
    send(1, Earlier::Keep, 3s);
    send(2, Earlier::Keep, 1s);
    send(3, Earlier::Keep, 2s);
    wait(30s);
    EXPECT_THAT(reports, ElementsAre("2", "3", "1"));
}

TEST_F(WebClientTest, ANewTableSilencesTheCurrentRequest) {
    send(1, Earlier::Drop, 1s);
    // Rebuilding the address table also cuts off the pending request: not even a time-out is
    // reported in 30 seconds.
    httpModule().initUrlConfig();
    wait(30s);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(WebClientTest, AnUnreadableBodySucceedsWithoutDataAndABadStatusOrAddressFails) {
    for (const char* fault : {"garble echo", "fail echo"}) {
        server(fault);
        httpModule().execute(kEcho, {{"n", 1}});
        wait(100ms);
    }
    // Without the "1009" entry the command has no address to go to, and this too is told through
    // an answer. Command number 12 instead makes execute return false.
    MyUserData().setGameList({});
    httpModule().execute(kEcho);
    wait(100ms);
    const std::string failed = *core::GameString::get("netWorkError");
    EXPECT_THAT(reports, ElementsAre("unreadable", failed, failed));
    EXPECT_FALSE(httpModule().execute(WebCommand(12)));
}

TEST_F(WebClientTest, TheEnvelopeSaysWhoIsAskingAndNoLogDoes) {
    send(1, Earlier::Drop);
    step();
    const auto plain = wire::Envelope::fromForm(bodies.at(0)).value();
    EXPECT_EQ(plain.sesskey, "");
    EXPECT_EQ(plain.sid, 108);
    EXPECT_EQ(plain.lid, 2);
    EXPECT_EQ(plain.channel, "");

    const base::log::Capture log;
    core::DEBUG_MODE = true;
    settings().localNet = true;
    settings().adChannel = "x";
    MyUserData().setSessionId("key0123456789");
    // A sid among the parameters replaces the envelope's own and stays a string, while the channel
    // keeps the 108 suffix.
    httpModule().execute(kEcho, {{"sid", "1008"}});
    wait(100ms);
    const auto own = wire::Envelope::fromForm(bodies.at(1)).value();
    EXPECT_EQ(own.sesskey, "key0123456789");
    EXPECT_EQ(own.sid, "1008");
    EXPECT_EQ(own.channel, "x_108");
    EXPECT_TRUE(bodies[1].ends_with("&demo=1"));
    // Finding the address proves that the request was logged, which gives the missing session key
    // its meaning.
    EXPECT_TRUE(log.contains("/echo"));
    EXPECT_FALSE(log.contains("key0123456789"));
}

TEST_F(WebClientTest, ASlotIsAnAddressOrNamesAGateway) {
    settings().localNet = true;
    settings().testLoginUrl = "http://test/login";
    hallConfig().setDomain("http://web/");
    MyUserData().setGameList({{"108", {.gateway = "http://hall/"}}, {"1008", {.gateway = "http://dummy/"}}});

    HttpModule& web = httpModule();
    EXPECT_EQ(web.addressOf(LOGIN_PHP), "http://test/login");
    EXPECT_EQ(web.addressOf(RequestPayConfig), "http://web/?m=pay&p=payconf");
    EXPECT_EQ(web.addressOf(GET_TASK), "http://hall/");
    // The game list has no 1009 here, so the bare key comes back; 108 and 1008 are listed and give
    // their gateways.
    EXPECT_EQ(web.addressOf(GET_DEALER_ROOM_LIST), "1009");
    web.setGateway(GET_ROOM_LIST, 1008);
    EXPECT_EQ(web.addressOf(GET_ROOM_LIST), "http://dummy/");
    // A gateway set by hand lasts until the table is rebuilt, whereas setHostUrl below is picked
    // up by the rebuild.
    web.initUrlConfig();
    EXPECT_EQ(web.addressOf(GET_ROOM_LIST), "");
    EXPECT_EQ(webCommandTable(settings(), "108", "").size(), 110u);
    EXPECT_EQ(web.addressOf(REGISTER_SECURITY_CODE_PHP), "http://test/login"); // before a login, at the login's
    web.setHostUrl("http://other/index.php");
    web.initUrlConfig();
    EXPECT_EQ(web.addressOf(LOGIN_PHP), "http://other/index.php");
    EXPECT_EQ(web.addressOf(FORGOT_PASSWORD_PHP), "http://other/index.php");
}

using LoginJourney = support::NetTest;

TEST_F(LoginJourney, EveryRequestThatFollowsALoginIsAnsweredWell) {
    const auto& answers = record<WebAnswer>();
    logIn();
    wait(1s);
    // Keeps the loop below from passing on an empty list.
    EXPECT_GE(answers.size(), 8u);
    for (const WebAnswer& answer : answers)
        EXPECT_TRUE(answer.ok()) << int(answer.command) << ' ' << answer.rawText;
    EXPECT_EQ(std::to_string(MyUserData().getMoney()), server("chips"));
}

TEST_F(LoginJourney, ARefusedLoginIsToldAndCanBeTriedAgain) {
    server("refuse login 2 ระบบปิดปรับปรุง");
    reachLobby();
    tap("btn_visitor");
    until([this] { return shows("AlarmTip"); }, "the notice");
    EXPECT_EQ(notice(), "ระบบปิดปรับปรุง");
    EXPECT_FALSE(MyUserData().getIsLogin());
    EXPECT_TRUE(GameSocketMgr().isSocketClosed());

    // No mend is needed, as the refusal is spent on one login.
    wait(5s);
    logIn();
    EXPECT_TRUE(GameSocketMgr().isSocketOpen());
}

// A login that no readable answer comes back for is told on the login face, with the words of what went wrong, and
// the face is ready for another try.
TEST_F(LoginJourney, ALoginThatGetsNoReadableAnswerIsToldAndCanBeTriedAgain) {
    const struct {
        const char* fault;
        const char* text;
    } cases[] = {
        {"fail login", "netWorkError"}, {"garble login", "netWorkJsonError"}, {"silent web", "netWorkTimeout"}};
    reachLobby();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.fault);
        server(each.fault);
        tap("btn_visitor");
        until([this] { return shows("AlarmTip"); }, "the notice");
        EXPECT_EQ(notice(), *core::GameString::get(each.text));
        EXPECT_FALSE(MyUserData().getIsLogin());
        server("mend");
        // A notice still on screen would end the next round's until at once and be compared with
        // the wrong text.
        wait(5s);
        EXPECT_TRUE(shows("btn_visitor"));
    }
    logIn();
    EXPECT_TRUE(MyUserData().getIsLogin());
}

TEST(SeededRun, RepeatsEveryAnswerInItsFrame) {
    const auto play = [](std::uint64_t seed) {
        std::vector<std::string> log;
        drive::HallDriver hall({.engine = {.seed = seed}});
        core::listen<WebAnswer>(core::runtime().owner(), [&](const WebAnswer& answer) {
            log.push_back(fmt::format("{} {} {}", hall.engine().frameNumber(), int(answer.command),
                                      answer.data()["sesskey"].asText()));
        });
        hall.logIn();
        hall.wait(1s);
        return log;
    };
    // An entry holds frame, command and session key, so equal logs mean the same answers in the
    // same frames; seed 8 guards against a run that ignores its seed.
    const auto first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

} // namespace
} // namespace hall
