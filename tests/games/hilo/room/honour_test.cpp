#include "games/hilo/room/honour.h"

#include "hall/data/game_setting.h"
#include "support/hall_test.h"

namespace hilo {
namespace {

class HiloHonour : public support::HallTest {};

// Three wins in a row earn the honour; a loss starts again; once shown on a day, further wins wait for the next day,
// and the count goes on from where it stood.
TEST_F(HiloHonour, ThreeWinsInARowEarnItOnceADay) {
    struct Round {
        bool won;
        const char* day;
        bool earns;
    };
    const Round rounds[] = {{true, "20261230", false}, {true, "20261230", false}, {false, "20261230", false},
                            {true, "20261230", false}, {true, "20261230", false}, {true, "20261230", true},
                            {true, "20261230", false}, {true, "20261231", true},  {false, "20261231", false},
                            {true, "20261231", false}};
    HonourCount honour;
    int index = 0;
    for (const Round& round : rounds) {
        const bool earns = honour.count(round.won, 42, round.day);
        EXPECT_EQ(earns, round.earns) << "round " << index;
        if (earns)
            hall::gameSetting().setCurrentUIDShareHonourEmblemInfo(42, round.day);
        ++index;
    }
    // Another user's day is his own.
    HonourCount other;
    for (int round = 0; round < HonourCount::kWins - 1; ++round)
        EXPECT_FALSE(other.count(true, 77, "20261231"));
    EXPECT_TRUE(other.count(true, 77, "20261231"));
}

} // namespace
} // namespace hilo
