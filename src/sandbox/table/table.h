#pragma once

#include "sandbox/table/bots.h"
#include "wire/private_room_packets.h"
#include "wire/table_packets.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace sandbox {

struct RoomRules {
    int gameId = 0;
    int level = 0;
    Chips ante = 0;
    Chips leastChips = 0; ///< to sit down; in a private room, the stake that everyone carries to the seat
    Chips mostChips = 0;  ///< to sit down outside a private room; 0 for no limit

    bool isPrivate() const { return level == wire::BUDDY_ROOM_LEVEL; }
};

/// How a table kept in the database comes back after the server was stopped, at whatever moment.
struct Restart {
    Millis keptAt{}; ///< the ticks when the row was written, on the clock of the server that wrote it
    Millis now{};
    /// The hand that the row holds has been paid since it was written: it is over, and is not played again.
    bool handPaid = false;

    /// A moment of the old clock on the new one: what was left of a timer is left again.
    Millis moved(Millis moment) const { return now + (moment - keptAt); }
};

/// What one hand did to one player.
struct HandResult {
    Uid uid = 0;
    Chips won = 0;
    int exp = 0;
    /// What the player put into the pot when the hand began (takeStakes): the chips move by `won + paid`.
    Chips paid = 0;
};

/// What the tables of all games do alike: who is there and in which seat, table talk, bots, and paying out.
///
/// A game's table derives from it, adds its packets to `m_packets` and plays the hands. Seats count from 1.
class Table {
public:
    /// The sandbox is the one game server.
    static constexpr int kServerId = 1;

    struct Setup {
        Server& server;
        Bots& bots;
        int id = 0;
        RoomRules room;
    };

    Table(const Setup& setup, int seatCount);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    virtual ~Table() = default;

    int id() const { return m_id; }
    const RoomRules& room() const { return m_room; }
    int seatCount() const { return static_cast<int>(m_seats.size()); }

    /// Everybody at the table, seated or watching, connected or not.
    std::vector<Uid> members() const;
    std::vector<Uid> people() const;

    /// In seat order.
    std::vector<Uid> seated() const;

    bool has(Uid uid) const { return m_members.contains(uid); }

    /// Has been shown the table and is still connected.
    bool isPresent(Uid uid) const;

    /// 0 for a watcher.
    int seatOf(Uid uid) const;

    /// Whether the player holds cards or has a bet in the hand that is being played.
    virtual bool isPlaying(Uid uid) const = 0;

    /// Whether a hand is being played or about to be dealt.
    virtual bool isBusy() const = 0;
    /// A hand's payment that the database could not keep waits to be tried again.
    bool paymentPending() const { return m_payOutAgain.held(); }
    /// Whether the payment that waits pays him: it holds him at the table until it is kept.
    bool awaitsPayment(Uid uid) const { return paymentPending() && m_unpaid.contains(uid); }

    /// What the hand under way may still take of the player: chips spent at the table come out of the rest.
    virtual Chips chipsInPlay(Uid /*uid*/) const { return 0; }

    /// The player's stakes of the round under way, which his screen has taken from his money already while the wallet
    /// still holds them: the money that answers report leaves them out.
    virtual Chips stakesOnTheBoard(Uid /*uid*/) const { return 0; }

    /// Chips given to a player here, which his wallet has had already: every seat shows them on his, so in a private
    /// room they go onto the stake that he carries.
    void receiveGift(Uid uid, Chips amount);

    /// Lets a person in, or back in, and shows them the table.
    void enter(Uid uid, std::string profile);

    /// A player with cards in hand keeps the seat, and is played for until the hand ends.
    void leave(Uid uid);

    /// The player asks to go: leaves, and a game that counts a hand walked out of as lost settles it at once.
    void quit(Uid uid);

    void loseConnection(Uid uid);

    /// Seats this bot, or any idle one; false when there is no seat or no such bot.
    bool seatBot(std::optional<Uid> bot = {});

