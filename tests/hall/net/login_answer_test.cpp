/*
 * Checks what a login answer does to the player's data, the native side, the stored key and the
 * popups. logIn() wraps JSON members into a successful LOGIN_PHP answer. Which popup opens is
 * settled later, when the urgent notices are answered or time out, so popup tests send the two in
 * that order. The last test runs the real chain against the sandbox server instead of feeding
 * answers by hand.
 */
#include "base/log.h"
#include "core/dict.h"
#include "hall/data/game_setting.h"
#include "hall/net/answers_test.h"
#include "hall/net/http_module.h"
#include "support/hall_test.h"

namespace hall {
namespace {

using enum WebCommand;
using common::UserType;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The type has to be the number 1; the text "1" does not open the sign-in.
const std::string kSignInOpen = R"("signAward": {"type": 1})";
// The keys of awardList are places counted from one, so 5000 belongs in the second of three slots.
const std::string kNewPlayer = R"("registerAward": {"type": 1, "days": 2, "awardList": {"2": 5000}})";
const std::string kSpecial = R"("isFirst": "1", "activityList": [{"special": 1, "rewardStatus": 2}])";
// Just the first row is urgent: the second has been looked at and the third is no popup.
const std::string kOneUrgent = R"([{"id": "5", "popup": 1, "islook": 0}, {"popup": 1, "islook": 1}, {"islook": 0}])";

class LoginAnswer : public AnswersTest {
protected:
    LoginAnswer() { httpModule().initUrlConfig(); }

    static void logIn(const std::string& members) { good(LOGIN_PHP, "{" + members + "}"); }
};

TEST_F(LoginAnswer, FillsThePlayerAndTheListsOfServersAndGames) {
    // Mixes text and numbers on purpose. The money does not fit in 32 bits, and sitemid is kept as
    // text. An address without a colon stays in the list as an empty one.
    logIn(R"("sesskey": "guest-session", "urls": {"updateicon": "http://up/"},
        "aUser": {"mid": "42", "sitemid": 7, "name": "นก", "money": "5000000000", "lid": 2, "maxwmoney": 9},
        "hallip": ["127.0.0.1:9", "no colon"],
        "gameList": {"1008": {"gateway": "http://dummy/", "hasPrivate": 1}},
        "gamesListConfig": [{"gameid": "1008", "path": "dummy"}])");

    EXPECT_TRUE(user.getIsLogin());
    EXPECT_EQ(user.getId(), 42);
    EXPECT_EQ(user.getSiteId(), "7");
    EXPECT_EQ(user.getMoney(), 5'000'000'000);
    EXPECT_EQ(user.getSessionId(), "guest-session");
    EXPECT_EQ(user.getUrls().updateicon, "http://up/");
    EXPECT_THAT(user.getAddrList(), ElementsAre(HallAddress{"127.0.0.1", "9"}, HallAddress{}));
    EXPECT_TRUE(user.getGameList().at("1008").hasPrivate);
    EXPECT_THAT(user.getLobbyGames(), ElementsAre(Field(&GamePackage::gameid, 1008)));
    // With lid 2 the session key lives in the user data and is not put into the settings.
    EXPECT_EQ(gameSetting().getSesskey(), "");

    // An empty login keeps the id and the addresses but clears the lobby's games.
    logIn("");
    EXPECT_EQ(user.getId(), 42);
    EXPECT_EQ(user.getAddrList().size(), 2U);
    EXPECT_TRUE(user.getLobbyGames().empty());
}

TEST_F(LoginAnswer, AFacebookPlayersKeyIsKeptButNeverLogged) {
    // Must exist before the login, or lines written during it would not be captured.
    const base::log::Capture log;
    // lid 1 makes this a Facebook player, whose key goes to the secrets store.
    logIn(R"("sesskey": "facebook-session", "isCreate": "1", "aUser": {"mid": 42, "lid": 1, "recall": 1})");
    // Logs the key outright, so the check below also proves that the log itself hides it.
    base::log::info("{}", user.getSessionId());

    EXPECT_THAT(nativeCalls, ElementsAre(R"(vantrelAd {"type":7,"value":"42"})", StartsWith("getFbAppInfo"),
                                         R"(LoadAdData {"userId":42,"isShowAd":true})", StartsWith("ClientId"),
                                         R"(vantrelAd {"type":3,"value":"42"})"));
    EXPECT_EQ(engine.io().secrets.get("sesskey"), "facebook-session");
    EXPECT_EQ(core::Dict("gameConfig").getInt("lastUserType"), int(UserType::Facebook));
    EXPECT_THAT(log.lines(), Not(Contains(HasSubstr("facebook-session"))));
}

// Code -5 opens a dialog and leaves the bar empty, while code 2 does the reverse. In both, the %s
// in the message must appear unchanged.
TEST_F(LoginAnswer, ABanIsADialogAndAnyOtherRefusalANotice) {
    refuse(LOGIN_PHP, -5);
    EXPECT_THAT(dialogs, ElementsAre(Field(&ConfirmArgs::content, "100%s no")));
    EXPECT_EQ(takeNotice(), "");

    refuse(LOGIN_PHP, 2);
    EXPECT_EQ(takeNotice(), "100%s no");

    // Success without data, a null answer and a timeout are silent, and none of them reaches the
    // native calls of a login.
    answer(LOGIN_PHP, {{"code", 1}, {"codemsg", "no data"}});
    answer(LOGIN_PHP, nullptr);
    timeOut(LOGIN_PHP);
    EXPECT_EQ(takeNotice(), "");
    EXPECT_TRUE(nativeCalls.empty());
}

TEST_F(LoginAnswer, OnlyTheNumberOneOpensTheSignIn) {
    logIn(R"("signAward": {"type": 1, "override": 2, "signNum": 3, "prizelist": [
        {"type": "2", "money": "800", "pnid": 2001, "props": 4, "diamond": 9}, {"type": 3, "money": 1, "diamond": 5}]})");
    const SignIn open = user.getAttendenceReward().value();
    EXPECT_FALSE(open.hasSigned);
    EXPECT_EQ(open.override, "2");
    // The prize type selects the fields that count: the first prize drops its diamond 9, the
    // second its money 1.
    EXPECT_THAT(open.prizes, ElementsAre(testing::FieldsAre(PrizeType::ChipsAndProps, 800, 2001, 4, 0),
                                         testing::FieldsAre(PrizeType::CashPoints, 0, 0, 0, 5)));

