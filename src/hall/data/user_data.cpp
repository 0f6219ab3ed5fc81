/*
 * Keeps the player's account, chips and prop counts in step with what the server and the tables
 * report. A login fills the account part, and clear() puts it back before another player can use
 * the same object. Changes of chips pass through setMoney(), which holds the floor of 0, while
 * tellMoney() and addMoney() also count where a change came from. Prop counts are reached by id
 * through one lookup, so reading, setting and adding agree on which props are counted.
 */
#include "hall/data/user_data.h"

#include "base/log.h"
#include "base/saturated.h"
#include "hall/data/coin_shower.h"
#include "hall/data/shop.h"

namespace hall {

namespace {

using Counter = core::Property<int> UserData::*;

// Maps a prop id to the member that counts it, or to null for a prop that is not counted. To count
// another prop, add its case here; the three methods that work by prop id then follow.
Counter counterOf(int propId) {
    switch (propId) {
    case common::kIDInterProp:
        return &UserData::propCount;
    case common::KIDDummyTips:
        return &UserData::dummyTipsCount;
    case common::kIDPrivateRoomCard:
        return &UserData::privateRoomCardCount;
    default:
        return nullptr;
    }
}

} // namespace

base::Json friendsJson(const std::vector<InvitableFriend>& friends) {
    base::Json list = base::Json::array();
    for (const InvitableFriend& one : friends) {
        list.push({{"id", one.id},
                   {"first_name", one.firstName},
                   {"name", one.name},
                   {"picture", {{"data", {{"url", one.pictureUrl}}}}},
                   {"invited", one.invited}});
    }
    return list;
}

void UserData::initUserInfo(const base::Json& user) {
    // The key is registered with the log before anything else is done with the record, so that it
    // is already known as a secret when the setters below run.
    base::log::keepSecret(user["sesskey"].asText());
    setIsLogin(true);
    setId(user["mid"].asInt());
    setSiteId(user["sitemid"].asText());
    setNick(user["name"].asText());
    setMoney(user["money"].asInt64());
    setSex(sexFromAnswer(user["msex"]));
    setUserType(common::UserType(user["lid"].asInt()));
    setLevel(user["level"].asInt());
    setHeadUrl(user["micon"].asText());
    setWintimes(user["wintimes"].asInt());
    setLosetimes(user["losetimes"].asInt());
    setDrawtimes(user["drawtimes"].asInt());
    setRegtime(user["regtime"].asInt64());
    setSessionId(user["sesskey"].asText());
    setStatus(user["status"].asInt());
    setIsbound(user["isbound"].asInt());
    setBoundmsg(user["boundmsg"].asText());
    setIsRegister(user["register"].asInt());
    setExp(user["exp"].asInt64());
    setMaxMoney(user["maxmoney"].asInt64());
    setMaxwMoney(user["maxwmoney"].asInt64());
    // The unread counters are not in the user record, so those of an earlier login have to be
    // reset here.
    clearUnread();
    setHaveActivity(user["haveActivity"].asInt());
}

// Works in place, since bindings to this object must outlive the login. A property added for one
// login only has to be reset here or in one of the two helpers, or the next player inherits it.
void UserData::clear() {
    clearAccount();
    clearLoginState();
    MyPayMode().clear();
    setGiftList({}).setGiftId({}).setDummyTipsCount(0).setPrivateRoomCardCount(0);
    setCashPoint(0).setCashTaskList({});
    setHasFriendReward(false).setHasUnReadBill(false).setHasNewNotice(false).setHasUnckeckMsg(false);
}

void UserData::clearAccount() {
    setIsLogin(false).setId(0);
    setMoney(0).setSex(Sex::Female);
    setNick("").setIsbound(0).setSessionId("").setAvoidFirstPay(false).setBoundmsg("").setHeadUrl("");
}

void UserData::clearLoginState() {
    setAddrList({}).setInviteFriend({}).setCallbackFriend({}).setPropCount(0).setChipTime(0);
    setNewsList({}).setNoticeList({});
    clearUnread();
    setTaskList({}).setTaskAward(0).setShowMsgNum(0).setLastUserMsgTime(0).setLastSysMsgTime(0);
    setHaveActivity(0).setAttendenceReward({});
}

void UserData::clearUnread() {
    setUnreadApply(0).setUnreadGigt(0).setUnreadBankruptHelp(0);
}

UserData& UserData::setMoney(Chips amount, bool animate) {
    // A negative total becomes 0. The property is written before the shower starts, so the
    // animation runs with the new amount in place.
    money = std::max<Chips>(amount, 0);
    if (animate)
        playCoinShower();
    return *this;
}

UserData& UserData::tellMoney(Chips total, bool animate) {
    // Counted before the money changes, so whoever hears the change already sees the new count.
    // addMoney() keeps the same order.
    ++m_moneyTotalsTold;
    return setMoney(total, animate);
}

void UserData::addMoney(Chips delta, bool animate) {
    ++m_moneyAdditions;
    // The sum saturates instead of overflowing, and setMoney() then applies the floor: 100 chips
    // and a delta of -300 end at 0. `animate` is not passed on, because the shower with sound
    // below would then come on top of a silent one.
    setMoney(base::saturatedSum(getMoney(), delta));
    if (animate)
        playCoinShowerWithSound();
}

std::optional<int> UserData::getPropNum(int propId) const {
    const Counter counter = counterOf(propId);
    return counter ? std::optional((this->*counter).get()) : std::nullopt;
}

void UserData::setPropNum(int propId, int count) {
    if (const Counter counter = counterOf(propId))
        this->*counter = count;
}

void UserData::addPropNum(int propId, int count) {
    // A prop that is not counted is skipped here, so an unknown id never creates a count.
    if (const auto held = getPropNum(propId))
        setPropNum(propId, base::saturatedSum(*held, count));
}

const GameSite* UserData::findGameSite(int gameId) const {
    // The sites are keyed by the game's id as text, as they came in the login answer. The pointer
    // leads into the stored map, so it must not be kept past the next setGameList().
    const auto found = getGameList().find(std::to_string(gameId));
    return found == getGameList().end() ? nullptr : &found->second;
}

std::shared_ptr<GiftItemData> UserData::findGift(GiftId gift) const {
    return getGiftList() ? getGiftList()->find(gift) : nullptr;
}

std::shared_ptr<PropsCfgData> UserData::findPropCfg(int propId) const {
    const auto found = getPropCfgList().find(propId);
    return found == getPropCfgList().end() ? nullptr : found->second;
}

} // namespace hall
