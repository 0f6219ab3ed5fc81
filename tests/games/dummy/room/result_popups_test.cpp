#include "core/dict.h"
#include "core/event_dispatcher.h"
#include "games/dummy/room/popups.h"
#include "hall/data/images.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"
#include "support/hall_test.h"
#include "ui/image.h"
#include "ui/mask.h"
#include "ui/text.h"

#include <memory>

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

// The loading and tips rows are in force while the room lives, though the room itself opens neither; the tips show
// the beginners' words in the beginners' room only.
TEST_F(ResultPopups, TheRoomRegistersItsLoadingAndTipsRows) {
    EXPECT_TRUE(windowManager().isLinked(WindowTag::RoomLoadingPopu));
    windowManager().showWindow(WindowTag::RoomLoadingPopu);
    wait(1s);
    EXPECT_TRUE(shows("loadingLayout/view_loading"));
    EXPECT_TRUE(find("loadingLayout/img_loading").hasProp(RoomLoadingPopu::kSpinSlot)) << "its light turns";
    windowManager().closeWindowByTag(WindowTag::RoomLoadingPopu, true);

    for (const auto& [level, kind] : {std::pair{101, "primary"}, {102, "normal"}, {101, "primary"}}) {
        windowManager().showWindow(WindowTag::DummyRoomTipsPopu, {.gameLevel = level});
        wait(1s);
        EXPECT_EQ(dynamic_cast<ui::Image&>(find("dummyRoomTipsLayout/img_title")).getFile().file,
                  std::string("dummy/room/roomLevelTips/") + kind + "_title.png")
            << level;
        EXPECT_EQ(dynamic_cast<ui::Image&>(find("dummyRoomTipsLayout/img_content")).getFile().file,
                  std::string("dummy/room/roomLevelTips/") + kind + "_content.png")
            << level;
    }
    auto* tips = windowManager().findWindow<DummyRoomTipsPopu>(WindowTag::DummyRoomTipsPopu);
    ASSERT_NE(tips, nullptr);
    tap("check_notip");
    EXPECT_TRUE(tips->noMoreTips());
    tap("btn_iknow");
    wait(1s);
    EXPECT_FALSE(open(WindowTag::DummyRoomTipsPopu));
}

// Each tap of the box keeps the choice at once, under the kind of room the tip is for: ticked is not to show it again,
// and ticked and cleared again shows it next time.
TEST_F(ResultPopups, TheTipsRememberNotToShowAgainForTheirKindOfRoom) {
    const auto stored = [](const std::string& field) {
        core::Dict dict("DummyRoomTipsPopu");
        dict.load();
        return dict.getString(field);
    };
    windowManager().showWindow(WindowTag::DummyRoomTipsPopu, {.gameLevel = 101});
    wait(1s);
    tap("check_notip");
    EXPECT_EQ(stored("isShowPrimary"), "false");
    EXPECT_EQ(stored("isShowNormal"), "");
    tap("check_notip");
    EXPECT_EQ(stored("isShowPrimary"), "true");
    windowManager().closeWindowByTag(WindowTag::DummyRoomTipsPopu, true);
    wait(1s);

    windowManager().showWindow(WindowTag::DummyRoomTipsPopu, {.gameLevel = 103});
    wait(1s);
    tap("check_notip");
    EXPECT_EQ(stored("isShowNormal"), "false");
    EXPECT_EQ(stored("isShowPrimary"), "true");
}

