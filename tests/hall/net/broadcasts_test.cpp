/*
 * Plays server pushes into a running hall and checks what the player ends up with: balance,
 * counters, notices, web calls and events. A test sends a numbered line through push(), then reads
 * the user data or the AlarmTip bar, and answers an offer with choose(). Vectors from record()
 * hold what was published after the call, so a test takes them before the push it studies. The
 * user and the pay channels are reached through globals, so balances and channels carry over from
 * one push to the next inside a test.
 */
#include "strings/broadcasts.h"

#include "base/clock.h"
#include "effects/alarm_tip.h"
#include "engine/io.h"
#include "hall/data/shop.h"
#include "hall/net/messages.h"
#include "hall/net/net_test.h"
#include "hall/net/web_answer.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "phone/native_protocol.h"
#include "strings/game_names.h"
#include "ui/button.h"

namespace hall {
namespace {

using effects::AlarmTip::Choice;
using testing::ElementsAre;
using testing::HasSubstr;

class InstalledGame : public BaseGame {
public:
    // Not the id of a game with a name of its own; the shown name comes from the STR_APP_DUMMY
    // passed to BaseGame.
    static constexpr int kId = 4242;

    InstalledGame() : BaseGame({kId, STR_APP_DUMMY, "", {}, true}) {}

private:
    void setLobbyScreen() override {}
    void setRoomScreen(const RoomEntry&) override {}
};

class BroadcastJourney : public support::NetTest {
protected:
    BroadcastJourney() {
        logIn();
        wait(100ms);
    }

    // Stops the bar first, so a notice read afterwards belongs to this push and an empty one means
    // that this push showed nothing.
    void push(const std::string& line) {
        effects::AlarmTip::stop();
        server("push " + line);
        step();
    }

    // Taps a button of the notice now on screen. The wait lets the bar slide in, and the path
    // filter leaves out buttons of the screen behind it. Choice counts from one, so its value less
    // one is the index; at() throws when the notice has too few buttons.
    void choose(Choice choice) {
        wait(600ms);
        std::vector<core::DrawingBase*> buttons;
        drive::forEachShown([&](core::DrawingBase& drawing) {
            if (dynamic_cast<ui::Button*>(&drawing) && drive::pathOf(drawing).starts_with("AlarmTip"))
                buttons.push_back(&drawing);
        });
        tap(*buttons.at(int(choice) - 1));
        step();
    }

    // Lists two games in the lobby but installs one. Game 4242 gets a version file in the update
    // folder and a registered class under the same path, "trial"; game 4343 has neither.
    void installGame() {
        base::writeFile(engine().paths().folder(engine::Folder::Update) + "scripts/trial/version", "101");
        user.setLobbyGames({{.gameid = InstalledGame::kId, .path = "trial"}, {.gameid = 4343, .path = "absent"}});
        app().registerGame<InstalledGame>("trial");
    }

    // Adds a channel with both kinds of goods to the shared list. The order of the calls matters,
    // because a purchase is looked up from the first channel on.
    void addChannel(const char* chipGoods, const char* propGoods) {
        const auto channel = std::make_shared<PayMode>();
        channel->setPay(GoodsList::read(Json::parse(chipGoods), GoodsKind::Chips));
        channel->setProp(GoodsList::read(Json::parse(propGoods), GoodsKind::Props));
        MyPayMode().add(channel);
    }

    // Reads back the last parameter stored for the native vantrelAd call. A later call replaces
    // it, so an unchanged value means no newer event with other contents.
    Json lastAdvertEvent() {
        return Json::parse(engine().io().stores.getString("vantrelAd", phone::parameterKey("vantrelAd")).value_or(""));
    }

