/*
 * Holds the state of a table and converts between the server's seats and the screen's. The
 * conversions depend on mySeat, which initInfo() changes only when it is given a seat. Leaving the
 * room and the end of a game each reset their own set of fields.
 */
#include "hall/data/room_state.h"

#include "common/constants.h"

#include <algorithm>
#include <array>

namespace hall {

namespace {

using common::PLAYER_COUNT;

int aroundTheTable(int seat) {
    // The remainder of a negative number is negative or zero in C++, hence the addition and the
    // second remainder: at a table of four, -1 becomes 3.
    return (seat % PLAYER_COUNT + PLAYER_COUNT) % PLAYER_COUNT;
}

std::string windName(int index) {
    constexpr std::array kWinds{"东", "南", "西", "北"};
    // An index outside the four winds, such as the -1 that onGameOver() gives `ju`, reads as east.
    return kWinds[index >= 0 && index < std::ssize(kWinds) ? index : 0];
}

} // namespace

RoomState& RoomState::initInfo(const RoomInfo& roomInfo, std::optional<int> ownSeat) {
    setTai(roomInfo.iTai).setDi(roomInfo.iDi).setCurQuan(roomInfo.iCurQuan);
    setOutTime(roomInfo.iOutTime).setOpTime(roomInfo.iOpTime).setPlayType(roomInfo.iPlayType);
    return ownSeat ? setMySeat(*ownSeat) : *this;
}

int RoomState::getSeatOffset() const {
    return PLAYER_COUNT - getMySeat();
}

int RoomState::getLocalSeatId(int seatId) const {
    // At a table of four with mySeat 2 the offset is 2: server seat 2 becomes 1, the player's own,
    // and seat 3 becomes 2.
    return aroundTheTable(seatId + getSeatOffset()) + 1;
}

int RoomState::getServerSeatId(int seatId) const {
    // Undoes getLocalSeatId(): in the same example, screen seat 1 gives 1 - 1 - 2 = -2, which
    // wraps to 2.
    return aroundTheTable(seatId - 1 - getSeatOffset());
}

void RoomState::addChatRecord(std::string nick, std::string chatInfo) {
    chatHistory.edit().push_back({std::move(nick), std::move(chatInfo)});
}

void RoomState::reduceRemainNum(int num) {
    setRemainNum(std::max(getRemainNum() - num, 0));
}

std::string RoomState::getFengju() const {
    return windName(getCurQuan()) + "风" + windName(getJu()) + "局";
}

void RoomState::clearForExitRoom() {
    setIsQuickStart(false).setGameType(0).setLevel(0).setChatHistory({}).setJu(-1).setIsPlaying(false);
}

void RoomState::onGameOver() {
    setIsPlaying(false).setJu(-1).setHuaFen(-1).setHuangZhuang(-1).setKaiBao(-1);
}

} // namespace hall
