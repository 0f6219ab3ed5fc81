#include "strings/hilo/room.h"

#include "base/log.h"
#include "common/image_number.h"
#include "common/toolkit.h"
#include "core/display.h"
#include "core/image_source.h"
#include "dice_places.h"
#include "drive/hilo_robot.h"
#include "drive/scene.h"
#include "engine/audio.h"
#include "engine/io.h"
#include "games/hilo/protocol/requests.h"
#include "games/hilo/room/board.h"
#include "games/hilo/room/bowl.h"
#include "games/hilo/room/history.h"
#include "games/hilo/room/popups.h"
#include "games/hilo/room/room_controller.h"
#include "games/hilo/room/room_parts.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/socket_mgr.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "phone/native_protocol.h"
#include "sandbox/hilo/hilo_table.h"
#include "sandbox/server.h"
#include "sandbox/table/tables.h"
#include "screens/popups/room_player_info_popu.h"
#include "strings/phrases.h"
#include "strings/table.h"
#include "support/hall_test.h"
#include "table/entry.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace hilo {
namespace {

using hall::MyUserData;

class HiloEntry : public support::HallTest {};

class HiloRoom : public support::HallTest {
protected:
    explicit HiloRoom(std::uint64_t seed = 1) : HallTest({.engine = {.seed = seed}}) {}

    void SetUp() override {
        logIn();
        robot.sitAtATable();
    }

    const BetArea& area(AreaId id) { return *robot.room().board().areaOf(id); }