    /// Seats the bots that the table wants before anybody is there, leaving one seat free.
    void seatBotsAhead();

    /// Keeps so many bots here from now on, in place of filling every seat that no person needs.
    void fixBotCount(int count);

    void refuseNextSitDown(wire::SitDownCode code) { m_refusal = code; }

    /// Whether the table is kept in the database as it changes, to come back after a restart of the server.
    virtual bool isKept() const { return false; }

    /// Its members, seats and the hand under way, as a restart takes them back; deadlines are on the clock's ticks.
    Json keep() const;

    /// Takes back what keep() gave, on a new server: the people come back as players who were cut off just now.
    /// Throws std::runtime_error for a row that does not fit the table.
    void restore(const Json& kept, const Restart& restart);

    /// The room's time is up: the hand under way plays to its end, and none starts after it until dealOn().
    void dealNoMore() { m_dealsNoMore = true; }
    /// The room has time again: the next hand starts as soon as its players are there.
    void dealOn();
    bool dealsNoMore() const { return m_dealsNoMore; }

    /// The hands paid at this table: the database counts them in the payment's own transaction, so that a restart
    /// knows whether the hand that a row holds was paid after it was written.
    int handsPaid() const { return m_handsPaid; }

    /// Gives up the seat, if the player has one, and tells the table.
    void vacate(Uid uid);

    void chat(Uid uid, std::string text);
    void showFace(Uid uid, int face);

    /// To those who are looking at the table.
    template <wire::Packet Packet>
    void send(Uid uid, const Packet& packet) {
        if (isPresent(uid))
            m_server.hall.send(uid, packet);
    }

    template <wire::Packet Packet>
    void broadcast(const Packet& packet, Uid except = 0) {
        for (const Uid uid : members()) {
            if (uid != except)
                send(uid, packet);
        }
    }

    // The bills of a private room, which each game sends under its own numbers.
    virtual void sendBill(Uid /*uid*/, const wire::RunningBill& /*bill*/) {}
    virtual void sendBill(Uid /*uid*/, const wire::LeavingBill& /*bill*/) {}

    Hook<Uid> runningBillAsked;
    Hook<Uid> leavingBillAsked;
    Hook<const std::vector<HandResult>&> handPaid;
    /// A payment that handPaid told of and the database then could not keep: what its listeners hold in memory goes
    /// back as it was.
    Hook<const std::vector<HandResult>&> handUnpaid;
    /// The payment that handPaid told of has been committed.
    Hook<const std::vector<HandResult>&> handKept;

    /// The last person has gone.
    Hook<> deserted;
    /// Asks for the table's row to be written at once, inside the transaction that is open: chips that leave the
    /// wallets for a hand leave them with the row that holds it. A row that cannot be written throws.
    Hook<> keepNow;
    /// The transaction that keepNow wrote the row in was rolled back: the row is to be written again.
    Hook<> keptRowUndone;

protected:
    /// The game's own part of keep(): the hand under way, and the state between hands.
    virtual Json keepHand() const { return {}; }

    /// Takes back the game's part once the members and seats are in place; the people are cut off.
    virtual void restoreHand(const Json& /*hand*/, const Restart& /*restart*/) {}

    /// A snapshot of the table; `isBack` for a player who had a seat here already.
    virtual void showTable(Uid uid, bool isBack) = 0;
    virtual void onSeated(Uid uid) = 0;
    virtual void onVacated(Uid uid) = 0;

    /// The player has walked away from cards in hand.
    virtual void onAbandoned(Uid uid) = 0;

    /// Starts the next hand if its players are ready for it, as after dealOn(), when nobody else would.
    virtual void startNextHand() {}

    /// The player, who has walked away from cards in hand, asked to go; by default the hand is played out for him.
    virtual void onQuit(Uid /*uid*/) {}

    /// The table no longer holds the player, who is free to go to another, though his seat plays the hand out.
    void letGo(Uid uid);

