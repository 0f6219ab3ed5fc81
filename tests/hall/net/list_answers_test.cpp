/*
 * Feeds list answers of the web server into the hall and checks the data they leave behind: pay
 * channels and goods, rooms, props, gifts, cash tasks and switches. good() delivers a successful
 * answer and refuse() a failed one, after which the tests read the shared models. Several tests
 * send answers in a row, because the point is what a later answer replaces, keeps or clears.
 * Numbers arrive both as numbers and as text, and both forms must be read.
 */
#include "hall/data/base_info.h"
#include "hall/data/room_config.h"
#include "hall/data/shop.h"
#include "hall/net/answer_messages.h"
#include "hall/net/answers_test.h"
#include "strings/pay.h"

namespace hall {
namespace {

using enum WebCommand;
using testing::ElementsAre;
using testing::Field;

class ShopAnswers : public AnswersTest {
protected:
    // Goods find their channel by pmode, so channels are listed before any goods. The row without
    // a number still takes the second place in the list.
    ShopAnswers() { good(GET_PAY_MODE, R"([{"pmode": "12", "name": "Store"}, {"name": "no number"}])"); }

    // Counts from one: this is the channel with pmode 12.
    static PayMode& store() { return *MyPayMode().get(1); }

    static std::vector<std::string> rates(const GoodsList& list) {
        std::vector<std::string> texts;
        for (const auto& goods : list)
            texts.push_back(goods->getPdesc());
        return texts;
    }
};

TEST_F(ShopAnswers, GoodsWithABonusComeFirstAndThenTheCheaper) {
    // Just the last row names pmode 12, yet the four rows all land in that channel. Rows 3 and 1
    // have a bonus and go first by price, 29 then 49; rows 4 and 2 follow with 19 and 99.
    good(GET_PAY_LIST, R"([{"id": 1, "pamount": 49, "extrasend": 100}, {"id": 2, "pamount": "99"},
        {"id": 3, "pamount": "29", "extrasend": "50"}, {"id": 4, "pamount": 19, "pmode": 12}])");
    std::vector<int> order;
    for (const auto& goods : *store().getPay())
        order.push_back(goods->getId());
    EXPECT_THAT(order, ElementsAre(3, 1, 4, 2));
}

// The rate is chips per unit of currency: 1722600 / 29 = 59,400, and 1000 / 0.99 is cut to 1,010.
// A missing or zero price gives 0 instead of a division, and a missing currency is shown as $.
TEST_F(ShopAnswers, TheRateIsZeroWithoutAPriceOrChips) {
    const char* rows = R"([{"pchips": 500}, {"pchips": 500, "pamount": 0}, {"pchips": 1000, "pamount": 0.99},
        {"pchips": 1722600, "pamount": 29, "currency": "THB", "pnum": 5, "pmode": 12}])";
    good(GET_PAY_LIST, rows);
    good(GET_PAY_PROP_LIST, rows);

    EXPECT_THAT(rates(*store().getPay()), ElementsAre("1$=0", "1$=0", "1$=1,010", "1THB=59,400"));
    // The same row read as a prop has the rate 0 although it carries pchips; its pnum becomes the
    // count.
    EXPECT_EQ(rates(*store().getProp()).back(), "1THB=0");
    EXPECT_EQ(store().getProp()->get(4)->getCount(), 5);
}

TEST_F(ShopAnswers, GoodsLastUntilTheChannelsAreListedAgain) {
    good(GET_PAY_LIST, R"([{"pmode": 12}])");
    // Goods for a channel that is not listed, and an empty list, leave the goods of channel 12
    // alone.
    good(GET_PAY_LIST, R"([{"pmode": 13}, {"pmode": 13}])");
    good(GET_PAY_LIST, "[]");
    EXPECT_EQ(store().getPay()->count(), 1);
    EXPECT_EQ(MyPayMode().get(2)->getPay(), nullptr);

    // A new channel list builds new channels, so even the same pmode 12 starts without goods.
    good(GET_PAY_MODE, R"([{"pmode": 12}])");
    EXPECT_TRUE(MyPayMode().getInit());
    EXPECT_EQ(MyPayMode().count(), 1);
    EXPECT_EQ(store().getPay(), nullptr);
}

TEST_F(ShopAnswers, ACardsOrderIsItsResultAndAnyOtherGoesOnToBePaid) {
    std::vector<message::PayOrderMade> orders;
    record(orders);
    // errCode decides between the two dialogs, 200 for success. These two orders publish no
    // PayOrderMade; the third does, with its raw fields kept for the payment step.
    good(GET_PAY_ORDER, R"({"PMODE": "621", "errCode": "200"})");
    good(GET_PAY_ORDER, R"({"PMODE": 623, "errCode": 500})");
    good(GET_PAY_ORDER, R"({"PMODE": "12", "ORDER": "A1"})");

    EXPECT_THAT(dialogs, ElementsAre(Field(&ConfirmArgs::content, STR_PAY_SUC.text()),
                                     Field(&ConfirmArgs::content, STR_PAY_FAILED.text())));
    ASSERT_EQ(orders.size(), 1U);
    EXPECT_EQ(orders[0].pmode, 12);
    EXPECT_EQ(orders[0].order["ORDER"].asText(), "A1");
}

using ListAnswers = AnswersTest;

