#pragma once

#include "sandbox/modules/games.h"
#include "sandbox/table/table.h"

#include <functional>
#include <set>

namespace sandbox {

/// Every table of every game: finds a player one, opens and closes them, and lets friends follow each other.
class Tables : public Module {
public:
    struct Game {
        int id = 0;

        /// Reads one row of the game's room list.
        std::function<RoomRules(const Json& row)> rulesOf;
        std::function<std::unique_ptr<Table>(const Table::Setup&)> makeTable;

        /// Its tables stay open when nobody is there, and are offered before a new one is opened.
        bool standing = false;

        /// A table opened for a person has the bots it wants seated before he first sees it, one seat left for him,
        /// as players would be at a busy hall's table; otherwise they come one after another once he is there.
        bool botsSeatedAhead = false;

        /// Fills the game's online list in place of a head count for each room.
        std::function<void(Json& online)> countHeads;

        /// The rows of a game that the lobby lists closed, which clients that know it may still play: games.json
        /// gives no room list for it.
        std::function<Json()> unlistedRooms;
    };

    /// What a private room adds to its table's row, and how it comes back from it: a room lives as long as its
    /// table, so one row holds both and one transaction writes them.
    struct RoomKeeper {
        std::function<Json(const Table&)> keep;
        /// Throws std::runtime_error for a room that cannot come back. It runs before the table's own part comes
        /// back, which may pay a hand at once: the room's bill is listening by then.
        std::function<void(Table&, const Json&, const Restart&)> restore;
        /// Lets go of the room of a table whose own part could not come back after all.
        std::function<void(const Table&)> forget;
    };

    Tables(Server& server, Games& games, Bots& bots);

    /// Private tables are kept only once a keeper for their rooms is given.
    void keepRooms(RoomKeeper keeper) { m_roomKeeper = std::move(keeper); }

    void addGame(Game game);

    /// Opens again the tables that the database kept, once every game has been added. A row that cannot be read
    /// back (another version, damage, a room that is gone) is dropped with a line in the log.
    void restoreKept();

    /// In the order of the room list; none for a game that is not served.
    std::vector<RoomRules> roomsOf(int gameId) const;

    /// An ordinary table closes when its last person has gone; a private one has to be closed.
    Table& open(const RoomRules& room, std::optional<Uid> firstBot = {});

    /// Writes the row of each kept table whose state has changed since it was last written.
    void keepChanged();
    /// Writes the table's row if it is kept and has changed since it was last written. Throws base::sql::Error when
    /// the database cannot write it.
    void keep(const Table& table);
    void close(Table& table);
    /// Deletes the table's row in the caller's transaction; `forget` follows once it has been committed.
    void dropRow(const Table& table);
    /// Takes the table out of play, leaving the database as it is: its row is gone already, or was never kept.
    void forget(Table& table);

    void enter(Table& table, Uid uid, const std::string& profile);

    Table* tableOf(Uid uid) const;
    /// Null for a table that is not open.
    Table* byId(int id) const { return find(id); }

    /// The table of the console's player. Throws a CommandError when there is none.
    Table& playersTable() const;

    /// Takes the player from any table but this one; false when a hand holds them there.
    bool release(Uid uid, const Table* except = nullptr);
    /// Whether release() would take him: for a move that may still fail after it is judged.
    bool mayRelease(Uid uid, const Table* except = nullptr) const;

    /// The code with which the console wants the next request of this kind refused, once.
    std::optional<int> takeRefusal(const std::string& kind);

    /// Shows a thrown prop, chips or a friend request at the sender's table, if the sender is at one.
    void showThrow(wire::ThrowType type, Uid sender, Uid target, const Json& info);

    /// After the chips have moved, in the same transaction.
    Hook<const RoomRules&, const std::vector<HandResult>&> handPaid;
    /// Once that transaction has been committed: what is told of a hand's payment is told only then, and once.
    Hook<const RoomRules&, const std::vector<HandResult>&> handKept;

private:
    void assignTable(Uid uid, const wire::GetTableIdReq& request);
    void logIn(Uid uid, const wire::LoginGameReq& request);
    void follow(Uid uid, const wire::FollowReq& request);
    void exit(Uid uid);
    std::optional<RoomRules> findRoom(int gameId, int level) const;
    std::optional<RoomRules> keptRoom(int gameId, int level, const Json& kept) const;
    Table& tableWithASeat(const RoomRules& room);
    Table* tableToFollow(Uid followed);
    Table* find(int id) const;
    void closeIfDeserted(int id, Millis delay);
    Table& place(std::unique_ptr<Table> table);
    void restoreRow(int id, int gameId, int level, const Json& kept, const Restart& restart);
    void countHeads(int gameId, Json& online) const;

    void addCommands();
    std::string commandBot(Arguments& arguments);

    Server& m_server;
    Games& m_games;
    Bots& m_bots;
    std::map<int, Game> m_served;
    std::map<int, std::unique_ptr<Table>> m_tables;
    std::map<int, std::string> m_keptRows; ///< what each kept table's row holds, as written
    RoomKeeper m_roomKeeper;
    int m_lastId = 1000;
    std::optional<int> m_botCount;
    std::map<std::string, int> m_refusals;
};

} // namespace sandbox
