#include "drive/dummy_robot.h"
#include "engine/audio.h"
#include "games/dummy/room/popups.h"
#include "games/dummy/room/room_controller.h"
#include "hall/data/user_data.h"
#include "hall/net/socket_mgr.h"
#include "hall/shell/app.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "ui/image.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <stdexcept>

namespace dummy {
namespace {

class DummyRoom : public support::HallTest {
protected:
    explicit DummyRoom(std::uint64_t seed = 1) : HallTest({.engine = {.seed = seed}}) {}

    void SetUp() override { logIn(); }

    drive::DummyRobot robot{*this};
};

TEST_F(DummyRoom, TheRoomListLeadsToADealtHandAmongThreeBots) {
    robot.sitAtATable();
    robot.awaitDeal();
    EXPECT_EQ(robot.room().hand().cards().size(), 7U);
    EXPECT_THAT(engine().audio().played(), testing::Contains(testing::HasSubstr("deal_card")));
    for (const char* seat : {"seat_1", "seat_2", "seat_3", "seat_4"})
        EXPECT_NE(textOf(std::string(seat) + "/text_nick"), "") << seat;
    EXPECT_EQ(robot.differences(), "");
}

// The start picture grows, then rises and fades away over the deal, which does not cut it short; it stands over the
// empty panels above the pile, clear of the pile and the hand being dealt.
TEST_F(DummyRoom, TheStartPicturePlaysOutOverTheDeal) {
    robot.sitAtATable();
    until("btn_ready", 90s);
    tap("btn_ready");
    until("view_start/img_start", 30s);
    until([&] { return robot.room().table().hasGamePlaying; }, "the deal");
    const core::Rect start = find("view_start/img_start").getScreenRect();
    float panelsTop = 1e9F;
    for (int seat = 1; seat <= SEAT_COUNT; ++seat)
        panelsTop = std::min(panelsTop, find("view_panel_" + std::to_string(seat)).getScreenRect().y);
    // The strip's band begins 14 units below the top of its picture.
    EXPECT_LE(start.bottom(), find("img_dis_bg").getScreenRect().y + 14);
    EXPECT_GE(start.y, panelsTop);
    wait(1200ms);
    EXPECT_TRUE(shows("view_start/img_start")) << "still rising";
    until([&] { return !shows("view_start"); }, "the picture gone", 1500ms);
}

TEST_F(DummyRoom, AStackedDeckShowsItsHandPileAndHeadCard) {
    robot.sitAtATable();
    server("deck 7c 7d 7h 8s 9s 10s Kd | 2h 3h 4h 5c 6c 8d 9d | Jh Jd Jc Qh Qd Qc Kh | 2s 3s 4s 5s 6s 8c 9c | Ah");
    robot.awaitDeal();
    EXPECT_EQ(toString(robot.room().hand().cards()), "7c 7d 7h 8s 9s 10s Kd");
    EXPECT_EQ(toString(robot.room().pile().cards()), "Ah");
    // The hand stands whole above the screen's bottom edge in the middle of the felt, the pile right of the stock on
    // its strip.
    const auto& hand = robot.room().hand();
    EXPECT_EQ(hand.getParent(), &find("view_handcards"));
    until([&] { return !hand.moving(); }, "the deal's fan-out");
    const core::Rect first = hand.rectOf(hand.cards().front()).value();
    const core::Rect last = hand.rectOf(hand.cards().back()).value();
    EXPECT_FLOAT_EQ((first.x + last.right()) / 2, 640);
    EXPECT_FLOAT_EQ(last.x - first.x, 6 * 80);
    EXPECT_EQ(first.size(), CardConfig::kHand);
    EXPECT_LE(hand.rectOf(hand.cards().back())->bottom(), 720);
    EXPECT_GT(first.bottom(), 700) << "the hand floats above the bottom bar";
    const auto& pile = robot.room().pile();
    EXPECT_EQ(pile.getParent(), &find("img_dis_bg"));
    wait(250ms); // the head card slides onto the pile
    const core::Rect strip = find("img_dis_bg").getScreenRect();
    const core::Rect head = pile.rectOf(pile.cards().front()).value();
    EXPECT_EQ(head, core::Rect(strip.x + 110, strip.y + 26, 80, 106));
    // The faint table number and ante stand beside the strip, where the longest pile never reaches.
    for (const char* faint : {"text_table_id", "text_base_chip"}) {
        const core::Rect text = find(faint).getScreenRect();
        EXPECT_TRUE(text.intersection(pile.getScreenRect()).empty()) << faint;
        EXPECT_TRUE(text.intersection(find("btn_remain_cards").getScreenRect()).empty()) << faint;
        for (const char* seat : {"seat_1", "seat_2", "seat_3", "seat_4"})
            EXPECT_TRUE(text.intersection(find(seat).getScreenRect()).empty()) << faint << " on " << seat;
    }
    // The server deals before it names the first player.
    until([&] { return robot.myTurn(); }, "the user's turn", 5s);
    EXPECT_TRUE(shows("btn_get_new"));
    EXPECT_TRUE(shows("btn_first"));
    EXPECT_FALSE(shows("btn_dis"));
}

// The pile's cards lift only while the user may still pick them up: in the draw phase of the user's own turn.
TEST_F(DummyRoom, ThePileTakesTouchesOnlyInTheDrawPhase) {
    robot.sitAtATable();
    server("deck 7c 7d 7h 8s 9s 10s Kd | 2h 3h 4h 5c 6c 8d 9d | Jh Jd Jc Qh Qd Qc Kh | 2s 3s 4s 5s 6s 8c 9c | Ah");
    robot.awaitDeal();
    const auto tapPile = [&] {
        tapAt(robot.room().pile().centreOf(0));
        step();
        return robot.room().pile().selected();
    };
    ASSERT_EQ(robot.room().section(), Section::SECTION_OTHER);
    EXPECT_TRUE(tapPile().empty()) << "before the user's turn";
    until([&] { return robot.myTurn(); }, "the user's turn", 5s);
    EXPECT_EQ(toString(tapPile()), "Ah");
    EXPECT_TRUE(tapPile().empty());
    tap("btn_get_new");
    until([&] { return robot.room().hand().cards().size() == 8; }, "the draw", 5s);
    EXPECT_TRUE(tapPile().empty()) << "after the draw";
}

// A full table leaves the player watching: they see the hand, hold no cards and are not in it.
TEST_F(DummyRoom, AWatcherSeesTheBotsPlayWithoutJoiningTheHand) {
    server("bots 4");
    hall::app().getGame(kGameId)->enterLobby();
    waitFor(hall::States::GameLobby);
    until("room_1/btn_bg");
    tap("room_1/btn_bg");
    waitFor(hall::States::GameRoom);
    until([&] { return robot.room().table().hasGamePlaying && robot.room().pile().cards().size() > 2; },
          "the bots to play", 120s);
    EXPECT_EQ(robot.room().table().seats.getMySeatId(), 0);
    EXPECT_FALSE(robot.room().table().inThisGame);
    EXPECT_TRUE(robot.room().hand().cards().empty());
    EXPECT_FALSE(shows("view_buttons"));
    EXPECT_FALSE(shows("btn_ready"));
    // The deal is heard only by those it gives cards to.
    EXPECT_THAT(engine().audio().played(), testing::Not(testing::Contains(testing::HasSubstr("deal_card"))));
}

// A portrait at rest sits in the middle of its frame.
bool atRest(const core::DrawingBase& head) {
    const core::Rect own = head.getScreenRect();
    const core::Rect frame = head.getParent()->getScreenRect();
    return std::abs(own.x + own.width / 2 - (frame.x + frame.width / 2)) < 0.5f &&
           std::abs(own.y + own.height / 2 - (frame.y + frame.height / 2)) < 0.5f;
}

// Sitting down sends every portrait to the middle of the table and back; the ready panel and the bottom bar wait for
// the return, a second after the seat was given.
TEST_F(DummyRoom, TheReadyPanelAndTheBottomBarWaitForThePortraitsToComeBack) {
    robot.takeASeat();
    ASSERT_FALSE(robot.room().table().hasGamePlaying);
    const auto headOfMine = [&]() -> core::DrawingBase& {
        const Player* me = robot.room().table().seats.getMyPlayer();
        return find("seat_" + std::to_string(me->getLocalSeatId()) + "/view_phead");
    };
    const auto centre = [&] {
        const core::DrawingBase& head = headOfMine();
        const core::Rect at = head.getScreenRect();
        return core::Vec2{at.x + at.width / 2, at.y + at.height / 2};
    };
    // Frame by frame: the portrait reaches the middle of the 1280 x 720 table, and nothing waiting for its return
    // shows while it is away.
    float nearest = 1e9f;
    for (int frame = 0; !shows("btn_ready"); ++frame) {
        ASSERT_LT(frame, 120) << "the ready panel never opened";
        nearest = std::min(nearest, std::hypot(centre().x - 640, centre().y - 360));
        EXPECT_FALSE(shows("view_bottom")) << "frame " << frame;
        step();
    }
    EXPECT_LT(nearest, 3);
    EXPECT_TRUE(atRest(headOfMine())) << "back in its place";
    wait(100ms);
    EXPECT_TRUE(shows("view_bottom")) << "sliding in";
}

// The flight keeps its order: the portraits go out, the ring turns only once they are in the middle, they come back,
// and only then does the ready panel open. Each seat then faces the table from its new place.
TEST_F(DummyRoom, TheRingTurnsWhileThePortraitsAreInTheMiddle) {
    robot.takeASeat();
    const auto& seats = robot.room().table().seats;
    const Player& me = *seats.getMyPlayer();
    const int before = me.getLocalSeatId();
    ASSERT_NE(before, MY_LOCAL_SEAT_ID) << "a seat whose ring does not turn shows nothing of the order";
    const auto head = [&]() -> core::DrawingBase& {
        return find("seat_" + std::to_string(me.getLocalSeatId()) + "/view_phead");
    };
    const auto fromCentre = [&] {
        const core::Rect at = head().getScreenRect();
        return std::hypot(at.x + at.width / 2 - 640, at.y + at.height / 2 - 360);
    };
    bool turned = false;
    bool backAfterTurn = false;
    for (int frame = 0; !shows("btn_ready"); ++frame) {
        ASSERT_LT(frame, 120) << "the ready panel never opened";
        step();
        if (!turned && me.getLocalSeatId() != before) {
            turned = true;
            EXPECT_LT(fromCentre(), 3) << "turned at frame " << frame << " with the portrait still on its way out";
        }
        backAfterTurn |= turned && atRest(head());
        EXPECT_TRUE(turned || !atRest(head()) || frame == 0) << "frame " << frame;
    }
    EXPECT_TRUE(turned);
    EXPECT_EQ(me.getLocalSeatId(), MY_LOCAL_SEAT_ID);
    EXPECT_TRUE(backAfterTurn) << "the ready panel opened before the portrait was back";

    // Found whether shown or not: an empty seat hides its plate and gift.
    const auto node = [this](const std::string& path) -> const core::DrawingBase& {
        const core::DrawingBase* found = find("view_players").findChildByPath(path);
        if (!found)
            throw std::runtime_error(path + " is missing");
        return *found;
    };
    const auto picture = [&](const std::string& path) {
        return dynamic_cast<const ui::Image&>(node(path)).getFile().file;
    };
    for (int local = 1; local <= SEAT_COUNT; ++local) {
        SCOPED_TRACE("local seat " + std::to_string(local));
        const std::string seat = "seat_" + std::to_string(local);
        const std::string number = std::to_string(local);
        EXPECT_EQ(picture(seat + "/img_nickbg"), "dummy/room/nick_bg_" + number + ".png");
        EXPECT_EQ(picture(seat + "/img_cover"), "dummy/room/card_back_" + number + ".png");
        // Toward the middle of the table: the gift sits in the inner corner under the portrait.
        const core::Rect gift = node(seat + "/btn_gift").getScreenRect();
        const core::Rect frame = node(seat).getScreenRect();
        const bool right = local <= 2;
        EXPECT_NEAR(right ? gift.x : gift.x + gift.width, right ? frame.x : frame.x + frame.width, 0.5f);
    }
}

// A table that comes back with the user seated turns the seats and has the bar there at once, with no flight.
TEST_F(DummyRoom, ATableThatComesBackWithTheUserSeatedShowsTheBottomBarAtOnce) {
    robot.sitAtATable();
    until("btn_ready");
    server("drop");
    until([] { return !hall::GameSocketMgr().isSocketOpen(); }, "the cut");
    until([] { return hall::GameSocketMgr().isSocketOpen(); }, "the way back");
    until([&] { return robot.room().table().seats.getMySeatId() != 0 && shows("view_bottom"); }, "the seat back");
    const core::Rect bar = find("view_bottom").getScreenRect();
    EXPECT_EQ(bar.y + bar.height, 720) << "no slide";
    const Player* me = robot.room().table().seats.getMyPlayer();
    EXPECT_TRUE(atRest(find("seat_" + std::to_string(me->getLocalSeatId()) + "/view_phead"))) << "no flight";
}

TEST_F(DummyRoom, ABotsChatShowsInABubbleBesideItsSeat) {
    robot.sitAtATable();
    until([&] { return robot.room().table().seats.getPlayerCount() >= 2; }, "a bot");
    server("bot chat รอแป๊ปนะ ขอคิดก่อน");
    const auto bubbles = [&] {
        int count = 0;
        for (const char* name : {"chat_1", "chat_2", "chat_4"})
            count += shows(name) ? 1 : 0;
        return count;
    };
    until([&] { return bubbles() == 1; }, "the bubble");
    EXPECT_FALSE(shows("chat_3")) << "the user said nothing";
}

// The result of a played hand ranks its players with what each won, the user's row the wallet's change, and its
// details list every player of the hand.
TEST_F(DummyRoom, TheResultOfAPlayedHandAndItsDetailsShowWhatTheHandGave) {
    robot.sitAtATable();
    robot.awaitDeal();
    const auto held = [this] { return sandboxServer().wallet.balance(hall::MyUserData().getId()); };
    const base::Chips before = held();
    const auto players = static_cast<std::size_t>(robot.room().table().seats.getPlayerCount());
    robot.playHand();
    const auto result = [] { return hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu); };
    until([&] { return result() && !result()->isPlayAnim(); }, "the result to open");
    std::string ownRow;
    std::size_t rows = 0;
    for (int row = 1; row <= 4; ++row) {
        const std::string name = "gameResultLayout/img_rank_bg_" + std::to_string(row);
        rows += shows(name) ? 1 : 0;
        if (shows(name + "/img_stripe"))
            ownRow = name;
    }
    EXPECT_EQ(rows, players);
    ASSERT_NE(ownRow, "");
    EXPECT_EQ(textOf(ownRow + "/text_chip"), std::to_string(held() - before));
    const std::string ownScore = textOf(ownRow + "/text_score");

