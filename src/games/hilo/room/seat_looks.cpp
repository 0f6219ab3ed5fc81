#include "games/hilo/room/seat_looks.h"

#include "common/toolkit.h"
#include "strings/hilo/room.h"
#include "table/widgets/digits.h"
#include "ui/text.h"

#include <algorithm>
#include <array>

namespace hilo {

namespace {

// On the cloth, which keeps its size in the middle of any screen; the user's own place is in the bottom bar. The upper
// right pair stands a little further out than the upper left, clear of the betting clock beside the croupier, and the
// sides stand at the cloth's very edges.
constexpr core::Size kCloth{1280, 720};
constexpr std::array<core::Vec2, SEAT_COUNT> kPlaces{
    {{786, 5}, {948, 5}, {1177, 174}, {1177, 334}, {590, 607}, {2, 334}, {2, 174}, {232, 5}, {394, 5}}};
constexpr core::Vec2 kInTheBar{40, 114}; ///< from the bottom left of the screen: 5 above the bar's nick

} // namespace

table::NodeFacing winFacing(bool onTheLeft, core::Vec2 at) {
    // The label is as wide as its figures: it starts at the place, or on the right edge it ends 25 short of it.
    if (onTheLeft)
        return {.node = "view_win", .at = {kSeatWidth - at.x + kWinClear, at.y}, .anchor = core::kAlignTopRight};
    return {.node = "view_win", .at = at, .anchor = core::kAlignTopLeft};
}

namespace {

// A seat's gift stands at its foot on the side toward the board: the bottom right corner for the seats of the table's
// left half, the bottom left for the others, just out from the portrait and resting on the chip plate, so that it
// covers the ring and not the face. The round's return lies over the portrait's top, above the gift's layer.
constexpr float kPlateHeight = 22;
constexpr float kGiftOut = 32;
constexpr float kOwnGiftOut = 14;

table::SeatFacing facing(int local) {
    const bool leftHalf = local >= 6;
    // Along the top the gifts turn outward, away from the croupier's bubble and the tip between them.
    const bool top = local == 1 || local == 2 || local == 8 || local == 9;
    // The user's own seat, at the bar's left end, keeps his gift on the bar's side, within his name's room.
    const bool own = local == 5;
    const core::Align gift = (leftHalf != top) || own ? core::kAlignBottomRight : core::kAlignBottomLeft;
    return {{.node = "btn_gift", .at = {own ? -kOwnGiftOut : -kGiftOut, kPlateHeight}, .anchor = gift},
            winFacing(local == 3 || local == 4, kWinAt)};
}

// The user's nick in the bar, as the layout has it, from the bar's left.
constexpr float kBarNickLeft = 160;
constexpr float kBarNickRight = 360;
constexpr float kNickGap = 20;

// The user's own return stands on his nick's line in the bar: while it shows, the nick steps aside past it, and ends
// where it always does.
void keepTheNickClear(core::DrawingBase& screen, const core::DrawingBase& win, bool shown) {
    auto& nick = screen.find<ui::Text>("view_bottom/text_nick");
    float left = kBarNickLeft;
    if (shown) {
        const core::DrawingBase& bar = screen.find("view_bottom");
        const core::Rect drawn = bar.getScreenRect();
        const float scale = bar.getSize().width > 0 ? drawn.width / bar.getSize().width : 1;
        left = std::max(left, (win.getScreenRect().right() - drawn.x) / scale + kNickGap);
    }
    nick.setX(left);
    nick.setWidth(std::max(kBarNickRight - left, 0.f));
}

} // namespace

table::SeatViews::Setup seatSetup() {
    table::SeatViews::Setup setup{.layout = "view/hilo/playerLayout",
                                  .emptyText = std::string(strings::hilo::STR_SEAT_EMPTY),
                                  .headMask = "common/head_bg.png",
                                  .readyDigits = "hilo/room/",
                                  .ringFolder = "hilo/room/head_progress/",
                                  .ringSize = {100, 100}};
    setup.bottomShade = "view_bottom_shade";
    // While the faces fly out and back as the user sits, a seat shows neither an empty frame nor chips without their
    // face, and a bot who sits meanwhile shows at once where he sat.
    setup.platesWaitForPortraits = true;
    setup.onlyTakenSeatsFly = true;
    for (int local = 1; local <= SEAT_COUNT; ++local)
        setup.facings.push_back(facing(local));
    return setup;
}

core::Vec2 seatPlace(core::Size screen, int local, bool userSeated) {
    return table::ClothPlaces{.cloth = kCloth, .places = kPlaces, .ownPlace = MY_LOCAL_SEAT_ID, .inTheBar = kInTheBar}
        .at(screen, local, userSeated);
}

common::CharacterMap returnDigits() {
    return table::digitsIn("hilo/room/resultnumber/", "0123456789bmk+.");
}

common::CharacterMap barChipDigits() {
    return common::digitsOf("pintu/chipNumber");
}

void showUserInTheBar(core::DrawingBase& screen, const Player& player, const common::CharacterMap& barDigits) {
    screen.find<ui::Text>("view_bottom/text_nick").setText(player.getNick());
    auto& holder = screen.find("view_bottom/view_chipnumber");
    holder.removeAllChildren();
    auto& figure = holder.add<common::ImageNumber>(barDigits);
    figure.setName("img_number");
    figure.setNumber(ToolKit::formatMoney(player.getChip()));
    // Left-aligned in its place, and upright in the middle of its height.
    figure.align(core::kAlignLeft, 0, 0);
}

void showOwnSeat(core::DrawingBase& screen, core::DrawingBase& seat, const Player& player, int barSlot,
                 const common::CharacterMap& barDigits) {
    // The plate comes with the ring, which waits for a portrait still in the air; the user's chips are in his bar.
    const bool plate = !player.isEmpty() && !player.isUser() && seat.find("img_headbg").getVisible();
    seat.find("img_chipbg").setVisible(plate);
    seat.find<ui::Text>("text_chip").setText(ToolKit::formatMoney(player.getChip()));
    auto& win = seat.find("view_win");
    win.removeAllChildren();
    // A seat that won nothing, or is empty, shows no win. A return is written in plain digits, however large.
    const Chips won = player.isEmpty() ? 0 : player.getWin().value_or(0);
    win.setVisible(won > 0);
    if (won > 0) {
        auto& figure = win.add<common::ImageNumber>(returnDigits());
        figure.setName("img_number");
        figure.setNumber("+" + std::to_string(won));
        win.setSize(figure.getSize());
    } else {
        win.setSize(0, 0);
    }
    if (player.isUser())
        showUserInTheBar(screen, player, barDigits);
    // Only the user's place in the bar shares a line with his nick; the bank's slot, his too while he holds it, does
    // not.
    if (player.isUser() && player.getLocalSeatId() == barSlot)
        keepTheNickClear(screen, win, won > 0);
}

} // namespace hilo
