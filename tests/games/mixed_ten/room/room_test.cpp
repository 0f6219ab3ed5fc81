#include "core/root_node.h"
#include "core/runtime.h"
#include "drive/mixed_ten_robot.h"
#include "engine/audio.h"
#include "engine/bitmap.h"
#include "engine/engine.h"
#include "engine/images.h"
#include "games/mixed_ten/room/hand_end.h"
#include "games/mixed_ten/room/hand_play.h"
#include "games/mixed_ten/room/room_controller.h"
#include "games/mixed_ten/run_seed.h"
#include "hall/data/user_data.h"
#include "hall/net/socket_mgr.h"
#include "hall/shell/game_window.h"
#include "hall/shell/window_manager.h"
#include "sandbox/mixed_ten/mixed_ten_table.h"
#include "sandbox/server.h"
#include "strings/table.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "ui/mask.h"
#include "ui/text.h"
#include "wire/table_packets.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

namespace mixed_ten {
namespace {

using hall::MyUserData;

class MixedTenRoom : public support::HallTest {
protected:
    explicit MixedTenRoom(std::uint64_t seed = 1) : HallTest({.engine = {.seed = seed}}) {}

    void SetUp() override {
        logIn();
        robot.sitAtATable();
    }

    RoomController& room() { return robot.room(); }
    const Table& table() { return room().table(); }
    HandPlay& play() { return room().play(); }
    Player& me() { return *table().seats.getMyPlayer(); }