    UserData& user = MyUserData();
};

// A numeric total wins over the sum: 1001 + 500 would be 1501, but the server's 9000 stands. With
// "unknown" as the total the chips are simply added, 9000 + 500 = 9500.
TEST_F(BroadcastJourney, BoughtChipsAreAddedAndThenSetToTheServersTotal) {
    user.setMoney(1001);
    push(R"(1 {"addMoney": "500", "money": 9000})");
    EXPECT_EQ(user.getMoney(), 9000);
    EXPECT_EQ(notice(), STR_PAY_ACOUNT("500"));

    push(R"(1 {"addMoney": 500, "money": "unknown"})");
    EXPECT_EQ(user.getMoney(), 9500);
    EXPECT_TRUE(webCalls["GameServer.frontStatistics"].empty());

    // At 1000 chips even an unreadable purchase is reported as bankruptcyPay, while the pushes
    // above, which began at 1001, sent no report.
    user.setMoney(1000);
    push("1 broken");
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(user.getMoney(), 1000);
    EXPECT_EQ(webCalls["GameServer.frontStatistics"].at(0).param["reportData"][0]["id"], "bankruptcyPay");
}

TEST_F(BroadcastJourney, APurchaseIsReportedWithTheFirstGoodsThatMatch) {
    // A channel with no goods at all stands first, so the search has to pass over missing lists.
    MyPayMode().add(std::make_shared<PayMode>());
    addChannel(R"([{"pchips": 500, "pamount": 29, "currency": "THB"}])",
               R"([{"pcard": 2001, "pnum": 5, "pamount": 9}])");
    addChannel(R"([{"pchips": 500, "pamount": 1}])", R"([{"pcard": 2001, "pnum": 10, "pamount": 19}])");

    push(R"(1 {"addMoney": 500})");
    EXPECT_EQ(lastAdvertEvent()["type"].asInt(), 5);
    EXPECT_EQ(lastAdvertEvent()["pay_money"].asInt(), 29);
    EXPECT_EQ(lastAdvertEvent()["currencyCode"], "THB");

    // Push 15 leaves the earlier event in place. Push 8 is matched by pnid and num, not by count:
    // num 10 skips the pack of 5 at 9 and finds the pack of 10 at 19.
    push(R"(15 {"pnid": 2001, "count": 20, "num": 10})");
    EXPECT_EQ(lastAdvertEvent()["pay_money"].asInt(), 29);
    push(R"(8 {"pnid": 2001, "count": 30, "num": 10})");
    EXPECT_EQ(lastAdvertEvent()["pay_money"].asInt(), 19);
}

TEST_F(BroadcastJourney, AFriendRequestIsAnsweredFromItsNotice) {
    const auto& answers = record<WebAnswer>();
    const auto lastCommand = [&] { return answers.empty() ? WebCommand() : answers.back().command; };

    const int waiting = user.getUnreadApply(); // what the login found
    // The percent signs in the name must reach the bar as they are, not be taken as a format.
    push(R"(2 {"id": 7, "name": "%s%n"})");
    EXPECT_EQ(notice(), STR_FRIEND_APPLY_TIPS("%s%n"));
    EXPECT_EQ(user.getUnreadApply(), waiting + 1);
    choose(Choice::First);
    EXPECT_EQ(lastCommand(), WebCommand::FRIEND_REFUSE);
    EXPECT_EQ(notice(), "");

    push(R"(2 {"id": 8, "name": "ส้ม"})");
    choose(Choice::Second);
    EXPECT_EQ(lastCommand(), WebCommand::FRIEND_ACCEPT);

    // An unreadable request can still be accepted on screen, but it sends no web call: the list
    // below holds just the two for players 7 and 8. The unread count is back at its starting
    // value.
    push("2 broken");
    choose(Choice::Second);
    EXPECT_EQ(user.getUnreadApply(), waiting);
    const auto& calls = webCalls["Friends.isAgreeAdd"];
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].param, (Json{{"fid", 7}, {"isagree", 0}}));
    EXPECT_EQ(calls[1].param, (Json{{"fid", 8}, {"isagree", 1}}));
}

TEST_F(BroadcastJourney, SmallPushesLightTheirMarks) {
    const auto& heard = record<wire::BroadcastRsp>();
    const int gifts = user.getUnreadGigt(); // what the login found
    // Push 3 goes twice to show that gifts are counted up rather than set to one. Number 99 has no
    // mark here, yet listeners hear it like the other six.
    for (const char* line : {"3 {}", "3 {}", "4", "5", "11", "13", "99"})
        push(line);
    EXPECT_EQ(user.getUnreadGigt(), gifts + 2);
    EXPECT_EQ(user.getTaskAward(), 1);
    EXPECT_EQ(user.getUnreadBankruptHelp(), 1);
    EXPECT_TRUE(user.getHasUnReadBill());
    EXPECT_EQ(heard.size(), 7u);
    EXPECT_EQ(notice(), "");

    // The body of push 6 is the bare name, not JSON.
    push("6 มะลิ");
    EXPECT_EQ(notice(), STR_FRIEND_ACCEPT_TIPS("มะลิ"));
}

TEST_F(BroadcastJourney, AnActivityAddsOrTakesChips) {
    server("chips 1234");
    step();
    EXPECT_EQ(user.getMoney(), 1234);
    // 1234 - 5000 would be -3766; the balance stops at zero.
    push(R"(7 {"money": -5000})");
    EXPECT_EQ(user.getMoney(), 0);
}

// In these pushes count is the new total the player holds and num is what just arrived, so 12 is
// stored while the notice says 7.
TEST_F(BroadcastJourney, PropsArriveWithTheirNames) {
    push(R"(8 {"pnid": "1000", "count": 12, "num": 7})");
    EXPECT_EQ(user.getDummyTipsCount(), 12);
    EXPECT_EQ(notice(), STR_GET_PROP_TIPS("ตัวช่วยดัมมี่", 7));

    push(R"(15 {"pnid": 3000, "count": 4, "num": 3})");
    EXPECT_EQ(notice(), STR_GET_PROP_TIPS("การ์ดเปิดห้อง", 3));
    // Takes no body: one card comes back, 4 + 1 = 5.
    push("14");
    EXPECT_EQ(user.getPrivateRoomCardCount(), 5);
    EXPECT_EQ(notice(), STR_PRIVATE_ROOM_RETURN_CARD.text());

    // A prop without a known name gives no notice.
    push(R"(15 {"pnid": 77, "count": 4, "num": 3})");
    EXPECT_EQ(notice(), "");
}

