/*
 * Fills the catalog with the older popups and layers, each entry a function that brings a Stage to
 * the moment worth seeing. A popup entry gets to the lobby, calls the link function for its popup,
 * has the window manager show the tag with its data, and then waits for the window to settle. The
 * order matters, as taps and lookups that follow need the window to be up. Each entry does its own
 * login and linking, so it needs no other entry to have run before it. What a popup reads from
 * elsewhere, such as the sandbox's replies, the phone's outcome or the room configuration, is set
 * before the window is shown.
 */
#include "app/hall.h"
#include "base/files.h"
#include "common/base_layer.h"
#include "common/toolkit.h"
#include "core/engine_io.h"
#include "core/image_source.h"
#include "gallery/catalog.h"
#include "games/mixed_ten/lobby/game.h"
#include "games/slave/lobby/game.h"
#include "hall/data/room_state.h"
#include "hall/data/user_data.h"
#include "hall/shell/app.h"
#include "hall/shell/game_window.h"
#include "hall/shell/window_manager.h"
#include "legacy/hall/accounts/login_popu.h"
#include "legacy/hall/accounts/tel_popus.h"
#include "legacy/hall/app_update/update_popu.h"
#include "legacy/hall/buddy_rooms/buddy_room_popu.h"
#include "legacy/hall/controls/control_layer.h"
#include "legacy/hall/daily_login/daily_login_popu.h"
#include "legacy/hall/exchange/cash_buy_num_change_popu.h"
#include "legacy/hall/exit/lobby_exit_popu.h"
#include "legacy/hall/guide/guide_popu.h"
#include "legacy/hall/mahjong_help/help_popu.h"
#include "legacy/hall/message_boxes/message_boxes.h"
#include "legacy/hall/notices/notice_popus.h"
#include "legacy/hall/payment/pay_comfirm_popu.h"
#include "legacy/hall/payment/pay_popu.h"
#include "legacy/hall/rank/rank_user_popu.h"
#include "legacy/hall/room_code/room_code_popu.h"
#include "legacy/hall/room_sound/room_setting.h"
#include "legacy/hall/setting_feedback/setting_and_feedback_popu.h"
#include "sandbox/server.h"
#include "screens/kit/portrait.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <fmt/format.h>