TEST_F(ListAnswers, AGamesRoomsAreRefilledInPlace) {
    good(GET_ROOM_LIST, R"({"gameid": "1008", "configVersion": 2, "room": [[11, 10], [12, 100]]})");
    // Holds the list across later answers. It must show the new room afterwards, so a refill has
    // to change this object and not put another in its place.
    const auto held = MyRoomConfig().get(1008);
    good(GET_DEALER_ROOM_LIST, R"({"gameid": 1008, "configVersion": 3, "room": [[13, "500"]]})");
    // An answer without a gameid and a refusal change nothing, and no entry for game 0 appears.
    good(GET_ROOM_LIST, R"({"room": []})");
    refuse(GET_ROOM_LIST, 2);

    ASSERT_EQ(held->count(), 1);
    // Columns count from one; one that the row lacks reads as 0.
    EXPECT_EQ(held->get(1)->column(2), 500);
    EXPECT_EQ(held->get(1)->column(3), 0);
    EXPECT_TRUE(MyRoomConfig().isCurrent(1008, 3));
    EXPECT_FALSE(MyRoomConfig().isCurrent(1008, 4));
    EXPECT_FALSE(MyRoomConfig().isCurrent(0, 0));
}

TEST_F(ListAnswers, PropsAreCountedFromAListOrARecord) {
    // The pnid picks the counter: 1000, 2001 and 3000 feed three different ones. The second answer
    // names just 3000, and the first two counts survive it.
    good(GET_USER_ALL_PROPS, R"({"a": {"pnid": "1000", "pcnter": "4"}, "b": {"pnid": 2001, "pcnter": 9}})");
    good(GET_USER_ALL_PROPS, R"([{"pnid": 3000, "pcnter": 2}])");
    EXPECT_THAT((std::vector{user.getDummyTipsCount(), user.getPropCount(), user.getPrivateRoomCardCount()}),
                ElementsAre(4, 9, 2));

    good(GET_SEND_PROP, R"({"pcnter": 8})");
    EXPECT_EQ(user.getPropCount(), 8);
    // Here a prop missing from the list counts as none, so 8 drops to 0.
    good(GET_PROP_LIST, "[]");
    EXPECT_EQ(user.getPropCount(), 0);

    // Of two entries with the same pnid, the later one wins.
    good(GET_PROP_CFG_LIST, R"([{"pnid": 77, "name": "old"}, {"pnid": "77", "name": "new"}])");
    EXPECT_EQ(user.findPropCfg(77)->getName(), "new");
}

TEST_F(ListAnswers, TheWornGiftFollowsTheStore) {
    // Both gifts have id 7, so the type is needed to find the right name.
    good(GIFT_STORE_GET_LIST, R"({"wearGift": {"expireTime": 4000000000, "giftType": 2, "giftId": 7}, "giftList": [
        {"giftType": 2, "giftId": 7, "tName": "rose"}, {"giftType": 1, "giftId": 7, "tName": "tea"}]})");
    EXPECT_EQ(user.findGift(user.getGiftId().value())->getName(), "rose");

    // The worn gift has expired at second 1 and is ignored, and the update lacks an id, so {2, 7}
    // stays. The missing giftList empties the store, so its name can no longer be found.
    good(GIFT_STORE_GET_LIST, R"({"wearGift": {"expireTime": 1, "giftType": 1, "giftId": 1}})");
    good(GIFT_UPDATE_MINE, R"({"giftType": 1})");
    EXPECT_EQ(user.getGiftId(), (GiftId{2, 7}));
    EXPECT_EQ(user.findGift({2, 7}), nullptr);

    good(GIFT_UPDATE_MINE, R"({"giftType": 1, "giftId": "3"})");
    EXPECT_EQ(user.getGiftId(), (GiftId{1, 3}));
    // A purchase answer without a gift takes the worn one off.
    good(GIFT_STORE_BUY, "{}");
    EXPECT_FALSE(user.getGiftId());
}

TEST_F(ListAnswers, OnlyAFinishedCashTaskLightsItsButton) {
    // 0 of 0 does not count as finished, though the numbers are equal. Once 5 of 5 has lit the
    // button, a later unfinished task leaves it lit.
    good(GET_CASH_TASK_FRIEND, R"({"finished": 0, "aim": 0})");
    EXPECT_FALSE(user.getHasFriendReward());
    good(GET_CASH_TASK_FRIEND, R"({"finished": "5", "aim": 5})");
    good(GET_CASH_TASK_FRIEND, R"({"finished": 0, "aim": 10, "reward": 30})");
    EXPECT_TRUE(user.getHasFriendReward());
    EXPECT_THAT(user.getCashTaskList().value(), testing::FieldsAre(0, 10, 30));
}

TEST_F(ListAnswers, SwitchesAndInviteRewardsHaveDefaults) {
    good(CHECK_SWITCH_FOR_ALL, R"({"friendRoom": "1"})");
    // Just invitemoney is sent; the other two amounts are the defaults.
    good(INVITE_CONFIG, R"({"invitemoney": 800})");
    EXPECT_EQ(MySwitchData().getFriendRoom(), 1);
    EXPECT_EQ(user.getInvitesum(), 100);
    EXPECT_EQ(user.getInvitemoney(), 800);
    EXPECT_EQ(user.getSuccessmoney(), 100'000);
}

} // namespace
} // namespace hall