    drive::HiloRobot robot{*this};
};

TEST_F(HiloRoom, ATappedBetIsPaidByTheBoardAndTheTableEqualsTheSandbox) {
    EXPECT_EQ(MyUserData().getMoney(), sandboxServer().wallet.balance(MyUserData().getId()));
    for (int round = 0; round < 3; ++round) {
        server(round == 1 ? "dice 6 6 5" : "dice 1 2 3");
        robot.awaitBetting();
        robot.bet(1, "btn_small");
        robot.bet(1, "btn_point1");
        EXPECT_EQ(robot.agreement(), "") << "betting, round " << round;
        robot.awaitPaid();
        // The seat shows what came back: 200 from each winning bet of 100, nothing when both lost.
        EXPECT_TRUE(area({14, round == 1 ? 2 : 1}).getLighted());
        EXPECT_EQ(robot.agreement(), "") << "paid, round " << round;
        const Player& me = *robot.room().table().seats.getMyPlayer();
        until([&] { return me.getWin().has_value(); }, "the round told");
        EXPECT_EQ(me.getWin(), round == 1 ? 0 : 400) << round;
    }
    EXPECT_THAT(engine().audio().played(), testing::Contains(testing::HasSubstr("hilo_shake")));
    EXPECT_THAT(engine().audio().played(), testing::Contains(testing::HasSubstr("hilo_open")));
}

// The clock counts down by its periods of 50 ms; over the last five seconds it warns at each and every period shows
// the next of its four shaking faces.
TEST_F(HiloRoom, TheClockCountsTheBettingTimeDownAndShakesOverItsLastSeconds) {
    robot.awaitBetting();
    const auto& digits = robot.room().find<common::ImageNumber>("view_clock/text_clock");
    const auto face = [&] {
        for (int each = 0; each <= 4; ++each) {
            if (robot.room().find("view_clock/img_clock" + std::to_string(each)).getVisible())
                return each;
        }
        return -1;
    };
    until([&] { return digits.shownText() == "15"; }, "a round's whole betting time");
    EXPECT_EQ(face(), 0);
    const auto warnings = [&] {
        return std::ranges::count_if(engine().audio().played(),
                                     [](const std::string& sound) { return sound.find("timewarning") != sound.npos; });
    };
    const auto before = warnings();
    until([&] { return digits.shownText() == "5"; }, "five seconds left");
    std::vector<int> faces;
    for (int period = 0; period < 8; ++period) {
        faces.push_back(face());
        wait(50ms);
    }
    EXPECT_EQ(faces.size(), 8u);
    for (std::size_t each = 1; each < faces.size(); ++each)
        EXPECT_EQ(faces[each], faces[each - 1] % 4 + 1) << each;
    until([&] { return digits.shownText() == "0" || !robot.room().find("view_clock").getVisible(); }, "the end");
    EXPECT_EQ(warnings() - before, 5);
}

// At a round's start the croupier comes up large in her place for her shake, and is back at her place, the small bowl
// in her hands, before the betting opens.
TEST_F(HiloRoom, TheCroupierShakesLargeAndIsBackBeforeTheBetting) {
    const auto& large = robot.room().find("img_croupier_large");
    const auto& croupier = robot.room().find("btn_dealer");
    until([&] { return large.getVisible(); }, "the shake");
    EXPECT_FALSE(croupier.getVisible());
    EXPECT_FALSE(robot.room().find("img_hilo_bowl").getVisible());
    until([&] { return croupier.getVisible(); }, "the croupier back");
    EXPECT_FALSE(large.getVisible());
    EXPECT_TRUE(robot.room().find("img_hilo_bowl").getVisible());
    EXPECT_FALSE(robot.room().find("view_clock").getVisible()) << "the betting opens after the shake";
}

// The open brings the large bowl out of the small one to the middle of the table: its frame centred across the table
// and 90 below the small bowl's top, its dice in their places in the thrown order, the flash at twice its size centred
// behind them. The croupier and the tip beside her stay where the player can see and reach them, and no die lies over
// either.
TEST_F(HiloRoom, TheOpenBowlStandsAtItsPlaceAndLeavesTheCroupierAndHerTipInSight) {
    const auto& bowl = robot.room().find("view_bowl");
    server("dice 3 1 6");
    robot.awaitBetting();
    const core::Rect small = robot.room().find("img_hilo_bowl").getScreenRect();
    until([&] { return bowl.getVisible(); }, "the bowl out");
    wait(600ms);
    const core::Rect cloth = bowl.getParent()->getScreenRect();
    const float unit = cloth.width / 1280;
    const core::Rect frame = bowl.getScreenRect();
    EXPECT_NEAR(frame.x, cloth.x + (1280 - 390) / 2 * unit, 0.5);
    EXPECT_NEAR(frame.y, small.y + 90 * unit, 0.5);
    EXPECT_NEAR(frame.width, 390 * unit, 0.5);
    EXPECT_NEAR(frame.height, 350 * unit, 0.5);
    const auto& picture = bowl.find<ui::Image>("img_bowl");
    const core::AtlasMap& map = core::atlas("pintu/hilo_bowl");
    EXPECT_EQ(picture.getFile(), map["bowl1.png"]);
    const auto& lid = picture.find<ui::Image>("img_cover");
    EXPECT_EQ(lid.getFile(), map["bowl2.png"]);
    EXPECT_EQ(lid.getSize(), picture.getSize());
    expectTheDiceAtTheirPlaces(picture, {3, 1, 6});
    const auto& light = picture.find("img_light");
    EXPECT_EQ(light.getSize(), (core::Size{475, 275}));
    const core::Rect flash = light.getScreenRect();
    EXPECT_NEAR(flash.width, 2 * 475 * unit, 0.5) << "held at twice its size";
    EXPECT_NEAR(flash.center().x, frame.center().x, 0.5);
    EXPECT_NEAR(flash.center().y, frame.center().y, 0.5);
    for (const char* name : {"btn_dealer", "btn_send_chips_to_dealer"}) {
        const auto& node = robot.room().find(name);
        EXPECT_TRUE(node.getVisible()) << name;
        for (const char* die : {"img_dice1", "img_dice2", "img_dice3"})
            EXPECT_TRUE(node.getScreenRect().intersection(picture.find(die).getScreenRect()).empty())
                << name << " under " << die;
    }
}

// The history button shows the latest throw from its lowest die; a tap on it draws in the panel of every throw since
// the table was seen, newest on top and marked new, and a tap anywhere else, or on its cross, puts the panel away.
TEST_F(HiloRoom, TheHistoryButtonShowsTheLatestThrowAndOpensThePanelOfAllOfThem) {
    const History& history = robot.room().history();
    server("dice 4 4 3");
    until([&] { return !history.throws().empty() && history.throws().front() == Dice{4, 4, 3}; }, "the throw");
    EXPECT_EQ(history.rowCount(), robot.referee().history().size()) << "every throw since the table was seen";
    const std::vector<std::string> shown{robot.room().find<ui::Image>("btn_history/img_1").getFile().file,
                                         robot.room().find<ui::Image>("btn_history/img_2").getFile().file,
                                         robot.room().find<ui::Image>("btn_history/img_3").getFile().file};
    EXPECT_THAT(shown,
                testing::ElementsAre("hilo/room/history/3.png", "hilo/room/history/4.png", "hilo/room/history/4.png"));
    EXPECT_FALSE(history.panelOpen());
    tap("btn_history");
    until([&] { return robot.room().find("btn_touch").getVisible(); }, "the panel");
    EXPECT_TRUE(history.panelOpen());
    EXPECT_TRUE(robot.room().find("view_history/img_new").getVisible());
    EXPECT_EQ(robot.room().find<ui::Text>("view_history/text_total").getText(), "ลูกเต๋า");
    tap("btn_touch");
    until([&] { return !history.panelOpen(); }, "the panel put away");
    until([&] { return robot.room().find("btn_history").getVisible(); }, "the button back");
    wait(500ms);
    tap("btn_history");
    until([&] { return history.panelOpen(); }, "the panel again");
    wait(500ms);
    tap("view_history/btn_close");
    until([&] { return !history.panelOpen(); }, "the panel put away by its cross");
}

// A shade of the picture `file` drawn after the drawing, over the whole of it.
bool shadedBy(const core::DrawingBase& drawing, std::string_view file) {
    const core::Rect rect = drawing.getScreenRect();
    bool passed = false;
    bool covered = false;
    drive::forEachShown([&](core::DrawingBase& each) {
        passed = passed || &each == &drawing;
        const auto* shade = dynamic_cast<const ui::Image*>(&each);
        if (passed && shade && shade->getFile().file == file && shade->getTransparency() != 0 &&
            shade->getScreenRect().intersection(rect) == rect)
            covered = true;
    });
    return covered;
}

// A drawing is dimmed by the screen's shade over it, or by a tint that takes most of the light of it or of what
// holds it.
bool dimmed(const core::DrawingBase& drawing) {
    for (const core::DrawingBase* node = &drawing; node; node = node->getParent()) {
        const base::Color tint = node->getColor();
        if (std::max({tint.r, tint.g, tint.b}) < 128)
            return true;
    }
    return shadedBy(drawing, "ui/shade2.png");
}

// The open history dims the whole screen, the user's own bar and his portrait in it too, but not itself; the bar's
// controls stay in reach under the shade.
TEST_F(HiloRoom, TheOpenHistoryDimsTheWholeScreenWithTheUsersBar) {
    until([&] { return shows("view_bottom/btn_chip1") && !robot.room().seatsMoving(); }, "the user's bar");
    wait(1s);
    const std::vector<std::string> under{"view_bottom/text_nick",   "view_bottom/view_chipnumber/img_number",
                                         "view_bottom/btn_addChip", "view_bottom/btn_chip1",
                                         "view_bottom/btn_last",    "seat_5/btn_player",
                                         "view_board/btn_small",    "view_corners/btn_chat"};
    for (const std::string& path : under)
        EXPECT_FALSE(dimmed(find(path))) << path << " before the history opens";
    tap("btn_history");
    until([&] { return robot.room().history().panelOpen() && shows("btn_touch"); }, "the panel");
    wait(500ms);
    for (const std::string& path : under)
        EXPECT_TRUE(dimmed(find(path))) << path;
    EXPECT_FALSE(dimmed(find("view_history/img_historybg"))) << "the panel itself";
    EXPECT_TRUE(drive::reachablePoint(find("view_bottom/btn_chip2")).has_value());
    tap("btn_touch");
    until([&] { return !robot.room().history().panelOpen(); }, "the panel put away");
    for (const std::string& path : under)
        EXPECT_FALSE(dimmed(find(path))) << path << " after";
}

// The large bowl, out in the middle of the table to show the dice, dims the board round its dish; the board is bright
// again once the bowl has gone back to the croupier.
TEST_F(HiloRoom, TheLargeBowlDimsTheBoardUnderIt) {
    constexpr std::string_view kShade = "hilo/room/bowl_shade.png";
    const Bowl& bowl = robot.room().bowl();
    const std::vector<std::string> under{"view_board/btn_eleven", "view_board/btn_point3", "view_board/btn_point4"};
    robot.awaitBetting();
    for (const std::string& area : under)
        EXPECT_FALSE(shadedBy(find(area), kShade)) << area << " while the bets are laid";
    until([&] { return bowl.standsOut(); }, "the bowl in the middle", 40s);
    for (const std::string& area : under)
        EXPECT_TRUE(shadedBy(find(area), kShade)) << area;
    until([&] { return !bowl.isOut(); }, "the bowl gone", 40s);
    for (const std::string& area : under)
        EXPECT_FALSE(shadedBy(find(area), kShade)) << area << " after the bowl";
}

// Each area's rate stands clear of its cell's frame, and a chip laid at the middle of the area's spot for chips
// leaves that rate's letters whole.
TEST_F(HiloRoom, EveryAreasRateStandsInsideItsCellAndClearOfItsChips) {
    constexpr float kFrame = 5;     // the cell's gold line and the air inside it
    constexpr float kChip = 30;     // the table's chip, in design units
    constexpr float kDigits = .75f; // of the font size: the height of "x" and the digits
    for (const Area& each : kAreas) {
        const std::string button(each.button);
        const std::string name = button.substr(4);
        const core::Rect cell = robot.room().find("view_board/" + button).getScreenRect();
        const auto& rate = robot.room().find<ui::Text>("view_figures/fig_" + name + "/text_rate");
        const core::Rect box = rate.getScreenRect();
        const float unit = box.width / rate.getSize().width;
        const float across = std::min(rate.getTextSize().width * unit, box.width);
        const float high = rate.getStyle().fontSize * kDigits * unit;
        const core::Rect letters{box.x + (box.width - across) / 2, box.y + (box.height - high) / 2, across, high};
        EXPECT_GE(letters.x, cell.x + kFrame * unit) << name << " " << rate.getText();
        const core::Rect spot = robot.room().find("view_board/" + button + "/view_bet").getScreenRect();
        const float chip = kChip * unit;
        const core::Rect laid{spot.x + (spot.width - chip) / 2, spot.y + (spot.height - chip) / 2, chip, chip};
        EXPECT_TRUE(laid.intersection(letters).empty()) << name << ": a chip over its rate";
        EXPECT_GE(laid.y, cell.y) << name;
        EXPECT_LE(laid.bottom(), cell.bottom() - 2 * unit) << name << ": a chip on the lower frame";
    }
}

// The open panel ends above the bar, whose resend buttons stay whole and in reach beneath it.
TEST_F(HiloRoom, TheOpenHistoryPanelLeavesTheBarsButtonsUncovered) {
    tap("btn_history");
    until([&] { return robot.room().history().panelOpen(); }, "the panel");
    wait(500ms);
    const core::Rect panel = robot.room().find("view_history/img_historybg").getScreenRect();
    for (const char* button : {"view_bottom/btn_double", "view_bottom/btn_last"}) {
        const core::Rect box = robot.room().find(button).getScreenRect();
        EXPECT_LE(panel.bottom(), box.y) << button;
    }
}

// A snapshot's throws, the oldest first, stand in the panel the newest on top, with the newest on the button; each
// round's throw then takes the top of the panel and the button once the bowl is open. Nothing beside the board lists
// the earlier throws.
TEST_F(HiloRoom, TheHistoryShowsTheNewestThrowOnTopAfterASnapshotAndAfterEachRound) {
    const std::vector<PastThrow> snapshot{{1, 2, 3}, {6, 6, 6}};
    server("dice 5 4 2");
    robot.awaitBetting();
    for (const bool relogin : {false, true}) {
        SCOPED_TRACE(relogin ? "relogin" : "login");
        if (relogin)
            sandboxServer().hall.send(MyUserData().getId(),
                                      ReloginSnapshot{.table = {.gameStatus = TableStatus::Idle}, .history = snapshot});
        else
            sandboxServer().hall.send(MyUserData().getId(),
                                      LoginSnapshot{.table = {.gameStatus = TableStatus::Idle}, .pokerLog = snapshot});
        until([&] { return robot.historyShown().size() == 2; }, "the snapshot's throws");
        EXPECT_EQ(robot.latestThrowShown(), (Dice{6, 6, 6}));
        EXPECT_EQ(robot.historyShown(), (std::vector<Dice>{{6, 6, 6}, {1, 2, 3}}));
    }
    EXPECT_EQ(robot.room().root().findChildByName("view_strip"), nullptr);
    until([&] { return robot.room().bowl().isOpen(); }, "the open bowl", 40s);
    until([&] { return robot.historyShown().size() == 3; }, "the round's throw");
    EXPECT_EQ(robot.latestThrowShown(), (Dice{2, 4, 5}));
    EXPECT_EQ(robot.historyShown(), (std::vector<Dice>{{2, 4, 5}, {6, 6, 6}, {1, 2, 3}}));
}

// A row of the server's history that is not three dice of one to six has no total or kind to show: it is left out,
// and the log says so once for each.
TEST_F(HiloRoom, AHistoryRowThatIsNoThrowIsLeftOut) {
    const base::log::Capture log;
    sandboxServer().hall.send(MyUserData().getId(),
                              LoginSnapshot{.table = {.gameStatus = TableStatus::Idle},
                                            .pokerLog = {{1, 2, 3}, {0, 3, 4}, {7, 1, 1}, {5, 5, 6}}});
    until([&] { return robot.latestThrowShown() == Dice{5, 5, 6}; }, "the snapshot's throws");
    EXPECT_EQ(robot.historyShown(), (std::vector<Dice>{{5, 5, 6}, {1, 2, 3}}));
    EXPECT_EQ(std::ranges::count_if(
                  log.lines(),
                  [](const std::string& line) { return line.find("left out of the history") != std::string::npos; }),
              2);
}

// Before its first throw a table says on the history button that it has none yet; a snapshot without past throws
// empties the button.
TEST_F(HiloRoom, ATableWithoutPastThrowsSaysSoOnItsHistoryButton) {
    const auto& none = robot.room().find("btn_history/text_none");
    sandboxServer().hall.send(MyUserData().getId(),
                              ReloginSnapshot{.table = {.gameStatus = TableStatus::Idle}, .history = {}});
    until([&] { return none.getVisible(); }, "no throw yet");
    EXPECT_EQ(robot.room().find<ui::Text>("btn_history/text_none").getText(), strings::hilo::STR_NO_THROW_YET.text());
    EXPECT_FALSE(robot.room().find("btn_history/img_1").getVisible());
    EXPECT_TRUE(robot.historyShown().empty());
    server("dice 2 2 3");
    until([&] { return !none.getVisible(); }, "the first throw");
    EXPECT_TRUE(robot.room().find("btn_history/img_1").getVisible());
}

// The chat offers the hall's thirteen quick phrases, and each one said at the table is heard in its voice.
TEST_F(HiloRoom, TheHallsQuickPhrasesAreOfferedAndHeard) {
    until([&] { return robot.room().table().seats.getPlayerCount() >= 3; }, "bots");
    wait(1s);
    tap("btn_chat");
    until("roomChatPopu/word_1");
    wait(1s);
    EXPECT_EQ(find("roomChatPopu/sv_words").getChildren().at(0)->getChildren().size(), SysChatArray.texts().size());
    const Player* other = nullptr;
    for (const Player* player : robot.room().table().seats.all())
        other = !player->isEmpty() && !player->isUser() ? player : other;
    ASSERT_NE(other, nullptr);
    sandboxServer().hall.send(MyUserData().getId(),
                              wire::SendChatRsp{.mid = other->getId(), .msg = SysChatArray.texts().at(12)});
    until(
        [&] {
            return std::ranges::any_of(engine().audio().played(), [](const std::string& sound) {
                return sound.find("chat_common_13") != std::string::npos;
            });
        },
        "its voice");
}

// Each past throw's total is in the colour of its kind: eleven blue, small yellow, big red.
TEST_F(HiloRoom, APastThrowsTotalIsInTheColourOfItsKind) {
    sandboxServer().hall.send(MyUserData().getId(),
                              ReloginSnapshot{.table = {.gameStatus = TableStatus::Idle},
                                              .history = {{6, 6, 6}, {1, 1, 2}, {1, 4, 6}, {5, 5, 6}}});
    until([&] { return robot.room().find("view_history/sc_history").getChildren().size() == 4; }, "the rows");
    std::map<std::string, base::Color> colours;
    for (const core::DrawingBase* row : robot.room().find("view_history/sc_history").getChildren()) {
        const auto& total = row->find<ui::Text>("text_number");
        colours[total.getText()] = total.getStyle().color;
    }
    EXPECT_EQ(colours["18"], base::Color::hex(0xdc2c03));
    EXPECT_EQ(colours["4"], base::Color::hex(0xfcf35a));
    EXPECT_EQ(colours["11"], base::Color::hex(0x16b1ff));
    EXPECT_EQ(colours["16"], base::Color::hex(0xdc2c03));
}

// Stood up for letting five rounds go by, the user sees his bar slide away, and every seat, his empty one at the foot
// of the table too, stands whole on the screen with its name plate, whoever takes it.
TEST_F(HiloRoom, AStoodUpUserSeesHisBarGoAndEverySeatWholeOnTheScreen) {
    until([] { return hall::windowManager().containsWindowByTag(hall::WindowTag::LobbyExitPopu); }, "the stand-up",
          200s);
    wait(1s);
    EXPECT_EQ(robot.room().table().seats.getMySeatId(), 0);
    EXPECT_FALSE(robot.room().find("view_bottom").getVisible());
    const core::Size screen = robot.room().root().getSize();
    for (const core::DrawingBase* seat : robot.room().find("view_players").getChildren()) {
        for (const char* part : {"btn_player", "img_chipbg"}) {
            const core::Rect box = seat->find(part).getScreenRect();
            EXPECT_GE(box.x, 0) << part;
            EXPECT_GE(box.y, 0) << part;
            EXPECT_LE(box.x + box.width, screen.width) << part;
            EXPECT_LE(box.y + box.height, screen.height) << part;
        }
    }
}

TEST_F(HiloRoom, DoubleAndRepeatSendTheRoundsStakesAgain) {
    robot.awaitBetting();
    robot.bet(1, "btn_big");
    tap("btn_double");
    until([&] { return area({14, 2}).getChip() == 200; }, "the doubled stake");
    robot.awaitBetting();
    tap("btn_last");
    until([&] { return area({14, 2}).getChip() == 200; }, "the repeated stake");
    EXPECT_EQ(robot.referee().bets().stakeOf(MyUserData().getId()), 200);
    EXPECT_EQ(robot.agreement(), "");
}

// Once the betting is over the chips and the two resend buttons rest greyed, and a tap on a chip changes nothing; the
// next round's betting brings them all back.
TEST_F(HiloRoom, ChipsAndResendButtonsRestFromTheBettingsEndToTheNextRound) {
    robot.awaitBetting();
    robot.bet(1, "btn_big");
    const auto button = [&](const char* name) -> ui::Button& { return dynamic_cast<ui::Button&>(find(name)); };
    until([&] { return !button("btn_double").getEnable(); }, "the betting's end");
    for (const char* name : {"btn_chip1", "btn_chip2", "btn_chip3", "btn_chip4", "btn_last"})
        EXPECT_FALSE(button(name).getEnable()) << name;
    ASSERT_EQ(robot.referee().status(), TableStatus::Settling);
    robot.awaitBetting();
    for (const char* name : {"btn_chip1", "btn_chip2", "btn_double", "btn_last"})
        EXPECT_TRUE(button(name).getEnable()) << name;
    robot.bet(2, "btn_small");
    until([&] { return area({14, 1}).getChip() > 0; }, "a bet in the next round");
}

// A bubble opens beside each of the nine places, toward the board, and stays on the screen along the top edge.
TEST_F(HiloRoom, ALineShowsInABubbleBesideItsSeatWhereverItSits) {
    until([&] { return robot.room().table().seats.getPlayerCount() >= 5; }, "bots");
    for (const Player* player : robot.room().table().seats.all()) {
        if (player->isEmpty())
            continue;
        const std::string name = "chat_" + std::to_string(player->getLocalSeatId());
        sandboxServer().hall.send(MyUserData().getId(), wire::SendChatRsp{.mid = player->getId(), .msg = "เฮงๆ"});
        until([&] { return robot.room().find("view_anim").getChildByName(name) != nullptr; }, name);
        EXPECT_GE(robot.room().find("view_anim").getChildByName(name)->getScreenRect().y, 0) << name;
    }
}

// A tip is the room's smallest chip, as its tag says: the server takes it, the chip flies to the croupier and she
// thanks the player.
TEST_F(HiloRoom, ATipGoesToTheCroupierWhoSaysThankYou) {
    EXPECT_EQ(textOf("btn_send_chips_to_dealer/text_tip"),
              "ทิป " + ToolKit::formatMoney(robot.room().table().room.listed.column(10)));
    const Chips before = MyUserData().getMoney();
    tap("btn_send_chips_to_dealer");
    until("img_dealer_bubble");
    EXPECT_EQ(MyUserData().getMoney(), before - robot.room().table().room.listed.column(10));
    EXPECT_EQ(MyUserData().getMoney(), sandboxServer().wallet.balance(MyUserData().getId()) -
                                           robot.referee().bets().stakeOf(MyUserData().getId()));
    // On its way it passes over the board, and no area's figure covers it.
    EXPECT_NE(robot.room().root().getChildByName("gift_chip"), nullptr);
    EXPECT_EQ(robot.room().find("view_chiplevel").getChildByName("gift_chip"), nullptr);
}

// A tip while the table takes bets: her thanks and the clock's seconds both stay readable.
TEST_F(HiloRoom, TheCroupiersThanksLeaveTheClocksSecondsInSight) {
    robot.awaitBetting();
    tap("btn_send_chips_to_dealer");
    until("img_dealer_bubble");
    ASSERT_TRUE(robot.room().find("view_clock").getVisible());
    const core::Rect seconds = robot.room().find("view_clock/text_clock").getScreenRect();
    EXPECT_TRUE(seconds.intersection(robot.room().find("img_dealer_bubble").getScreenRect()).empty());
}

// Chips given to a seated player fly from the giver's seat to his as one chip, and his seat takes them, as the
// server's wallets do.
TEST_F(HiloRoom, ChipsGivenToAPlayerFlyToHisSeatAndAreHis) {
    until([&] { return robot.room().table().seats.getPlayerCount() >= 3; }, "bots");
    const Player* other = nullptr;
    for (const Player* player : robot.room().table().seats.all())
        other = !player->isEmpty() && !player->isUser() ? player : other;
    ASSERT_NE(other, nullptr);
    const Chips before = other->getChip();
    hall::httpModule().execute(hall::WebCommand::GET_SEND_GAME_CHIP,
                               {{"fid", other->getId()}, {"gid", 1}, {"money", 1000}});
    until([&] { return other->getChip() == before + 1000; }, "the chips on his seat");
    EXPECT_NE(robot.room().root().getChildByName("gift_chip"), nullptr) << "over the board's figures";
    EXPECT_EQ(robot.agreement(), "");
}

// A prop thrown at the croupier flies to her, and she answers a rose kindly and an egg crossly.
TEST_F(HiloRoom, TheCroupierAnswersAPropThrownAtHer) {
    until([&] { return robot.room().table().seats.getPlayerCount() >= 3; }, "bots");
    const Player* other = nullptr;
    for (const Player* player : robot.room().table().seats.all())
        other = !player->isEmpty() && !player->isUser() ? player : other;
    ASSERT_NE(other, nullptr);
    const auto& said = robot.room().find<ui::TextView>("img_dealer_bubble/text_thanks");
    const std::pair<int, common::StringListId> throws[] = {{2003, strings::hilo::STR_DEALER_POSITIVE},
                                                           {2001, strings::hilo::STR_DEALER_NEGATIVE}};
    for (const auto& [id, lines] : throws) {
        sandboxServer().hall.send(MyUserData().getId(),
                                  wire::SendPropRsp{.type = wire::ThrowType::Prop,
                                                    .mid = other->getId(),
                                                    .dest_mid = 0,
                                                    .msg_info = R"({"id":)" + std::to_string(id) + "}"});
        until([&] { return robot.room().find("img_dealer_bubble").getVisible(); }, "her answer");
        // The bubble holds her words whole, with its rim round them.
        const core::Rect bubble = robot.room().find("img_dealer_bubble").getScreenRect();
        const core::Rect words = said.getScreenRect();
        EXPECT_GE(words.y, bubble.y + 8) << id;
        EXPECT_LE(words.y + said.getTextSize().height, bubble.bottom() - 8) << id;
        std::string line = said.getText();
        std::ranges::replace(line, '\n', ' ');
        EXPECT_THAT(lines.texts(), testing::Contains(line)) << id;
        until([&] { return !robot.room().find("img_dealer_bubble").getVisible(); }, "her answer gone");
    }
}

// Every line she may say breaks in her bubble only where it has a space, as wide as the bubble and in three rows at
// most, so that the bubble, as tall as its rows, keeps above the table's rim when she says it.
TEST_F(HiloRoom, TheCroupiersLinesBreakOnlyAtTheirSpaces) {
    auto& view = robot.room().find<ui::TextView>("img_dealer_bubble/text_thanks");
    view.setText("ก");
    const float oneLine = view.getTextSize().height;
    for (const common::StringListId& lines : {strings::hilo::STR_DEALER_POSITIVE, strings::hilo::STR_DEALER_NEGATIVE,
                                              strings::hilo::DEALER_MAN, strings::hilo::DEALER_WOMAN}) {
        for (const std::string& line : lines.texts()) {
            std::string laid = breakAtSpaces(view, line);
            view.setText(laid);
            const auto rows = static_cast<float>(std::ranges::count(laid, '\n') + 1);
            EXPECT_NEAR(view.getTextSize().height, rows * oneLine, 1) << "a break inside a phrase of " << line;
            EXPECT_LE(rows, 3) << line;
            EXPECT_LE(view.getTextSize().width, view.getSize().width) << line;
            std::ranges::replace(laid, '\n', ' ');
            EXPECT_EQ(laid, line);
        }
    }
    // Each line as she says it, in her bubble as it grows to hold it: a prop thrown at her, or chips from a seat.
    until([&] { return robot.room().table().seats.getPlayerCount() >= 3; }, "bots");
    const Player* other = nullptr;
    for (const Player* player : robot.room().table().seats.all())
        other = !player->isEmpty() && !player->isUser() ? player : other;
    ASSERT_NE(other, nullptr);
    const auto& bubble = robot.room().find("img_dealer_bubble");
    const float rim = robot.room().find("img_table").getScreenRect().y;
    const auto propOf = [&](int id) {
        return wire::SendPropRsp{.type = wire::ThrowType::Prop,
                                 .mid = other->getId(),
                                 .dest_mid = 0,
                                 .msg_info = fmt::format(R"({{"id":{}}})", id)};
    };
    const wire::SendPropRsp chips{
        .type = wire::ThrowType::Chips, .mid = other->getId(), .dest_mid = 0, .msg_info = R"({"addMoney":100})"};
    const struct {
        common::StringListId lines;
        wire::SendPropRsp thrown;
        hall::Sex user;
    } answers[] = {{strings::hilo::STR_DEALER_POSITIVE, propOf(2003), hall::Sex::Female},
                   {strings::hilo::STR_DEALER_NEGATIVE, propOf(2001), hall::Sex::Female},
                   {strings::hilo::DEALER_MAN, chips, hall::Sex::Male},
                   {strings::hilo::DEALER_WOMAN, chips, hall::Sex::Female}};
    for (const auto& [lines, thrown, user] : answers) {
        MyUserData().setSex(user);
        std::set<std::string> said;
        for (int each = 0; each < 200 && said.size() < lines.texts().size(); ++each) {
            sandboxServer().hall.send(MyUserData().getId(), thrown);
            until([&] { return bubble.getVisible(); }, "her answer");
            wait(100ms);
            std::string line = robot.room().find<ui::TextView>("img_dealer_bubble/text_thanks").getText();
            EXPECT_LE(bubble.getScreenRect().bottom(), rim) << line;
            std::ranges::replace(line, '\n', ' ');
            said.insert(line);
        }
        EXPECT_EQ(said.size(), lines.texts().size()) << "every line said";
    }
}

// The props for the croupier come on a named tray just below her, whole on the screen, and she stays whole above it.
TEST_F(HiloRoom, TheCroupiersPropsHangBelowHerWholeOnTheScreen) {
    tap("btn_dealer");
    until("dealer_pros_popu/dealer_bg");
    wait(500ms);
    const core::Rect croupier = find("btn_dealer").getScreenRect();
    const core::Rect tray = find("dealer_pros_popu/dealer_bg").getScreenRect();
    EXPECT_GE(tray.y, croupier.y + croupier.height) << "the tray's edge across her";
    EXPECT_LE(tray.y + tray.height, robot.room().root().getSize().height);
    EXPECT_EQ(textOf("dealer_pros_popu/dealer_bg/text_title"), strings::hilo::STR_DEALER_PROPS_TITLE.text());
}

// The tray of props opens just under the croupier, where the round's start banner lies: while it is open the banner
// runs its time unseen, so that half a banner never sticks out from under the tray.
TEST_F(HiloRoom, TheCroupiersPropsHideTheRoundsStartBanner) {
    const auto& banner = robot.room().find("roomStartTip");
    until([&] { return banner.getVisible(); }, "a round's start", 60s);
    tap("btn_dealer");
    until("dealer_pros_popu/dealer_bg");
    EXPECT_FALSE(banner.getVisible());
    wait(1s);
    EXPECT_FALSE(banner.getVisible()) << "nor does it come back while the tray is open";
}

// Another player's card offers the room's four amounts to give him.
TEST_F(HiloRoom, APlayersCardOffersTheRoomsAmountsToGiveHim) {
    until([&] { return robot.room().table().seats.getPlayerCount() >= 3; }, "bots");
    const Player* other = nullptr;
    for (const Player* player : robot.room().table().seats.all())
        other = !player->isEmpty() && !player->isUser() ? player : other;
    ASSERT_NE(other, nullptr);
    const core::DrawingBase* seat = other->ui.get();
    ASSERT_NE(seat, nullptr);
    tap(seat->find("btn_player"));
    until([] { return hall::windowManager().containsWindowByTag(hall::WindowTag::RoomPlayerInfoPopu); }, "the card");
    wait(500ms);
    const auto& row = robot.room().table().room.listed;
    const auto* card =
        hall::windowManager().findWindow<screens::RoomPlayerInfoPopu>(hall::WindowTag::RoomPlayerInfoPopu);
    ASSERT_NE(card, nullptr);
    for (int chip = 1; chip <= 4; ++chip) {
        const auto& button = card->find("view_gift/btn_chip" + std::to_string(chip));
        EXPECT_TRUE(button.getVisible()) << chip;
        EXPECT_EQ(button.find<ui::Text>("text_title").getText(),
                  ToolKit::formatChip(row.column(15 + static_cast<std::size_t>(chip))));
    }
}

// A user who comes to the table while it settles is told its bets and the chips before them: every bettor's seat still
// shows what the sandbox's wallet holds, during the settling and after it.
TEST_F(HiloRoom, ATableEnteredWhileItSettlesShowsEveryBettorsWin) {
    robot.awaitStatus(TableStatus::Shaking);
    table::send(StandUpReq{});
    until([&] { return robot.room().table().seats.getMySeatId() == 0; }, "standing");
    // Out in the room list the server still has him watching the table, and the room's tile takes him back to it.
    hall::StateChange::changeState(hall::States::GameLobby);
    waitFor(hall::States::GameLobby);
    robot.awaitStatus(TableStatus::Settling);
    until("room_1/btn_bg");
    tap("room_1/btn_bg");
    waitFor(hall::States::GameRoom);
    until([&] { return robot.room().table().seats.getMySeatId() != 0; }, "seated again");
    ASSERT_EQ(robot.referee().status(), TableStatus::Settling) << "the way back lands in the settling";
    EXPECT_EQ(robot.agreement(), "") << "settling";
    robot.awaitStatus(TableStatus::Betting);
    wait(1s);
    EXPECT_EQ(robot.agreement(), "") << "the next round";
}

// A user who only watches comes back to the table after a cut. Back after a cut with no table, the user is back in the
// room list, and nobody asks the server for a table.
TEST_F(HiloRoom, AUserWithoutATableAfterACutIsBackInTheRoomList) {
    robot.awaitBetting();
    table::send(StandUpReq{});
    until([&] { return robot.room().table().seats.getMySeatId() == 0; }, "standing");
    auto& tables = sandboxServer().module<sandbox::Tables>();
    const sandbox::Table* watched = tables.tableOf(hall::MyUserData().getId());
    ASSERT_TRUE(watched);
    server("drop");
    until([] { return !hall::GameSocketMgr().isSocketOpen(); }, "the cut");
    until([] { return hall::GameSocketMgr().isSocketOpen(); }, "the way back");
    wait(2s);
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameRoom) << "the watcher is back at the table";
    EXPECT_EQ(tables.tableOf(hall::MyUserData().getId()), watched);

