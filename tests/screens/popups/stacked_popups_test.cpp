#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "support/hall_test.h"

#include <functional>
#include <string>

namespace screens {
namespace {

using namespace std::chrono_literals;

// A popup opened from another, by a button of the first.
struct Stacked {
    std::string name;
    std::function<void()> open;
    std::string opener; ///< its layout
    std::string button;
    std::string opened; ///< the layout of the popup that the button opens
};

class StackedPopupsTest : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        wait(2500ms);
    }
};

// The back key closes the topmost popup alone, and the next press the one it was opened from.
TEST_F(StackedPopupsTest, TheBackKeyClosesOnlyTheTopmostPopup) {
    namespace WindowTag = hall::WindowTag;
    const std::vector<Stacked> cases{
        {"gift store over the profile", [] { hall::windowManager().showWindow(WindowTag::UserPopu); }, "userLayout",
         "btn_gift", "giftStorePopuLayout"},
        {"feedback over the private rooms",
         [] { hall::windowManager().showWindow(WindowTag::PrivateRoomPopu, hall::PrivateRoomArgs{}); },
         "privateRoomLayout", "btn_feedback", "feedbackLayout"},
    };
    for (const Stacked& stacked : cases) {
        stacked.open();
        wait(1s);
        ASSERT_TRUE(shows(stacked.opener)) << stacked.name;
        tap(stacked.button);
        wait(1s);
        ASSERT_TRUE(shows(stacked.opened)) << stacked.name;

        back();
        wait(1s);
        EXPECT_FALSE(shows(stacked.opened)) << stacked.name;
        EXPECT_TRUE(shows(stacked.opener)) << stacked.name;

        back();
        wait(1s);
        EXPECT_FALSE(shows(stacked.opener)) << stacked.name;
    }
}

} // namespace
} // namespace screens
