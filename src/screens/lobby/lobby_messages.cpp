// What the rest of the hall tells the lobby once it is built, and the lobby's own resume.

#include "common/sound_players.h"
#include "effects/alarm_tip.h"
#include "effects/anim_add_money.h"
#include "hall/bridge/native_event.h"
#include "hall/data/base_info.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/answer_messages.h"
#include "hall/net/http_module.h"
#include "hall/net/messages.h"
#include "hall/net/php_manager.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "screens/lobby/lobby_controller.h"
#include "strings/common.h"
#include "strings/lobby.h"
#include "strings/table.h"

namespace screens {

using namespace hall;

namespace {

// Only this edition asks a winning beginner for a review.
constexpr int kRatingEdition = 506;
constexpr int kPrivateRoomLevel = 100;
constexpr core::Vec2 kMoneyAnimPos{220, 100};

constexpr std::string_view kRatingPrompt = "ยินดีด้วยค่ะ ท่านชนะแล้ว รีบไปคอมเม้นท์ 5 ดาวใน App Store จะได้ 5000 "
                                           "ชิปและ 5 ไอเทมฟรีทันที";

// A private room is joined by its code, which the hall does not know here; any other table by the money.
void backToTable(const wire::RoomInfo& info) {
    BaseGame* game = app().getGame(info.gameID);
    if (!game)
        return;
    if (info.serverLvl == kPrivateRoomLevel && game->hasPrivateRooms())
        game->enterPrivateRoom(States::Lobby, false, 0);
    else
        game->enterRoom();
}

} // namespace

void LobbyController::listenToHall() {
    onGoodAnswer(*this, WebCommand::FRIEND_UNREAD, [this](const base::Json& data) { onGetFriendUnread(data); });
    on<message::loginserver>([this](const message::loginserver& login) { onLoginServer(login); });
    on<message::showAddMoneyAnim>([this](const message::showAddMoneyAnim& gain) {
        add<effects::AnimAddMoney>().play({.money = gain.amount, .pos = kMoneyAnimPos});
    });
    on<message::updateUserInfo>([this] { updateUserInfo(); });
    on<message::giftSendBroadcast>([this](const message::giftSendBroadcast& gift) { onGiftSendBroadcast(gift); });
    on<message::acceptPrivateRoomInvite>([](const message::acceptPrivateRoomInvite& invitation) {
        if (BaseGame* game = app().getGame(invitation.gameId); game && game->hasPrivateRooms())
            game->enterPrivateRoom(States::Lobby, false, invitation.code.value_or(0));
    });
}

void LobbyController::resume(const core::Bundle& bundle) {
    BaseController::resume(bundle);
    updateUserInfo();
    setRankAwardsNum(MyBaseInfoData().getRankAward());
    setTaskAwardsNum(MyBaseInfoData().getTaskAward());
    if (MyUserData().getId() != 0)
        common::kMusicPlayer().play(common::Music::AudioHallBack, true);
    if (gameSetting().getShowPrivateRoomPopu()) {
        windowManager().showWindow(WindowTag::PrivateRoomPopu, WindowStyle::NORMAL);
        gameSetting().setShowPrivateRoomPopu(false);
    }
    askForRating();
}

// The beginner guide ends with this prompt once the player comes back from a game richer than before it.
void LobbyController::askForRating() {
    const BeginnerStep step = gameSetting().getBeginnerStep();
    if (phpManager().gameId() != kRatingEdition || step.stage != BeginnerStep::Stage::Playing ||
        MyUserData().getMoney() <= step.money)
        return;
    windowManager().showWindow(WindowTag::LobbyConfirmPopu,
                               {.content = std::string(kRatingPrompt),
                                .confirm = STR_EXIT_GAME_CONFIRM.text(),
                                .confirmFunc = {*this, [] { nativeEvent().openActivity(); }}});
    gameSetting().setBeginnerStep({});
}

void LobbyController::onLoginServer(const message::loginserver& login) {
    decodePopupsAhead();
    // Chips bought through LINE Pay on iOS are read again once the player is back from the payment service.
    if (gameSetting().getUserPayMode() == "iosLinePay") {
        httpModule().execute(WebCommand::GET_USER_MONEY);
        gameSetting().setUserPayMode({});
    }
    if (login.isInTable <= 0 || !login.roomInfo)
        return;
    const wire::RoomInfo info = *login.roomInfo;
    if (!app().getGame(info.gameID))
        return;
    windowManager().showWindow(WindowTag::LobbyConfirmPopu, {.content = STR_RELOGIN_LOBBY_IN_GAME.text(),
                                                             .confirm = STR_EXIT_GAME_CONFIRM.text(),
                                                             .cancel = STR_EXIT_GAME_CANCEL.text(),
                                                             .confirmFunc = {*this, [info] { backToTable(info); }}});
}

void LobbyController::onGiftSendBroadcast(const message::giftSendBroadcast& gift) {
    for (const int receiver : gift.receiver) {
        // A gift that the player bought for himself comes from no friend.
        if (receiver != MyUserData().getId() || gift.sender == receiver)
            continue;
        if (const auto item = MyUserData().findGift({gift.giftType, gift.giftId}))
            effects::AlarmTip::play(STR_GIFT_GET_FROM_FRIEND(gift.name, gift.sender.value_or(0), item->getName()));
    }
}

} // namespace screens
