#include "games/dummy/room/seat_looks.h"

#include "common/toolkit.h"
#include "strings/dummy/play.h"
#include "table/widgets/digits.h"
#include "ui/text.h"

namespace dummy {

namespace {

constexpr float kSeatSize = 110;

// The seats on the right of the screen keep their cards on the left of the portrait, those on the left on the right.
table::SeatFacing facing(int local) {
    const bool right = local <= 2;
    const std::string number = std::to_string(local);
    const std::string back = "dummy/room/card_back_" + number + ".png";
    const float side = right ? -40 : 110;
    const float badge = right ? -40 : 115;
    return {
        {.node = "img_nickbg", .file = "dummy/room/nick_bg_" + number + ".png", .at = {right ? -45.0f : -20.0f, 115}},
        {.node = "img_cover", .file = back, .at = {side, 55}},
        {.node = "img_cover_anim", .file = back, .at = {side, 55}},
        // The auto-play badge stands out of the turn ring on the portrait's upper corner towards the screen's edge,
        // across from the gift on the lower corner towards the table.
        {.node = "img_ai", .at = {right ? 80.0f : -14.0f, -30}},
        {.node = "img_warning", .at = {badge, 0}},
        {.node = "btn_gift", .anchor = right ? core::kAlignBottomLeft : core::kAlignBottomRight},
        // The seconds stand clear of the portrait, on the side of the table.
        {.node = "img_readytime", .at = {-54, 0}, .anchor = right ? core::kAlignLeft : core::kAlignRight},
    };
}

} // namespace

table::SeatViews::Setup seatSetup() {
    table::SeatViews::Setup setup{.layout = "view/dummy/playerLayout",
                                  .emptyText = std::string(strings::dummy::STR_SEAT_EMPTY),
                                  .headMask = "dummy/head_mask.png",
                                  .readyDigits = "dummy/room/anim/readytime/",
                                  .ringFolder = "dummy/anim/head_progress/",
                                  .ringSize = {kSeatSize, kSeatSize}};
    for (int local = 1; local <= SEAT_COUNT; ++local)
        setup.facings.push_back(facing(local));
    return setup;
}

core::Vec2 seatPlace(core::Size screen, int local) {
    switch (local) {
    case 1:
        return {screen.width - 130, screen.height / 2 - 260};
    case 2:
        return {screen.width - 130, screen.height / 2};
    case 3:
        return {45, screen.height / 2};
    default:
        return {45, screen.height / 2 - 260};
    }
}

void showOwnSeat(core::DrawingBase& seat, const Player& player, bool handInPlay, bool hasTurn) {
    const bool empty = player.isEmpty();
    seat.find("img_turn").setVisible(!empty && hasTurn && handInPlay);
    if (!empty)
        seat.find<ui::Text>("text_score").setText(ToolKit::formatMoney(player.getCurScore()));
    // A card back beside another player's portrait tells the cards in hand.
    auto& back = seat.find("img_cover");
    const bool counts = !empty && !player.isUser() && player.getCardNumber() > 0 && handInPlay;
    back.setVisible(counts);
    if (counts)
        table::showNumber(back, "dummy/room/cardnumber/", player.getCardNumber(), core::kAlignCenter);
    // The server plays for this player.
    seat.find("img_ai").setVisible(!empty && player.getAi());
}

void markSeatChange(core::DrawingBase& seat) {
    using namespace std::chrono_literals;
    constexpr int kMarkSlot = 7; // clear of the sit-down flight's slots
    constexpr int kMarkFadeSlot = 8;
    auto& player = seat.find("view_player");
    player.addPropScale(
        kMarkSlot,
        {.duration = 400ms, .from = 0.55, .to = 1, .pivot = core::kCenterDrawing, .ease = core::Ease::BackOut});
    player.addPropTransparency(kMarkFadeSlot, {.duration = 250ms, .from = 0.2, .to = 1});
}

} // namespace dummy
