#include "games/slave/room/seat_looks.h"

#include "common/toolkit.h"
#include "strings/zarn/room.h"
#include "ui/image.h"
#include "ui/text.h"

#include <algorithm>
#include <array>

namespace slave {

namespace {

// On the cloth, which keeps its size in the middle of any screen; the user's own place, the lower left, is on it too,
// across from the lower right one, so that each side of the table has its two.
constexpr core::Size kCloth{1280, 720};
// The upper seats just below the top's buttons and the lower ones a little down, so that each side's two stand
// apart, the lower one's ring clear of the upper one's plate.
constexpr std::array<core::Vec2, SEAT_COUNT> kPlaces{{{150, 100}, {1010, 100}, {1010, 292}, {150, 292}}};
// The upper seats stand on the felt's top edge, which a taller screen keeps below the top's buttons.
constexpr std::array<int, 2> kTopPlaces{1, 2};
constexpr core::Size kCard{112, 150};
constexpr int kFewCards = 3;
constexpr int kWarningFrames = 4;
constexpr core::Millis kWarningFrame{100};

// The seats on the left keep the gift and the card count on their right, toward the middle.
table::SeatFacing facing(int local) {
    const bool left = local == 1 || local == MY_LOCAL_SEAT_ID;
    // Both ranks, of the round and of the first round, are placed with their badges.
    return {{.node = "btn_gift", .at = {-14, -6}, .anchor = left ? core::kAlignBottomRight : core::kAlignBottomLeft},
            {.node = "img_cards", .at = {left ? 118.0F : -68.0F, 25}},
            {.node = "img_warning", .at = {left ? 180.0F : -110.0F, 36}},
            // A pass is marked below the count, toward the middle, off the portrait and clear of the name.
            {.node = "img_pass", .at = {left ? 130.0F : -120.0F, 84}},
            // Between matches, where the count of cards stands in a round.
            {.node = "img_readytime", .at = {left ? 124.0F : -62.0F, 31}},
            {.node = "img_being_ready", .at = {78, -8}}};
}

} // namespace

table::SeatViews::Setup seatSetup() {
    table::SeatViews::Setup setup{.layout = "view/zarn/playerLayout",
                                  .emptyText = std::string(strings::zarn::STR_SEAT_EMPTY),
                                  .headMask = "common/head_bg.png",
                                  .readyDigits = "zarn/room/anim/readytime/",
                                  .ringFolder = "zarn/room/head_progress/",
                                  .ringSize = {128, 128},
                                  // Round the portrait, its rim as wide on every side.
                                  .ringOffset = {-9, -9},
                                  // The user sits on the cloth with the others.
                                  .bottomBar = {}};
    for (int local = 1; local <= SEAT_COUNT; ++local)
        setup.facings.push_back(facing(local));
    return setup;
}

// A wide phone leaves the cloth's sides bare; the felt takes up most of that room, short of the rounded corners.
float wideSpread(core::Size screen) {
    constexpr float kMostSpread = 130;
    return std::clamp((screen.width - kCloth.width) / 2, 0.0F, kMostSpread);
}

core::Vec2 seatPlace(core::Size screen, int local) {
    const core::Vec2 place =
        table::ClothPlaces{.cloth = kCloth, .places = kPlaces, .ownPlace = MY_LOCAL_SEAT_ID, .topPlaces = kTopPlaces}
            .at(screen, local, false);
    const bool left = local == 1 || local == MY_LOCAL_SEAT_ID;
    return {place.x + (left ? -wideSpread(screen) : wideSpread(screen)), place.y};
}

void showOwnSeat(core::DrawingBase& seat, const Player& player, int round) {
    auto& chips = seat.find<ui::Text>("img_nickbg/text_chip");
    chips.setVisible(!player.isEmpty());
    chips.setText(ToolKit::formatMoney(player.getChip()));
    const bool counted = !player.isEmpty() && !player.isUser() && player.getCardNumber() > 0;
    seat.find("img_cards").setVisible(counted);
    seat.find<ui::Text>("img_cards/text_cards").setText(counted ? std::to_string(player.getCardNumber()) : "");
    // Another player close to going out is marked beside his count, the mark beating from the moment it shows; one
    // whose rank of the round is settled has nobody left to race, and his stamp takes that place.
    auto& warning = seat.find<ui::Image>("img_warning");
    const RoundList& ranks = player.getStatus();
    const bool ranked = round >= 1 && static_cast<std::size_t>(round) < ranks.size() && ranks[round] != 0;
    const bool warned = counted && player.getCardNumber() <= kFewCards && !ranked;
    if (warned && !warning.getVisible()) {
        core::FrameAnimation beat{.inteval = kWarningFrame, .repeatCount = 0};
        for (int frame = 1; frame <= kWarningFrames; ++frame)
            beat.frames.emplace_back("zarn/room/anim/warning/" + std::to_string(frame) + ".png");
        warning.playAnimation(std::move(beat));
    } else if (!warned && warning.getVisible()) {
        warning.stopAnimation();
    }
    warning.setVisible(warned);
    seat.find("img_pass").setVisible(!player.isEmpty() && player.getPass());
    seat.find("img_ai").setVisible(!player.isEmpty() && !player.isUser() && player.getAi());
}

core::Size cardSize() {
    return kCard;
}

std::string cardFile(Card card) {
    return "zarn/card/" + std::to_string(static_cast<int>(card.suit())) + "_" + std::to_string(card.value()) + ".png";
}

float handStep(float width, int count) {
    if (count <= 1)
        return kCard.width;
    return std::min(kCard.width, (width - kCard.width) / static_cast<float>(count - 1));
}

} // namespace slave
