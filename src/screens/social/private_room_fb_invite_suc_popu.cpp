#include "screens/social/private_room_fb_invite_suc_popu.h"

#include "core/event_dispatcher.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/messages.h"
#include "hall/update/game_version_manager.h"
#include "strings/broadcasts.h"
#include "strings/private_rooms.h"
#include "ui/text.h"

#include <fmt/format.h>

namespace screens {

using namespace hall;

void PrivateRoomFbInviteSucPopu::initView(const PrivateRoomFbInviteSucArgs& args) {
    m_args = args;
    closeOnClick("btn_close");
    // An out-of-date package starts its update while the invitation is read.
    MyGameVerManager().updateGameFromNet(m_args.gameId);
    const BaseGame* game = app().getGame(m_args.gameId);
    find<ui::Text>("text_title").setText(STR_PRIVATE_ROOM_INVITE_TITLE);
    find<ui::Text>("text_invite").setText(STR_BUDDY_INVITE_TO_GAME(m_args.nick, game ? game->getName() : ""));
    find<ui::Text>("text_code").setText(fmt::format("({}{})", STR_PRIVATE_ROOM_UNIQUE_CODE.text(), m_args.showTid));
    onClick("btn_enter", [this] { enter(); });
    core::listen<message::Logout>(*this, [this] { dismiss({.direct = true}); });
}

void PrivateRoomFbInviteSucPopu::enter() {
    if (!MyGameVerManager().updateGameFromNet(m_args.gameId))
        return;
    // A game without private rooms, or without its room list yet, says no and nothing follows.
    if (BaseGame* game = app().getGame(m_args.gameId))
        game->enterPrivateRoom(States::Lobby, false, m_args.showTid);
}

} // namespace screens
