#pragma once

#include "sandbox/hilo/hilo_game.h"
#include "support/sandbox_test.h"

#include <functional>

namespace sandbox::hilo {

/// A sandbox with bare clients at Hi-Lo tables of either room.
class HiloTablesTest : public support::SandboxTest {
protected:
    template <class Packet>
    Packet last(const Player& player) {
        const std::vector<Packet> packets = received<Packet>(player);
        return packets.at(packets.size() - 1);
    }

    void advanceUntil(const std::function<bool()>& done) {
        for (int step = 0; !done(); ++step) {
            ASSERT_LT(step, 2000);
            advance(250ms, 250ms);
        }
    }

    void awaitStatus(const HiloTable& table, TableStatus status) {
        advanceUntil([&] { return table.status() == status; });
    }

    /// The dice of a script are those of the next round start.
    void awaitNextRound(const HiloTable& table) {
        awaitStatus(table, TableStatus::Settling);
        awaitStatus(table, TableStatus::Shaking);
    }

    HiloGame& game() { return server->module<HiloGame>(); }
    Chips chips(const Player& player) { return server->wallet.balance(player.uid); }
};

} // namespace sandbox::hilo