namespace gallery {

namespace {

/// The older popups open over the lobby of a guest, as they would have.
void inLobby(Stage& stage) {
    // Callers show their popup as soon as this returns, so the wait is the time that the lobby
    // gets to finish appearing behind it.
    stage.logIn();
    stage.wait(2500ms);
}

// The arguments come by value and are moved on into the window. Empty braces are enough for a box:
// each field then keeps its default, as the plain message-box entry shows.
void openBox(Stage& stage, hall::MessageBoxArgs args) {
    inLobby(stage);
    legacy::linkMessageBoxes();
    hall::windowManager().showWindow(hall::WindowTag::MessageBox, std::move(args));
    stage.wait(1000ms);
}

// For windows that take no data, hence the empty tag type. It stops at reachLobby instead of
// logging in through inLobby, and gives both the lobby and the window a second.
void openPlain(Stage& stage, hall::Tag<> tag) {
    stage.reachLobby();
    stage.wait(1000ms);
    // Both sets are linked whichever tag comes in, so that one helper serves the login,
    // anti-addiction and telephone entries alike.
    legacy::linkLoginChoices();
    legacy::linkTelPopus();
    hall::windowManager().showWindow(tag);
    stage.wait(1000ms);
}

// Opens the number picker with max as its upper bound and presses the increase button taps times.
// The two callers pass 25 with three presses and 3 with two, for a number well inside the range
// and one near its end.
void openPicker(Stage& stage, int max, int taps) {
    inLobby(stage);
    legacy::linkCashBuyNumChange();
    hall::windowManager().showWindow(hall::WindowTag::CashBuyNumChangePopu,
                                     {.cost = "1500", .max = max, .title = "บัตรเติมเงิน 50 บาท"});
    stage.wait(1000ms);
    for (int i = 0; i < taps; ++i)
        stage.tap("btn_increase");
    // The presses follow each other with no wait between them; this one pause after the last lets
    // the number be redrawn.
    stage.wait(300ms);
}

/// The buddy rooms of a hall that has the Slave and Mixed Ten packages, with friends in three rooms.
void openBuddyRooms(Stage& stage, bool withRooms) {
    // The steps build on each other: games registered, their paths set, version files written, the
    // web reply replaced, and only then the popup shown, so that it opens on a finished state.
    inLobby(stage);
    // The names given here come back below as the packages' paths and as their folders under
    // scripts, so the three places must keep the same spelling.
    hall::app().registerGame<slave::Game>("zarn");
    hall::app().registerGame<mixed_ten::Game>("mixedTen");
    // The list is changed in a local vector, so nothing reaches the user data until setLobbyGames
    // writes it back.
    std::vector<hall::GamePackage> games = hall::MyUserData().getLobbyGames();
    for (hall::GamePackage& game : games) {
        // Matched by id, so the order of the list is of no account, and a game that is not in it
        // is not added. The ids 1005 and 1006 appear again in the room list below.
        if (game.gameid == 1005)
            game.path = "zarn";
        if (game.gameid == 1006)
            game.path = "mixedTen";
    }
    hall::MyUserData().setLobbyGames(games);
    // Both packages are on the phone, as an update would have left them.
    for (const char* package : {"zarn", "mixedTen"}) {
        // The Update folder is joined to the rest with no separator between them, so its path has
        // to end in one already. For the first package the result ends in scripts/zarn.
        const std::string folder = core::engineIo().paths.folder(engine::Folder::Update) + "scripts/" + package;
        (void)base::makeFolders(folder);
        (void)base::writeFile(folder + "/version", "1\n");
    }
    // In each room userCount equals the length of userList: 4, 2 and 1. The third room's game,
    // 1008, gets neither a path nor a version file from this function. Without rooms the reply is
    // an empty array, not null, so it is still a list.
    const base::Json rooms = withRooms ? base::Json::parse(R"([
        {"gameid": 1006, "status": 1, "tid": 180042, "userCount": 4,
         "userList": [{"msex": 1}, {"msex": 2}, {"msex": 2}, {"msex": 1}]},
        {"gameid": 1005, "status": 0, "tid": 170311, "userCount": 2, "userList": [{"msex": 2}, {"msex": 1}]},
        {"gameid": 1008, "status": 0, "tid": 160907, "userCount": 1, "userList": [{"msex": 1}]}])")
                                       : base::Json::array();
    // Replaced before the popup is shown, so that a request it makes for the list gets these
    // rooms. The handler keeps its own copy of the JSON, because it stays with the server after
    // this function has returned.
    stage.sandboxServer().web.replace("Friends.friendRoomList",
                                      [rooms](const sandbox::WebCall&) -> sandbox::WebReply { return rooms; });
    legacy::linkBuddyRoom();
    hall::windowManager().showWindow(legacy::kBuddyRoomPopu);
    stage.wait(1500ms);
}

} // namespace

