/*
 * Drives the login choice window and the form that asks for a real name and an identity number,
 * against the sandbox server. LoginChoicesTest brings the app to the lobby and links the windows.
 * AntiAddictionTest builds on that SetUp, logs in as a visitor and opens the form, so its tests
 * start with the form already showing. What the player sees is read from notices and text boxes,
 * and what was sent is read from the recorded web calls.
 */
#include "hall/data/user_data.h"
#include "hall/shell/window_manager.h"
#include "legacy/hall/accounts/login_popu.h"
#include "screens/popups/notice.h"
#include "support/hall_test.h"

namespace legacy {
namespace {

using hall::windowManager;

class LoginChoicesTest : public support::HallTest {
protected:
    void SetUp() override {
        reachLobby();
        wait(1s);
        linkLoginChoices();
    }

    void enter(std::string_view box, const std::string& text) {
        tap(box);
        type(text);
    }
};

TEST_F(LoginChoicesTest, EachChoiceStartsTheLoginOfItsOwnAccountTypeAndCloses) {
    struct Case {
        const char* button;
        common::UserType type;
    };
    // The account types that the web logins named; the sandbox outlives the test's body.
    const auto logins = std::make_shared<std::vector<int>>();
    // Added after the lobby is reached, so only logins made from here on are recorded.
    sandboxServer().web.called.add([logins](const std::string& method, const sandbox::WebCall& call) {
        if (method == sandbox::WebApi::kLogin)
            logins->push_back(call.lid);
    });
    for (const Case each : {Case{"btn_phone", common::UserType::Phone}, Case{"btn_wechat", common::UserType::WeChat},
                            Case{"btn_guest", common::UserType::Visitor}}) {
        SCOPED_TRACE(each.button);
        windowManager().showWindow(kLoginPopu);
        wait(1s);
        tap(each.button);
        step();
        EXPECT_EQ(windowManager().containsWindowByTag(kLoginPopu), nullptr);
        wait(2s);
        // back() on an empty vector is undefined, so this has to stop the test. The list is not
        // cleared between rounds: a button that sent no login would leave the previous round's
        // type at the end.
        ASSERT_FALSE(logins->empty());
        EXPECT_EQ(logins->back(), int(each.type));
    }
}

class AntiAddictionTest : public LoginChoicesTest {
protected:
    void SetUp() override {
        LoginChoicesTest::SetUp();
        tap("btn_visitor");
        // The id is read again on each check, so the wait also works if it only becomes known
        // during the login.
        until([this] { return sandboxServer().hall.isOnline(hall::MyUserData().getId()); }, "the hall login");
        windowManager().showWindow(kAntiAddictionPopu);
        wait(1s);
    }

    bool isOpen() const { return windowManager().containsWindowByTag(kAntiAddictionPopu) != nullptr; }
};

TEST_F(AntiAddictionTest, LengthsAreBytesAndTheBoxesCutAtAWholeCharacter) {
    struct Case {
        const char* name;
        const char* id;
        const char* notice;
    };
    // In UTF-8 "abc" is 3 bytes and "张三李四" is 12, and both are refused, while the 6 bytes of "张三"
    // pass on to the id check. Ids of 16 and 17 digits are refused there.
    for (const Case each : {Case{"abc", "110101199001011234", "请输入有效的姓名"},
                            Case{"张三李四", "110101199001011234", "请输入有效的姓名"},
                            Case{"张三", "1101011990010112", "请输入有效的身份证号码"},
                            Case{"张三", "11010119900101123", "请输入有效的身份证号码"}}) {
        SCOPED_TRACE(each.name);
        enter("et_name", each.name);
        enter("et_id", each.id);
        tap("btn_confirm");
        EXPECT_EQ(screens::takeNotice(*this), each.notice);
    }
    // Six characters are 18 bytes and the five that remain are 15. The id box keeps 18 of the 20
    // digits.
    enter("et_name", "张三李四王五");
    EXPECT_EQ(textOf("et_name"), "张三李四王");
    enter("et_id", "11010119900101123456");
    EXPECT_EQ(textOf("et_id"), "110101199001011234");
}

TEST_F(AntiAddictionTest, AnAcceptedFormShowsTheServersWordsAndCloses) {
    enter("et_name", "张三");
    // This id has 15 digits, the other accepted length besides 18.
    enter("et_id", "110101900101123");
    tap("btn_confirm");
    wait(1s);
    EXPECT_EQ(screens::takeNotice(*this), "ยืนยันตัวตนเรียบร้อยแล้ว");
    wait(500ms);
    EXPECT_FALSE(isOpen());
}

TEST_F(AntiAddictionTest, ARefusalStaysOpenWithItsMessageOrTheDefaultOne) {
    enter("et_name", "张三");
    enter("et_id", "11010119900101123X");
    // The reply carries a status and no message, which brings up the default text.
    sandboxServer().web.replace("Account.realName", [](const sandbox::WebCall&) {
        return sandbox::WebReply(base::Json{{"status", 0}});
    });
    tap("btn_confirm");
    wait(1s);
    EXPECT_EQ(screens::takeNotice(*this), "提交失败");
    EXPECT_TRUE(isOpen());

    sandboxServer().web.replace("Account.realName", [](const sandbox::WebCall&) {
        return sandbox::WebReply(base::Json{{"status", 1}});
    });
    tap("btn_confirm");
    wait(1500ms);
    EXPECT_EQ(screens::takeNotice(*this), "");
    EXPECT_FALSE(isOpen());
}

} // namespace
} // namespace legacy
