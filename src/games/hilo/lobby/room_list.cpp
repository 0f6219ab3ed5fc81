#include "games/hilo/lobby/room_list.h"

#include "hall/shell/base_game.h"
#include "strings/common.h"
#include "strings/hilo/room.h"
#include "strings/table.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

#include <algorithm>
#include <array>

namespace hilo {

namespace {

/// Three cards above and two below; a sixth room and any after it keep the place that the card's layout gives, the
/// list's top left corner.
constexpr std::array<core::Vec2, 5> kCardPlaces{{{150, 45}, {510, 25}, {870, 45}, {330, 225}, {700, 225}}};

/// The levels drawn: any later room wears the last one's dice and name.
constexpr int kLevelLooks = 5;

core::Vec2 cardAt(int place, core::Size /*card*/, core::Size /*list*/) {
    return place >= 1 && place <= static_cast<int>(kCardPlaces.size()) ? kCardPlaces[place - 1] : core::Vec2{};
}

// The ante as the room row gives it, whole: these cards have room for every digit.
void dressCard(core::DrawingBase& card, const hall::GameRoom& room, int place) {
    const std::string level = std::to_string(std::min(place, kLevelLooks));
    auto& dice = card.find<ui::Image>("btn_bg/img_level");
    dice.setFile(core::ImageSource("lobbyRoom/dice/dice_level_" + level + ".png"));
    dice.setSize(dice.getResSize());
    auto& name = card.find<ui::Image>("btn_bg/img_levelText");
    name.setFile(core::ImageSource("lobbyRoom/dice/text_level_" + level + ".png"));
    name.setSize(name.getResSize());
    card.find<ui::Text>("btn_bg/text_ante").setText(STR_ANTE.text() + std::to_string(room.ante));
}

} // namespace

table::RoomListLook roomListLook() {
    return {.screen = "view/hilo/lobbyLayout",
            .tile = "view/hilo/roomListItemLayout",
            .quickChoice = STR_EXIT_GAME_CONFIRM,
            .well = "view_roomlist",
            .dress = dressCard,
            .placeOf = cardAt};
}

} // namespace hilo
