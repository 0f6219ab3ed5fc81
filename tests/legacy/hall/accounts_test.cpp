/*
 * Drives the phone login, registration and password reset popups through their controls, against
 * the sandbox server. The tests type and tap as a user would, then compare the popup's texts with
 * the server's accounts, the login store and the protected secrets. Most of them first register a
 * number, because login and reset need an existing account. Time is advanced with wait, or with
 * until where a reply decides the moment. The last test checks the table of error texts without
 * any window.
 */
#include "base/files.h"
#include "base/strings.h"
#include "common/toolkit.h"
#include "core/engine_io.h"
#include "core/image_source.h"
#include "engine/paths.h"
#include "hall/data/game_config.h"
#include "hall/data/user_data.h"
#include "hall/shell/platform.h"
#include "hall/shell/window_manager.h"
#include "legacy/hall/accounts/tel_popus.h"
#include "screens/popups/notice.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "ui/image.h"

#include <filesystem>

namespace legacy {
namespace {

using hall::windowManager;

constexpr const char* kPhone = "13800138000";

class TelPopusTest : public support::HallTest {
protected:
    void SetUp() override {
        reachLobby();
        wait(1s);
        linkTelPopus();
    }

    // Waits a second after showing the window, so that callers can use its controls at once.
    void open(hall::Tag<> tag) {
        windowManager().showWindow(tag);
        wait(1s);
    }

    bool isOpen(hall::AnyTag tag) const { return windowManager().containsWindowByTag(tag) != nullptr; }

    void enter(std::string_view box, const std::string& text) {
        tap(box);
        type(text);
    }

    std::string notice() { return screens::takeNotice(*this); }

    /// Registers the number with the password, through the registration form, and so logs in.
    void registerPhone(const std::string& password) {
        open(kTelRegisterPopu);
        enter("et_tel", kPhone);
        // The code must be requested before it is read back from the server below.
        tap("btn_security_code");
        wait(1s);
        enter("et_psw", password);
        enter("et_code", server(std::string("sms-code ") + kPhone));
        tap("btn_comfirm");
        // The id is read inside the condition, so every poll looks at the user of that moment.
        until([this] { return sandboxServer().hall.isOnline(hall::MyUserData().getId()); }, "the phone login");
        wait(1s);
    }

    /// Whether any file of the profile holds the text as it is.
    bool profileHolds(const std::string& text) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(engine().paths().profile())) {
            if (entry.is_regular_file() && base::contains(base::readFile(entry.path().string()).value_or(""), text))
                return true;
        }
        return false;
    }
};

TEST_F(TelPopusTest, AStoreNeverWrittenOpensWithTheSwitchOnAndEmptyBoxes) {
    open(kTelLoginPopu);
    EXPECT_EQ(textOf("text_psw"), "输入密码");
    EXPECT_EQ(textOf("et_tel"), "输入手机号码");
    // One tap leads to the unchecked picture, which shows that the switch was on when the popup
    // opened.
    tap("btn_remember_psw");
    EXPECT_EQ(dynamic_cast<ui::Image&>(find("img_check")).getFile().file, "login/check_bg.png");
}

TEST_F(TelPopusTest, RegistrationLogsTheNewAccountInAndShowsItsPasswordAsStars) {
    open(kTelRegisterPopu);
    enter("et_psw", "abc密码");
    // One star stands for each byte, not each character: three letters and two characters of three
    // bytes in UTF-8 make 9.
    EXPECT_EQ(textOf("et_psw"), std::string(9, '*'));
    tap("btn_close");
    wait(1s);

    registerPhone("secret12");
    EXPECT_FALSE(isOpen(kTelRegisterPopu));
    const auto account = sandboxServer().accounts.findByKey(std::string("phone:") + kPhone);
    // Ends the test if there is no such account, before the result is dereferenced.
    ASSERT_TRUE(account);
    EXPECT_EQ(hall::MyUserData().getId(), account->id);
}

