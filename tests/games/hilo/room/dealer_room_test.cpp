#include "clock_clearance.h"
#include "common/image_number.h"
#include "common/toolkit.h"
#include "core/display.h"
#include "core/drawing_image.h"
#include "core/res.h"
#include "dice_places.h"
#include "drive/hilo_robot.h"
#include "engine/audio.h"
#include "engine/io.h"
#include "games/hilo/protocol/requests.h"
#include "games/hilo/room/board.h"
#include "games/hilo/room/bowl.h"
#include "games/hilo/room/chip_flights.h"
#include "games/hilo/room/cup.h"
#include "games/hilo/room/dealer_controller.h"
#include "games/hilo/room/history.h"
#include "games/hilo/room/players_popup.h"
#include "games/hilo/room/popups.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/socket_mgr.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "phone/native_protocol.h"
#include "sandbox/hilo/dealer_table.h"
#include "sandbox/hilo/hilo_game.h"
#include "sandbox/server.h"
#include "sandbox/table/tables.h"
#include "sandbox/web/web_api.h"
#include "screens/popups/room_player_info_popu.h"
#include "strings/bets.h"
#include "strings/hilo/dealer.h"
#include "strings/hilo/room.h"
#include "strings/phrases.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>

namespace hilo {
namespace {

using hall::MyUserData;

/// A popup takes its taps once it has opened.
constexpr base::Millis kOpening = 1500ms;

class HiloBankerRoom : public support::HallTest {
protected:
    explicit HiloBankerRoom(std::uint64_t seed = 1) : HallTest({.engine = {.seed = seed}}) {}

    void SetUp() override {
        logIn();
        robot.sitAtABankerTable();
    }

    DealerController& room() { return robot.dealerRoom(); }
    const sandbox::hilo::DealerTable& referee() {
        return dynamic_cast<const sandbox::hilo::DealerTable&>(robot.referee());
    }
    const BetArea& area(AreaId id) { return *room().board().areaOf(id); }
    /// Through the bank's button and its queue.
    void askForTheBank() {
        until([] { return MyUserData().getMoney() >= 5'000'000; }, "the bank's chips");
        robot.putAwayTheHonour();
        tap("view_top/btn_bedealer");
        until("roomBeDealerLayout/queue_1");
        wait(kOpening);
        tap("roomBeDealerLayout/btn_bedealer");
        until("roomBeDealerLayout/queue_2");
        tap("roomBeDealerLayout/btn_close");
        until([&] { return !shows("roomBeDealerLayout"); }, "the queue closed");
    }

    /// With the bank's chips, until the user is at the head of the table.
    void holdTheBank() {
        server("chips 900000000");
        askForTheBank();
        until([&] { return room().isSelfDealer(); }, "the user at the head of the table", 90s);
    }

    /// The faces of the dice beside the bank, 0 for a blank one.
    std::string topDice() {
        std::string faces;
        for (int die = 1; die <= 3; ++die) {
            const std::string file =
                dynamic_cast<ui::Image&>(find("img_dicebg/img_" + std::to_string(die))).getFile().file;
            faces += file.substr(file.size() - 5, 1);
        }
        return faces;
    }

    bool enabled(std::string_view path) { return dynamic_cast<ui::Button&>(find(path)).getEnable(); }
    bool notices(std::string_view text) { return shows("AlarmTip") && textOf("AlarmTip") == text; }