    // The table lets him go while he watches, and he does not hear of it.
    tables.tableOf(hall::MyUserData().getId())->leave(hall::MyUserData().getId());
    int asked = 0;
    sandboxServer().hall.heard.add(
        [&](sandbox::Uid, const wire::Frame& frame) { asked += frame.command == HILO_GET_TABLEID_REQ; });
    server("drop");
    until([] { return !hall::GameSocketMgr().isSocketOpen(); }, "the cut");
    until([] { return hall::GameSocketMgr().isSocketOpen(); }, "the way back");
    until([] { return hall::StateChange::currentState() == hall::States::GameLobby; }, "the room list");
    wait(1s);
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameLobby);
    EXPECT_EQ(asked, 0);
}

// One who followed a friend and finds no seat at his table is told that the friend's table is full.
TEST_F(HiloRoom, OneWhoFollowsAFriendToAFullTableIsToldSo) {
    until([&] { return robot.room().table().seats.getPlayerCount() >= 2; }, "bots");
    const Player* friendAtTable = nullptr;
    for (const Player* player : robot.room().table().seats.all())
        friendAtTable = !player->isEmpty() && !player->isUser() ? player : friendAtTable;
    ASSERT_NE(friendAtTable, nullptr);
    const int friendId = friendAtTable->getId();
    const std::string friendNick = friendAtTable->getNick();
    const hall::GameRoom row = robot.room().table().room.listed;
    table::send(StandUpReq{});
    until([&] { return robot.room().table().seats.getMySeatId() == 0; }, "standing");
    hall::StateChange::changeState(hall::States::GameLobby);
    waitFor(hall::States::GameLobby);
    ASSERT_TRUE(hall::app().getGame(kGameId)->enterRoom(hall::States::GameLobby, row, friendId, friendNick));
    waitFor(hall::States::GameRoom);
    until([&] { return robot.room().table().seats.getUserByUid(friendId) != nullptr; }, "the friend's table");
    EXPECT_EQ(robot.room().table().seats.getMySeatId(), 0) << "one who follows is never seated by himself";
    sandboxServer().hall.send(MyUserData().getId(), SitDownRsp{.retcode = SitDownCode::ERROR_TABLE_MAX_COUNT,
                                                               .money = MyUserData().getMoney()});
    until("lobbyConfirmPopuLayout/text_content");
    EXPECT_EQ(textOf("lobbyConfirmPopuLayout/text_content"), SIT_NO_SEAT_TO_SIT_DOWN.text());
}

