/*
 * Plays the phone's native layer and checks what the hall asks of it and makes of its answers. A
 * call leaves its key and parameter in the shared stores and is noted in calls. In the other
 * direction answer writes a result there from inside the engine and steps, after which the bridge
 * hands a Call to the key's handler or else to the listeners. LoginTest builds on this and
 * collects the parameters of the login requests that reach the sandbox server.
 */
#include "base/log.h"
#include "core/event_dispatcher.h"
#include "engine/audio.h"
#include "engine/io.h"
#include "hall/bridge/native_event.h"
#include "hall/data/game_config.h"
#include "hall/data/game_setting.h"
#include "hall/shell/messages.h"
#include "hall/shell/platform.h"
#include "phone/native_protocol.h"
#include "support/hall_test.h"

#include <gmock/gmock.h>

namespace hall {
namespace {

using base::Json;
using common::UserType;
using core::Event::Call;

/// A hall whose native layer is the test.
class NativeTest : public support::HallTest {
protected:
    explicit NativeTest(const app::Launch& launch = {}) : HallTest(launch) {}

    void SetUp() override {
        reachLobby();
        // Put in place after reachLobby, so calls made on the way there are not in the list.
        engine().io().native.setMethod(std::string(phone::kNativeEntry), [this] {
            const std::string key = *stores.getString(phone::kLuaCallEvent, phone::kLuaCallEvent);
            calls.push_back(key + '(' + stores.getString(key, phone::parameterKey(key)).value_or("none") + ')');
            // Answered on the spot by writing the result, with no answer event, so the caller can
            // read it when the call returns.
            if (key == "getLocation")
                stores.setString(key, phone::resultKey(key), R"({"latitude": 13.75, "longitude": 100.5})");
        });
        core::listen<Call>(nativeEvent(), [this](const Call& call) { heard.push_back(call); });
    }

    // Passing no status leaves the status entry alone, which the bridge does not take for a good
    // answer: the Call has no data and the parameter stays.
    void answer(const std::string& key, const std::string& text, std::optional<int> status = 0) {
        engine().io().native.answer(engine::Native::kAnswerEntry, [=, this] {
            stores.setString(phone::kLuaCallEvent, phone::kLuaCallEvent, key);
            stores.setString(key, phone::resultKey(key), text);
            if (status)
                stores.setInt(key, phone::kCallResult, *status);
        });
        step();
    }

    engine::Stores& stores = engine().io().stores;
    std::vector<std::string> calls;
    std::vector<Call> heard;
};

TEST_F(NativeTest, AParameterStaysUntilAGoodAnswerClearsItsKey) {
    nativeEvent().callNativeEvent("ask", "first");
    answer("ask", R"({"n": 1})", std::nullopt);
    nativeEvent().callNativeEvent("ask");
    answer("ask", R"({"n": 2})");
    // The good answer has removed the parameter, hence none, and with no result stored the number
    // is 0. An empty parameter still counts as one and shows as ask().
    EXPECT_EQ(nativeEvent().callForInt("ask"), 0);
    nativeEvent().callNativeEvent("ask", "");
    answer("ask", "not JSON");

    EXPECT_THAT(calls, testing::ElementsAre("ask(first)", "ask(first)", "ask(none)", "ask()"));
    ASSERT_EQ(heard.size(), 3U);
    EXPECT_FALSE(heard[0].data);
    EXPECT_EQ((*heard[1].data)["n"], Json(2));
    // Unreadable text with a good status gives data that is null, as opposed to the missing data
    // of the first answer.
    EXPECT_TRUE(heard[2].data && heard[2].data->isNull());
}

TEST_F(NativeTest, AKeyWithAHandlerReachesNoListener) {
    std::string handled;
    nativeEvent().setAnswerHandler("own", {nativeEvent(), [&](const Call& call) { handled = call.text; }});
    answer("own", "[1]");
    EXPECT_EQ(handled, "[1]");
    EXPECT_TRUE(heard.empty());
}

TEST_F(NativeTest, PauseAndResumeReachListenersOnlyAsTheBridgesEvents) {
    logIn();
    std::string events;
    // Adds nothing to the expected text, since the bridge passes on events of its own in place of
    // the raw pause.
    core::listen<core::Event::Pause>(nativeEvent(), [&] { events += "raw "; });
    core::listen<core::Event::onEventPause>(nativeEvent(), [&] { events += "pause "; });
    core::listen<core::Event::onEventResume>(nativeEvent(), [&] { events += "resume "; });
    gameSetting().setIsSecondScene(true);

    send(engine::input::Pause{});
    step();
    EXPECT_FALSE(engine().audio().isMusicPlaying());
    send(engine::input::Resume{});
    step();
    EXPECT_TRUE(engine().audio().isMusicPlaying());
    EXPECT_FALSE(gameSetting().getIsSecondScene());
    EXPECT_EQ(events, "pause resume ");
}

class DesktopTest : public NativeTest {
protected:
    DesktopTest() : NativeTest({.engine = {.platform = engine::Platform::Desktop}}) {}
};

TEST_F(DesktopTest, CallsAreSilentAndTheQKeyGoesBack) {
    nativeEvent().login();
    // With no phone to ask, files are looked for where the phone would keep them, and never claimed.
    EXPECT_FALSE(nativeEvent().isFileExist("a.png", "head_images/"));
    EXPECT_TRUE(nativeEvent().isFileExist("male.png", "common/"));
    EXPECT_TRUE(calls.empty());

    std::string keys;
    core::listen<core::Event::Back>(nativeEvent(), [&] { keys += '<'; });
    core::listen<core::Event::KeyDown>(nativeEvent(),
                                       [&](const auto& pressed) { keys += static_cast<char>(pressed.key); });
    send(engine::input::Key{'Q'});
    send(engine::input::Key{'A'});
    step();
    // Q arrives as Back alone and gives no KeyDown, or a Q would stand in the text as well.
    EXPECT_EQ(keys, "<A");
}

class LoginTest : public NativeTest {
protected:
    void SetUp() override {
        NativeTest::SetUp();
        sandboxServer().web.called.add([this](const std::string& method, const sandbox::WebCall& call) {
            if (method == sandbox::WebApi::kLogin)
                logins.push_back(call.param);
        });
    }

