/*
 * Wires the buttons of the room's more menu and decides how leaving is asked. The help, renewal
 * and back buttons hand their action to close(), which passes it to the menu to run once it has
 * folded. Leaving then goes one of three ways, by the state of the table: a warning during a hand,
 * the private room's own question, or the plain one of the stay.
 */
#include "games/mixed_ten/room/room_menu.h"

#include "games/mixed_ten/room/popups.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "strings/common.h"
#include "strings/mixedTen/room.h"
#include "strings/private_table.h"
#include "strings/table.h"
#include "table/private_room.h"
#include "table/stay.h"
#include "ui/image.h"
#include "ui/text.h"

namespace mixed_ten {

using namespace hall;

RoomMenu::RoomMenu(Table& table, table::PrivateRoom& privateRoom, table::Stay& stay)
    : m_table(table), m_private(privateRoom), m_stay(stay), m_menu(table, {"view_privateRoom"}) {
    auto& screen = m_table.screen;
    screen.find<ui::Text>("img_moreBg/btn_back/text_button").setText(STR_LEAVE_GAME);
    screen.find<ui::Text>("btn_help/text_button").setText(STR_RULE);
    screen.find<ui::Text>("btn_renewal/text_button").setText(STR_PRIVATE_ROOM_RENEWAL);
    screen.onClick("btn_more", [this] { open(); });
    screen.onClick("btn_hideMore", [this] { close(); });
    // The question is chosen only after the menu has folded, so askToLeave() reads the table as it
    // is then, not as it was at the tap.
    screen.onClick("img_moreBg/btn_back", [this] { close([this] { askToLeave(); }); });
    screen.onClick("btn_help", [this] { close([] { windowManager().showWindow(WindowTag::RoomHelpPopu); }); });
    screen.onClick("btn_renewal", [this] { close([this] { m_private.askRenewal(); }); });
}

void RoomMenu::open() {
    m_menu.open();
}

void RoomMenu::close(std::function<void()> then) {
    m_menu.close(std::move(then));
}

// Leaving in the middle of a hand loses it, and the player is told so first; between hands a private room's bill
// is the answer.
void RoomMenu::askToLeave() {
    // Tested before the private room, so a hand under way there brings this warning too. Only the
    // confirm button leads to exit().
    if (m_table.inThisGame) {
        windowManager().showWindow(hall::WindowTag::LobbyConfirmPopu,
                                   {.title = STR_EXIT_ROOM_TITLE,
                                    .content = strings::mixedTen::STR_LEAVE_GAME_FINISH_TIP,
                                    .confirm = STR_EXIT_GAME_CONFIRM,
                                    .cancel = std::string(STR_EXIT_GAME_CANCEL),
                                    .confirmFunc = {*this, [this] { m_stay.exit(); }}});
        return;
    }
    if (m_table.room.isPrivate()) {
        m_private.askToLeave();
        return;
    }
    m_stay.askToExit();
}

} // namespace mixed_ten
