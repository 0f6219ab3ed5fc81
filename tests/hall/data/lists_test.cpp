/*
 * Checks the hall's list models and the small rules of their entries: tasks, shop goods, game
 * tiles and seats. The tests need no services and build each model directly or from JSON.
 * Positions and seats on screen count from one, while the server's seats count from zero.
 */
#include "hall/data/lobby_game.h"
#include "hall/data/room_state.h"
#include "hall/data/shop.h"
#include "hall/data/tasks.h"

#include <gmock/gmock.h>

namespace hall {
namespace {

using base::Json;
using testing::ElementsAre;

TEST(DataList, CountsFromOneAndKeepsItsVersionWhenCleared) {
    TaskData tasks;
    tasks.addRecords(Json::parse(R"([{"id": 1}, {"id": "2"}, {"id": 3}])"));
    tasks.setVersion(5).setInit(true);
    // With three entries, positions -1, 0 and 4 lie outside: get() gives null and remove() changes
    // nothing.
    for (const int outside : {-1, 0, 4}) {
        EXPECT_EQ(tasks.get(outside), nullptr);
        tasks.remove(outside);
    }
    // The later entries move up, so id 2, read from a string, is now at position 1.
    tasks.remove(1);
    ASSERT_EQ(tasks.count(), 2);

    // The shared pointer keeps the entry alive for whoever still shows it after the list is
    // cleared.
    const auto onScreen = tasks.get(1);
    tasks.clear();
    EXPECT_EQ(onScreen->getId(), 2);
    EXPECT_EQ(tasks.count(), 0);
    EXPECT_FALSE(tasks.getInit());
    EXPECT_EQ(tasks.getVersion(), 5);
}

TEST(Task, ReadsItsRewardAndWhereItLeads) {
    const auto props = makeModel<Task>(Json::parse(R"({"reward": {"props": {"2001": "3"}}, "other": {"jump": 0}})"));
    // Missing coins give no value, while coins of 0 below give a value of zero, so callers can
    // tell the two apart.
    EXPECT_FALSE(props->getReward().coins);
    EXPECT_THAT(props->getReward().props, ElementsAre(testing::FieldsAre(2001, 3)));
    EXPECT_EQ(props->getOther().jump, 0);

    // An empty array in place of the "other" object is accepted and leaves jump without a value.
    const auto chips = makeModel<Task>(Json::parse(R"({"reward": {"coins": 0}, "other": []})"));
    EXPECT_EQ(chips->getReward().coins, 0);
    EXPECT_FALSE(chips->getOther().jump);
}

TEST(Task, ItsBarIsEmptyWithoutATarget) {
    // A share above the target is cut to 1, as 9/4 shows. A zero, missing or unreadable target
    // gives 0 instead of a division by zero.
    const std::pair<const char*, double> cases[] = {{"1/4", 0.25}, {"9/4", 1}, {"3/0", 0}, {"3", 0}, {"a/b", 0}};
    for (const auto& [process, share] : cases)
        EXPECT_EQ(Task().setProcess(process).doneShare(), share) << process;
}

TEST(ShopData, FindsGoodsByPrice) {
    ShopData shop;
    for (const double price : {99, 29, 49}) {
        shop.add(std::make_shared<Shop>());
        shop.get(shop.count())->setPamount(price);
    }
    // The two lookups count differently: 49 is third in the list and gives 2 here, but index 3 in
    // the goods info.
    EXPECT_EQ(shop.getIndexByPamount(49), 2);
    EXPECT_EQ(shop.getIndexByPamount(50), 1);
    // The goods info stays empty until the shop is marked as loaded.
    EXPECT_FALSE(shop.getGoodsInfoByPamount(49));
    shop.setInit(true);
    EXPECT_EQ(shop.getGoodsInfoByPamount(49).value().index, 3);
}

class GameTile : public testing::Test {
protected:
    GameTile() {
        // Reads the progress at the moment the status is reported. If the status were set first,
        // the pair would hold the old progress.
        UIEx::bind(tile, game.status,
                   [this](GameStatus now, GameStatus) { seen.emplace_back(game.getProgress(), now); });
    }

    LobbyGame game;
    core::Object tile;
    std::vector<std::pair<int, GameStatus>> seen;
};

TEST_F(GameTile, SeesTheProgressBeforeTheStatus) {
    game.setUnZipProgress(99);
    EXPECT_FALSE(game.getUnzipDiskFile());
    game.setUnZipProgress(100);
    EXPECT_TRUE(game.getUnzipDiskFile());
    EXPECT_THAT(seen, ElementsAre(std::pair(99, GameStatus::NotInstalled), std::pair(100, GameStatus::Installed)));
}

TEST_F(GameTile, AFailedUnpackingLeavesOnlyAnOlderVersionInstalled) {
    game.setUnzipDiskFile(false).failUnzip(false);
    EXPECT_TRUE(game.getUnzipDiskFile());
    EXPECT_EQ(game.getUpdateState(), UpdateState::UnzipFailed);
    // The argument tells whether an older version is there: false ended as NotInstalled, and true
    // ends as Installed.
    game.failUnzip(true);
    EXPECT_THAT(seen, ElementsAre(std::pair(100, GameStatus::NotInstalled), std::pair(100, GameStatus::Installed)));
}

TEST(RoomState, ThePlayerSitsFirstAndTheOthersFollowAroundTheTable) {
    RoomState room;
    for (int mine = 0; mine < 4; ++mine) {
        room.initInfo({}, mine);
        for (int step = 0; step < 4; ++step) {
            // With mine = 2, server seats 2, 3, 0 and 1 become local seats 1, 2, 3 and 4, and
            // getServerSeatId() turns them back.
            EXPECT_EQ(room.getLocalSeatId((mine + step) % 4), step + 1);
            EXPECT_EQ(room.getServerSeatId(step + 1), (mine + step) % 4);
        }
    }
}

} // namespace
} // namespace hall
