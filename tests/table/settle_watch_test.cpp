#include "table/settle_watch.h"

#include "support/hall_test.h"

namespace table {
namespace {

using namespace std::chrono_literals;
using hall::MyUserData;

class SettleWatchTest : public support::HallTest {
protected:
    SettleWatchTest() { logIn(); }

    base::Chips wallet() { return std::stoll(server("chips")); }

    SettleWatch watch;
};

// A payout that may have counted chips twice is set right by the wallet, whether the hall's chips came while the
// round settled, a moment before its end was heard, or not at all.
TEST_F(SettleWatchTest, OnceTheTableHasPaidTheWalletHasTheLastWord) {
    struct Case {
        const char* what;
        const char* before; // pushed before the round's end is heard
        const char* during; // pushed while it settles
    };
    for (const Case& c :
         {Case{"nothing from the hall", nullptr, nullptr}, Case{"chips while it settles", nullptr, "chips 61000"},
          Case{"chips just before its end", "chips 62000", nullptr}}) {
        SCOPED_TRACE(c.what);
        if (c.before) {
            server(c.before);
            wait(500ms);
        }
        watch.open();
        if (c.during) {
            server(c.during);
            wait(500ms);
        }
        watch.open(); // a second end heard in the same window changes nothing
        MyUserData().setMoney(1);
        EXPECT_TRUE(watch.isOpen());
        watch.close();
        EXPECT_FALSE(watch.isOpen());
        wait(1s);
        EXPECT_EQ(MyUserData().getMoney(), wallet());
    }
}

TEST_F(SettleWatchTest, ADroppedRoundAsksNothing) {
    watch.open();
    server("chips 64000");
    wait(500ms);
    watch.drop();
    MyUserData().setMoney(1);
    watch.close();
    wait(1s);
    EXPECT_EQ(MyUserData().getMoney(), 1);
}

} // namespace
} // namespace table
