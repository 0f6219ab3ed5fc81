/*
 * Fills the friend, buddy and profile models from the JSON records of the server's answers.
 * Portraits and worn gifts go through shared helpers, so the models that have these fields read
 * them alike. A profile also gathers its results per game, for which the lobby's list of games has
 * to be filled beforehand.
 */
#include "hall/data/friends.h"

#include "hall/data/now.h"
#include "hall/data/user_data.h"

namespace hall {

namespace {

void readPortrait(HeadData& head, const base::Json& record) {
    head.setSex(sexFromAnswer(record["msex"])).setHeadUrl(record["micon"].asText());
}

/// An expired gift leaves the field as it is.
void readWornGift(core::Property<std::optional<GiftId>>& giftId, const base::Json& record) {
    // On a freshly made model the field then stays empty, which means that no gift is worn.
    if (const auto worn = wornGift(record["wearGift"]))
        giftId = worn;
}

// Looks up each lobby game's id as a text key of the profile: game 1007 reads profile["1007"]. Ids
// of 0 and below get no entry, and an empty lobby list gives an empty map.
PlayerInfoData::ResultsByGame resultsByGame(const base::Json& profile) {
    PlayerInfoData::ResultsByGame results;
    for (const GamePackage& game : MyUserData().getLobbyGames()) {
        const base::Json& played = profile[std::to_string(game.gameid)];
        if (game.gameid > 0)
            results[game.gameid] = {played["win"].asInt(), played["lose"].asInt(), profile["maxwmoney"].asInt64()};
    }
    return results;
}

} // namespace

void FriendData::init(const base::Json& param) {
    setId(param["fid"].asInt());
    setName(param["name"].asText());
    setRoomid(param["roomid"].asInt());
    setGameid(param["gameid"].asInt());
    setGameName(param["gameName"].asText());
    readPortrait(*this, param);
    setMoney(param["money"].asInt64());
    setExp(param["exp"].asInt64());
    setLevel(param["level"].asInt());
    setIsOnline(param["isOnline"].asInt());
    setMltime(param["mltime"].asInt64());
    setVisible(true);
    // The server never sends `gift`; the stored history of fetched gifts does.
    setGift(!param.has("gift"));
    setCanSendMoney(param["canSendMoney"].asInt());
    setGiftid(param["giftid"].asInt64());
    setLv(param["lv"].asInt());
    // A record without a time counts as sent just now.
    setTime(param["time"].asInt64(unixNow()));
    setBankrupt(param["bankHelp"].asInt());
    readWornGift(giftId, param);
}

// The sex set by the constructor lasts only until readPortrait replaces it here.
void BuddyData::init(const base::Json& param) {
    setRoomId(param["roomid"].asInt());
    setGameId(param["gameid"].asInt());
    setGameName(param["gameName"].asText());
    setRoomLevel(param["lv"].asInt());
    setId(param["fid"].asInt());
    setName(param["name"].asText());
    readPortrait(*this, param);
    setMoney(param["money"].asInt64());
    setInvite(param["invite"].asInt());
    setLeftTime(param["canInviteTime"].asInt());
}

// Leaves `from` as it is, so whoever opens the profile has to set it separately. The id comes from
// `mid`, not from `fid` as in the other two models.
void PlayerInfoData::init(const base::Json& param) {
    setId(param["mid"].asInt());
    setName(param["name"].asText());
    readPortrait(*this, param);
    setMoney(param["money"].asInt64());
    setExp(param["exp"].asInt64());
    setLevel(param["level"].asInt());
    setWintimes(param["wintimes"].asInt());
    setLosetimes(param["losetimes"].asInt());
    setCanSendApply(param["canSendApply"].asInt());
    setMaxMoney(param["maxmoney"].asInt64());
    setMaxwMoney(param["maxwmoney"].asInt64());
    setWinRate(resultsByGame(param));
    readWornGift(giftId, param);
}

} // namespace hall