    tap("gameResultLayout/btn_detail");
    until("resultDetailLayout/view_rank_1");
    for (std::size_t row = 1; row <= 4; ++row) {
        const std::string name = "resultDetailLayout/view_rank_" + std::to_string(row);
        EXPECT_EQ(shows(name), row <= players) << row;
        if (row <= players) {
            EXPECT_TRUE(shows(name + "/img_make")) << "every player of the hand has a record";
        }
        if (shows(name + "/img_stripe")) {
            EXPECT_EQ(textOf(name + "/text_score"), ownScore);
        }
    }
}

// The sort button is dimmed and deaf until there is a hand to sort, and again once the hand is over.
TEST_F(DummyRoom, TheSortButtonWaitsForAHand) {
    robot.sitAtATable();
    const auto sort = [this] { return robot.room().find<ui::Button>("btn_sort").getEnable(); };
    EXPECT_FALSE(sort());
    robot.awaitDeal();
    step();
    EXPECT_TRUE(sort());
    robot.playHand();
    until([&] { return robot.room().hand().cards().empty(); }, "the hand cleared");
    step();
    EXPECT_FALSE(sort());
}

// The ready panel does not show through the result's shade under its clock: it opens once the result is closed, while
// the user's seat counts on from the hand's end.
TEST_F(DummyRoom, TheReadyPanelWaitsForTheResultToClose) {
    robot.sitAtATable();
    robot.playHand();
    const auto result = [] { return hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu); };
    until([&] { return result() && !result()->isPlayAnim(); }, "the result to open");
    const auto& table = robot.room().table();
    const std::string seat = "seat_" + std::to_string(table.seats.getMyPlayer()->getLocalSeatId());
    EXPECT_FALSE(shows("view_ready"));
    ASSERT_TRUE(shows(seat + "/img_readytime"));
    const int atTheEnd = std::stoi(textOf(seat + "/img_readytime"));
    wait(4s);
    EXPECT_FALSE(shows("view_ready"));
    tap("gameResultLayout/btn_close");
    until([&] { return !result() && !shows("shade"); }, "the result to close");
    EXPECT_TRUE(shows("view_ready"));
    EXPECT_TRUE(shows("btn_ready"));
    EXPECT_LE(std::stoi(textOf(seat + "/img_readytime")), atTheEnd - 4) << "the seat's count went on";
}

