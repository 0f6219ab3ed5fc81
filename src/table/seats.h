#pragma once

#include "table/models.h"

#include <vector>

namespace table {

/// The ring of seats. Models and packets use the server's seats; the screen turns the ring so that the user's seat
/// comes to their own place, and uses local seats. Both count from 1.
class Seats : public core::Object {
public:
    int count() const { return static_cast<int>(m_players.size()); }

    /// In seat order, the empty ones too.
    const std::vector<Player*>& all() const { return m_players; }

    // Null when there is none. Seats and ids come from the server, and may be anything.
    Player* at(int seatId) const;
    Player* getUserByUid(int uid) const;
    Player* getMyPlayer() const;

    /// 0 while the user only watches.
    int getMySeatId() const;

    int getPlayerCount() const;
    std::vector<int> emptySeatIds() const;

    /// Those who sit here, and last the user if they only watch.
    std::vector<int> playerIds() const;

    /// The server's seat until the user has first sat down.
    int getLocalSeatId(int seatId) const;

    /// Turns the ring to the user's seat. It stays turned when they stand up.
    void reLocateSeat();
    /// Before the user has ever sat, turns the ring to the seat that they are about to ask for, so that the table is
    /// first drawn as it will stand once they sit, and nobody moves when they do.
    void turnToward(int seatId);

    /// Empties every seat; each keeps its number, which the ring gave it when made.
    void clear();

protected:
    explicit Seats(int ownPlace) : m_ownPlace(ownPlace) {}

    void addSeat(Player& player);

private:
    std::vector<Player*> m_players;
    int m_ownPlace;
    int m_lastSeatId = 0;
};

/// The ring with a game's own kind of player.
template <class GamePlayer>
class SeatsOf : public Seats {
public:
    SeatsOf(int seatCount, int ownPlace) : Seats(ownPlace) {
        for (int seat = 0; seat < seatCount; ++seat)
            addSeat(*m_all.emplace_back(&own<GamePlayer>()));
    }

    const std::vector<GamePlayer*>& all() const { return m_all; }
    GamePlayer* at(int seatId) const { return static_cast<GamePlayer*>(Seats::at(seatId)); }
    GamePlayer* getUserByUid(int uid) const { return static_cast<GamePlayer*>(Seats::getUserByUid(uid)); }
    GamePlayer* getMyPlayer() const { return static_cast<GamePlayer*>(Seats::getMyPlayer()); }

private:
    std::vector<GamePlayer*> m_all;
};

} // namespace table
