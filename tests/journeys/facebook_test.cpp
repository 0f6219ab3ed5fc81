#include "base/files.h"
#include "base/log.h"
#include "core/logging.h"
#include "hall/data/user_data.h"
#include "sandbox/server.h"
#include "support/hall_test.h"

namespace hall {
namespace {

using namespace std::chrono_literals;

/// A Facebook login on a phone whose Facebook is simulated: the player chooses its end in the simulation panel.
class FacebookLogin : public support::HallTest {
protected:
    void SetUp() override {
        sandboxServer().web.called.add([this](const std::string& method, const sandbox::WebCall& call) {
            if (method == sandbox::WebApi::kLogin && call.param["access_token"].exists())
                m_token = call.param["access_token"].asText();
        });
        reachLobby();
        tap("btn_facebook");
        wait(1s);
    }

    void TearDown() override { core::DEBUG_MODE = false; }

    std::string m_token;
};

TEST_F(FacebookLogin, LogsInAndItsAccessTokenIsInNoLogAndNoFileInTheClear) {
    core::DEBUG_MODE = true;
    base::log::Capture log;
    expect("text_mark", "จำลอง");
    tap("btn_simSucceed");
    until([this] { return sandboxServer().hall.isOnline(MyUserData().getId()); }, "the hall login");
    EXPECT_EQ(MyUserData().getUserType(), common::UserType::Facebook);
    EXPECT_EQ(MyUserData().getNick(), "Facebook Sim");
    tap("btn_simSucceed"); // the friend list that the login asks for
    wait(1s);
    ASSERT_TRUE(MyUserData().getInviteFriend());
    EXPECT_GT(MyUserData().getInviteFriend()->size(), 50U);

    ASSERT_GE(m_token.size(), 16U);
    EXPECT_FALSE(log.contains(m_token));
    for (const std::string& file : base::listFiles(engine().paths().profile())) {
        if (file.starts_with("sandbox/"))
            continue; // the server's own records
        const auto bytes = base::readFile(base::joinPath(engine().paths().profile(), file));
        EXPECT_EQ(bytes.value_or("").find(m_token), std::string::npos) << file;
    }
}

TEST_F(FacebookLogin, AFailedOrCancelledOneLeavesThePlayerAtTheLoginView) {
    tap("btn_simCancel");
    wait(2s);
    EXPECT_TRUE(m_token.empty());
    EXPECT_TRUE(shows("btn_facebook"));
    EXPECT_FALSE(shows("text_mark"));

    tap("btn_facebook");
    wait(1s);
    tap("btn_simFail");
    wait(2s);
    EXPECT_TRUE(m_token.empty());
    EXPECT_TRUE(shows("btn_visitor"));
}

/// One account logs out and another logs in on the same phone: the new account sees nothing of the old one.
class AccountSwitch : public support::HallTest {
protected:
    void logInWithFacebook() {
        tap("btn_facebook");
        wait(1s);
        tap("btn_simSucceed");
        untilOnline();
        tap("btn_simSucceed"); // the friend list that the login asks for
        wait(2500ms);
    }

    void untilOnline() {
        until([this] { return sandboxServer().hall.isOnline(MyUserData().getId()); }, "the hall login");
    }

    /// Gives the account chips, props and a dot of its own, then logs it out. Gives its id.
    int markAndLogOut() {
        const int id = MyUserData().getId();
        server("chips 777777");
        MyUserData().setTaskAward(2).setPropCount(99);
        wait(500ms);
        EXPECT_TRUE(shows("btn_task/img_tip"));
        tap("btn_setting");
        wait(1s);
        tap("btn_logout");
        wait(1500ms);
        return id;
    }

    void expectNothingOf(int before) {
        EXPECT_NE(MyUserData().getId(), before);
        EXPECT_FALSE(sandboxServer().hall.isOnline(before));
        EXPECT_NE(MyUserData().getMoney(), 777777);
        EXPECT_NE(MyUserData().getPropCount(), 99);
        EXPECT_FALSE(shows("btn_task/img_tip"));
    }
};

TEST_F(AccountSwitch, FacebookAfterAGuestShowsNoneOfTheGuestsProfileChipsOrDots) {
    logIn();
    wait(2500ms);
    const int guest = markAndLogOut();
    ASSERT_TRUE(shows("btn_facebook"));
    logInWithFacebook();
    expectNothingOf(guest);
    EXPECT_EQ(MyUserData().getNick(), "Facebook Sim");
    EXPECT_TRUE(textOf("LobbyLayout/text_nick").starts_with("Facebook"));
}

TEST_F(AccountSwitch, AGuestAfterFacebookShowsNoneOfTheFacebookProfileChipsOrDots) {
    reachLobby();
    logInWithFacebook();
    const int facebook = markAndLogOut();
    tap("btn_visitor");
    untilOnline();
    wait(2500ms);
    expectNothingOf(facebook);
    EXPECT_EQ(MyUserData().getUserType(), common::UserType::Visitor);
    EXPECT_FALSE(textOf("LobbyLayout/text_nick").starts_with("Facebook"));
}

} // namespace
} // namespace hall