    drive::MixedTenRobot robot{*this};
};

TEST_F(MixedTenRoom, TappedHandsKeepTheHandThePileAndTheWildCardEqualToTheSandbox) {
    EXPECT_EQ(me().getLocalSeatId(), MY_LOCAL_SEAT_ID);
    for (int hand = 0; hand < 2; ++hand) {
        robot.awaitDeal();
        while (robot.playTurn()) {
            ASSERT_EQ(robot.agreement(), "") << "hand " << hand;
        }
        robot.awaitHandOver();
        EXPECT_EQ(robot.chipDifferences(), "") << "after hand " << hand;
        EXPECT_FALSE(room().find("view_wild").getVisible());
        EXPECT_TRUE(play().hand().cards().empty());
    }
}

// The deal that the script stacks: threes are wild, so sevens are dead; the user begins and holds Ks Kd 8h 2c 3s.
TEST_F(MixedTenRoom, TheDealShowsTheWildCardAndSortsTheHandWithItsBadges) {
    server("mixed-ten-deck 3d | Ks Kd 8h 2c 7s | Qs Qd 5c 5h 9c | 4c");
    robot.awaitDeal();
    robot.settle();
    ASSERT_EQ(robot.agreement(), "");
    EXPECT_EQ(table().wildCard, Card(Suit::Diamonds, 3));
    const auto nodes = play().hand().getCurrentCard();
    ASSERT_EQ(nodes.size(), 5u);
    // The kings pair, the eight and the two pair, and the dead seven is left over.
    EXPECT_EQ(toString(play().hand().cards()), "Ks Kd 8h 2c 7s");
    EXPECT_TRUE(nodes.back()->badgeShown(CardNode::kDead));
    EXPECT_TRUE(room().find("view_wild").getVisible());
    // The user's turn: the new pile and the hints light up, the hand waits for the draw.
    until([&] { return table().onlineData.getRemainBtnEnable(); }, "the own turn");
    EXPECT_TRUE(room().find("img_getcard_tips1").getVisible());
    // The word how to throw a card waits for the draw, clear of the tags that say where to draw.
    EXPECT_FALSE(shows("view_btns/text_tips"));
    EXPECT_FALSE(nodes.front()->getPickable());
    tap("btn_remainCards");
    until([&] { return play().hand().cards().size() == 6; }, "the draw");
    robot.settle();
    EXPECT_EQ(robot.agreement(), "");
    EXPECT_FALSE(room().find("img_getcard_tips1").getVisible());
    EXPECT_TRUE(shows("view_btns/text_tips"));
    EXPECT_TRUE(play().hand().getCurrentCard().front()->getPickable());
}

// Sixes are wild, so fours are dead, and each bot throws its four away: the top of the pile carries its dead badge and
// may still be taken, so both hints show where a draw may come from.
TEST_F(MixedTenRoom, BothDrawHintsShowOverADeadCardOnThePile) {
    server("mixed-ten-deck 6d | Ks Qd 8h 2c 7s | 4c Ac 3h 10h Jh | 4d As 3c 10c Jd | 4h Ad 3d 10s Jc | "
           "4s 9c Qh Kc 5h | 5c");
    robot.awaitDeal();
    ASSERT_TRUE(robot.playTurn());
    until([&] { return table().onlineData.getRemainBtnEnable(); }, "the own turn again", 120s);
    robot.settle();
    const auto& pile = play().pile().cards();
    ASSERT_TRUE(pile && !pile->empty());
    ASSERT_TRUE(isDead(pile->back(), table().wild())) << toString(*pile);
    EXPECT_TRUE(pile->size() > 0 &&
                play().pile().slot(std::min(pile->size(), MAX_DIS_CARD)).badgeShown(CardNode::kDead));
    EXPECT_TRUE(shows("img_getcard_tips1"));
    EXPECT_TRUE(shows("img_getcard_tips2"));
}

// The wild card's holder and the discard row stand on the felt only while a hand is played, the empty row saying what
// it is for; between hands the count to the next one lies over bare felt. A user stood up by the server takes the
// bar's plate with him: its nick, its chips and its add-chips button.
TEST_F(MixedTenRoom, TheTablesHoldersShowOnlyInAHandAndTheBarsPlateGoesAsTheUserStands) {
    robot.awaitDeal();
    EXPECT_TRUE(shows("img_wild_bg"));
    EXPECT_TRUE(shows("img_discard_bg"));
    EXPECT_TRUE(shows("img_discard_empty")) << "before the first discard";
    robot.playHand();
    robot.awaitBetweenHands();
    EXPECT_FALSE(shows("img_wild_bg"));
    EXPECT_FALSE(shows("img_discard_bg"));
    EXPECT_TRUE(shows("view_bottom/btn_addChip"));
    EXPECT_TRUE(shows("view_bottom/img_my_bg"));
    sandboxServer().hall.send(MyUserData().getId(), wire::StandUpRsp{.code = 0,
                                                                     .seatId = table().seats.getMySeatId(),
                                                                     .reason = wire::StandUpReason::Idle,
                                                                     .money = MyUserData().getMoney()});
    until([&] { return table().seats.getMySeatId() == 0; }, "the stand-up");
    EXPECT_FALSE(shows("view_bottom/btn_addChip"));
    // The bar slides away without its plate, rather than with an empty frame where the nick stood.
    EXPECT_FALSE(shows("view_bottom/img_my_bg"));
}

// The empty row shows its name and nothing else: no outline of a card where none lies, which reads as a place that was
// never finished, and none over the first slot, where the first card thrown lands.
TEST_F(MixedTenRoom, TheEmptyDiscardRowDrawsNoCardOutlines) {
    const auto file = engine().paths().findImage("mixedTen/room/discard_empty.png");
    ASSERT_TRUE(file);
    const std::optional<engine::Bitmap> picture = engine::Bitmap::load(*file);
    ASSERT_TRUE(picture);
    const int width = picture->size.width;
    const int height = picture->size.height;
    const auto drawn = [&](int left, int right) {
        int count = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = left; x < right; ++x)
                count += picture->at(x, y).a > 24 ? 1 : 0;
        }
        return count;
    };
    // The first slot, and the second that lies over its right: a card's width and more from the left.
    EXPECT_EQ(drawn(0, width * 2 / 5), 0);
    EXPECT_GT(drawn(width * 2 / 5, width * 3 / 5), 0) << "the row's name, in its middle";
}

// The warning of a leave in the middle of a hand opens as every popup does, in 600 ms: the back key passes a popup
// that is still opening, so only within that time does it reach the table's own leave question; once the warning
// stands, the key closes it and opens nothing.
TEST_F(MixedTenRoom, TheLeaveWarningOpensInThePopupsTimeAndTheBackKeyThenClosesIt) {
    robot.awaitDeal();
    ASSERT_TRUE(room().table().inThisGame);
    wait(1s); // the bar's coming in
    tap("btn_more");
    wait(300ms);
    tap("img_moreBg/btn_back");
    until("lobbyConfirmPopuLayout");
    const hall::GameWindow* warning = hall::windowManager().containsWindowByTag(hall::WindowTag::LobbyConfirmPopu);
    ASSERT_NE(warning, nullptr);
    ASSERT_TRUE(warning->isPlayAnim());
    int frames = 0;
    for (; warning->isPlayAnim(); ++frames) {
        ASSERT_LT(frames, 120) << "the opening never ends";
        step();
    }
    // The opening began at most a frame before the popup was first seen.
    EXPECT_LE(frames * 1000 / engine::Engine::kFrameRate, 600);
    back();
    wait(500ms);
    EXPECT_FALSE(shows("lobbyConfirmPopuLayout"));
    EXPECT_EQ(hall::windowManager().containsWindowByTag(hall::WindowTag::LobbyExitPopu), nullptr);
}

