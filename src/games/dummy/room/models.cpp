/*
 * Resets and copies a player's fields, and decides whose move a uid and seat stand for and whether
 * a byte is a card.
 */
#include "games/dummy/room/models.h"

#include "hall/data/user_data.h"

namespace dummy {

void Player::clear() {
    setCardNumber(kNoCardCount).setAi(false).setReadyTime(0).setReady(false).setBeReady(false);
    setCards({}).setTotalScore(0).setWinMoney(0).setTrustee(false).setAlarmTime(0).setIsFirst(false);
    table::Player::clear();
}

std::shared_ptr<Player> Player::copy() const {
    // Fields not set below, such as the running score and the turn clock, keep their defaults in
    // the twin.
    auto twin = std::make_shared<Player>();
    twin->setId(getId());
    twin->setProfile({getNick(), getSex(), getHeadUrl()});
    twin->setSeatId(getSeatId()).setLocalSeatId(getLocalSeatId()).setChip(getChip());
    twin->setCardNumber(getCardNumber()).setCards(getCards()).setAi(getAi());
    twin->setReady(getReady()).setBeReady(getBeReady()).setReadyTime(getReadyTime());
    twin->setTotalScore(getTotalScore()).setWinMoney(getWinMoney());
    return twin;
}

Player* Table::moverOf(int uid, int seatId) const {
    // An empty seat's id is 0 as well: a record without a real uid belongs to nobody.
    if (uid <= 0)
        return nullptr;
    Player* player = seats.at(seatId);
    return player && player->getId() == uid ? player : seats.getUserByUid(uid);
}

bool isMe(int uid) {
    // Without the zero test, uid 0 would pass as the user whenever the user's own id is 0.
    return uid != 0 && uid == hall::MyUserData().getId();
}

bool namesACard(Card card) {
    // 0x7F reads as 127 and passes; 0xFF reads as -1 and fails.
    return static_cast<std::int8_t>(card.byte) > 0;
}

} // namespace dummy
