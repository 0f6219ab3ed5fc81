#include "games/hilo/room/dealer_seats.h"

#include "common/toolkit.h"
#include "common/toolkit_nodes.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "engine/images.h"
#include "games/hilo/room/seat_looks.h"
#include "table/widgets/digits.h"
#include "ui/image.h"
#include "ui/text.h"

#include <algorithm>
#include <array>

namespace hilo {

namespace {

constexpr core::Size kCloth{1280, 720};
// The side columns stand 130 apart about the middle of the table; the bank and the unseen others keep to the top of
// the screen however tall it is.
constexpr std::array<core::Vec2, DEALER_SLOTS> kPlaces{
    {{5, 140}, {5, 270}, {5, 400}, {1175, 140}, {1175, 270}, {1175, 400}, {0, 0}, {287, 0}, {990, -15}}};
constexpr float kBankNickWidth = 117;
constexpr std::array<int, 2> kTopPlaces{DEALER_SEAT_ID, OHTERS_SEAT_ID};
constexpr core::Vec2 kInTheBar{34, 114};   ///< from the bottom left of the screen
constexpr core::Vec2 kOthersWinAt{61, 20}; ///< the unseen others' return

// Down the sides a seat has only 30 units below its portrait before the next one: its gift moves to the portrait's top
// corner toward the board, off the chip plate and the edge. A round's return lies over the portrait's top, toward the
// board in the right column.
table::SeatFacing facing(int slot) {
    const bool side = isVisibleSeat(slot);
    const bool giftOnTheRight = (slot > 3 && slot <= DEALER_SEAT_COUNT) || slot == MY_SEAT_ID || slot == DEALER_SEAT_ID;
    const table::NodeFacing win =
        winFacing(slot > 3 && slot <= DEALER_SEAT_COUNT, slot == OHTERS_SEAT_ID ? kOthersWinAt : kWinAt);
    table::NodeFacing gift{.node = "btn_gift",
                           .at = {-14, -6},
                           .anchor = giftOnTheRight ? core::kAlignBottomRight : core::kAlignBottomLeft};
    if (side)
        gift = {
            .node = "btn_gift", .at = {-14, 2}, .anchor = giftOnTheRight ? core::kAlignTopLeft : core::kAlignTopRight};
    return {gift, win};
}

} // namespace

table::SeatViews::Setup dealerSeatSetup() {
    table::SeatViews::Setup setup = seatSetup();
    setup.facings.clear();
    for (int slot = 1; slot <= DEALER_SLOTS; ++slot)
        setup.facings.push_back(facing(slot));
    return setup;
}

core::Vec2 dealerSeatPlace(core::Size screen, int slot) {
    return table::ClothPlaces{
        .cloth = kCloth, .places = kPlaces, .ownPlace = MY_SEAT_ID, .inTheBar = kInTheBar, .topPlaces = kTopPlaces}
        .at(screen, slot, true);
}

common::CharacterMap dealerBarDigits() {
    return table::digitsIn("hilo/room/chipnumber/", "0123456789bmk.");
}

void showDealerSeat(core::DrawingBase& screen, core::DrawingBase& seat, const Player& player, int slot,
                    const std::string& badge) {
    seat.setVisible(slot != OHTERS_SEAT_ID);
    showOwnSeat(screen, seat, player, MY_SEAT_ID, dealerBarDigits());
    const bool bank = slot == DEALER_SEAT_ID && !player.isEmpty();
    auto& mark = seat.find<ui::Image>("img_delear");
    mark.setVisible(bank);
    if (slot != DEALER_SEAT_ID)
        return;
    // The bank's nick and chips are in the banker's bar at the head of the table, not on his seat.
    seat.find("img_chipbg").setVisible(false);
    if (!bank)
        return;
    ToolKit::formatTextLength(player.getNick(), screen.find<ui::Text>("view_top/img_topbg/text_nick"), kBankNickWidth);
    screen.find<ui::Text>("view_top/img_topbg/text_money").setText(ToolKit::formatMoney(player.getChip()));
    const bool worn = !badge.empty() && core::runtime().engine().images().exists(badge);
    const std::string file = worn ? badge : "hilo/room/icon_dealer.png";
    if (mark.getFile().file != file)
        mark.setFile(core::ImageSource(file));
}

} // namespace hilo