// A tapped card raises and lights the discard button; the discard takes it to the pile, and the button goes grey.
TEST_F(MixedTenRoom, ADiscardByTheButtonAndByADragBothReachThePile) {
    server("mixed-ten-deck 3d | Ks Kd 8h 2c 7s | Qs Qd 5c 5h 9c | 4c");
    robot.awaitDeal();
    until([&] { return table().onlineData.getRemainBtnEnable(); }, "the own turn");
    tap("btn_remainCards");
    until([&] { return play().hand().cards().size() == 6; }, "the draw");
    robot.settle();
    CardNode* seven = play().hand().getCurrentCard().back();
    ASSERT_NE(seven, nullptr);
    const auto selectSounds = [&] {
        const auto& played = engine().audio().played();
        return std::count_if(played.begin(), played.end(),
                             [](const std::string& sound) { return sound.find("selectCard") != std::string::npos; });
    };
    const auto soundsBefore = selectSounds();
    tapAt(seven->getAbsolutePos() + core::Vec2{50, 60});
    EXPECT_TRUE(table().onlineData.getDisBtnEnable());
    EXPECT_EQ(selectSounds(), soundsBefore + 1) << "a touched card sounds once";
    const Card thrown = seven->card();
    tap("btn_dis");
    EXPECT_FALSE(table().onlineData.getDisBtnEnable());
    until([&] { return table().onlineData.getDiscards() == CardList{thrown}; }, "the discard on the pile");
    EXPECT_EQ(robot.agreement(), "");
    EXPECT_FALSE(room().find<ui::Button>("btn_dis").getEnable());
}

// On the own turn a button reads live exactly while it acts: before the draw neither can, and both read as switched
// off, words and all; a raised card lights the discard alone, and the server's tip the win.
TEST_F(MixedTenRoom, TheTurnsButtonsReadLiveExactlyWhileTheyAct) {
    const auto readsLive = [&](std::string_view name) {
        const auto& button = room().find<ui::Button>(name);
        const bool wordLit = std::ranges::all_of(
            button.getChildren(), [](const core::DrawingBase* word) { return word->getColor() == core::Color(); });
        const bool look = wordLit && button.getTransparency() == 1.f;
        EXPECT_EQ(look, button.getEnable()) << name << " looks other than it acts";
        return button.getEnable();
    };
    server("mixed-ten-deck 3d | Ks Kd 8h 2c 3s | Qs Qd 5c 5h 9c | 4c");
    robot.awaitDeal();
    until([&] { return table().onlineData.getRemainBtnEnable(); }, "the own turn");
    robot.settle();
    ASSERT_TRUE(room().find("view_btns").getVisible());
    EXPECT_FALSE(readsLive("btn_dis")) << "nothing to throw before the draw";
    EXPECT_FALSE(readsLive("btn_win"));
    tap("btn_remainCards");
    until([&] { return room().find<ui::Button>("btn_win").getEnable(); }, "the win tip");
    robot.settle();
    EXPECT_TRUE(readsLive("btn_win"));
    EXPECT_FALSE(readsLive("btn_dis")) << "no card raised yet";
    tapAt(play().hand().getCurrentCard().at(2)->getAbsolutePos() + core::Vec2{50, 60});
    EXPECT_TRUE(readsLive("btn_dis"));
    EXPECT_TRUE(readsLive("btn_win"));
}

// Every seat's turn ring, wider than its portrait, stands centred on it, the user's own in the bar too.
TEST_F(MixedTenRoom, EachTurnRingIsCentredOnItsPortrait) {
    robot.awaitDeal();
    robot.settle();
    const auto centre = [](const core::DrawingBase& node) {
        return node.getAbsolutePos() + core::Vec2{node.getSize().width / 2, node.getSize().height / 2};
    };
    for (int local = 1; local <= SEAT_COUNT; ++local) {
        const core::Vec2 ring = centre(room().find("view_rings/ring_" + std::to_string(local)));
        const core::Vec2 portrait = centre(room().find("seat_" + std::to_string(local) + "/btn_player"));
        EXPECT_NEAR(ring.x, portrait.x, 1) << "seat " << local;
        EXPECT_NEAR(ring.y, portrait.y, 1) << "seat " << local;
    }
}

