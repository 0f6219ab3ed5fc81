#include "drive/dummy_robot.h"
#include "gallery/catalog.h"
#include "gallery/people.h"
#include "hall/data/user_data.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"
#include "ui/scroll_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace gallery {

namespace {

constexpr int kManyFriends = 200;

// The names of every length and script come first, so that the first screen of a list shows them all; then
// everyone else whom the gallery knows, so that a long list repeats a face only after a score of rows.
constexpr std::string_view kCast[] = {"ลุงชัย",    "น้ำฝน",    "สมศักดิ์ศรีสวัสดิ์วงศ์ไพบูลย์",
                                      "Jenny",   "ป้าแดง",   "阿明",
                                      "ครูนิด",    "Somchai", "Jennifer Lawrence-Smith",
                                      "เสี่ยหมู",   "เจ๊หงส์",   "บอสเอก",
                                      "น้องพลอย", "พี่โต้ง",    "ยายสมพร",
                                      "อาร์ม",    "แพรวา",   "กำนันเชิด",
                                      "ส้มโอ",    "เฮียเล้ง",  "ต้นข้าว"};

const Person& castMember(int i) {
    return person(kCast[static_cast<std::size_t>(i) % std::size(kCast)]);
}

// The chips of a person, the same in every list: a bot's are those of his account, and the others' run from nothing
// to billions.
base::Chips chipsOf(const sandbox::Server& server, const Person& one) {
    if (const auto bot = server.accounts.findByKey(fmt::format("bot:{}", one.name)))
        return server.wallet.balance(bot->id);
    constexpr std::pair<std::string_view, base::Chips> kOthers[] = {{"สมศักดิ์ศรีสวัสดิ์วงศ์ไพบูลย์", 3'703'703'703},
                                                                    {"Jenny", 12'500},
                                                                    {"阿明", 0},
                                                                    {"Jennifer Lawrence-Smith", 987'654'321},
                                                                    {"Somchai", 45'600'000}};
    const auto found = std::ranges::find(kOthers, one.name, &std::pair<std::string_view, base::Chips>::first);
    return found == std::end(kOthers) ? 0 : found->second;
}

// Names of every length, chips from nothing to billions, and every state a row can be in; each name has a face of
// its own that fits it.
base::Json someone(const sandbox::Server& server, int i) {
    const Person& one = castMember(i);
    // One of them wears a flower in her name, as players do.
    const std::string name = one.name == "ครูนิด" ? "ครูนิด 🌸" : std::string(one.name);
    return base::Json{{"fid", 900'000 + i},
                      {"name", name},
                      {"msex", one.sex},
                      {"micon", server.files.url("images/" + faceOf(one))},
                      {"money", chipsOf(server, one)},
                      {"mltime", 1'705'000'000 - i * 86'400},
                      {"canSendMoney", i % 3 == 0 ? 0 : 1},
                      {"bankHelp", i % 11 == 0 ? 1 : 0},
                      {"gameid", i % 5 == 0 ? 1008 : 0},
                      {"gameName", i % 5 == 0 ? "ดัมมี่" : ""},
                      {"lv", 1}};
}

base::Json many(const sandbox::Server& server, int count) {
    base::Json list = base::Json::array();
    for (int i = 0; i < count; ++i)
        list.push(someone(server, i));
    return list;
}

void serveFriends(Stage& stage, int count) {
    auto& server = stage.sandboxServer();
    server.web.replace("Friends.getFriendsList", [&server, count](const sandbox::WebCall&) {
        return sandbox::WebReply(base::Json{{"friendsList", many(server, count)}});
    });
}

void serveApplications(Stage& stage, int count) {
    auto& server = stage.sandboxServer();
    server.web.replace("Friends.applyAddFriendsList",
                       [&server, count](const sandbox::WebCall&) { return sandbox::WebReply(many(server, count)); });
}

void serveGifts(Stage& stage, int count) {
    auto& server = stage.sandboxServer();
    server.web.replace("Friends.getGiftList", [&server, count](const sandbox::WebCall&) {
        base::Json list = base::Json::array();
        for (int i = 0; i < count; ++i) {
            base::Json gift = someone(server, i);
            gift.set("giftid", 70'000 + i);
            gift.set("time", 1'705'290'000);
            if (i == count - 1) {
                gift.set("todayGotNum", 1);
                gift.set("maxGotNum", 5);
            }
            list.push(std::move(gift));
        }
        return count > 0 ? sandbox::WebReply(list)
                         : sandbox::WebReply(base::Json{{"todayGotNum", 0}, {"maxGotNum", 5}});
    });
}

void openFriends(Stage& stage, hall::FriendPage to) {
    stage.logIn();
    stage.wait(2500ms);
    hall::windowManager().showWindow(hall::WindowTag::FriendPopu, {.to = to});
    stage.wait(1500ms);
}

void openPrivateRooms(Stage& stage) {
    stage.logIn();
    stage.holdARoomCard();
    stage.wait(2500ms);
    hall::windowManager().showWindow(hall::WindowTag::PrivateRoomPopu, hall::PrivateRoomArgs{});
    stage.wait(1000ms);
}

// Online friends to invite into a private room: some in the hall, some at tables, one in this very room, some waiting.
void serveOnline(Stage& stage, int count) {
    auto& server = stage.sandboxServer();
    server.web.replace("Friends.getOnlineFriendList", [&server, count](const sandbox::WebCall&) {
        base::Json list = base::Json::array();
        for (int i = 0; i < count; ++i) {
            base::Json record = someone(server, i);
            record.set("isOnline", 1);
            record.set("invite", i % 4 == 3 ? 0 : 1);
            record.set("canInviteTime", i % 4 == 3 ? 25 + i : 0);
            if (i == 1) {
                record.set("gameid", 1008);
                record.set("roomid", 180'042);
            }
            list.push(std::move(record));
        }
        return sandbox::WebReply(list);
    });
}

// The invitation as a player opens it: from the notice of the private Dummy room just made, over its table.
void openInvite(Stage& stage, int count) {
    drive::DummyRobot robot(stage);
    robot.createPrivateRoom();
    serveOnline(stage, count);
    stage.wait(1000ms);
    stage.tap("privateRoomCreateSucLayout/btn_confirm");
    stage.wait(1500ms);
}

// Sixty Facebook friends whose names run from short to long, each with a picture that fits the name.
void keepFacebookFriends(const sandbox::Server& server, int count) {
    std::vector<hall::InvitableFriend> friends;
    friends.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Person& one = castMember(i);
        friends.push_back({std::to_string(100'000 + i), std::string(one.name), std::string(one.name),
                           server.files.url("images/" + faceOf(one))});
    }
    hall::MyUserData().setInviteFriend(friends);
}

void openFbInvite(Stage& stage, int friends, hall::FbInvitePage to = hall::FbInvitePage::Invite) {
    stage.logIn();
    stage.wait(2500ms);
    keepFacebookFriends(stage.sandboxServer(), friends);
    if (to == hall::FbInvitePage::Recall)
        hall::MyUserData().setUserType(common::UserType::Facebook);
    hall::windowManager().showWindow(hall::WindowTag::FbInvitePopu, {.to = to});
    stage.wait(1500ms);
}

// Pulls the list in `holder` up by most of its height, as a thumb would, lets it come to rest, and then lays it on
// the row nearest its top edge, as a player reading the list leaves it, so that the shot shows whole rows.
void scrollList(Stage& stage, int pulls, std::string_view holder) {
    for (int i = 0; i < pulls; ++i) {
        stage.drag({800, 500}, {800, 140}, 250ms);
        stage.wait(900ms);
    }
    ui::ScrollViewEx* list = nullptr;
    for (core::DrawingBase* child : stage.find(holder).getChildren()) {
        if (auto* view = dynamic_cast<ui::ScrollViewEx*>(child); view && view->getVisible())
            list = view;
    }
    if (!list)
        return;
    const double top = -list->getOffset();
    double nearest = 0;
    for (const core::DrawingBase* row : list->getChildren()) {
        const double rowTop = row->getPos().y;
        if (row->getVisible() && std::abs(rowTop - top) < std::abs(nearest - top))
            nearest = rowTop;
    }
    list->scrollWithDistance(std::max(std::min(0.0, list->getFrameLength() - list->getViewLength()), -nearest));
    stage.wait(300ms);
}

/// One open Dummy room and one bill of a hand won against a bot, in the bill panel.
void openBills(Stage& stage) {
    stage.sandboxServer().web.replace("Room.getFriendRoomBill", [](const sandbox::WebCall& call) {
        base::Json lines = base::Json::array({base::Json{{"uid", call.uid}, {"name", "มะลิ"}, {"turnmoney", 12'500}},
                                              base::Json{{"uid", 2}, {"name", "ลุงชัย"}, {"turnmoney", -12'500}}});
        return sandbox::WebReply(base::Json{
            {"stateList", base::Json::array({base::Json{{"code", 180'042}, {"num", 3}}})},
            {"billList", base::Json::array({base::Json{
                             {"roomInfo", base::Json{{"gameid", 1008}, {"time", 1'705'290'000}}}, {"list", lines}}})}});
    });
    openPrivateRooms(stage);
    stage.tap("btn_bill");
    stage.wait(800ms);
}

} // namespace

void addSocial(Catalog& catalog) {
    catalog.addScreen("social/friends", [](Stage& stage) { openFriends(stage, hall::FriendPage::Friends); });
    catalog.addScreen("social/friends-empty", [](Stage& stage) {
        serveFriends(stage, 0);
        openFriends(stage, hall::FriendPage::Friends);
    });
    catalog.addScreen("social/friends-200", [](Stage& stage) {
        serveFriends(stage, kManyFriends);
        openFriends(stage, hall::FriendPage::Friends);
    });
    catalog.addScreen("social/friends-200-scrolled", [](Stage& stage) {
        serveFriends(stage, kManyFriends);
        openFriends(stage, hall::FriendPage::Friends);
        scrollList(stage, 12, "view_friendList");
    });
    catalog.addScreen("social/applications", [](Stage& stage) { openFriends(stage, hall::FriendPage::Apply); });
    catalog.addScreen("social/applications-empty", [](Stage& stage) {
        serveApplications(stage, 0);
        openFriends(stage, hall::FriendPage::Apply);
    });
    catalog.addScreen("social/applications-200", [](Stage& stage) {
        serveApplications(stage, kManyFriends);
        openFriends(stage, hall::FriendPage::Apply);
        scrollList(stage, 4, "view_apply");
    });
    catalog.addScreen("social/gifts", [](Stage& stage) { openFriends(stage, hall::FriendPage::Gifts); });
    catalog.addScreen("social/gifts-empty", [](Stage& stage) {
        serveGifts(stage, 0);
        openFriends(stage, hall::FriendPage::Gifts);
    });
    catalog.addScreen("social/gifts-200", [](Stage& stage) {
        serveGifts(stage, kManyFriends);
        openFriends(stage, hall::FriendPage::Gifts);
    });
    catalog.addScreen("social/search", [](Stage& stage) {
        openFriends(stage, hall::FriendPage::Search);
        // Someone from another table whom no friends list of the gallery holds, so the row offers a request.
        auto& server = stage.sandboxServer();
        const Person& stranger = person("ภูผา");
        const sandbox::Account found =
            server.accounts.create("guest:gallery-stranger", {.loginType = sandbox::LoginType::Guest,
                                                              .name = std::string(stranger.name),
                                                              .sex = sandbox::Sex(stranger.sex),
                                                              .icon = "images/" + faceOf(stranger)});
        server.wallet.pay(found.id, 27'400, "gallery");
        stage.tap("et_search");
        stage.type(std::to_string(found.id));
        stage.tap("btn_search");
        stage.wait(1000ms);
    });
    catalog.addScreen("social/search-empty", [](Stage& stage) { openFriends(stage, hall::FriendPage::Search); });
    catalog.addScreen("social/friend-card", [](Stage& stage) {
        openFriends(stage, hall::FriendPage::Friends);
        stage.tap("btn_head");
        stage.wait(1000ms);
        stage.tap("btn_detail");
        stage.wait(800ms);
    });
    catalog.addScreen("social/private-rooms", [](Stage& stage) { openPrivateRooms(stage); });
    catalog.addScreen("social/private-rooms-keypad", [](Stage& stage) {
        openPrivateRooms(stage);
        stage.tap("btn_enterRoom");
        stage.wait(700ms);
        for (const char* key : {"btn_1", "btn_8", "btn_0"})
            stage.tap(key);
        stage.wait(300ms);
    });
    catalog.addScreen("social/private-rooms-games", [](Stage& stage) {
        openPrivateRooms(stage);
        stage.tap("btn_createRoom");
        stage.wait(700ms);
    });
    catalog.addScreen("social/private-rooms-bills", [](Stage& stage) { openBills(stage); });
    catalog.addScreen("social/private-rooms-bill-detail", [](Stage& stage) {
        openBills(stage);
        stage.tap("btn_detail");
        stage.wait(300ms);
    });
    catalog.addScreen("social/invite-online", [](Stage& stage) { openInvite(stage, 6); });
    catalog.addScreen("social/invite-online-empty", [](Stage& stage) { openInvite(stage, 0); });
    catalog.addScreen("social/invite-online-200", [](Stage& stage) {
        openInvite(stage, kManyFriends);
        scrollList(stage, 3, "view_buddyList");
    });
    catalog.addScreen("social/fb-invite", [](Stage& stage) { openFbInvite(stage, 60); });
    catalog.addScreen("social/fb-invite-empty", [](Stage& stage) { openFbInvite(stage, 0); });
    catalog.addScreen("social/fb-invite-200", [](Stage& stage) {
        openFbInvite(stage, kManyFriends);
        scrollList(stage, 3, "view_friends");
        // Back to the top, once the long list has been paged in: the first of the fifty that one invitation takes.
        auto& list = dynamic_cast<ui::ScrollViewEx&>(stage.find("view_friends/sv_list"));
        if (const core::DrawingBase* row = list.getChildByName("friend_1"))
            list.scrollWithDistance(-row->getPos().y);
        stage.wait(600ms);
    });
    catalog.addScreen("social/fb-invite-task", [](Stage& stage) {
        openFbInvite(stage, 60);
        stage.tap("btn_inviteTask");
        stage.wait(1000ms);
    });
    catalog.addScreen("social/fb-recall", [](Stage& stage) {
        auto& server = stage.sandboxServer();
        server.web.replace("Friends.callOldFriendToPlayList", [&server](const sandbox::WebCall&) {
            base::Json list = base::Json::array();
            for (int i = 0; i < 20; ++i) {
                const base::Json record = someone(server, i);
                list.push({{"sitemid", std::to_string(300'000 + i)},
                           {"name", record["name"]},
                           {"micon", record["micon"]},
                           {"mid", record["fid"]}});
            }
            return sandbox::WebReply(list);
        });
        openFbInvite(stage, 0, hall::FbInvitePage::Recall);
    });
    catalog.addScreen("social/fb-recall-guest", [](Stage& stage) {
        stage.logIn();
        stage.wait(2500ms);
        hall::windowManager().showWindow(hall::WindowTag::FbInvitePopu, {.to = hall::FbInvitePage::Recall});
        stage.wait(1500ms);
        // A guest's phone has no Facebook session to read friends from, and he turns its sign-in down.
        stage.tap("btn_simCancel");
        stage.wait(5000ms); // past the notice that the list could not be read
    });
    catalog.addScreen("social/messenger-landing", [](Stage& stage) {
        stage.logIn();
        stage.wait(2500ms);
        hall::windowManager().showWindow(hall::WindowTag::PrivateRoomPopu, hall::PrivateRoomArgs{});
        hall::windowManager().showWindow(hall::WindowTag::PrivateRoomFbInviteSucPopu,
                                         {.gameId = 1008, .nick = "สมศักดิ์ศรีสวัสดิ์วงศ์ไพบูลย์", .showTid = 180'042});
        stage.wait(1500ms);
    });
    catalog.addScreen("social/friend-card-apply", [](Stage& stage) {
        openFriends(stage, hall::FriendPage::Apply);
        stage.tap("btn_head");
        stage.wait(1000ms);
    });
}

} // namespace gallery
