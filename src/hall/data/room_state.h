#pragma once

#include "core/property.h"
#include "core/service.h"

#include <optional>
#include <string>
#include <vector>

namespace hall {

struct ChatRecord {
    std::string nick;
    std::string chatInfo;
};

/// The settings of a table, as its server announces them.
struct RoomInfo {
    int iTai = 0;
    int iDi = 0;
    int iCurQuan = 0;
    int iOutTime = 10;
    int iOpTime = 10;
    int iPlayType = 0;
};

/// What a game's room shares with the hall's popups. Of this hall's games, the rooms write only the chat record.
class RoomState {
public:
    PROPERTY(int, tai, Tai, 100);
    PROPERTY(int, di, Di, 100);
    PROPERTY(int, level, Level, 0);
    PROPERTY(bool, isQuickStart, IsQuickStart, false);
    PROPERTY(int, bankSeat, BankSeat, 0);
    PROPERTY(int, eastSeat, EastSeat, 0);
    PROPERTY(int, mySeat, MySeat, 0);
    PROPERTY(int, curQuan, CurQuan, 0); ///< The round's wind: east, south, west or north.
    PROPERTY(int, outTime, OutTime, 10);
    PROPERTY(int, opTime, OpTime, 10);
    PROPERTY(int, obTime, ObTime, 10);
    PROPERTY(std::vector<ChatRecord>, chatHistory, ChatHistory); ///< Oldest first.
    PROPERTY(int, remainNum, RemainNum, -1);
    PROPERTY(int, ju, Ju, 0); ///< The hand's wind.
    PROPERTY(int, gameType, GameType, 0);
    PROPERTY(int, playType, PlayType, 0);
    PROPERTY(int, fanLeast, FanLeast, 0);
    PROPERTY(bool, diChanged, DiChanged, false);
    PROPERTY(bool, playChanged, PlayChanged, false);
    PROPERTY(bool, isPlaying, IsPlaying, false);
    PROPERTY(bool, isDealCard, IsDealCard, false);
    PROPERTY(std::optional<int>, lastOutPlayer, LastOutPlayer);
    PROPERTY(int, huaFen, HuaFen, -1);
    PROPERTY(int, huangZhuang, HuangZhuang, -1);
    PROPERTY(int, kaiBao, KaiBao, -1);
    PROPERTY(int, diFen, DiFen, -1);
    PROPERTY(std::string, roomName, RoomName);

    RoomState& initInfo(const RoomInfo& roomInfo, std::optional<int> ownSeat = {});

    // The server counts seats from 0. The screen counts from 1, which is the player's own.
    int getSeatOffset() const;
    int getLocalSeatId(int seatId) const;
    int getServerSeatId(int seatId) const;
    int getLocalBankSeat() const { return getLocalSeatId(getBankSeat()); }
    int getLocalEastSeat() const { return getLocalSeatId(getEastSeat()); }

    /// No observer hears of it.
    void addChatRecord(std::string nick, std::string chatInfo);

    void resetGameTable() { setRemainNum(-1); }
    void reduceRemainNum(int num);

    /// The winds of the round and of the hand, by name.
    std::string getFengju() const;

    void clearForExitRoom();
    void onGameOver();
};

inline RoomState& G_RoomCfg() {
    return core::service<RoomState>();
}

} // namespace hall