    // As text, type "1" reads as already signed.
    logIn(R"("signAward": {"type": "1"})");
    EXPECT_TRUE(user.getAttendenceReward().value().hasSigned);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(user.getDailyReward()));
}

TEST_F(LoginAnswer, ANewPlayersRewardComesBeforeEveryOtherPopupAndOnlyOnce) {
    logIn(kSignInOpen + "," + kNewPlayer + "," + kSpecial);
    good(GET_URGENT_NOTICE, kOneUrgent);

    ASSERT_EQ(registerRewards.size(), 1U);
    EXPECT_EQ(registerRewards[0].day, 2);
    // Empty slots stay as empty texts, so each award keeps its place.
    EXPECT_THAT(registerRewards[0].awardList, ElementsAre("", "5000", ""));
    // The urgent notices and the activity were both due, yet neither is shown or kept, and the
    // sign-in is still open.
    EXPECT_TRUE(actCenters.empty());
    EXPECT_TRUE(user.getTextUrgentNotice().empty());
    EXPECT_FALSE(user.getAttendenceReward().value().hasSigned);

    // A second answer to the urgent notices must not bring the reward back.
    timeOut(GET_URGENT_NOTICE);
    EXPECT_EQ(registerRewards.size(), 1U);
}

// Four answers open three popups. The urgent row opens Notices; with no notices left, the special
// activity opens Any; rewardStatus 3 passes that activity over, so the sign-in opens even after a
// timeout. The last login has isFirst 0 and no sign-in, so nothing opens.
TEST_F(LoginAnswer, UrgentNoticesComeBeforeASpecialActivityAndThatBeforeTheSignIn) {
    logIn(kSignInOpen + "," + kSpecial);
    good(GET_URGENT_NOTICE, kOneUrgent);
    EXPECT_THAT(user.getTextUrgentNotice(), ElementsAre(Field(&NoticeRow::id, 5)));
    good(GET_URGENT_NOTICE, "[]");

    logIn(kSignInOpen + R"(, "isFirst": 1, "activityList": [{"special": 1, "rewardStatus": 3}])");
    timeOut(GET_URGENT_NOTICE);

    logIn(R"("isFirst": 0, "activityList": [{"special": 1}])");
    good(GET_URGENT_NOTICE, "[]");
    EXPECT_THAT(actCenters,
                ElementsAre(testing::FieldsAre(ActCenterTab::Notices), testing::FieldsAre(ActCenterTab::Any),
                            testing::FieldsAre(ActCenterTab::SignIn)));
}

TEST_F(LoginAnswer, OnlyMoreNoticesThanThisKindOfPlayerHasSeenLightTheDot) {
    // Guests and Facebook players have separate counters. Three notices against three seen leave
    // the dot dark; for Facebook two are new, and storing that 2 must not touch the guest's 3.
    gameSetting().setTotalNoticeNumGuest(3);
    good(GET_URGENT_NOTICE, "[{}, {}, {}]");
    EXPECT_FALSE(user.getHasUnckeckMsg());

    user.setUserType(UserType::Facebook);
    good(GET_URGENT_NOTICE, "[{}, {}]");
    EXPECT_TRUE(user.getHasUnckeckMsg());
    EXPECT_EQ(gameSetting().getTotalNoticeNumFb(), 2);
    EXPECT_EQ(gameSetting().getTotalNoticeNumGuest(), 3);
}

using AccountJourney = support::HallTest;

TEST_F(AccountJourney, TheHallAsksTheServerForTheRestOfTheAccount) {
    // Declared before the listener's owner, so it outlives it; the listener writes into this set.
    std::set<WebCommand> answered;
    core::Object screen;
    reachLobby();
    // Listening starts before the login, so early answers are not missed. Refused answers are left
    // out, and commands beyond the expected ones are allowed.
    core::listen<WebAnswer>(screen, [&](const WebAnswer& answer) {
        if (answer.ok())
            answered.insert(answer.command);
    });
    logIn();
    wait(1s);
    EXPECT_THAT(answered,
                testing::IsSupersetOf({GET_URGENT_NOTICE, GET_CASH_TASK_FRIEND, GET_PROP_CFG_LIST, GET_USER_ALL_PROPS,
                                       CHECK_SWITCH_FOR_ALL, GIFT_STORE_GET_LIST, INVITE_CONFIG}));
}

} // namespace
} // namespace hall
