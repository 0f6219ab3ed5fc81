#pragma once

#include "base/files.h"
#include "drive/hall_driver.h"
#include "engine/paths.h"
#include "hall/data/user_data.h"
#include "sandbox/server.h"

#include <gtest/gtest.h>

namespace support {

/// The real program with its sandbox, played with a finger on simulated time. Most tests begin with logIn().
///
/// A missing picture or sound fails the test, and so does the error screen.
class HallTest : public testing::Test, public drive::HallDriver {
protected:
    /// For another platform: `HallTest({.engine = {.platform = engine::Platform::Ios}})`.
    explicit HallTest(const app::Launch& launch = {}) : HallDriver(launch) {}
};

} // namespace support
