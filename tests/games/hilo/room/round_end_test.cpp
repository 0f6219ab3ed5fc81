#include "clock_clearance.h"
#include "common/image_number.h"
#include "common/toolkit.h"
#include "core/display.h"
#include "core/image_source.h"
#include "core/res.h"
#include "core/runtime.h"
#include "drive/hilo_robot.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/images.h"
#include "games/hilo/room/board.h"
#include "games/hilo/room/bowl.h"
#include "games/hilo/room/chip_flights.h"
#include "games/hilo/room/history.h"
#include "games/hilo/room/payout.h"
#include "games/hilo/room/popups.h"
#include "games/hilo/room/room_controller.h"
#include "games/hilo/rules/areas.h"
#include "hall/data/user_data.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/text.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>

namespace hilo {
namespace {

using hall::MyUserData;

class HiloRoundEnd : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        robot.sitAtATable();
    }

    GameResultPopu* result() { return hall::windowManager().findWindow<GameResultPopu>(WindowTag::GameResultPopu); }
    const ChipFlights& chips() { return robot.room().chips(); }

    drive::HiloRobot robot{*this};
};

// A bet flies in as chips; at the end the croupier takes the losers, pays the winners, and the user sees what the
// round gave him in the result, whose figure is his net, and hears the win.
TEST_F(HiloRoundEnd, ChipsFlyInAndOutAndTheResultTellsTheNet) {
    server("dice 1 2 3");
    robot.awaitBetting();
    robot.bet(1, "btn_small");  // 100 on small wins 100
    robot.bet(1, "btn_big");    // 100 on big is lost
    robot.bet(1, "btn_point2"); // 100 on the two wins 100
    until([&] { return chips().flying() == 0; }, "the chips landed");
    EXPECT_EQ(chips().chipsIn({14, 1}), 1);
    EXPECT_EQ(chips().chipsIn({14, 2}), 1);
    until([&] { return robot.room().settling(); }, "the result");
    EXPECT_EQ(result(), nullptr) << "not before the bowl is open and the chips are moved";
    until([&] { return robot.room().roundEnd().running(); }, "the payout");
    until([&] { return chips().chipsIn({14, 2}) == 0; }, "the croupier takes the lost stake");
    until([&] { return result() != nullptr; }, "the result");
    EXPECT_EQ(result()->find<common::ImageNumber>("text_result").shownText(), "+100");
    EXPECT_EQ(resultFigure(100), "+100");
    EXPECT_EQ(chips().chipsIn({14, 1}), 0) << "the user took his win";
    EXPECT_THAT(engine().audio().played(), testing::Contains(testing::HasSubstr("audio_win")));
    EXPECT_EQ(robot.agreement(), "");
    // The next round closes it, and a round without a bet opens none.
    robot.awaitBetting();
    EXPECT_EQ(result(), nullptr);
    until([&] { return robot.room().settling(); }, "the next result");
    until([&] { return !robot.room().settling() && !robot.room().roundEnd().running(); }, "the payout");
    EXPECT_EQ(result(), nullptr);
}

// A seat's return is written whole, however large, where the user's chips and the result write short.
TEST_F(HiloRoundEnd, ASeatsReturnIsWrittenInPlainDigits) {
    server("dice 3 3 5");
    robot.awaitBetting();
    for (int i = 0; i < 4; ++i)
        robot.bet(4, "btn_eleven"); // 20000 on eleven, at six to one, brings 140000 back
    const Player* own = nullptr;
    for (const Player* player : robot.room().table().seats.all())
        own = player->isUser() ? player : own;
    ASSERT_NE(own, nullptr);
    const auto& won = own->ui->find("view_win");
    until([&] { return won.isShown(); }, "the user's return");
    // In the return's own digits, one picture a character.
    const core::DrawingBase& figure = won.find("img_number");
    EXPECT_EQ(figure.shownText(), "+140000");
    ASSERT_EQ(figure.getChildren().size(), 7u);
    EXPECT_EQ(dynamic_cast<const ui::Image&>(*figure.getChildren().front()).getFile().file,
              "hilo/room/resultnumber/+.png");
}

// The result's panel is the popup's background: a tap on it puts the result away, and a tap on the table around it,
// where a stray finger lands, leaves it.
TEST_F(HiloRoundEnd, ATapOnTheResultsPanelClosesItAndOneBesideItDoesNot) {
    server("dice 1 2 3");
    robot.awaitBetting();
    robot.bet(1, "btn_small");
    until([&] { return result() != nullptr && !result()->isPlayAnim(); }, "the result");
    const core::Rect panel = result()->find("img_bg").getScreenRect();
    EXPECT_NEAR(panel.width / core::display().layoutScale, 581, 1);
    EXPECT_NEAR(panel.height / core::display().layoutScale, 294, 1);
    EXPECT_EQ(result()->find<ui::Image>("img_bg").getFile().file, "hilo/room/result/bg1.png");
    for (const core::Vec2 beside : {core::Vec2{panel.x / 2, panel.center().y}, core::Vec2{panel.center().x, 4}}) {
        tapAt(beside);
        wait(500ms);
        ASSERT_NE(result(), nullptr) << "a tap beside the panel at " << beside.x << ", " << beside.y;
    }
    tapAt(panel.center());
    until([&] { return result() == nullptr; }, "the result put away");
}

