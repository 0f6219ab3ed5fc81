#include "drive/monkey.h"

#include "core/root_node.h"
#include "drive/dummy_robot.h"
#include "drive/hilo_robot.h"
#include "drive/mixed_ten_robot.h"
#include "games/hilo/room/dealer_controller.h"
#include "hall/data/game_setting.h"
#include "hall/shell/base_controller.h"
#include "support/hall_test.h"
#include "ui/node.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

namespace hall {
namespace {

class MonkeyWalk : public support::HallTest {};

TEST_F(MonkeyWalk, AScreenThatNeitherTheBackKeyNorAnyControlLeavesFailsTheWalk) {
    logIn();
    drive::Monkey monkey(*this, 3, 0);
    // A cover over everything that takes every touch, and a back key that does nothing, again and again.
    BaseController& lobby = *StateChange::currentController();
    auto& cover = core::getRootNode().add<ui::Node>();
    cover.setLevel(100'000);
    cover.setFillParent();
    cover.swallowTouches();
    std::function<void()> ignoreBack;
    ignoreBack = [&] { lobby.pushStateStack({lobby, ignoreBack}); };
    ignoreBack();

    try {
        monkey.walk(drive::Monkey::kStuckAfter * 10);
        FAIL() << "the walk ended as if the lobby could be left";
    } catch (const drive::Failure& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("neither the back key nor any of its"));
    }
}

// Only a hand played to its end puts the player on a private room's bill, and the walk must meet that bill too. A
// walk goes where every screen it passes sends it, so one that leaves the room is taken back after each stretch: to
// the same room while it is open, else to a new one. What the bill needs stays the walk's own doing.
TEST_F(MonkeyWalk, APrivateRoomsHandIsPlayedToItsEndAndLeavingItShowsTheBill) {
    drive::DummyRobot robot(*this);
    robot.createPrivateRoom();
    server("bot join");
    drive::Monkey monkey(*this, 2, 0);
    const auto billShown = [&] { return monkey.reached().contains("popup 124 privateRoomBillLayout"); };
    while (!billShown() && monkey.steps() < 3000) {
        monkey.walk(20);
        if (!billShown())
            robot.backToAPrivateRoom();
    }
    EXPECT_TRUE(billShown()) << monkey.report();
}

// From the hall the walks find both Hi-Lo rooms: the nine-seat room's tile among the recent games, the banker room's
// only behind the dice tab. A player who is past the lobby's guide starts from the bare lobby. Where a single walk
// goes depends on every place on the screens, so a few walks of their own seeds go on from where the last one
// stopped until both rooms are found; a change that takes either room out of a player's reach fails them all.
TEST_F(MonkeyWalk, FromTheHallBothHiloRoomsAreReached) {
    logIn();
    hall::gameSetting().setBeginnerStep({.stage = hall::BeginnerStep::Stage::Playing}).save();
    bool nineSeats = false;
    bool banker = false;
    std::string reports;
    for (const unsigned seed : {8U, 9U, 10U, 16U}) {
        drive::Monkey monkey(*this, seed, 0);
        while (!(nineSeats && banker) && monkey.steps() < 3000) {
            monkey.walk(20);
            const auto reached = monkey.reached();
            if (const auto room = reached.find("screen GameRoom"); room != reached.end()) {
                nineSeats = nineSeats || room->second.find("hilo::RoomController") != std::string::npos;
                banker = banker || room->second.find("hilo::DealerController") != std::string::npos;
            }
        }
        reports += monkey.report() + "\n";
        if (nineSeats && banker)
            break;
    }
    EXPECT_TRUE(nineSeats) << reports;
    EXPECT_TRUE(banker) << reports;
}

// The honour of a banker's three rounds won in a row is the one Hi-Lo popup that chance alone never brings: the robot
// holds the bank through two rounds that the bank wins and lets the walk loose in the third, which it wins too.
TEST_F(MonkeyWalk, AtTheBankTheWalkMeetsTheHonour) {
    logIn();
    drive::HiloRobot robot(*this);
    robot.sitAtABankerTable();
    robot.holdTheBank();
    server("plain-bets on"); // small and big only, which a throw of eleven leaves to the bank
    for (int round = 0; round < 2; ++round) {
        server("dice 6 4 1");
        robot.awaitBetting();
        robot.awaitPaid();
    }
    server("dice 6 4 1");
    robot.awaitBetting();
    drive::Monkey monkey(*this, 9, 0);
    const auto honourShown = [&] { return monkey.reached().contains("popup 100705"); };
    while (!honourShown() && monkey.steps() < 600)
        monkey.walk(20);
    EXPECT_TRUE(honourShown()) << monkey.report();
}

// A walk let loose at a table until it has met every popup of its room that a tap opens, within 600 steps; the walks of
// the whole program come to a game's table too seldom to meet them all. A room's popups are known by their tags, which
// it numbers from its game's own hundreds.
class MonkeyAtATable : public MonkeyWalk {
protected:
    std::string walkUntilMet(std::uint64_t seed, std::set<int> tags) {
        drive::Monkey monkey(*this, seed, 0);
        while (!tags.empty() && monkey.steps() < 600) {
            monkey.walk(20);
            for (const auto& [name, shown] : monkey.reached()) {
                if (name.starts_with("popup "))
                    tags.erase(std::atoi(name.c_str() + 6));
            }
        }
        std::string missing;
        for (const int tag : tags)
            missing += " " + std::to_string(tag);
        return missing;
    }
};

// The walk's count of what a player can reach holds a room's popups from the moment it opens, Hi-Lo's too, whose tags
// run from its game's own hundreds: each is reached or said never to be. The banker table's own popups, which the
// nine-seat room links as well, are not counted there.
TEST_F(MonkeyAtATable, TheNineSeatHiloRoomsPopupsCountAmongWhatIsToBeReached) {
    logIn();
    drive::HiloRobot robot(*this);
    robot.sitAtATable();
    drive::Monkey monkey(*this, 5, 0);
    monkey.walk(1);
    std::set<int> counted;
    const auto count = [&counted](const std::string& name) {
        if (name.starts_with("popup "))
            counted.insert(std::atoi(name.c_str() + 6));
    };
    for (const auto& [name, shown] : monkey.reached())
        count(name);
    for (const std::string& name : monkey.neverReached())
        count(name);
    EXPECT_TRUE(counted.contains(100701) && counted.contains(100702)) << monkey.report();
    for (const int bankers : {100703, 100704, 100705, 100706})
        EXPECT_FALSE(counted.contains(bankers)) << bankers;
}

TEST_F(MonkeyAtATable, TheNineSeatHiloRoomsPopupsAreAllMet) {
    logIn();
    drive::HiloRobot robot(*this);
    robot.sitAtATable();
    // The result and the rules.
    EXPECT_EQ(walkUntilMet(15, {100701, 100702}), "");
}

// The result, the players list, the queue for the bank and the rules; the honour has a walk of its own. A walk that
// wanders off the banker table seldom finds its way back, its tile lying behind the lobby's dice tab, so two walks
// from the table share them.
TEST_F(MonkeyAtATable, TheBankerRoomsResultPlayersAndQueueAreMet) {
    logIn();
    drive::HiloRobot robot(*this);
    robot.sitAtABankerTable();
    server("chips 900000000"); // enough to ask for the bank
    EXPECT_EQ(walkUntilMet(32, {100701, 100703, 100704}), "");
}

TEST_F(MonkeyAtATable, TheBankerRoomsRulesAreMet) {
    logIn();
    drive::HiloRobot robot(*this);
    robot.sitAtABankerTable();
    server("chips 900000000");
    EXPECT_EQ(walkUntilMet(15, {100701, 100704, 100706}), "");
}

TEST_F(MonkeyAtATable, TheMixedTenRoomsRulesAreMet) {
    logIn();
    drive::MixedTenRobot robot(*this);
    robot.sitAtATable();
    EXPECT_EQ(walkUntilMet(2, {1003}), "");
}

} // namespace
} // namespace hall