TEST_F(TelPopusTest, ARememberedLoginKeepsTheNumberAndNoClearTextPassword) {
    registerPhone("secret12");
    open(kTelLoginPopu);
    enter("et_tel", kPhone);
    enter("et_psw", "secret12");
    EXPECT_EQ(textOf("text_psw"), "********");
    tap("btn_login");
    until([this] { return !isOpen(kTelLoginPopu); }, "the login popup to close");

    // The key is spelled "remebered" in the store, so it has to be written that way here too.
    const auto stored = ToolKit::getDict(std::string(kTelLoginStore), {"remebered", "username", "password"});
    EXPECT_EQ(stored.at("remebered"), "true");
    EXPECT_EQ(stored.at("username"), kPhone);
    // The store keeps the password field but leaves it empty; the password itself goes into the
    // secrets, and no file of the profile may contain it.
    EXPECT_EQ(stored.at("password"), "");
    EXPECT_EQ(core::engineIo().secrets.get(hall::kRememberedPassword), "secret12");
    EXPECT_FALSE(profileHolds("secret12"));

    // Reopening fills the form from both places: the number from the store and the eight stars
    // from the secret.
    open(kTelLoginPopu);
    EXPECT_EQ(textOf("et_tel"), kPhone);
    EXPECT_EQ(textOf("text_psw"), "********");
}

TEST_F(TelPopusTest, ALoginWithTheSwitchOffForgetsEverything) {
    registerPhone("secret12");
    open(kTelLoginPopu);
    enter("et_tel", kPhone);
    enter("et_psw", "secret12");
    // The switch starts on, so this single tap turns it off before the login is sent.
    tap("btn_remember_psw");
    tap("btn_login");
    until([this] { return !isOpen(kTelLoginPopu); }, "the login popup to close");

    const auto stored = ToolKit::getDict(std::string(kTelLoginStore), {"remebered", "username"});
    EXPECT_EQ(stored.at("remebered"), "false");
    EXPECT_EQ(stored.at("username"), "");
    EXPECT_EQ(core::engineIo().secrets.get(hall::kRememberedPassword), "");
    open(kTelLoginPopu);
    EXPECT_EQ(textOf("text_psw"), "输入密码");
    // No tap this time: the popup opens with the switch already off, as the store says "false".
    EXPECT_EQ(dynamic_cast<ui::Image&>(find("img_check")).getFile().file, "login/check_bg.png");
}

TEST_F(TelPopusTest, AWrongPasswordLeavesThePopupAndTheStoreAsTheyAre) {
    registerPhone("secret12");
    open(kTelLoginPopu);
    enter("et_tel", kPhone);
    enter("et_psw", "wrong123");
    tap("btn_login");
    // A refused login changes nothing that could be waited for, so a fixed time has to pass before
    // the checks.
    wait(3s);
    EXPECT_TRUE(isOpen(kTelLoginPopu));
    // An empty value means that nothing was stored; a login that went through writes "true" or
    // "false".
    EXPECT_EQ(ToolKit::getDict(std::string(kTelLoginStore), {"remebered"}).at("remebered"), "");
}

TEST_F(TelPopusTest, AClearTextPasswordOfAnOlderVersionMovesIntoTheProtectedStore) {
    // The store has to be filled before the popup opens, since opening is what moves the password:
    // afterwards the field is empty and the secret holds it.
    ToolKit::setDict(std::string(kTelLoginStore),
                     {{"remebered", "true"}, {"username", kPhone}, {"password", "old-pass1"}});
    open(kTelLoginPopu);
    EXPECT_EQ(textOf("et_tel"), kPhone);
    EXPECT_EQ(textOf("text_psw"), std::string(9, '*'));
    EXPECT_EQ(ToolKit::getDict(std::string(kTelLoginStore), {"password"}).at("password"), "");
    EXPECT_EQ(core::engineIo().secrets.get(hall::kRememberedPassword), "old-pass1");
}

TEST_F(TelPopusTest, TheFormsRefuseWhatFailsTheirChecksAndSendNothing) {
    struct Case {
        const char* phone;
        const char* password;
        const char* message;
    };
    open(kTelLoginPopu);
    // The first number has eleven characters but ends in a letter, the second has only ten digits,
    // and the third row gets past the phone check to fail on its password.
    for (const Case each :
         {Case{"1380013800a", "secret12", "请输入正确的11位手机号码"},
          Case{"1380013800", "secret12", "请输入正确的11位手机号码"}, Case{kPhone, "short", "密码长度不合法"}}) {
        SCOPED_TRACE(each.phone);
        enter("et_tel", each.phone);
        enter("et_psw", each.password);
        tap("btn_login");
        EXPECT_EQ(notice(), each.message);
        // No login data was recorded, so the form stopped before logging in.
        EXPECT_FALSE(hall::gameConfig().getLastLoginData().has_value());
    }
    enter("et_tel", "138001380001");
    EXPECT_EQ(textOf("et_tel"), kPhone); // cut at eleven
}

