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

/// A guest who leaves for a Facebook account: the new account sees nothing of the old one.
class AccountSwitch : public support::HallTest {};

TEST_F(AccountSwitch, FacebookAfterAGuestShowsNoneOfTheGuestsProfileChipsOrDots) {
    logIn();
    wait(2500ms);
    const int guest = MyUserData().getId();
    server("chips 777777");
    MyUserData().setTaskAward(2).setPropCount(99);
    wait(500ms);
    ASSERT_TRUE(shows("btn_task/img_tip"));

    tap("btn_setting");
    wait(1s);
    tap("btn_logout");
    wait(1500ms);
    ASSERT_TRUE(shows("btn_facebook"));
    tap("btn_facebook");
    wait(1s);
    tap("btn_simSucceed");
    until([this] { return sandboxServer().hall.isOnline(MyUserData().getId()); }, "the hall login");
    tap("btn_simSucceed"); // the friend list that the login asks for
    wait(2500ms);

    EXPECT_NE(MyUserData().getId(), guest);
    EXPECT_FALSE(sandboxServer().hall.isOnline(guest));
    EXPECT_EQ(MyUserData().getNick(), "Facebook Sim");
    EXPECT_TRUE(textOf("LobbyLayout/text_nick").starts_with("Facebook"));
    EXPECT_NE(MyUserData().getMoney(), 777777);
    EXPECT_NE(MyUserData().getPropCount(), 99);
    EXPECT_FALSE(shows("btn_task/img_tip"));
}

TEST_F(AccountSwitch, AGuestAfterFacebookShowsNoneOfTheFacebookProfileChipsOrDots) {
    reachLobby();
    tap("btn_facebook");
    wait(1s);
    tap("btn_simSucceed");
    until([this] { return sandboxServer().hall.isOnline(MyUserData().getId()); }, "the hall login");
    tap("btn_simSucceed");
    wait(2500ms);
    const int facebook = MyUserData().getId();
    server("chips 777777");
    MyUserData().setTaskAward(2).setPropCount(99);
    wait(500ms);
    ASSERT_TRUE(shows("btn_task/img_tip"));

    tap("btn_setting");
    wait(1s);
    tap("btn_logout");
    wait(1500ms);
    tap("btn_visitor");
    until([this] { return sandboxServer().hall.isOnline(MyUserData().getId()); }, "the hall login");
    wait(2500ms);

    EXPECT_NE(MyUserData().getId(), facebook);
    EXPECT_FALSE(sandboxServer().hall.isOnline(facebook));
    EXPECT_EQ(MyUserData().getUserType(), common::UserType::Visitor);
    EXPECT_FALSE(textOf("LobbyLayout/text_nick").starts_with("Facebook"));
    EXPECT_NE(MyUserData().getMoney(), 777777);
    EXPECT_NE(MyUserData().getPropCount(), 99);
    EXPECT_FALSE(shows("btn_task/img_tip"));
}

} // namespace
} // namespace hall