    /// The answers to a player who sits down or is refused, and the news to the table, in the packets that most
    /// games share.
    virtual void tellSitDownRefused(Uid uid, wire::SitDownCode code);
    virtual void tellSeated(Uid uid, int seat);
    virtual void tellVacated(Uid uid, int seat);

    /// The wallet; in a private room, what is left of the stake.
    Chips chipsAtTable(Uid uid) const;
    bool canAffordAHand(Uid uid) const;
    const std::string& profileOf(Uid uid) const { return m_members.at(uid).profile; }

    /// The clock of a seated player who has `time` to get ready: one who cannot afford a hand and a bot are made
    /// ready by `getReady` (which stands the first up) a moment later; a person in an ordinary room who lets the time
    /// go by stands up. One who was cut off keeps the seat, and has the whole time again on coming back.
    Lease readyClock(Uid uid, Millis time, std::function<void()> getReady);

    /// Whether a bot is on its way to a free seat, so that a hand should wait for it.
    bool awaitsBot() const;

    /// Takes a person's seat away and tells them why. A bot leaves.
    void standUp(Uid uid, wire::StandUpReason reason);

    /// Moves the chips, all or none, and keeps each account's record and experience; false when the database could
    /// not keep it, on a full disk most often. Then no chip has moved and the hand stays unpaid, as its row says: the
    /// line names the file, the people at the table are told, and `again`, which ends the hand anew, runs after a
    /// pause, so that the payment is tried until it is kept and the table plays on.
    [[nodiscard]] bool payOut(const std::vector<HandResult>& results, std::function<void()> again);

    /// Takes each player's stake into the pot as the hand begins, all or none; payOut then settles the hand. False
    /// when the database could not keep it: no chip has left a wallet, the people are told, and the hand must not
    /// begin.
    [[nodiscard]] bool takeStakes(const std::vector<std::pair<Uid, Chips>>& stakes);

    /// Between hands: those who walked away go, and bots come or make room.
    void reviewSeats();

    /// A player whose place at the table is none of its seats, who may take none of them.
    virtual bool hasAPlaceOfItsOwn(Uid /*uid*/) const { return false; }

    /// A bot joins those at the table without a seat, as a person who comes to watch does.
    void admitBot(Uid bot);

    Server& m_server;
    Bots& m_bots;
    PacketRouter m_packets;
    /// A person stood up for not getting ready only watches from then on, until he sits again: his seat waits for
    /// him a while, as the players of a real table would, and then bots take his place as if he had gone. Off unless
    /// the game asks for it.
    bool m_idleOnlyWatch = false;

private:
    struct Member {
        Lease place;
        std::string profile;
        bool present = false; ///< has been shown the table, and is still connected
        bool leaving = false;
        bool letGo = false;       ///< holds no place in the hall here: he may be at another table meanwhile
        bool standsAside = false; ///< was stood up for not getting ready, and holds no place for bots to keep free
        Lease seatKept;           ///< until then his seat still waits for him
        Chips stake = 0;
        Lease absence;
    };

    Member& admit(Uid uid, std::string profile, bool placed = true);
    void remove(Uid uid);
    void sitDown(Uid uid, int seat);
    wire::SitDownCode judgeSitDown(Uid uid, int seat);
    void takeSeat(Uid uid, int seat);
    void keepRecord(const HandResult& result);
    /// The line, naming the database, of a payment that it could not keep.
    void logNotKept(const base::sql::Error& error, std::string_view what);
    std::vector<Uid> seatedBots() const;
    int wantedBots() const;
    int freeSeat() const;

    const int m_id;
    const RoomRules m_room;
    std::map<Uid, Member> m_members;
    std::vector<Uid> m_seats; // 0 is free
    std::optional<int> m_fixedBotCount;
    std::optional<wire::SitDownCode> m_refusal;
    Lease m_nextBot;
    Lease m_payOutAgain;
    std::set<Uid> m_unpaid; ///< whom the payment that waits pays
    int m_handsPaid = 0;
    bool m_dealsNoMore = false;
};

} // namespace sandbox