    drive::HiloRobot robot{*this};
};

// The user sits in one of the six seats and in his own slot at once; the house holds the bank under its own name.
TEST_F(HiloBankerRoom, TheUserSitsInASeatAndHisOwnSlotAndTheHouseHoldsTheBank) {
    const Table& table = room().table();
    const int seat = room().getMySeatId();
    EXPECT_GE(seat, 1);
    EXPECT_LE(seat, DEALER_SEAT_COUNT);
    EXPECT_TRUE(table.seats.at(MY_SEAT_ID)->isUser());
    EXPECT_EQ(table.seats.at(seat)->getChip(), table.seats.at(MY_SEAT_ID)->getChip());
    EXPECT_EQ(room().banker().getId(), kSystemDealer);
    EXPECT_EQ(room().banker().getNick(), std::string(strings::hilo::DEFAULT_DEALER_NAME));
    EXPECT_EQ(referee().seatOf(MyUserData().getId()), seat);
    EXPECT_EQ(robot.agreement(), "");
    // The cheapest chip is the one that a first tap bets.
    EXPECT_EQ(room().board().selectedAnte(), table.room.listed.column(10));
    // The house has no card to open.
    tap("seat_" + std::to_string(DEALER_SEAT_ID) + "/btn_player");
    wait(kOpening);
    EXPECT_FALSE(shows("roomPlayerInfoLayout"));
    // Only the bars name anybody: the banker's at the head of the table, the user's his own. The user's chips are in
    // his bar in the banker room's chip digits, and neither his seat among the six nor the bank's wears a plate.
    for (int slot = 1; slot <= DEALER_SLOTS; ++slot) {
        const Player& player = *table.seats.at(slot);
        if (player.isEmpty())
            continue;
        EXPECT_FALSE(shows("seat_" + std::to_string(slot) + "/text_nick")) << "slot " << slot;
        EXPECT_EQ(shows("seat_" + std::to_string(slot) + "/img_chipbg"), !player.isUser() && slot != DEALER_SEAT_ID)
            << "slot " << slot;
    }
    EXPECT_EQ(textOf("view_top/img_topbg/text_nick"), room().banker().getNick());
    EXPECT_EQ(textOf("view_top/img_topbg/text_money"), ToolKit::formatMoney(room().banker().getChip()));
    EXPECT_EQ(textOf("view_bottom/text_nick"), MyUserData().getNick());
    const core::DrawingBase& chips = find("view_bottom/view_chipnumber/img_number");
    const std::string money = ToolKit::formatMoney(MyUserData().getMoney());
    EXPECT_EQ(chips.shownText(), money);
    ASSERT_EQ(chips.getChildren().size(), money.size());
    for (std::size_t i = 0; i < money.size(); ++i)
        EXPECT_EQ(dynamic_cast<const ui::Image&>(*chips.getChildren()[i]).getFile().file,
                  "hilo/room/chipnumber/" + std::string(1, money[i] == '.' ? 'p' : money[i]) + ".png");
}

TEST_F(HiloBankerRoom, TheSeatAnswerCountsAsAPlayForTheAdverts) {
    const base::Json event =
        base::Json::parse(engine().io().stores.getString("vantrelAd", phone::parameterKey("vantrelAd")).value_or(""));
    EXPECT_EQ(event["type"].toInt(), 4);
    EXPECT_EQ(event["value"].toText(), std::to_string(MyUserData().getId()));
}

TEST_F(HiloBankerRoom, TappedBetsArePaidAgainstTheBankAndTheTableEqualsTheSandbox) {
    for (int round = 0; round < 3; ++round) {
        server(round == 1 ? "dice 6 6 5" : "dice 1 2 3");
        robot.awaitBetting();
        robot.bet(1, "btn_small");
        robot.bet(2, "btn_point1");
        EXPECT_EQ(robot.agreement(), "") << "betting, round " << round;
        EXPECT_EQ(topDice(), "000") << "no dice beside the bank before the bowl shows them";
        robot.awaitPaid();
        EXPECT_TRUE(area({14, round == 1 ? 2 : 1}).getLighted());
        EXPECT_EQ(topDice(), round == 1 ? "566" : "123") << "the round's dice beside the bank, in order";
        EXPECT_EQ(robot.agreement(), "") << "paid, round " << round;
        EXPECT_EQ(MyUserData().getMoney(), sandboxServer().wallet.balance(MyUserData().getId())) << round;
    }
    EXPECT_GT(referee().awardPool(), 0) << "the house's profit feeds the pool";
    EXPECT_EQ(room().awardPool(), referee().awardPool());
}

// Three refusals say that the round's bets are full; a wrong type and a bet out of time pass silently.
TEST_F(HiloBankerRoom, ARefusedBetBooksNothingAndTheLimitsAreTold) {
    for (const auto& [code, told] :
         std::vector<std::pair<int, bool>>{{308, true}, {309, true}, {311, true}, {310, false}, {312, false}}) {
        robot.awaitBetting();
        server("refuse-bet " + std::to_string(code));
        tap("btn_chip1");
        tap("btn_big");
        wait(300ms);
        EXPECT_EQ(notices(strings::hilo::BET_LIMIT.text()), told) << code;
        EXPECT_EQ(area({14, 2}).getChip(), 0) << code;
        EXPECT_EQ(robot.agreement(), "") << code;
        // A refused bet is no bet: one that is taken keeps the seat.
        robot.bet(1, "btn_small");
    }
}

// A bot takes the bank: the banner names him, his slot holds him at the head of the table, and the chips that he
// pays and takes are the sandbox's.
TEST_F(HiloBankerRoom, ABotTakesTheBankWithItsBannerAndPaysTheTable) {
    until([&] { return room().table().seats.getPlayerCount() >= 4; }, "bots");
    server("take-bank");
    until([&] { return referee().banker() != kSystemDealer; }, "a bot banker", 90s);
    until([&] { return room().banker().getId() == referee().banker(); }, "the new banker shown");
    EXPECT_TRUE(shows("beDealerAnimLayout"));
    EXPECT_EQ(textOf("beDealerAnimLayout/View1/Image5/text_name"), room().banker().getNick());
    // Its streamers, confetti and elephant move; the round's start tip comes as the confetti ends, and the banner goes.
    // Grown whole, they keep off the new banker at the head of the table: his portrait, his name and his chips.
    const std::string bank = "seat_" + std::to_string(DEALER_SEAT_ID);
    std::set<std::string> frames;
    for (int look = 0; look < 10; ++look, wait(250ms))
        for (const char* part : {"img_leftlihua", "img_rightlihua", "img_daxiang"}) {
            const auto& image =
                dynamic_cast<core::DrawingImage&>(find(std::string("beDealerAnimLayout/View1/") + part));
            if (const auto* shown = dynamic_cast<const core::ResImage*>(image.shownRes()))
                frames.insert(shown->getFile().file);
            for (const std::string& banker : {bank + "/btn_player", std::string("view_top/img_topbg")})
                EXPECT_TRUE(look < 2 || image.getScreenRect().intersection(find(banker).getScreenRect()).empty())
                    << part << " over the banker's " << banker;
        }
    EXPECT_GE(frames.size(), 20u) << "the banner stands still";
    EXPECT_TRUE(shows("beDealerAnimLayout"));
    // Grown, the band, 515 by 240, stands 200 above the middle of the screen.
    const core::Rect screen = find("beDealerAnimLayout").getScreenRect();
    const core::Rect band = find("beDealerAnimLayout/View1").getScreenRect();
    const float scale = core::display().layoutScale;
    EXPECT_NEAR(band.width, 515 * scale, 1);
    EXPECT_NEAR(band.height, 240 * scale, 1);
    EXPECT_NEAR(band.center().x, screen.center().x, 1);
    EXPECT_NEAR(band.center().y, screen.center().y - 200 * scale, 1);
    EXPECT_FALSE(shows("roomStartTip"));
    until([&] { return !shows("beDealerAnimLayout") && shows("roomStartTip"); }, "the banner gone for the start tip",
          1500ms);
    robot.awaitBetting();
    robot.bet(1, "btn_small");
    robot.awaitPaid();
    EXPECT_EQ(robot.agreement(), "");
    EXPECT_EQ(room().banker().getChip(), referee().bankChips());
}

// A round's return stands over each slot's portrait 61 across and 9 down from its corner, as wide as its figures; in
// the right column it ends 25 before that place, toward the board, and the unseen others' stands 20 down.
TEST_F(HiloBankerRoom, ARoundsReturnStandsOverItsSlotTowardTheBoard) {
    const std::string bank = "seat_" + std::to_string(DEALER_SEAT_ID);
    const auto& win = room().find(bank + "/view_win");
    server("dice 2 2 4");
    robot.awaitBetting();
    robot.bet(3, "btn_big");
    until([&] { return win.isShown(); }, "the bank's win");
    EXPECT_NEAR(win.getSize().width, win.find("img_number").getSize().width, 1) << "wider than its figures";
    for (int slot = 1; slot <= DEALER_SLOTS; ++slot) {
        SCOPED_TRACE(slot);
        const core::DrawingBase& seat = room().find("seat_" + std::to_string(slot));
        const core::Rect at = seat.getScreenRect();
        const float scale = at.width / 100; // the seat's design width
        const core::Rect label = seat.find("view_win").getScreenRect();
        EXPECT_NEAR(label.y, at.y + (slot == OHTERS_SEAT_ID ? 20 : 9) * scale, 1);
        if (slot >= 4 && slot <= 6)
            EXPECT_NEAR(label.right(), at.x + (61 - 25) * scale, 1);
        else
            EXPECT_NEAR(label.x, at.x + 61 * scale, 1);
    }
}

// A banker who puts on his badge wears it at the head of the table, in place of the bank's star; a table seen anew
// asks for it again.
TEST_F(HiloBankerRoom, TheBankersBadgeIsWornAtTheHeadOfTheTable) {
    EXPECT_EQ(room().badge(), "") << "the house wears none";
    until([&] { return room().table().seats.getPlayerCount() >= 4; }, "bots");
    server("take-bank");
    until([&] { return room().banker().getId() == referee().banker() && referee().banker() != kSystemDealer; },
          "a bot banker shown", 90s);
    EXPECT_EQ(room().badge(), "");
    server("badge");
    until([&] { return room().badge().ends_with("/sandbox/badges/honour.png"); }, "the badge");
    int asked = 0;
    sandboxServer().web.called.add([&](const std::string& method, const sandbox::WebCall& call) {
        asked += method == "GiftSystem.getBadge" && call.param["dealerId"].asInt64() == referee().banker();
    });
    pause(); // the connection goes with the app
    wait(1s);
    resume();
    until([] { return hall::GameSocketMgr().isSocketOpen(); }, "the way back");
    until([&] { return asked > 0; }, "the badge asked for");
    until([&] { return room().badge().ends_with("/sandbox/badges/honour.png"); }, "the badge again");
    // The house takes the bank back in time, and wears no badge.
    until([&] { return referee().banker() == kSystemDealer && room().banker().getId() == kSystemDealer; },
          "the house's bank", 300s);
    EXPECT_EQ(room().badge(), "");
}

// The queue shows the house as the banker; a user short of the bank's chips is offered the shop instead, one who has
// them joins the queue under his place, after the house's richer bank, and asking again is told that he waits already.
TEST_F(HiloBankerRoom, TheQueueShowsTheHouseAndAnswersEachRequest) {
    tap("view_top/btn_bedealer");
    until("roomBeDealerLayout/queue_1");
    EXPECT_EQ(textOf("roomBeDealerLayout/queue_1/text_nick"), std::string(strings::hilo::DEFAULT_DEALER_NAME));
    EXPECT_TRUE(shows("roomBeDealerLayout/queue_1/img_dealer"));
    wait(kOpening);
    tap("roomBeDealerLayout/btn_bedealer");
    until("lobbyConfirmPopuLayout/btn_cancel");
    EXPECT_TRUE(referee().queue().empty()) << "nothing is asked without the chips";
    wait(kOpening);
    tap("lobbyConfirmPopuLayout/btn_cancel");
    until([&] { return !shows("lobbyConfirmPopuLayout"); }, "the offer closed");

    server("chips 900000000");
    until([] { return MyUserData().getMoney() == 900'000'000; }, "the chips");
    tap("roomBeDealerLayout/btn_bedealer");
    until("roomBeDealerLayout/queue_2");
    EXPECT_EQ(textOf("roomBeDealerLayout/queue_2/text_nick"), MyUserData().getNick());
    EXPECT_THAT(referee().queue(), testing::ElementsAre(MyUserData().getId()));
    tap("roomBeDealerLayout/btn_bedealer");
    until([&] { return notices(strings::hilo::BE_REQUEST_DEALER_IN_QUEUE.text()); },
          "the notice that he waits already");
    EXPECT_THAT(referee().queue(), testing::ElementsAre(MyUserData().getId()));
}

// The user holds the bank: his chips and double and repeat rest, he alone peeks at the dice, and he gives it up.
TEST_F(HiloBankerRoom, TheUserHoldsTheBankPeeksAndGivesItUp) {
    std::vector<std::string> counted;
    sandboxServer().web.called.add([&](const std::string& method, const sandbox::WebCall& call) {
        if (method == "GameServer.frontStatistics")
            counted.push_back(call.param["reportData"][0]["id"].asText());
    });
    server("chips 900000000");
    askForTheBank();
    EXPECT_THAT(counted, testing::ElementsAre("clickDealer", "competeDealer", "beDealer"));
    until([&] { return referee().banker() == MyUserData().getId(); }, "the user's bank", 90s);
    until([&] { return room().isSelfDealer(); }, "the user at the head of the table");
    EXPECT_EQ(room().getMySeatId(), 0) << "the bank has a place of its own";
    EXPECT_TRUE(room().board().holdsTheBank());
    EXPECT_FALSE(enabled("btn_chip1"));
    EXPECT_FALSE(enabled("btn_double"));
    EXPECT_EQ(textOf("btn_double/btn_title"), "");
    EXPECT_EQ(textOf("btn_last/btn_title"), "");
    EXPECT_EQ(dynamic_cast<ui::Button&>(find("btn_double")).getFile().file, "hilo/room/btn_multiple_g.png");
    EXPECT_EQ(dynamic_cast<ui::Button&>(find("btn_last")).getFile().file, "hilo/room/btn_last_g.png");
    // Each chip greys by its own value, the table's row's, whoever holds the bank.
    for (const auto& [button, picture] :
         {std::pair{"btn_chip1", "hilo/room/chip_1000_g.png"}, std::pair{"btn_chip4", "hilo/room/chip_50000_g.png"}})
        EXPECT_EQ(dynamic_cast<ui::Button&>(find(button)).getFile().file, picture);
    // His cup, shaken, waits in the middle of the table for his peek, with the dice already shown him.
    until("view_cup/btn_peek");
    EXPECT_TRUE(room().cup().inTheMiddle());
    EXPECT_TRUE(shows("img_cup_shade")) << "the board dimmed under the cup";
    until([&] { return room().peeked().has_value(); }, "the dice");
    EXPECT_EQ(*room().peeked(), referee().dice());
    tap("view_cup/btn_peek");
    EXPECT_TRUE(room().cup().peeking());
    EXPECT_FALSE(shows("view_cup/btn_peek"));
    wait(500ms);
    // The lid rises 175 off the peeked dice. Its picture fills its 390 by 350 frame between the columns 76 and 292 and
    // the rows 91 and 269; the clock's face stands 16 inside its box.
    expectTheDiceAtTheirPlaces(find("view_cup/img_cupbottom"), *room().peeked());
    const core::Rect cup = find("view_cup").getScreenRect();
    const core::Rect lid = find("img_cuptop").getScreenRect();
    const float unit = lid.width / 390;
    EXPECT_NEAR(lid.y, cup.y - 175 * unit, 0.5) << "risen";
    EXPECT_NEAR(lid.x, cup.x, 0.5) << "straight up";
    EXPECT_LT(lid.y + 269 * unit, find("view_cup/img_dice1").getScreenRect().y) << "the lid up off the dice";
    EXPECT_GE(lid.y + 91 * unit, 0) << "and in sight";
    const core::Rect clock = room().find("view_clock").getScreenRect();
    EXPECT_LE(lid.x + 292 * unit, clock.x + 16) << "the risen lid clear of the clock";
    until([&] { return room().cup().onTheBar(); }, "the cup on his bar");
    EXPECT_FALSE(shows("img_cup_shade")) << "the board bright again";
    // The banker's own bowl comes out as the round ends, with no tip to wait for.
    until([&] { return room().settling(); }, "the round's end");
    step();
    EXPECT_TRUE(shows("view_bowl"));
    EXPECT_FALSE(shows("img_end_tip"));
    until([&] { return !room().settling(); }, "the round paid");
    EXPECT_EQ(MyUserData().getMoney(), sandboxServer().wallet.balance(MyUserData().getId()));
    robot.awaitStatus(TableStatus::Shaking);
    until([&] { return !room().peeked(); }, "the peek forgotten with the round");

    wait(kOpening);
    tap("view_top/btn_bedealer");
    until("lobbyConfirmPopuLayout/btn_confirm");
    wait(kOpening);
    tap("lobbyConfirmPopuLayout/btn_confirm");
    until([&] { return !dynamic_cast<ui::Button&>(find("btn_bedealer")).getEnable(); }, "the step down taken");
    EXPECT_EQ(counted.back(), "bePlayer");
    // The bank stays his to the round's end, his button resting greyed until the next round names another.
    until([&] { return room().settling(); }, "the round's end", 60s);
    step();
    EXPECT_TRUE(room().isSelfDealer());
    EXPECT_FALSE(enabled("btn_bedealer")) << "live again before the bank leaves him";
    EXPECT_EQ(dynamic_cast<ui::Button&>(find("btn_bedealer")).getFile().file, "hilo/room/be_player_g.png");
    until([&] { return !room().isSelfDealer(); }, "the bank given up", 90s);
    EXPECT_TRUE(enabled("btn_bedealer"));
    EXPECT_FALSE(room().board().holdsTheBank());
    EXPECT_TRUE(enabled("btn_chip1"));
    EXPECT_EQ(dynamic_cast<ui::Button&>(find("btn_chip1")).getFile().file, "hilo/room/chip_1000.png");
    EXPECT_EQ(textOf("btn_double/btn_title"), std::string(STR_DOUBLE));
    EXPECT_EQ(textOf("btn_last/btn_title"), std::string(STR_REPEATLAST));
    for (const char* button : {"btn_double", "btn_last"})
        EXPECT_EQ(dynamic_cast<ui::Button&>(find(button)).getFile().file, "hilo/room/btn_multiple.png") << button;
}

// Once the betting time is up the bowl comes out shut, and the banker may lift its lid himself on the dice that he has
// been shown: they show, nothing lights until the result, which then lights the areas, takes the throw into the
// history and pays at once.
TEST_F(HiloBankerRoom, TheBankerOpensTheBowlHimselfOnceTheBettingTimeIsUp) {
    holdTheBank();
    robot.awaitStatus(TableStatus::Settling);
    server("dice 2 3 4");
    robot.awaitStatus(TableStatus::Betting);
    EXPECT_FALSE(shows("btn_open")) << "while the table bets";
    until([&] { return room().cup().onTheBar(); }, "the cup on his bar as the clock shows 10", 20s);
    EXPECT_LE(room().bowl().secondsLeft(), 10);
    EXPECT_FALSE(room().cup().peeking()) << "he never looked";
    until("btn_open", 20s);
    EXPECT_TRUE(room().bowl().standsOut()) << "the button comes once the bowl is in its place";
    EXPECT_EQ(find("btn_open").getParent(), &find("view_bowl/img_bowl")) << "it comes out with the bowl";
    EXPECT_EQ(find("btn_open").getPos(), core::Vec2(80, 362));
    EXPECT_FALSE(shows("view_cup")) << "the dice are in the bowl";
    EXPECT_FALSE(shows("view_clock"));
    EXPECT_EQ(robot.referee().status(), TableStatus::Betting) << "the result waits for him";
    const std::size_t throws = room().history().throws().size();
    tap("btn_open");
    until([&] { return room().bowl().openedAhead(); }, "the lid lifted");
    EXPECT_EQ(room().peeked(), (Dice{2, 3, 4}));
    wait(1s);
    // The button stays, and a second tap leaves the lid up and the round as it is.
    ASSERT_TRUE(shows("btn_open"));
    tap("btn_open");
    wait(500ms);
    EXPECT_TRUE(room().bowl().isOpen());
    EXPECT_TRUE(room().bowl().openedAhead());
    EXPECT_FALSE(area({14, 1}).getLighted()) << "nothing lights before the result";
    EXPECT_EQ(room().history().throws().size(), throws);
    robot.awaitStatus(TableStatus::Settling);
    until([&] { return room().history().throws().size() == throws + 1; }, "the throw in the history", 1s);
    EXPECT_TRUE(area({14, 1}).getLighted());
    EXPECT_FALSE(shows("img_end_tip"));
    until([&] { return !room().settling(); }, "the round paid");
    EXPECT_EQ(MyUserData().getMoney(), sandboxServer().wallet.balance(MyUserData().getId()));
}

// A banker back at his table while it bets has not been shown this round's dice: his tap on the bowl lifts nothing,
// and the result opens it.
TEST_F(HiloBankerRoom, ABankerWhoHasNotBeenShownTheDiceOpensNothingHimself) {
    holdTheBank();
    robot.awaitStatus(TableStatus::Settling);
    server("late-result 5000");
    robot.awaitStatus(TableStatus::Betting);
    pause();
    wait(1s);
    resume();
    until([&] { return room().table().hasGamePlaying && !room().peeked(); }, "back at the table");
    until("btn_open", 20s);
    const std::size_t throws = room().history().throws().size();
    tap("btn_open");
    wait(1s);
    EXPECT_FALSE(room().bowl().openedAhead());
    EXPECT_FALSE(room().peeked());
    robot.awaitStatus(TableStatus::Settling);
    until([&] { return room().history().throws().size() == throws + 1; }, "the result opens the bowl", 5s);
    until([&] { return !room().settling(); }, "the round paid");
    EXPECT_EQ(MyUserData().getMoney(), sandboxServer().wallet.balance(MyUserData().getId()));
}

// For everybody else the cup is shaken in the middle of the table and goes to the banker's bar, the bowl that comes
// out of it at the end of the betting time opens where it stands at the result, and the cup is back on the bar.
TEST_F(HiloBankerRoom, ABowlOutAtTheEndOfTheBettingTimeOpensWhereItStands) {
    robot.awaitStatus(TableStatus::Shaking);
    until([&] { return room().cup().inTheMiddle() && shows("view_cup"); }, "the cup shaken");
    // Its frame stands centred 90 above the middle of the screen; its base and lid each fill it.
    const auto& frame = find("view_cup");
    const core::Size screen = frame.getParent()->getSize();
    EXPECT_EQ(frame.getSize(), (core::Size{390, 350}));
    EXPECT_EQ(frame.getPos() + core::Vec2(195, 175), core::Vec2(screen.width / 2, screen.height / 2 - 90));
    for (const char* part : {"img_cupbottom", "img_cuptop"}) {
        EXPECT_EQ(frame.find(part).getPos(), core::Vec2()) << part;
        EXPECT_EQ(frame.find(part).getSize(), frame.getSize()) << part;
    }
    EXPECT_FALSE(shows("view_cup/btn_peek")) << "the banker's alone";
    EXPECT_FALSE(shows("btn_dealer")) << "no croupier at this table";
    until([&] { return room().cup().onTheBar(); }, "the cup on the banker's bar");
    wait(500ms);
    const core::Rect cup = find("img_cuptop").getScreenRect();
    const core::Rect spot = find("view_icon").getScreenRect();
    EXPECT_NEAR(cup.x + cup.width, spot.x + spot.width, 40) << "beside the bank's dice";
    EXPECT_LT(cup.width, spot.width * 2) << "small";
    robot.awaitStatus(TableStatus::Settling);
    server("dice 6 6 5");
    server("late-result 3000");
    robot.awaitBetting();
    robot.bet(1, "btn_big");
    until([&] { return room().bowl().isOut(); }, "the bowl out", 20s);
    EXPECT_FALSE(shows("btn_open")) << "only the banker opens it";
    wait(300ms);
    // It has grown out of the bar's spot to stand centred across the table, 90 below the spot's top.
    const core::Rect cloth = find("view_cloth").getScreenRect();
    const float unit = cloth.width / 1280;
    const core::Rect bowl = find("view_bowl").getScreenRect();
    EXPECT_NEAR(bowl.x, cloth.x + (1280 - 390) / 2 * unit, 0.5);
    EXPECT_NEAR(bowl.y, spot.y + 90 * unit, 0.5);
    EXPECT_NEAR(bowl.width, 390 * unit, 0.5);
    EXPECT_FALSE(shows("view_cup"));
    robot.awaitPaid();
    EXPECT_TRUE(shows("view_cup") && room().cup().onTheBar()) << "the cup back on the bar";
    EXPECT_TRUE(area({14, 2}).getLighted());
    EXPECT_EQ(room().history().throws().back(), (Dice{5, 6, 6})) << "in order, as the history keeps them";
    EXPECT_EQ(robot.agreement(), "");
}

// A player asked whether he leaves, to whom the bank comes meanwhile, is asked as the banker when he confirms, and
// stays at the table.
TEST_F(HiloBankerRoom, TheBankComingWhileTheUserIsAskedToLeaveKeepsHimAtTheTable) {
    server("chips 900000000");
    askForTheBank();
    wait(kOpening);
    tap("btn_back");
    until("lobbyConfirmPopuLayout/btn_confirm");
    until([&] { return room().isSelfDealer() && room().table().hasGamePlaying; }, "the bank his", 90s);
    wait(kOpening);
    tap("lobbyConfirmPopuLayout/btn_confirm");
    until(
        [&] {
            return shows("lobbyConfirmPopuLayout/text_content") &&
                   textOf("lobbyConfirmPopuLayout/text_content") == std::string(strings::hilo::SORRY_FOR_EXIT);
        },
        "the banker's question");
    EXPECT_NE(sandboxServer().module<sandbox::hilo::HiloGame>().tableOf(MyUserData().getId()), nullptr);
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameRoom);
}

// A banker whose chips fall short of what the bank asks loses it after the round, and sees it go before his result.
TEST_F(HiloBankerRoom, ABankerLeftTooPoorSeesTheBankLeaveHimBeforeHisResult) {
    holdTheBank();
    robot.awaitStatus(TableStatus::Shaking);
    server("chips 500");
    until([&] { return shows("beNonDealerAnimLayout/View1/Image5/text_name"); }, "the bank's loss", 60s);
    EXPECT_EQ(textOf("beNonDealerAnimLayout/View1/Image5/text_name"), MyUserData().getNick());
    EXPECT_NEAR(find("beNonDealerAnimLayout/View1").getScreenRect().center().y,
                find("beNonDealerAnimLayout").getScreenRect().center().y - 200 * core::display().layoutScale, 1)
        << "200 above the middle";
    EXPECT_FALSE(shows("beDealerAnimLayout"));
    EXPECT_FALSE(shows("gameResultLayout")) << "the result over the banner";
    EXPECT_TRUE(shows("beNonDealerAnimLayout/img_shade")) << "the table dims under the banner";
    EXPECT_FALSE(enabled("view_top/btn_bedealer")) << "the bank's button rests while the bank is leaving him";
    until("gameResultLayout");
    until([&] { return !room().isSelfDealer(); }, "the bank passed on", 60s);
    EXPECT_TRUE(enabled("view_top/btn_bedealer"));
}

// A line that says one of the hall's quick phrases is voiced, as at every table, though the chat offers the room's own.
TEST_F(HiloBankerRoom, TheHallsQuickPhrasesAreVoiced) {
    const Player* other = nullptr;
    until(
        [&] {
            for (int seat = 1; seat <= DEALER_SEAT_COUNT; ++seat) {
                const Player* player = room().table().seats.at(seat);
                other = !player->isEmpty() && !player->isUser() ? player : other;
            }
            return other != nullptr;
        },
        "a bot in a seat");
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

// The pool's rule stays until a tap anywhere, on the pool's button too, puts it away; it hangs clear of the betting
// clock. The same catcher still puts the history away.
TEST_F(HiloBankerRoom, ThePoolsRuleStaysUntilATapPutsItAway) {
    robot.awaitBetting();
    for (const bool onThePool : {false, true}) {
        tap("btn_pool");
        wait(5s);
        EXPECT_TRUE(shows("img_pooltips"));
        EXPECT_TRUE(shows("btn_touch"));
        EXPECT_FLOAT_EQ(find("btn_touch").getTransparency(), 0) << "the table and the rule itself dimmed";
        EXPECT_TRUE(find("img_pooltips").getScreenRect().intersection(find("view_clock").getScreenRect()).empty());
        if (onThePool)
            tapAt(find("btn_pool").getScreenRect().center());
        else
            tap("btn_touch");
        EXPECT_FALSE(shows("img_pooltips")) << onThePool;
        EXPECT_FALSE(shows("btn_touch")) << onThePool;
    }
    tap("btn_history");
    until([&] { return room().history().panelOpen() && shows("btn_touch"); }, "the history open");
    EXPECT_FLOAT_EQ(find("btn_touch").getTransparency(), 1) << "the table dims under the history";
    tap("btn_touch");
    until([&] { return !room().history().panelOpen(); }, "the history closed");
    EXPECT_FALSE(shows("img_pooltips"));
}

// The chat offers the players' quick phrases to a player and the banker's to the user who holds the bank.
TEST_F(HiloBankerRoom, TheChatOffersThePlayersOrTheBankersQuickPhrases) {
    const auto offered = [&] {
        wait(kOpening);
        tap("btn_chat");
        until("roomChatPopu/word_1");
        const std::string first = textOf("roomChatPopu/word_1");
        tap("roomChatPopu/btn_close");
        until([&] { return !shows("roomChatPopu") && !shows("shade"); }, "the chat closed");
        return first;
    };
    EXPECT_EQ(offered(), SysChatArray_Player.texts().at(0));
    holdTheBank();
    EXPECT_EQ(offered(), SysChatArray_Dealer.texts().at(0));
}

// The banker table's rules tell first how the table bets against the bank and how it is held, then the board's pays.
TEST_F(HiloBankerRoom, TheRulesTellHowTheTableBetsAgainstTheBankBeforeThePays) {
    tap("btn_rule");
    until("hiloRuleLayout/sc_rule");
    std::vector<std::string> files;
    for (const core::DrawingBase* picture : find("hiloRuleLayout/sc_rule").getChildren()) {
        if (const auto* image = dynamic_cast<const ui::Image*>(picture))
            files.push_back(image->getFile().file);
    }
    EXPECT_THAT(files, testing::ElementsAre("hilo/room/dealer_rule.png", "hilo/room/hilo_rule.png"));
}

// The server settles a round before it tells it: chips that the hall tells between the round's end and its payout, as
// after a purchase, are newer than the round end's amounts, which then leave the user's money as it stands.
TEST_F(HiloBankerRoom, ChipsToldWhileTheRoundSettlesAreNotUndoneByItsEnd) {
    server("dice 1 2 3");
    robot.awaitBetting();
    robot.bet(1, "btn_small");
    until([&] { return room().settling(); }, "the round's end");
    // A gift bought for chips: its answer tells the wallet, which the round's result is in already.
    const auto wallet = [&] { return sandboxServer().wallet.balance(MyUserData().getId()); };
    const Chips settled = wallet();
    hall::httpModule().execute(hall::WebCommand::GIFT_STORE_BUY,
                               {{"giftArr", base::Json{{"1", base::Json{{"1", 1}}}}}});
    until([&] { return wallet() < settled && MyUserData().getMoney() == wallet(); }, "the gift's answer");
    ASSERT_TRUE(room().settling()) << "the answer came before the payout";
    robot.awaitPaid();
    EXPECT_EQ(MyUserData().getMoney(), wallet());
    EXPECT_EQ(robot.agreement(), "");
}

// Chips that reach the user once the server has settled, as an activity's or another player's gift, are not in the
// round end's amount: its payout leaves them added, and the bar shows them as they come.
TEST_F(HiloBankerRoom, ChipsAddedWhileTheRoundSettlesStayAddedAfterItsPayout) {
    const auto wallet = [&] { return sandboxServer().wallet.balance(MyUserData().getId()); };
    for (const bool byAPlayer : {false, true}) {
        server("dice 1 2 3");
        robot.awaitBetting();
        robot.bet(1, "btn_small");
        until([&] { return room().settling(); }, "the round's end");
        const Chips before = MyUserData().getMoney();
        if (byAPlayer) {
            const Player* giver = nullptr;
            for (int seat = 1; seat <= DEALER_SEAT_COUNT; ++seat)
                giver = !room().table().seats.at(seat)->isEmpty() && !room().table().seats.at(seat)->isUser()
                            ? room().table().seats.at(seat)
                            : giver;
            ASSERT_NE(giver, nullptr);
            sandboxServer().wallet.pay(MyUserData().getId(), 1'000, "a gift");
            sandboxServer().hall.send(MyUserData().getId(), wire::SendPropRsp{.type = wire::ThrowType::Chips,
                                                                              .mid = giver->getId(),
                                                                              .dest_mid = MyUserData().getId(),
                                                                              .msg_info = R"({"addMoney":1000})"});
        } else {
            server("chips " + std::to_string(wallet() + 1'000)); // told as the chips that an activity adds
        }
        until([&] { return MyUserData().getMoney() == before + 1'000; }, "the chips added");
        EXPECT_EQ(textOf("view_bottom/view_chipnumber"), ToolKit::formatMoney(before + 1'000)) << byAPlayer;
        ASSERT_TRUE(room().settling()) << "the chips came before the payout";
        robot.awaitPaid();
        EXPECT_EQ(MyUserData().getMoney(), wallet()) << byAPlayer;
        EXPECT_EQ(robot.agreement(), "") << byAPlayer;
    }
}

// A gift bought in the last seconds of the betting, its answer slow: the total that it tells predates the round's
// settling though it lands after the round's end, and the round's result still reaches the bar.
TEST_F(HiloBankerRoom, ASlowAnswerToldBeforeTheRoundSettledLeavesItsResultToBePaid) {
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

class HiloBankerLongRun : public HiloBankerRoom {
protected:
    HiloBankerLongRun() : HiloBankerRoom(seedOfTheRun(1)) {}
};

// HILO_ROUNDS=1000 plays a long run; HILO_SEED gives it other dice, bots and bets.
TEST_F(HiloBankerLongRun, ManyRoundsOfTappedBetsKeepTheTableEqualToTheSandbox) {
    // A bet every other round at least, which keeps the seat.
    EXPECT_EQ(robot.playRounds({.seed = 2, .betEvery = 2, .topUp = 500'000}), "");
}

// The connection goes after one packet of a round, then after two, and so on: the table that comes back must be
// the sandbox's, with no win paid twice or lost, and the user still in his seat.
// HILO_CUTS=60 cuts after each of the first sixty packets from a bet on. Every other cut is tapped back at once, and
// four more cut the connection inside a settling round, from its end to its last seconds. HILO_SEED gives the run its
// own dice.
TEST_F(HiloBankerLongRun, ACutAfterEachPacketOfARoundBringsBackTheSandboxsTable) {
    const std::string found = robot.cutAfterEachPacket(
        {.cuts = 14,
         // A cut that comes rounds later leaves them without a bet, and the user is asked whether he still plays.
         .beforeBet =
             [&] {
                 if (!shows("lobbyConfirmPopuLayout/btn_cancel"))
                     return;
                 wait(500ms);
                 tap("lobbyConfirmPopuLayout/btn_cancel");
                 until([&] { return !shows("lobbyConfirmPopuLayout") && !shows("shade"); }, "the question closed");
             },
         .also = [&]() -> std::string {
             if (room().getMySeatId() == 0 || !room().table().seats.at(MY_SEAT_ID)->isUser())
                 return "the user is no longer seated";
             return {};
         },
         .touch = "img_dicebg",
         .whileSettling = 4});
    EXPECT_EQ(found, "");
}

// The fourth round end in a row without a tap on the board asks whether the user still plays, also when double has
// been tapped with nothing to send; confirming leaves the table, and the server hears it.
// The rounds that the user holds the bank are rounds played: back among the players he is not asked after one round.
TEST_F(HiloBankerRoom, RoundsHeldAtTheBankAreNoIdleRounds) {
    holdTheBank();
    for (int round = 0; round < 5; ++round) {
        robot.awaitStatus(TableStatus::Settling);
        robot.awaitStatus(TableStatus::Shaking);
    }
    table::send(BePlayerReq{});
    until([&] { return !room().isSelfDealer(); }, "the bank given up", 90s);
    robot.awaitStatus(TableStatus::Settling);
    wait(2s); // as long as the question would take to come
    EXPECT_FALSE(shows("lobbyConfirmPopuLayout"));
}

// One who waits in the bank's queue plays for the bank: he is not asked whether he still plays. Asked while he was no
// one's, the question goes once the bank comes to him, as a banker is never asked.
TEST_F(HiloBankerRoom, AUserInTheBanksQueueIsNotAskedAndTheBankPutsTheQuestionAway) {
    const auto asked = [&] {
        return shows("lobbyConfirmPopuLayout/text_content") &&
               textOf("lobbyConfirmPopuLayout/text_content") == std::string(strings::hilo::NOT_OPERATION_IN_ROOM_TIP);
    };
    until(asked, "the question", 200s);
    wait(kOpening);
    tap("lobbyConfirmPopuLayout/btn_cancel");
    until([&] { return !shows("lobbyConfirmPopuLayout"); }, "the question answered");
    // In the queue, as the server answers one who joins it.
    sandboxServer().hall.send(MyUserData().getId(), BeDealerRsp{BeDealerCode::Queued});
    for (int round = 0; round < 5; ++round) {
        robot.awaitStatus(TableStatus::Settling);
        wait(2s); // as long as the question would take to come
        ASSERT_FALSE(asked()) << "asked at round " << round + 1 << " in the queue";
        robot.awaitStatus(TableStatus::Shaking);
    }
    // Out of the queue he is asked again, and with the bank's chips he joins it for real while the question stands.
    sandboxServer().hall.send(MyUserData().getId(), BePlayerRsp{0});
    until(asked, "the question again", 200s);
    server("chips 900000000");
    until([] { return MyUserData().getMoney() >= 5'000'000; }, "the bank's chips");
    table::send(BeDealerReq{});
    until([&] { return room().isSelfDealer(); }, "the bank his", 90s);
    until([&] { return !asked(); }, "the question put away", 2s);
}

TEST_F(HiloBankerRoom, FourRoundsWithoutABetAskAndConfirmingLeavesTheTable) {
    for (int round = 0; round < 4; ++round) {
        robot.awaitBetting();
        if (shows("lobbyConfirmPopuLayout"))
            break;
        tap("btn_double");
        robot.awaitStatus(TableStatus::Settling);
        // The question comes as the end tip lands, well before the next round starts and the server stands him up.
        wait(2s);
        if (shows("lobbyConfirmPopuLayout"))
            break;
    }
    until([&] { return shows("lobbyConfirmPopuLayout/btn_confirm"); }, "the question", 200s);
    EXPECT_THAT(textOf("lobbyConfirmPopuLayout/text_content"),
                testing::HasSubstr(strings::hilo::NOT_OPERATION_IN_ROOM_TIP.text()));
    EXPECT_NE(room().getMySeatId(), 0) << "asked before the server stands him up";
    wait(kOpening);
    tap("lobbyConfirmPopuLayout/btn_confirm");
    waitFor(hall::States::Lobby);
    until([&] { return sandboxServer().module<sandbox::hilo::HiloGame>().tableOf(MyUserData().getId()) == nullptr; },
          "the table left");
}

// The warning gives the round that it promises: the user who stays at the table still has his seat as the next round
// opens, and a bet there keeps it.
TEST_F(HiloBankerRoom, AWarnedUserWhoStaysBetsTheNextRoundFromHisSeat) {
    until([&] { return shows("lobbyConfirmPopuLayout/btn_cancel"); }, "the question", 200s);
    const int seat = room().getMySeatId();
    ASSERT_NE(seat, 0);
    wait(1s);
    tap("lobbyConfirmPopuLayout/btn_cancel");
    until([&] { return !shows("lobbyConfirmPopuLayout"); }, "the question answered");
    robot.awaitBetting();
    EXPECT_EQ(room().getMySeatId(), seat) << "stood up as he was warned";
    robot.bet(1, "btn_small");
    robot.awaitPaid();
    robot.awaitStatus(TableStatus::Betting);
    EXPECT_EQ(room().getMySeatId(), seat);
    EXPECT_EQ(robot.agreement(), "");
}

// A user who lets the warning stand is stood up a round later: the warning goes, and the notice says why.
TEST_F(HiloBankerRoom, AnIdleStandUpReplacesTheWarningWithItsNotice) {
    until([&] { return shows("lobbyConfirmPopuLayout/btn_cancel"); }, "the question", 200s);
    until([&] { return room().getMySeatId() == 0; }, "the stand-up", 100s);
    until(
        [&] {
            return shows("lobbyConfirmPopuLayout/text_content") &&
                   textOf("lobbyConfirmPopuLayout/text_content") == std::string(strings::hilo::STR_STANDUP_NOTICE);
        },
        "the notice");
    EXPECT_FALSE(shows("lobbyConfirmPopuLayout/btn_cancel")) << "the warning's question is gone";
}

// The question is whether the user stays at the table: stood up for idling, he is asked again after four more rounds
// without a tap, though he has no seat, and not before.
TEST_F(HiloBankerRoom, AUserStoodUpForIdlingIsAskedAgainAfterFourMoreIdleRounds) {
    until([&] { return room().getMySeatId() == 0; }, "the stand-up", 300s);
    robot.awaitStatus(TableStatus::Shaking);
    const auto asked = [&] {
        return shows("lobbyConfirmPopuLayout/text_content") &&
               textOf("lobbyConfirmPopuLayout/text_content") == std::string(strings::hilo::NOT_OPERATION_IN_ROOM_TIP);
    };
    int rounds = 0;
    while (!asked() && rounds < 8) {
        robot.awaitStatus(TableStatus::Settling);
        wait(2s); // as long as the question takes to come
        ++rounds;
        if (!asked())
            robot.awaitStatus(TableStatus::Shaking);
    }
    EXPECT_TRUE(asked());
    EXPECT_GE(rounds, 3);
    EXPECT_LE(rounds, 5);
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameRoom);
}

// Stood up, the user bets on from a place among the unseen players: the batch of the table's bets names his bets
// there too, and each area's stake for the whole table stays what the sandbox holds, his bets counted once.
TEST_F(HiloBankerRoom, AUserStoodUpForIdlingSeesTheTablesStakesAsTheSandboxHasThem) {
    until([&] { return room().getMySeatId() == 0; }, "the stand-up", 300s);
    until("lobbyConfirmPopuLayout/btn_confirm");
    tap("lobbyConfirmPopuLayout/btn_confirm");
    robot.awaitBetting();
    robot.bet(1, "btn_eleven");
    robot.bet(1, "btn_eleven");
    robot.bet(1, "btn_four_big");
    const auto tableStakes = [&] {
        std::map<AreaId, Chips> stakes;
        for (const sandbox::Uid uid : referee().bets().bettors()) {
            for (const BetRecord& bet : referee().bets().betsOf(uid))
                stakes[bet.id()] += bet.money;
        }
        return stakes;
    };
    const auto shownStakes = [&] {
        std::map<AreaId, Chips> stakes;
        for (const BetArea* shown : room().board().areas()) {
            if (shown->getAllChip() > 0)
                stakes[shown->area.id] = shown->getAllChip();
        }
        return stakes;
    };
    // The batch comes a moment after the bets.
    wait(2s);
    EXPECT_EQ(robot.agreement(), "");
    EXPECT_EQ(shownStakes(), tableStakes());
    const auto eleven = std::ranges::find_if(room().board().areas(),
                                             [](const BetArea* shown) { return shown->area.button == "btn_eleven"; });
    ASSERT_NE(eleven, room().board().areas().end());
    EXPECT_EQ((*eleven)->getChip(), 2 * room().table().room.listed.column(10)) << "his own stake";
}

// The honour shows alone over the table: the next round's start tip runs unseen under it, and once it is closed the
// tips show again.
TEST_F(HiloBankerRoom, TheHonourShowsAloneOverTheTablesBanners) {
    const auto startTip = [&] { return room().find("roomStartTip").isShown(); };
    robot.awaitBetting();
    hall::windowManager().showWindow(WindowTag::DealerHonourEmblemPopu, {.expand = {MyUserData().getId()}},
                                     hall::WindowStyle::POPUP);
    until("dealerHonourEmblemLayout/shareBtn");
    const int paid = room().roundsPaid();
    until([&] { return room().roundsPaid() > paid; }, "the round's end", 60s);
    // Through the next round's start until its betting opens.
    bool tipShown = false;
    until(
        [&] {
            tipShown = tipShown || startTip();
            return room().find("view_clock").isShown();
        },
        "the next round's betting", 60s);
    EXPECT_FALSE(tipShown) << "the next round's tip under the honour";
    hall::windowManager().closeWindowByTag(WindowTag::DealerHonourEmblemPopu, true);
    until(startTip, "a round's start tip once the honour is closed", 60s);
}

// A seat's card offers the room's amounts to give, and chips given fly to the receiver's seat and are his.
TEST_F(HiloBankerRoom, ChipsGivenToAPlayerFlyToHisSeatAndAreHis) {
    Player* other = nullptr;
    until(
        [&] {
            for (int seat = 1; seat <= DEALER_SEAT_COUNT; ++seat) {
                Player* player = room().table().seats.at(seat);
                other = !player->isEmpty() && !player->isUser() ? player : other;
            }
            return other != nullptr;
        },
        "a bot in a seat");
    tap("seat_" + std::to_string(other->getSeatId()) + "/btn_player");
    until([] { return hall::windowManager().containsWindowByTag(hall::WindowTag::RoomPlayerInfoPopu); }, "the card");
    wait(500ms);
    const auto* card =
        hall::windowManager().findWindow<screens::RoomPlayerInfoPopu>(hall::WindowTag::RoomPlayerInfoPopu);
    ASSERT_NE(card, nullptr);
    for (int chip = 1; chip <= 4; ++chip)
        EXPECT_EQ(card->find("view_gift/btn_chip" + std::to_string(chip)).find<ui::Text>("text_title").getText(),
                  ToolKit::formatChip(room().table().room.listed.column(15 + static_cast<std::size_t>(chip))));
    const Chips before = other->getChip();
    tap("roomPlayerInfoLayout/view_gift/btn_chip1");
    until([&] { return other->getChip() == before + room().table().room.listed.column(16); }, "the chips on his seat");
    EXPECT_NE(room().root().getChildByName("gift_chip"), nullptr) << "over the board's figures";
    EXPECT_EQ(robot.agreement(), "");
}

// Chips the user gives away from a card while his round settles leave him, and the round's result still reaches him.
TEST_F(HiloBankerRoom, ChipsGivenAwayWhileTheRoundSettlesLeaveItsResultToBePaid) {
    server("dice 1 2 3");
    robot.awaitBetting();
    robot.bet(1, "btn_small");
    until([&] { return room().settling(); }, "the round's end");
    const Player* other = nullptr;
    for (int seat = 1; seat <= DEALER_SEAT_COUNT; ++seat) {
        const Player* player = room().table().seats.at(seat);
        other = !player->isEmpty() && !player->isUser() ? player : other;
    }
    ASSERT_NE(other, nullptr);
    tap("seat_" + std::to_string(other->getSeatId()) + "/btn_player");
    until([] { return hall::windowManager().containsWindowByTag(hall::WindowTag::RoomPlayerInfoPopu); }, "the card");
    wait(500ms);
    tap("roomPlayerInfoLayout/view_gift/btn_chip1");
    robot.awaitPaid();
    wait(3s);
    EXPECT_EQ(MyUserData().getMoney(), sandboxServer().wallet.balance(MyUserData().getId()));
    EXPECT_EQ(robot.agreement(), "");
}

// Chips that the user gives the banker from his card while the round settles are the bank's on top of its result.
TEST_F(HiloBankerRoom, ChipsGivenToTheBankerWhileTheRoundSettlesStayOnTheBank) {
    until([&] { return room().table().seats.getPlayerCount() >= 4; }, "bots");
    server("take-bank");
    until([&] { return referee().banker() != kSystemDealer; }, "a bot banker", 90s);
    until([&] { return room().banker().getId() == referee().banker(); }, "the new banker shown");
    robot.awaitBetting();
    robot.bet(1, "btn_small");
    until([&] { return room().settling(); }, "the round's end");
    const int bankersSlot = room().table().seats.getUserByUid(referee().banker())->getSeatId();
    tap("seat_" + std::to_string(bankersSlot) + "/btn_player");
    until([] { return hall::windowManager().containsWindowByTag(hall::WindowTag::RoomPlayerInfoPopu); }, "the card");
    wait(500ms);
    tap("roomPlayerInfoLayout/view_gift/btn_chip1");
    robot.awaitPaid();
    wait(3s);
    EXPECT_EQ(room().banker().getChip(), referee().bankChips());
    EXPECT_EQ(robot.agreement(), "");
}

// Everybody at the table is listed, the unseen players too, with their number; a row opens the player's card.
TEST_F(HiloBankerRoom, ThePlayersListShowsEverybodyAtTheTable) {
    const auto seated = [&] {
        int count = 0;
        for (int seat = 1; seat <= DEALER_SEAT_COUNT; ++seat)
            count += room().table().seats.at(seat)->isEmpty() ? 0 : 1;
        return count;
    };
    until([&] { return seated() >= 3; }, "bots in the seats");
    tap("btn_others");
    until("roomplayersLayout/player_1");
    const auto* popup = hall::windowManager().findWindow<RoomPlayersPopu>(WindowTag::RoomPlayersPopu);
    ASSERT_NE(popup, nullptr);
    EXPECT_GE(popup->total(), seated()) << "the seated bots are at the table too";
    EXPECT_EQ(popup->shown(), std::min(popup->total(), 12));
    EXPECT_THAT(textOf("roomplayersLayout/view_count"), testing::HasSubstr(std::to_string(popup->total())));
    // While it is open the list follows the players who come and go.
    robot.awaitStatus(TableStatus::Settling);
    const std::vector<sandbox::Uid> seatedNow = referee().seated();
    const auto bot = std::ranges::find_if(seatedNow, [](sandbox::Uid uid) { return uid != MyUserData().getId(); });
    ASSERT_NE(bot, seatedNow.end());
    sandboxServer().module<sandbox::Tables>().tableOf(MyUserData().getId())->leave(*bot);
    // Others may come meanwhile, for the bank, unseen: the list holds everybody but the banker.
    const auto atTheTable = [&] {
        return std::ranges::count_if(referee().members(), [&](sandbox::Uid uid) { return uid != referee().banker(); });
    };
    until([&] { return !referee().has(*bot) && popup->total() == atTheTable(); }, "the list as the table has it");
    EXPECT_EQ(popup->shown(), std::min(popup->total(), 12));
    EXPECT_THAT(textOf("roomplayersLayout/view_count"), testing::HasSubstr(std::to_string(popup->total())));
    wait(kOpening);
    tap("roomplayersLayout/player_1/btn_player");
    until("roomPlayerInfoLayout");
    // The list may have come without a room row, as after a quick entry: its cards offer no chips to give.
    wait(500ms);
    const auto* card =
        hall::windowManager().findWindow<screens::RoomPlayerInfoPopu>(hall::WindowTag::RoomPlayerInfoPopu);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->find("view_gift").getVisible());
}

// A banker away from the app for a moment comes back to the head of the table, and to none of the six seats.
TEST_F(HiloBankerRoom, ABankerBackFromAwayTakesNoSeat) {
    holdTheBank();
    int askedForASeat = 0;
    sandboxServer().hall.heard.add(
        [&](sandbox::Uid, const wire::Frame& frame) { askedForASeat += frame.command == wire::SitDownReq::kCommand; });
    pause();
    wait(2s);
    resume();
    wait(6s);
    EXPECT_TRUE(room().isSelfDealer());
    EXPECT_EQ(room().getMySeatId(), 0);
    EXPECT_EQ(referee().seatOf(MyUserData().getId()), 0);
    // Nor does he ask for one, whether by himself or by a tap on an empty seat.
    for (int seat = 1; seat <= DEALER_SEAT_COUNT; ++seat) {
        if (room().table().seats.at(seat)->isEmpty()) {
            tap("seat_" + std::to_string(seat) + "/btn_player");
            break;
        }
    }
    wait(1s);
    EXPECT_EQ(askedForASeat, 0);
}

// The user holds the bank while the connection goes after each packet of a round in turn: the bank, its chips and
// every seat's come back as the sandbox has them. A banker cut off for a round end loses the bank, and asks again.
TEST_F(HiloBankerLongRun, ACutWhileTheUserHoldsTheBankBringsBackTheSandboxsTable) {
    server("chips 900000000");
    const std::string found = robot.cutAfterEachPacket(
        {.cuts = 6,
         .eachRound =
             [&] {
                 if (room().isSelfDealer())
                     return;
                 askForTheBank();
                 // A bot that took the bank meanwhile holds it for up to four rounds before the queue's turn.
                 until([&] { return room().isSelfDealer(); }, "the user's bank", 180s);
             },
         .bet = false,
         .also = [&]() -> std::string {
             if (room().banker().getId() != referee().banker())
                 return "the bank shows " + std::to_string(room().banker().getId()) + " for " +
                        std::to_string(referee().banker());
             if (room().isSelfDealer() && (room().getMySeatId() != 0 || referee().seatOf(MyUserData().getId()) != 0))
                 return "the banker sits in a seat too";
             return {};
         }});
    EXPECT_EQ(found, "");
}

// Away from the app while his round settles, the user comes back to the result of his bets.
TEST_F(HiloBankerRoom, AUserBackWhileHisRoundSettlesIsShownItsResult) {
    const Chips stake = robot.awayWhileAWinSettles();
    const auto* result = hall::windowManager().findWindow<GameResultPopu>(WindowTag::GameResultPopu);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->find<common::ImageNumber>("text_result").shownText(), resultFigure(stake));
}

// The banker table's server sends the empty slots of its history as 0-0-0: the panel lists only the throws.
TEST_F(HiloBankerRoom, TheHistorysEmptySlotsAreNoThrows) {
    sandboxServer().hall.send(MyUserData().getId(),
                              DealerLoginSnapshot{.login = {.table = {.gameStatus = TableStatus::Idle},
                                                            .pokerLog = {{0, 0, 0}, {1, 2, 3}, {0, 0, 0}, {6, 6, 6}}}});
    until([&] { return robot.latestThrowShown() == Dice{6, 6, 6}; }, "the snapshot's throws");
    EXPECT_EQ(robot.historyShown(), (std::vector<Dice>{{6, 6, 6}, {1, 2, 3}}));
}

// Back while his round settles, the user's chips are at once what the server settled, and the round's throw is in
// the history once.
TEST_F(HiloBankerRoom, AUserBackWhileHisRoundSettlesHasItsChipsAndItsThrowOnce) {
    robot.awayWhileAWinSettles();
    const Chips wallet = sandboxServer().wallet.balance(MyUserData().getId());
    EXPECT_EQ(MyUserData().getMoney(), wallet);
    EXPECT_EQ(room().table().seats.at(MY_SEAT_ID)->getChip(), wallet);
    ASSERT_NE(room().getMySeatId(), 0);
    EXPECT_EQ(room().table().seats.at(room().getMySeatId())->getChip(), wallet);
    const std::vector<Dice> rows = robot.historyShown();
    const auto& past = referee().history();
    ASSERT_GE(rows.size(), past.size()) << "the panel keeps every throw since the table was seen";
    for (std::size_t index = 0; index < past.size(); ++index) {
        Dice dice = past[past.size() - 1 - index].dice();
        std::ranges::sort(dice);
        EXPECT_EQ(rows[index], dice) << index;
    }
}

// The banker away while his round settles comes back to it as one who never left: the bank leaves him too poor, then
// his result tells what the bank made.
TEST_F(HiloBankerRoom, ABankerBackWhileHisRoundSettlesSeesTheBankLeaveHimAndHisResult) {
    holdTheBank();
    robot.awaitStatus(TableStatus::Shaking);
    server("chips 500");
    until([&] { return room().settling(); }, "the round's end", 60s);
    pause(); // the connection goes with the app
    wait(1s);
    resume();
    until([] { return hall::GameSocketMgr().isSocketOpen(); }, "the way back");
    until([&] { return shows("beNonDealerAnimLayout"); }, "the bank's loss");
    until("gameResultLayout");
    const auto* result = hall::windowManager().findWindow<GameResultPopu>(WindowTag::GameResultPopu);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->find<common::ImageNumber>("text_result").shownText(),
              resultFigure(sandboxServer().wallet.balance(MyUserData().getId()) - 500));
    EXPECT_EQ(MyUserData().getMoney(), sandboxServer().wallet.balance(MyUserData().getId()));
}

// The chips that the user staked on a winning area come back to him with the win, wherever he sits.
TEST_F(HiloBankerRoom, TheUsersStakeOnAWonAreaIsCollectedWithItsWin) {
    server("dice 1 2 3");
    robot.awaitBetting();
    robot.bet(1, "btn_small");
    robot.awaitPaid();
    until([&] { return !room().roundEnd().running(); }, "the round's end played");
    EXPECT_EQ(room().chips().chipsIn({14, 1}), 0);
}

// A won stake is shown on its area with what came back, stake and all, until the round's result is told; only then do
// the seats show their results, the player's net as the server settled it, and the board goes bare.
TEST_F(HiloBankerRoom, TheSeatsResultsComeWithTheRoundsResultOnceTheBoardIsBare) {
    server("dice 2 2 4");
    robot.awaitBetting();
    const Chips before = MyUserData().getMoney();
    robot.bet(1, "btn_small");
    const Chips stake = room().board().selectedAnte();
    robot.awaitPaid();
    const BetArea& small = area({14, 1});
    const auto userSeats = [&] {
        std::vector<const Player*> found;
        for (const Player* player : room().table().seats.all()) {
            if (player->isUser())
                found.push_back(player);
        }
        return found;
    };
    ASSERT_FALSE(userSeats().empty());
    EXPECT_EQ(small.getChip() + small.getPaid(), 2 * stake) << "the area shows what came back";
    for (const Player* seat : userSeats())
        EXPECT_EQ(seat->getWin(), std::nullopt)
            << "no result beside the area's figure, slot " << seat->getLocalSeatId();
    EXPECT_EQ(room().table().seats.at(DEALER_SEAT_ID)->getWin(), std::nullopt);
    until([&] { return !room().roundEnd().running(); }, "the round's end played");
    EXPECT_EQ(small.getChip() + small.getPaid(), 0) << "the board is bare";
    for (const Player* seat : userSeats())
        EXPECT_EQ(seat->getWin(), stake) << "the user's net, slot " << seat->getLocalSeatId();
    EXPECT_EQ(MyUserData().getMoney(), before + stake);
    EXPECT_TRUE(room().table().seats.at(DEALER_SEAT_ID)->getWin().has_value()) << "the bank's result";
}

// The question whether the user still plays waits for the end tip to land.
TEST_F(HiloBankerRoom, TheIdleQuestionComesOnceTheEndTipHasLanded) {
    const auto asked = [&] { return shows("lobbyConfirmPopuLayout/btn_cancel"); };
    for (int end = 1; end <= 6 && !asked(); ++end) {
        robot.awaitStatus(TableStatus::Betting);
        robot.awaitStatus(TableStatus::Settling);
        until([&] { return room().settling(); }, "the round's end");
        EXPECT_FALSE(asked()) << "asked as round " << end << " ended";
        wait(Bowl::kEndTipBounce + 200ms);
    }
    EXPECT_TRUE(asked());
}

// The hall tells the server's retirement; the banker table stays where it is, and the user at it.
TEST_F(HiloBankerRoom, AServerThatRetiresLeavesTheUserAtHisBankerTable) {
    server("retire");
    wait(3s);
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::GameRoom);
    EXPECT_NE(room().getMySeatId(), 0);
}

// Away longer than the table waits for him, the user is back where he came from, and nobody asks for a table.
TEST_F(HiloBankerRoom, AUserWithoutATableAfterACutIsBackWhereHeCameFrom) {
    robot.awaitBetting();
    pause(); // the connection goes with the app
    until([&] { return sandboxServer().module<sandbox::hilo::HiloGame>().tableOf(MyUserData().getId()) == nullptr; },
          "the table let go", 90s);
    int asked = 0;
    sandboxServer().hall.heard.add([&](sandbox::Uid, const wire::Frame& frame) {
        asked += frame.command == HILO_GET_TABLEID_REQ || frame.command == HILO_LOGIN_GAME_REQ;
    });
    resume();
    until([] { return hall::GameSocketMgr().isSocketOpen(); }, "the way back");
    waitFor(hall::States::Lobby);
    wait(1s);
    EXPECT_EQ(hall::StateChange::currentState(), hall::States::Lobby);
    EXPECT_EQ(asked, 0);
}

class HiloBankerRoomOnAScreen : public support::HallTest, public testing::WithParamInterface<engine::PixelSize> {
protected:
    HiloBankerRoomOnAScreen() : HallTest({.engine = {.screen = GetParam()}}) {}

    void SetUp() override {
        logIn();
        robot.sitAtABankerTable();
    }

    core::Rect partOf(int slot, std::string_view part) const {
        return robot.dealerRoom().table().seats.at(slot)->ui->find(part).getScreenRect();
    }

    drive::HiloRobot robot{*this};
};

// The side columns stand 130 apart about the middle of the table, and down each side a seat's name plate and gift keep
// clear of the portrait below it and inside the screen, whatever its shape; the bank keeps to the screen's top, above
// the board with its bar and the pool, and the betting clock stands 225 above the middle of the table, in a place of
// its own on the board.
TEST_P(HiloBankerRoomOnAScreen, TheSideSeatsKeepApartAndTheHeadStandsAboveTheBoard) {
    robot.awaitBetting();
    wait(500ms);
    const core::Rect cloth = find("view_cloth").getScreenRect();
    const float scale = cloth.width / 1280; // the cloth's design width
    const core::Rect screen = robot.dealerRoom().root().getScreenRect();
    for (int slot = 1; slot <= DEALER_SEAT_COUNT; ++slot) {
        const core::Rect seat = partOf(slot, "btn_player");
        EXPECT_NEAR(seat.x, cloth.center().x + (slot <= 3 ? -635 : 535) * scale, 1) << "seat " << slot;
        EXPECT_NEAR(seat.y, cloth.center().y + static_cast<float>((slot - 1) % 3 * 130 - 220) * scale, 1)
            << "seat " << slot;
        for (const char* part : {"img_chipbg", "btn_gift"})
            EXPECT_EQ(partOf(slot, part).intersection(screen), partOf(slot, part)) << part << " of seat " << slot;
    }
    for (int slot = 1; slot <= DEALER_SEAT_COUNT; ++slot) {
        // The plate leaves the portrait's face whole: it covers no more than the foot of the ring.
        const core::Rect face = partOf(slot, "view_phead");
        EXPECT_GE(partOf(slot, "img_chipbg").y, face.y + face.height * 0.75f) << "the face of seat " << slot;
    }
    for (const int top : {1, 4}) {
        for (int slot = top; slot < top + 2; ++slot) {
            const core::Rect below = partOf(slot + 1, "img_headbg");
            for (const char* part : {"img_chipbg", "btn_gift"})
                EXPECT_GE(below.y - partOf(slot, part).bottom(), 4 * scale) << part << " of seat " << slot;
            EXPECT_TRUE(partOf(slot, "img_chipbg").intersection(partOf(slot + 1, "btn_gift")).empty())
                << "the gift below seat " << slot;
        }
    }
    EXPECT_NEAR(partOf(DEALER_SEAT_ID, "btn_player").y, screen.y, 1) << "the bank at the top";
    EXPECT_FALSE(robot.dealerRoom().find("img_sky").isShown()) << "the normal table's lanterns over the bank";
    const core::Rect own = robot.dealerRoom().table().seats.at(MY_SEAT_ID)->ui->getScreenRect();
    EXPECT_NEAR(own.x, screen.x + 34 * scale, 1) << "the user's own in the bar";
    EXPECT_NEAR(own.y, screen.bottom() - 114 * scale, 1) << "the user's own in the bar";
    EXPECT_LE(robot.dealerRoom().table().seats.at(MY_SEAT_ID)->ui->find("btn_player").getScreenRect().right(),
              find("view_bottom/text_nick").getScreenRect().x)
        << "the user's own over his nick";
    const core::Rect board = find("view_board").getScreenRect();
    EXPECT_LE(find("view_top/img_topbg").getScreenRect().bottom(), board.y) << "the banker's bar";
    EXPECT_LE(find("view_top/btn_bedealer").getScreenRect().bottom(), board.y) << "the bank's button";
    EXPECT_LE(find("view_top/btn_pool").getScreenRect().bottom(), board.y) << "the pool";
    const core::Rect clock = find("view_clock").getScreenRect();
    EXPECT_NEAR(clock.x, cloth.x + 800 * scale, 1);
    EXPECT_NEAR(clock.y, cloth.center().y - 225 * scale, 1);
    EXPECT_THAT(boardPartsUnder(robot.dealerRoom().root(), clock), testing::IsEmpty()) << "the bets under the clock";
}

INSTANTIATE_TEST_SUITE_P(Sizes, HiloBankerRoomOnAScreen,
                         testing::Values(engine::PixelSize{1280, 720}, engine::PixelSize{1024, 768},
                                         engine::PixelSize{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
} // namespace hilo
