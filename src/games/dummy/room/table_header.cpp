/*
 * Keeps the table's header and its buttons in step with the table and the user's data. Each
 * follower captures the screen by reference and redraws its own part when its value changes. The
 * table id and the ante are written twice, as text and as picture digits, from one cleaned value
 * so that the two agree.
 */
#include "games/dummy/room/table_header.h"

#include "hall/data/user_data.h"
#include "hall/shell/base_controller.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "strings/dummy/room.h"
#include "table/table.h"
#include "table/widgets/digits.h"
#include "ui/image.h"
#include "ui/text.h"

namespace dummy {

using namespace hall;
using namespace strings::dummy;

namespace {

constexpr int kTurnSlot = 1;
constexpr int kNoTableId = 99999;

} // namespace

void followTableHeader(Table& table) {
    auto& screen = table.screen;
    auto& tableText = screen.find<ui::Text>("text_table_id");
    tableText.setTransparency(0.35f);
    UIEx::follow(screen, table.tableId.id, [&screen, &tableText](int id) {
        // An id of 0 or below stands for no table yet and is shown as 99999.
        const int shown = id > 0 ? id : kNoTableId;
        tableText.setText(STR_TABLE_ID(shown));
        ::table::showNumber(screen.find("view_table_id"), "dummy/room/id_number/", shown, core::kAlignLeft);
    });
    auto& anteText = screen.find<ui::Text>("text_base_chip");
    anteText.setTransparency(0.15f);
    UIEx::follow(screen, table.tableId.ante, [&screen, &anteText](base::Chips ante) {
        // A negative ante is shown as 0.
        const base::Chips shown = std::max<base::Chips>(ante, 0);
        anteText.setText(STR_BASE_CHIP(shown));
        ::table::showNumber(screen.find("view_base_chip"), "dummy/room/id_number/", shown, core::kAlignLeft);
    });
    // The hints left, on the hint button; drawn at once from what the hall already knows.
    UIEx::follow(screen, MyUserData().dummyTipsCount, [&screen](int count) {
        ::table::showNumber(screen.find("img_tips_count"), "dummy/room/count_number/", std::max(count, 0));
    });
    // A dot on the task button while rewards wait.
    UIEx::follow(screen, MyUserData().taskAward, [&screen](int count) {
        auto& task = screen.find("btn_task");
        // Clearing first keeps a single dot when the count goes from 1 to 2, and removes it when
        // the count falls to 0.
        task.removeAllChildren();
        if (count > 0)
            task.add<ui::Image>("common/tips.png").setPos(65, 0);
    });
}

void wireTableButtons(Table& table) {
    // The task window is told that it opens inside a room; the feedback window gets no arguments.
    table.screen.onClick("btn_task", [] { windowManager().showWindow(WindowTag::TaskPopu, {.inRoom = true}); });
    table.screen.onClick("btn_feedback", [] { windowManager().showWindow(WindowTag::FeedbackPopu); });
}

// The arrow on the pile turns once the way the hand goes round.
void followDirection(Table& table) {
    auto& screen = table.screen;
    UIEx::bind(screen, table.onlineData.direction, [&screen](Direction direction, Direction) {
        auto& arrow = screen.find<ui::Image>("img_direction");
        const bool anticlockwise = direction == Direction::Anticlockwise;
        arrow.setFile(anticlockwise ? "dummy/room/direction_left.png" : "dummy/room/direction_right.png");
        // A full turn either way brings the arrow back to its starting angle, so after the half
        // second the picture alone tells the direction.
        arrow.addPropRotate(kTurnSlot,
                            {.duration = 500ms, .to = anticlockwise ? -360.0 : 360.0, .pivot = core::kCenterDrawing});
    });
}

} // namespace dummy
