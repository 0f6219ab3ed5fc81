#include "games/mixed_ten/room/seat_looks.h"

#include "common/image_number.h"
#include "common/toolkit.h"
#include "strings/mixedTen/room.h"
#include "table/widgets/digits.h"
#include "ui/image.h"
#include "ui/text.h"

#include <array>

namespace mixed_ten {

namespace {

// On the cloth, which keeps its size in the middle of any screen; the user's own place is in the bottom bar.
constexpr core::Size kCloth{1280, 720};
constexpr std::array<core::Vec2, SEAT_COUNT> kPlaces{{{1127, 158}, {1127, 338}, {590, 607}, {22, 338}, {22, 158}}};
constexpr core::Vec2 kInTheBar{40, 130}; ///< from the bottom left of the screen
constexpr core::Color kDimmed{100, 100, 100};
constexpr core::Color kLit{255, 255, 255};

constexpr int kResultSlot = 1;
constexpr base::Millis kResultShown{1500};
constexpr float kResultRise = 12;
constexpr core::Vec2 kResultOffset{61, 5};
constexpr float kResultGapOnTheRight = 25;

constexpr int kHeadWinFrames = 13;
constexpr base::Millis kHeadWinFrame{150};
constexpr base::Millis kHeadWinDelay{300};

bool onTheRight(int local) {
    return local == 1 || local == 2;
}

// The seats on the left keep the gift on their right, toward the middle; the others on their left. The disc under a
// worn gift is wider than the gift's picture by a rim on every side, about the same middle.
table::SeatFacing facing(int local) {
    const bool left = local == 4 || local == 5;
    const core::Align anchor = left ? core::kAlignBottomRight : core::kAlignBottomLeft;
    constexpr core::Vec2 kGift{-14, -6};
    constexpr float kRim = 6;
    return {{.node = "img_gift_disc", .at = {kGift.x - kRim, kGift.y - kRim}, .anchor = anchor},
            {.node = "btn_gift", .at = kGift, .anchor = anchor}};
}

common::CharacterMap resultDigits() {
    return table::digitsIn("mixedTen/room/resultnumber/", "0123456789+-kmb.");
}

} // namespace

table::SeatViews::Setup seatSetup() {
    table::SeatViews::Setup setup{.layout = "view/mixedTen/playerLayout",
                                  .emptyText = strings::mixedTen::STR_SEAT_EMPTY.text(),
                                  .headMask = "mixedTen/head_mask.png",
                                  .readyDigits = "mixedTen/room/remain/",
                                  .ringFolder = "mixedTen/anim/head_progress/",
                                  .ringSize = {130, 130},
                                  // The ring is wider than the seat's portrait, and stands centred on it.
                                  .ringOffset = {-10, -10},
                                  .platesWaitForPortraits = true,
                                  .onlyTakenSeatsFly = true,
                                  .emptiedSeatLeavesTheBar = true,
                                  .portraitFrame = "img_headbg"};
    for (int local = 1; local <= SEAT_COUNT; ++local)
        setup.facings.push_back(facing(local));
    return setup;
}

core::Vec2 seatPlace(core::Size screen, int local, bool userSeated) {
    return table::ClothPlaces{.cloth = kCloth, .places = kPlaces, .ownPlace = MY_LOCAL_SEAT_ID, .inTheBar = kInTheBar}
        .at(screen, local, userSeated);
}

void showOwnSeat(core::DrawingBase& screen, core::DrawingBase& seat, const Player& player) {
    const bool other = !player.isEmpty() && !player.isUser();
    const bool waiting = other && player.getWaitBegin() != 1;
    auto& chips = seat.find<ui::Text>("img_nickbg/text_chip");
    chips.setVisible(other && !waiting);
    chips.setText(ToolKit::formatMoney(player.getChip()));
    seat.find("img_nickbg/text_wait").setVisible(waiting);
    seat.find("view_phead").setColor(waiting ? kDimmed : kLit);
    table::showUserInTheBar(screen, seat, player, "mixedTen/room/chipnumber/");
    // The badge brings its own disc; a worn gift's picture is loose, and lies on the seat's.
    seat.find("img_gift_disc").setVisible(seat.find("btn_gift").getVisible() && player.getGiftId().has_value());
}

void showResult(core::DrawingBase& holder, core::Vec2 seat, int local, Chips amount) {
    holder.removeAllChildren();
    holder.removeProp(kResultSlot);
    if (amount == 0) {
        holder.hide();
        return;
    }
    auto& number = holder.add<common::ImageNumber>(resultDigits());
    number.setNumber(amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount));
    const float width = number.getSize().width;
    const float x =
        onTheRight(local) ? seat.x + kResultOffset.x - width - kResultGapOnTheRight : seat.x + kResultOffset.x;
    holder.setPos(x, seat.y + kResultOffset.y);
    holder.show();
    holder.addPropTranslate(kResultSlot, {.duration = kResultShown, .to = {0, -kResultRise}})
        .setEvent({holder, [&holder] {
                       holder.removeProp(kResultSlot);
                       holder.hide();
                   }});
}

void playHeadWin(core::DrawingBase& seat) {
    auto& view = seat.find("view_win");
    view.removeAllChildren();
    auto& frame = view.add<ui::Image>("mixedTen/anim/head_win/head_win1.png");
    frame.align(core::kAlignCenter, 0, 0);
    frame.setVisible(false);
    const core::Weak<ui::Image> shown(frame);
    frame.later(kHeadWinDelay, [shown] {
        if (ui::Image* image = shown.get())
            image->setVisible(true);
    });
    for (int number = 2; number <= kHeadWinFrames + 1; ++number) {
        frame.later(kHeadWinDelay + kHeadWinFrame * (number - 1), [shown, number, &view] {
            ui::Image* image = shown.get();
            if (!image)
                return;
            if (number > kHeadWinFrames) {
                view.removeAllChildren();
                return;
            }
            image->setFile("mixedTen/anim/head_win/head_win" + std::to_string(number) + ".png");
        });
    }
}

} // namespace mixed_ten
