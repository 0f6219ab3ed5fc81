#pragma once

#include "hall/shell/game_window.h"

#include <optional>
#include <string>
#include <string_view>

namespace legacy {

/// The store of the phone login: whether to remember, and the number. The password lies in the protected store.
inline constexpr std::string_view kTelLoginStore = "TelLoginPopu";

/// What the phone login remembers, read from the store and the protected store.
struct RememberedLogin {
    bool remembered = true; ///< also while the store has never been written
    std::string phone;
    std::string password;
};

/// Reads it; a password that an older version left in the store as clear text moves into the protected store.
RememberedLogin readRememberedLogin();

/// After a good login: the number and the password, or with `remember` off nothing at all.
void rememberLogin(bool remember, const std::string& phone, const std::string& password);

/// The account service's message for a result code (200 to 249, and 500); absent for any other code.
std::optional<std::string_view> spiderError(int code);

/// Logs in with a phone number and a password, and can remember both on the device.
class TelLoginPopu : public hall::Popup<> {
public:
    static constexpr std::size_t kPhoneBytes = 11;
    static constexpr std::size_t kPasswordBytes = 16;

    using Popup::Popup;

private:
    void initView() override;
    void showStars();
    void setRemembered(bool on);
    void logIn();
    void onLoginAnswer(const hall::WebAnswer& answer);

    bool mRemebered = false;
    std::string m_phone; ///< of the login on its way
    std::string m_password;
};

/// What registration and the reset share: a phone number, a password, an SMS code and the minute until another.
class TelCodePopu : public hall::Popup<> {
public:
    static constexpr int kCodeWait = 60;

    using Popup::Popup;

protected:
    void wireCodeForm(std::string_view passwordHint, const char* act);
    void stopCountdown();
    void holdCodeButton(bool held);
    std::string phone() const;
    std::string password() const;
    std::string code() const;
    /// The number, the password and the code; a failed check is told with its notice.
    bool checkForm(const char* badPassword) const;

private:
    void requestCode(const char* act);
    void tick();
    void onCodeAnswer(const hall::WebAnswer& answer);

    int m_count = 0;
};

/// Registers a new account with a code sent by SMS, and logs it in.
class TelRegisterPopu : public TelCodePopu {
public:
    using TelCodePopu::TelCodePopu;

private:
    void initView() override;
    void confirm();
};

/// Sets a new password with a code sent by SMS.
class TelForgotPopu : public TelCodePopu {
public:
    using TelCodePopu::TelCodePopu;

private:
    void initView() override;
    void confirm();
    void onResetAnswer(const hall::WebAnswer& answer);
};

inline constexpr hall::Tag<> kTelLoginPopu{905};
inline constexpr hall::Tag<> kTelRegisterPopu{906};
inline constexpr hall::Tag<> kTelForgotPopu{907};

/// Gives the three their tags for as long as the window manager lives.
void linkTelPopus();

} // namespace legacy
