/*
 * Numbers the seats in the order they are added and maps each server seat to a local one by
 * rotating the ring. The turn rests on m_lastSeatId, which stays 0 until turnToward or
 * reLocateSeat sets it; until then local and server seats are equal. Looking up the user relies on
 * the hall's current user id.
 */
#include "table/seats.h"

#include "hall/data/user_data.h"

#include <algorithm>

namespace table {

void Seats::addSeat(Player& player) {
    m_players.push_back(&player);
    // Counted after the push, so the first seat is 1 and at() finds it at index 0.
    player.setSeatId(count()).setLocalSeatId(count());
}

Player* Seats::at(int seatId) const {
    return seatId >= 1 && seatId <= count() ? m_players[seatId - 1] : nullptr;
}

Player* Seats::getUserByUid(int uid) const {
    const auto found = std::ranges::find(m_players, uid, &Player::getId);
    // Id 0 finds nobody, even if a seat holds it.
    return uid != 0 && found != m_players.end() ? *found : nullptr;
}

Player* Seats::getMyPlayer() const {
    return getUserByUid(hall::MyUserData().getId());
}

int Seats::getMySeatId() const {
    const Player* me = getMyPlayer();
    return me ? me->getSeatId() : 0;
}

int Seats::getPlayerCount() const {
    return count() - static_cast<int>(emptySeatIds().size());
}

std::vector<int> Seats::emptySeatIds() const {
    std::vector<int> seatIds;
    for (const Player* player : m_players) {
        if (player->isEmpty())
            seatIds.push_back(player->getSeatId());
    }
    return seatIds;
}

std::vector<int> Seats::playerIds() const {
    std::vector<int> ids;
    for (const Player* player : m_players) {
        if (!player->isEmpty())
            ids.push_back(player->getId());
    }
    if (!getMyPlayer())
        ids.push_back(hall::MyUserData().getId());
    return ids;
}

int Seats::getLocalSeatId(int seatId) const {
    if (m_lastSeatId == 0)
        return seatId;
    // With five seats, own place 3 and the user at seat 4, seat 4 gives 2 steps and local 3; seat
    // 5 gives -2, which the next line wraps to 3, so local 4.
    const int steps = (m_ownPlace - 1 + seatId % count() - m_lastSeatId) % count();
    return (steps + count()) % count() + 1;
}

void Seats::reLocateSeat() {
    if (!getMyPlayer())
        return;
    m_lastSeatId = getMySeatId();
    for (Player* player : m_players)
        player->setLocalSeatId(getLocalSeatId(player->getSeatId()));
}

void Seats::turnToward(int seatId) {
    if (m_lastSeatId != 0 || getMyPlayer() || !at(seatId))
        return;
    m_lastSeatId = seatId;
    for (Player* player : m_players)
        player->setLocalSeatId(getLocalSeatId(player->getSeatId()));
}

void Seats::clear() {
    for (Player* player : m_players)
        player->clear();
}

} // namespace table
