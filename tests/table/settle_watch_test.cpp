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

// The table's own figure stands as long as nobody else moved the money; a payout that may have counted chips twice
// is set right by the wallet.
TEST_F(SettleWatchTest, ThePayoutIsCheckedWithTheWalletOnlyWhenTheHallMovedTheMoneyMeanwhile) {
    watch.open();
    MyUserData().setMoney(1);
    watch.close();
    wait(1s);
    EXPECT_EQ(MyUserData().getMoney(), 1) << "nothing came from the hall, nothing was asked";

    for (const char* push : {"chips 61000", "chips 62000"}) {
        SCOPED_TRACE(push);
        watch.open();
        server(push);
        wait(500ms);
        watch.open(); // a second end heard in the same window keeps the first count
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
