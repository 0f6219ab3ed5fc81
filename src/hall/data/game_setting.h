#pragma once

#include "base/chips.h"
#include "common/constants.h"
#include "core/property.h"
#include "core/service.h"

#include <optional>
#include <string>
#include <vector>

namespace hall {

/// How far a new player is through the lobby's guide.
struct BeginnerStep {
    enum class Stage { None, First, Second, Playing };

    Stage stage = Stage::None;
    base::Chips money = 0; ///< While playing: what the player had at the second step.
};

/// A category and a page of the lobby's games, both from 1.
struct GameTabPos {
    int typeIndex = 1;
    int tabIndex = 1;
};

/// The settings and counters of this device. Whoever changes a stored field calls save().
class GameSetting {
public:
    static constexpr double kDefaultVolume = 0.5;
    static constexpr std::size_t kRecentGames = 6;

    PROPERTY(int, updateTime, UpdateTime, 0);
    PROPERTY(double, soundVolume, SoundVolume, kDefaultVolume);
    PROPERTY(double, musicVolume, MusicVolume, kDefaultVolume);
    PROPERTY(common::UserType, loginType, LoginType, common::UserType::None); ///< The login to repeat at the start.
    PROPERTY(int, level, Level, 1);                                           ///< Whose reward was asked for last.
    PROPERTY(std::string, sesskey, Sesskey);                                  ///< Facebook's, in the protected store.
    PROPERTY(std::string, gcmToken, GcmToken);
    PROPERTY(std::string, registerGame, RegisterGame);           ///< ",1007,1008": the games entered once.
    PROPERTY(std::string, recentPlayGame, RecentPlayGame);       ///< "1008#1007"
    PROPERTY(std::string, shareHonourEmblem, ShareHonourEmblem); ///< "42_20240115|77_20240102"
    PROPERTY(int, privateBillCount, PrivateBillCount, 0);

    // Kept apart for the guest and the Facebook player.
    PROPERTY(int, millionaireGuest, MillionaireGuest, 0);
    PROPERTY(int, millionaireFb, MillionaireFb, 0);
    PROPERTY(int, multimillionaireGuest, MultimillionaireGuest, 0);
    PROPERTY(int, multimillionaireFb, MultimillionaireFb, 0);
    PROPERTY(int, totalNewsNumGuest, TotalNewsNumGuest, 0);
    PROPERTY(int, totalNewsNumFb, TotalNewsNumFb, 0);
    PROPERTY(int, totalNoticeNumGuest, TotalNoticeNumGuest, 0);
    PROPERTY(int, totalNoticeNumFb, TotalNoticeNumFb, 0);

    // These begin again each day. A date is only the day of the month, in UTC; each id is followed by ",".
    PROPERTY(int, dateGuest, DateGuest, 0);
    PROPERTY(int, dateFb, DateFb, 0);
    PROPERTY(int, shareTimesGuest, ShareTimesGuest, 0);
    PROPERTY(int, shareTimesFb, ShareTimesFb, 0);
    PROPERTY(std::string, inviteIdGuest, InviteIdGuest);
    PROPERTY(std::string, inviteIdFb, InviteIdFb);
    PROPERTY(std::string, callbackIdGuest, CallbackIdGuest);
    PROPERTY(std::string, callbackIdFb, CallbackIdFb);

    // Never stored: these pass from one screen to the next.
    PROPERTY(bool, isSecondScene, IsSecondScene, false); ///< One of the hall's web pages is open.
    PROPERTY(bool, disableReconn, DisableReconn, false);
    PROPERTY(BeginnerStep, beginnerStep, BeginnerStep);
    PROPERTY(std::optional<GameTabPos>, lastGameTabPos, LastGameTabPos);
    PROPERTY(std::string, userPayMode, UserPayMode); ///< "iosLinePay" until the lobby has fetched the chips.
    PROPERTY(bool, showPrivateRoomPopu, ShowPrivateRoomPopu, false);

    void load();
    void save() const;

    /// Puts the game first among the recent ones, and saves.
    void addGameRecord(int gameId);

    /// The recent games, newest first.
    std::vector<int> playRecord() const;

    /// The day on which the user last shared the banker's emblem, as "20240115".
    std::optional<std::string> getCurrentUIDShareHonourEmblemInfo(int userId) const;
    void setCurrentUIDShareHonourEmblemInfo(int userId, std::string_view date);
};

inline GameSetting& gameSetting() {
    return core::service<GameSetting>();
}

} // namespace hall
