#include "games/hilo/room/dealer_seats.h"

#include "common/toolkit.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "engine/images.h"
#include "games/hilo/room/seat_looks.h"
#include "ui/image.h"
#include "ui/text.h"

#include <algorithm>
#include <array>

namespace hilo {

namespace {

constexpr core::Size kCloth{1280, 720};
constexpr std::array<core::Vec2, DEALER_SLOTS> kPlaces{
    {{16, 120}, {16, 276}, {16, 432}, {1163, 120}, {1163, 276}, {1163, 432}, {0, 0}, {196, 5}, {1030, 6}}};
constexpr core::Vec2 kInTheBar{20, 114}; ///< from the bottom left of the screen
constexpr int kColumnSeats = 3;

// The side columns keep their gifts toward the screen's edge, clear of the board. A round's return lies over the
// portrait, clear of the plate of the seat above, save on the user's own in the bar, which has room above it, and on
// the bank's, whose sums run long: they stand beside its portrait, above the bank's button, and leave the face clear.
table::SeatFacing facing(int slot) {
    const bool giftOnTheRight = (slot > 3 && slot <= DEALER_SEAT_COUNT) || slot == MY_SEAT_ID || slot == DEALER_SEAT_ID;
    const bool inTheBar = slot == MY_SEAT_ID;
    table::NodeFacing win{.node = "text_win", .at = {0, inTheBar ? -30.f : 34.f}, .anchor = core::kAlignTop};
    if (slot == DEALER_SEAT_ID)
        win = {.node = "text_win", .at = {134, -3}};
    return {{.node = "btn_gift",
             .at = {-14, -6},
             .anchor = giftOnTheRight ? core::kAlignBottomRight : core::kAlignBottomLeft},
            win};
}

} // namespace

table::SeatViews::Setup dealerSeatSetup() {
    table::SeatViews::Setup setup = seatSetup();
    setup.facings.clear();
    for (int slot = 1; slot <= DEALER_SLOTS; ++slot)
        setup.facings.push_back(facing(slot));
    return setup;
}

float headRise(core::Size screen) {
    return std::max(screen.height - kCloth.height, 0.F) / 4;
}

// On a screen taller than the cloth the head of the table rises toward the screen's top, and each side column
// spreads about its middle seat, a sixth of the extra height between neighbours, so that a plate keeps clear of the
// portrait below it.
core::Vec2 dealerSeatPlace(core::Size screen, int slot) {
    core::Vec2 place =
        table::ClothPlaces{.cloth = kCloth, .places = kPlaces, .ownPlace = MY_SEAT_ID, .inTheBar = kInTheBar}.at(
            screen, slot, true);
    const float extra = std::max(screen.height - kCloth.height, 0.F);
    if (isVisibleSeat(slot))
        place.y += static_cast<float>((slot - 1) % kColumnSeats - 1) * extra / 6;
    else if (slot == DEALER_SEAT_ID || slot == OHTERS_SEAT_ID)
        place.y -= headRise(screen);
    return place;
}

void showDealerSeat(core::DrawingBase& screen, core::DrawingBase& seat, const Player& player, int slot,
                    const std::string& badge) {
    seat.setVisible(slot != OHTERS_SEAT_ID);
    showOwnSeat(screen, seat, player);
    // The plate cuts a nick by its own width, with dots: Thai letters differ too much in width for a count of them
    // to say what fits.
    if (!player.isEmpty())
        seat.find<ui::Text>("text_nick").setText(player.getNick());
    const bool bank = slot == DEALER_SEAT_ID && !player.isEmpty();
    auto& mark = seat.find<ui::Image>("img_delear");
    mark.setVisible(bank);
    if (bank) {
        const bool worn = !badge.empty() && core::runtime().engine().images().exists(badge);
        const std::string file = worn ? badge : "hilo/room/icon_dealer.png";
        if (mark.getFile().file != file)
            mark.setFile(core::ImageSource(file));
    }
    // The bank's plate shows its chips at the head of the table, and a seat of the six its player's, the user's own
    // included: only his slot in the bar leaves them to the bar.
    if (bank || (isVisibleSeat(slot) && player.isUser())) {
        seat.find("img_nickbg").setVisible(true);
        auto& chips = seat.find<ui::Text>("text_chip");
        chips.setVisible(true);
        chips.setText(ToolKit::formatMoney(player.getChip()));
    }
}

} // namespace hilo
