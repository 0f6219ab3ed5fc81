#pragma once

#include "hall/shell/game_window.h"

namespace legacy {

/// Three ways to log in: phone, WeChat and guest. The choice goes to the platform's adapter as the account type that
/// it names, and the chooser closes at once.
class LoginPopu : public hall::Popup<> {
public:
    using Popup::Popup;

private:
    void initView() override;
};

/// The anti-addiction rules' real-name form: a name of 4 to 10 bytes and an ID number of 15 or 18.
class AntiAddictionPopu : public hall::Popup<> {
public:
    static constexpr std::size_t kNameBytes = 16;
    static constexpr std::size_t kIdBytes = 18;

    using Popup::Popup;

private:
    void initView() override;
    void confirm();
    void onAnswer(const hall::WebAnswer& answer);
};

inline constexpr hall::Tag<> kLoginPopu{903};
inline constexpr hall::Tag<> kAntiAddictionPopu{904};

/// Gives the chooser and the form their tags for as long as the window manager lives.
void linkLoginChoices();

} // namespace legacy
