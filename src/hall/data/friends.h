#pragma once

#include "base/chips.h"
#include "base/clock.h"
#include "hall/data/data_list.h"
#include "hall/data/gifts.h"
#include "hall/data/images.h"

#include <map>
#include <optional>

namespace hall {

/// A row of the friends popup: a friend, an applicant, the sender of a gift or a player who was searched for.
class FriendData : public PersonData {
public:
    PROPERTY(int, roomid, Roomid, 0);
    PROPERTY(int, gameid, Gameid, 0); ///< 0 or -1 outside a game.
    PROPERTY(std::string, gameName, GameName);
    PROPERTY(std::string, name, Name);
    PROPERTY(base::Chips, money, Money, 0);
    PROPERTY(std::int64_t, exp, Exp, 0);
    PROPERTY(int, level, Level, 0);
    PROPERTY(int, isOnline, IsOnline, 0);
    PROPERTY(base::UnixTime, mltime, Mltime, 0); ///< The last login.
    PROPERTY(bool, visible, Visible, false);
    PROPERTY(bool, gift, Gift, false); ///< A gift from this friend waits to be fetched.
    PROPERTY(int, canSendMoney, CanSendMoney, 0);
    PROPERTY(std::int64_t, giftid, Giftid, 0); ///< The waiting gift.
    PROPERTY(int, lv, Lv, 0);                  ///< The level of the friend's room.
    PROPERTY(base::UnixTime, time, Time, 0);   ///< When the gift was sent.
    PROPERTY(int, bankrupt, Bankrupt, 0);
    PROPERTY(std::optional<GiftId>, giftId, GiftId); ///< The gift that the friend wears.

    void init(const base::Json& param);
};

/// An online friend who may be invited into a private room.
class BuddyData : public PersonData {
public:
    static constexpr int kInvitable = 1;

    BuddyData() { sex = Sex::Male; }

    PROPERTY(int, roomId, RoomId, 0);
    PROPERTY(int, gameId, GameId, 0); ///< 0 in the hall.
    PROPERTY(std::string, gameName, GameName);
    PROPERTY(int, roomLevel, RoomLevel, 0);
    PROPERTY(std::string, name, Name);
    PROPERTY(base::Chips, money, Money, 0);
    PROPERTY(int, invite, Invite, 2);     ///< Anything but kInvitable says no.
    PROPERTY(int, leftTime, LeftTime, 0); ///< Seconds until the next invitation.

    void init(const base::Json& param);
};

/// A Facebook friend who may be invited to the game, or called back to it.
class FacebookFriend : public HeadData {
public:
    PROPERTY(std::string, id, Id);
    PROPERTY(std::string, nickname, Nickname);
    PROPERTY(base::Chips, money, Money, 0); ///< The reward for inviting this friend.
    PROPERTY(bool, check, Check, false);

    int userId = 0; ///< The game's own id of a friend who can be called back; 0 for one who is invited.
};

using FacebookFriendData = DataList<FacebookFriend>;

/// A player's results in one game.
struct GameResults {
    int winTimes = 0;
    int loseTimes = 0;
    base::Chips maxWinMoney = 0;

    bool operator==(const GameResults&) const = default;
};

/// The list that a profile was opened from, which decides the popup's action button.
enum class ProfileOrigin { None, Friend, Gift, Apply, Search };

/// Another player's profile.
class PlayerInfoData : public PersonData {
public:
    using ResultsByGame = std::map<int, GameResults>;

    static constexpr int kUnknownWins = -1;

    PROPERTY(std::string, name, Name);
    PROPERTY(base::Chips, money, Money, 0);
    PROPERTY(std::int64_t, exp, Exp, 0);
    PROPERTY(int, level, Level, 0);
    PROPERTY(int, wintimes, Wintimes, 0);
    PROPERTY(int, losetimes, Losetimes, 0);
    PROPERTY(base::Chips, maxMoney, MaxMoney, 0);
    PROPERTY(base::Chips, maxwMoney, MaxwMoney, 0); ///< The largest single win.
    PROPERTY(int, canSendApply, CanSendApply, 0);
    PROPERTY(ProfileOrigin, from, From, ProfileOrigin::None);
    PROPERTY(ResultsByGame, winRate, WinRate);
    PROPERTY(std::optional<GiftId>, giftId, GiftId);

    void init(const base::Json& param);
};

} // namespace hall
