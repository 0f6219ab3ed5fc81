#pragma once

#include "drive/driver.h"

#include <functional>

namespace fuzz {

/// Runs work on the driver. The error screen ends the process; a picture or a sound that hostile input names in vain
/// does not, and is not reported again.
void survive(drive::Driver& driver, const std::function<void()>& work);

} // namespace fuzz
