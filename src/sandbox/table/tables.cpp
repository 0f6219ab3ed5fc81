#include "sandbox/table/tables.h"

#include "base/log.h"

#include <algorithm>

namespace sandbox {

namespace {

constexpr int kRefused = 1;

// A client that was given a table and never came must not keep it open.
constexpr Millis kTimeToArrive = 30s;

// A row of another version is dropped at the start rather than read wrongly.
constexpr int kKeptVersion = 1;

} // namespace

Tables::Tables(Server& server, Games& games, Bots& bots) : m_server(server), m_games(games), m_bots(bots) {
    // A row a table, written as it changes. `paid` counts its hands paid, in the payment's own transaction.
    server.db.defineTables(R"(
        CREATE TABLE IF NOT EXISTS kept_tables (
            id INTEGER PRIMARY KEY, game INTEGER NOT NULL, level INTEGER NOT NULL, version INTEGER NOT NULL,
            kept_at INTEGER NOT NULL, paid INTEGER NOT NULL, state TEXT NOT NULL))");
    // Tables opened before the kept ones are back must not take their ids.
    m_lastId = std::max(m_lastId, server.db.queryValue("SELECT MAX(id) FROM kept_tables").asInt());
    server.changed.add([this] { keepChanged(); });
    PacketRouter& packets = server.hall.packets;
    packets.on<wire::GetTableIdReq>(std::bind_front(&Tables::assignTable, this));
    packets.on<wire::LoginGameReq>(std::bind_front(&Tables::logIn, this));
    packets.on<wire::FollowReq>(std::bind_front(&Tables::follow, this));
    packets.on<wire::ExitRoomReq>([this](Uid uid, const auto&) { exit(uid); });
    // A table routes its own seat requests, so one that reaches the hall asks for a table that is gone.
    packets.on<wire::SitDownReq>([this](Uid uid, const auto&) {
        m_server.hall.send(uid,
                           wire::SitDownRsp{wire::SitDownCode::ERROR_TABLE_NOT_EXIST, m_server.wallet.balance(uid)});
    });
    server.hall.left.add([this](Uid uid) {
        if (Table* table = tableOf(uid))
            table->loseConnection(uid);
    });
    games.counting.add(std::bind_front(&Tables::countHeads, this));
    addCommands();
}

void Tables::addGame(Game game) {
    m_served.emplace(game.id, std::move(game));
}

std::vector<RoomRules> Tables::roomsOf(int gameId) const {
    std::vector<RoomRules> rooms;
    if (const auto game = m_served.find(gameId); game != m_served.end()) {
        const Json rows = game->second.unlistedRooms ? game->second.unlistedRooms() : m_games.roomsOf(gameId);
        for (const Json& row : rows.items())
            rooms.push_back(game->second.rulesOf(row));
    }
    return rooms;
}

std::optional<RoomRules> Tables::findRoom(int gameId, int level) const {
    for (const RoomRules& room : roomsOf(gameId)) {
        if (room.level == level)
            return room;
    }
    return std::nullopt;
}

// A private room's rules are its own, as they were when it was opened.
std::optional<RoomRules> Tables::keptRoom(int gameId, int level, const Json& kept) const {
    if (level != wire::BUDDY_ROOM_LEVEL)
        return findRoom(gameId, level);
    const Json& rules = kept["room"];
    if (!m_served.contains(gameId) || !m_roomKeeper.restore || !rules.isObject())
        return std::nullopt;
    return RoomRules{
        .gameId = gameId, .level = level, .ante = rules["ante"].asInt64(), .leastChips = rules["stake"].asInt64()};
}

Table& Tables::place(std::unique_ptr<Table> made) {
    const int id = made->id();
    const RoomRules room = made->room();
    Table& table = *(m_tables[id] = std::move(made));
    table.handPaid.add([this, room](const std::vector<HandResult>& results) { handPaid(room, results); });
    table.handKept.add([this, room](const std::vector<HandResult>& results) { handKept(room, results); });
    table.keepNow.add([this, &table] { keep(table); });
    // An empty text is no table's state: the row is written at the next change.
    table.keptRowUndone.add([this, id] {
        if (const auto row = m_keptRows.find(id); row != m_keptRows.end())
            row->second.clear();
    });
    if (!room.isPrivate() && !m_served.at(room.gameId).standing)
        table.deserted.add([this, id] { closeIfDeserted(id, 0ms); });
    return table;
}

Table& Tables::open(const RoomRules& room, std::optional<Uid> firstBot) {
    const int id = ++m_lastId;
    Table& table = place(m_served.at(room.gameId).makeTable({m_server, m_bots, id, room}));
    if (room.isPrivate() || m_served.at(room.gameId).standing)
        return table;
    closeIfDeserted(id, kTimeToArrive);
    if (firstBot)
        table.seatBot(firstBot);
    if (m_botCount)
        table.fixBotCount(*m_botCount);
    return table;
}

// The row goes first: a table whose row could not be deleted stays open, to be closed with it again.
void Tables::close(Table& table) {
    dropRow(table);
    forget(table);
}

void Tables::forget(Table& table) {
    const int id = table.id();
    m_keptRows.erase(id);
    m_tables.erase(id);
}

void Tables::dropRow(const Table& table) {
    if (m_keptRows.contains(table.id()))
        m_server.db.run("DELETE FROM kept_tables WHERE id = ?", {table.id()});
}

void Tables::keepChanged() {
    for (const auto& [id, table] : m_tables) {
        try {
            keep(*table);
        } catch (const base::sql::Error& error) {
            // The table plays on; it is written again at its next change.
            base::log::warn("The sandbox could not keep table {} in {}: {}", id, m_server.databaseFile(), error.what());
        }
    }
}

void Tables::keep(const Table& table) {
    if (!table.isKept())
        return;
    const int id = table.id();
    const bool isPrivate = table.room().isPrivate();
    if (isPrivate && !m_roomKeeper.keep)
        return;
    // A table that stands open with nobody at it has nobody to bring back; a private room waits for its members
    // until its time is up.
    if (table.people().empty() && !isPrivate) {
        if (m_keptRows.contains(id)) {
            m_server.db.run("DELETE FROM kept_tables WHERE id = ?", {id});
            m_keptRows.erase(id);
        }
        return;
    }
    Json kept = table.keep();
    if (isPrivate) {
        Json room = m_roomKeeper.keep(table);
        if (!room.isObject())
            return;
        kept.set("room", std::move(room));
    }
    std::string state = kept.dump();
    std::string& written = m_keptRows[id];
    if (state == written)
        return;
    m_server.db.run("INSERT OR REPLACE INTO kept_tables VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {id, table.room().gameId, table.room().level, kKeptVersion, m_server.clock.ticks().count(),
                     table.handsPaid(), state});
    written = std::move(state);
}