TEST_F(BroadcastJourney, InvitationsAreOfferedOnlyForInstalledGames) {
    installGame();
    const auto& accepted = record<message::acceptPrivateRoomInvite>();

    push(R"(12 {"name": "ส้ม", "expand": {"gameId": 4343, "code": 1}})");
    EXPECT_EQ(notice(), "");
    push(R"(12 {"name": "ส้ม", "expand": {"gameId": 4242, "code": 1}})");
    EXPECT_EQ(notice(), STR_BUDDY_INVITE_TO_GAME("ส้ม", STR_APP_DUMMY.text()));
    choose(Choice::First);
    EXPECT_TRUE(accepted.empty());

    // Ids and codes may come as text, and the inviter's name may be missing. Push 9 names a room
    // and server instead of a code, so code stays unset in its message.
    push(R"(12 {"expand": {"gameId": "4242", "code": "181234"}})");
    choose(Choice::Second);
    push(R"(9 {"gameid": 4242, "roomid": "31", "serverid": 2})");
    choose(Choice::Second);
    ASSERT_EQ(accepted.size(), 2u);
    EXPECT_EQ(accepted[0].code, 181234);
    EXPECT_EQ(accepted[1].gameId, 4242);
    EXPECT_EQ(accepted[1].roomId, 31);
    EXPECT_EQ(accepted[1].serverId, 2);
    EXPECT_FALSE(accepted[1].code);
}

TEST_F(BroadcastJourney, GiftsAreWornByTheirReceivers) {
    const auto& gifts = record<message::giftSendBroadcast>();
    // An empty receiver list is still published, which is why two messages are expected.
    push(R"(10 {"receiver": [], "gift": {"1": 2}})");
    // Of the three gift entries, the one keyed "3" decides: its text "4" becomes gift id 4. The
    // player is not among the receivers, so nothing is worn.
    push(R"(10 {"receiver": [5, 6], "gift": {"1": 2, "x": 1, "3": "4"}, "sender": "9", "name": "ส้ม"})");
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_THAT(gifts[1].receiver, ElementsAre(5, 6));
    EXPECT_EQ(gifts[1].giftId, 4);
    EXPECT_EQ(gifts[1].sender, 9);
    EXPECT_FALSE(user.getGiftId());

    // The key is the gift type and the value its id, giving {2, 1}.
    push("10 " + Json{{"receiver", Json::array({user.getId()})}, {"gift", {{"2", 1}}}}.dump());
    EXPECT_EQ(user.getGiftId(), (GiftId{2, 1}));
}

// The clock stands at 0, 300, 500 and 600 seconds after the first notice. At 300 a gift between
// others is held back; at 500 the player's own is shown regardless. At 600 others are shown again,
// so the player's own did not restart the ten minutes.
TEST_F(BroadcastJourney, GiftsBetweenOthersAreShownOnceInTenMinutes) {
    user.setNick("ฉัน");
    const auto marquee = [this](const char* sender, const char* receiver, base::UnixTime later) {
        // Drops the previous notice, so the text returned belongs to this announcement.
        effects::AlarmTip::release();
        engine().clock().setNow(engine().clock().now() + later);
        server("announce " + Json{{"type", 2}, {"sender", sender}, {"receiver", receiver}, {"giftName", "ชา"}}.dump());
        wait(1500ms);
        return notice();
    };
    EXPECT_EQ(marquee("ก", "ข", 0), "คุณกรวยมาก ได้มอบชา1 ชิ้นให้คุณข");
    EXPECT_EQ(marquee("ก", "ข", 300), "");
    EXPECT_EQ(marquee("ฉัน", "ฉัน", 200), "คุณฉันได้ติดตั้งชาแล้ว รีบมาดูสิ");
    EXPECT_THAT(marquee("ค", "ง", 100), HasSubstr("คุณค"));
}

TEST_F(BroadcastJourney, OtherAnnouncementsAreLeftToTheScreensAndRetirementIsOnlyTold) {
    const auto& heard = record<wire::EntireBroadcastRsp>();
    server(R"(announce {"type": 1, "info": "สวัสดี", "mid": 5})");
    // Even an unreadable announcement is passed on to listeners; neither of the two raises a
    // notice.
    server("announce broken");
    EXPECT_EQ(notice(), "");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].data()["info"], "สวัสดี");

    server("retire");
    EXPECT_EQ(notice(), STR_SERVER_RETIRE.text());
    EXPECT_EQ(StateChange::currentState(), States::Lobby);
}

} // namespace
} // namespace hall