// The long run and the cut runs take the sandbox's chance from MIXED_TEN_SEED when it is set: the bots seated, their
// cards and their play, so that a run that fails with a new seed can be played again as it went.
class MixedTenLongRun : public MixedTenRoom {
protected:
    MixedTenLongRun() : MixedTenRoom(seedOfTheRun(1)) {}
};

// MIXED_TEN_HANDS=1000 plays a long run; by default three hands.
TEST_F(MixedTenLongRun, ManyHandsPlayedByTapsAndDragsKeepTheTableEqualToTheSandbox) {
    const char* wanted = std::getenv("MIXED_TEN_HANDS");
    const int hands = wanted ? std::atoi(wanted) : 3;
    for (int hand = 0; hand < hands; ++hand) {
        robot.awaitDeal();
        while (robot.playTurn()) {
            ASSERT_EQ(robot.agreement(), "") << "hand " << hand;
        }
        robot.awaitHandOver();
        ASSERT_EQ(robot.chipDifferences(), "") << "after hand " << hand;
        if (wanted && (hand + 1) % 100 == 0)
            std::cerr << hand + 1 << " hands played\n";
        if (MyUserData().getMoney() < 5'000)
            server("chips 50000");
    }
}

// The connection goes after one packet of a hand, then after two, and so on: the table that comes back must be the
// sandbox's, the hand must play on to its end, and no payout is credited twice or lost. MIXED_TEN_CUTS gives more.
TEST_F(MixedTenLongRun, ACutAfterEachPacketOfAHandBringsBackTheSandboxsTable) {
    const char* wanted = std::getenv("MIXED_TEN_CUTS");
    const int cuts = wanted ? std::atoi(wanted) : 12;
    const auto connected = [] { return hall::GameSocketMgr().isSocketOpen(); };
    for (int cut = 1; cut <= cuts; ++cut) {
        SCOPED_TRACE("the cut at packet " + std::to_string(cut));
        robot.awaitBetweenHands();
        const int snapshots = room().snapshots();
        server("drop " + std::to_string(cut));
        // A hand shorter than the count is played out, and the cut comes in the next. The way back may be quick
        // enough for the socket never to be seen closed, so the sandbox says whether the cut has come.
        const auto cutPending = [&] { return sandboxServer().hall.dropPending(MyUserData().getId()); };
        robot.stopWhen = [&] { return !connected() || !cutPending(); };
        for (int waits = 0; connected() && cutPending(); ++waits) {
            ASSERT_LT(waits, 3000) << "no cut at packet " << cut;
            if (!robot.playTurn())
                wait(100ms);
        }
        robot.stopWhen = {};
        until([&] { return room().snapshots() > snapshots; }, "the way back");
        robot.settle();
        EXPECT_EQ(robot.agreement(), "") << "after a cut at packet " << cut;
        ASSERT_NE(table().seats.getMySeatId(), 0) << "still seated after the cut at " << cut;
        robot.playHand();
        EXPECT_EQ(robot.chipDifferences(), "") << "after the hand cut at " << cut;
        if (MyUserData().getMoney() < 5'000)
            server("chips 50000");
    }
}

// The server draws for a user whose turn ran out: the discard tips over his six cards stay under the auto-play bar
// until he takes the hand back, when they show again with the turn, as after his own draw.
TEST_F(MixedTenRoom, TheDiscardTipsHideUnderTheAutoPlayBarAndComeBackWithTheHand) {
    const auto tipsShown = [&] {
        return std::ranges::count_if(play().hand().getCurrentCard(),
                                     [](const CardNode* card) { return card->badgeShown(CardNode::kTip); });
    };
    server("bot-moment 4000");
    server("mixed-ten-deck 3d | Ks Kd 8h 2c 7s | Qs Qd 5c 5h 9c | Jc");
    robot.awaitDeal();
    until([&] { return table().onlineData.getTrustee(); }, "the server playing", 60s);
    until([&] { return play().hand().getCurrentCard().size() == 6; }, "the server's draw");
    robot.settle();
    EXPECT_EQ(tipsShown(), 0) << "over the bar";
    tap("btn_cancle_trustee");
    until([&] { return !table().onlineData.getTrustee(); }, "the hand back");
    ASSERT_EQ(play().hand().getCurrentCard().size(), 6u) << "the server threw first";
    EXPECT_GT(tipsShown(), 0);
}

// The turn clock stands hidden beside the seat whose turn it is, toward the middle of the table, and counts down with
// the turn; in the last five seconds its face shakes through its four frames.
TEST_F(MixedTenRoom, TheTurnClockStandsHiddenBesideTheTurnsSeat) {
    robot.awaitDeal();
    until([&] { return table().onlineData.getRemainBtnEnable(); }, "the own turn");
    const core::DrawingBase* clock = play().clock();
    ASSERT_NE(clock, nullptr);
    EXPECT_FALSE(clock->getVisible());
    const core::Vec2 seat = me().ui.get()->getAbsolutePos();
    EXPECT_EQ(clock->getAbsolutePos(), (core::Vec2{seat.x + 131, seat.y}));
    EXPECT_TRUE(clock->find("img_clock0").getVisible());
    until([&] { return play().clockSeconds() <= 4; }, "the last seconds", 60s);
    EXPECT_FALSE(clock->find("img_clock0").getVisible());
    int shown = 0;
    for (int frame = 1; frame <= 4; ++frame)
        shown += clock->find("img_clock" + std::to_string(frame)).getVisible() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    const auto digits = clock->find("view_number").getChildren();
    ASSERT_EQ(digits.size(), 1u);
    EXPECT_EQ(digits.front()->shownText(), std::to_string(play().clockSeconds()));
}

// The corner's task button and the bar's add-chips button open the hall's task list and shop over the table.
TEST_F(MixedTenRoom, TheTaskAndShopButtonsOpenTheirPopups) {
    wait(1s); // the bar's coming in
    tap("btn_task");
    until("taskLayout");
    hall::windowManager().closeWindowByTag(hall::WindowTag::TaskPopu, true);
    wait(1s);
    tap("btn_addChip");
    until("shopLayout");
}

// The rules run below the popup's fold: a cue says so until they have been read to their end, and it never shows
// over the payouts.
TEST_F(MixedTenRoom, TheRulesShowThatMoreLiesBelowUntilTheyAreReadToTheEnd) {
    wait(1s); // the bar's coming in
    tap("btn_more");
    wait(300ms);
    tap("img_moreBg/btn_help");
    until("roomHelpLayout/sc_rule");
    wait(500ms); // the popup's opening
    EXPECT_TRUE(shows("roomHelpLayout/img_more"));
    tap("view_accountBtn/btn_unselect");
    EXPECT_FALSE(shows("roomHelpLayout/img_more"));
    tap("view_ruleBtn/btn_unselect");
    EXPECT_TRUE(shows("roomHelpLayout/img_more"));
    // The cue lies below the page, not over the last line that the page leaves in sight.
    const core::Rect cue = find("roomHelpLayout/img_more").getScreenRect();
    const core::Rect shown = find("roomHelpLayout/sc_rule").getScreenRect();
    EXPECT_GE(cue.y, shown.bottom() - 0.5f);
    const core::Rect page{find("roomHelpLayout/sc_rule").getAbsolutePos(), find("roomHelpLayout/sc_rule").getSize()};
    drag(page.center() + core::Vec2{0, 150}, page.center() - core::Vec2{0, 650}, 400ms);
    wait(1s);
    EXPECT_FALSE(shows("roomHelpLayout/img_more"));
    tap("view_accountBtn/btn_unselect");
    tap("view_ruleBtn/btn_unselect");
    EXPECT_FALSE(shows("roomHelpLayout/img_more")) << "the rules have been read";
}

// A table that comes back between hands, after a cut in which the user's win was paid, shows no pot, and his win's
// banner, whose six the snapshot has taken with the hand, ends with it.
TEST_F(MixedTenRoom, ATableBackBetweenHandsShowsNoPotAndNoBannerOfTheLastWin) {
    server("mixed-ten-deck Jd | Ks Kd 8h 2c 3s | Qs Qd 9h Ac 4c | 7h");
    robot.awaitDeal();
    until([&] { return table().onlineData.getRemainBtnEnable(); }, "the own turn");
    robot.settle();
    tap("btn_remainCards");
    until([&] { return play().hand().cards().size() == 6; }, "the draw");
    robot.settle();
    tap("btn_win");
    until("gameWinLayout");
    ASSERT_GT(table().onlineData.getTotalChip(), 0);
    LoginSnapshot back;
    back.gameLevel = room().table().room.level.get();
    back.status = TableStatus::Waiting;
    back.baseChip = 100;
    back.startTime = 5;
    sandboxServer().hall.send(MyUserData().getId(), back);
    step();
    step();
    EXPECT_EQ(table().onlineData.getTotalChip(), 0);
    EXPECT_FALSE(shows("view_totalchip"));
    EXPECT_FALSE(shows("gameWinLayout"));
}

// The stake leaves the seat a second after the start, and the bottom bar and the user's chips show it at once.
TEST_F(MixedTenRoom, TheStakeShowsOnTheSeatTheBarAndTheUsersChips) {
    robot.awaitDeal();
    wait(2s);
    // The sandbox took the stake into the pot as the hand began: every figure is the wallet's.
    const Chips wallet = sandboxServer().wallet.balance(MyUserData().getId());
    EXPECT_EQ(me().getWin(), -100);
    EXPECT_EQ(me().getChip(), wallet);
    EXPECT_EQ(MyUserData().getMoney(), wallet);
    EXPECT_EQ(textOf("view_bottom/view_chipnumber"), std::to_string(wallet));
}

// A desktop takes every picture for cached, so a bot's portrait that was never fetched is no file: the seat shows
// the stand-in face of the bot's sex instead of a missing picture, which the driver would fail on.
class MixedTenOnADesktop : public support::HallTest {
protected:
    MixedTenOnADesktop() : HallTest({.engine = {.platform = engine::Platform::Desktop}}) {}
};

TEST_F(MixedTenOnADesktop, PortraitsNotYetFetchedShowTheStandInFace) {
    logIn();
    drive::MixedTenRobot robot{*this};
    robot.sitAtATable();
    robot.awaitDeal();
    int others = 0;
    for (const Player* player : robot.room().table().seats.all()) {
        if (player->isEmpty() || player->isUser())
            continue;
        ++others;
        EXPECT_THAT(player->getHeadName(), testing::StartsWith("head_images/"));
        EXPECT_EQ(player->getStandInHead(),
                  player->getSex() == hall::Sex::Male ? "common/male.png" : "common/female.png");
    }
    EXPECT_GT(others, 0);
    wait(1s);
}

// The portraits of those seated are fetched as the table is painted, and the user's sit-down flies every head round
// the table: the first look waits for the faces, so that none flies as a stand-in.
class MixedTenEntry : public support::HallTest {};

TEST_F(MixedTenEntry, TheHeadsFlyRoundTheTableWithTheirOwnFaces) {
    logIn();
    server("delay files 1200"); // one portrait comes late
    drive::MixedTenRobot robot{*this};
    robot.enterTheFirstRoom();
    ASSERT_TRUE(robot.room().seatsMoving()) << "the shuffle is under way";
    int others = 0;
    for (const Player* player : robot.room().table().seats.all()) {
        if (player->isEmpty() || player->isUser())
            continue;
        ++others;
        const auto* head = dynamic_cast<const ui::Mask*>(player->ui->find("view_phead").getChildByName("img_head"));
        ASSERT_NE(head, nullptr);
        EXPECT_NE(head->getFile().file, player->getStandInHead()) << player->getNick();
        EXPECT_TRUE(core::runtime().engine().images().exists(head->getFile().file)) << player->getNick();
    }
    EXPECT_GT(others, 0);
    robot.awaitDeal();
}

// While the room asks for its table, the seats wait unseen under the loading shade rather than read empty.
TEST_F(MixedTenEntry, TheLoadingTableReadsNoSeatEmpty) {
    logIn();
    int empty = -1;
    sandboxServer().hall.heard.add([&](sandbox::Uid, const wire::Frame& frame) {
        if (frame.command != wire::GetTableIdReq::kCommand || empty >= 0)
            return;
        empty = 0;
        for (int local = 1; local <= SEAT_COUNT; ++local)
            empty += shows("seat_" + std::to_string(local) + "/text_empty");
    });
    drive::MixedTenRobot robot{*this};
    robot.sitAtATable();
    EXPECT_EQ(empty, 0);
    EXPECT_TRUE(shows("seat_" + std::to_string(MY_LOCAL_SEAT_ID) + "/view_phead"));
}

// Following a friend asks the server for the friend's table; when that fails, the player is offered an ordinary table
// of the room, and sits down at it. While that table loads, its seats wait unseen again rather than read empty.
TEST_F(MixedTenEntry, AFailedFollowOffersAnOrdinaryTableOfTheRoom) {
    logIn();
    int follows = 0;
    int ordinary = 0;
    int empty = -1;
    sandboxServer().hall.heard.add([&](sandbox::Uid, const wire::Frame& frame) {
        follows += frame.command == wire::FollowReq::kCommand;
        ordinary += frame.command == wire::GetTableIdReq::kCommand;
        if (frame.command != wire::GetTableIdReq::kCommand)
            return;
        empty = 0;
        for (int local = 1; local <= SEAT_COUNT; ++local)
            empty += shows("seat_" + std::to_string(local) + "/text_empty");
    });
    server("deny follow 1");
    drive::MixedTenRobot robot{*this};
    robot.openTheFirstRoom(12345);
    until("lobbyConfirmPopuLayout/btn_confirm");
    EXPECT_EQ(follows, 1);
    EXPECT_EQ(ordinary, 0);
    EXPECT_EQ(textOf("lobbyConfirmPopuLayout/text_content"), STR_FRIEND_FOLLOW_CONTENT.text());
    wait(600ms); // the popup's opening
    tap("lobbyConfirmPopuLayout/btn_confirm");
    until([&] { return robot.room().table().seats.getMySeatId() != 0; }, "a seat at an ordinary table");
    EXPECT_EQ(ordinary, 1);
    EXPECT_EQ(empty, 0);
    EXPECT_FALSE(robot.room().table().followId);
}

// The offer closed without taking it leaves the player at the empty table, its seats in sight, not on bare felt.
TEST_F(MixedTenEntry, AFailedFollowsOfferClosedLeavesTheSeatsInSight) {
    logIn();
    server("deny follow 1");
    drive::MixedTenRobot robot{*this};
    robot.openTheFirstRoom(12345);
    until("lobbyConfirmPopuLayout/btn_close");
    wait(600ms); // the popup's opening
    tap("lobbyConfirmPopuLayout/btn_close");
    until([&] { return !shows("lobbyConfirmPopuLayout"); }, "the offer closed");
    wait(1s);
    EXPECT_TRUE(shows("view_players"));
    int empty = 0;
    for (int local = 1; local <= SEAT_COUNT; ++local)
        empty += shows("seat_" + std::to_string(local) + "/text_empty");
    EXPECT_EQ(empty, SEAT_COUNT);
}

// A byte that is no card fetches the table again; a fetch that ends in a refused follow brings no table, so the next
// such byte fetches once more rather than being dropped for the rest of the visit.
TEST_F(MixedTenEntry, ABadCardAfterAFetchThatFoundNoTableFetchesAgain) {
    logIn();
    int follows = 0;
    sandboxServer().hall.heard.add(
        [&](sandbox::Uid, const wire::Frame& frame) { follows += frame.command == wire::FollowReq::kCommand; });
    const auto refuseTheFollow = [&] {
        until("lobbyConfirmPopuLayout/btn_close");
        wait(600ms); // the popup's opening
        tap("lobbyConfirmPopuLayout/btn_close");
        until([&] { return !shows("lobbyConfirmPopuLayout"); }, "the offer closed");
    };
    server("deny follow 1");
    drive::MixedTenRobot robot{*this};
    robot.openTheFirstRoom(12345);
    refuseTheFollow();
    ASSERT_EQ(follows, 1);
    for (int fetch = 2; fetch <= 3; ++fetch) {
        server("deny follow 1");
        sandboxServer().hall.send(MyUserData().getId(), HandDealt{.cards = {Card(Suit::Hearts, 14)}});
        until([&] { return follows == fetch; }, "fetch " + std::to_string(fetch));
        refuseTheFollow();
    }
}

// The open menu stands clear of every seat's portrait and name plate and of the check row to leave after the hand,
// and it opens right of the more button, level with it, on an ordinary, a tall and a wide screen.
class MixedTenMenuOnAScreen : public support::HallTest, public testing::WithParamInterface<engine::PixelSize> {
protected:
    MixedTenMenuOnAScreen() : HallTest({.engine = {.screen = GetParam()}}) {}
};

TEST_P(MixedTenMenuOnAScreen, TheOpenMenuLeavesEverySeatInSight) {
    logIn();
    drive::MixedTenRobot robot{*this};
    robot.sitAtATable();
    tap("btn_more");
    wait(300ms);
    const core::Rect menu = robot.room().find("img_moreBg").getScreenRect();
    int seats = 0;
    for (const Player* player : robot.room().table().seats.all()) {
        if (player->isEmpty() || player->isUser())
            continue;
        ++seats;
        for (const char* part : {"view_phead", "img_nickbg", "btn_gift"})
            EXPECT_TRUE(menu.intersection(player->ui->find(part).getScreenRect()).empty())
                << "seat " << player->getLocalSeatId() << " " << part;
    }
    EXPECT_GT(seats, 0);
    for (const char* part : {"img_outroom_bg", "btn_checkbox"})
        EXPECT_TRUE(menu.intersection(robot.room().find(part).getScreenRect()).empty()) << part;
    const core::Rect button = robot.room().find("btn_more").getScreenRect();
    EXPECT_GE(menu.x, button.right()) << "the menu covers the button";
    EXPECT_NEAR(menu.y, button.y, 4) << "the menu is not level with its button";
    tap("btn_help");
    until("roomHelpLayout");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MixedTenMenuOnAScreen,
                         testing::Values(engine::PixelSize{1280, 720}, engine::PixelSize{1024, 768},
                                         engine::PixelSize{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// After the draw, the words on how to throw stand between the discard row and the turn's buttons with air on both
// sides, on an ordinary, a tall and a wide screen.
class MixedTenTurnOnAScreen : public support::HallTest, public testing::WithParamInterface<engine::PixelSize> {
protected:
    MixedTenTurnOnAScreen() : HallTest({.engine = {.screen = GetParam()}}) {}
};

TEST_P(MixedTenTurnOnAScreen, TheWordsOnHowToThrowTouchNeitherTheRowNorTheButtons) {
    logIn();
    drive::MixedTenRobot robot{*this};
    robot.sitAtATable();
    robot.awaitDeal();
    until([&] { return robot.room().table().onlineData.getRemainBtnEnable(); }, "the own turn", 120s);
    robot.settle();
    tap("btn_remainCards");
    until([&] { return robot.room().play().hand().cards().size() == 6; }, "the draw");
    robot.settle();
    ASSERT_TRUE(shows("view_btns/img_tips_bg"));
    constexpr float kAir = 6;
    const core::Rect words = find("view_btns/img_tips_bg").getScreenRect();
    const core::Rect row = find("img_discard_bg").getScreenRect();
    EXPECT_GE(words.y - (row.y + row.height), kAir);
    for (const char* button : {"view_btns/btn_dis", "view_btns/btn_win"})
        EXPECT_GE(find(button).getScreenRect().y - (words.y + words.height), kAir) << button;
}

INSTANTIATE_TEST_SUITE_P(Sizes, MixedTenTurnOnAScreen,
                         testing::Values(engine::PixelSize{1280, 720}, engine::PixelSize{1024, 768},
                                         engine::PixelSize{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// On a screen taller than the design the cloth stays in the middle; the hand keeps to the foot of the screen, under
// its buttons even when a card is raised, and a card dragged above its line still goes.
class MixedTenOnATallScreen : public support::HallTest {
protected:
    MixedTenOnATallScreen() : HallTest({.engine = {.screen = {1024, 768}}}) {}
};

TEST_F(MixedTenOnATallScreen, TheHandKeepsToTheFootOfTheScreenUnderItsButtons) {
    logIn();
    drive::MixedTenRobot robot{*this};
    robot.sitAtATable();
    robot.awaitDeal();
    robot.settle();
    const float screen = core::runtime().root().getSize().height;
    ASSERT_GT(screen, 720);
    const auto cards = robot.room().play().hand().getCurrentCard();
    ASSERT_FALSE(cards.empty());
    const float top = cards.front()->getAbsolutePos().y;
    EXPECT_FLOAT_EQ(top, screen - 720 + CardConfig::topY);
    // A raised card stands clear of the buttons.
    const auto& buttons = robot.room().find("view_btns");
    EXPECT_LT(buttons.getAbsolutePos().y + buttons.getSize().height, top - CardConfig::upCardY);
    // The robot throws every other card by a drag.
    for (int turn = 0; turn < 4 && robot.playTurn(); ++turn)
        ASSERT_EQ(robot.agreement(), "") << "turn " << turn;
}

} // namespace
} // namespace mixed_ten