// Entries made with add build a layer right on the stage's root, with no login; those made with
// addScreen go to the lobby first and open a window over it. The first group therefore needs no
// wait for a server.
void addLegacy(Catalog& catalog) {
    // The room's two loading screens, which the older room loading page would have shown while it waits.
    catalog.add("legacy/player-info-controls", [](Stage& stage) {
        // The table names the controls and nothing fills them: here they show a player, as a layer over it would.
        auto& layer = stage.root().add<legacy::ControlLayer>();
        // Controls are looked up by number, and the lookup may give null, so the portrait is set
        // only when the layer has this one.
        constexpr int kHead = 15; // Im_head
        if (auto* head = layer.getControl(kHead)) {
            const core::Size size = head->getSize();
            // The portrait is 20 smaller than its control both ways, so a control of 120 by 120
            // gets one of 100 by 100. The last argument is the atlas frame that masks it.
            screens::showPortrait(*head, "common/portrait_3.png", {size.width - 20, size.height - 20},
                                  core::atlas("pintu/room")["popu.room.playerinfo.head_mask.png"]);
        }
        layer.find<ui::Text>("text_name").setText("สมชาย");
        layer.find<ui::Text>("text_money").setText(ToolKit::skipMoney(1'250'000));
    });
    catalog.add("legacy/lobby-controls", [](Stage& stage) {
        // Unlike the entry above, which takes the layer's defaults, this one names both the
        // control table and the layout. The two go together, since the table describes the
        // controls that the layout holds.
        auto& layer = stage.root().add<legacy::ControlLayer>(legacy::lobbyControls(), common::hallLayout("ttLayout"));
        // The player's panel of the older lobby, filled as its screen would have filled it.
        auto& frame = layer.find("img_headBg");
        // The width is multiplied first on purpose: 104 / 124 by itself is a division of whole
        // numbers and gives 0. A frame 124 wide gets a head of 104.
        const float head = frame.getSize().width * 104 / 124; // within the frame's ring
        // Square, with both sides taken from the frame's width.
        screens::showPortrait(frame, "common/portrait_2.png", {head, head});
        layer.find<ui::Text>("text_nick").setText("มะลิ");
        layer.find<ui::Text>("text_money").setText(ToolKit::skipMoney(50'000));
        // The room panel holds the rooms that the screen would list, above its quick start.
        auto& rooms = layer.find("Image2");
        // Each pair is a room's name and its stake. The loop below runs to a fixed 3, so a row
        // added here needs the bound raised and a background picture numbered 3.
        const std::pair<const char*, int> kRooms[]{{"ห้องมือใหม่", 100}, {"ห้องทั่วไป", 1'000}, {"ห้องเซียน", 10'000}};
        for (int i = 0; i < 3; ++i) {
            // The tiles start at x 20, 212 and 404. Each is 176 wide at a pitch of 192, which
            // leaves 16 between neighbours, and the last ends at 580. The index also picks the
            // background, from lobby.gamebg0.png to lobby.gamebg2.png.
            auto& tile = rooms.add<ui::Image>(core::atlas("pintu/lobby")[fmt::format("lobby.gamebg{}.png", i)])
                             .setSize(176, 200)
                             .pos(20 + static_cast<float>(i) * 192, 40);
            // Both texts are centred on the tile and moved apart by the same 30, the name up and
            // the stake down, so they keep clear of each other around the middle.
            tile.add<ui::Text>(kRooms[i].first,
                               core::TextOptions{.fontSize = 30, .outline = {.width = 2, .color = {40, 16, 60}}})
                .align(core::kAlignCenter, 0, -30);
            tile.add<ui::Text>(fmt::format("เดิมพัน {}", ToolKit::skipMoney(kRooms[i].second)),
                               core::TextOptions{.fontSize = 24, .color = core::Color::hex(0xffd75e)})
                .align(core::kAlignCenter, 0, 30);
        }
    });
    catalog.add("legacy/room-loading-bg",
                [](Stage& stage) { stage.root().addChild(ui::SceneLoader::load(common::hallLayout("loadingBg"))); });
    catalog.add("legacy/room-loading", [](Stage& stage) {
        // The small panel waits over the room's own scene; its empty top area is where the screen shows its spinner.
        stage.root().add<ui::Image>(core::ImageSource("lobby/lobby_bg.png")).setFillParent();
        // Added after the background, so that the panel lies over it. addChild gives back the
        // child it took, which lets the panel be aligned here and searched below.
        auto& panel =
            stage.root().addChild(ui::SceneLoader::load(common::hallLayout("loading"))).align(core::kAlignCenter, 0, 0);
        // The spinner is a child of the panel's own area, not of the root, so it stays in place
        // wherever the panel is aligned.
        panel.find("loadingView")
            .add<ui::Image>(core::ImageSource("animation/loading.png"))
            .setSize(120, 120)
            .align(core::kAlignCenter, 0, 0);
    });
    catalog.addScreen("legacy/rank-user", [](Stage& stage) {
        inLobby(stage);
        legacy::linkRankUser();
        // The outer braces are the window's data and the inner ones the user inside it. Level,
        // games played and win rate are finished texts, while the money is a plain number.
        hall::windowManager().showWindow(legacy::kRankUserPopu, {{.level = "Lv.27",
                                                                  .id = 100'231,
                                                                  .nick = "ลำดวน ใจดี",
                                                                  .playstr = "12,480",
                                                                  .winpro = "63.5%",
                                                                  .money = 8'765'432,
                                                                  .sex = 1}});
        stage.wait(1000ms);
    });
    catalog.addScreen("legacy/mahjong-help", [](Stage& stage) {
        inLobby(stage);
        legacy::linkHelpPopu();
        hall::windowManager().showWindow(hall::WindowTag::HelpPopu);
        stage.wait(1000ms);
    });
    // The same window as the entry above, this time told which game's help to show. The field
    // takes an integer, hence the cast from the enum.
    catalog.addScreen("legacy/mahjong-help-patterns", [](Stage& stage) {
        inLobby(stage);
        legacy::linkHelpPopu();
        hall::windowManager().showWindow(hall::WindowTag::HelpPopu,
                                         {.gameType = static_cast<int>(legacy::MahjongGame::GDMJ)});
        stage.wait(1000ms);
        // The button belongs to the popup, so it can be tapped only after the wait above has
        // brought the window in.
        stage.tap("btn_fan");
        stage.wait(300ms);
    });
    catalog.addScreen("legacy/guide", [](Stage& stage) {
        inLobby(stage);
        legacy::linkGuidePopu();
        hall::windowManager().showWindow(hall::WindowTag::GuidePopu);
        stage.wait(1000ms);
    });
    catalog.addScreen("legacy/room-code", [](Stage& stage) {
        inLobby(stage);
        legacy::linkRoomCode();
        hall::windowManager().showWindow(legacy::kPrivateRoomInputCodePopu);
        stage.wait(1000ms);
    });
    catalog.addScreen("legacy/update", [](Stage& stage) {
        inLobby(stage);
        // Set before the window opens, so the phone's answer is already settled if the popup turns
        // to it.
        stage.hall().phone().setOutcome("cancel");
        legacy::linkUpdatePopu();
        hall::windowManager().showWindow(
            legacy::kUpdatePopu,
            {legacy::UpdateData{.update = true,
                                .url = stage.sandboxServer().files.url("apk/wongphai.apk"),
                                .verstr = "1.3.0",
                                .awardstr = "20,000 筹码",
                                .title = "วงไพ่ 1.3.0 มีอะไรใหม่",
                                .desc = "ห้องเล่นกับเพื่อนแบบใหม่ โต๊ะไฮโลเจ้ามือ และแก้ไขปัญหาเล็กน้อยให้เล่นลื่นขึ้น"}});
        stage.wait(1000ms);
    });
    // The same popup as above, shown without any update data: the defaults alone decide what it
    // displays.
    catalog.addScreen("legacy/update-reward", [](Stage& stage) {
        inLobby(stage);
        legacy::linkUpdatePopu();
        hall::windowManager().showWindow(legacy::kUpdatePopu);
        stage.wait(1000ms);
    });
    catalog.addScreen("legacy/room-setting", [](Stage& stage) {
        inLobby(stage);
        legacy::linkRoomSound();
        // The setting window is shown with no data, so the game type can't be passed along with
        // the tag. It goes into the hall's room configuration, and must be there before the window
        // opens.
        hall::G_RoomCfg().setGameType(static_cast<int>(legacy::MahjongGame::GDMJ));
        hall::windowManager().showWindow(legacy::kRoomSetting);
        stage.wait(1000ms);
    });
    catalog.addScreen("legacy/user-rule", [](Stage& stage) {
        inLobby(stage);
        // The desktop stands in for the phone's terms page with its panel, over the frame.
        stage.hall().phone().setOutcome("ask");
        legacy::linkRoomSound();
        // The terms page is served by the sandbox, so its address is put together from the
        // server's own at run time.
        hall::windowManager().showWindow(
            legacy::kUserRulePopu, {.title = "ข้อตกลงการใช้งาน", .url = stage.sandboxServer().url() + "/pages/terms"});
        stage.wait(1200ms);
    });
    catalog.addScreen("legacy/setting-and-feedback", [](Stage& stage) {
        inLobby(stage);
        legacy::linkSettingAndFeedBack();
        hall::windowManager().showWindow(legacy::kSettingAndFeedBackPopu);
        stage.wait(1000ms);
    });
    catalog.addScreen("legacy/setting-and-feedback-questions", [](Stage& stage) {
        inLobby(stage);
        legacy::linkSettingAndFeedBack();
        hall::windowManager().showWindow(legacy::kSettingAndFeedBackPopu);
        stage.wait(1000ms);
        // The question field is on the feedback tab, so the tab has to be opened before the loop
        // taps the field.
        stage.tap("view_tab/btn_feedback");
        // Sends two questions one after the other, each by the full path: tap the field, type,
        // confirm, choose a kind and send. Two of them show how the list grows.
        for (const char* question : {"เข้าห้องดัมมี่ไม่ได้ค่ะ ช่วยดูให้หน่อยนะคะ", "ซื้อชิปแล้วยังไม่เข้าเลยค่ะ รบกวนตรวจสอบด้วย"}) {
            stage.tap("et_question");
            // Typing goes to the field that has just been tapped, so the tap above must come
            // first.
            stage.type(question);
            stage.tap("btn_confirm");
            // The choice of kind comes up after the confirmation, and this pause gives it time
            // before the next tap.
            stage.wait(300ms);
            stage.tap("select_666");
            stage.tap("btn_chooseSend");
            // Each question has a second to go out before the next turn of the loop taps the field
            // again.
            stage.wait(1000ms);
        }
        stage.wait(3000ms);
    });
    catalog.addScreen("legacy/setting-and-feedback-chooser", [](Stage& stage) {
        inLobby(stage);
        legacy::linkSettingAndFeedBack();
        hall::windowManager().showWindow(legacy::kSettingAndFeedBackPopu);
        stage.wait(1000ms);
        stage.tap("view_tab/btn_feedback");
        stage.tap("et_question");
        stage.type("เล่นไฮโลแล้วชิปหายไปค่ะ ช่วยตรวจสอบหน่อย");
        stage.tap("btn_confirm");
        stage.wait(500ms);
        // The path of the entry above, stopped before the send button: the kind is chosen and the
        // chooser is still open.
        stage.tap("select_666");
        stage.wait(300ms);
    });
    catalog.addScreen("legacy/buddy-rooms", [](Stage& stage) { openBuddyRooms(stage, true); });
    catalog.addScreen("legacy/buddy-rooms-empty", [](Stage& stage) { openBuddyRooms(stage, false); });
    // Starts from the full list, since an empty one has no room to offer a download for. The short
    // wait catches the state soon after the tap.
    catalog.addScreen("legacy/buddy-rooms-download", [](Stage& stage) {
        openBuddyRooms(stage, true);
        stage.tap("btn_download");
        stage.wait(300ms);
    });
    // The one popup in this function that is shown with no link call before it.
    catalog.addScreen("legacy/test-tool", [](Stage& stage) {
        inLobby(stage);
        hall::windowManager().showWindow(hall::WindowTag::TestToolPopu);
        stage.wait(1000ms);
    });

    catalog.addScreen("legacy/message-box", [](Stage& stage) { openBox(stage, {}); });
    // With a single button only the left label is given; the right one keeps its default.
    catalog.addScreen("legacy/message-box-single", [](Stage& stage) {
        openBox(stage, {.singleBtn = true,
                        .titleText = "แจ้งเตือน",
                        .text = "การเชื่อมต่อขาดหาย กรุณาลองใหม่อีกครั้ง",
                        .leftText = "ลองใหม่"});
    });
    catalog.addScreen("legacy/message-box1", [](Stage& stage) {
        inLobby(stage);
        legacy::linkMessageBoxes();
        hall::windowManager().showWindow(hall::WindowTag::MessageBox1);
        stage.wait(1000ms);
    });
    catalog.addScreen("legacy/message-popu", [](Stage& stage) {
        inLobby(stage);
        legacy::linkMessageBoxes();
        hall::windowManager().showWindow(hall::WindowTag::MessagePopu);
        stage.wait(1000ms);
        // The popup takes no data: its message area shows what a screen that opens it would put there.
        auto& list =
            hall::windowManager().containsWindowByTag(hall::WindowTag::MessagePopu)->find<ui::ScrollView>("sv_message");
        // The top of the next line, carried from one text to the next, since their heights differ
        // with how far they wrap.
        float y = 0;
        for (const char* line : {"好友 小美 邀请您进入好友房 180042", "今日登录奖励 5,000 筹码已发放，请查收。",
                                 "今晚 02:00 - 04:00 系统维护，暂停游戏。"}) {
            // The width is fixed to that of the list and the height given as 0, so that a long
            // line wraps and the text's own height can be read afterwards.
            auto text = core::make<ui::Text>(line, core::TextOptions{.size = {list.getSize().width, 0},
                                                                     .align = core::kAlignTopLeft,
                                                                     .fontSize = 24,
                                                                     .multiLines = core::kTextMultiLines});
            text->setPos(0, y);
            // A text 30 high placed at 0 puts the next one at 44, which leaves a gap of 14. The
            // height has to be read before the move below, as the pointer is empty after it.
            y += text->getSize().height + 14;
            list.addChild(std::move(text));
        }
    });

    catalog.addScreen("legacy/daily-login", [](Stage& stage) {
        inLobby(stage);
        legacy::linkDailyLogin();
        // The day count and the six awards come from here, the last far larger than the rest, so
        // the widest amount is tried in its place as well.
        hall::windowManager().showWindow(
            legacy::kDailyLoginPopu,
            {.days = 3, .awards = legacy::Awards{5'000, 8'000, 10'000, 15'000, 20'000, 1'000'000}});
        stage.wait(1000ms);
    });
    catalog.addScreen("legacy/daily-login-fixed", [](Stage& stage) {
        inLobby(stage);
        legacy::linkDailyLogin();
        // This variant is given the day count alone, with no awards in its data.
        hall::windowManager().showWindow(legacy::kDailyLoginPopuBak, {.days = 9});
        stage.wait(1000ms);
    });

    catalog.addScreen("legacy/login-choices", [](Stage& stage) { openPlain(stage, legacy::kLoginPopu); });
    catalog.addScreen("legacy/anti-addiction", [](Stage& stage) { openPlain(stage, legacy::kAntiAddictionPopu); });
    catalog.addScreen("legacy/tel-login", [](Stage& stage) { openPlain(stage, legacy::kTelLoginPopu); });
    // Goes further than the other telephone entries: it fills in the number and the password and
    // asks for a security code. Each field is tapped before it is typed into, and the long wait
    // leaves time for the code request to be answered.
    catalog.addScreen("legacy/tel-register", [](Stage& stage) {
        openPlain(stage, legacy::kTelRegisterPopu);
        stage.tap("et_tel");
        stage.type("13800138000");
        stage.tap("et_psw");
        stage.type("secret12");
        stage.tap("btn_security_code");
        stage.wait(3000ms);
    });
    catalog.addScreen("legacy/tel-forgot", [](Stage& stage) { openPlain(stage, legacy::kTelForgotPopu); });

    catalog.addScreen("legacy/lobby-exit", [](Stage& stage) {
        inLobby(stage);
        legacy::linkLobbyExit();
        // All four texts come from the caller, the labels of both buttons among them.
        hall::windowManager().showWindow(legacy::kLobbyExitPopu, {.title = "退出游戏",
                                                                  .content = "确定要退出游戏吗？明天登录还有奖励哦",
                                                                  .confirm = "确定",
                                                                  .cancel = "取消"});
        stage.wait(1000ms);
    });

    catalog.addScreen("legacy/urgent-notice", [](Stage& stage) {
        inLobby(stage);
        legacy::linkNoticePopus();
        // A notice as the hall's service writes it, its page on the hall's own site.
        const std::string page = "https://wongphai.example/news/maintenance";
        // The nested braces are the window's data, its list of notices and the one notice in it.
        // This notice leaves getway at its default, while the two entries after it set a kind. The
        // page's address is part of the content's text, not a field of its own.
        hall::windowManager().showWindow(
            hall::WindowTag::UrgentNoticePopu,
            {{{.id = 1,
               .title = "ปิดปรับปรุงระบบคืนนี้ 02:00 - 04:00 น.",
               .content = "ขออภัยในความไม่สะดวก ระหว่างปิดปรับปรุงจะเข้าเล่นไม่ได้ชั่วคราว ผู้เล่นที่ออนไลน์อยู่จะได้รับ"
                          "ชิปชดเชย 5,000 ชิป รายละเอียดที่ " +
                          page,
               .reward = true}}});
        stage.wait(1000ms);
    });
    catalog.addScreen("legacy/urgent-notice-activity", [](Stage& stage) {
        inLobby(stage);
        legacy::linkNoticePopus();
        hall::windowManager().showWindow(hall::WindowTag::UrgentNoticePopu, {{{.id = 2,
                                                                               .title = "กิจกรรมสงกรานต์",
                                                                               .content = "เล่นดัมมี่ครบ 10 ตา รับปืนฉีดน้ำฟรี!",
                                                                               .getway = hall::NoticeKind::Activity}}});
        stage.wait(1000ms);
    });
    catalog.addScreen("legacy/urgent-notice-picture", [](Stage& stage) {
        inLobby(stage);
        legacy::linkNoticePopus();
        // For a notice of the Picture kind the content holds the picture's address instead of a
        // text. The wait is half a second longer than for the text notices, as the picture has to
        // be fetched first.
        const std::string poster = stage.sandboxServer().files.url("images/sandbox/notices/songkran.png");
        hall::windowManager().showWindow(
            hall::WindowTag::UrgentNoticePopu,
            {{{.id = 6, .title = "โปสเตอร์สงกรานต์", .content = poster, .getway = hall::NoticeKind::Picture}}});
        stage.wait(1500ms);
    });
    catalog.addScreen("legacy/activity", [](Stage& stage) {
        inLobby(stage);
        legacy::linkNoticePopus();
        hall::windowManager().showWindow(legacy::kActivityPopu);
        stage.wait(1200ms);
    });
    catalog.addScreen("legacy/notice-sys", [](Stage& stage) {
        inLobby(stage);
        legacy::linkNoticePopus();
        // One notice of two fields, an id and a text: the two literals after the id have no comma
        // between them and join into one string.
        hall::windowManager().showWindow(legacy::kNoticeSysPopu, {.notices = std::vector<legacy::SysNotice>{
                                                                      {"1", "ยินดีต้อนรับสู่วงไพ่! เล่นดัมมี่ ไฮโล และอีกมากมาย "
                                                                            "ชวนเพื่อนมาเล่นด้วยกันรับโบนัสพิเศษ"}}});
        stage.wait(1000ms);
    });

    catalog.addScreen("legacy/pay-choose", [](Stage& stage) {
        inLobby(stage);
        // Makes a channel whose pay callback does nothing, so choosing it in the popup starts no
        // payment.
        const auto channel = [](int payId, bool sms) {
            return legacy::UnitePayChannel{.payId = payId, .sms = sms, .pay = [](const auto&, const auto&) {}};
        };
        // The channels, the separate list and the map of pictures and labels are tied together by
        // payId. Each of the four ids has an entry in the map, and 41, the only channel marked as
        // sms, is also the one in the list.
        legacy::UnitePay& service =
            legacy::linkPayPopu({channel(12, false), channel(41, true), channel(623, false), channel(600, false)}, {41},
                                {{12, {"google.png", "Google Play"}},
                                 {41, {"sms.png", "SMS"}},
                                 {623, {"truemoney.png", "TrueMoney"}},
                                 {600, {"card.png", "充值卡"}}});
        // The window is given the goods together with the service that linking returned, so here
        // the link call must come first for its result too, not just to make the tag known.
        hall::windowManager().showWindow(legacy::kPayPopu,
                                         {{base::Json{{"pname", "100,000 筹码"}, {"pamount", 35}}}, service});
        stage.wait(1000ms);
    });
    catalog.addScreen("legacy/pay-confirm", [](Stage& stage) {
        inLobby(stage);
        legacy::linkPayComfirm();
        hall::windowManager().showWindow(legacy::kPayComfirmPopu,
                                         {.text = "ยืนยันซื้อ 100,000 ชิป ในราคา 35 บาท ผ่าน SMS ใช่ไหมคะ"});
        stage.wait(1000ms);
    });

    catalog.addScreen("legacy/cash-buy-num", [](Stage& stage) { openPicker(stage, 25, 3); });
    // A bound of 3 with two presses, against 25 and three above, to show the picker close to the
    // most it allows.
    catalog.addScreen("legacy/cash-buy-num-most", [](Stage& stage) { openPicker(stage, 3, 2); });
}

} // namespace gallery
