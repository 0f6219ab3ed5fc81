/*
 * Handles answers that bring configuration: rooms, switches, invitation rewards and the friend
 * task. Each handler passes its data to the object that owns it, and the screens read it from
 * there.
 */
#include "hall/data/base_info.h"
#include "hall/data/room_config.h"
#include "hall/data/user_data.h"
#include "hall/net/answers/handling.h"
#include "hall/net/common_php_processer.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"

namespace hall {

using namespace answers;

namespace {

constexpr int kDefaultInviteLimit = 100;

void onGetRoomList(const Json& data) {
    // Without a game id there is no telling whose rooms these are, so the answer is dropped.
    const auto gameId = data["gameid"].toInt();
    if (!gameId)
        return;
    MyRoomConfig().refill(*gameId, data["room"], data["configVersion"].asInt64());
    // The configuration is refilled first because the game builds its rooms from it. A game that
    // is not there is skipped, but its rooms are stored all the same.
    if (BaseGame* game = app().getGame(*gameId))
        game->initRoom();
}

void onCheckSwitchForAll(const Json& data) {
    MySwitchData().init(data);
}

void onInviteConfig(const Json& data) {
    MyUserData()
        .setInvitesum(data["sum"].asInt(kDefaultInviteLimit))
        .setInvitemoney(data["invitemoney"].asInt64(UserData::kDefaultInviteMoney))
        .setSuccessmoney(data["successmoney"].asInt64(UserData::kDefaultSuccessMoney));
}

void onGetCashTaskFriend(const Json& data) {
    const CashTask task{data["finished"].asInt(), data["aim"].asInt(), data["reward"].asInt64()};
    // Only ever raises the mark. An unfinished task leaves it alone, and it goes down when the
    // user data is cleared.
    if (task.isDone())
        MyUserData().setHasFriendReward(true);
    MyUserData().setCashTaskList(task);
}

} // namespace

void CommonPhpProcesser::listenForLists() {
    using enum WebCommand;
    onGoodAnswer(*this, GET_ROOM_LIST, onGetRoomList);
    onGoodAnswer(*this, GET_DEALER_ROOM_LIST, onGetRoomList);
    onGoodAnswer(*this, CHECK_SWITCH_FOR_ALL, onCheckSwitchForAll);
    onGoodAnswer(*this, INVITE_CONFIG, onInviteConfig);
    onGoodAnswer(*this, GET_CASH_TASK_FRIEND, onGetCashTaskFriend);
}

} // namespace hall
