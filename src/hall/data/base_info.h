#pragma once

#include "base/chips.h"
#include "base/clock.h"
#include "core/service.h"
#include "hall/data/data_list.h"

#include <string>

namespace hall {

/// Marks and limits of the account. No answer of this hall fills them, so they keep their defaults.
class BaseInfoData {
public:
    static constexpr base::Chips kDefaultBrokenMoney = 2000;

    PROPERTY(std::string, bindTip, BindTip);
    PROPERTY(std::string, defaultImage, DefaultImage);
    PROPERTY(base::Chips, brokenMoney, BrokenMoney, kDefaultBrokenMoney);
    PROPERTY(int, bind, Bind, 0);
    PROPERTY(int, firstPay, FirstPay, 0);
    PROPERTY(int, taskAward, TaskAward, 0);
    PROPERTY(int, rcTaskAward, RcTaskAward, 0);
    PROPERTY(int, czTaskAward, CzTaskAward, 0);
    PROPERTY(int, rankAward, RankAward, 0);
    PROPERTY(int, feedBack, FeedBack, 0);
    PROPERTY(int, antiAddiction, AntiAddiction, 0);
    PROPERTY(int, tomorrowAward, TomorrowAward, 0);
    PROPERTY(base::Chips, maxWin, MaxWin, 0);
    PROPERTY(base::UnixTime, netUpdateTime, NetUpdateTime, -1); ///< Of the newest list of servers.

    void clear();
};

inline BaseInfoData& MyBaseInfoData() {
    return core::service<BaseInfoData>();
}

/// The older sign-in calendar's awards.
class SignAwardData : public DataList<base::Chips> {
public:
    PROPERTY(std::string, title, Title);
    PROPERTY(int, award, Award, 1);
    PROPERTY(base::Chips, tipsmoney, Tipsmoney, 1000);
    PROPERTY(int, today, Today, 1);
    PROPERTY(std::string, money, Money);
};

inline SignAwardData& MySignAwardData() {
    return core::service<SignAwardData>();
}

/// What the server switches on after the login.
class AllSwitch {
public:
    PROPERTY(int, friendRoom, FriendRoom, 0);
    PROPERTY(std::string, lobbyBg, LobbyBg); ///< The address of a background; empty for the built-in one.

    void init(const base::Json& data);
    void clear();
};

inline AllSwitch& MySwitchData() {
    return core::service<AllSwitch>();
}

} // namespace hall
