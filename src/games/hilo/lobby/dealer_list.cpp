/*
 * Describes to the shared table list how the banker room looks: listLook bundles the layouts, card
 * dressing, card positions and the quick start action. shownTables turns the visible tables of
 * both levels into rows and places counted from 1, and the positions, dice, kinds and numbers of
 * the cards follow from that place. The lambdas keep a reference to the Game, so the game must
 * outlive the look.
 */
#include "games/hilo/lobby/dealer_list.h"

#include "common/image_number.h"
#include "effects/alarm_tip.h"
#include "games/hilo/lobby/dealer_game.h"
#include "strings/common.h"
#include "strings/table.h"
#include "table/widgets/digits.h"
#include "ui/button.h"
#include "ui/image.h"

#include <string>

namespace hilo::dealer {

namespace {

constexpr float kCardPitch = 1280.0F / 3 - 30;
constexpr float kRowPitch = 240;
constexpr int kFaces = 6;
constexpr int kKinds = 3;
constexpr float kKindToNumber = 10; ///< between the kind's picture and the table's number

bool isAdvanced(const hall::GameRoom& room) {
    return room.level == DealerTables::kAdvancedLevel;
}

// Three cards stand on a screen, the first a pitch to the left of the middle.
core::Vec2 cardAt(int place, core::Size card, core::Size list) {
    // With a list 1280 wide and a card 300 wide, the pitch of about 396.7 puts places 1 to 3 at x
    // of about 93, 490 and 887; place 4 starts at about 1283, past the right edge.
    return {list.width / 2 - kCardPitch - card.width / 2 + static_cast<float>(place - 1) * kCardPitch, 0};
}

common::CharacterMap digitsOfKind(int kind) {
    return table::digitsIn("lobbyRoom/dice/num" + std::to_string(kind) + "/");
}

void showKindAndNumber(core::DrawingBase& holder, const hall::GameRoom& room, int place) {
    const int kind = tableKind(place);
    // Picture and number share one node so that they are centred as a pair: widths of 60 and 40
    // make a row 110 wide, with the number starting at 70. The number is set before its layout is
    // measured, as the width depends on its digits.
    auto& row = holder.add<ui::Node>();
    auto& type = row.add<ui::Image>(core::ImageSource("lobbyRoom/dice/roomType_" +
                                                      std::string(isAdvanced(room) ? "advanced" : "normal") +
                                                      std::to_string(kind) + ".png"));
    auto& number = row.add<common::ImageNumber>(digitsOfKind(kind));
    number.setNumber(std::to_string(place));
    const core::Size typeSize = type.getSize();
    const core::Size numberSize = number.getLayout().size;
    row.setSize(typeSize.width + kKindToNumber + numberSize.width, std::max(typeSize.height, numberSize.height));
    type.align(core::kAlignLeft);
    number.align(core::kAlignLeft, typeSize.width + kKindToNumber, 0);
    row.align(core::kAlignCenter);
}

void dressCard(core::DrawingBase& card, const hall::GameRoom& room, int place) {
    auto& face = card.find<ui::Image>("btn_bg/img_level");
    face.setFile(core::ImageSource("lobbyRoom/dice/dice_level_" + std::to_string(tableFace(place)) + ".png"));
    face.setSize(face.getResSize());
    if (isAdvanced(room)) {
        card.find<ui::Button>("btn_bg").setFile(core::ImageSource("lobbyRoom/dice/table_bg2.png"));
        card.find<ui::Image>("btn_bg/assetIcon").setFile(core::ImageSource("lobbyRoom/dice/asset30M.png"));
    }
    showKindAndNumber(card.find("btn_bg/roomTypeView"), room, place);
}

std::vector<table::ListedTable> shownTables(const Game& game) {
    std::vector<table::ListedTable> listed;
    int row = 0;
    for (const auto level : {DealerTables::Level::Normal, DealerTables::Level::Advanced}) {
        // Places restart for each level, so the first advanced table is number 1 in row 1.
        int place = 0;
        for (const DealerTable* table :
             (level == DealerTables::Level::Normal ? game.getShowNormalRoomList() : game.getShowAdvanceRoomList()))
            listed.push_back({.room = table->room, .row = row, .place = ++place, .online = table->online});
        ++row;
    }
    return listed;
}

void quickStart(Game& game) {
    const DealerTable* table = nullptr;
    // The chosen table is below its quick-start limit, but its own minimum may still exceed the
    // chips; enterRoom checks that minimum and then offers the shop.
    if (game.getManualFitTableData(&table) == QuickChoice::Table && table)
        game.enterRoom(hall::States::GameLobby, table->room);
    else
        effects::AlarmTip::play(STR_MONEY_LESS_THAN_MIN);
}

} // namespace

// Places 1 to 6 give faces 1 to 6, and place 7 gives 1 again.
int tableFace(int place) {
    return (place - 1) % kFaces + 1;
}

int tableKind(int place) {
    return (place - 1) % kKinds + 1;
}

table::RoomListLook listLook(Game& game) {
    return {.screen = "view/hilo/dealerlobbyLayout",
            .tile = "view/hilo/roomListItemLayoutEx",
            .quickChoice = STR_EXIT_GAME_CONFIRM,
            .well = "view_roomlist",
            .dress = dressCard,
            .placeOf = cardAt,
            .tables = [&game] { return shownTables(game); },
            .rowPitch = kRowPitch,
            .quickStart = [&game] { quickStart(game); }};
}

} // namespace hilo::dealer
