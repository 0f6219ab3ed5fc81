#pragma once

#include "hall/shell/game_window.h"
#include "screens/kit/sign_in_calendar.h"

namespace screens {

/// The sign-in calendar on a popup of its own, as the task list opens it while today is not signed.
class AttendencePopu : public hall::Popup<> {
public:
    using Popup::Popup;

private:
    void initView() override;
    void onShowEnd() override;

    SignInCalendar m_calendar{*this, "attendenceItemLayout"};
};

} // namespace screens
