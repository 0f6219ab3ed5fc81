/*
 * Feeds reward and account answers into the hall and checks the balance, the notices, the coin
 * showers and the published events. Answers differ in what their numbers mean: for some money is
 * the new total, for others it is an amount to add, and sendMoney is taken off. good() sends code
 * 1 with data, answer() a free envelope, and timeOut() no answer. takeNotice() is read after each
 * step, so that a notice is not credited to the next one.
 */
#include "engine/audio.h"
#include "hall/data/game_setting.h"
#include "hall/net/answer_messages.h"
#include "hall/net/answers_test.h"
#include "hall/net/http_module.h"
#include "hall/net/php_manager.h"
#include "strings/account.h"
#include "strings/gifts.h"
#include "strings/rewards.h"
#include "strings/share.h"

namespace hall {
namespace {

using enum WebCommand;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

using RewardAnswers = AnswersTest;

/// The answers whose `money` is the player's new total.
constexpr WebCommand kNewTotals[] = {GET_REGISTER_REWARD, GET_BROKEN_MONEY,        GET_HALL_BANKRUPT,
                                     GET_FB_INVITE_AWARD, GET_FB_INVITE_SUC_AWARD, GET_FB_CALLBACK_REWARD,
                                     GET_DUIJIANG_REWARD, GET_NOTIFICATION_REWARD, GIFT_STORE_BUY,
                                     GIFT_STORE_SEND,     GET_USER_MONEY};

TEST_F(RewardAnswers, OnlyANumberInAGoodAnswerChangesTheChips) {
    for (const WebCommand command : kNewTotals) {
        // Names the command in a failure, since the checks are shared by the whole loop.
        SCOPED_TRACE(int(command));
        user.setMoney(700);
        for (const char* data : {"{}", R"({"money": "soon"})", R"({"money": [1]})", "[]"})
            good(command, data);
        answer(command, {{"code", 2}, {"data", {{"money", 1}}}});
        // The code must be the number 1; the text "1" is not a success. The amount is read more
        // freely: "900" below counts.
        answer(command, {{"code", "1"}, {"data", {{"money", 1}}}});
        timeOut(command);
        EXPECT_EQ(user.getMoney(), 700);

        good(command, R"({"money": "900"})");
        EXPECT_EQ(user.getMoney(), 900);
    }
}

// Three answers of 300 raise the balance by 300 altogether, from 700 to 1000, yet each brings its
// shower and its sound.
TEST_F(RewardAnswers, TheOtherStepsRunWithoutATotal) {
    const std::string thanks = STR_INVITE_AWARD(phpManager().getAppname(), 300);
    user.setMoney(700);
    good(GET_FB_INVITE_AWARD, R"({"addmoney": 300})");
    EXPECT_EQ(takeNotice(), thanks);
    good(GET_FB_CALLBACK_REWARD, R"({"addMoney": "300"})");
    EXPECT_EQ(takeNotice(), thanks);
    good(GET_NOTIFICATION_REWARD, R"({"addMoney": 300})");

    EXPECT_EQ(user.getMoney(), 1000);
    EXPECT_EQ(showers.size(), 3U);
    EXPECT_THAT(engine.audio().played(), testing::Contains(testing::HasSubstr("audio_get_gold")).Times(3));
}

// An empty notice in the table means that the outcome is silent. The same code can differ by
// command: 4 is a lack of money when buying a gift, and silent when sending one. The "said" rows
// show the server's own message.
TEST_F(RewardAnswers, EachOutcomeHasItsOwnNotice) {
    const struct {
        WebCommand command;
        int code;
        std::string notice;
    } cases[] = {
        {GET_REGISTER_REWARD, 2, "said"},
        {GET_HALL_BANKRUPT, 2, "said"},
        {GET_BROKEN_MONEY, 1, STR_BROKEN(2000)},
        {GET_FB_INVITE_AWARD, 2, "said"},
        {GET_FB_INVITE_SUC_AWARD, 1, "said"},
        {GET_FB_CALLBACK_REWARD, 2, ""},
        {GET_BANKRUPT_RELIEF, 1, STR_GET_RELIEF_SUCCESS},
        {GET_DUIJIANG_REWARD, -4, STR_EXCHANGECODE_NO_REMAIN},
        {GET_DUIJIANG_REWARD, -1, STR_EXCHANGECODE_HAS_DONE},
        {GET_DUIJIANG_REWARD, 0, STR_CODE_ERROR},
        {UPDATE_USER_SEX, 1, STR_UPDATE_SEX_SUCC},
        {UPDATE_USER_NAME, 1, STR_UPDATE_NAME_SUCC},
        {UPDATE_USER_NAME, 2, ""},
        {UPDATE_USER_ICON, 1, STR_UPDATE_HEADER_SUCC},
        {GIFT_STORE_BUY, 4, STR_SORRY_FOR_NO_MONEY},
        {GIFT_STORE_BUY, 8, STR_GIFT_CD_TIME},
        {GIFT_STORE_SEND, 8, STR_GIFT_CD_TIME},
        {GIFT_STORE_SEND, 4, ""},
    };
    for (const auto& [command, code, notice] : cases) {
        SCOPED_TRACE(testing::Message() << "command " << int(command) << ", code " << code);
        // The amount goes into every answer, also refused ones; the row with STR_BROKEN(2000)
        // takes its number from here.
        answer(command, {{"code", code}, {"codemsg", "said"}, {"data", {{"addmoney", 2000}}}});
        EXPECT_EQ(takeNotice(), notice);
        // After each case, a timeout and a null answer must add no notice.
        timeOut(command);
        answer(command, nullptr);
        EXPECT_EQ(takeNotice(), "");
    }
}

TEST_F(RewardAnswers, ARedeemedCodeShowsWhatWasWon) {
    std::vector<message::showAddMoneyAnim> wins;
    record(wins);
    // addMoney is what was won, for the animation and the notice; money is the total the balance
    // is set to.
    good(GET_DUIJIANG_REWARD, R"({"addMoney": 500, "money": 900})");
    EXPECT_THAT(wins, ElementsAre(FieldsAre(500)));
    EXPECT_EQ(takeNotice(), STR_EXCHANGECODE_SUCCESS_MONEY(500));
    EXPECT_EQ(user.getMoney(), 900);
}

TEST_F(RewardAnswers, TheNewPlayersPopupClosesWhateverTheOutcome) {
    windowManager().showWindow(WindowTag::RegisterRewardPopu, WindowStyle::NORMAL);
    // Even without an answer the popup must close, or the player would be stuck behind it. The
    // second of waiting lets it finish closing.
    timeOut(GET_REGISTER_REWARD);
    advance(1s);
    EXPECT_TRUE(windowManager().getVisibleTb().empty());
    EXPECT_TRUE(showers.empty());

    user.setPropCount(1);
    // Props are added to those held, 1 + 5 = 6, and the amount may be text.
    good(GET_REGISTER_REWARD, R"({"props": {"face": "5"}})");
    EXPECT_EQ(user.getPropCount(), 6);
}

TEST_F(RewardAnswers, OnlyANamedLevelIsSharedAndStored) {
    // Without a level there is nothing to share.
    good(GET_UPGRADE_REWARD, "{}");
    EXPECT_TRUE(shares.empty());
    good(GET_UPGRADE_REWARD, R"({"level": 8, "addMoney": 4000, "addProps": 2})");

    ASSERT_EQ(shares.size(), 1U);
    EXPECT_EQ(shares[0].content.format(shares[0].strParam), STR_SHARE_UPGRADE(8));
    EXPECT_THAT(shares[0].reward, Optional(FieldsAre(4000, 2)));
    EXPECT_EQ(showers.size(), 2U);
    // Reads the settings again from storage, so the 8 below was really saved and not just held in
    // memory.
    gameSetting().load();
    EXPECT_EQ(gameSetting().getLevel(), 8);
}

TEST_F(RewardAnswers, AGrantIsOfferedOnlyWhileSomeAreLeft) {
    std::vector<message::hallBankruptTag> offers;
    record(offers);
    // 2 used of 2 leaves none, and a missing nums makes no offer either. "9" of "10" must be
    // compared as numbers; as text "9" would sort after "10" and the offer would be lost.
    good(GET_HALL_BANKRUPT_TAG, R"({"nums": 2, "allnum": 2, "addMoney": 1})");
    good(GET_HALL_BANKRUPT_TAG, R"({"allnum": 2, "addMoney": 2})");
    good(GET_HALL_BANKRUPT_TAG, R"({"nums": "9", "allnum": "10", "addMoney": 3})");
    EXPECT_THAT(offers, ElementsAre(FieldsAre(3)));
}

TEST_F(RewardAnswers, ANoticesAwardIsAddedAndAPresentIsTakenOff) {
    user.setMoney(100);
    // Here money is an addition: 100 + 50 = 150. pinfo is keyed by pnid, so "3000" gives two room
    // cards.
    good(GET_HALL_USER_NOTICES_AWARD, R"({"money": 50, "pinfo": {"3000": {"num": "2"}, "9": {"num": 1}}})");
    EXPECT_EQ(user.getMoney(), 150);
    EXPECT_EQ(user.getPrivateRoomCardCount(), 2);

    good(GIVING_TIPS, R"({"sendMoney": 20})");
    EXPECT_EQ(user.getMoney(), 130);
    // 130 - 999 would fall below zero, so the balance stops at 0. Just the award had a shower;
    // giving chips away has none.
    good(GET_SEND_GAME_CHIP, R"({"sendMoney": 999})");
    EXPECT_EQ(user.getMoney(), 0);
    EXPECT_EQ(showers.size(), 1U);
}

TEST_F(RewardAnswers, RecordsAndWaitingRewardsAreKept) {
    user.setMaxMoney(5).setMaxwMoney(6);
    // maxmoney is missing from the answer, so the old 5 stays, while the sent record replaces 6
    // with 60.
    good(UPDATE_MEMBER_BEST, R"({"maxwmoney": "60"})");
    // The key is spelled this way in the answer.
    good(HAS_TASK_AWARD, R"({"unclainedReward": "3"})");
    EXPECT_EQ(user.getMaxMoney(), 5);
    EXPECT_EQ(user.getMaxwMoney(), 60);
    EXPECT_EQ(user.getTaskAward(), 3);
}

// Sends every number from 0 to 200 as a command, whether or not it names one, with each odd value
// as the data of a successful answer, so the handlers go past their code check. Reaching the end
// without a crash is part of the test.
TEST_F(RewardAnswers, NoShapeOfAnswerUpsetsAHandler) {
    constexpr int kHighestCommand = 200;
    // Covers wrong types where objects or lists are expected, and numbers far beyond any integer.
    // In the last entry 1e300 / 1e-300 overflows a double, which the rate of the goods has to
    // bear.
    const base::Json odd = json(R"([7, "x", true, [], [[1], null, "y"], {"money": 1e300, "addMoney": 1e300,
        "sendMoney": -1e300, "aUser": 3, "hallip": [4, {}], "gameList": [1], "gameid": 1e30, "room": 5, "pinfo": [1],
        "props": {"face": 1e30}, "giftList": [{"time": 1e300}, {"time": -1e300}], "signAward": 1},
        [{"pchips": 1e300, "pamount": 1e-300}]])");
    httpModule().initUrlConfig();
    for (int command = 0; command <= kHighestCommand; ++command) {
        for (const base::Json& data : odd.items())
            answer(WebCommand(command), {{"code", 1}, {"data", data}});
        // Holds after each command, also when sendMoney is negative and huge.
        EXPECT_GE(user.getMoney(), 0);
    }
}

} // namespace
} // namespace hall
