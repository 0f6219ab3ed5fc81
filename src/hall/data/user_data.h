#pragma once

#include "common/constants.h"
#include "core/service.h"
#include "hall/data/cash.h"
#include "hall/data/gifts.h"
#include "hall/data/login_records.h"
#include "hall/data/notices.h"
#include "hall/data/props.h"

#include <memory>
#include <optional>

namespace hall {

class FacebookFriend;
class Task;

/// An entry of the phone's list of Facebook friends.
struct InvitableFriend {
    std::string id;
    std::string firstName;
    std::string name;
    std::string pictureUrl;
    bool invited = false;
};

/// The list as the phone hands it over, with whom the player has invited already.
base::Json friendsJson(const std::vector<InvitableFriend>& friends);

/// How far the player is into the checkers edition's offline play.
enum class OfflinePlay { None = 0, Chosen = 1, InRoom = 2, Returned = 3 };

/// The player. It lives as long as the hall, so a binding made before one login also follows the next.
class UserData : public PersonData {
public:
    using Chips = base::Chips;
    using NoticeRows = std::vector<NoticeRow>;

    static constexpr Chips kDefaultInviteMoney = 500;
    static constexpr Chips kDefaultSuccessMoney = 100'000;

    // The account.
    PROPERTY(bool, isLogin, IsLogin, false);
    PROPERTY(std::string, siteId, SiteId);
    PROPERTY(std::string, nick, Nick);
    PROPERTY(std::string, sessionId, SessionId);
    PROPERTY(common::UserType, userType, UserType, common::UserType::Visitor);
    PROPERTY(base::UnixTime, regtime, Regtime, 0);
    PROPERTY(int, status, Status, 0);
    PROPERTY(int, isbound, Isbound, 0);
    PROPERTY(std::string, boundmsg, Boundmsg);
    PROPERTY(int, isRegister, IsRegister, 0);
    PROPERTY(std::string, uploadTemp, UploadTemp); ///< The file of a portrait that is being uploaded.

    // What the player has and has done.
    core::Property<Chips> money; ///< Write it through setMoney().
    PROPERTY(std::int64_t, cashPoint, CashPoint, 0);
    PROPERTY(std::int64_t, exp, Exp, 0);
    PROPERTY(int, level, Level, 0);
    PROPERTY(int, wintimes, Wintimes, 0);
    PROPERTY(int, drawtimes, Drawtimes, 0);
    PROPERTY(int, losetimes, Losetimes, 0);
    PROPERTY(Chips, maxMoney, MaxMoney, 0);
    PROPERTY(Chips, maxwMoney, MaxwMoney, 0); ///< The largest single win.
    PROPERTY(int, propCount, PropCount, 0);
    PROPERTY(int, dummyTipsCount, DummyTipsCount, 0);
    PROPERTY(int, privateRoomCardCount, PrivateRoomCardCount, 0);
    PROPERTY(std::optional<GiftId>, giftId, GiftId); ///< The gift that the player wears.
    PROPERTY(base::UnixTime, chipTime, ChipTime, 0); ///< When the player last gave chips away.

    // From the login answer and those that follow it.
    PROPERTY(std::vector<HallAddress>, addrList, AddrList);
    PROPERTY(GameSites, gameList, GameList);
    PROPERTY(ServiceUrls, urls, Urls);
    PROPERTY(std::vector<GamePackage>, lobbyGames, LobbyGames);
    PROPERTY(std::optional<SignIn>, attendenceReward, AttendenceReward);
    PROPERTY(DailyReward, dailyReward, DailyReward);
    PROPERTY(bool, hasSpectialAct, HasSpectialAct, false);
    PROPERTY(NoticeRows, textUrgentNotice, TextUrgentNotice);
    PROPERTY(std::optional<GiftList>, giftList, GiftList);
    PROPERTY(PropCfgList, propCfgList, PropCfgList);
    PROPERTY(int, invitesum, Invitesum, 0);
    PROPERTY(Chips, invitemoney, Invitemoney, kDefaultInviteMoney);
    PROPERTY(Chips, successmoney, Successmoney, kDefaultSuccessMoney);