// "เล่นต่อ" on the result says ready for the next hand: the ready panel goes, the server takes the word, and the next
// hand deals the user in without a tap on "พร้อม". So too for one who sat down while the hand was being played.
TEST_F(DummyRoom, GoingOnFromTheResultMakesTheUserReadyForTheNextHand) {
    const auto result = [] { return hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu); };
    robot.sitAtATable();
    const auto& table = robot.room().table();
    const auto goOnAndAwaitTheDeal = [&] {
        until([&] { return result() && !result()->isPlayAnim(); }, "the result to open", 600s);
        wait(5s);
        tap("gameResultLayout/btn_go_on");
        until([&] { return !result() && !shows("shade"); }, "the result to close");
        EXPECT_FALSE(shows("view_ready"));
        for (int frame = 0; !robot.inPlay() || robot.room().hand().cards().empty(); ++frame) {
            ASSERT_LT(frame, 60 * 90) << "no next hand";
            ASSERT_NE(table.seats.getMySeatId(), 0) << "stood up";
            ASSERT_FALSE(shows("view_ready")) << "the panel came back";
            step();
        }
        EXPECT_TRUE(table.inThisGame);
    };
    robot.playHand();
    goOnAndAwaitTheDeal();

    // Stood up for letting the time go by, the user sits down again in the middle of the bots' hand.
    robot.playHand();
    robot.closeTheResult();
    until([&] { return table.seats.getMySeatId() == 0; }, "the user stood up", 60s);
    // The notice that says why stands over the seats until it is put away.
    until("lobbyConfirmPopuLayout/btn_confirm");
    until([&] { return table.hasGamePlaying; }, "the bots' hand", 60s);
    wait(2s);
    tap("lobbyConfirmPopuLayout/btn_confirm");
    until([&] { return !shows("lobbyConfirmPopuLayout") && !shows("shade"); }, "the notice closed");
    const Player* free = nullptr;
    for (const Player* player : table.seats.all())
        free = player->isEmpty() ? player : free;
    ASSERT_NE(free, nullptr);
    tap("seat_" + std::to_string(free->getLocalSeatId()) + "/btn_player");
    until([&] { return table.seats.getMySeatId() != 0; }, "the seat again");
    ASSERT_TRUE(table.hasGamePlaying);
    goOnAndAwaitTheDeal();
}

