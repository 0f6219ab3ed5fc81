/*
 * Runs phone-number accounts from two tables: the accounts with their password digests, and the
 * SMS codes, kept by phone and purpose. sendCode() writes a code, and takeCode() spends it for a
 * registration or a reset, under the same purpose for which it was asked. Both web calls come
 * before login, so they know the player by the phone in the parameters and not by a uid.
 * Registration and password check both happen in logIn(), which the login module calls through the
 * hook set here.
 */
#include "sandbox/modules/phone_accounts.h"

#include "base/digest.h"
#include "sandbox/modules/login.h"

#include <fmt/core.h>

namespace sandbox {

namespace {

// Status 1 is success and 0 a refusal. Even a refusal goes out as plain data here, while logIn()
// refuses through WebReply::refusal with a number for each cause.
Json answer(int status, std::string message) {
    return Json{{"status", status}, {"msg", std::move(message)}};
}

bool isPhoneNumber(const std::string& phone) {
    return phone.size() == 11 && phone.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

PhoneAccounts::PhoneAccounts(Server& server, Login& login) : m_server(server) {
    // The key (phone, act) leaves one code for each purpose, so a registration code and a reset
    // code for one phone can wait side by side.
    server.db.defineTables("CREATE TABLE IF NOT EXISTS phone_accounts (phone TEXT PRIMARY KEY, digest TEXT);"
                           "CREATE TABLE IF NOT EXISTS phone_codes (phone TEXT, act TEXT, code TEXT, until INTEGER,"
                           " PRIMARY KEY (phone, act))");
    server.web.onBeforeLogin("Account.sendSecurityCode", std::bind_front(&PhoneAccounts::sendCode, this));
    server.web.onBeforeLogin("Account.resetPassword", std::bind_front(&PhoneAccounts::resetPassword, this));
    login.setPhoneLogin(std::bind_front(&PhoneAccounts::logIn, this));
    server.console.add("sms-code PHONE", [this](Arguments& arguments) { return lastCode(arguments.word()); });
}

// Looks across both purposes. Every code lives equally long, so the latest expiry marks the last
// one sent. A spent code is deleted and no longer found, but an expired one still is.
std::string PhoneAccounts::lastCode(const std::string& phone) const {
    return m_server.db.queryValue("SELECT code FROM phone_codes WHERE phone = ? ORDER BY until DESC LIMIT 1", {phone})
        .asText();
}

WebReply PhoneAccounts::sendCode(const WebCall& call) {
    const std::string phone = call.param["phone"].asText();
    const std::string act = call.param["act"].asText();
    if (!isPhoneNumber(phone))
        return answer(0, "手机号格式不正确");
    if (act == "reg" && isRegistered(phone))
        return answer(0, "手机已注册");
    if (act == "pwd" && !isRegistered(phone))
        return answer(0, "手机号尚未注册");
    if (act != "reg" && act != "pwd")
        return answer(0, "");
    // Padding keeps the code at six characters: 42 becomes "000042". It is stored and compared as
    // text, so the leading zeros count.
    const std::string code = fmt::format("{:06}", m_server.random.between(0, 999'999));
    // Replacing the row ends the earlier code for the same purpose at once. The new one lasts 10 *
    // 60 = 600 seconds.
    m_server.db.run("INSERT OR REPLACE INTO phone_codes (phone, act, code, until) VALUES (?, ?, ?, ?)",
                    {phone, act, code, m_server.clock.now() + kCodeMinutes * 60});
    return answer(1, "验证码已发送");
}

WebReply PhoneAccounts::resetPassword(const WebCall& call) {
    const std::string phone = call.param["phone"].asText();
    const std::string password = call.param["pwd"].asText();
    if (!isRegistered(phone))
        return answer(0, "手机号尚未注册");
    // Comes after the registration check, since taking the code uses it up.
    if (!takeCode(phone, "pwd", call.param["verifycode"].asText()))
        return answer(0, "验证码不正确");
    m_server.db.run("UPDATE phone_accounts SET digest = ? WHERE phone = ?", {digestOf(phone, password), phone});
    return answer(1, "密码修改成功");
}

std::variant<std::string, WebReply> PhoneAccounts::logIn(const WebCall& call) {
    const std::string phone = call.param["phoneno"].asText();
    const std::string password = call.param["pwd"].asText();
    // Stands before both branches, so a registration can't store an empty password either.
    if (!isPhoneNumber(phone) || password.empty())
        return WebReply::refusal("手机号格式不正确", 206);
    if (call.param["act"].asText() == "reg") {
        if (isRegistered(phone))
            return WebReply::refusal("手机已注册", 214);
        if (!takeCode(phone, "reg", call.param["verifycode"].asText()))
            return WebReply::refusal("验证码不正确", 212);
        m_server.db.run("INSERT INTO phone_accounts (phone, digest) VALUES (?, ?)", {phone, digestOf(phone, password)});
    } else if (!isRegistered(phone)) {
        return WebReply::refusal("手机号尚未注册", 218);
    } else if (m_server.db.queryValue("SELECT digest FROM phone_accounts WHERE phone = ?", {phone}).asText() !=
               digestOf(phone, password)) {
        return WebReply::refusal("密码不正确", 211);
    }
    // A new registration ends here too, so it logs the player in without a second call.
    return "phone:" + phone;
}

bool PhoneAccounts::isRegistered(const std::string& phone) const {
    return m_server.db.queryRow("SELECT 1 FROM phone_accounts WHERE phone = ?", {phone}).has_value();
}

// One DELETE both tests the code and spends it, so it works a single time: a deleted row means
// that it was right. The last second counts, as a code sent at 1000 is good up to and including
// 1600.
bool PhoneAccounts::takeCode(const std::string& phone, const std::string& act, const std::string& code) {
    const bool good =
        !code.empty() && m_server.db.run("DELETE FROM phone_codes WHERE phone = ? AND act = ? AND code = ?"
                                         " AND until >= ?",
                                         {phone, act, code, m_server.clock.now()}) > 0;
    return good;
}

// Registration, reset and login all build the digest here. A change to this text would make every
// stored digest fail to match.
std::string PhoneAccounts::digestOf(const std::string& phone, const std::string& password) const {
    return base::md5("phone-account:" + phone + ":" + password);
}

} // namespace sandbox