// Away from the app while his round settles, the user comes back to the result of his bets.
TEST_F(HiloRoom, AUserBackWhileHisRoundSettlesIsShownItsResult) {
    const Chips stake = robot.awayWhileAWinSettles();
    const auto* result = hall::windowManager().findWindow<GameResultPopu>(WindowTag::GameResultPopu);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->find<common::ImageNumber>("text_result").shownText(), resultFigure(stake));
}

// The answer to the seat request counts as a play for the adverts.
TEST_F(HiloRoom, TheSeatAnswerCountsAsAPlayForTheAdverts) {
    const base::Json event =
        base::Json::parse(engine().io().stores.getString("vantrelAd", phone::parameterKey("vantrelAd")).value_or(""));
    EXPECT_EQ(event["type"].toInt(), 4);
    EXPECT_EQ(event["value"].toText(), std::to_string(MyUserData().getId()));
}

// The server settles a round before it tells it: chips that the hall tells between the round's end and its payout, as
// after a purchase, hold the user's win already, which his seat's payout then leaves as it stands.
TEST_F(HiloRoom, ChipsToldWhileTheRoundSettlesHoldItsWinOnce) {
    server("dice 1 2 3");
    robot.awaitBetting();
    robot.bet(1, "btn_small");
    until([&] { return robot.room().settling(); }, "the round's end");
    // A gift bought for chips: its answer tells the wallet, which the round's result is in already.
    const auto wallet = [&] { return sandboxServer().wallet.balance(MyUserData().getId()); };
    const Chips settled = wallet();
    hall::httpModule().execute(hall::WebCommand::GIFT_STORE_BUY,
                               {{"giftArr", base::Json{{"1", base::Json{{"1", 1}}}}}});
    until([&] { return wallet() < settled && MyUserData().getMoney() == wallet(); }, "the gift's answer");
    ASSERT_TRUE(robot.room().settling()) << "the answer came before the payout";
    robot.awaitPaid();
    EXPECT_EQ(MyUserData().getMoney(), wallet());
    EXPECT_EQ(robot.agreement(), "");
}

