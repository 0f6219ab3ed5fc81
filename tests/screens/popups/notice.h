#pragma once

#include "drive/driver.h"
#include "effects/alarm_tip.h"

#include <string>

namespace screens {

/// What the notice band says, empty without one; the band is taken away.
inline std::string takeNotice(drive::Driver& driver) {
    const std::string text = driver.shows("AlarmTip") ? driver.textOf("AlarmTip") : "";
    effects::AlarmTip::release();
    return text;
}

} // namespace screens
