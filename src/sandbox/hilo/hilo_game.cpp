#include "sandbox/hilo/hilo_game.h"

namespace sandbox::hilo {

HiloRoom readRoom(const Json& row, int gameId) {
    const auto column = [&](std::size_t number) { return row[number - 1].asInt64(); };
    HiloRoom room{{.gameId = gameId, .level = static_cast<int>(column(1)), .ante = column(3), .leastChips = column(8)}};
    for (std::size_t chip = 0; chip < room.chips.size(); ++chip)
        room.chips[chip] = column(10 + chip);
    return room;
}

HiloGame::HiloGame(Server& server, Tables& tables) : m_tables(tables) {
    for (const Json& row : server.catalogue("rooms/1007")["room"].items())
        m_rooms.push_back(readRoom(row, kGameId));
    tables.addGame({kGameId, [](const Json& row) { return readRoom(row, kGameId).rules; },
                    [this](const Table::Setup& setup) {
                        return std::make_unique<HiloTable>(setup, roomAt(setup.room.level), m_rigging);
                    }});
    server.console.add("dice FACE FACE FACE", [this](Arguments& arguments) {
        Dice dice{};
        for (int& face : dice) {
            face = static_cast<int>(arguments.number());
            if (!isDie(face))
                arguments.reject();
        }
        m_rigging.dice = dice;
        return std::string();
    });
    server.console.add("refuse-bet CODE", [this](Arguments& arguments) {
        m_rigging.refusal = BetCode(arguments.number());
        return std::string();
    });
}

HiloRoom HiloGame::roomAt(int level) const {
    for (const HiloRoom& room : m_rooms) {
        if (room.rules.level == level)
            return room;
    }
    return {};
}

const HiloTable* HiloGame::tableOf(Uid uid) const {
    return dynamic_cast<const HiloTable*>(m_tables.tableOf(uid));
}

} // namespace sandbox::hilo
