/*
 * Connects the Slave tables to the server: it answers requests for private rooms, registers how a
 * table is made, and adds two console commands that steer a test. The commands only prepare state.
 * A stacked deck waits in m_stacked, which the tables share by reference, until some table's next
 * deal takes it; a refusal waits inside the players' table until the next play or return.
 */
#include "sandbox/slave/slave_game.h"

#include "base/strings.h"

namespace sandbox::slave {

namespace {

/// A row of the room list has 19 columns: the level, its kind, the stake, ..., the least and the most chips to sit
/// down with, ...
RoomRules rulesOf(const Json& row) {
    // Columns are counted from 1 as in the table's description, so column(3), the stake, reads
    // row[2].
    const auto column = [&](std::size_t number) { return row[number - 1].asInt64(); };
    return {.gameId = kGameId,
            .level = static_cast<int>(column(1)),
            .ante = column(3),
            .leastChips = column(8),
            .mostChips = column(9)};
}

} // namespace

SlaveGame::SlaveGame(Server& server, Tables& tables, PrivateRooms& rooms) : m_tables(tables) {
    // A private table is named in Slave's own answer; a refused one cannot be logged into.
    rooms.answerFor(kGameId, [&server](Uid uid, const wire::PrivateRoomEnterRsp& answer) {
        if (answer.actionType != wire::EnterAction::Created && answer.actionType != wire::EnterAction::Entered) {
            server.hall.send(uid, wire::LoginGameErrorRsp{static_cast<int>(answer.actionType)});
            return;
        }
        server.hall.send(uid, BuddyRoomRsp{.showTid = answer.showTid,
                                           .serverAndGame = answer.serverAndGame,
                                           .escapeFlag = answer.escapeFlag,
                                           .tid = answer.tid,
                                           .roomOutTime = answer.leftTime});
    });
    server.hall.packets.on<CreateBuddyRoomReq>([&rooms](Uid uid, const CreateBuddyRoomReq& request) {
        rooms.openWithoutCard(uid, kGameId, request.userInfo);
    });
    tables.addGame({.id = kGameId, .rulesOf = rulesOf, .makeTable = [this](const Table::Setup& setup) {
                        return std::make_unique<SlaveTable>(setup, m_stacked);
                    }});
    server.console.add("slave-deck [HAND | ...]", [this](Arguments& arguments) {
        stackDeck(arguments);
        return std::string();
    });
    server.console.add("slave-refuse play [CODE] | return", [this](Arguments& arguments) {
        refuse(arguments);
        return std::string();
    });
}

const SlaveTable* SlaveGame::tableOf(Uid uid) const {
    return dynamic_cast<const SlaveTable*>(m_tables.tableOf(uid));
}

void SlaveGame::refuse(Arguments& arguments) {
    // The cast gives null when the players' table belongs to another game. The lines below use the
    // pointer unchecked, so they rely on reject() not returning.
    auto* table = dynamic_cast<SlaveTable*>(&m_tables.playersTable());
    if (!table)
        arguments.reject();
    const std::string what = arguments.word();
    if (what == "return") {
        table->refuseNextReturn();
        return;
    }
    const auto code = static_cast<PlayError>(arguments.numberOr(static_cast<int>(PlayError::TooLow)));
    // Codes 1 to 6 are accepted; with no number given, the code is TooLow, which is 4.
    if (what != "play" || code <= PlayError::None || code > PlayError::CannotPass)
        arguments.reject();
    table->refuseNextPlay(code);
}

void SlaveGame::stackDeck(Arguments& arguments) {
    StackedDeck stacked;
    Cards unused = fullDeck();
    for (const auto& group : base::split(arguments.rest(), "|")) {
        const std::optional<Cards> cards = parseCards(group);
        if (!cards || !holdsAll(unused, *cards) || cards->size() > kHandSize)
            arguments.reject();
        // Taking each group out of the unused cards makes a card named in two hands fail the check
        // in the second one.
        unused = without(unused, *cards);
        stacked.hands.push_back(*cards);
    }
    if (stacked.hands.empty() || stacked.hands.size() > kSeats)
        arguments.reject();
    // Stored only after all groups have passed, so a rejected command leaves an earlier stack in
    // place.
    m_stacked = std::move(stacked);
}

} // namespace sandbox::slave