// Chips that an activity adds between the round's end and its payout are an amount, not a total: the payout still
// pays the win.
TEST_F(HiloRoom, ChipsAddedWhileTheRoundSettlesLeaveItsWinToBePaid) {
    server("dice 1 2 3");
    robot.awaitBetting();
    robot.bet(1, "btn_small");
    until([&] { return robot.room().settling(); }, "the round's end");
    server("chips 70000"); // told as the chips that an activity adds
    robot.awaitPaid();
    EXPECT_EQ(MyUserData().getMoney(), 70'000);
    EXPECT_EQ(robot.agreement(), "");
}

// A gift bought in the last seconds of the betting, its answer slow: the total that it tells predates the round's
// settling though it lands after the round's end, and the round's win is still paid.
TEST_F(HiloRoom, ASlowAnswerToldBeforeTheRoundSettledLeavesItsWinToBePaid) {
    // Landing before the payout, and after it.
    for (const int late : {7000, 16000}) {
        SCOPED_TRACE(late);
        robot.winsWhileAGiftsAnswerIsLate(std::chrono::milliseconds(late));
        EXPECT_EQ(MyUserData().getMoney(), sandboxServer().wallet.balance(MyUserData().getId()));
        EXPECT_EQ(robot.agreement(), "");
    }
}

/// HILO_SEED gives a run the dice, the bots and the robot's bets of its own, and replays them.
std::uint64_t seedOfTheRun(std::uint64_t usual) {
    const char* seed = std::getenv("HILO_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : usual;
}

class HiloLongRun : public HiloRoom {
protected:
    HiloLongRun() : HiloRoom(seedOfTheRun(1)) {}
};

// HILO_ROUNDS=1000 plays a long run; HILO_SEED gives it other dice, bots and bets.
TEST_F(HiloLongRun, ManyRoundsOfTappedBetsKeepTheTableEqualToTheSandbox) {
    // Never four rounds in a row without a bet, the round sat down in among them, which would cost the seat.
    EXPECT_EQ(robot.playRounds({.seed = 1, .betEvery = 3, .topUp = 50'000}), "");
}

// The connection goes after one packet of a round, then after two, and so on through the round: the table that comes
// back must be the sandbox's, with no win paid twice or lost.
// HILO_CUTS=60 cuts after each of the first sixty packets from a bet on, some two rounds of them; HILO_SEED gives the
// run its own dice.
TEST_F(HiloLongRun, ACutAfterEachPacketOfARoundBringsBackTheSandboxsTable) {
    const std::string found = robot.cutAfterEachPacket({.cuts = 20, .also = [&]() -> std::string {
                                                            if (robot.room().table().seats.getMySeatId() == 0)
                                                                return "the user is no longer seated";
                                                            return {};
                                                        }});
    EXPECT_EQ(found, "");
}

// The first entry on this device counts the game as taken up, once.
class HiloFirstEntry : public support::HallTest {
protected:
    void SetUp() override { logIn(); }

    drive::HiloRobot robot{*this};
};

// Both rooms count apart: the nine-seat room's tables and the banker room's.
TEST_F(HiloFirstEntry, IsCountedOnceADeviceInEachRoom) {
    std::map<std::int64_t, int> counted;
    sandboxServer().web.called.add([&](const std::string& method, const sandbox::WebCall& call) {
        if (method == "ActivityCenter.countGameRegisterNum")
            ++counted[call.param["gameId"].asInt64()];
    });
    struct Room {
        int gameId;
        void (drive::HiloRobot::*sit)();
        hall::States from;
    };
    for (const Room& room : {Room{kGameId, &drive::HiloRobot::sitAtATable, hall::States::GameLobby},
                             Room{kDealerGameId, &drive::HiloRobot::sitAtABankerTable, hall::States::Lobby}}) {
        for (int entry = 0; entry < 2; ++entry) {
            (robot.*room.sit)();
            EXPECT_EQ(counted[room.gameId], 1) << room.gameId << ", entry " << entry;
            hall::StateChange::currentController()->onBack();
            until("lobbyConfirmPopuLayout/btn_confirm");
            wait(1s); // the popup's opening
            tap("lobbyConfirmPopuLayout/btn_confirm");
            waitFor(room.from);
            wait(1s); // the popup's closing
        }
    }
    EXPECT_TRUE(hall::gameSetting().getRegisterGame().ends_with(",1007,1009"));
}

// Stood up, the user looks at his place from the stand-by spot, 590 across and 247 below the table's centre: below the
// board, and a player who takes that seat shows his plate beside his portrait, within the screen.
TEST_F(HiloRoom, TheStandByPlaceStandsBelowTheBoardWithItsPlateInSight) {
    const int seat = robot.room().table().seats.getMySeatId();
    ASSERT_NE(seat, 0);
    sandboxServer().hall.send(
        MyUserData().getId(),
        StandUpRsp{.code = 0, .seatId = seat, .reason = StandUpReason::OwnChoice, .money = MyUserData().getMoney()});
    until([&] { return robot.room().table().seats.getMySeatId() == 0 && !robot.room().seatsMoving(); },
          "the user stood up");
    sandboxServer().hall.send(MyUserData().getId(), BroadcastSitDown{.uid = 424242, .seatId = seat, .chip = 5000});
    until([&] { return shows("seat_5/img_chipbg"); }, "the newcomer's plate");
    wait(1s);
    const auto& place = find("seat_5");
    const core::Rect portrait = place.find("btn_player").getScreenRect();
    EXPECT_NEAR(portrait.x, 590, 1);
    EXPECT_NEAR(portrait.y, core::display().cy + 247, 1);
    EXPECT_GE(portrait.y, find("view_board").getScreenRect().bottom()) << "below the board";
    const core::Rect plate = place.find("img_chipbg").getScreenRect();
    EXPECT_LE(plate.bottom(), core::display().height) << "the plate within the screen";
    EXPECT_NEAR(plate.bottom(), portrait.bottom(), 1) << "at the portrait's foot";
    EXPECT_EQ(textOf("seat_5/text_chip"), "5000");
}

// Every text a seat shows, its hidden parts left out.
void shownTexts(const core::DrawingBase& node, std::vector<std::string>& texts) {
    if (!node.getVisible())
        return;
    if (const std::string text = node.shownText(); !text.empty())
        texts.push_back(text);
    for (const core::DrawingBase* child : node.getChildren())
        shownTexts(*child, texts);
}

// The seats name nobody: the user's nick is in his bar. Another player's chips lie on a 100 x 22 plate across his
// portrait's foot, inside the gold ring; the user's own seat and an empty one show no plate, and the user's chips are
// in the bar in the hall's chip digits.
TEST_F(HiloRoom, TheSeatsNameNobodyAndShowAnotherPlayersChipsAtHisPortraitsFoot) {
    until([&] { return robot.room().table().seats.getPlayerCount() >= 3 && !robot.room().seatsMoving(); }, "bots");
    wait(1s);
    for (const Player* player : robot.room().table().seats.all()) {
        SCOPED_TRACE(player->getLocalSeatId());
        const core::DrawingBase& seat = *player->ui.get();
        std::vector<std::string> texts;
        shownTexts(seat, texts);
        if (!player->isEmpty()) {
            EXPECT_THAT(texts, testing::Not(testing::Contains(player->getNick()))) << "a nick on the seat";
        }
        EXPECT_EQ(seat.find<ui::Image>("img_headbg").getFile().file, "hilo/room/player_head_bg1.png");
        const auto& plate = seat.find<ui::Image>("img_chipbg");
        EXPECT_EQ(plate.getFile().file, "hilo/room/player_chip_bg.png");
        EXPECT_EQ(plate.getSize(), (core::Size{100, 22}));
        EXPECT_EQ(plate.getParent(), &seat.find("btn_player"));
        EXPECT_NEAR(plate.getScreenRect().bottom(), seat.find("btn_player").getScreenRect().bottom(), 1);
        const bool another = !player->isEmpty() && !player->isUser();
        EXPECT_EQ(plate.isShown(), another);
        if (another) {
            EXPECT_EQ(seat.find<ui::Text>("text_chip").getText(), ToolKit::formatMoney(player->getChip()));
        }
        if (!player->isEmpty()) {
            EXPECT_EQ(seat.find("btn_gift").getSize(), (core::Size{55, 55}))
                << "the gift's picture keeps its button's size";
        }
    }
    EXPECT_EQ(textOf("view_bottom/text_nick"), MyUserData().getNick());
    const core::DrawingBase& chips = find("view_bottom/view_chipnumber/img_number");
    const std::string money = ToolKit::formatMoney(MyUserData().getMoney());
    EXPECT_EQ(chips.shownText(), money);
    const common::CharacterMap digits = common::digitsOf("pintu/chipNumber");
    ASSERT_EQ(chips.getChildren().size(), money.size());
    for (std::size_t i = 0; i < money.size(); ++i)
        EXPECT_EQ(dynamic_cast<const ui::Image&>(*chips.getChildren()[i]).getFile(), digits.at(money[i]));
}

// A row may give a chip a value that has no picture of its own: the button writes the value on a bare chip, and a
// baked value shows its own picture again without the writing.
TEST_F(HiloRoom, AChipWithoutAPictureOfItsOwnIsDrawnFromItsValue) {
    until("btn_chip2");
    auto& button = dynamic_cast<ui::Button&>(find("btn_chip2"));
    drawChipButton(button, 2000, true);
    EXPECT_EQ(button.getFile().file, "hilo/room/chip_blank.png");
    wait(100ms);
    EXPECT_TRUE(shows("btn_chip2/text_value"));
    EXPECT_EQ(textOf("btn_chip2/text_value"), "2K");
    drawChipButton(button, 2000, false);
    EXPECT_EQ(button.getFile().file, "hilo/room/chip_blank_g.png");
    drawChipButton(button, 500, false);
    EXPECT_EQ(button.getFile().file, "hilo/room/chip_500_g.png");
    wait(100ms);
    EXPECT_FALSE(shows("btn_chip2/text_value"));
}

// A table with players at it is drawn turned toward the seat that the user is about to take: nobody changes place as
// he sits, and while the faces fly out and back no seat shows its frame or its name without its face.
TEST_F(HiloEntry, TheTableIsDrawnAsItWillStandOnceTheUserSits) {
    logIn();
    server("bots 4");
    drive::HiloRobot robot{*this};
    robot.enterTheFirstRoom();
    const auto others = [&] {
        std::map<int, int> places;
        for (const Player* player : robot.room().table().seats.all()) {
            if (!player->isEmpty() && !player->isUser())
                places[player->getSeatId()] = player->getLocalSeatId();
        }
        return places;
    };
    until([&] { return others().size() >= 4; }, "the players at the table");
    const std::map<int, int> first = others();
    bool seated = false;
    for (int frame = 0; frame < 100 && !seated; ++frame, wait(30ms)) {
        seated = robot.room().table().seats.getMySeatId() != 0 && !robot.room().seatsMoving();
        for (const auto& [seat, place] : first) {
            EXPECT_EQ(robot.room().table().seats.at(seat)->getLocalSeatId(), place) << "seat " << seat;
            const core::DrawingBase& view = *robot.room().table().seats.at(seat)->ui.get();
            const core::Rect face = view.find("view_phead").getScreenRect();
            const core::Rect home = view.find("btn_player").getScreenRect();
            const bool plate = view.find("img_chipbg").getVisible() || view.find("img_headbg").getVisible();
            EXPECT_TRUE(!plate || home.contains(face.center()))
                << "seat " << seat << " shows its plate while its face is away, frame " << frame;
        }
    }
    EXPECT_TRUE(seated);
}

} // namespace
} // namespace hilo
