/*
 * Drives the popup "dealer_pros_popu" against the sandbox server and checks what a tap on one of
 * its buttons costs. The fixture holds the seat that the popup asks for, while the prop stock
 * lives both in the server's bag and in the client's user data. Each test sets the stock, opens
 * the popup with a seat, taps, then compares notice, popup and stock.
 */
#include "app/registry.h"
#include "common/constants.h"
#include "hall/data/user_data.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"
#include "screens/popups/notice.h"
#include "strings/player_card.h"
#include "support/hall_test.h"

namespace screens {
namespace {

using namespace std::chrono_literals;

class DealerProsTest : public support::HallTest {
protected:
    DealerProsTest() {
        logIn();
        wait(2500ms);
        app::linkHouseDealerPopup();
    }

    void open(int seat) {
        m_seat = seat;
        // The popup gets a callback, not a number: the lambda reads m_seat whenever it is called,
        // so the seat is stored before the window is shown.
        hall::windowManager().showWindow(hall::WindowTag::DealerProsPopu,
                                         {.getMySeatId = {m_room, [this] { return m_seat; }}},
                                         hall::WindowStyle::NORMAL);
        step();
    }

    bool isOpen() { return shows("dealer_pros_popu"); }
    int stock() { return sandboxServer().bag.count(hall::MyUserData().getId(), sandbox::Prop::Interactive); }

    // Moves the bag by the difference: from 5 to 2 it takes 3, from 0 to 2 it adds 2. The client's
    // own count is set as well, so both sides agree before the popup opens.
    void setStock(int count) {
        const int uid = hall::MyUserData().getId();
        if (const int now = stock(); now > count)
            ASSERT_TRUE(sandboxServer().bag.take(uid, sandbox::Prop::Interactive, now - count));
        else
            sandboxServer().bag.add(uid, sandbox::Prop::Interactive, count - now);
        hall::MyUserData().setPropNum(common::kIDInterProp, count);
    }

private:
    core::Object m_room;
    int m_seat = 0;
};

TEST_F(DealerProsTest, AWatcherIsToldToSitAndNothingIsThrown) {
    setStock(2);
    open(0);
    tap("dealer_pros_btn4");
    // Leaves time for a wrongly sent prop to reach the bag before the stock is compared.
    wait(500ms);
    EXPECT_EQ(takeNotice(*this), STR_SORRY_FOR_SEND_PROP_BEFORE_SITDOWN.text());
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(stock(), 2);
}

TEST_F(DealerProsTest, OnePropGoesAndThePopupClosesAtOnce) {
    setStock(2);
    open(3);
    tap("dealer_pros_btn7");
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(shows("dealer_pros_btn1")); // a second quick tap finds nothing to press
    wait(1s);
    EXPECT_EQ(stock(), 1);
    EXPECT_EQ(hall::MyUserData().getPropNum(common::kIDInterProp), 1);
}

TEST_F(DealerProsTest, WithoutPropsThePlayerIsToldAndThePopupStays) {
    setStock(0);
    open(3);
    tap("dealer_pros_btn1");
    step();
    EXPECT_EQ(takeNotice(*this), STR_SORRY_FOR_NO_PROP.text());
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(stock(), 0);
}

} // namespace
} // namespace screens
