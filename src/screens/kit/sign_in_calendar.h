#pragma once

#include "hall/data/login_records.h"

#include <string>
#include <string_view>

namespace core {
class DrawingBase;
}

namespace ui {
class Button;
}

namespace hall {
class GameWindow;
struct WebAnswer;
} // namespace hall

namespace screens {

/// The amount drawn in a day cell, cut and never rounded: x500, x1k, x25k, x2m.
std::string formatNumber(base::Chips amount);

/// Day i of a run of which `signNum` days are signed: 3 signed, 2 today, 1 to come.
int dayState(int signNum, int day);

/// The sign-in calendar of a screen: its header, its day cells and the signing. It works on the controls of the
/// host's own layout, and lives as long as the host.
class SignInCalendar {
public:
    static constexpr int kCellsInRow = 7;
    static constexpr float kCellGap = 2;

    /// `cellLayout` is the day cell of that screen.
    SignInCalendar(hall::GameWindow& host, std::string cellLayout);

    /// The Facebook hint, the tips and the title.
    void initHeader();

    /// The day cells, and the sign button's action: both wait until the screen has finished opening.
    void initRewards();

    bool built() const { return m_built; }

private:
    void onSetHallAttendence(const hall::WebAnswer& answer);
    void drawTitle(int days);
    core::DrawingBase& initRewardItem(const hall::DayPrize& prize, int state, int day);
    void sign();
    void afterFlight();

    hall::GameWindow& m_host;
    std::string m_cellLayout;
    bool m_built = false;
    core::DrawingBase* m_today = nullptr; ///< a cell of the host's calendar
};

} // namespace screens
