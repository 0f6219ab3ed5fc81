/*
 * Puts the account marks back to fixed defaults through chained setters, and fills or empties the
 * lobby switches that the server controls.
 */
#include "hall/data/base_info.h"

namespace hall {

void BaseInfoData::clear() {
    setBindTip("").setDefaultImage("").setBrokenMoney(kDefaultBrokenMoney).setBind(0).setFirstPay(0);
    setTaskAward(0).setRankAward(0).setAntiAddiction(0).setTomorrowAward(0).setMaxWin(0);
}

void AllSwitch::init(const base::Json& data) {
    setFriendRoom(data["friendRoom"].asInt()).setLobbyBg(data["lobbyBg"].asText());
}

void AllSwitch::clear() {
    setFriendRoom(0).setLobbyBg("");
}

} // namespace hall
