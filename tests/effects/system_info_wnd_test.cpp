/*
 * Checks the overlay that shows memory and animation figures: how its memory text is formatted,
 * how it refreshes over time and how it goes away. Live counts of animation objects stand in for
 * its timer, so a leaked or doubled one would change a number.
 */
#include "effects/system_info_wnd.h"

#include "base/log.h"
#include "core/anim.h"
#include "core/live_count.h"
#include "core/logging.h"
#include "support/runtime_test.h"
#include "ui/text.h"

namespace effects {
namespace {

using namespace std::chrono_literals;

TEST(SystemInfoWnd, TheMemoryIsWholeMegabytesAndKilobytes) {
    // 1572864 bytes are one megabyte of 1048576 and 524288 more, which is 512 kilobytes.
    // Remainders are cut off, so 1023 bytes give 0K.
    EXPECT_EQ(SystemInfoWnd::memoryText(1572864), "1M512K");
    EXPECT_EQ(SystemInfoWnd::memoryText(0), "0M0K");
    EXPECT_EQ(SystemInfoWnd::memoryText(1023), "0M0K");
}

class SystemInfoWndTest : public support::RuntimeTest {};

TEST_F(SystemInfoWndTest, TheFiguresAreRefreshedEverySecondByOneTimer) {
    auto& overlay = root().add<SystemInfoWnd>();
    // Children are taken by position, so the overlay must keep its counter at index 1 and its
    // memory text at 2.
    auto& memory = *dynamic_cast<ui::Text*>(overlay.getChildren()[2]);
    EXPECT_EQ(memory.getText().find('K'), std::string::npos) << "the raw bytes until the first refresh";
    overlay.setPos();
    overlay.setPos();
    const int timers = core::LiveCount<core::AnimBase>::count();
    advance(1100ms);
    EXPECT_NE(memory.getText().find('K'), std::string::npos);
    EXPECT_EQ(overlay.getLevel(), 199);
    EXPECT_EQ(core::LiveCount<core::AnimBase>::count(), timers) << "setPos restarts the one refresh";
    const auto* count = dynamic_cast<ui::Text*>(overlay.getChildren()[1]);
    EXPECT_TRUE(count->getText().starts_with("Ainm:"));
}

TEST_F(SystemInfoWndTest, ItsRefreshEndsWithItAndTheLogSaysSo) {
    auto& overlay = root().add<SystemInfoWnd>();
    const int withIt = core::LiveCount<core::AnimBase>::count();
    const base::log::Capture log;
    core::DEBUG_MODE = true; // the overlay is a desktop build's, which prints
    overlay.destroy();
    advance(100ms);
    // The flag is global, so it is put back before later tests can see it.
    core::DEBUG_MODE = false;
    EXPECT_EQ(core::LiveCount<core::AnimBase>::count(), withIt - 1);
    EXPECT_TRUE(log.contains("SystemInfoWnd is dtor"));
}

} // namespace
} // namespace effects
