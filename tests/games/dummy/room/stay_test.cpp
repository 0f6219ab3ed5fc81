#include "base/user_level.h"
#include "core/display.h"
#include "core/event_dispatcher.h"
#include "core/logging.h"
#include "drive/dummy_robot.h"
#include "drive/scene.h"
#include "effects/toast_shade.h"
#include "engine/audio.h"
#include "games/dummy/protocol/broadcasts.h"
#include "games/dummy/protocol/snapshots.h"
#include "games/dummy/room/popups.h"
#include "games/dummy/room/room_controller.h"
#include "games/dummy/room/sounds.h"
#include "hall/data/game_config.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/messages.h"
#include "hall/net/socket_mgr.h"
#include "hall/net/web_answer.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"
#include "sandbox/store/bag.h"
#include "sandbox/table/table.h"
#include "sandbox/table/tables.h"
#include "strings/dummy/room.h"
#include "strings/private_room.h"
#include "strings/table.h"
#include "support/hall_test.h"
#include "ui/button.h"

#include <cmath>

namespace dummy {
namespace {

using hall::MyUserData;
using hall::States;

class DummyStay : public support::HallTest {
protected:
    void SetUp() override { logIn(); }
    void TearDown() override { core::DEBUG_MODE = false; }

    bool notices(std::string_view text) { return shows("AlarmTip") && textOf("AlarmTip") == text; }

    /// Seated, a whole hand played, and its result open.
    void playToTheResult() {
        robot.sitAtATable();
        robot.playHand();
        until("gameResultLayout/btn_detail");
        wait(600ms); // the result's opening
    }

    /// From the room list to the first room's table, without waiting for a seat.
    void enterTheFirstRoom() {
        hall::app().getGame(kGameId)->enterLobby();
        waitFor(States::GameLobby);
        until("room_1/btn_bg");
        wait(1s); // the shade of a popup that has just closed
        tap("room_1/btn_bg");
        waitFor(States::GameRoom);
    }

    void confirm() {
        until("lobbyConfirmPopuLayout/btn_confirm");
        wait(1s); // the popup's opening
        tap("lobbyConfirmPopuLayout/btn_confirm");
    }

    /// Sits the user at a table and waits for a bot to join; null when none came.
    const Player* sitBesideABot() {
        robot.sitAtATable();
        const auto& table = robot.room().table();
        until([&] { return table.seats.getPlayerCount() >= 2; }, "a bot");
        const auto seats = table.seats.all();
        const auto bot =
            std::ranges::find_if(seats, [](const Player* player) { return !player->isEmpty() && !player->isUser(); });
        return bot == seats.end() ? nullptr : *bot;
    }

    /// The first seat that is neither the user's nor the bot's.
    int aSeatBeside(const Player& bot) const {
        const int mine = robot.room().table().seats.getMySeatId();
        int seat = 1;
        while (seat == mine || seat == bot.getSeatId())
            ++seat;
        return seat;
    }

    /// The user and the bot as a snapshot of a table at the first level lists them.
    template <class Snapshot>
    Snapshot withTheBot(const Player& bot, TableStatus status, int roomReadyTime) const {
        Snapshot snapshot;
        snapshot.gameLevel = 1;
        snapshot.status = status;
        snapshot.baseChip = 100;
        snapshot.roomReadyTime = roomReadyTime;
        const int mine = robot.room().table().seats.getMySeatId();
        snapshot.user = {PlayerRecord{.seatId = mine, .uid = MyUserData().getId(), .chip = 5000, .playerStatus = 0},
                         PlayerRecord{.seatId = bot.getSeatId(), .uid = bot.getId(), .chip = 5000, .playerStatus = 1}};
        return snapshot;
    }