    // Red dots and counters.
    PROPERTY(bool, hasUnckeckMsg, HasUnckeckMsg, false);
    PROPERTY(bool, hasNewNews, HasNewNews, false);
    PROPERTY(bool, hasNewNotice, HasNewNotice, false);
    PROPERTY(bool, hasFriendReward, HasFriendReward, false);
    PROPERTY(bool, hasUnReadBill, HasUnReadBill, false);
    PROPERTY(int, unreadApply, UnreadApply, 0);
    PROPERTY(int, unreadGigt, UnreadGigt, 0);
    PROPERTY(int, unreadBankruptHelp, UnreadBankruptHelp, 0);
    PROPERTY(int, taskAward, TaskAward, 0);
    PROPERTY(int, haveActivity, HaveActivity, 0);

    // What popups keep from one opening to the next.
    PROPERTY(std::optional<std::vector<InvitableFriend>>, inviteFriend, InviteFriend);
    PROPERTY(std::shared_ptr<DataList<FacebookFriend>>, callbackFriend, CallbackFriend);
    PROPERTY(std::optional<NoticeRows>, newsList, NewsList);
    PROPERTY(std::optional<NoticeRows>, noticeList, NoticeList);
    PROPERTY(std::shared_ptr<DataList<Task>>, taskList, TaskList);
    PROPERTY(std::optional<std::vector<CashCategory>>, cashGoodsList, CashGoodsList);
    PROPERTY(std::optional<CashTask>, cashTaskList, CashTaskList);

    // What the lobby keeps from one visit to the next.
    PROPERTY(int, showMsgNum, ShowMsgNum, 0);
    PROPERTY(base::UnixTime, lastUserMsgTime, LastUserMsgTime, 0);
    PROPERTY(base::UnixTime, lastSysMsgTime, LastSysMsgTime, 0);
    PROPERTY(bool, isShowOldAct, IsShowOldAct, false);
    PROPERTY(std::string, actIconUrl, ActIconUrl);
    PROPERTY(bool, postStartWay, PostStartWay, false); ///< The way the hall was started has been handled.
    PROPERTY(OfflinePlay, makhosOfflineFlag, MakhosOfflineFlag, OfflinePlay::None);

    // Fields that only older modules know.
    PROPERTY(int, seatId, SeatId, 0);
    PROPERTY(std::string, levelName, LevelName);
    PROPERTY(int, isAult, IsAult, 1);
    PROPERTY(std::int64_t, curExp, CurExp, 0);
    PROPERTY(std::int64_t, needExp, NeedExp, 0);
    PROPERTY(std::string, title, Title);
    PROPERTY(std::vector<std::string>, tarr, Tarr);
    PROPERTY(int, tid, Tid, 0);
    PROPERTY(bool, avoidFirstPay, AvoidFirstPay, false);
    PROPERTY(std::string, thirdToken, ThirdToken);
    PROPERTY(std::string, updateVerUrl, UpdateVerUrl);
    PROPERTY(std::string, updateZipUrl, UpdateZipUrl);
    PROPERTY(bool, followFriend, FollowFriend, false);

    /// Logs the player in from the login answer's user record, which also holds "sesskey".
    void initUserInfo(const base::Json& user);

    /// Forgets what belongs to the login that ends, the payment channels too.
    void clear();

    Chips getMoney() const { return money.get(); }

    /// Never below 0. `animate` starts the coin shower.
    UserData& setMoney(Chips amount, bool animate = false);

    /// `animate` starts the coin shower with its sound.
    void addMoney(Chips delta, bool animate = false);
    /// How many changes have come by addMoney: one who hears the money change tells a change by a total from one
    /// by an amount added.
    int moneyAdditions() const { return m_moneyAdditions; }
    /// A total the hall's server told, in a web answer or a push; setMoney is for the figures a table keeps.
    UserData& tellMoney(Chips total, bool animate = false);
    /// How many changes of the money the hall's server has brought, totals and amounts added alike.
    int moneyChangesFromTheHall() const { return m_moneyAdditions + m_moneyTotalsTold; }

    /// Absent for a prop that the hall does not count; the other two ignore such a prop.
    std::optional<int> getPropNum(int propId) const;
    void setPropNum(int propId, int count);
    void addPropNum(int propId, int count);
    void addProp(int count) { addPropNum(common::kIDInterProp, count); }

    // Null for what the server has not listed.
    const GameSite* findGameSite(int gameId) const;
    std::shared_ptr<GiftItemData> findGift(GiftId gift) const;
    std::shared_ptr<PropsCfgData> findPropCfg(int propId) const;

private:
    void clearAccount();
    void clearLoginState();
    void clearUnread();
    int m_moneyAdditions = 0;
    int m_moneyTotalsTold = 0;
};

inline UserData& MyUserData() {
    return core::service<UserData>();
}

} // namespace hall
