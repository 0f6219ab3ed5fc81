/*
 * Plays launches of the app from a messenger invitation or a push notification, and answers from
 * the phone's activity page, then checks where the player lands and which requests go out. A test
 * first passes a start record to startAs, which has the recorded phone return it, collects the web
 * requests as text and logs in. The recorder exists only from that call on, so answers of the
 * activity page can be sent only afterwards. Landings are judged by the open windows, the hall's
 * state or the sandbox's tables.
 */
#include "core/event_dispatcher.h"
#include "hall/bridge/native_event.h"
#include "hall/data/user_data.h"
#include "hall/shell/messages.h"
#include "hall/shell/window_manager.h"
#include "phone/native_protocol.h"
#include "sandbox/server.h"
#include "sandbox/table/table.h"
#include "sandbox/table/tables.h"
#include "screens/popups/notice.h"
#include "strings/lobby.h"
#include "support/hall_test.h"
#include "support/native_recorder.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using namespace std::chrono_literals;
using base::Json;
using testing::Contains;
using testing::HasSubstr;

/// The phone started the app the way that the test says, and writes down every call of the hall.
class StartLinkTest : public support::HallTest {
protected:
    // The phone's answer and the web listener are both set before logIn, so the hall finds the
    // start record when it asks and the requests of the login are caught. The closing wait gives
    // the landing time to happen.
    void startAs(const Json& record) {
        reachLobby();
        native.emplace(*this);
        native->result(phone::kGetStartWay, record.dump());
        sandboxServer().web.called.add([this](const std::string& method, const sandbox::WebCall& call) {
            // Method and parameters are joined by one space, which gives lines such as
            // Gcm.backUserToD {"ruleid":7}. The tests search for pieces of exactly this form.
            web.push_back(method + " " + call.param.dump());
        });
        logIn();
        wait(500ms);
    }

    // The metadata goes in as JSON text, not as a nested object, so the hall has to parse it a
    // second time.
    static Json notification(const Json& metadata) {
        return Json{{"startWay", "notification"}, {"metadata", metadata.dump()}};
    }

    // Adds one more layer of text: extend is dumped into the metadata, which is itself dumped into
    // the record. The default rule 0 stands for a push with no rule to report.
    static Json pushTo(const Json& extend, int ruleid = 0) {
        return notification(Json{{"ruleid", ruleid}, {"extend", extend.dump()}});
    }

    void answerActivity(const Json& data) { native->answer(phone::kActivityGoFunction, data.dump()); }

    // Asks the sandbox, not the hall, where the player sits. Without a table the result is 0, so
    // expecting level 1 or 2 also proves that the player was seated.
    int tableLevel() {
        const sandbox::Table* table = sandboxServer().module<sandbox::Tables>().tableOf(hall::MyUserData().getId());
        return table ? table->room().level : 0;
    }

    // Empty until startAs fills it, because the recorder is created only after the lobby has been
    // reached. Using it earlier would read an empty optional.
    std::optional<support::NativeRecorder> native;
    std::vector<std::string> web;
};

/// The start way as each age of the phone's layer writes it.
class MessengerStart : public StartLinkTest, public testing::WithParamInterface<Json> {};

TEST_P(MessengerStart, IsCountedOnceARun) {
    startAs(Json{{"startWay", GetParam()}, {"metadata", R"({"gameId": 1008, "nick": "น้ำฝน", "showTid": 180123})"}});
    EXPECT_THAT(web, Contains(HasSubstr("startFromMessenger")));
    EXPECT_TRUE(shows("privateRoomFbInviteSucPopu/text_code"));
    EXPECT_TRUE(shows("privateRoomLayout"));
    // A second login in the same run leaves the start alone, and the landing has gone with the first.
    core::dispatch(hall::message::Logout{});
    wait(1s);
    EXPECT_FALSE(shows("privateRoomFbInviteSucPopu"));
    EXPECT_FALSE(shows("privateRoomLayout"));
    logIn();
    wait(500ms);
    // The count spans both logins: the phone is asked for the start way at the first and not again
    // at the second, so the invitation cannot open twice.
    EXPECT_EQ(native->count("getStartWay("), 1);
    EXPECT_FALSE(shows("privateRoomFbInviteSucPopu"));
}

INSTANTIATE_TEST_SUITE_P(Each, MessengerStart, testing::Values(Json("fbmessenger"), Json(1), Json("1")));

