/*
 * Fills the tables of a new run: which screen belongs to a state, which popup class to a window
 * tag, which game class to a package name, and which snapshots count as a return to a table.
 * `Hall::restart` calls `registerAll` after the runtime and the services are made and before the
 * app runs. It has to be repeated for each run, because the listeners are tied to the owner of the
 * current runtime, which the next run replaces.
 */
#include "app/registry.h"

#include "core/event_dispatcher.h"
#include "core/runtime.h"
#include "effects/atom_anim_node.h"
#include "games/dummy/lobby/game.h"
#include "games/dummy/protocol/snapshots.h"
#include "games/hilo/lobby/dealer_game.h"
#include "games/hilo/lobby/game.h"
#include "games/hilo/protocol/snapshots.h"
#include "games/mixed_ten/lobby/game.h"
#include "games/mixed_ten/protocol/snapshots.h"
#include "games/slave/lobby/game.h"
#include "games/slave/protocol/snapshots.h"
#include "hall/net/socket_mgr.h"
#include "hall/shell/app.h"
#include "hall/shell/load_controller.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "legacy/hall/switcher/test_tool_popu.h"
#include "screens/economy/act_center_popu.h"
#include "screens/economy/attendence_popu.h"
#include "screens/economy/cash_exchange_popu.h"
#include "screens/economy/duijiang_popu.h"
#include "screens/economy/notice_popu.h"
#include "screens/economy/register_reward_popu.h"
#include "screens/economy/shop_popu.h"
#include "screens/economy/task_popu.h"
#include "screens/lobby/lobby_controller.h"
#include "screens/popups/bankrupt_popu.h"
#include "screens/popups/confirm_popu.h"
#include "screens/popups/dealer_pros_popu.h"
#include "screens/popups/feedback_popu.h"
#include "screens/popups/gift_store_popu.h"
#include "screens/popups/portrait_popu.h"
#include "screens/popups/private_room_popus.h"
#include "screens/popups/room_chat_popu.h"
#include "screens/popups/room_player_info_popu.h"
#include "screens/popups/setting_popu.h"
#include "screens/popups/share_popu.h"
#include "screens/popups/user_popu.h"
#include "screens/social/buddy_room_invite_popu.h"
#include "screens/social/fb_invite_popu.h"
#include "screens/social/friend_info_popu.h"
#include "screens/social/friend_popu.h"
#include "screens/social/private_room_fb_invite_suc_popu.h"
#include "screens/social/private_room_popu.h"