void Tables::restoreKept() {
    const auto rows =
        m_server.db.query("SELECT id, game, level, version, kept_at, paid, state FROM kept_tables ORDER BY id");
    for (const base::sql::Row& row : rows) {
        const int id = row[0].asInt();
        try {
            if (row[3].asInt() != kKeptVersion)
                throw std::runtime_error("it was kept by another version");
            std::string error = "it is empty";
            const Json kept = Json::parse(row[6].asText(), &error);
            if (!kept.isObject())
                throw std::runtime_error("its state is no JSON object: " + error);
            const Restart restart{Millis(row[4].asInt64()), m_server.clock.ticks(),
                                  row[5].asInt() > kept["paid"].asInt()};
            restoreRow(id, row[1].asInt(), row[2].asInt(), kept, restart);
            // Written again as it is now, with its people cut off.
            m_keptRows[id].clear();
        } catch (const std::exception& error) {
            base::log::warn("The sandbox drops table {} that its database kept, since {}", id, error.what());
            m_server.db.run("DELETE FROM kept_tables WHERE id = ?", {id});
        }
    }
    keepChanged();
}

void Tables::restoreRow(int id, int gameId, int level, const Json& kept, const Restart& restart) {
    const std::optional<RoomRules> room = keptRoom(gameId, level, kept);
    if (!room)
        throw std::runtime_error("its room is not served");
    std::unique_ptr<Table> made = m_served.at(gameId).makeTable({m_server, m_bots, id, *room});
    if (!made->isKept())
        throw std::runtime_error("its room is not kept");
    Table& table = place(std::move(made));
    try {
        // A hand whose payment waited is paid as the table comes back, and a private room's bill holds it.
        if (room->isPrivate())
            m_roomKeeper.restore(table, kept["room"], restart);
        table.restore(kept, restart);
    } catch (...) {
        if (room->isPrivate())
            m_roomKeeper.forget(table);
        m_tables.erase(id);
        throw;
    }
    if (room->isPrivate())
        return;
    if (table.people().empty()) {
        m_tables.erase(id);
        throw std::runtime_error("nobody is at it");
    }
    // A game whose tables stand open from the start opened as many of this level again: the one that came back
    // takes the place of one that nobody is at.
    if (!m_served.at(gameId).standing)
        return;
    for (const auto& [each, other] : m_tables) {
        if (each != id && other->room().level == level && other->room().gameId == gameId && other->members().empty() &&
            !m_keptRows.contains(each)) {
            m_tables.erase(each);
            return;
        }
    }
}

// How long a deserted table whose row the database would not drop waits before it is closed again.
constexpr Millis kCloseAgain{5000};

void Tables::closeIfDeserted(int id, Millis delay) {
    m_server.timers.later(delay, [this, id, delay] {
        Table* table = find(id);
        if (!table || !table->people().empty())
            return;
        if (table->paymentPending()) {
            closeIfDeserted(id, std::max(delay, kCloseAgain));
            return;
        }
        try {
            close(*table);
        } catch (const base::sql::Error& error) {
            // A full disk would not let the row go: the table stays open and is closed again later.
            base::log::warn("The sandbox could not drop the row of closed table {} from {}: {}", id,
                            m_server.databaseFile(), error.what());
            closeIfDeserted(id, std::max(delay, kCloseAgain));
        }
    });
}

