#include "sandbox/modules/games.h"
#include "sandbox/table/tables.h"
#include "support/sandbox_test.h"

#include <gmock/gmock.h>

// The room lists' player counts: each room counts who is at its own tables, and a room nobody is at counts nobody.
namespace sandbox {
namespace {

class RoomHeads : public support::SandboxTest, public testing::WithParamInterface<int> {
protected:
    /// Sits a new person down at a table of the room in this place of the game's list.
    const Table& arrive(const std::string& device, std::size_t place) {
        const Player player = logIn(device);
        join(player);
        const int level = tables().roomsOf(GetParam()).at(place).level;
        send(player, wire::GetTableIdReq{static_cast<wire::Short>(level), GetParam()});
        const auto answers = received<wire::GetTableIdRsp>(player);
        EXPECT_FALSE(answers.empty());
        send(player,
             wire::LoginGameReq{answers.empty() ? 0 : answers.back().tableId, player.uid, player.sesskey, "{}"});
        const Table* table = tables().tableOf(player.uid);
        EXPECT_NE(table, nullptr);
        return *table;
    }

    /// The second member of each entry of the game's online list, in the order of its rooms.
    std::vector<int> heads() {
        Json online = Json::array();
        server->module<Games>().counting(GetParam(), online);
        std::vector<int> counts;
        for (const Json& entry : online.items())
            counts.push_back(entry[1].asInt());
        return counts;
    }

    Tables& tables() { return server->module<Tables>(); }
};

TEST_P(RoomHeads, EachRoomCountsWhoIsAtItsTablesAndAnEmptyRoomNobody) {
    const std::size_t rooms = tables().roomsOf(GetParam()).size();
    ASSERT_GE(rooms, 3U);
    EXPECT_THAT(heads(), testing::Each(0));

    const Table& first = arrive("first", 0);
    const Table& second = arrive("second", 1);
    advance(10s, 250ms); // the bots that come to a person's table
    ASSERT_NE(first.id(), second.id());
    std::vector<int> expected(rooms, 0);
    expected[0] = static_cast<int>(first.members().size());
    expected[1] = static_cast<int>(second.members().size());
    EXPECT_EQ(heads(), expected);
    EXPECT_GT(expected[0], 1) << "the bots at his table count beside him";
}

// Dummy, Slave, the nine-seat Hi-Lo and Mixed Ten list their rooms by level; the banker room lists its tables.
INSTANTIATE_TEST_SUITE_P(Games, RoomHeads, testing::Values(1008, 1005, 1007, 1006));

} // namespace
} // namespace sandbox
