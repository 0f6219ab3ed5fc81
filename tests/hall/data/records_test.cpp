/*
 * Checks how records from the server become models and how their values become text, pictures and
 * sounds. Most tests build a model from JSON with makeModel and read it back, including absent
 * fields, numbers sent as strings and times measured against the test's clock. The rest call
 * lookups for addresses, chat faces and phrases, where unknown input gives an empty result.
 */
#include "hall/data/chat_faces.h"
#include "hall/data/friends.h"
#include "hall/data/user_data.h"
#include "support/services_test.h"

namespace hall {
namespace {

using base::Json;
using testing::ElementsAre;
using testing::Pair;

using Records = support::ServicesTest;

TEST_F(Records, AGiftLastsWholeHoursBelowADayAndWholeDaysAbove) {
    // Both units round up: 3601 seconds are two hours and 86,401 are two days. Exactly 86,400 is
    // already a day, so 24 hours appear only just below it.
    const std::pair<int, const char*> cases[] = {{0, "0 ชั่วโมง"},       {3600, "1 ชั่วโมง"}, {3601, "2 ชั่วโมง"},
                                                 {86'399, "24 ชั่วโมง"}, {86'400, "1 วัน"},  {86'401, "2 วัน"}};
    for (const auto& [time, text] : cases)
        EXPECT_EQ(makeModel<GiftItemData>({{"time", time}})->getExpireTime(), text);
}

TEST_F(Records, WhatIsLeftOfAGiftInTheBagCountsDaysDownHoursUpAndNeverTwentyFourHours) {
    // Whole days are taken off first and the rest is rounded up to hours. 169,200 is one day and
    // 82,800 seconds, which is 23 hours. One second more would round to 24 hours, so it becomes a
    // second day.
    const std::pair<int, const char*> cases[] = {
        {3600, "1 ชั่วโมง"},        {3601, "2 ชั่วโมง"},        {86'400, "1 วัน"},
        {86'401, "1 วัน 1 ชั่วโมง"}, {90'000, "1 วัน 1 ชั่วโมง"}, {169'200, "1 วัน 23 ชั่วโมง"},
        {169'201, "2 วัน"},        {172'799, "2 วัน"},        {604'799, "7 วัน"}};
    for (const auto& [time, text] : cases)
        EXPECT_EQ(giftTimeLeftText(time), text);
}

TEST_F(Records, AWornGiftCountsOnlyUntilItExpires) {
    // The type is passed as JSON so that a number, a number in a string and a word can all be
    // tried.
    const auto wornUntil = [](base::UnixTime time, Json type) {
        const Json wearGift{{"expireTime", time}, {"giftType", type}, {"giftId", 7}};
        return makeModel<FriendData>({{"wearGift", wearGift}})->getGiftId();
    };
    const base::UnixTime now = engine.clock().now();
    EXPECT_EQ(wornUntil(now + 1, "2"), (GiftId{2, 7}));
    // A gift that expires at this very second no longer counts.
    EXPECT_FALSE(wornUntil(now, 2));
    EXPECT_FALSE(wornUntil(now + 1, "rose"));
}

TEST_F(Records, AFriendsGiftWaitsUnlessTheRecordHasTheField) {
    const auto fresh = makeModel<FriendData>(json(R"({"fid": "42", "msex": "2", "bankHelp": 1})"));
    // Without a "gift" field the gift is waiting. Once the field is there its value makes no
    // difference, as the loop below shows for both true and false.
    EXPECT_TRUE(fresh->getGift());
    EXPECT_EQ(fresh->getId(), 42);
    EXPECT_EQ(fresh->getBankrupt(), 1);
    EXPECT_EQ(fresh->getTime(), engine.clock().now());
    EXPECT_EQ(fresh->getHeadName(), "common/female.png");

    for (const bool stored : {true, false})
        EXPECT_FALSE(makeModel<FriendData>({{"gift", stored}})->getGift());
}

TEST_F(Records, AnEmptyRecordGivesTheAnswersDefaultsNotTheModels) {
    const auto buddy = makeModel<BuddyData>(Json::object());
    EXPECT_EQ(buddy->getInvite(), 0);
    EXPECT_EQ(buddy->getSex(), Sex::Male);
    EXPECT_EQ(makeModel<CashAwardData>(Json::object())->getRemain(), CashAwardData::kUnlimited);
    EXPECT_EQ(makeModel<GiftItemData>(Json::object())->getCostType(), GiftItemData::kCostInChips);
}

TEST_F(Records, AProfileHasResultsForEveryGameOfTheHall) {
    // The games of the hall must be set before the profile is read, since they decide which
    // results it keeps.
    MyUserData().setLobbyGames({{.gameid = 1008}, {.gameid = common::kBuddyRoomID}, {.gameid = 1007}});
    const auto profile =
        makeModel<PlayerInfoData>(json(R"({"maxwmoney": "900", "1008": {"win": "3", "lose": 4}, "1005": {"win": 1}})"));
    // Game 1008 has its own results, and 1007 gets zeros because the record has none. The 1005
    // results are dropped, kBuddyRoomID gets no entry, and the one "maxwmoney" is repeated for
    // each game.
    EXPECT_THAT(profile->getWinRate(),
                ElementsAre(Pair(1007, GameResults{0, 0, 900}), Pair(1008, GameResults{3, 4, 900})));
}

TEST(HallAddresses, AreFoundInsideOtherText) {
    EXPECT_EQ(HallAddress::parse("gate2 tcp://192.0.2.10:7046/"), (HallAddress{"192.0.2.10", "7046"}));
    // An entry needs four numbers, a colon and a port. Otherwise the whole address stays empty,
    // never half filled.
    for (const char* entry : {"", "192.0.2.10", "192.0.2.10:", "192.0.2:7046", "example.com:7046"})
        EXPECT_EQ(HallAddress::parse(entry), HallAddress{}) << entry;
}

TEST(ChatFaces, TwoSlotsShowAnotherFaceThanTheySend) {
    EXPECT_THAT(kFaceSlots, testing::IsSupersetOf({16, 20}));
    EXPECT_EQ(faceButtonName(16), "expression25.png");
    EXPECT_EQ(faceButtonName(20), "expression26.png");
    EXPECT_EQ(faceButtonName(14), "expression14.png");
    // Only the button's picture is swapped. The frames keep the number that is sent, followed by
    // the frame as three digits: face 16, frame 4 gives 16004.
    EXPECT_EQ(faceFrameName(16, 4), "expression-Magic16004.png");
}

TEST(ChatFaces, EveryFacePlaysForAboutTwoSecondsAndNoOtherNumberIsOne) {
    for (int face = 1; face <= kFaceCount; ++face) {
        const FaceConfig config = faceConfig(face).value();
        // The play count times the length of one play must lie between 1800 and 2400 milliseconds.
        EXPECT_NEAR((config.playCount * config.ms).count(), 2100, 300) << face;
    }
    EXPECT_FALSE(faceConfig(0));
    EXPECT_FALSE(faceConfig(kFaceCount + 1));
}

TEST_F(Records, OnlyAKnownPhraseHasAVoice) {
    EXPECT_EQ(hiloPhraseSound("เปิดฝาสิ!"), 13);
    EXPECT_EQ(mixedTenPhraseSound("เน็ตหลุดอีกละ แย่จัง!"), 7);
    // A phrase without a voice gives no value, so callers must check before they play it.
    EXPECT_FALSE(mixedTenPhraseSound("ขออีกคู่เดียว!"));
    EXPECT_FALSE(hiloPhraseSound("hello"));
}

} // namespace
} // namespace hall
