/*
 * Shows the sign-in calendar beside the number of the current UTC month: the header and the number
 * are set while the popup is set up, the rewards once its opening has ended.
 */
#include "screens/economy/attendence_popu.h"

#include "common/image_number.h"
#include "hall/data/now.h"

#include <chrono>

namespace screens {

namespace {

/// The month of the UTC date, 1 to 12.
unsigned utcMonth() {
    using namespace std::chrono;
    const sys_seconds now{seconds(hall::unixNow())};
    return unsigned(year_month_day(floor<days>(now)).month());
}

} // namespace

void AttendencePopu::initView() {
    m_calendar.initHeader();
    closeOnClick("btn_close");
    auto& month = find("view_month");
    auto& number = month.add<common::ImageNumber>(common::digitsOf("pintu/attendence", "attendence.month."));
    number.setNumber(std::to_string(utcMonth()));
    number.setAlign(core::kAlignCenter);
}

void AttendencePopu::onShowEnd() {
    Popup::onShowEnd();
    // A repeated end of the show leaves the rewards already built standing.
    if (!m_calendar.built())
        m_calendar.initRewards();
}

} // namespace screens