    std::vector<Json> logins;
};

const std::string kFacebookAnswer =
    R"({"type": "1", "status": "0", "name": "Mali", "siteMid": "42", "accessToken": "fb-token-1"})";

TEST_F(LoginTest, AGuestSendsTheDevicesIdentityAndNeverTheFacebookKey) {
    // A key left from a Facebook login must not end up in a guest's request, which sends an empty
    // one.
    gameSetting().setSesskey("facebook-key");
    platformManager().loginBtnClickAdapter(UserType::Visitor);
    step();

    ASSERT_EQ(logins.size(), 1U);
    EXPECT_EQ(logins[0]["sesskey"], Json(""));
    EXPECT_EQ(logins[0]["imei"], Json(engine().io().secrets.deviceId()));
    EXPECT_EQ(logins[0]["simOperatorName"], logins[0]["net"]);
    EXPECT_EQ(logins[0]["latitude"], Json(13.75));
}

TEST_F(LoginTest, AFacebookAnswerLogsInWithItsIdentityUnlessThePlayerHasMovedOn) {
    const base::log::Capture log;
    int announced = 0;
    core::listen<message::FaceBooklogin>(nativeEvent(), [&] { ++announced; });

    // No Facebook login has been asked for yet, so this answer is ignored and does not count
    // towards announced.
    answer("login", kFacebookAnswer);
    step();
    EXPECT_TRUE(logins.empty());

    platformManager().loginBtnClickAdapter(UserType::Facebook);
    EXPECT_EQ(calls.back(), R"(Login({"loginType":1}))");
    answer("login", kFacebookAnswer);
    // The step inside answer delivers the result; this one lets the login it sets off reach the
    // server.
    step();
    ASSERT_EQ(logins.size(), 1U);
    EXPECT_EQ(logins[0]["sig_sitemid"], Json("NDJfcGxpbm1vb3J2YW50cmVs"));
    EXPECT_EQ(logins[0]["fbUser"]["mnick"], Json("Mali"));
    EXPECT_THAT(calls, testing::Contains("GetFbFriend()"));
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(log.contains("fb-token-1"));
}

TEST_F(LoginTest, APhoneLoginTakesTheLastFormBeforeTheRememberedPassword) {
    engine().io().secrets.set(kRememberedPhoneNo, "08123456789");
    const auto passwordSent = [this] {
        platformManager().requestPhoneLogin();
        step();
        return logins.back()["pwd"].asText("none");
    };
    // Three cases in rising priority: nothing, the remembered password, then the last form, which
    // wins although the remembered one is still stored.
    EXPECT_EQ(passwordSent(), "none");
    engine().io().secrets.set(kRememberedPassword, "remembered");
    EXPECT_EQ(passwordSent(), "remembered");
    gameConfig().setLastLoginData(PhoneLogin{.phoneno = "08123456789", .pwd = "typed"});
    EXPECT_EQ(passwordSent(), "typed");
}

TEST_F(LoginTest, AFailedFacebookLoginShowsItsTextUnchanged) {
    MyUserData().setUserType(UserType::Facebook);
    // The percent sign and braces would not survive if the text were used as a format. An answer
    // without status and error gets the fixed text login error.
    answer("login", R"({"type": "1", "status": "3", "error": "100%s {} no"})");
    EXPECT_EQ(textOf("AlarmTip"), "100%s {} no");
    answer("login", R"({"type": "1"})");
    EXPECT_EQ(textOf("AlarmTip"), "login error");
    EXPECT_TRUE(logins.empty());
}

} // namespace
} // namespace hall