TEST_F(StartLinkTest, APushReportsItsRuleAndClaimsItsRewardUnlessItJumps) {
    // The push carries a jump and a reward key together, so the missing claim is down to the jump.
    // The next test sends the same key without a jump and sees it claimed.
    startAs(pushTo(Json{{"jump", "friendRoom"}, {"rewardKey", "abc"}}, 7));
    EXPECT_THAT(web, Contains(HasSubstr(R"(Gcm.backUserToD {"ruleid":7})")));
    EXPECT_THAT(web, testing::Not(Contains(HasSubstr("Gcm.rewardMoney"))));
}

TEST_F(StartLinkTest, APushWithARewardKeyClaimsItAndRuleZeroIsNotReported) {
    startAs(pushTo(Json{{"rewardKey", "abc"}}));
    EXPECT_THAT(web, Contains(HasSubstr(R"(Gcm.rewardMoney {"rewardKey":"abc"})")));
    EXPECT_THAT(web, testing::Not(Contains(HasSubstr("Gcm.backUserToD"))));
}

TEST_F(StartLinkTest, APushIntoAGameRoomTakesTheNamedRoomOnlyWhenThePlayerHasMoreThanItAsks) {
    startAs(pushTo(Json{{"jump", "gameRoom"}, {"gameId", 1008}, {"level", 2}}));
    waitFor(hall::States::GameRoom);
    wait(2s);
    EXPECT_EQ(tableLevel(), 2);
}

TEST_F(StartLinkTest, APushIntoARoomBeyondThePlayersMoneyTakesTheRoomForTheMoney) {
    startAs(pushTo(Json{{"jump", "gameRoom"}, {"gameId", 1008}, {"level", 3}}));
    waitFor(hall::States::GameRoom);
    wait(2s);
    // The account that was let into room 2 in the test above cannot enter room 3. It is not moved
    // down by one level; the hall picks a room by the money it has, which here is level 1.
    EXPECT_EQ(tableLevel(), 1);
}

TEST_F(StartLinkTest, TheActivityPageSharesOnFacebookAndTellsOfAGameThatIsNotHere) {
    // An empty record stands for an ordinary start, so nothing but the activity page's answers
    // moves the hall here.
    startAs(Json::object());
    answerActivity(Json{{"target", phone::jump::kShare}, {"desc", Json{{"type", "facebook"}, {"name", "ชวนเพื่อน"}}}});
    EXPECT_EQ(native->count("Share("), 1);
    EXPECT_THAT(native->calls.back(), HasSubstr(R"("from":"activity")"));
    // The count stays at 1 from the share before, so this type of share must not reach the phone's
    // Share call.
    answerActivity(Json{{"target", phone::jump::kShare}, {"desc", Json{{"type", "line"}}}});
    EXPECT_EQ(native->count("Share("), 1);

    // Takes away a notice that may be left from the start, so that the next one taken belongs to
    // the game that is not here.
    takeNotice(*this);
    answerActivity(Json{{"target", phone::jump::kGame}, {"desc", Json{{"gameid", 1006}}}});
    EXPECT_EQ(takeNotice(*this), STR_GAME_CLOSED.text());
    answerActivity(Json{{"target", phone::jump::kRoom}, {"desc", Json{{"gameid", 1008}}}});
    waitFor(hall::States::GameLobby);
}

/// Every jump of a push or of the activity page that leads to a popup of the hall opens that popup.
TEST_F(StartLinkTest, EachJumpToABuiltPopupOpensIt) {
    startAs(pushTo(Json{{"jump", "friendSend"}}));
    EXPECT_TRUE(hall::windowManager().containsWindowByTag(hall::WindowTag::FriendPopu));
    hall::windowManager().closeWindowByTag(hall::WindowTag::FriendPopu, true);

    struct Jump {
        std::string_view target;
        hall::AnyTag tag;
    };
    for (const Jump& jump :
         {Jump{phone::jump::kMessage, hall::WindowTag::NoticePopu}, Jump{phone::jump::kTask, hall::WindowTag::TaskPopu},
          Jump{phone::jump::kShop, hall::WindowTag::ShopPopu}}) {
        // The same description goes with each target, whichever of its fields that target uses.
        // Each popup is closed and given half a second before the next jump, so a window found
        // open belongs to the jump just made.
        answerActivity(Json{{"target", jump.target}, {"desc", Json{{"pmode", 12}, {"props", "props"}}}});
        wait(500ms);
        EXPECT_TRUE(hall::windowManager().containsWindowByTag(jump.tag)) << jump.target;
        hall::windowManager().closeWindowByTag(jump.tag, true);
        wait(500ms);
    }
}

TEST_F(StartLinkTest, APushToTheActivitiesOpensThePhonesActivityPage) {
    startAs(pushTo(Json{{"jump", "activityRoom"}}));
    EXPECT_EQ(native->count("Activity("), 1) << testing::PrintToString(native->calls);
}

} // namespace
} // namespace screens