Table* Tables::find(int id) const {
    const auto found = m_tables.find(id);
    return found == m_tables.end() ? nullptr : found->second.get();
}

Table* Tables::tableOf(Uid uid) const {
    const std::optional<wire::RoomInfo> room = m_server.hall.roomOf(uid);
    return room ? find(room->tid) : nullptr;
}

bool Tables::release(Uid uid, const Table* except) {
    if (!mayRelease(uid, except))
        return false;
    Table* table = tableOf(uid);
    if (table && table != except)
        table->leave(uid);
    return true;
}

bool Tables::mayRelease(Uid uid, const Table* except) const {
    const Table* table = tableOf(uid);
    return !table || table == except || !table->isPlaying(uid);
}

Table& Tables::tableWithASeat(const RoomRules& room) {
    for (const auto& [id, table] : m_tables) {
        const bool sameRoom = table->room().gameId == room.gameId && table->room().level == room.level;
        // At a standing table everybody finds a place, seated or not.
        const bool hasPlace = m_served.at(room.gameId).standing ||
                              (!table->people().empty() && std::cmp_less(table->seated().size(), table->seatCount()));
        if (sameRoom && hasPlace)
            return *table;
    }
    Table& table = open(room);
    if (m_served.at(room.gameId).botsSeatedAhead)
        table.seatBotsAhead();
    return table;
}

void Tables::assignTable(Uid uid, const wire::GetTableIdReq& request) {
    const Table* table = tableOf(uid);
    if (!table) {
        const std::optional<RoomRules> room = findRoom(request.gameId, request.gameLevel);
        if (!room) {
            m_server.hall.send(uid, wire::LoginGameErrorRsp{kRefused});
            return;
        }
        table = &tableWithASeat(*room);
    }
    // A watcher is not at the table yet; a private room's member is, seated or not, and comes back in by its code.
    const bool there = table->room().isPrivate() ? table->has(uid) : table->seatOf(uid) != 0;
    m_server.hall.send(uid, wire::GetTableIdRsp{table->id(), there, table->room().level, table->room().gameId});
}

void Tables::logIn(Uid uid, const wire::LoginGameReq& request) {
    Table* table = find(request.tableId);
    const std::optional<int> refusal = takeRefusal("login");
    // A private table is entered by its code, not by its id.
    const bool admitted = table && (!table->room().isPrivate() || table->has(uid));
    if (refusal || !admitted || m_server.sessions.playerOf(request.key) != uid || !release(uid, table)) {
        m_server.hall.send(uid, wire::LoginGameErrorRsp{refusal.value_or(kRefused)});
        return;
    }
    enter(*table, uid, request.info);
}

void Tables::enter(Table& table, Uid uid, const std::string& profile) {
    if (const std::optional<int> code = takeRefusal("sit"))
        table.refuseNextSitDown(wire::SitDownCode(*code));
    table.enter(uid, profile);
}

Table* Tables::tableToFollow(Uid followed) {
    if (Table* table = tableOf(followed))
        return table->room().isPrivate() ? nullptr : table;
    const std::optional<Bots::Haunt> haunt = m_bots.hauntOf(followed);
    const std::optional<RoomRules> room = haunt ? findRoom(haunt->gameId, haunt->level) : std::nullopt;
    return room ? &open(*room, followed) : nullptr;
}

void Tables::follow(Uid uid, const wire::FollowReq& request) {
    const std::optional<int> refusal = takeRefusal("follow");
    const bool allowed = !refusal && m_server.sessions.playerOf(request.key) == uid;
    // A room that was entered by following also comes back that way, wherever the friend has gone since.
    const bool isBack = tableOf(uid) != nullptr;
    Table* table = !allowed ? nullptr : isBack ? tableOf(uid) : tableToFollow(request.follow);
    if (!table) {
        m_server.hall.send(uid, wire::FollowRsp{refusal.value_or(kRefused)});
        return;
    }
    enter(*table, uid, request.info);
    if (!isBack)
        table->send(request.follow, wire::FollowedRsp{0, uid, request.followNick});
}

void Tables::exit(Uid uid) {
    if (Table* table = tableOf(uid))
        table->quit(uid);
    m_server.hall.send(uid, wire::ExitRoomRsp{m_server.money(uid)});
}

void Tables::showThrow(wire::ThrowType type, Uid sender, Uid target, const Json& info) {
    if (Table* table = tableOf(sender))
        table->broadcast(wire::SendPropRsp{type, sender, target, info.dump()});
}

// A room counts whoever is at its tables, people and bots alike, seated or watching: a bot waiting for a table is in
// no room yet.
void Tables::countHeads(int gameId, Json& online) const {
    if (const auto game = m_served.find(gameId); game != m_served.end() && game->second.countHeads) {
        game->second.countHeads(online);
        return;
    }
    for (const RoomRules& room : roomsOf(gameId)) {
        std::size_t heads = 0;
        for (const auto& [id, table] : m_tables) {
            if (table->room().gameId == gameId && table->room().level == room.level)
                heads += table->members().size();
        }
        online.push(Json::array({room.level, heads}));
    }
}

} // namespace sandbox