namespace app {

using namespace hall;

namespace {

/// Each room's snapshot for a player who comes back to his table, as its own room reads it: the reconnect's in the
/// middle of a hand, the login's between hands. Only the first after a lost connection is logged.
template <class... Snapshots>
void noteReturn(std::string_view game) {
    (core::listen<Snapshots>(core::runtime().owner(), [game] { GameSocketMgr().noteTableBack(game); }), ...);
}

// `noteReturn` makes one listener for each snapshot type it is given, so these five lines make
// ten. Whichever of a pair arrives, the socket manager is told the same name: both of Dummy's
// report "Dummy". The listeners keep the name as a string_view, so it must be a literal or live as
// long as they do. A room with snapshot types of its own needs a line here, or a return to it is
// not noted.
void noteTableReturns() {
    noteReturn<dummy::ReconnectSnapshot, dummy::LoginSnapshot>("Dummy");
    noteReturn<hilo::ReloginSnapshot, hilo::LoginSnapshot>("Hi-Lo");
    // The dealer room of Hi-Lo has its own two snapshot types, which the line above does not
    // cover.
    noteReturn<hilo::DealerReloginSnapshot, hilo::DealerLoginSnapshot>("banker");
    noteReturn<slave::ReconnectSnapshot, slave::LoginSnapshot>("Slave");
    noteReturn<mixed_ten::ReconnectSnapshot, mixed_ten::LoginSnapshot>("Mixed Ten");
}

} // namespace

void registerAll() {
    // Listens through core::runtime(), so a runtime must exist by now; `startKernel` has made it
    // before `restart` comes here.
    noteTableReturns();
    effects::installAtomRuntime();
    // Screens are bound to states and popups, further down, to window tags. The class is the
    // template argument and the key the ordinary one, so a wrong pairing of two valid names still
    // compiles.
    StateChange::setScreen<LoadController>(States::Load);
    StateChange::setScreen<screens::LobbyController>(States::Lobby);
    windowManager().link<screens::BankruptPopu>(WindowTag::BankruptPopu);
    // LobbyConfirmPopu stands behind three tags, this one and the next two, so a change to the
    // class shows in all of them. Despite the likeness, this tag does not lead to
    // LobbyExitGamePopu, which has its own below.
    windowManager().link<screens::LobbyConfirmPopu>(WindowTag::LobbyExitPopu);
    windowManager().link<screens::LobbyConfirmPopu>(WindowTag::LobbyConfirmPopu);
    windowManager().link<screens::LobbyConfirmPopu>(WindowTag::ReconnectQuestion);
    windowManager().link<screens::LobbyExitGamePopu>(WindowTag::LobbyExitGamePopu);
    windowManager().link<screens::ShopBuyConfirmPopu>(WindowTag::ShopBuyConfirmPopu);
    windowManager().link<screens::ShopPinNoEdit>(WindowTag::ShopPinNoEdit);
    windowManager().link<screens::SettingPopu>(WindowTag::SettingPopu);
    // The tag is plain RoomChat, without the ending that the class and most other tags have.
    windowManager().link<screens::RoomChatPopu>(WindowTag::RoomChat);
    windowManager().link<screens::RoomPlayerInfoPopu>(WindowTag::RoomPlayerInfoPopu);
    windowManager().link<screens::UserPopu>(WindowTag::UserPopu);
    windowManager().link<screens::GiftStorePopu>(WindowTag::GiftStorePopu);
    windowManager().link<screens::PrivateRoomBillPopu>(WindowTag::PrivateRoomBillPopu);
    windowManager().link<screens::PrivateRoomCreateSucPopu>(WindowTag::PrivateRoomCreateSucPopu);
    windowManager().link<screens::PrivateRoomRenewalPopu>(WindowTag::PrivateRoomRenewalPopu);
    windowManager().link<screens::SharePopu>(WindowTag::SharePopu);
    windowManager().link<screens::FeedbackPopu>(WindowTag::FeedbackPopu);
    windowManager().link<screens::PortraitPopu>(WindowTag::PortraitPopu);
    windowManager().link<screens::ShopPopu>(WindowTag::ShopPopu);
    windowManager().link<screens::RegisterRewardPopu>(WindowTag::RegisterRewardPopu);
    windowManager().link<screens::DuiJiangPopu>(WindowTag::DuiJiangPopu);
    windowManager().link<screens::AttendencePopu>(WindowTag::AttendencePopu);
    // Class and tag differ in name here: ActPopu is opened as ActCenterPopu.
    windowManager().link<screens::ActPopu>(WindowTag::ActCenterPopu);
    windowManager().link<screens::TaskPopu>(WindowTag::TaskPopu);
    windowManager().link<screens::NoticePopu>(WindowTag::NoticePopu);
    windowManager().link<screens::CashExchangePopu>(WindowTag::CashExchangePopu);
    windowManager().link<screens::CashBuyConfirmPopu>(WindowTag::CashBuyConfirmPopu);
    windowManager().link<screens::FriendPopu>(WindowTag::FriendPopu);
    windowManager().link<screens::FriendInfoPopu>(WindowTag::FriendInfoPopu);
    windowManager().link<screens::PrivateRoomPopu>(WindowTag::PrivateRoomPopu);
    windowManager().link<screens::BuddyRoomInvitePopu>(WindowTag::BuddyRoomInvitePopu);
    windowManager().link<screens::FbInvitePopu>(WindowTag::FbInvitePopu);
    windowManager().link<screens::PrivateRoomFbInviteSucPopu>(WindowTag::PrivateRoomFbInviteSucPopu);
    // Comes from the legacy namespace, unlike the popups above from screens, but is linked in the
    // same way in every run.
    windowManager().link<legacy::TestToolPopu>(WindowTag::TestToolPopu);
    // Games are keyed by a string, not by an enum as the popups are. The compiler cannot notice a
    // misspelt name, so it must be written exactly as the code that asks for the package writes
    // it.
    hall::app().registerGame<dummy::Game>("dummy");
    hall::app().registerGame<hilo::Game>("hilo");
    // The dealer room is a package of its own beside "hilo", with its own Game class in a nested
    // namespace.
    hall::app().registerGame<hilo::dealer::Game>("hilo/dealer");
    // The nine-seat Hi-Lo room has a croupier to throw props at.
    linkHouseDealerPopup();
    // The package name need not resemble the namespace: the slave game goes by "zarn" here and by
    // "Slave" in `noteTableReturns`, and the two are not interchangeable. In the same way
    // mixed_ten is "mixedTen" here and "Mixed Ten" there.
    hall::app().registerGame<slave::Game>("zarn");
    hall::app().registerGame<mixed_ten::Game>("mixedTen");
}

// A function of its own so that a game can link the popup by itself. `registerAll` calls it as
// well, so such a game would link the same class to the same tag a second time.
void linkHouseDealerPopup() {
    windowManager().link<screens::DealerProsPopu>(WindowTag::DealerProsPopu);
}

} // namespace app