// A win or an even round shows the winning panel and close button, a loss the losing ones; the portrait is cut round
// by the room's own shape, and the amount, short or long, stands whole in the middle of its place.
TEST_F(HiloRoundEnd, TheResultsPicturesFollowTheOutcome) {
    for (const auto& [win, set] : std::vector<std::pair<Chips, std::string>>{
             {0, "1"}, {300, "1"}, {-300, "2"}, {-1000, "2"}, {-1'234'567, "2"}, {987'654'321'000, "1"}}) {
        SCOPED_TRACE(win);
        hall::windowManager().showWindow(WindowTag::GameResultPopu, {.win = win}, hall::WindowStyle::NORMAL);
        until([&] { return result() != nullptr; }, "the result");
        EXPECT_EQ(result()->find<ui::Image>("img_bg").getFile().file, "hilo/room/result/bg" + set + ".png");
        EXPECT_EQ(result()->find<ui::Image>("img_title").getFile().file, "hilo/room/result/title" + set + ".png");
        EXPECT_EQ(result()->find<ui::Image>("btn_close").getFile().file, "hilo/room/result/btn_close" + set + ".png");
        // The title is a band of its own size on the panel's top edge, over a portrait in the result's own frame.
        const core::Rect title = result()->find("img_title").getScreenRect();
        const core::Rect panel = result()->find("img_bg").getScreenRect();
        EXPECT_EQ(result()->find("img_title").getSize(), (core::Size{180, 57}));
        EXPECT_NEAR(title.width / panel.width, 180.f / 581, .01) << "drawn to its size";
        EXPECT_NEAR(title.center().x, panel.center().x, 1);
        EXPECT_TRUE(title.y < panel.y && title.bottom() > panel.y) << "on the panel's top edge";
        EXPECT_EQ(result()->find<ui::Image>("btn_player/img_headbg").getFile().file, "hilo/room/result/head_bg.png");
        EXPECT_EQ(result()->find("btn_player/view_phead").getSize(), (core::Size{94, 94}));
        EXPECT_FALSE(result()->find("btn_player/img_chipbg").isShown()) << "the chip plate under the portrait";
        const auto& head = result()->find("view_phead/img_head");
        ASSERT_FALSE(head.getChildren().empty());
        const auto* shape = dynamic_cast<const ui::Image*>(head.getChildren().front());
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->getFile().file, "hilo/head_mask.png");
        const core::Rect place = result()->find("view_money").getScreenRect();
        const core::Rect figure = result()->find("view_money/text_result").getScreenRect();
        EXPECT_TRUE(figure.x >= place.x - .5f && figure.right() <= place.right() + .5f && figure.y >= place.y - .5f &&
                    figure.bottom() <= place.bottom() + .5f)
            << "out of its place";
        EXPECT_NEAR(figure.center().x, place.center().x, 1) << "off the middle";
        EXPECT_NEAR(figure.center().y, place.center().y, 1) << "off the middle";
        tap("gameResultLayout/btn_close");
        until([&] { return result() == nullptr; }, "the result closed");
    }
}

// The user's stake is written as every amount of the room, five digits whole; what the whole table staked on an area
// is never shown, also once another player stakes there. The bowl opens in the middle of the table.
TEST_F(HiloRoundEnd, AnAreaShowsTheUsersStakeAloneAndTheBowlOpensInTheMiddleOfTheTable) {
    server("dice 1 2 3");
    robot.awaitBetting();
    robot.bet(1, "btn_small");
    const auto mine = [this] { return &robot.room().find<common::ImageNumber>("fig_small/img_chipbg/text_mine"); };
    EXPECT_TRUE(mine()->isShown());
    const Player* other = nullptr;
    for (const Player* player : robot.room().table().seats.all())
        other = !player->isEmpty() && !player->isUser() ? player : other;
    ASSERT_NE(other, nullptr);
    sandboxServer().hall.send(MyUserData().getId(), OtherBet{other->getSeatId(), BetRecord{14, 1, 500}});
    const BetArea* small = nullptr;
    for (const BetArea* area : robot.room().board().areas())
        small = area->area.button == "btn_small" ? area : small;
    ASSERT_NE(small, nullptr);
    until([&] { return small->getAllChip() == 600; }, "the table's stake on small");
    // Nothing in sight on the area says the total: only the user's own stake.
    std::vector<std::string> written;
    const auto read = [&written](const core::DrawingBase& part, auto& self) -> void {
        if (!part.isShown())
            return;
        if (std::string text = part.shownText(); !text.empty())
            written.push_back(text);
        for (const core::DrawingBase* inner : part.getChildren())
            self(*inner, self);
    };
    read(robot.room().find("fig_small"), read);
    EXPECT_THAT(written, testing::Not(testing::Contains("600"))) << "the table's total is never shown";
    EXPECT_THAT(written, testing::Contains("100"));
    // The total is kept in small digits in its own hidden place, from the top.
    const auto& total = robot.room().find<common::ImageNumber>("fig_small/view_allchip/num_allchip");
    EXPECT_EQ(total.shownText(), "600");
    EXPECT_EQ(dynamic_cast<const ui::Image&>(*total.getChildren().front()).getFile().file, "hilo/room/bet/s6.png");
    EXPECT_EQ(total.getUnalignPos().y, 0);
    // Each character of the stake is a picture of the board's own digits, and the figure stands in the middle of its
    // pill.
    for (const auto& [stake, shown] : std::vector<std::pair<Chips, std::string>>{
             {100, "100"}, {2'000, "2000"}, {16'680, "16680"}, {125'000, "125.00k"}, {3'400'000, "3.40m"}}) {
        SCOPED_TRACE(shown);
        const_cast<BetArea&>(*small).setChip(stake);
        EXPECT_EQ(mine()->shownText(), shown);
        std::vector<std::string> pictures;
        for (const core::DrawingBase* glyph : mine()->getChildren())
            pictures.push_back(dynamic_cast<const ui::Image&>(*glyph).getFile().file);
        std::vector<std::string> wanted;
        for (const char glyph : shown)
            wanted.push_back(fmt::format("hilo/room/bet/{}.png", glyph == '.' ? 'p' : glyph));
        EXPECT_EQ(pictures, wanted);
        const core::Rect pill = robot.room().find("fig_small/img_chipbg").getScreenRect();
        const core::Rect figure = mine()->getScreenRect();
        EXPECT_NEAR(figure.center().x, pill.center().x, 1);
        EXPECT_NEAR(figure.center().y, pill.center().y, 1);
        EXPECT_EQ(figure.intersection(pill), figure) << "the figure out of its pill";
    }
    until([&] { return robot.room().bowl().isOpen(); }, "the open bowl");
    const core::Rect bowl = robot.room().find("view_bowl").getScreenRect();
    const core::Rect board = robot.room().find("view_board").getScreenRect();
    EXPECT_NEAR(bowl.center().x, board.x + board.width * 506 / 1010, 2) << "the bowl in the middle of the table";
    EXPECT_GT(bowl.y, board.y) << "the bowl in the middle of the table";
}

// The user's chips on an area are shown as the chips that make up his figure, the dearest on top over the middle of
// the spot where every chip comes to rest, above the table's; they go when the croupier takes them or when they leave
// for the seat.
TEST_F(HiloRoundEnd, TheUsersChipsOnAnAreaMakeUpHisFigureWithTheDearestOnTop) {
    server("dice 6 6 5");
    robot.awaitBetting();
    for (const int chip : {4, 4, 2, 1})
        robot.bet(chip, "btn_small");
    robot.bet(1, "btn_big");
    const Player* other = nullptr;
    for (const Player* player : robot.room().table().seats.all())
        other = !player->isEmpty() && !player->isUser() ? player : other;
    ASSERT_NE(other, nullptr);
    sandboxServer().hall.send(MyUserData().getId(), OtherBet{other->getSeatId(), BetRecord{14, 1, 50'000}});
    const BetArea& small = *robot.room().board().areaOf({14, 1});
    until([&] { return small.getAllChip() > small.getChip(); }, "the other player's bet");
    wait(500ms);
    const core::DrawingBase& fan = robot.room().find("fig_small/view_mine_chips");
    ASSERT_TRUE(fan.isShown());
    Chips sum = 0;
    Chips dearest = 0;
    Chips top = 0;
    for (const core::DrawingBase* chip : fan.getChildren()) {
        ASSERT_TRUE(chip->getName().starts_with("chip_")) << chip->getName();
        top = std::stoll(chip->getName().substr(5));
        sum += top;
        dearest = std::max(dearest, top);
    }
    EXPECT_EQ(sum, small.getChip()) << "the chips in sight add up to the figure";
    EXPECT_EQ(top, dearest) << "the dearest on top";
    const core::Rect spot = robot.room().find("btn_small/view_bet").getScreenRect();
    EXPECT_TRUE(fan.getChildren().back()->getScreenRect().contains(spot.center())) << "over the middle of the spot";
    // His stack goes as the lost chips take off for the croupier, not a second later when the figure goes.
    until([&] { return !fan.isShown(); }, "the lost chips take off");
    EXPECT_FALSE(small.getTaken()) << "his stack stayed until the stake was taken";
    // A won stake's chips leave for the seat; its figure stays until the board clears.
    const core::DrawingBase& won = robot.room().find("fig_big/view_mine_chips");
    EXPECT_TRUE(won.isShown());
    until([&] { return !won.isShown(); }, "the won chips gone to the seat");
    EXPECT_TRUE(robot.room().find("fig_big/img_chipbg").isShown());
}

// The experience that a round gave floats up as a figure that ends in the word, not in a point.
TEST_F(HiloRoundEnd, TheExperienceGainedEndsInTheWordExp) {
    robot.awaitBetting();
    robot.bet(1, "btn_small");
    until("view_addExp/exp_gain");
    const auto& parts = robot.room().find("view_addExp/exp_gain").getChildren();
    ASSERT_FALSE(parts.empty());
    const auto* last = dynamic_cast<const ui::Image*>(parts.back());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getFile(), core::atlas("pintu/expNumber")["exp.png"]);
}

TEST(HiloResultFigure, ShowsASignAndTheMoneyFormat) {
    EXPECT_EQ(resultFigure(0), "+0");
    EXPECT_EQ(resultFigure(-1'234'567), "-1.23m");
    EXPECT_EQ(resultFigure(2'500), "+2500");
    // A loss past the range that a server told is held to it.
    EXPECT_EQ(resultFigure(std::numeric_limits<Chips>::min()), "-9223372036854775807");
}

} // namespace
class HiloOnAScreen : public support::HallTest, public testing::WithParamInterface<engine::PixelSize> {
protected:
    HiloOnAScreen() : HallTest({.engine = {.screen = GetParam()}}) {}

    void SetUp() override { logIn(); }

    drive::HiloRobot robot{*this};
};

// On a taller screen and a wider one as on the usual, the board keeps its shape on the felt between the seats at the
// head of the table and the bar, across the felt's width, and the banner that ends the betting stands in the middle
// of the screen, clear of the user's bar; the round plays out as the sandbox has it.
TEST_P(HiloOnAScreen, TheBoardStandsOnTheFeltAndTheEndOfTheBettingLeavesTheBarInSight) {
    robot.sitAtATable();
    robot.awaitBetting();
    robot.bet(1, "btn_small");
    robot.bet(1, "btn_two6");
    const core::Rect board = find("view_board").getScreenRect();
    const core::Rect felt = find("img_table").getScreenRect();
    const float bar = find("view_bottom").getScreenRect().y;
    EXPECT_FLOAT_EQ(board.width / board.height, 1010.f / 430) << "its shape";
    EXPECT_GE(board.y, find("btn_dealer").getScreenRect().bottom()) << "under the head of the table";
    EXPECT_LE(board.bottom(), bar) << "above the bar";
    EXPECT_GE(board.width, .8f * felt.width) << "across the felt";
    EXPECT_EQ(find("view_figures").getScreenRect(), board);

    until("img_end_tip");
    wait(200ms);
    const core::Rect banner = find("img_end_tip").getScreenRect();
    const core::Rect screen = find("view_corners").getParent()->getScreenRect();
    EXPECT_NEAR(banner.center().x, screen.center().x, 2) << "in the middle";
    EXPECT_NEAR(banner.center().y, screen.center().y, 2) << "in the middle";
    EXPECT_LT(banner.bottom(), bar) << "over the user's bar";
    robot.awaitPaid();
    EXPECT_EQ(robot.agreement(), "");
}

// On a taller screen the felt reaches as deep under the user's bar as on the usual one, so that no bare band lies
// between them, and its rim rises toward the seats at the head of the table, by 48 at most; a screen no taller keeps
// the rim where it is laid out.
TEST_P(HiloOnAScreen, TheFeltReachesUnderTheBarAndItsRimRisesOnATallerScreen) {
    constexpr float kMostRise = 48;
    robot.sitAtATable();
    until([&] { return shows("view_bottom/btn_chip1") && !robot.room().seatsMoving(); }, "the user's bar");
    wait(1s);
    const auto laidOut = ui::SceneLoader::load("view/hilo/roomLayout");
    const core::DrawingBase& designFelt = laidOut->find("img_table");
    const float designTop = designFelt.getPos().y;
    const float designDepth =
        designTop + designFelt.getSize().height - (720 - laidOut->find("view_bottom").getSize().height);
    const core::Rect cloth = find("view_cloth").getScreenRect();
    const float scale = cloth.width / 1280; // the cloth's design width
    const core::Rect felt = find("img_table").getScreenRect();
    EXPECT_NEAR(felt.bottom() - find("view_bottom").getScreenRect().y, designDepth * scale, 1) << "under the bar";
    const float taller = std::max(core::display().height / scale - 720, 0.f) / 2;
    EXPECT_NEAR(cloth.y + designTop * scale - felt.y, std::min(taller, kMostRise) * scale, 1) << "the rim's rise";
}

// The corner buttons keep to the screen's corners, whatever its shape, as the user's bar keeps to its edges.
// The history's panel, drawn in from the screen's right edge, stands below the plates of the seats at the head of the
// table on every screen, and within it.
TEST_P(HiloOnAScreen, TheHistoryPanelStandsBelowTheTopSeats) {
    robot.sitAtATable();
    tap("btn_history");
    until([&] { return robot.room().history().panelOpen(); }, "the panel");
    wait(1s);
    const core::Rect panel = find("view_history/img_historybg").getScreenRect();
    EXPECT_NEAR(panel.right(), core::display().width, 1) << "at the right edge";
    EXPECT_LE(panel.bottom(), core::display().height);
    for (const Player* player : robot.room().table().seats.all()) {
        const int local = player->getLocalSeatId();
        if (local != 1 && local != 2)
            continue;
        const core::Rect plate = player->ui->find("img_chipbg").getScreenRect();
        EXPECT_GE(panel.y, plate.bottom()) << "under the plate of place " << local;
    }
}

TEST_P(HiloOnAScreen, TheCornerButtonsKeepToTheScreensCorners) {
    robot.sitAtATable();
    robot.awaitBetting();
    const float width = find("view_corners").getParent()->getScreenRect().right();
    for (const std::string_view button : {"btn_back", "btn_rule", "btn_chat", "btn_task"})
        EXPECT_LE(find(button).getScreenRect().y, 16) << button;
    EXPECT_LE(find("btn_back").getScreenRect().x, 16);
    EXPECT_GE(find("btn_chat").getScreenRect().right(), width - 16);
    EXPECT_TRUE(find("btn_task").getScreenRect().intersection(find("btn_chat").getScreenRect()).empty());
}

// Repeat is the blue button of the bar, its caption whole in white at 30 in its middle, beside double and clear of the
// chips and of the screen's edge.
TEST_P(HiloOnAScreen, RepeatHoldsItsCaptionWholeAtTheBarsEnd) {
    robot.sitAtATable();
    until("btn_last");
    const auto& repeat = robot.room().find<ui::Button>("btn_last");
    const core::Rect button = repeat.getScreenRect();
    EXPECT_EQ(repeat.getFile().file, "hilo/room/btn_multiple.png");
    EXPECT_EQ(repeat.getSize(), (core::Size{170, 92}));
    EXPECT_NEAR(button.width / find("view_bottom").getScreenRect().height, 170.f / 120, .01) << "drawn to its size";
    const auto& title = repeat.find<ui::Text>("btn_title");
    EXPECT_EQ(title.getText(), "แทงเท่าเดิม");
    const engine::TextStyle& style = title.getRes<core::ResText>().getStyle();
    EXPECT_EQ(style.fontSize, 30);
    EXPECT_EQ(style.color, (base::Color{255, 255, 255}));
    const core::Rect caption = title.getScreenRect();
    EXPECT_NEAR(caption.center().x, button.center().x, 1) << "in its middle";
    EXPECT_LE(title.getTextSize().width, title.getSize().width) << "the caption cut";
    EXPECT_LE(title.getSize().width, repeat.getSize().width - 16) << "the caption to the button's edges";
    const core::Rect bar = find("view_bottom").getScreenRect();
    EXPECT_TRUE(button.x >= bar.x && button.right() <= bar.right() && button.y >= bar.y &&
                button.bottom() <= bar.bottom() + .5f)
        << "out of the bar";
    EXPECT_TRUE(button.intersection(find("btn_double").getScreenRect()).empty()) << "over double";
    EXPECT_TRUE(find("btn_double").getScreenRect().intersection(find("btn_chip4").getScreenRect()).empty())
        << "double over the dearest chip";
}

// However wide the bar, its chips stand evenly spaced between the shop's button and the resend buttons.
TEST_P(HiloOnAScreen, TheChipsSpreadEvenlyAlongTheBar) {
    robot.sitAtATable();
    until("btn_addChip");
    std::vector<core::Rect> row{find("btn_addChip").getScreenRect()};
    for (const char* chip : {"btn_chip1", "btn_chip2", "btn_chip3", "btn_chip4"})
        row.push_back(find(chip).getScreenRect());
    row.push_back(find("btn_double").getScreenRect());
    const float gap = row[1].x - row[0].right();
    EXPECT_GT(gap, 0);
    for (std::size_t index = 1; index < row.size(); ++index)
        EXPECT_NEAR(row[index].x - row[index - 1].right(), gap, 1) << "before place " << index;
}

// Each area tells what it wins on and pays, and holds the user's stake, all large enough to read on
// any of the screens: not under 13 pixels as drawn. Every figure lies inside its area's border, and the stake's pill
// clear of the gold rim and its round corners too; the stakes lie clear of the spot where the chips rest and of the
// multiple, so neither hides the other.
TEST_P(HiloOnAScreen, EveryAreaReadsAtAGlanceWithItsStakesClearOfItsChips) {
    robot.sitAtATable();
    robot.awaitBetting();
    const float pixels = core::display().layoutScale;
    float smallest = 1000;
    std::string smallestLabel;
    // The widest figure of a stake written whole, and the widest multiple stamped on every area as on a won one.
    for (const BetArea* shown : robot.room().board().areas()) {
        auto& area = const_cast<BetArea&>(*shown);
        area.setChip(99'999);
        area.setWintimes(10);
    }
    wait(500ms);
    // The chips lie in the screen's own units, as the areas do.
    const core::Size chip = ui::Image(core::atlas("pintu/hilo_chip")["5000.png"]).getSize();
    for (const BetArea* shown : robot.room().board().areas()) {
        const BetArea& area = *shown;
        const std::string name(area.area.button.substr(std::string_view("btn_").size()));
        SCOPED_TRACE(name);
        const core::DrawingBase& button = find(area.area.button);
        const core::Rect box = button.getScreenRect();
        const float unit = box.width / button.getSize().width;
        const float border = 2 * unit;
        const core::Rect inside{box.x + border, box.y + border, box.width - 2 * border, box.height - 2 * border};
        // A chip comes to rest with its middle anywhere in the spot, so it reaches half its size beyond it, and in a
        // spot smaller than itself as far again as the spot falls short of it.
        const core::Rect spot = find(std::string(area.area.button) + "/view_bet").getScreenRect();
        const float reachX = std::max(spot.width / 2, chip.width - spot.width / 2);
        const float reachY = std::max(spot.height / 2, chip.height - spot.height / 2);
        const core::Vec2 middle = spot.center();
        const core::Rect chips{middle.x - reachX, middle.y - reachY, 2 * reachX, 2 * reachY};
        const auto within = [](const core::Rect& rect, const core::Rect& frame) {
            constexpr float kSlack = .5F;
            return rect.x >= frame.x - kSlack && rect.y >= frame.y - kSlack && rect.right() <= frame.right() + kSlack &&
                   rect.bottom() <= frame.bottom() + kSlack;
        };
        const auto show = [](const core::Rect& rect) {
            return fmt::format("{} {} {}x{}", rect.x, rect.y, rect.width, rect.height);
        };

        const core::DrawingBase& figures = find("view_figures/fig_" + name);
        std::vector<std::pair<std::string, core::Rect>> labels;
        for (const char* label : {"text_name", "text_rate"}) {
            const auto* text = dynamic_cast<const ui::Text*>(figures.findChildByName(label));
            if (!text)
                continue;
            // The stamped multiple stands in for the printed rate, in its place.
            if (std::string_view(label) == "text_rate") {
                EXPECT_FALSE(text->isShown()) << "the printed rate under the multiple";
                continue;
            }
            ASSERT_TRUE(text->isShown()) << label;
            const float drawn = text->getRes<core::ResText>().getStyle().fontSize * pixels;
            if (drawn < smallest) {
                smallest = drawn;
                smallestLabel = name + "/" + label + " \"" + text->getText() + "\"";
            }
            // The letters' own height is the font's, in the middle of the line.
            const core::Rect line = text->getScreenRect();
            const float letters =
                text->getRes<core::ResText>().getStyle().fontSize * line.height / text->getSize().height;
            labels.emplace_back(label, core::Rect{line.x, line.y + (line.height - letters) / 2, line.width, letters});
        }
        const auto& times = figures.find<ui::Image>("img_times");
        ASSERT_TRUE(times.isShown());
        EXPECT_EQ(times.getFile().file, "hilo/room/winx10.png");
        labels.emplace_back("img_times", times.getScreenRect());
        const core::DrawingBase& pill = figures.find("img_chipbg");
        const core::Rect pillRect = pill.getScreenRect();
        labels.emplace_back("img_chipbg", pillRect);
        // The figure fills its pill but for a margin, and its digits stay large enough to read.
        const core::Rect figure = figures.find("img_chipbg/text_mine").getScreenRect();
        EXPECT_TRUE(within(figure, pillRect)) << "the stake's figure out of its pill";
        EXPECT_GE(pillRect.width - figure.width, 8 * unit) << "the stake's figure edge to edge in its pill";
        EXPECT_GE(figure.height, 13) << "the stake's digits too small to read";
        // The area's plate lies 2 in from its edge under a rim of 2, and its corners are rounds of 14: the pill, round
        // at its ends, keeps as far again clear of the rim, also where it passes a corner.
        const float rim = 4 * unit;
        const float clear = 4 * unit;
        const core::Rect plate{box.x + rim, box.y + rim, box.width - 2 * rim, box.height - 2 * rim};
        const core::Rect keep{plate.x + clear, plate.y + clear, plate.width - 2 * clear, plate.height - 2 * clear};
        EXPECT_TRUE(within(pillRect, keep))
            << "the stake's pill on its area's rim: " << show(pillRect) << " in " << show(plate);
        const float round = pillRect.height / 2;
        const float corner = 12 * unit;
        for (const float x : {pillRect.x + round, pillRect.right() - round}) {
            for (const float y : {pillRect.y + round, pillRect.bottom() - round}) {
                const float cx = std::clamp(x, plate.x + corner, plate.right() - corner);
                const float cy = std::clamp(y, plate.y + corner, plate.bottom() - corner);
                if (cx == x || cy == y)
                    continue; // along a straight side, which the rim's own test covers
                EXPECT_LE(std::hypot(x - cx, y - cy) + round, corner - clear + .5f)
                    << "the stake's pill on a round corner of its area: " << show(pillRect);
            }
        }
        for (const auto& [label, rect] : labels)
            EXPECT_TRUE(within(rect, inside))
                << label << " out of its area's border: " << show(rect) << " in " << show(inside);
        EXPECT_TRUE(within(chips, inside))
            << "a chip at rest over the area's border: " << show(chips) << " in " << show(inside);
        const auto rectOf = [&labels](const std::string& label) {
            const auto found = std::ranges::find(labels, label, &decltype(labels)::value_type::first);
            return found == labels.end() ? core::Rect{} : found->second;
        };
        EXPECT_TRUE(rectOf("img_times").intersection(rectOf("text_name")).empty()) << "the multiple over the name";
        for (const auto& [label, rect] : labels) {
            EXPECT_TRUE(rect.intersection(chips).empty())
                << label << " over the chips: " << show(rect) << " " << show(chips);
            if (label != "img_chipbg") {
                EXPECT_TRUE(rect.intersection(pillRect).empty()) << label << " under the stake's pill";
            }
        }
    }
    EXPECT_GE(smallest, 13) << smallestLabel;
}

// Every multiple that the dice can pay on an area is stamped as its own picture: it drops onto the area from three
// times its size, about its middle. A multiple of one shows nothing over the printed rate.
TEST_P(HiloOnAScreen, AWonMultipleIsStampedAsItsPicture) {
    robot.sitAtATable();
    robot.awaitBetting();
    std::set<int> multiples;
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            for (int c = 1; c <= 6; ++c) {
                const std::vector<AreaId> winners = calPoint({a, b, c});
                for (const Area& area : kAreas) {
                    if (const int listed = timesListed(winners, area.id))
                        multiples.insert(listed * area.multiple);
                }
            }
        }
    }
    auto& area = const_cast<BetArea&>(*robot.room().board().areaOf({15, 2}));
    const auto& times = robot.room().find<ui::Image>("fig_point2/img_times");
    const core::Rect place = robot.room().find("fig_point2").getScreenRect();
    for (const int multiple : multiples) {
        SCOPED_TRACE(multiple);
        area.setWintimes(multiple);
        if (multiple <= 1) {
            EXPECT_FALSE(times.isShown());
            EXPECT_TRUE(robot.room().find("fig_point2/text_rate").isShown());
            continue;
        }
        const std::string picture = fmt::format("hilo/room/winx{}.png", multiple);
        EXPECT_TRUE(core::runtime().engine().images().exists(picture)) << picture;
        EXPECT_EQ(times.getFile().file, picture);
        EXPECT_TRUE(times.getVisible());
        EXPECT_FALSE(robot.room().find("fig_point2/text_rate").getVisible());
        const core::Rect dropping = times.getScreenRect();
        wait(250ms);
        const core::Rect landed = times.getScreenRect();
        EXPECT_NEAR(dropping.width, 3 * landed.width, 1) << "it drops from three times its size";
        EXPECT_NEAR(dropping.center().x, landed.center().x, 1) << "about its middle";
        EXPECT_TRUE(landed.x >= place.x && landed.right() <= place.right() + .5f && landed.y >= place.y &&
                    landed.bottom() <= place.bottom() + .5f);
    }
    EXPECT_THAT(multiples, testing::IsSupersetOf({2, 3, 4, 5, 6, 10}));
}

// The croupier's tray of props hangs under the middle of her on any screen, and its seven props keep their places
// round the ring, every one on the tray.
TEST_P(HiloOnAScreen, TheCroupiersTrayHangsUnderHerWithItsPropsInPlaceOnIt) {
    robot.sitAtATable();
    tap("btn_dealer");
    until("dealer_pros_popu/dealer_bg");
    wait(300ms);
    const core::DrawingBase& bg = find("dealer_pros_popu/dealer_bg");
    const core::Rect tray = bg.getScreenRect();
    EXPECT_NEAR(tray.center().x, find("btn_dealer").getScreenRect().center().x, 2) << "under her";
    EXPECT_EQ(bg.getSize(), core::Size(354, 206));
    const float scale = tray.width / bg.getSize().width;
    constexpr std::array<core::Vec2, 7> kCorners{
        {{4, 5}, {28, 68}, {76, 114}, {144, 133}, {212, 114}, {262, 68}, {282, 5}}};
    for (int button = 1; button <= 7; ++button) {
        const core::Rect prop = find(fmt::format("dealer_pros_popu/dealer_pros_btn{}", button)).getScreenRect();
        const core::Vec2 corner = kCorners[button - 1];
        EXPECT_NEAR(prop.x, tray.x + corner.x * scale, 1) << "prop " << button;
        EXPECT_NEAR(prop.y, tray.y + corner.y * scale, 1) << "prop " << button;
        EXPECT_NEAR(prop.width, 66 * scale, 1) << "prop " << button;
        EXPECT_EQ(prop.intersection(tray), prop) << "prop " << button << " off the tray";
    }
}

// The seats round the table stand at their places about its middle, whatever the screen's shape, and no seat's name
// plate or gift lies over another's portrait.
TEST_P(HiloOnAScreen, TheSeatsStandAtTheirPlacesClearOfEachOther) {
    // By place: x on the cloth, y from the middle of the table. The user's own, 5, is in the bar.
    constexpr std::array<core::Vec2, SEAT_COUNT> kPlaces{
        {{786, -355}, {948, -355}, {1177, -186}, {1177, -26}, {}, {2, -26}, {2, -186}, {232, -355}, {394, -355}}};
    robot.sitAtATable();
    robot.awaitBetting();
    wait(500ms);
    const core::Rect cloth = find("view_cloth").getScreenRect();
    const float scale = cloth.width / 1280; // the cloth's design width
    const auto seats = robot.room().table().seats.all();
    for (const Player* player : seats) {
        const int local = player->getLocalSeatId();
        if (local == MY_LOCAL_SEAT_ID) {
            // Drawn larger about its middle, the user's own stands 5 above his nick at the bar's left.
            const core::Rect own = player->ui->getScreenRect();
            const core::Rect drawn = player->ui->find("btn_player").getScreenRect();
            EXPECT_NEAR(own.x, 40 * scale, 1) << "the user's own";
            EXPECT_NEAR(own.y, find("view_bottom/text_nick").getScreenRect().y - 5 * scale, 1) << "the user's own";
            EXPECT_LE(drawn.right(), find("view_bottom/text_nick").getScreenRect().x) << "over his nick";
            EXPECT_LE(drawn.bottom(), core::display().height) << "below the screen";
            const auto& nick = dynamic_cast<const ui::Text&>(find("view_bottom/text_nick"));
            EXPECT_EQ(nick.getStyle().fontSize, 30);
            EXPECT_FALSE(nick.runsOutOfBox()) << nick.getText();
            EXPECT_LE(nick.getScreenRect().bottom(), find("view_bottom/view_chipnumber").getScreenRect().y)
                << "on his chips";
            continue;
        }
        const core::Rect seat = player->ui->find("btn_player").getScreenRect();
        EXPECT_NEAR(seat.x, cloth.x + kPlaces[local - 1].x * scale, 1) << "place " << local;
        EXPECT_NEAR(seat.y, cloth.center().y + kPlaces[local - 1].y * scale, 1) << "place " << local;
        for (const Player* other : seats) {
            if (other == player)
                continue;
            const core::Rect ring = other->ui->find("img_headbg").getScreenRect();
            for (const char* part : {"img_chipbg", "btn_gift"})
                EXPECT_TRUE(player->ui->find(part).getScreenRect().intersection(ring).empty())
                    << part << " of place " << local << " over place " << other->getLocalSeatId();
        }
    }
}

// A screen taller than the table leaves a band above the top seats, which keep their distance from the table's
// middle: lanterns drift there, across the screen and down to the seats' heads; a band too low for them shows none.
TEST_P(HiloOnAScreen, TheBandAboveTheTopSeatsHoldsLanternsWhenTheScreenIsTaller) {
    robot.sitAtATable();
    robot.awaitBetting();
    const float scale = core::display().layoutScale;
    float band = core::display().height;
    for (const Player* player : robot.room().table().seats.all())
        band = std::min(band, player->ui->find("btn_player").getScreenRect().y);
    const core::DrawingBase& sky = robot.room().find("img_sky");
    EXPECT_EQ(sky.isShown(), band >= 60 * scale) << "a band of " << band / scale;
    if (!sky.isShown())
        return;
    const core::Rect drawn = sky.getScreenRect();
    EXPECT_NEAR(drawn.bottom(), band - 5 * scale, 1) << "down to the seats' heads";
    EXPECT_NEAR(drawn.center().x, core::display().width / 2, 1) << "across the screen";
}

// A round's return stands over its seat's portrait 61 across and 9 down from the seat's corner, as wide as its
// figures; on the right edge it ends 25 before that place instead, toward the board. It is drawn over the gift.
TEST_P(HiloOnAScreen, ARoundsReturnStandsOverItsSeatTowardTheBoard) {
    server("dice 2 2 4");
    robot.sitAtATable();
    robot.awaitBetting();
    robot.bet(1, "btn_big");
    robot.awaitPaid();
    const Player* own = nullptr;
    for (const Player* player : robot.room().table().seats.all()) {
        const int local = player->getLocalSeatId();
        SCOPED_TRACE(local);
        own = player->isUser() ? player : own;
        const core::DrawingBase& seat = *player->ui;
        const core::Rect at = seat.getScreenRect();
        const float scale = at.width / 100; // the seat's design width, larger in the bar
        const auto& win = seat.find("view_win");
        const core::Rect label = win.getScreenRect();
        EXPECT_NEAR(label.y, at.y + 9 * scale, 1);
        if (local == 3 || local == 4)
            EXPECT_NEAR(label.right(), at.x + (61 - 25) * scale, 1);
        else
            EXPECT_NEAR(label.x, at.x + 61 * scale, 1);
        const auto layers = seat.getChildren();
        EXPECT_GT(std::ranges::find(layers, &win), std::ranges::find(layers, &seat.find("btn_gift")))
            << "under the gift";
    }
    ASSERT_NE(own, nullptr);
    const auto& won = own->ui->find("view_win");
    until([&] { return won.isShown(); }, "the user's return");
    EXPECT_EQ(won.find("img_number").shownText(), "+" + std::to_string(own->getWin().value_or(0)));
    EXPECT_NEAR(won.getSize().width, won.find("img_number").getSize().width, 1) << "wider than its figures";
    const auto& nick = dynamic_cast<const ui::Text&>(find("view_bottom/text_nick"));
    EXPECT_TRUE(won.getScreenRect().intersection(nick.getScreenRect()).empty()) << "over his nick";
    EXPECT_GE(nick.getScreenRect().x - won.getScreenRect().right(), 16) << "read as one line with his nick";
    EXPECT_NEAR(nick.getPos().x + nick.getSize().width, 360, 1) << "ends where it always does";
}

// The betting clock stands 225 above the middle of the table, 800 across it, in a place of its own on the board, and
// keeps clear of the seats, whose name plates ride over their portraits' foot along the top; the croupier's thanks
// stands at her side, clear of the seats, the clock and the tip's price, and above the board.
TEST_P(HiloOnAScreen, TheClockAndTheThanksKeepClearOfTheSeatsAtTheHead) {
    constexpr float kBubbleTail = 12;
    robot.sitAtATable();
    robot.awaitBetting();
    tap("btn_send_chips_to_dealer");
    until("img_dealer_bubble");
    const core::Rect cloth = find("view_cloth").getScreenRect();
    const float scale = cloth.width / 1280; // the cloth's design width
    const core::Rect clock = find("view_clock").getScreenRect();
    EXPECT_NEAR(clock.x, cloth.x + 800 * scale, 1);
    EXPECT_NEAR(clock.y, cloth.center().y - 225 * scale, 1);
    EXPECT_NEAR(clock.width, 120 * scale, 1);
    EXPECT_THAT(boardPartsUnder(robot.room().root(), clock), testing::IsEmpty()) << "the bets under the clock";
    // The bubble's body, right of the tail that points at her.
    const core::DrawingBase& bubble = find("img_dealer_bubble");
    const core::Rect drawn = bubble.getScreenRect();
    const float tail = kBubbleTail * drawn.width / bubble.getSize().width;
    const core::Rect thanks{drawn.x + tail, drawn.y, drawn.width - tail, drawn.height};
    const core::Rect croupier = find("btn_dealer").getScreenRect();
    EXPECT_GT(drawn.right(), croupier.right()) << "beside her";
    EXPECT_LT(drawn.x, croupier.right()) << "at her side";
    for (const Player* player : robot.room().table().seats.all()) {
        for (const char* part : {"view_phead", "img_chipbg", "btn_gift"}) {
            const core::Rect seat = player->ui->find(part).getScreenRect();
            EXPECT_TRUE(seat.intersection(clock).empty()) << "the clock on place " << player->getLocalSeatId();
            EXPECT_TRUE(seat.intersection(thanks).empty()) << "the thanks on place " << player->getLocalSeatId();
        }
    }
    EXPECT_TRUE(clock.intersection(thanks).empty()) << "the thanks on the clock";
    EXPECT_TRUE(find("img_tip_price").getScreenRect().intersection(thanks).empty()) << "the thanks on the tip's price";
    EXPECT_LE(thanks.bottom(), find("view_board").getScreenRect().y) << "the thanks on the board";
}

INSTANTIATE_TEST_SUITE_P(Sizes, HiloOnAScreen,
                         testing::Values(engine::PixelSize{1280, 720}, engine::PixelSize{1024, 768},
                                         engine::PixelSize{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace hilo
