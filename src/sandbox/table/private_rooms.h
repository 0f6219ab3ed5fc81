#pragma once

#include "sandbox/table/tables.h"

#include <set>

namespace sandbox {

/// Tables that are opened with a room card for a limited time and joined by a six-digit code, and their bills.
///
/// Chips move after every hand, as anywhere else; the bill only adds them up.
class PrivateRooms : public Module {
public:
    PrivateRooms(Server& server, Tables& tables);

    /// The table of an open room.
    Table* tableOf(int code);

    /// The code of the room that the player is in, if any.
    std::optional<int> codeOf(Uid uid);

    /// The rooms that the player made or has been in, and that are still open.
    std::vector<int> codesOf(Uid uid) const;

    /// Every room that is open, by code.
    std::vector<int> openCodes() const;

    /// Seats a bot that was invited into the room, as a visitor like any other; false when the room has gone or
    /// has no seat left.
    bool seatInvitedBot(int code, Uid bot);

    /// For a game that words the answer to a creation or an entry its own way, refusals included.
    using Answer = std::function<void(Uid uid, const wire::PrivateRoomEnterRsp& answer)>;
    void answerFor(int gameId, Answer answer);

    /// Opens a room of the game for the player, who enters it, for a game whose rooms are opened without a card.
    void openWithoutCard(Uid uid, int gameId, const std::string& profile);

private:
    struct Room {
        Table& table;
        int code = 0;
        Uid creator = 0;
        Millis end{};
        /// The same moment on the wall clock, which runs on while the server is stopped: what is kept.
        Millis endsAt{};
        int renewals = 0;
        std::set<Uid> visitors{};
        std::map<Uid, Chips> costs{};
        Lease clock{};
        bool cardTaken = false;
    };

    void create(Uid uid, const wire::PrivateRoomCreateReq& request);
    void open(Uid uid, int gameId, const std::string& profile, bool takesCard);
    void answer(Uid uid, int gameId, const wire::PrivateRoomEnterRsp& answer);
    void enter(Uid uid, const wire::PrivateRoomEnterReq& request);
    void renew(Uid uid);
    wire::RenewalResult judgeRenewal(Uid uid, const Room* room);
    /// Answers a player who is not admitted. One who is takes leave of the table he is at, unless `leavesLater`: then
    /// the caller releases him, once the move is kept.
    bool admits(Uid uid, const RoomRules& rules, const Table* table, bool leavesLater = false);
    /// The rules that a new room of the game is opened with; none for a game that is not served.
    std::optional<RoomRules> termsOf(int gameId) const;
    Room& openRoom(Uid creator, const RoomRules& rules);
    Room& adopt(Table& table, int code, Uid creator);
    Json keep(const Table& table) const;
    void restore(Table& table, const Json& kept, const Restart& restart);
    void forget(const Table& table);
    bool isAccount(Uid uid) const;
    void welcome(Uid uid, Room& room, wire::EnterAction action, const std::string& profile);
    void leave(Uid uid, Room& room);
    void discard(Room& room);

    void setTimeLeft(Room& room, Millis left);
    void announceTimeLeft(Room& room);
    void closeWhenQuiet(Room& room);
    void closeIfNeverPlayed(int code);
    void fileBill(const Room& room);

    Room* roomOf(Uid uid);
    int secondsLeft(const Room& room) const { return m_server.timers.secondsUntil(room.end); }
    std::vector<wire::BillRow> billOf(const Room& room) const;
    WebReply listBills(const WebCall& call);

    Server& m_server;
    Tables& m_tables;
    const Json m_terms;
    std::map<int, Room> m_rooms;
    std::map<int, Answer> m_answers; ///< by game
};

} // namespace sandbox