    drive::DummyRobot robot{*this};
};

// Each refusal explains itself; only a taken seat lets the player stay at the table when it is confirmed.
TEST_F(DummyStay, ARefusedLoginOrSeatIsExplainedAndLeavesButForATakenSeat) {
    struct Case {
        const char* refusal;
        const char* text;
        States after;
    };
    for (const Case& refused :
         {Case{"deny sit 2", "โต๊ะนี้เต็มแล้ว", States::GameLobby}, Case{"deny sit 3", "ชิปของคุณไม่พอ", States::GameLobby},
          Case{"deny sit 8", "มีคนนั่งที่นี้ไปแล้ว", States::GameRoom},
          Case{"deny login 1", "เข้าห้องไม่สำเร็จ", States::GameLobby}}) {
        SCOPED_TRACE(refused.refusal);
        server(refused.refusal);
        enterTheFirstRoom();
        until("lobbyConfirmPopuLayout/text_content");
        EXPECT_TRUE(textOf("lobbyConfirmPopuLayout/text_content").starts_with(refused.text))
            << textOf("lobbyConfirmPopuLayout/text_content");
        EXPECT_FALSE(dynamic_cast<effects::ToastShade&>(find("view_loading")).isPlaying()) << "the loading shade";
        confirm();
        wait(3s);
        EXPECT_EQ(hall::StateChange::currentState(), refused.after);
        if (refused.after == States::GameRoom) {
            EXPECT_EQ(robot.room().table().seats.getMySeatId(), 0) << "watching";
            back();
            confirm();
            waitFor(States::GameLobby);
        }
    }
}

// Stood up for too few chips, the player is offered the ways back to chips and watches meanwhile; an empty seat asks
// for the room's least chips, and takes the player once the chips have come.
TEST_F(DummyStay, APlayerWhoCannotAffordAHandIsStoodUpWatchesAndSitsDownAgainWithNewChips) {
    robot.sitAtATable();
    server("chips 200");
    until([] { return MyUserData().getMoney() == 200; }, "the chips");
    until("btn_ready", 90s);
    robot.closeTheResult();
    tap("btn_ready");
    until("bankruptLayout/sv_inner"); // the help row waits below the whole rows in the frame
    const auto& table = robot.room().table();
    EXPECT_EQ(table.seats.getMySeatId(), 0);
    wait(1s); // the popup's opening
    // Asking friends for help is the last way in the list.
    const core::Rect list = find("bankruptLayout/sv_inner").getScreenRect();
    const core::Vec2 middle{list.x + list.width / 2, list.y + list.height / 2};
    drag(middle, {middle.x, list.y}, 400ms);
    wait(1s);
    tap("bankruptLayout/btn_help");
    until([&] { return !shows("bankruptLayout/img_help"); }, "the friends asked for help");
    tap("bankruptLayout/btn_close");
    until([&] { return !shows("bankruptLayout") && !shows("shade"); }, "the popup closed");
    EXPECT_EQ(hall::StateChange::currentState(), States::GameRoom) << "the player may stay and watch";
    until([&] { return table.hasGamePlaying; }, "the bots' hand", 60s);
    EXPECT_FALSE(table.inThisGame);

    tap("seat_3/btn_player");
    until("lobbyConfirmPopuLayout/text_content");
    EXPECT_EQ(textOf("lobbyConfirmPopuLayout/text_content"), STR_NOT_ENOUGH_MONEY_SIT_DOWN(table.room.listed.minchip));
    confirm();
    until([&] { return !shows("lobbyConfirmPopuLayout") && !shows("shade"); }, "the refusal closed");
    EXPECT_EQ(table.seats.getMySeatId(), 0);

    server("chips 50000");
    until([] { return MyUserData().getMoney() == 50'000; }, "the new chips");
    tap("seat_3/btn_player");
    until([&] { return table.seats.getMySeatId() != 0; }, "the seat again");
    // Once the bots' hand is over its result counts down his time to get ready; he goes on from it.
    until([] { return hall::windowManager().containsWindowByTag(dummy::WindowTag::GameResultPopu) != nullptr; },
          "the bots' hand over", 120s);
    robot.awaitDeal();
    EXPECT_TRUE(table.inThisGame);
}

// The table's own buttons, for one who only watches: chat asks them to sit first, the task button opens the tasks, and
// while the table is open feedback goes to Dummy's own id, which gives way to the hall's again once they leave.
TEST_F(DummyStay, TheTableButtonsServeAWatcherAndFeedbackIsDummysWhileTheTableIsOpen) {
    const std::string hallFeedbackId = hall::FEEDBACK_APPID();
    hall::gameSetting().setRecentPlayGame("1007");
    server("bots 4");
    enterTheFirstRoom();
    until([&] { return robot.room().table().hasGamePlaying; }, "the bots' hand", 60s);
    ASSERT_EQ(robot.room().table().seats.getMySeatId(), 0);
    EXPECT_EQ(hall::gameSetting().getRecentPlayGame(), "1008#1007");
    EXPECT_EQ(hall::FEEDBACK_APPID(), "5013");

    // The chat button lies on the seated player's bar, which a watcher does not have.
    robot.room().find<ui::Button>("btn_chat").performClick();
    step();
    EXPECT_TRUE(notices(STR_SORRY_FOR_SEND_CHAT_BEFORE_SITDOWN.text()));
    EXPECT_FALSE(hall::windowManager().containsWindowByTag(hall::WindowTag::RoomChat));
    wait(1s);
    tap("btn_task");
    until([] { return hall::windowManager().containsWindowByTag(hall::WindowTag::TaskPopu); }, "the tasks");
    hall::windowManager().closeWindowByTag(hall::WindowTag::TaskPopu, true);
    wait(1s);

    back();
    confirm();
    waitFor(States::GameLobby);
    EXPECT_EQ(hall::FEEDBACK_APPID(), hallFeedbackId);
}

// Between hands another player's seat shows that they are not ready yet, with the seconds left to do so; a seat that
// the server plays for shows that too.
TEST_F(DummyStay, ASeatShowsWhetherItsPlayerIsReadyAndWhetherTheServerPlaysForThem) {
    server("bots 1");
    robot.sitAtATable();
    const auto& seats = robot.room().table().seats;
    until([&] { return seats.getPlayerCount() == 2; }, "the bot");
    const std::vector<int> free = seats.emptySeatIds();
    ASSERT_FALSE(free.empty());
    const int seat = free.front();
    core::dispatch(wire::BroadcastSitDown{.uid = 4242, .seatId = seat, .money = 5000, .userInfo = R"({"nick": "ฝน"})"});
    step();
    const std::string name = "seat_" + std::to_string(seats.at(seat)->getLocalSeatId());
    EXPECT_TRUE(shows(name + "/img_notready"));
    const int start = std::stoi(textOf(name + "/img_readytime"));
    EXPECT_GT(start, 10);
    wait(2s);
    EXPECT_EQ(std::stoi(textOf(name + "/img_readytime")), start - 2);
    core::dispatch(UserReady{4242});
    step();
    EXPECT_FALSE(shows(name + "/img_notready"));
    EXPECT_FALSE(shows(name + "/img_ai"));
    core::dispatch(AutoPlayChanged{.uid = 4242, .seatId = seat, .aiType = 1});
    step();
    EXPECT_TRUE(shows(name + "/img_ai"));

    // The badge, on the user's own seat and on another's, stands out of the turn ring and away from the gift.
    core::dispatch(AutoPlayChanged{.uid = hall::MyUserData().getId(), .seatId = seats.getMySeatId(), .aiType = 1});
    step();
    const auto badges = drive::findShown("img_ai");
    ASSERT_EQ(badges.size(), 2u);
    for (const core::DrawingBase* badge : badges) {
        const core::DrawingBase& seatView = *badge->getParent();
        const base::Rect mark = badge->getScreenRect();
        const base::Rect ring = seatView.find("view_progress").getScreenRect();
        const base::Vec2 apart = mark.center() - ring.center();
        EXPECT_GE(std::hypot(apart.x, apart.y), (ring.width + mark.width) / 2) << "the ring runs across the badge";
        EXPECT_TRUE(mark.intersection(seatView.find("btn_gift").getScreenRect()).empty()) << "over the gift";
        EXPECT_LE(mark.right(), core::display().width);
        EXPECT_GE(mark.x, 0);
    }
}

// A seat is built once and shows whoever sits there: one who leaves and one who sits down are drawn on the very
// same nodes, each popping in so that nobody comes or goes unseen. Each seat keeps its card back on the side of the
// table, and the user's bar slides up from below.
TEST_F(DummyStay, ASeatIsBuiltOnceFacesTheTableAndMarksWhoComesAndGoes) {
    server("bots 1");
    robot.sitAtATable();
    // The bar rises once the portraits are back from the sit-down flight.
    step();
    const auto& bar = find("view_bottom");
    EXPECT_TRUE(shows("view_bottom"));
    EXPECT_GT(bar.getScreenRect().y, 560) << "the bar is still on its way up";
    wait(600ms);
    EXPECT_EQ(bar.getScreenRect().y, 560);

    const auto& seats = robot.room().table().seats;
    until([&] { return seats.getPlayerCount() == 2; }, "the bot");
    const int seat = seats.emptySeatIds().front();
    const std::string name = "seat_" + std::to_string(seats.at(seat)->getLocalSeatId());
    // Found whether shown or not.
    const auto node = [this](const std::string& path) { return find("view_players").findChildByPath(path); };
    const core::DrawingBase* plate = node(name + "/img_nickbg");
    ASSERT_NE(plate, nullptr);
    EXPECT_FALSE(shows(name + "/img_nickbg"));
    EXPECT_TRUE(shows(name + "/text_empty"));
    const auto portraitWidth = [&] { return node(name + "/view_player")->getScreenRect().width; };
    const float restingWidth = portraitWidth();
    core::dispatch(
        wire::BroadcastSitDown{.uid = 4242, .seatId = seat, .money = 5000, .userInfo = R"({"nick": "Raindrops"})"});
    step();
    EXPECT_EQ(node(name + "/img_nickbg"), plate);
    EXPECT_TRUE(shows(name + "/img_nickbg"));
    EXPECT_EQ(textOf(name + "/text_nick"), "Raindrop..");
    EXPECT_FALSE(shows(name + "/text_empty"));
    EXPECT_LT(portraitWidth(), restingWidth) << "the newcomer pops in";
    wait(500ms);
    EXPECT_EQ(portraitWidth(), restingWidth);
    core::dispatch(wire::BroadcastStandUp{.uid = 4242, .seatId = seat});
    step();
    EXPECT_EQ(node(name + "/img_nickbg"), plate);
    EXPECT_FALSE(shows(name + "/img_nickbg"));
    EXPECT_LT(portraitWidth(), restingWidth) << "the seat just left pops back empty";
    wait(500ms);
    EXPECT_EQ(portraitWidth(), restingWidth);

    for (const auto* player : seats.all()) {
        const int local = player->getLocalSeatId();
        const float x = node("seat_" + std::to_string(local) + "/img_cover")->getPos().x;
        EXPECT_EQ(x < 0, local <= 2) << "local seat " << local;
    }
}

TEST_F(DummyStay, TheSocketRestsInTheBackgroundAndTheTableComesBackAfterwards) {
    robot.sitAtATable();
    const int seat = robot.room().table().seats.getMySeatId();
    pause();
    wait(5s);
    EXPECT_FALSE(hall::GameSocketMgr().isSocketOpen());
    EXPECT_FALSE(hall::GameSocketMgr().isSocketOpening()) << "nothing dials while the app is away";
    resume();
    until([] { return hall::GameSocketMgr().isSocketOpen(); }, "the socket");
    until([&] { return robot.room().table().seats.getMySeatId() == seat; }, "the same seat");
    EXPECT_EQ(hall::StateChange::currentState(), States::GameRoom);
}

// Stood up with chips that still buy a way back, the player is told that the chips have run short and may stay to
// watch.
TEST_F(DummyStay, APlayerStoodUpWithSomeChipsLeftIsToldSoAndWatches) {
    robot.sitAtATable();
    const auto& table = robot.room().table();
    core::dispatch(wire::StandUpRsp{
        .code = 0, .seatId = table.seats.getMySeatId(), .reason = wire::StandUpReason::TooFewChips, .money = 5000});
    until("lobbyConfirmPopuLayout/text_content");
    EXPECT_EQ(textOf("lobbyConfirmPopuLayout/text_content"), STR_MONEY_NOT_ENOUGH.text());
    EXPECT_EQ(table.seats.getMySeatId(), 0);
    wait(1s); // the popup's opening
    tap("lobbyConfirmPopuLayout/btn_close");
    until([&] { return !shows("lobbyConfirmPopuLayout") && !shows("shade"); }, "the popup closed");
    EXPECT_EQ(hall::StateChange::currentState(), States::GameRoom);
}

// One who lets the time to say ready run out, as after a hand that the server played for them, is stood up by the
// server: the notice says why, offers no way out, and closes by itself while the player watches on.
TEST_F(DummyStay, APlayerStoodUpForNotSayingReadyIsToldSoAndWatches) {
    robot.sitAtATable();
    const auto& table = robot.room().table();
    until([&] { return table.seats.getMySeatId() == 0; }, "the server standing the user up", 2min);
    until("lobbyConfirmPopuLayout/text_content");
    EXPECT_EQ(textOf("lobbyConfirmPopuLayout/text_content"), strings::dummy::STR_STANDUP_NOTICE.text());
    EXPECT_FALSE(shows("lobbyConfirmPopuLayout/btn_close"));
    wait(31s);
    EXPECT_FALSE(shows("lobbyConfirmPopuLayout"));
    EXPECT_EQ(hall::StateChange::currentState(), States::GameRoom);
}

// The rules opened while the time to say ready runs hide the panel: the notice, above the popup, says how long is left,
// once more when five seconds remain.
TEST_F(DummyStay, APopupOverTheReadyPanelIsPointedOutWhileThereIsTime) {
    robot.sitAtATable();
    until("view_ready/btn_ready");
    tap("btn_more");
    wait(500ms);
    tap("img_moreBg/btn_help");
    until([&] { return shows("AlarmTip") && textOf("AlarmTip") == strings::dummy::STR_READY_UNDER_POPUP(5); },
          "the last reminder", 1min);
    EXPECT_NE(robot.room().table().seats.getMySeatId(), 0) << "still seated, with time to say ready";
}

// The notice asks the player to close the popup: closed, the notice goes at once, though it would have stood longer,
// and the panel is there with seconds to spare.
TEST_F(DummyStay, TheReminderGoesWithThePopupItPointsOut) {
    const auto reminds = [this] { return shows("AlarmTip") && textOf("AlarmTip").starts_with("เหลือเวลาอีก"); };
    robot.sitAtATable();
    until("view_ready/btn_ready");
    tap("btn_more");
    wait(500ms);
    tap("img_moreBg/btn_help");
    until(reminds, "the last reminder", 1min);
    tap("gameRuleLayout/btn_close");
    wait(700ms);
    EXPECT_FALSE(reminds());
    EXPECT_TRUE(shows("view_ready/btn_ready"));
}

// The result hides the panel while it is up and gives it back as it closes: nothing is left to close then.
TEST_F(DummyStay, AClosingResultGivesThePanelBackWithoutAReminder) {
    playToTheResult();
    tap("gameResultLayout/btn_close");
    until("view_ready/btn_ready");
    for (int tenth = 0; tenth < 20; ++tenth) {
        wait(100ms);
        ASSERT_FALSE(shows("AlarmTip") && textOf("AlarmTip").starts_with("เหลือเวลาอีก")) << "after " << tenth;
    }
}

// The result's detail fills the screen to its top edge: the notice waits for the last five seconds there, rather than
// lie over the first names as the detail opens.
TEST_F(DummyStay, OverTheResultsDetailOnlyTheLastReminderIsGiven) {
    playToTheResult();
    tap("gameResultLayout/btn_detail");
    until("resultDetailLayout/view_rank_1");
    for (int second = 0; second < 3; ++second) {
        wait(1s);
        EXPECT_FALSE(shows("AlarmTip") && textOf("AlarmTip").starts_with("เหลือเวลาอีก")) << "second " << second;
    }
    until([&] { return shows("AlarmTip") && textOf("AlarmTip") == strings::dummy::STR_READY_UNDER_POPUP(5); },
          "the last reminder", 1min);
}

TEST_F(DummyStay, AServerThatRetiresSendsThePlayerToTheHallsLobby) {
    robot.sitAtATable();
    server("retire");
    waitFor(States::Lobby);
}

// A private room may be gone by the time the player reconnects (its time ran out, or its row could not be read back
// after a restart): a reconnect that finds him at no table tells him so and takes him back, rather than leaving him at
// its empty table or opening another room for another card.
class DummyPrivateStay : public support::HallTest {
protected:
    drive::DummyRobot robot{*this};
};

TEST_F(DummyPrivateStay, ARoomGoneAfterAReconnectIsToldAndLeft) {
    robot.createPrivateRoom();
    hall::message::loginserver login;
    login.isInTable = 0;
    core::dispatch(login);
    waitFor(States::Lobby);
    EXPECT_TRUE(shows("AlarmTip", STR_PRIVATE_ROOM_GONE.text()));
}

// A tester sees the refusal's code and the reconnect as notices; a player sees neither.
TEST_F(DummyStay, TheDebugFlagShowsARefusalsCodeAndAReconnect) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        core::DEBUG_MODE = debug;
        server("deny sit 4");
        enterTheFirstRoom();
        until("lobbyConfirmPopuLayout/text_content");
        EXPECT_EQ(notices("4"), debug);
        confirm();
        waitFor(States::GameLobby);
        wait(3s); // the popup's shade
    }
    robot.sitAtATable();
    pause();
    wait(5s);
    resume();
    until([&] { return notices("onReLoginGame"); }, "the reconnect's notice");
}

// The question to leave is moot once the bankruptcy grant has answered, whatever it said.
TEST_F(DummyStay, TheBankruptcyGrantsAnswerClosesTheQuestionToLeave) {
    robot.sitAtATable();
    back();
    until("lobbyConfirmPopuLayout/btn_confirm");
    wait(1s); // the popup's opening
    hall::httpModule().execute(hall::WebCommand::GET_BROKEN_MONEY, {{"tid", 1}});
    until([&] { return !shows("lobbyConfirmPopuLayout"); }, "the question closed");
    EXPECT_EQ(hall::StateChange::currentState(), States::GameRoom);
}

// Every hint spent on the server comes back as the count left; a refusal means none is left.
TEST_F(DummyStay, TheHintAnswerSetsTheHintsLeft) {
    robot.sitAtATable();
    sandboxServer().bag.add(MyUserData().getId(), sandbox::Prop::DummyHint, 3);
    const auto spend = [] { hall::httpModule().execute(hall::WebCommand::DUMMY_GET_TIPS_COUNT, {{"pnid", 1000}}); };
    const int had = sandboxServer().bag.count(MyUserData().getId(), sandbox::Prop::DummyHint);
    spend();
    until([&] { return MyUserData().getDummyTipsCount() == had - 1; }, "one hint spent");
    ASSERT_TRUE(sandboxServer().bag.take(MyUserData().getId(), sandbox::Prop::DummyHint, had - 1));
    spend();
    until([] { return MyUserData().getDummyTipsCount() == 0; }, "none left");
    // An answer that says nothing of the hints changes nothing, good or bad.
    MyUserData().setDummyTipsCount(2);
    for (const char* body : {R"({"code":1})", R"({"code":0})"}) {
        core::dispatch(hall::WebAnswer{
            .command = hall::WebCommand::DUMMY_GET_TIPS_COUNT, .isSuccess = true, .envelope = base::Json::parse(body)});
        EXPECT_EQ(MyUserData().getDummyTipsCount(), 2) << body;
    }
}

// A player who enters the table without a profile is known by id and seat alone, with the chips the seat had.
TEST_F(DummyStay, AnEntryWithoutAProfileNamesOnlyWhoSitsThere) {
    const Player* bot = sitBesideABot();
    ASSERT_TRUE(bot);
    const base::Chips chips = bot->getChip();
    const std::string nick = bot->getNick();
    core::dispatch(UserLoggedIn{.uid = bot->getId(), .seatId = bot->getSeatId(), .money = chips + 5});
    EXPECT_EQ(bot->getChip(), chips);
    EXPECT_EQ(bot->getNick(), nick);
    core::dispatch(UserLoggedIn{
        .uid = bot->getId(), .seatId = bot->getSeatId(), .money = chips + 5, .userInfo = R"({"nick":"ฝน"})"});
    EXPECT_EQ(bot->getChip(), chips + 5);
    EXPECT_EQ(bot->getNick(), "ฝน");
}

// A hand that ended while the connection was away holds the player no longer, and its table is gone.
TEST_F(DummyStay, AReconnectBetweenHandsEndsTheHandThatWasInPlay) {
    robot.sitAtATable();
    robot.awaitDeal();
    const auto& table = robot.room().table();
    ASSERT_TRUE(table.inThisGame);
    ReconnectSnapshot between;
    between.gameLevel = 1;
    between.status = TableStatus::Waiting;
    between.baseChip = 100;
    between.user = {PlayerRecord{.seatId = table.seats.getMySeatId(), .uid = MyUserData().getId(), .chip = 5000}};
    core::dispatch(between);
    EXPECT_FALSE(table.hasGamePlaying);
    EXPECT_FALSE(table.inThisGame);
    EXPECT_TRUE(robot.room().hand().cards().empty());
    EXPECT_TRUE(robot.room().pile().cards().empty());
}

// A reconnect is a login anew: whoever the server no longer seats sits down again, and the table takes the snapshot's
// names and ready time, or its own defaults, never those of the seat's last occupant.
TEST_F(DummyStay, AReconnectSeatsThePlayerAgainAndNamesEachSeatAfresh) {
    const Player* bot = sitBesideABot();
    const auto& table = robot.room().table();
    ASSERT_TRUE(bot);
    ASSERT_FALSE(bot->getHeadUrl().empty());
    sandboxServer().module<sandbox::Tables>().tableOf(MyUserData().getId())->vacate(MyUserData().getId());
    until([&] { return table.seats.getMySeatId() == 0; }, "the seat given up");

    ReconnectSnapshot snapshot;
    snapshot.gameLevel = 1;
    snapshot.status = TableStatus::Waiting;
    snapshot.baseChip = 100;
    snapshot.user = {PlayerRecord{.seatId = bot->getSeatId(), .uid = bot->getId(), .chip = 5000, .userInfo = "{"}};
    core::dispatch(snapshot);
    EXPECT_EQ(bot->getNick(), "");
    EXPECT_EQ(bot->getSex(), hall::Sex::Male);
    EXPECT_EQ(bot->getHeadUrl(), "");
    EXPECT_EQ(table.tableId.getReadyTime(), 15);
    until([&] { return table.seats.getMySeatId() != 0; }, "the seat taken again");

    snapshot.roomReadyTime = 9;
    core::dispatch(snapshot);
    EXPECT_EQ(table.tableId.getReadyTime(), 9);
}

// A reconnect paints the table under the flag that keeps the seats and the hand from replaying how it came to be, and
// every change of seating leaves the table's count at the seats taken. A stand-up empties the seat it names, whoever
// the server last put there.
TEST_F(DummyStay, AReconnectIsPaintedUnderItsFlagAndTheCountFollowsTheSeats) {
    robot.sitAtATable();
    const auto& table = robot.room().table();
    until([&] { return table.seats.getPlayerCount() >= 2; }, "a bot");
    EXPECT_EQ(table.tableId.getCount(), table.seats.getPlayerCount());
    const int seat = table.seats.getMySeatId();
    std::vector<bool> flagWhenSeated;
    core::Object watcher;
    UIEx::bind(watcher, table.seats.at(seat)->id, [&](int uid, int) {
        if (uid != 0)
            flagWhenSeated.push_back(table.tableId.getReconn());
    });

    ReconnectSnapshot snapshot;
    snapshot.gameLevel = 1;
    snapshot.status = TableStatus::Waiting;
    snapshot.baseChip = 100;
    snapshot.user = {PlayerRecord{.seatId = seat, .uid = MyUserData().getId(), .chip = 5000}};
    core::dispatch(snapshot);
    EXPECT_EQ(flagWhenSeated, std::vector<bool>{true});
    EXPECT_FALSE(table.tableId.getReconn()) << "once the snapshot is painted";
    EXPECT_EQ(table.tableId.getCount(), 1);

    const int free = table.seats.emptySeatIds().front();
    core::dispatch(wire::BroadcastSitDown{.uid = 4242, .seatId = free, .money = 5000, .userInfo = "{}"});
    EXPECT_EQ(table.tableId.getCount(), 2);
    core::dispatch(wire::BroadcastStandUp{.uid = 4343, .seatId = free});
    EXPECT_TRUE(table.seats.at(free)->isEmpty());
    EXPECT_EQ(table.tableId.getCount(), 1);
    core::dispatch(UserLoggedIn{.uid = 4242, .seatId = free, .money = 5000});
    EXPECT_EQ(table.tableId.getCount(), 2);
}

// A short table answer leaves the room at its level.
TEST_F(DummyStay, ATableAnswerWithoutALevelKeepsTheRoomsLevel) {
    robot.sitAtATable();
    const auto& table = robot.room().table();
    const int level = table.room.level.get();
    core::dispatch(wire::GetTableIdRsp{.tableId = table.tableId.getId(), .isInTable = 1, .gameId = kGameId});
    EXPECT_EQ(table.room.level.get(), level);
}

// A reconnect on the user's own turn gives the phase that the server's draw flag names; a flag it does not know
// gives no buttons. The pile comes back without its empty bytes.
TEST_F(DummyStay, AReconnectOnTheUsersTurnFollowsTheDrawFlag) {
    robot.sitAtATable();
    robot.awaitDeal();
    const auto& table = robot.room().table();
    struct Case {
        OwnTurn flag;
        const char* hand;
        Section phase;
        bool namedCurrent = true; ///< whether the snapshot's current player is the user
    };
    for (const Case& test : {Case{OwnTurn::MustDraw, "2c 5d 9h", Section::SECTION_IN_CARD},
                             Case{OwnTurn::HasDrawn, "9h 2c 5d", Section::SECTION_MAKE_DIS},
                             Case{OwnTurn::HasDrawn, "9h", Section::SECTION_KNOCK},
                             Case{OwnTurn::NotMine, "2c 5d 9h", Section::SECTION_OTHER},
                             Case{OwnTurn::Missing, "2c 5d 9h", Section::SECTION_OTHER},
                             Case{static_cast<OwnTurn>(7), "2c 5d 9h", Section::SECTION_OTHER},
                             Case{OwnTurn::MustDraw, "2c 5d 9h", Section::SECTION_IN_CARD, false},
                             Case{OwnTurn::NotMine, "2c 5d 9h", Section::SECTION_OTHER, false}}) {
        ReconnectSnapshot snapshot;
        snapshot.gameLevel = 1;
        snapshot.status = TableStatus::Playing;
        snapshot.baseChip = 100;
        const int seat = table.seats.getMySeatId();
        const int other = seat % 4 + 1;
        snapshot.user = {PlayerRecord{.seatId = seat, .uid = MyUserData().getId(), .chip = 5000},
                         PlayerRecord{.seatId = other, .uid = 4242, .chip = 5000}};
        snapshot.hand.current = test.namedCurrent
                                    ? TurnBegun{.uid = MyUserData().getId(), .seatId = seat, .alarmTime = 15}
                                    : TurnBegun{.uid = 4242, .seatId = other, .alarmTime = 15};
        snapshot.hand.remainCount = 20;
        // An empty byte in the pile, 0 or -1, stands for no card.
        snapshot.hand.disCardTable = {parseCards("3c").value().front(), Card{}, Card{0xFF},
                                      parseCards("9d").value().front()};
        snapshot.myCardTable = parseCards(test.hand).value();
        snapshot.isHasIncard = test.flag;
        engine().audio().forgetPlayed();
        core::dispatch(snapshot);
        step();
        // The pile comes back card by card, each sliding in from the right as a discard does.
        const float entering = robot.room().pile().rectOf(parseCards("9d").value().front())->x;
        EXPECT_EQ(std::ranges::count_if(
                      engine().audio().played(),
                      [](const std::string& file) { return file.find(AUDIO::EFFECT_DIS_CARD) != std::string::npos; }),
                  2);
        EXPECT_EQ(robot.room().section(), test.phase)
            << static_cast<int>(test.flag) << " with " << test.hand << (test.namedCurrent ? "" : ", another's turn");
        EXPECT_EQ(robot.room().hand().cards(), CardTools::sortCardsByValue(snapshot.myCardTable));
        EXPECT_EQ(robot.room().pile().cards(), parseCards("3c 9d").value());
        wait(300ms);
        EXPECT_GT(entering, robot.room().pile().rectOf(parseCards("9d").value().front())->x);
    }
}

// A reconnect under auto-play lays the cover first, then enters the phase: the draw and the meld phases give the
// hand its touch back beneath the cover, as on a live turn, and another's turn leaves it untouchable.
TEST_F(DummyStay, AReconnectUnderAutoPlayGivesTheTurnsPhasesTheirTouch) {
    robot.sitAtATable();
    robot.awaitDeal();
    const auto& table = robot.room().table();
    struct Case {
        OwnTurn flag;
        bool pickable;
    };
    for (const Case& test :
         {Case{OwnTurn::HasDrawn, true}, Case{OwnTurn::MustDraw, true}, Case{OwnTurn::NotMine, false}}) {
        ReconnectSnapshot snapshot;
        snapshot.gameLevel = 1;
        snapshot.status = TableStatus::Playing;
        snapshot.baseChip = 100;
        const int seat = table.seats.getMySeatId();
        snapshot.user = {PlayerRecord{.seatId = seat, .uid = MyUserData().getId(), .chip = 5000}};
        snapshot.hand.remainCount = 20;
        snapshot.hand.disCardTable = parseCards("3c").value();
        snapshot.myCardTable = parseCards("9h 2c 5d").value();
        snapshot.isHasIncard = test.flag;
        snapshot.isTrustee = 1;
        core::dispatch(snapshot);
        step();
        EXPECT_TRUE(shows("img_trustee_bg"));
        EXPECT_EQ(robot.room().hand().getPickable(), test.pickable) << static_cast<int>(test.flag);
    }
}

// The server's word on who is ready holds over a reconnect: a player it keeps ready keeps their seat's ready look
// and gets no ready panel, one who has not said so yet gets the panel again to say it.
TEST_F(DummyStay, AReconnectBetweenHandsKeepsWhoIsReady) {
    robot.sitAtATable();
    const auto& table = robot.room().table();
    const int seat = table.seats.getMySeatId();
    for (const int status : {1, 0}) {
        SCOPED_TRACE(status);
        ReconnectSnapshot snapshot;
        snapshot.gameLevel = 1;
        snapshot.status = TableStatus::Waiting;
        snapshot.baseChip = 100;
        snapshot.roomReadyTime = 12;
        snapshot.user = {
            PlayerRecord{.seatId = seat, .uid = MyUserData().getId(), .chip = 5000, .playerStatus = status}};
        core::dispatch(snapshot);
        step();
        EXPECT_EQ(table.seats.getMyPlayer()->getBeReady(), status != 0);
        EXPECT_EQ(shows("view_ready"), status == 0);
    }
}

// A login between hands gives every listed player the first ready time the list names for them, ready or not; those
// not ready count down from it.
TEST_F(DummyStay, ALoginGivesEachListedPlayerTheFirstReadyTimeNamed) {
    const Player* bot = sitBesideABot();
    ASSERT_TRUE(bot);
    const auto& table = robot.room().table();
    const int seat = table.seats.getMySeatId();
    const int free = aSeatBeside(*bot);
    auto login = withTheBot<LoginSnapshot>(*bot, TableStatus::Waiting, 15);
    login.user.push_back(PlayerRecord{.seatId = free, .uid = 4242, .chip = 5000, .playerStatus = 0});
    login.userReadyTimes = {ReadyRecord{.uid = 4242, .seatId = free, .readyTime = 8},
                            ReadyRecord{.uid = 4242, .seatId = free, .readyTime = 3},
                            ReadyRecord{.uid = bot->getId(), .seatId = bot->getSeatId(), .readyTime = 6},
                            ReadyRecord{.uid = MyUserData().getId(), .seatId = seat, .readyTime = 9}};
    core::dispatch(login);
    step();
    const Player& newcomer = *table.seats.at(free);
    EXPECT_EQ(newcomer.getReadyTime(), 8) << "the first entry for the player";
    EXPECT_FALSE(newcomer.getBeReady());
    EXPECT_TRUE(shows("seat_" + std::to_string(newcomer.getLocalSeatId()) + "/img_readytime"));
    EXPECT_EQ(bot->getReadyTime(), 6) << "a ready player too";
    EXPECT_TRUE(bot->getBeReady());
    EXPECT_EQ(table.seats.getMyPlayer()->getReadyTime(), 9);
    EXPECT_TRUE(shows("view_ready"));
}

// A newcomer whose profile does not read sits down nameless, never in the look of whoever sat there before.
TEST_F(DummyStay, ANewcomerWithoutAReadableProfileWearsNoOnesPortrait) {
    const Player* bot = sitBesideABot();
    ASSERT_TRUE(bot);
    ASSERT_FALSE(bot->getHeadUrl().empty());
    core::dispatch(wire::BroadcastSitDown{.uid = 4242, .seatId = bot->getSeatId(), .money = 5000, .userInfo = "{"});
    EXPECT_EQ(bot->getId(), 4242);
    EXPECT_EQ(bot->getNick(), "");
    EXPECT_EQ(bot->getSex(), hall::Sex::Male);
    EXPECT_EQ(bot->getHeadUrl(), "");
}

// Outside a private room the user's chips are those of the user's seat, however the seat came by them: a login that
// finds the user seated, a reconnect, or any later write.
TEST_F(DummyStay, TheUsersChipsFollowTheUsersSeat) {
    robot.sitAtATable();
    const auto& table = robot.room().table();
    const int seat = table.seats.getMySeatId();
    LoginSnapshot login;
    login.gameLevel = 1;
    login.status = TableStatus::Waiting;
    login.baseChip = 100;
    login.user = {PlayerRecord{.seatId = seat, .uid = MyUserData().getId(), .chip = 7777, .playerStatus = 0}};
    core::dispatch(login);
    EXPECT_EQ(MyUserData().getMoney(), 7777);
    ReconnectSnapshot again;
    static_cast<TableSnapshot&>(again) = login;
    again.user.front().chip = 6666;
    core::dispatch(again);
    EXPECT_EQ(MyUserData().getMoney(), 6666);
    table.seats.getMyPlayer()->setChip(5555);
    EXPECT_EQ(MyUserData().getMoney(), 5555);
}

// A table that comes back while its hand is being settled runs the whole end of the hand: the result shows, the
// chips settle, and everybody's ready clock starts anew.
TEST_F(DummyStay, AReconnectWhileAHandIsSettledEndsItAsAGameOverDoes) {
    const Player* bot = sitBesideABot();
    const auto& table = robot.room().table();
    ASSERT_TRUE(bot);
    const int seat = table.seats.getMySeatId();
    auto snapshot = withTheBot<ReconnectSnapshot>(*bot, TableStatus::Settling, 11);
    // A player who sat down after the hand was dealt is not in its result, and stays ready.
    const int newcomerSeat = aSeatBeside(*bot);
    snapshot.user.push_back(PlayerRecord{.seatId = newcomerSeat, .uid = 777001, .chip = 5000, .playerStatus = 1});
    snapshot.resultData = SettlingResult{
        .user = {ResultRecord{.uid = MyUserData().getId(), .seatId = seat, .totalScore = 40, .winMoney = 400},
                 ResultRecord{.uid = bot->getId(), .seatId = bot->getSeatId(), .totalScore = -40, .winMoney = -400}},
        .alarmTime = 5,
        .firstCard = parseCards("7h").value().front()};
    core::dispatch(snapshot);
    until("gameResultLayout", 10s);
    EXPECT_EQ(MyUserData().getMoney(), 5400);
    EXPECT_EQ(bot->getChip(), 4600);
    EXPECT_FALSE(bot->getBeReady());
    EXPECT_EQ(bot->getReadyTime(), 11);
    ASSERT_NE(table.seats.at(newcomerSeat), nullptr);
    EXPECT_EQ(table.seats.at(newcomerSeat)->getId(), 777001);
    EXPECT_TRUE(table.seats.at(newcomerSeat)->getBeReady());
    EXPECT_FALSE(table.hasGamePlaying);
    EXPECT_TRUE(robot.room().pile().cards().empty());
}

// A hand whose head card the server does not name shows none.
TEST_F(DummyStay, AReconnectWithoutAHeadCardShowsNone) {
    robot.sitAtATable();
    const auto& table = robot.room().table();
    ReconnectSnapshot snapshot;
    snapshot.gameLevel = 1;
    snapshot.status = TableStatus::Playing;
    snapshot.baseChip = 100;
    snapshot.user = {PlayerRecord{.seatId = table.seats.getMySeatId(), .uid = MyUserData().getId(), .chip = 5000}};
    snapshot.hand.remainCount = 20;
    snapshot.hand.firstCard = Card{0xFF};
    snapshot.hand.disCardTable = parseCards("3c 9d").value();
    snapshot.myCardTable = parseCards("2c 5d 9h").value();
    core::dispatch(snapshot);
    EXPECT_EQ(table.onlineData.getFirstCardByte(), Card{});
}

// A table that belongs to a game this hall cannot open sends the player back, and the Dummy room goes with it.
TEST_F(DummyStay, ATableOfAnUnknownGameReleasesTheRoom) {
    robot.sitAtATable();
    core::Weak<RoomController> old = robot.room();
    hall::message::loginserver login;
    login.isInTable = 1;
    login.roomInfo = wire::RoomInfo{.gameID = 1099, .gameSerID = 1, .tid = 7, .serverLvl = 1};
    core::dispatch(login);
    until([&] { return !old && hall::StateChange::currentState() != States::GameRoom; }, "the way back", 30s);
}

// The level is asked for after a hand that reaches it, and paid once; the lobby's next start asks again.
TEST_F(DummyStay, ALevelReachedAtTheTableBringsItsRewardOnce) {
    sandbox::Account account = sandboxServer().accounts.get(MyUserData().getId());
    account.exp = base::userLevelExp.at(1).x1 - 1;
    sandboxServer().accounts.save(account);
    robot.sitAtATable();
    robot.playHand();
    until("gameResultLayout", 30s);
    until([] { return hall::gameSetting().getLevel() == 2; }, "the new level");
    const auto paid = [this] { return sandboxServer().wallet.balance(MyUserData().getId()); };
    until([&] { return MyUserData().getMoney() == paid(); }, "the reward on screen");
    EXPECT_EQ(MyUserData().getLevel(), 2);
    const auto rewards =
        sandboxServer().db.queryValue("SELECT COUNT(*) FROM level_rewards WHERE uid = ?", {MyUserData().getId()});
    EXPECT_EQ(rewards.asInt(), 1);
}

} // namespace
} // namespace dummy
