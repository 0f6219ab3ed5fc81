#include "sandbox/modules/notices.h"

#include "support/sandbox_test.h"

namespace {

using namespace sandbox;

class SandboxNotices : public support::SandboxTest {};

// The catalogue's notices and messages were sent shortly before the day the server runs, whatever that day is, and
// a player never reads this week's news dated years ago.
TEST_F(SandboxNotices, AreDatedFromTheServersClock) {
    const Player player = logIn("phone");
    for (const base::UnixTime today : {base::Clock::kSimulatedStart, base::UnixTime{1'798'632'000}}) {
        clock.setNow(today);
        for (const char* method : {"Notice.getShowUserNotice", "Message.getUserMessage"}) {
            const Json rows = call(player, method)["data"];
            ASSERT_GT(rows.size(), 0U) << method;
            for (const Json& row : rows.items()) {
                const base::UnixTime sent = row["time"].asInt64();
                EXPECT_LE(sent, today) << method << " " << row["id"].asInt64();
                EXPECT_GT(sent, today - base::UnixTime{7 * 24 * 3600}) << method << " " << row["id"].asInt64();
                EXPECT_FALSE(row["age"].exists());
            }
        }
    }
}

} // namespace
