/*
 * Resets and copies the state of a seat and of the table, field by field through the setters, so
 * the bound views follow each step. The resets of a seat differ in reach: clearTurnData is the
 * narrowest, clearRoundData adds readiness and the match's ranks and money, and clear also drops
 * the scores and ends with the base class's own reset.
 */
#include "games/slave/room/models.h"

namespace slave {

void Player::clear() {
    setInAnim(false).setCardNumber(kNoCardCount).setAi(false).setWarning(false).setReadyTime(0);
    setReady(false).setBeReady(false).setPlayCard(false).setOutCard({}).setEnableCards({}).setCards({});
    // Three entries let rounds 1 and 2 be read by their own number.
    setScores(RoundList(3, 0)).setNewTurn(true).setTribute(0).setLargess({}).setStatus(RoundList(3, 0));
    setTotalScore(0).setWinMoney(0).setFee(0).setKingToSlave(false).setState(PlayerState::LoggedIn);
    setLeftCards({});
    table::Player::clear();
}

void Player::clearTurnData() {
    setCardNumber(kNoCardCount).setAi(false).setWarning(false).setPlayCard(false).setOutCard({});
    setEnableCards({}).setCards({}).setNewTurn(true).setTribute(0).setLargess({}).setKingToSlave(false);
    setLeftCards({});
}

void Player::clearRoundData() {
    setInAnim(false).setCardNumber(kNoCardCount).setAi(false).setWarning(false).setReady(false).setBeReady(false);
    setReadyTime(0).setPlayCard(false).setOutCard({}).setEnableCards({}).setCards({}).setNewTurn(true);
    setTribute(0).setLargess({}).setStatus(RoundList(3, 0)).setTotalScore(0).setWinMoney(0).setFee(0);
    setKingToSlave(false).setLeftCards({});
}

// Fields of the moment, such as the cards played, the warning or the exchange, keep their defaults
// in the twin; a field that the result is to show must be added here by hand.
std::shared_ptr<Player> Player::copy() const {
    auto twin = std::make_shared<Player>();
    twin->setId(getId());
    twin->setProfile({getNick(), getSex(), getHeadUrl()});
    twin->setSeatId(getSeatId()).setChip(getChip());
    twin->setCardNumber(getCardNumber()).setAi(getAi());
    twin->setReady(getReady()).setBeReady(getBeReady()).setReadyTime(getReadyTime()).setCards(getCards());
    twin->setScores(getScores()).setStatus(getStatus()).setTotalScore(getTotalScore());
    twin->setWinMoney(getWinMoney()).setFee(getFee()).setKingToSlave(getKingToSlave()).setState(getState());
    twin->setLeftCards(getLeftCards());
    return twin;
}

void TableState::clear() {
    // The path goes back to -1, since 0 already means clockwise and would show the arrows.
    setName("").setRound(0).setTotalRound(2).setStart(false).setPath(-1).setTimes(0).setMaxTimes(0).setAnte(0);
    // The ready time is the table's own, kept from the last answer that told it.
    setTributeTime(10).setPlayCardTime(10).setRemainPlayCardTime(0).setNewTurn(false);
}

} // namespace slave
