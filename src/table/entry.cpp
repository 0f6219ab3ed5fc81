/*
 * Sends the requests that bring a player to a table and a seat, and writes the server's answers
 * into the shared Table. The road runs from askForTable through takeTableId and goToTable to
 * logInOrFollow, and from sitDownAnywhere or tapSeat through answerSitDown to userSatDown. A set
 * followId turns that road into a follow, with no table asked for and no seat taken unasked.
 * changingTable spans the time between the exit request of a table change and its answer. The ids
 * and chips on the seats are written in a set order, because followUsersChips ties the user's seat
 * to the user's money.
 */
#include "table/entry.h"

#include "effects/alarm_tip.h"
#include "effects/toast_shade.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/messages.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "strings/common.h"
#include "strings/private_room.h"
#include "strings/table.h"
#include "table/private_room.h"
#include "table/stay.h"
#include "table/talk.h"

namespace table {

using hall::MyUserData;

void askForTable(Table& table, const std::function<void()>& placed) {
    if (table.followId) {
        // Table id 0 stands in for a table not yet known. The game's own id goes with it, so that
        // goToTable finds no other game and passes on to logInOrFollow, which sends the follow.
        table.tableId.init({0, false, 0, table.gameId});
        placed();
        return;
    }
    send(wire::GetTableIdReq{.gameLevel = static_cast<wire::Short>(table.room.level.get()), .gameId = table.gameId});
}

// The two inequality tests keep the bindings from feeding each other.
void followUsersChips(core::Object& owner, Table& table, std::function<void()> changed) {
    for (Player* player : table.seats.all()) {
        // With 300 as the user's money, a server write of 500 on his seat makes the money 500; the
        // second binding then finds 500 on the seat already and returns without calling `changed`.
        // Seats of other players fail isUser and leave the money alone.
        UIEx::bind(owner, player->chip, [&table, player](base::Chips now, base::Chips) {
            if (!table.room.isPrivate() && player->isUser() && MyUserData().getMoney() != now)
                MyUserData().setMoney(now);
        });
    }
    UIEx::bind(owner, MyUserData().money, [&table, changed = std::move(changed)](base::Chips now, base::Chips) {
        // The seat is looked up at every change of the money, since the user may have sat down,
        // stood up or moved since the binding was made.
        Player* me = table.seats.getMyPlayer();
        if (table.room.isPrivate() || !me || me->getChip() == now)
            return;
        me->setChip(now);
        if (changed)
            changed();
    });
}

void countFirstEntry(int gameId) {
    const std::string entered = hall::gameSetting().getRegisterGame();
    if (entered.find(std::to_string(gameId)) != std::string::npos)
        return;
    hall::httpModule().execute(hall::WebCommand::SEND_REGISTER_GAME_STA, {{"gameId", gameId}});
    // The id is kept without a look at how the request went, so a request that failed is not
    // repeated at the next entry.
    hall::gameSetting().setRegisterGame(entered + "," + std::to_string(gameId)).save();
}

void changeTable(Table& table, const std::function<void()>& getTableId) {
    // The flag is up before the exit request leaves, so that endsTableChange finds it when the
    // answer comes.
    table.changingTable = true;
    send(wire::ExitRoomReq{});
    getTableId();
}

bool endsTableChange(Table& table) {
    // Reading and clearing are one step: the first exit answer after changeTable gets true, and a
    // further one gets false and counts as a real exit.
    return std::exchange(table.changingTable, false);
}

void takeTableId(Table& table, const wire::GetTableIdRsp& answer) {
    // A short answer names no level, and the room keeps its own.
    if (answer.gameLevel >= 0)
        table.room.level.set(answer.gameLevel);
    table.room.tableId = 0;
    // Only an isInTable of exactly 1 counts as sitting there already. The init also drops the ante
    // and the seat count of the table before.
    table.tableId.init({answer.tableId, answer.isInTable == 1, answer.gameLevel, answer.gameId});
}

void goToTable(const Table& table) {
    const int game = table.tableId.getGameId();
    if (game != table.gameId) {
        enterOtherGame(table.stateFrom, game);
        return;
    }
    logInOrFollow(table);
}

void seatOther(Player& player, int uid, std::string_view userInfo, base::Chips chip) {
    // The old occupant goes first and the new id stands before the chips are written. Had the seat
    // been the user's and still carried his id, the stranger's chips would become the user's money
    // through followUsersChips.
    player.clear();
    player.setId(uid);
    player.setProfile(Profile::parse(userInfo).value_or(Profile{}));
    player.setChip(chip);
}

void seatUser(Player& player, base::Chips chip) {
    player.clear();
    // With the user's id in place before setChip, the write counts as the user's own, and outside
    // a private room his money follows it.
    player.setId(MyUserData().getId());
    player.setProfile(Profile::ofUser());
    player.setChip(chip);
}

void logInOrFollow(const Table& table) {
    const std::string profile = Profile::ofUser().text();
    if (table.followId) {
        send(wire::FollowReq{.follow = *table.followId,
                             .key = MyUserData().getSessionId(),
                             .info = profile,
                             .followNick = MyUserData().getNick()});
        return;
    }
    send(wire::LoginGameReq{.tableId = table.tableId.getId(),
                            .uid = MyUserData().getId(),
                            .key = MyUserData().getSessionId(),
                            .info = profile});
}

bool backAtTable(Table& table, const hall::message::loginserver& login) {
    // Without a table nothing in `table` is touched, and a private room can still be told as lost
    // by leaveLostPrivateRoom.
    if (login.isInTable <= 0 || !login.roomInfo)
        return false;
    effects::AlarmTip::play(STR_BACK_TO_GAME);
    const wire::RoomInfo& info = *login.roomInfo;
    table.tableId.init({info.tid, true, info.serverLvl, info.gameID});
    return true;
}

bool leaveLostPrivateRoom(const Table& table) {
    if (!table.room.isPrivate())
        return false;
    effects::AlarmTip::play(STR_PRIVATE_ROOM_GONE);
    hall::StateChange::changeState(table.stateFrom);
    return true;
}

effects::ToastShade& showLoading(core::DrawingBase& layer) {
    auto& shade = layer.add<effects::ToastShade>(
        effects::ToastShadeOptions{.isShowBg = true, .loadingText = std::string(STR_LOAING), .isTextAnim = true});
    shade.setName("view_loading");
    shade.play();
    return shade;
}

void offerOrdinaryTable(Table& table, std::function<void()> retry) {
    hall::windowManager().showWindow(hall::WindowTag::LobbyExitPopu,
                                     {.title = STR_FRIEND_FOLLOW_TITLE,
                                      .content = STR_FRIEND_FOLLOW_CONTENT,
                                      .confirm = STR_EXIT_GAME_CONFIRM,
                                      .confirmFunc = {table.screen, [&table, retry = std::move(retry)] {
                                                          // An ordinary table of the same room, then.
                                                          table.followId.reset();
                                                          // The friend is forgotten before the retry: with
                                                          // followId still set, askForTable would ask for no
                                                          // table and logInOrFollow would send the same follow
                                                          // again.
                                                          retry();
                                                      }}});
}

void tellFollowed(const wire::FollowedRsp& followed) {
    if (followed.code == 0)
        effects::AlarmTip::play(STR_FRIEND_FOLLOWED_TIPS(followed.nick));
}

void sitDownAnywhere(Table& table, bool turnFirst) {
    // One who follows a friend came to watch them; with no free seat the player watches too.
    const std::vector<int> free = table.seats.emptySeatIds();
    if (table.followId || free.empty())
        return;
    if (turnFirst)
        table.seats.turnToward(free.front());
    send(wire::SitDownReq{.seatId = free.front(), .ante = MyUserData().getMoney()});
}

Player* answerSitDown(Table& table, Stay& stay, wire::SitDownCode code, int seatId, base::Chips money,
                      base::Chips chip) {
    // A negative amount means that the answer names none. The money is taken before the code is
    // looked at, so a refusal can correct it too.
    if (money >= 0 && !table.room.isPrivate())
        hall::MyUserData().setMoney(money);
    if (code != wire::SitDownCode::Seated) {
        stay.onSitDownRefused(code);
        return nullptr;
    }
    // This reads the money after the update above: with money 2000 and chip -1, the user's money
    // becomes 2000 and the seat gets 2000.
    return userSatDown(table, seatId, chip >= 0 ? chip : hall::MyUserData().getMoney());
}

Player* userStoodUp(Table& table, int seatId) {
    Player* me = table.seats.getMyPlayer();
    // A seat number that is not the user's own changes nothing, so a late answer about a seat he
    // has left cannot empty somebody else's.
    if (!me || table.seats.at(seatId) != me)
        return nullptr;
    // Player::clear drops the id before the chips, so the 0 written on the seat does not reach the
    // user's money.
    me->clear();
    return me;
}

Player* userSatDown(Table& table, int seatId, base::Chips chip) {
    Player* player = table.seats.at(seatId);
    // A seat id of 0 means that the user sits nowhere. A second answer for a seated user stops
    // here, before seatUser could overwrite his chips.
    if (!player || table.seats.getMySeatId() != 0)
        return nullptr;
    seatUser(*player, chip);
    return player;
}

Player* otherSatDown(Table& table, int seatId, int uid, std::string_view userInfo, base::Chips chip) {
    Player* player = table.seats.at(seatId);
    if (!player || uid <= 0 || uid == MyUserData().getId())
        return nullptr;
    seatOther(*player, uid, userInfo, chip);
    table.seats.reLocateSeat();
    return player;
}

void tapSeat(const Table& table, Talk& talk, Stay& stay, int seatId) {
    const Player* player = table.seats.at(seatId);
    if (!player || !player->isEmpty()) {
        talk.showPlayerCard(seatId);
        return;
    }
    // checkSitDown runs only for a user without a seat. The tap fills no seat by itself; that
    // waits for the server's answer.
    if (table.seats.getMySeatId() == 0 && stay.checkSitDown())
        send(wire::SitDownReq{.seatId = seatId, .ante = MyUserData().getMoney()});
}

} // namespace table