class DummyHands : public DummyRoom, public testing::WithParamInterface<std::uint64_t> {
protected:
    DummyHands() : DummyRoom(GetParam()) {}
};

// After every move the screen must hold what the referee holds, and after every hand the chips too.
TEST_P(DummyHands, ARobotThatTapsAndDragsPlaysWholeHandsAndTheScreenKeepsUp) {
    robot.sitAtATable();
    for (int hand = 0; hand < 3; ++hand) {
        const int moves = robot.playHand([this] { EXPECT_EQ(robot.differences(), ""); });
        EXPECT_GT(moves, 0) << "hand " << hand << " ended before the user's first turn";
        EXPECT_EQ(hall::MyUserData().getMoney(), robot.room().table().seats.getMyPlayer()->getChip());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DummyHands, testing::Values(1, 7, 42));

class DummyOnAScreen : public support::HallTest, public testing::WithParamInterface<engine::PixelSize> {
protected:
    DummyOnAScreen() : HallTest({.engine = {.screen = GetParam()}}) {}

    void SetUp() override { logIn(); }

    drive::DummyRobot robot{*this};
};

// On a square screen and a wide one as on the usual: the hand stands in the middle, the panels above the pile keep
// clear of the rim and of the pile's strip, and a whole hand plays out with the screen keeping up.
TEST_P(DummyOnAScreen, TheTableKeepsItsShapeAndAHandPlaysOut) {
    robot.sitAtATable();
    robot.awaitDeal();
    const auto& hand = robot.room().hand();
    until([&] { return !hand.moving(); }, "the deal's fan-out");
    const core::Size screen = robot.room().root().getSize();
    const core::Rect first = hand.rectOf(hand.cards().front()).value();
    const core::Rect last = hand.rectOf(hand.cards().back()).value();
    EXPECT_FLOAT_EQ((first.x + last.right()) / 2, screen.width / 2);
    EXPECT_LE(last.bottom(), screen.height);

    const core::Rect strip = find("img_dis_bg").getScreenRect();
    const core::Rect table = find("img_table").getScreenRect();
    std::vector<core::Rect> panels;
    for (int seat = 1; seat <= SEAT_COUNT; ++seat)
        panels.push_back(find("view_panel_" + std::to_string(seat)).getScreenRect());
    std::ranges::sort(panels, {}, &core::Rect::y);
    // On a taller screen the panels above the pile rise with the felt, rather than leave a band of it empty.
    for (std::size_t above = 0; above < 2; ++above) {
        const core::Rect& panel = panels[above];
        EXPECT_LE(panel.bottom(), strip.y + 12) << above; // a panel's shade may reach under the strip's rim
        EXPECT_GE(panel.y, table.y + 30) << above;
        EXPECT_LE(panel.y - table.y, screen.height / 10 + 30) << above;
    }
    // On a wider screen the panels and the strip widen with the felt, as close to its sides as on the layout's.
    for (const core::Rect& panel : panels) {
        const float margin = std::min(panel.x - table.x, table.right() - panel.right());
        EXPECT_GE(margin, 160) << panel.x;
        EXPECT_LE(margin, 185) << panel.x;
    }
    EXPECT_NEAR(strip.x - table.x, table.right() - strip.right(), 1);
    EXPECT_LE(strip.x - table.x, 170);
    // The faint table number and ante stand one above the other on the felt left of the strip, clear of the rim.
    const core::Rect number = find("text_table_id").getScreenRect();
    const core::Rect ante = find("text_base_chip").getScreenRect();
    for (const core::Rect& faint : {number, ante}) {
        EXPECT_LE(faint.right(), strip.x) << faint.x;
        EXPECT_GE(faint.x, table.x + 55) << faint.x;
    }
    EXPECT_FLOAT_EQ(ante.x, number.x);
    EXPECT_GT(ante.y, number.y);

    robot.playHand([this] { EXPECT_EQ(robot.differences(), ""); });
}

INSTANTIATE_TEST_SUITE_P(Sizes, DummyOnAScreen,
                         testing::Values(engine::PixelSize{1280, 720}, engine::PixelSize{1024, 768},
                                         engine::PixelSize{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

/// DUMMY_SEED gives each of several runs a game of its own.
std::uint64_t seedOfTheRun(std::uint64_t usual) {
    const char* seed = std::getenv("DUMMY_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : usual;
}

class DummyLongRun : public DummyRoom {
protected:
    DummyLongRun() : DummyRoom(seedOfTheRun(3)) {}
};

// Hand after hand at one table, the chips kept equal to the wallet's. DUMMY_HANDS=1000 makes it a long run.
TEST_F(DummyLongRun, ManyHandsInARow) {
    robot.sitAtATable();
    const char* wanted = std::getenv("DUMMY_HANDS");
    const int hands = wanted ? std::atoi(wanted) : 6;
    int mismatches = 0;
    const auto held = [this] { return sandboxServer().wallet.balance(hall::MyUserData().getId()); };
    for (int hand = 0; hand < hands; ++hand) {
        try {
            robot.playHand([&] { mismatches += robot.differences().empty() ? 0 : 1; });
        } catch (const std::exception& failure) {
            FAIL() << "in hand " << hand << " with " << hall::MyUserData().getMoney() << " chips shown and " << held()
                   << " held: " << failure.what();
        }
        ASSERT_EQ(mismatches, 0) << "in hand " << hand;
        ASSERT_EQ(hall::MyUserData().getMoney(), held()) << "in hand " << hand;
        if (wanted && (hand + 1) % 25 == 0)
            std::cerr << hand + 1 << " hands played\n";
        if (hall::MyUserData().getMoney() < 5'000)
            server("chips 50000");
    }
}

// The connection goes a few packets after each of the user's moves; the table that comes back must be the referee's.
TEST_F(DummyRoom, ACutConnectionBringsBackTheRefereesTableAndTheHandCanBeFinished) {
    robot.sitAtATable();
    robot.awaitDeal();
    int reconnects = 0;
    for (int move = 0; robot.inPlay(); ++move) {
        until([&] { return !robot.inPlay() || robot.myTurn(); }, "the user's turn", 120s);
        if (!robot.inPlay())
            break;
        wait(100ms);
        EXPECT_EQ(robot.differences(), "") << "before move " << move;
        server("drop " + std::to_string(1 + move % 4));
        robot.playMove();
        until([] { return !hall::GameSocketMgr().isSocketOpen(); }, "the cut");
        until([] { return hall::GameSocketMgr().isSocketOpen(); }, "the way back");
        ++reconnects;
        ASSERT_LT(move, 100);
    }
    EXPECT_GT(reconnects, 0);
    until([&] { return hall::MyUserData().getMoney() == sandboxServer().wallet.balance(hall::MyUserData().getId()); },
          "the payout");
}

bool myRingShows(const drive::DummyRobot& robot, const drive::HallDriver& driver) {
    const Player* me = robot.room().table().seats.getMyPlayer();
    return me && driver.shows("ring_" + std::to_string(me->getLocalSeatId()));
}

TEST_F(DummyRoom, ATableThatComesBackMidTurnRunsThatTurnsClockAgain) {
    robot.sitAtATable();
    robot.awaitDeal();
    until([&] { return robot.myTurn(); }, "the user's turn", 120s);
    ASSERT_TRUE(myRingShows(robot, *this));
    server("drop");
    until([] { return !hall::GameSocketMgr().isSocketOpen(); }, "the cut");
    until([] { return hall::GameSocketMgr().isSocketOpen(); }, "the way back");
    until([&] { return robot.myTurn() && robot.differences().empty(); }, "the user's turn back");
    EXPECT_TRUE(myRingShows(robot, *this));
    robot.playHand();
}

// One run for each packet: the connection goes right after the n-th packet that follows the user's sitting down,
// the hand is played out, and at every turn of the user the table equals the referee's, its clock running.
// The player is still seated afterwards and is dealt the next hand. DUMMY_CUTS=N tries every packet from 1 to N; a
// packet beyond the end of the hand has nothing to test.
class DummyCutAfterAPacket : public DummyRoom, public testing::WithParamInterface<int> {
protected:
    DummyCutAfterAPacket() : DummyRoom(seedOfTheRun(1)) {}
};

std::vector<int> packetsToCutAfter() {
    // 77 is the user's last move of the first hand: the way back comes only after its result has gone by.
    std::vector<int> cuts{1, 2, 3, 4, 5, 7, 10, 15, 23, 34, 51, 60, 77};
    if (const char* wanted = std::getenv("DUMMY_CUTS")) {
        cuts.resize(static_cast<std::size_t>(std::max(std::atoi(wanted), 1)));
        std::iota(cuts.begin(), cuts.end(), 1);
    }
    return cuts;
}

TEST_P(DummyCutAfterAPacket, TheTableComesBackAsTheRefereesAndTheHandIsFinished) {
    robot.sitAtATable();
    const int me = hall::MyUserData().getId();
    server("drop " + std::to_string(GetParam()));
    int turns = 0;
    bool cameBack = false;
    robot.playHand([&] {
        ++turns;
        if (!cameBack && !sandboxServer().hall.dropPending(me)) {
            // Cut while the user was to move: the snapshot must land before the robot's fingers do. The way back can
            // take longer than the turn, and then the server plays for the user, maybe to the end of the hand.
            until([] { return hall::GameSocketMgr().isSocketOpen(); }, "the way back");
            wait(500ms);
            if (shows("btn_cancle_trustee")) {
                tap("btn_cancle_trustee");
                until([&] { return !shows("img_trustee_bg"); }, "the user to play again");
            }
            until([&] { return !robot.inPlay() || robot.myTurn(); }, "the user's turn again", 60s);
            cameBack = true;
            if (!robot.inPlay())
                return;
        }
        EXPECT_EQ(robot.differences(), "") << "at turn " << turns;
        EXPECT_TRUE(myRingShows(robot, *this)) << "at turn " << turns;
    });
    if (sandboxServer().hall.dropPending(me)) {
        server("drop 1000000000");
        GTEST_SKIP() << "the hand ended before packet " << GetParam();
    }
    EXPECT_NE(robot.room().table().seats.getMySeatId(), 0);
    robot.awaitDeal();
}

INSTANTIATE_TEST_SUITE_P(EachPacket, DummyCutAfterAPacket, testing::ValuesIn(packetsToCutAfter()));

} // namespace
} // namespace dummy
