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

namespace {

constexpr int kMoreSlot = 1;

} // namespace

RoomMenu::RoomMenu(Table& table, table::PrivateRoom& privateRoom, table::Stay& stay)
    : m_table(table), m_private(privateRoom), m_stay(stay) {
    auto& screen = m_table.screen;
    // A private room lists the renewal too, so its menu is half as tall again.
    const auto showLevel = [&screen](int level, int) {
        auto& menu = screen.find<ui::Image>("img_moreBg");
        const bool isPrivate = level == kPrivateRoomLevel;
        const float height = menu.getResSize().height;
        menu.setHeight(isPrivate ? height * 1.5f : height);
        screen.find("view_renewal").setVisible(isPrivate);
        screen.find("view_privateRoom").setVisible(isPrivate);
    };
    UIEx::bind(screen, m_table.room.level, showLevel);
    showLevel(m_table.room.level.get(), 0);

    screen.find<ui::Text>("img_moreBg/btn_back/text_button").setText(STR_LEAVE_GAME);
    screen.find<ui::Text>("btn_help/text_button").setText(STR_RULE);
    screen.find<ui::Text>("btn_renewal/text_button").setText(STR_PRIVATE_ROOM_RENEWAL);
    screen.onClick("btn_more", [this] { open(); });
    screen.onClick("btn_hideMore", [this] { close(); });
    screen.onClick("img_moreBg/btn_back", [this] { close([this] { askToLeave(); }); });
    screen.onClick("btn_help", [this] { close([] { windowManager().showWindow(WindowTag::RoomHelpPopu); }); });
    screen.onClick("btn_renewal", [this] { close([this] { m_private.askRenewal(); }); });
}

void RoomMenu::open() {
    auto& more = m_table.screen.find("view_more");
    more.show();
    more.addPropScale(kMoreSlot, {.duration = 200ms, .from = core::Scale{1, 0}, .to = 1, .ease = core::Ease::SinOut});
}

void RoomMenu::close(std::function<void()> then) {
    auto& more = m_table.screen.find("view_more");
    if (!more.getVisible()) {
        if (then)
            then();
        return;
    }
    more.addPropScale(kMoreSlot, {.duration = 300ms, .from = 1, .to = core::Scale{1, 0}, .ease = core::Ease::SinOut})
        .setEvent({more, [&more, then = std::move(then)] {
                       more.removeProp(kMoreSlot);
                       more.hide();
                       if (then)
                           then();
                   }});
}

// Leaving in the middle of a hand loses it, and the player is told so first; between hands a private room's bill
// is the answer.
void RoomMenu::askToLeave() {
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