// A reply without a level opens the beginners' tips and reads their choice, the one that their box saves.
TEST_F(ResultPopups, TheTipsOpenUnlessTheirLevelWasToldNotTo) {
    ASSERT_TRUE(tipsAfterLogin(103));
    EXPECT_EQ(tipsAfterLogin(103)->gameLevel, 103);
    ASSERT_TRUE(tipsAfterLogin(std::nullopt));
    const int level = tipsAfterLogin(std::nullopt)->gameLevel;
    EXPECT_EQ(level, 101);

    windowManager().showWindow(WindowTag::DummyRoomTipsPopu, {.gameLevel = level});
    wait(1s);
    tap("check_notip");
    windowManager().closeWindowByTag(WindowTag::DummyRoomTipsPopu, true);
    wait(1s);
    EXPECT_FALSE(tipsAfterLogin(std::nullopt));
    EXPECT_FALSE(tipsAfterLogin(101));
    EXPECT_TRUE(tipsAfterLogin(103)) << "the other rooms' choice is their own";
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

// A portrait that is not on the device yet shows the default face and comes in when its download arrives; a row
// filled again for the next hand leaves the old portrait behind.
TEST_F(ResultPopups, APortraitStillBeingFetchedComesInWhenItArrives) {
    GameResultArgs args = twoPlayers(15);
    auto head = std::make_shared<hall::HeadData>();
    head->setSex(hall::Sex::Male).setHeadUrl(sandboxServer().files.url("images/sandbox/gifts/rose.png"));
    args.resultPlayers[1].head = head;
    int fetched = 0;
    core::listen<hall::message::DownloadImage>(room, [&fetched](const hall::message::DownloadImage&) { ++fetched; });
    windowManager().showWindow(WindowTag::GameResultPopu, std::move(args));
    const auto face = [this] { return dynamic_cast<ui::Mask&>(find("img_rank_bg_1/img_head")).getFile().file; };
    EXPECT_EQ(fetched, 1);
    until([&] { return shows("img_rank_bg_1/img_head") && face().starts_with("head_images/"); }, "the portrait");

    GameResultArgs next = twoPlayers(15);
    auto other = std::make_shared<hall::HeadData>();
    other->setSex(hall::Sex::Female).setHeadUrl("");
    next.resultPlayers[1].head = other;
    windowManager().showWindow(WindowTag::GameResultPopu, std::move(next));
    step();
    EXPECT_EQ(face(), "common/female.png");
    head->setSex(hall::Sex::Male);
    step();
    EXPECT_EQ(face(), "common/female.png") << "the old portrait's binding outlived its row";
}

// A loss reads in red and a gain in green, each in its own colour rather than a tint of the layout's.
TEST_F(ResultPopups, TheChipsWonAndLostTakeTheirOwnColours) {
    windowManager().showWindow(WindowTag::GameResultPopu, twoPlayers(15));
    wait(1s);
    const auto colourOf = [this](const std::string& path) {
        return dynamic_cast<ui::Text&>(find(path)).getStyle().color;
    };
    EXPECT_EQ(colourOf("img_rank_bg_1/text_chip"), core::Color::hex(0x9af072));
    EXPECT_EQ(colourOf("img_rank_bg_2/text_chip"), core::Color::hex(0xff8577));
    EXPECT_EQ(find("img_rank_bg_2/text_chip").getColor(), core::Color::hex(0xffffff)) << "no tint over it";
}

// The panel is clear, yet only a touch beside it closes the result.
TEST_F(ResultPopups, ATouchBesideTheResultClosesItAndOneOnItDoesNot) {
    windowManager().showWindow(WindowTag::GameResultPopu, twoPlayers(15));
    wait(1s);
    tapAt({640, 600}); // on the panel, below the buttons that have risen to the second row
    wait(500ms);
    EXPECT_TRUE(open(WindowTag::GameResultPopu));
    tapAt({60, 360});
    until([&] { return !open(WindowTag::GameResultPopu); }, "the result to close");
    EXPECT_EQ(closed, 1);
}

// The buttons rise into the place of the missing rows, and the backing behind the rows ends with the last one shown,
// so that nothing of the table shows between the rows nor a dark band below them.
TEST_F(ResultPopups, TheButtonsRiseIntoThePlaceOfTheMissingRows) {
    windowManager().showWindow(WindowTag::GameResultPopu, twoPlayers(15));
    wait(1s);
    const auto* result = windowManager().containsWindowByTag(WindowTag::GameResultPopu);
    EXPECT_NEAR(result->find("view_bottom").getScreenRect().y, result->find("img_rank_bg_3").getScreenRect().y, 10);
    const core::Rect backing = result->find("img_rows_bg").getScreenRect();
    const core::Rect first = result->find("img_rank_bg_1").getScreenRect();
    const core::Rect second = result->find("img_rank_bg_2").getScreenRect();
    EXPECT_TRUE(result->find("img_rows_bg").getVisible());
    EXPECT_LE(backing.y, first.y);
    EXPECT_GE(backing.bottom(), second.bottom());
    EXPECT_LT(backing.bottom(), second.bottom() + 10);
    EXPECT_LE(backing.x, first.x);
    EXPECT_GE(backing.right(), first.right());
}

// Risen into the place of the missing rows, "เล่นต่อ" still takes the touch: the player goes on to the next hand.
TEST_F(ResultPopups, TheRisenGoOnButtonSaysReadyAndCloses) {
    GameResultArgs args = twoPlayers(15);
    int wentOn = 0;
    args.onGoOn = {room, [&] { ++wentOn; }};
    windowManager().showWindow(WindowTag::GameResultPopu, std::move(args));
    wait(1s);
    tap("gameResultLayout/btn_go_on");
    until([&] { return !open(WindowTag::GameResultPopu); }, "the result to close");
    EXPECT_EQ(wentOn, 1);
    EXPECT_EQ(closed, 1);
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

// Four players fill the four quarters in reading order, best first.
TEST_F(ResultPopups, TheDetailsGiveEachPlayerAQuarterInTheOrderOfTheirTotals) {
    GameResultArgs args = twoPlayers(15);
    args.resultPlayers.push_back({.uid = 9, .seatId = 2, .localSeatId = 2, .nick = "ก้อง", .totalScore = 30});
    args.resultPlayers.push_back({.uid = 10, .seatId = 4, .localSeatId = 4, .nick = "ยาย", .totalScore = -90});
    windowManager().showWindow(WindowTag::ResultDetailPopu, args);
    wait(1s);
    std::vector<std::string> nicks;
    for (int quarter = 1; quarter <= 4; ++quarter)
        nicks.push_back(textOf("view_rank_" + std::to_string(quarter) + "/text_nick"));
    EXPECT_EQ(nicks, (std::vector<std::string>{"ต้นข้าว", "ก้อง", "มะลิ", "ยาย"}));
    const auto at = [this](int quarter) { return find("view_rank_" + std::to_string(quarter)).getScreenRect(); };
    EXPECT_GT(at(2).x, at(1).x + at(1).width - 1) << "the second beside the first";
    EXPECT_NEAR(at(2).y, at(1).y, 1);
    EXPECT_NEAR(at(3).x, at(1).x, 1);
    EXPECT_GT(at(3).y, at(1).y + at(1).height - 1) << "the third below the first";
    EXPECT_TRUE(shows("view_rank_3/img_stripe")) << "the user's quarter";
    EXPECT_FALSE(shows("view_rank_2/img_stripe"));
}

// The sheet fills the screen's height, so the margin beside it holds the way back.
TEST_F(ResultPopups, TheDetailsCloseFromTheButtonBesideTheSheet) {
    windowManager().showWindow(WindowTag::ResultDetailPopu, twoPlayers(15));
    wait(1s);
    const core::Rect button = find("resultDetailLayout/btn_close").getScreenRect();
    const core::Rect sheet = find("img_popuBg").getScreenRect();
    EXPECT_GE(button.x, sheet.x + sheet.width) << "clear of the sheet";
    tap("resultDetailLayout/btn_close");
    wait(1s);
    EXPECT_FALSE(open(WindowTag::ResultDetailPopu));
}

} // namespace
} // namespace dummy
