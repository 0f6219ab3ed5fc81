/*
 * Fills and resets the data that a table screen keeps: the table the server gave, the profile that
 * travels as JSON, and the seats. Profile::ofUser and text() make the user's introduction, while
 * parse and setProfile bring another player's onto a seat.
 */
#include "table/models.h"

#include "base/saturated.h"
#include "hall/data/user_data.h"

#include <algorithm>

namespace table {

using base::Json;

void TableId::init(const Placement& placement) {
    setId(placement.tableId).setIsInTable(placement.isInTable);
    setGameLevel(placement.gameLevel).setGameId(placement.gameId);
    // clear() leaves the ready time alone, so a new placement resets it separately.
    clear();
    setReadyTime(0);
}

void TableId::clear() {
    setAnte(0).setCount(0).setReconn(false);
}

Profile Profile::ofUser() {
    const hall::UserData& user = hall::MyUserData();
    return {user.getNick(), user.getSex(), user.getHeadUrl(), user.getGiftId()};
}

std::optional<Profile> Profile::parse(std::string_view text) {
    const Json info = Json::parse(text);
    if (!info.isObject())
        return {};
    // A sex of 1 reads as female and any other value, or none, as male.
    Profile profile{.nick = info["nick"].asText(),
                    .sex = info["sex"].asInt() == 1 ? hall::Sex::Female : hall::Sex::Male,
                    .micon = info["micon"].asText()};
    const auto type = info["giftId"][0].toInt();
    const auto id = info["giftId"][1].toInt();
    // A gift needs both numbers; with one of them unreadable the player has no gift.
    if (type && id)
        profile.giftId = hall::GiftId{*type, *id};
    return profile;
}

std::string Profile::text() const {
    Json info{{"appid", 0}, {"nick", nick}, {"sex", static_cast<int>(sex)}, {"micon", micon}};
    if (giftId)
        info.set("giftId", Json::array({giftId->type, giftId->id}));
    return info.dump();
}

bool Player::isUser() const {
    return !isEmpty() && getId() == hall::MyUserData().getId();
}

void Player::setProfile(const Profile& profile) {
    setSex(profile.sex).setHeadUrl(profile.micon);
    setNick(profile.nick).setGiftId(profile.giftId);
}

void Player::addChip(Chips change) {
    // The sum saturates instead of overflowing, and is then held at 0: 300 chips and a change of
    // -500 leave 0, not -200.
    setChip(std::max<Chips>(base::saturatedSum(getChip(), change), 0));
}

// The id goes before the chips: while the seat is still the user's, its chips are the user's money.
void Player::clear() {
    setNick("").setSitdownAnim(false).setId(0);
    setChip(0).setGiftId({});
}

} // namespace table
