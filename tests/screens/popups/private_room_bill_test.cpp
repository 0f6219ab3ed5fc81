/*
 * Measures the layout of the private room's bill for several row counts, each with and without the
 * escape warning. open() fills a bill with made-up players and shows it, rectOf() reads the screen
 * rectangle of a node below the popup's root, and the single test compares the edges. Every round
 * closes its popup before the next one opens.
 */
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "support/hall_test.h"

#include <fmt/format.h>

#include <algorithm>

namespace screens {
namespace {

using namespace std::chrono_literals;

class PrivateRoomBillTest : public support::HallTest {
protected:
    PrivateRoomBillTest() {
        logIn();
        wait(2500ms);
    }

    void open(int rows, bool escaped) {
        hall::PrivateRoomBillArgs args{.money = -300, .leaveFlag = escaped ? 1 : 0};
        // Players get rising ids and costs: three rows give ids 500 to 502 with costs 0, 100 and
        // 200.
        for (int i = 0; i < rows; ++i)
            args.billList.push_back({.id = 500 + i, .nick = fmt::format("ผู้เล่น{}", i), .cost = 100 * i});
        hall::windowManager().showWindow(hall::WindowTag::PrivateRoomBillPopu, std::move(args));
        wait(1s);
    }

    core::Rect rectOf(const std::string& node) { return find("privateRoomBillLayout/" + node).getScreenRect(); }
};

// The bill is as tall as what it shows: two or three whole rows and no empty half, the escape warning's line only
// when it is there, its button clear of the frame and the ribbon clear of the screen's top.
TEST_F(PrivateRoomBillTest, ThePopupFitsItsRowsAndKeepsItsButtonInsideTheFrame) {
    // One row lies below the smallest list height, two and three are its limits, and five overflow
    // it.
    for (const int rows : {1, 2, 3, 5}) {
        for (const bool escaped : {false, true}) {
            open(rows, escaped);
            const std::string what = fmt::format("{} rows, escaped {}", rows, escaped);
            const core::Rect list = rectOf("view_bottom/sv_bill");
            // The list is 100 high for one or two rows and 150 for three or five.
            EXPECT_EQ(list.height, 50 * std::clamp(rows, 2, 3)) << what;
            // The mark may be missing altogether, so the pointer is tested first; a missing one
            // counts as not shown. Only the bill of five rows needs it.
            const auto* cue = find("privateRoomBillLayout/view_bottom").getChildByName("btn_scrollCue");
            EXPECT_EQ(cue && cue->isShown(), rows > 3) << what << ": rows out of sight, and nothing says so";

            const core::Rect popup = rectOf("img_popuBg");
            const core::Rect box = rectOf("view_bottom");
            const core::Rect button = rectOf("btn_confirm");
            EXPECT_GE(popup.bottom() - button.bottom(), 28) << what << ": the button against the frame";
            EXPECT_GE(button.y - box.bottom(), 12) << what << ": the button against the box";
            EXPECT_GE(rectOf("view_title").y, 28) << what << ": the ribbon against the screen's top";
            EXPECT_LE(popup.bottom(), 720 - 28) << what;

            // The warning, when present, stands lowest above the box, so the gap is measured from
            // it, otherwise from the name line. A gap of 0 to 12 units is accepted.
            const core::Rect above = escaped ? rectOf("view_top/view_escape") : rectOf("view_top/text_name");
            EXPECT_GE(box.y - above.bottom(), 0) << what << ": over the box";
            EXPECT_LE(box.y - above.bottom(), 12) << what << ": an empty band over the box";
            if (escaped) {
                EXPECT_TRUE(above.intersection(rectOf("view_top/text_name")).empty()) << what;
            }
            // Without closing and waiting, the next round could measure this popup instead of its
            // own.
            hall::windowManager().closeWindowByTag(hall::WindowTag::PrivateRoomBillPopu, true);
            wait(500ms);
        }
    }
}

} // namespace
} // namespace screens
