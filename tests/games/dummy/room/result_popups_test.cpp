#include "games/dummy/room/popups.h"
#include "hall/shell/window_manager.h"
#include "support/hall_test.h"
#include "ui/text.h"

namespace dummy {
namespace {

using namespace std::chrono_literals;
using hall::windowManager;

class ResultPopups : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        wait(1s);
        dummyPopuInit(room);
    }

    /// Two players of a hand: the user lost and was left with 999 chips.
    GameResultArgs twoPlayers(int alarmTime) {
        GameResultArgs args;
        args.resultPlayers = {
            {.uid = 7,
             .seatId = 3,
             .localSeatId = 3,
             .nick = "มะลิ",
             .isUser = true,
             .totalScore = -20,
             .winMoney = -1850,
             .chips = 999},
            {.uid = 8,
             .seatId = 1,
             .localSeatId = 1,
             .nick = "ต้นข้าว",
             .totalScore = 165,
             .winMoney = 1850,
             .chips = 1000},
        };
        args.detailData.alarmTime = alarmTime;
        args.detailData.user = {{.uid = 8,
                                 .seatId = 1,
                                 .totalScore = 165,
                                 .makeUpCards = parseCards("8c 8d 8h").value(),
                                 .makeUpScore = 15,
                                 .handScore = 0,
                                 .specialCards = {Token::Knock, Token::Speto},
                                 .specialScore = 50}};
        args.closeFunc = {room, [this] { ++closed; }};
        return args;
    }

    bool open(hall::AnyTag tag) const { return windowManager().containsWindowByTag(tag) != nullptr; }

    core::Object room;
    int closed = 0;
};

TEST(ResultClock, StartsFromTheSecondsThatThePacketAllows) {
    for (const auto& [alarm, seconds] : {std::pair{15, 15}, {99, 99}, {100, 15}, {120, 15}, {0, 0}, {-1, 0}})
        EXPECT_EQ(resultSeconds(alarm), seconds) << alarm;
}

TEST_F(ResultPopups, TheResultRanksByTotalAndMarksTheUserAndTheBust) {
    windowManager().showWindow(WindowTag::GameResultPopu, twoPlayers(15));
    wait(1s);
    EXPECT_EQ(textOf("img_rank_bg_1/text_nick"), "ต้นข้าว");
    EXPECT_EQ(textOf("img_rank_bg_1/text_chip"), "1850");
    EXPECT_EQ(textOf("img_rank_bg_2/text_nick"), "มะลิ");
    EXPECT_EQ(textOf("img_rank_bg_2/text_score"), "-20");
    EXPECT_EQ(textOf("img_rank_bg_2/text_chip"), "-1850");
    EXPECT_TRUE(shows("img_rank_bg_2/img_stripe"));
    EXPECT_FALSE(shows("img_rank_bg_1/img_stripe"));
    EXPECT_TRUE(shows("img_rank_bg_2/img_bust")) << "999 chips";
    EXPECT_FALSE(shows("img_rank_bg_1/img_bust")) << "1000 chips";
    EXPECT_FALSE(shows("img_rank_bg_3"));
}

TEST_F(ResultPopups, TheButtonsRiseIntoThePlaceOfTheMissingRows) {
    windowManager().showWindow(WindowTag::GameResultPopu, twoPlayers(15));
    wait(1s);
    const auto* result = windowManager().containsWindowByTag(WindowTag::GameResultPopu);
    EXPECT_NEAR(result->find("view_bottom").getScreenRect().y, result->find("img_rank_bg_3").getScreenRect().y, 10);
}

TEST_F(ResultPopups, TheClockCountsDownAndClosesTheResultOnce) {
    windowManager().showWindow(WindowTag::GameResultPopu, twoPlayers(2));
    wait(500ms);
    EXPECT_EQ(textOf("view_clock_number"), "2");
    wait(1s);
    EXPECT_EQ(textOf("view_clock_number"), "1");
    EXPECT_TRUE(open(WindowTag::GameResultPopu));
    wait(600ms);
    until([&] { return !open(WindowTag::GameResultPopu); }, "the clock to close it");
    EXPECT_EQ(closed, 1);
}

// -1 is what a packet without a time leaves: the result waits for the player.
TEST_F(ResultPopups, AClockFromNothingNeverClosesTheResult) {
    windowManager().showWindow(WindowTag::GameResultPopu, twoPlayers(-1));
    wait(20s);
    EXPECT_TRUE(open(WindowTag::GameResultPopu));
    tap("btn_close");
    until([&] { return !open(WindowTag::GameResultPopu); }, "the result to close");
    EXPECT_EQ(closed, 1);
}

// A result still open from an earlier hand shows the new one, and its clock starts again.
TEST_F(ResultPopups, AResultOpenedAgainShowsTheNewHandWithItsClockStartedAgain) {
    windowManager().showWindow(WindowTag::GameResultPopu, twoPlayers(15));
    wait(10s);
    GameResultArgs next = twoPlayers(15);
    next.resultPlayers.resize(1);
    next.resultPlayers[0].totalScore = 42;
    windowManager().showWindow(WindowTag::GameResultPopu, next);
    step();
    EXPECT_EQ(textOf("img_rank_bg_1/text_score"), "42");
    EXPECT_FALSE(shows("img_rank_bg_2")) << "the earlier hand's second row";
    wait(10s);
    EXPECT_TRUE(open(WindowTag::GameResultPopu)) << "the earlier clock would have closed it";
    wait(6s);
    EXPECT_FALSE(open(WindowTag::GameResultPopu));
}

TEST_F(ResultPopups, TheDetailsReplaceTheResultAndListCardsAndTokens) {
    windowManager().showWindow(WindowTag::GameResultPopu, twoPlayers(15));
    wait(1s);
    tap("btn_detail");
    until([&] { return open(WindowTag::ResultDetailPopu) && !open(WindowTag::GameResultPopu); }, "the details");
    wait(1s);
    EXPECT_EQ(closed, 1) << "leaving the result for its details closes it";
    EXPECT_EQ(textOf("view_rank_1/img_make/text_sub_score"), "+15");
    EXPECT_EQ(find("view_rank_1/img_make/view_card").getChildren().size(), 3U);
    EXPECT_EQ(find("view_rank_1/img_special/view_card").getChildren().size(), 2U)
        << "the speto bonus has no picture but keeps its place";
    EXPECT_FALSE(shows("view_rank_2/img_make")) << "the packet has no entry for the user";
    EXPECT_EQ(textOf("view_rank_2/text_score"), "-20");
    EXPECT_FALSE(shows("view_rank_3"));
}

} // namespace
} // namespace dummy
