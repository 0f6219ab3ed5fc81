#include "games/dummy/room/room_menu.h"

#include "common/constants.h"
#include "games/dummy/room/popups.h"
#include "hall/shell/base_controller.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "strings/common.h"
#include "strings/dummy/room.h"
#include "strings/dummy/seating.h"
#include "strings/private_table.h"
#include "strings/table.h"
#include "table/private_room.h"
#include "table/stay.h"
#include "ui/image.h"
#include "ui/text.h"

namespace dummy {

using namespace hall;
using namespace strings::dummy;

RoomMenu::RoomMenu(Table& table, table::PrivateRoom& privateRoom, table::Stay& stay)
    : m_table(table), m_private(privateRoom), m_stay(stay), m_menu(table) {
    auto& screen = m_table.screen;
    screen.find<ui::Text>("img_moreBg/btn_back/text_button").setText(STR_LEAVE_GAME);
    screen.find<ui::Text>("btn_help/text_button").setText(STR_RULE);
    screen.find<ui::Text>("btn_renewal/text_button").setText(STR_PRIVATE_ROOM_RENEWAL);
    screen.onClick("btn_more", [this] { open(); });
    screen.onClick("btn_hideMore", [this] { close(); });
    screen.onClick("img_moreBg/btn_back", [this] {
        close();
        askToLeave();
    });
    screen.onClick("btn_help", [this] {
        close();
        windowManager().showWindow(WindowTag::GameRulePopu);
    });
    screen.onClick("btn_renewal", [this] {
        close();
        m_private.askRenewal();
    });
}

void RoomMenu::open() {
    m_menu.open();
}

// The menu folds while what was chosen goes on at once.
void RoomMenu::close() {
    m_menu.close();
}

void RoomMenu::askToLeave() {
    // Between hands a private room's bill is the question.
    if (m_table.room.isPrivate() && !m_table.inThisGame) {
        leave();
        return;
    }
    // Leaving mid-hand leaves the cards to the server, which plays them out; the player is told so first.
    hall::ConfirmArgs question{.title = STR_EXIT_ROOM_TITLE.text(),
                               .content =
                                   m_table.inThisGame ? STR_LEAVE_TIME_TIPS.text() : STR_EXIT_GAME_CONTENT.text(),
                               .confirm = STR_EXIT_GAME_CONFIRM.text(),
                               .cancel = STR_EXIT_GAME_CANCEL.text()};
    question.confirmFunc = {*this, [this] { leave(); }};
    windowManager().showWindow(hall::WindowTag::LobbyExitPopu, std::move(question));
}

void RoomMenu::leave() {
    // Outside a hand a private room first settles the bill; its answer decides where the player goes.
    if (m_table.room.isPrivate() && !m_table.inThisGame) {
        m_private.askToLeave();
        return;
    }
    m_leaving = true;
    m_stay.exit();
}

} // namespace dummy
