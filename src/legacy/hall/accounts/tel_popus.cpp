#include "legacy/hall/accounts/tel_popus.h"

#include "common/toolkit.h"
#include "core/engine_io.h"
#include "effects/alarm_tip.h"
#include "hall/data/game_config.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/socket_mgr.h"
#include "hall/shell/platform.h"
#include "hall/shell/window_manager.h"
#include "legacy/hall/accounts/edit_limits.h"
#include "ui/button.h"
#include "ui/edit_box.h"
#include "ui/image.h"
#include "ui/text.h"
#include "ui/ui_config.h"

#include <fmt/format.h>

namespace legacy {

namespace {

constexpr int kCountdownSlot = 0;
constexpr std::size_t kLeastPassword = 6;
constexpr std::size_t kLeastCode = 4;
constexpr std::size_t kResetCodeBytes = 6;
constexpr core::Color kLinkColor{0x00, 0x87, 0x3c};
constexpr const char* kCodeButton = "popu.public.lobby_btn_gold.png";
constexpr const char* kHeldCodeButton = "popu.public.lobby_btn_gray.png";
constexpr core::Color kTypedColor{0xff, 0xff, 0xff}; // as the layout gives the password box

const std::string kStore(kTelLoginStore);

bool passwordFits(const std::string& password) {
    return password.size() >= kLeastPassword && password.size() <= TelLoginPopu::kPasswordBytes;
}

bool checkPhone(const std::string& phone) {
    if (ToolKit::isValidTelNo(phone))
        return true;
    effects::AlarmTip::play("请输入正确的11位手机号码");
    return false;
}

/// The phone login's form goes to the hall, and the login starts over with it.
void startPhoneLogin(hall::PhoneLogin form) {
    hall::MyUserData().setUserType(common::UserType::Phone);
    hall::gameConfig().setLastUserType(common::UserType::Phone);
    hall::gameConfig().setLastLoginData(std::move(form));
    hall::GameSocketMgr().closeSocketSync();
    hall::platformManager().requestPhoneLogin();
}

} // namespace

RememberedLogin readRememberedLogin() {
    ToolKit::StoredTexts stored = ToolKit::getDict(kStore, {"remebered", "username", "password"});
    engine::Secrets& secrets = core::engineIo().secrets;
    if (!stored["password"].empty()) {
        // An older version kept it in the clear.
        secrets.set(hall::kRememberedPassword, stored["password"]);
        secrets.set(hall::kRememberedPhoneNo, stored["username"]);
        ToolKit::setDict(kStore, {{"password", ""}});
    }
    const std::string& flag = stored["remebered"];
    return {flag.empty() || flag == "true", stored["username"], secrets.get(hall::kRememberedPassword)};
}

void rememberLogin(bool remember, const std::string& phone, const std::string& password) {
    ToolKit::setDict(
        kStore, {{"remebered", remember ? "true" : "false"}, {"username", remember ? phone : ""}, {"password", ""}});
    engine::Secrets& secrets = core::engineIo().secrets;
    secrets.set(hall::kRememberedPhoneNo, remember ? phone : "");
    secrets.set(hall::kRememberedPassword, remember ? password : "");
}

std::optional<std::string_view> spiderError(int code) {
    struct Row {
        int first;
        int last;
        std::string_view message;
    };
    // The account service's own words, shown as they stand; the codes between are its plain failures.
    constexpr Row kRows[] = {
        {200, 200, "登录成功"},
        {205, 205, "邮箱格式不正确"},
        {206, 206, "手机号格式不正确"},
        {207, 207, "密码格式不正确"},
        {211, 211, "密码不正确"},
        {212, 212, "验证码不正确"},
        {213, 213, "邮箱已注册"},
        {214, 214, "手机已注册"},
        {216, 216, "密码不正确"},
        {217, 217, "邮箱尚未注册"},
        {218, 218, "手机号尚未注册"},
        {219, 219, "昵称不存在"},
        {226, 226, "Vantrel号格式不正确"},
        {227, 227, "Vantrel号已注册"},
        {228, 228, "Vantrel号尚未注册"},
        {229, 229, "Vantrel号已设置密码"},
        {230, 230, "Vantrel号已绑定邮箱"},
        {231, 231, "Vantrel号已绑定手机"},
        {236, 236, "已经绑定邮箱"},
        {237, 237, "已经绑定手机"},
        {239, 239, "为了您的帐号安全，请重新输入密码"},
        {242, 242, "验证码不正确"},
        {243, 243, "注册次数已达上限，请稍后再试"},
        {244, 244, "非法IP地址"},
        {245, 245, "验证码已过期"},
        {249, 249, "验证码已过期"},
    };
    for (const Row& row : kRows) {
        if (code >= row.first && code <= row.last)
            return row.message;
    }
    if ((code >= 200 && code <= 249) || code == 500)
        return "登录失败";
    return std::nullopt;
}

void TelLoginPopu::initView() {
    closeOnClick("btn_close");
    auto& phone = find<ui::EditText>("et_tel");
    auto& password = find<ui::EditText>("et_psw");
    phone.setHintText("输入手机号码", kHintColor);
    password.setHintText("输入密码", kHintColor);
    // What is typed never shows: the stars beside it stand in for it.
    password.setInputType(ui::kEditBoxInputFlagPassword);
    password.setTransparency(0);

    const RememberedLogin remembered = readRememberedLogin();
    auto& forgot = find("btn_forgot_psw");
    auto& link = forgot.add<ui::Text>("找回密码", core::TextOptions{.fontSize = 30.0F, .color = kLinkColor});
    link.setFontAndSize(ui::kFontTextUnderLine, 30);
    link.align(core::kAlignLeft, 0, 0);

    const auto switchTo = [this](hall::Tag<> tag) {
        hall::windowManager().showWindow(tag);
        dismiss({.direct = true});
    };
    onClick("btn_register", [switchTo] { switchTo(kTelRegisterPopu); });
    onClick("btn_forgot_psw", [switchTo] { switchTo(kTelForgotPopu); });

    if (remembered.remembered) {
        phone.setText(remembered.phone);
        password.setText(remembered.password);
    }
    setRemembered(remembered.remembered);
    showStars();
    onClick("btn_remember_psw", [this] { setRemembered(!mRemebered); });
    limitBytes(phone, kPhoneBytes);
    limitBytes(password, kPasswordBytes, [this] { showStars(); });
    onClick("btn_login", [this] { logIn(); });
    hall::onAnswer(*this, hall::WebCommand::LOGIN_PHP,
                   [this](const hall::WebAnswer& answer) { onLoginAnswer(answer); });
}

void TelLoginPopu::showStars() {
    const std::string password = typedText(find<ui::EditText>("et_psw"));
    // The stand-in shows its hint in the boxes' hint colour, like the phone box beside it, and the stars as typed text.
    find<ui::Text>("text_psw")
        .setText(password.empty() ? std::string("输入密码") : std::string(password.size(), '*'),
                 {.color = password.empty() ? ui::defaults().editText.hint.color : kTypedColor});
}

void TelLoginPopu::setRemembered(bool on) {
    mRemebered = on;
    find<ui::Image>("img_check").setFile(on ? "login/checked.png" : "login/check_bg.png");
}

void TelLoginPopu::logIn() {
    const std::string phone = typedText(find<ui::EditText>("et_tel"));
    const std::string password = typedText(find<ui::EditText>("et_psw"));
    if (!checkPhone(phone))
        return;
    if (!passwordFits(password)) {
        effects::AlarmTip::play("密码长度不合法");
        return;
    }
    m_phone = phone;
    m_password = password;
    startPhoneLogin({.phoneno = phone, .pwd = password});
}

void TelLoginPopu::onLoginAnswer(const hall::WebAnswer& answer) {
    if (!answer.ok() || m_phone.empty())
        return;
    rememberLogin(mRemebered, m_phone, m_password);
    dismiss({.direct = true});
}

void TelCodePopu::wireCodeForm(std::string_view passwordHint, const char* act) {
    closeOnClick("btn_close");
    find<ui::EditText>("et_tel").setHintText("输入手机号码", kHintColor);
    auto& password = find<ui::EditText>("et_psw");
    password.setHintText(passwordHint, kHintColor);
    password.setInputType(ui::kEditBoxInputFlagPassword);
    find<ui::EditText>("et_code").setHintText("输入验证码", kHintColor);
    onClick("btn_security_code", [this, act] { requestCode(act); });
    hall::onAnswer(*this, hall::WebCommand::REGISTER_SECURITY_CODE_PHP,
                   [this](const hall::WebAnswer& answer) { onCodeAnswer(answer); });
}

std::string TelCodePopu::phone() const {
    return typedText(find<ui::EditText>("et_tel"));
}

std::string TelCodePopu::password() const {
    return typedText(find<ui::EditText>("et_psw"));
}

std::string TelCodePopu::code() const {
    return typedText(find<ui::EditText>("et_code"));
}

void TelCodePopu::requestCode(const char* act) {
    const std::string number = phone();
    if (!checkPhone(number))
        return;
    holdCodeButton(true);
    hall::httpModule().execute(hall::WebCommand::REGISTER_SECURITY_CODE_PHP, {{"phone", number}, {"act", act}});
    m_count = kCodeWait;
    find<ui::Text>("text_time").setText(fmt::format("重新获取{}S", m_count));
    find("view_time")
        .addPropTranslate(kCountdownSlot, {.kind = core::kAnimRepeat, .duration = 1000ms})
        .setEvent({*this, [this] { tick(); }});
}

void TelCodePopu::tick() {
    if (--m_count < 0) {
        stopCountdown();
        return;
    }
    find<ui::Text>("text_time").setText(fmt::format("重新获取{}S", m_count));
}

void TelCodePopu::stopCountdown() {
    find("view_time").removeProp(kCountdownSlot);
    find<ui::Text>("text_time").setText("");
    holdCodeButton(false);
}

void TelCodePopu::holdCodeButton(bool held) {
    // Untouchable while the countdown runs, and greyed so that the player sees why.
    auto& button = find<ui::Button>("btn_security_code");
    button.setPickable(!held);
    button.setEnable(!held);
    button.getRes<core::ResImage>().setFile(core::atlas("pintu/popu")[held ? kHeldCodeButton : kCodeButton]);
}

void TelCodePopu::onCodeAnswer(const hall::WebAnswer& answer) {
    if (answer.ok() && answer.data()["status"].asInt() == 1)
        return;
    stopCountdown();
    const std::string message = answer.arrived() ? answer.data()["msg"].asText() : std::string();
    effects::AlarmTip::play(message.empty() ? std::string("获取验证码失败，请重新获取") : message);
}

void TelRegisterPopu::initView() {
    wireCodeForm("输入密码", "reg");
    onClick("btn_comfirm", [this] { confirm(); });
    hall::onAnswer(*this, hall::WebCommand::LOGIN_PHP, [this](const hall::WebAnswer& answer) {
        if (answer.ok())
            dismiss({.direct = true});
    });
}

bool TelCodePopu::checkForm(const char* badPassword) const {
    if (!checkPhone(phone()))
        return false;
    if (!passwordFits(password())) {
        effects::AlarmTip::play(badPassword);
        return false;
    }
    if (code().size() < kLeastCode) {
        effects::AlarmTip::play("请输入有效的验证码");
        return false;
    }
    return true;
}

void TelRegisterPopu::confirm() {
    if (!checkForm("密码长度不合法"))
        return;
    startPhoneLogin({.phoneno = phone(), .pwd = password(), .verifycode = code(), .act = "reg"});
}

void TelForgotPopu::initView() {
    wireCodeForm("输入新密码", "pwd");
    limitBytes(find<ui::EditText>("et_tel"), TelLoginPopu::kPhoneBytes);
    limitBytes(find<ui::EditText>("et_psw"), TelLoginPopu::kPasswordBytes);
    limitBytes(find<ui::EditText>("et_code"), kResetCodeBytes);
    onClick("btn_comfirm", [this] { confirm(); });
    hall::onAnswer(*this, hall::WebCommand::FORGOT_PASSWORD_PHP,
                   [this](const hall::WebAnswer& answer) { onResetAnswer(answer); });
}

void TelForgotPopu::confirm() {
    if (!checkForm("新密码长度不合法"))
        return;
    hall::httpModule().execute(hall::WebCommand::FORGOT_PASSWORD_PHP,
                               {{"phone", phone()}, {"pwd", password()}, {"verifycode", code()}});
}

void TelForgotPopu::onResetAnswer(const hall::WebAnswer& answer) {
    const base::Json& record = answer.data();
    if (answer.ok() && record["status"].asInt() == 1) {
        effects::AlarmTip::play(record["msg"].asText());
        dismiss({.direct = true});
        return;
    }
    const std::string message = answer.arrived() ? record["msg"].asText() : std::string();
    effects::AlarmTip::play(message.empty() ? std::string("找回密码失败") : message);
}

void linkTelPopus() {
    using namespace hall;
    windowManager().addWindow<TelLoginPopu>(windowManager(), kTelLoginPopu, {.layout = "telLoginPopu", .zOrder = 188});
    windowManager().addWindow<TelRegisterPopu>(windowManager(), kTelRegisterPopu,
                                               {.layout = "telRegisterPopu", .zOrder = 188});
    windowManager().addWindow<TelForgotPopu>(windowManager(), kTelForgotPopu,
                                             {.layout = "telForgotPopu", .zOrder = 188});
}

} // namespace legacy
