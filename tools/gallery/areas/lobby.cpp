/*
 * Fills the catalog with the pictures of the login screen, the hall and the popups that open over
 * it. An entry pairs a name with a function that drives the running client through the Stage: most
 * log in, let the entrance finish, then tap a button or open a window by its tag with arguments
 * made up here. What a picture needs is arranged first, either in the client's own data or in the
 * sandbox server, by a command or a replaced web answer. A replaced answer must be in place before
 * the client asks for it, and the waits between steps let an answer arrive or a popup finish
 * opening before the next step or the picture.
 */
#include "strings/lobby.h"

#include "app/registry.h"
#include "base/files.h"
#include "effects/alarm_tip.h"
#include "gallery/catalog.h"
#include "hall/data/game_setting.h"
#include "hall/data/lobby_game.h"
#include "hall/data/room_state.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/messages.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "hall/update/game_version_manager.h"
#include "sandbox/server.h"
#include "screens/lobby/lobby_controller.h"
#include "strings/common.h"
#include "strings/share.h"
#include "strings/table.h"
#include "ui/edit_box.h"

namespace gallery {

namespace {

// The cast is to a reference, so a current controller of another type throws std::bad_cast instead
// of giving null. A call whose result is dropped therefore still checks that the lobby is the
// screen that is up.
screens::LobbyController& lobby() {
    return dynamic_cast<screens::LobbyController&>(*hall::StateChange::currentController());
}

// In the hall once its entrance is over.
void enterHall(Stage& stage) {
    stage.logIn();
    // The helpers and entries that tap or open a window right after this rely on the wait, because
    // the hall's buttons are still sliding into place before it ends.
    stage.wait(2500ms);
}

// The button may be a path, as in "view_dice/btn_unselect", which tells apart buttons that share a
// name. The second at the end covers the popup's opening, so a caller may tap inside it at once.
void openFromHall(Stage& stage, std::string_view button) {
    enterHall(stage);
    stage.tap(button);
    stage.wait(1000ms);
}

// The longest name a player can choose, and more chips than anyone has.
void showLargest(Stage& stage) {
    enterHall(stage);
    auto& user = hall::MyUserData();
    // Shared before, so that the fortune opens no share popup over the screen.
    hall::gameSetting().setMultimillionaireGuest(1);
    user.setNick("สมศักดิ์ศรีสวัสดิ์วงศ์ไพบูลย์ยิ่ง");
    user.setSex(hall::Sex::Male); // a man's name, with the hall's own face for a man
    // Far beyond 32 bits, so it also shows whether every step up to the label carries the sum in
    // 64. The values here go into the client's user data after the login and are not sent to the
    // server, so an answer that brings the server's own figures could replace them.
    user.setMoney(9'999'999'999'999);
    user.setLevel(60);
    user.setUnreadGigt(2);
    user.setHasUnckeckMsg(true);
    user.setTaskAward(3);
    user.setHasFriendReward(true);
    stage.step();
}

// Enters the hall itself, so a caller must not do so first. The other open helpers below that take
// arguments expect the hall to be up already.
void openRoomChat(Stage& stage, hall::RoomChatArgs args) {
    enterHall(stage);
    hall::windowManager().showWindow(hall::WindowTag::RoomChat, std::move(args));
    stage.wait(1000ms);
}

// The hall must have been entered before, since callers build the arguments from what exists only
// after the login, such as the user's id and balance.
void openPlayerCard(Stage& stage, hall::RoomPlayerInfoArgs args) {
    hall::windowManager().showWindow(hall::WindowTag::RoomPlayerInfoPopu, std::move(args));
    stage.wait(1000ms);
}

void openShare(Stage& stage, hall::ShareArgs args) {
    hall::windowManager().showWindow(hall::WindowTag::SharePopu, std::move(args));
    stage.wait(1000ms);
}

// A question to customer service, as the player writes and sends it.
void askCustomerService(Stage& stage, const std::string& question) {
    // Sets the text in the edit box directly, with no keyboard involved. If the view of that name
    // were no edit box, the cast would throw here.
    dynamic_cast<ui::EditTextView&>(stage.find("et_question")).setText(question);
    stage.tap("btn_confirm");
    stage.wait(500ms);
    // The chooser has to be up before this tap, hence the wait after the confirm button. The
    // popups/feedback-chooser entry goes through the same steps and stops before sending, so a
    // change to them belongs in both places.
    stage.tap("select_666");
    stage.tap("btn_chooseSend");
    stage.wait(1000ms);
}

void openGiftStore(Stage& stage, hall::GiftStoreArgs args) {
    hall::windowManager().showWindow(hall::WindowTag::GiftStorePopu, std::move(args));
    stage.wait(1000ms);
}

} // namespace

// The lambdas capture nothing, and each entry makes its own way from the start of the client,
// through a login or a wait for the login screen, so none needs another to have run before it.
void addLobby(Catalog& catalog) {
    catalog.addScreen("lobby/login", [](Stage& stage) { stage.until("btn_visitor"); });
    catalog.addScreen("lobby/logging-in", [](Stage& stage) {
        stage.until("btn_visitor");
        stage.tap("btn_visitor");
        // A fixed wait and no condition, because the picture is of a state in passing: much longer
        // and the login would be over.
        stage.wait(900ms);
    });
    // The entrance has played out: the last of the bottom buttons has slid in and settled, the chips' plus has turned.
    catalog.addScreen("lobby/entrance", [](Stage& stage) {
        stage.logIn();
        stage.wait(2500ms);
    });
    catalog.addScreen("lobby/hall", enterHall);
    // Mixed Ten comes by download; its archive is changed on the server, so that the digest fails as the tile is
    // tapped.
    catalog.addScreen("lobby/download-failed", [](Stage& stage) {
        enterHall(stage);
        // The path is put together by hand and must name the very archive that the server hands
        // out. If the two part, the download succeeds and the wait for the failure below is never
        // met.
        const std::string archive =
            stage.sandboxServer().options.stateFolder + "/files/updates/update_1006_100_153_0.zip";
        base::writeFile(archive, "not the archive that the update named");
        // Starts the download directly, after the archive has been overwritten. The game id is the
        // same in the archive's name, in this call and in the status that is polled next.
        hall::MyGameVerManager().updateGameFromNet(1006);
        stage.until([] { return hall::app().getGameStatus(1006).getDownloadFailed(); }, "the failure");
        stage.wait(300ms);
    });
    catalog.addScreen("lobby/saved-login-unreadable", [](Stage& stage) {
        stage.until("btn_visitor");
        // The tip is played by hand over the login screen; no unreadable login has to be stored
        // for it.
        effects::AlarmTip::play(STR_SAVED_LOGIN_UNREADABLE);
        stage.wait(500ms);
    });
    catalog.addScreen("lobby/largest", showLargest);
    catalog.addScreen("lobby/message-bar", [](Stage& stage) {
        stage.logIn();
        stage.wait(7000ms); // the hall's notices are asked for five seconds after the entrance
    });
    catalog.addScreen("lobby/category-dice", [](Stage& stage) { openFromHall(stage, "view_dice/btn_unselect"); });
    catalog.addScreen("lobby/beginner-guide", [](Stage& stage) {
        enterHall(stage);
        core::dispatch(hall::message::showBeginnerHelp{});
        stage.wait(1000ms);
    });
    // The guide's second step, on the lobby that a new player comes back to: the other games.
    catalog.addScreen("lobby/beginner-guide-others", [](Stage& stage) {
        // The way out and back is what brings the second step: the guide is shown once, then game
        // 1008's lobby is entered and left. Each change of state is awaited before the next is
        // asked for, and the last wait covers the entrance that the hall plays again.
        enterHall(stage);
        core::dispatch(hall::message::showBeginnerHelp{});
        hall::app().getGame(1008)->enterLobby();
        stage.waitFor(hall::States::GameLobby);
        hall::StateChange::changeState(hall::States::Lobby);
        stage.waitFor(hall::States::Lobby);
        stage.wait(2500ms);
    });
    catalog.addScreen("lobby/logout", [](Stage& stage) {
        enterHall(stage);
        core::dispatch(hall::message::Logout{});
        // After the message has taken effect the lobby's controller must still be the current one;
        // the call to lobby() throws if the logout led to any other screen.
        stage.wait(1000ms);
        (void)lobby();
    });
    catalog.addScreen("popups/bankrupt", [](Stage& stage) {
        stage.logIn();
        // Sent before the wait, so that the new balance has time to reach the hall behind the
        // popup. The popup itself is opened by hand and does not depend on the sum.
        stage.server("chips 200");
        stage.wait(2500ms);
        hall::windowManager().showWindow(hall::WindowTag::BankruptPopu, {.state = 1});
        stage.wait(1000ms);
    });
    catalog.addScreen("popups/settings", [](Stage& stage) { openFromHall(stage, "btn_setting"); });
    catalog.addScreen("popups/user", [](Stage& stage) { openFromHall(stage, "btn_head"); });
    catalog.addScreen("popups/user-largest", [](Stage& stage) {
        showLargest(stage);
        stage.tap("btn_head");
        stage.wait(1000ms);
    });
    catalog.addScreen("popups/user-bag", [](Stage& stage) {
        enterHall(stage);
        // The chips come first because the purchases below are paid from them.
        stage.holdANewPlayersChips();
        stage.holdARoomCard();
        for (const auto& [type, id] : {std::pair{1, 1}, {1, 3}, {2, 1}, {1, 21}, {1, 2}}) {
            // Keys in JSON are strings, so both numbers are converted: the pair {1, 21} becomes
            // {"1": {"21": 1}}.
            const base::Json giftArr{{std::to_string(type), base::Json{{std::to_string(id), 1}}}};
            hall::httpModule().execute(hall::WebCommand::GIFT_STORE_BUY, {{"giftArr", giftArr}});
            // A pause after each purchase lets it be answered before the next is sent. The user's
            // popup is opened only after the last one, so that the bag it shows holds them all.
            stage.wait(300ms);
        }
        stage.tap("btn_head");
        stage.wait(1000ms);
        stage.tap("view_props/btn_unselect");
        stage.wait(1000ms);
    });
    catalog.addScreen("popups/user-bag-empty", [](Stage& stage) {
        // A player who holds no prop, no room card and no gift.
        stage.sandboxServer().web.replace("Props.getUserAllProps", [](const sandbox::WebCall&) {
            // Both kinds are listed with a count of zero instead of being left out, so the bag has
            // to come out empty by the count and not by a missing entry.
            return base::Json::array(
                {base::Json{{"pnid", 2001}, {"pcnter", 0}}, base::Json{{"pnid", 3000}, {"pcnter", 0}}});
        });
        stage.sandboxServer().web.replace("GiftSystem.getUserGiftList",
                                          [](const sandbox::WebCall&) { return base::Json::array(); });
        // The login happens inside this call, after both answers have been replaced, so the client
        // can't have received the real lists earlier.
        openFromHall(stage, "btn_head");
        stage.tap("view_props/btn_unselect");
        stage.wait(500ms);
    });
    catalog.addScreen("popups/room-chat", [](Stage& stage) { openRoomChat(stage, {.gameid = 1007}); });
    // Differs from the entry above in the game id alone, which decides what the chat offers.
    catalog.addScreen("popups/room-chat-empty", [](Stage& stage) { openRoomChat(stage, {.gameid = 1008}); });
    catalog.addScreen("popups/room-chat-record", [](Stage& stage) {
        // The lines are recorded before openRoomChat logs in, so the entry counts on the login
        // leaving the room's record as it is.
        auto& room = hall::G_RoomCfg();
        room.addChatRecord("บอสเอก", "สวัสดีจ้า!");
        room.addChatRecord("สมศักดิ์ศรีสวัสดิ์วงศ์ไพบูลย์ยิ่ง", "ฝากเนื้อฝากตัวด้วยน๊า! วันนี้ดวงดีมาก ขอให้ทุกคนโชคดีนะ");
        room.addChatRecord("น้ำฝน", "เปิดฝาสิ!");
        openRoomChat(stage, {.gameid = 1007});
        stage.tap("record_btn");
        stage.step();
    });
    // Adds no lines of its own, so the list is empty only as long as the room's record is empty
    // when the entry begins.
    catalog.addScreen("popups/room-chat-record-empty", [](Stage& stage) {
        openRoomChat(stage, {.gameid = 1007});
        stage.tap("record_btn");
        stage.step();
    });
    catalog.addScreen("popups/room-player-own", [](Stage& stage) {
        enterHall(stage);
        const auto& user = hall::MyUserData();
        openPlayerCard(stage, {.player = {.id = user.getId(), .nick = user.getNick(), .chip = user.getMoney()},
                               .present = {1'000, 5'000, 10'000, 50'000},
                               .gameId = 1007,
                               .seatId = 2});
    });
    catalog.addScreen("popups/room-player-other", [](Stage& stage) {
        enterHall(stage);
        // The lookup gives an optional, and value() throws if there is no account under that key,
        // so a renamed bot stops the entry here and not with a blank card.
        const auto bot = stage.sandboxServer().accounts.findByKey("bot:น้ำฝน").value();
        openPlayerCard(stage, {.player = {.id = bot.id, .nick = bot.name, .chip = 12'000, .sex = hall::Sex::Female},
                               .present = {1'000, 5'000, 10'000, 50'000},
                               .gameId = 1008,
                               .seatId = 1});
    });
    catalog.addScreen("popups/room-player-largest", [](Stage& stage) {
        showLargest(stage);
        // The profile answer with the widest figures a player reaches.
        stage.sandboxServer().web.replace("Friends.friendInfo", [](const sandbox::WebCall&) {
            // 987,654 wins and 12,345 losses make 999,999 hands, the most that six digits hold.
            // The "1007" key carries the record for one game and has to match the gameId passed to
            // the card below.
            return base::Json{{"mid", 1'234'567'890},
                              {"name", "สมศักดิ์ศรีสวัสดิ์วงศ์ไพบูลย์ยิ่ง"},
                              {"msex", 1},
                              {"money", 9'999'999'999'999},
                              {"exp", 99'999'999},
                              {"level", 999},
                              {"wintimes", 987'654},
                              {"losetimes", 12'345},
                              {"canSendApply", 1},
                              {"1007", base::Json{{"win", 987'654}, {"lose", 12'345}}}};
        });
        // Id, name, chips and sex repeat the replaced answer, so the card shows the same player
        // before and after that answer arrives.
        openPlayerCard(stage, {.player = {.id = 1'234'567'890,
                                          .nick = "สมศักดิ์ศรีสวัสดิ์วงศ์ไพบูลย์ยิ่ง",
                                          .chip = 9'999'999'999'999,
                                          .sex = hall::Sex::Male},
                               .present = {1'000'000, 5'000'000, 10'000'000, 500'000'000},
                               .gameId = 1007,
                               .seatId = 1});
    });
    catalog.addScreen("popups/room-player-dummy", [](Stage& stage) {
        enterHall(stage);
        const auto bot = stage.sandboxServer().accounts.findByKey("bot:ยายสมพร").value();
        // Neither present nor seatId is given, so both keep their defaults, unlike in the other
        // player cards.
        openPlayerCard(
            stage, {.player = {.id = bot.id, .nick = bot.name, .chip = 800, .sex = hall::Sex::Female}, .gameId = 1008});
    });
    catalog.addScreen("popups/dealer-props", [](Stage& stage) {
        enterHall(stage);
        app::linkHouseDealerPopup();
        // There is no table in the hall to ask for a seat, so the callback answers with a fixed
        // seat 2.
        hall::windowManager().showWindow(hall::WindowTag::DealerProsPopu,
                                         {.getMySeatId = {hall::windowManager(), [] { return 2; }}},
                                         hall::WindowStyle::NORMAL);
        stage.wait(500ms);
    });
    catalog.addScreen("popups/settings-largest", [](Stage& stage) {
        showLargest(stage);
        stage.tap("btn_setting");
        stage.wait(1000ms);
    });
    catalog.addScreen("popups/confirm", [](Stage& stage) {
        enterHall(stage);
        hall::windowManager().showWindow(hall::WindowTag::LobbyConfirmPopu,
                                         {.title = "แจ้งเตือน",
                                          .content = "ชิปของคุณไม่พอเข้าห้องนี้\nต้องการไปที่ร้านค้าหรือไม่?",
                                          .confirm = "ไปร้านค้า",
                                          .cancel = "ไว้ก่อน"});
        stage.wait(1000ms);
    });
    catalog.addScreen("popups/confirm-single", [](Stage& stage) {
        enterHall(stage);
        // Title and cancel are left out, which makes this the form with a single button.
        hall::windowManager().showWindow(hall::WindowTag::LobbyExitPopu, {.content = STR_TABLE_LIMITED.text(),
                                                                          .confirm = STR_EXIT_GAME_CONFIRM.text()});
        stage.wait(1000ms);
    });
    catalog.addScreen("popups/exit-game", [](Stage& stage) {
        enterHall(stage);
        hall::windowManager().showWindow(hall::WindowTag::LobbyExitGamePopu);
        stage.wait(1000ms);
    });
    catalog.addScreen("popups/buy-confirm", [](Stage& stage) {
        enterHall(stage);
        hall::windowManager().showWindow(hall::WindowTag::ShopBuyConfirmPopu, {.title = "ยืนยันการซื้อ",
                                                                               .content = "120,000 ชิป\nราคา 35 บาท",
                                                                               .imgIcon = "shop.chip_6.png",
                                                                               .confirm = "ซื้อเลย",
                                                                               .cancel = "ยกเลิก"});
        stage.wait(1000ms);
    });
    catalog.addScreen("popups/simulation", [](Stage& stage) {
        // This popup opens from the login screen, so the entry waits for the button there and
        // never logs in.
        stage.until("btn_facebook");
        stage.tap("btn_facebook");
        stage.wait(1000ms);
    });
    catalog.addScreen("popups/pin", [](Stage& stage) {
        enterHall(stage);
        hall::windowManager().showWindow(
            hall::WindowTag::ShopPinNoEdit,
            {.title = "TRUEMONEY", .placeHolder = "กรอกรหัสบัตรเงินสด", .confirm = "ตกลง", .cancel = "ยกเลิก"});
        stage.wait(1000ms);
    });
    catalog.addScreen("popups/share", [](Stage& stage) {
        enterHall(stage);
        // The ten millions that the popup celebrates are the balance behind it.
        stage.server("chips 12500000");
        // The command changes the balance on the server; this request makes the client fetch it,
        // and the answer may lead the hall to open the share popup by itself.
        hall::httpModule().execute(hall::WebCommand::GET_USER_MONEY);
        stage.wait(1500ms);
        // The hall opens nothing for a player marked as having shared before, the mark that
        // showLargest sets. The popup is then opened by hand, and the check keeps a second one
        // from being put over the first.
        if (!stage.shows("sharePopuLayout"))
            openShare(stage, {.content = STR_SHARE_MULTIMILLIONAIRE, .strParam = {"วงไพ่"}});
    });
    catalog.addScreen("popups/share-upgrade", [](Stage& stage) {
        enterHall(stage);
        // The level set here and the one in strParam must agree, or the popup would celebrate
        // another level than the hall shows behind it.
        hall::MyUserData().setLevel(60); // the level the player has just reached
        openShare(stage,
                  {.content = STR_SHARE_UPGRADE, .strParam = {60}, .reward = hall::LevelReward{9'999'999'999'999, 12}});
    });
    catalog.addScreen("popups/share-upgrade-chips", [](Stage& stage) {
        enterHall(stage);
        hall::MyUserData().setLevel(7);
        // The second figure of the reward is 0 here and 12 in the entry above, so this is the
        // popup for a reward of chips alone.
        openShare(stage, {.content = STR_SHARE_UPGRADE, .strParam = {7}, .reward = hall::LevelReward{5000, 0}});
    });
    catalog.addScreen("popups/portrait", [](Stage& stage) {
        openFromHall(stage, "btn_head");
        stage.tap("btn_portrait");
        stage.wait(1000ms);
    });
    catalog.addScreen("popups/feedback", [](Stage& stage) { openFromHall(stage, "btn_feedback"); });
    catalog.addScreen("popups/feedback-chooser", [](Stage& stage) {
        openFromHall(stage, "btn_feedback");
        dynamic_cast<ui::EditTextView&>(stage.find("et_question")).setText("เข้าห้องดัมมี่แล้วหน้าจอค้างค่ะ");
        stage.tap("btn_confirm");
        stage.wait(500ms);
        stage.tap("select_666");
    });
    catalog.addScreen("popups/feedback-replies", [](Stage& stage) {
        openFromHall(stage, "btn_feedback");
        askCustomerService(stage, "เข้าห้องดัมมี่แล้วหน้าจอค้างค่ะ ช่วยดูให้หน่อยนะคะ");
        askCustomerService(stage, "ได้รับชิปช่วยเหลือแล้ว แต่ยอดชิปยังไม่เปลี่ยนเลยค่ะ รบกวนตรวจสอบให้ด้วย");
        // Every question has had its answer by the time the popup opens again, the newest on top.
        stage.tap("btn_close");
        // Long enough for the replies to both questions; with a shorter wait the reopened popup
        // could list a question still without its answer.
        stage.wait(150s);
        stage.tap("btn_feedback");
        stage.wait(1000ms);
    });
    catalog.addScreen("popups/gift-store", [](Stage& stage) {
        openFromHall(stage, "btn_head");
        stage.tap("btn_gift");
        stage.wait(1000ms);
    });
    catalog.addScreen("popups/gift-store-table", [](Stage& stage) {
        enterHall(stage);
        // Read after the login, which is what gives the user his id.
        const int self = hall::MyUserData().getId();
        openGiftStore(stage, {.from = hall::GiftStoreFrom::otherInfoInGame, .sendId = {77}, .broadcastId = {77, self}});
    });
    catalog.addScreen("popups/gift-store-largest", [](Stage& stage) {
        showLargest(stage);
        // No sendId is passed, unlike at the table above: the store is opened from the user's own
        // card, with only himself in the broadcast.
        openGiftStore(stage, {.from = hall::GiftStoreFrom::myInfoInGame, .broadcastId = {hall::MyUserData().getId()}});
    });
    catalog.addScreen("popups/gift-store-empty", [](Stage& stage) {
        stage.sandboxServer().web.replace("GiftSystem.newGetGiftConfList", [](const sandbox::WebCall&) {
            return base::Json{{"giftList", base::Json::array()}};
        });
        enterHall(stage);
        // Drops any list that the client may already hold, so that the store has to ask and
        // receives the empty answer. Both parts are needed: the answer replaced before the login,
        // and the list cleared after it.
        hall::MyUserData().setGiftList(std::nullopt);
        openGiftStore(stage, {.from = hall::GiftStoreFrom::myInfo});
    });
}

} // namespace gallery