TEST_F(TelPopusTest, TheRegistrationRejectsALongPasswordAndAShortCode) {
    open(kTelRegisterPopu);
    enter("et_tel", kPhone);
    // 17 characters are one too many, 16 pass. Password and code are both wrong at first and the
    // password's message appears, so it is checked before the code.
    enter("et_psw", "12345678901234567");
    enter("et_code", "123");
    tap("btn_comfirm");
    EXPECT_EQ(notice(), "密码长度不合法");
    enter("et_psw", "1234567890123456");
    tap("btn_comfirm");
    EXPECT_EQ(notice(), "请输入有效的验证码");
}

TEST_F(TelPopusTest, TheResetCutsAtTheLastWholeCharacterAndSetsTheNewPassword) {
    registerPhone("secret12");
    open(kTelForgotPopu);
    enter("et_psw", "密码密码密码"); // 18 bytes
    // The sixth character would pass the limit, so it is dropped whole: five characters of three
    // bytes leave 15 stars, with no character cut in half.
    EXPECT_EQ(textOf("et_psw"), std::string(15, '*'));
    enter("et_code", "1234567");
    EXPECT_EQ(textOf("et_code"), "123456");

    enter("et_tel", kPhone);
    tap("btn_security_code");
    wait(1s);
    EXPECT_EQ(textOf("text_time"), "重新获取59S");
    enter("et_psw", "newpass1");
    enter("et_code", "000000");
    tap("btn_comfirm");
    wait(1s);
    EXPECT_EQ(notice(), "验证码不正确");
    EXPECT_TRUE(isOpen(kTelForgotPopu));

    // No second code is requested: the one sent before still works after the wrong attempt.
    enter("et_code", server(std::string("sms-code ") + kPhone));
    tap("btn_comfirm");
    wait(1s);
    EXPECT_FALSE(isOpen(kTelForgotPopu));

    // Empties the remembered password, so the login below rests on the typed one.
    core::engineIo().secrets.set(hall::kRememberedPassword, "");
    open(kTelLoginPopu);
    enter("et_tel", kPhone);
    enter("et_psw", "newpass1");
    tap("btn_login");
    until([this] { return !isOpen(kTelLoginPopu); }, "the login with the new password");
}

TEST_F(TelPopusTest, TheCodeButtonComesBackAfterTheMinuteOrAtOnceWhenTheCodeIsRefused) {
    open(kTelRegisterPopu);
    enter("et_tel", kPhone);
    tap("btn_security_code");
    wait(1s);
    // Two separate states are checked: whether the button takes taps and whether it looks enabled.
    EXPECT_FALSE(find("btn_security_code").getPickable());
    EXPECT_FALSE(dynamic_cast<ui::Button&>(find("btn_security_code")).getEnable()) << "greyed while the countdown runs";
    EXPECT_EQ(dynamic_cast<ui::Button&>(find("btn_security_code")).getRes<core::ResImage>().getFile(),
              core::atlas("pintu/popu")["popu.public.lobby_btn_gray.png"]);
    // With the second already waited this makes 60, when the text reads 0. The button returns one
    // second later, at 61.
    wait(59s);
    EXPECT_EQ(textOf("text_time"), "重新获取0S");
    wait(1s);
    EXPECT_TRUE(find("btn_security_code").getPickable());
    EXPECT_TRUE(dynamic_cast<ui::Button&>(find("btn_security_code")).getEnable());

    // Registers the number, so that the next request for a code is refused and the button is free
    // again without a countdown.
    registerPhone("secret12");
    open(kTelRegisterPopu);
    enter("et_tel", kPhone);
    tap("btn_security_code");
    wait(1s);
    EXPECT_EQ(notice(), "手机已注册");
    EXPECT_TRUE(find("btn_security_code").getPickable());
    EXPECT_TRUE(dynamic_cast<ui::Button&>(find("btn_security_code")).getEnable());
}

TEST(SpiderErrorTest, NamesEveryCodeFrom200To249And500) {
    int named = 0;
    for (int code = 0; code < 1000; ++code)
        named += spiderError(code).has_value() ? 1 : 0;
    // 50 codes from 200 to 249 and the single 500 make 51. The count also catches a text given to
    // any other code below 1000.
    EXPECT_EQ(named, 51);
    EXPECT_EQ(spiderError(200), "登录成功");
    EXPECT_EQ(spiderError(201), "登录失败");
    EXPECT_EQ(spiderError(216), "密码不正确");
    EXPECT_EQ(spiderError(249), "验证码已过期");
    EXPECT_EQ(spiderError(500), "登录失败");
    EXPECT_EQ(spiderError(250), std::nullopt);
}

} // namespace
} // namespace legacy
