#include "games/dummy/room/hand_moves.h"

#include "base/saturated.h"
#include "common/sound_players.h"
#include "games/dummy/room/action_panel.h"
#include "games/dummy/room/sounds.h"
#include "games/dummy/room/table_anims.h"
#include "games/dummy/room/table_flights.h"
#include "games/dummy/room/table_melds.h"
#include "games/dummy/rules/knock.h"
#include "table/seat_views.h"
#include "ui/image.h"

#include <algorithm>
#include <memory>

namespace dummy {

using namespace CardTools;

namespace {

/// The server names the points, so the running score must not overflow on a wild one.
void addScore(Player& player, int points) {
    player.setCurScore(base::saturatedSum(player.getCurScore(), points));
}
/// The one-shot knock lays out its melds and lay-offs one after another within this time.
constexpr int kKnockReplayMillis = 2000;
constexpr int kToastSlot = 1;
constexpr base::Millis kPileEntry{250};

} // namespace

HandMoves::HandMoves(Table& table, CardRow& hand, CardRow& pile, TableMelds& melds, TableFlights& flights,
                     ActionPanel& panel, table::SeatViews& seats)
    : m_table(table), m_hand(hand), m_pile(pile), m_melds(melds), m_flights(flights), m_panel(panel), m_seats(seats) {
    m_table.on(*this, &HandMoves::onBroadcastCurrentPlayer);
    m_table.on(*this, &HandMoves::onBcFromNew);
    m_table.on(*this, &HandMoves::onBcFromDis);
    m_table.on(*this, &HandMoves::onBroadcastMakeUpCard);
    m_table.on(*this, &HandMoves::onBroadcastDepositCard);
    m_table.on(*this, &HandMoves::onBroadcastDiscard);
    m_table.on(*this, &HandMoves::onBroadcastKnock);
    m_table.on(*this, &HandMoves::onBroadcastOnceKnock);
    m_table.on(*this, &HandMoves::onBroadcastFlowerCard);
}

void HandMoves::clear() {
    m_delayed.clear();
    m_turnSeat = 0;
}

bool HandMoves::replaying() const {
    return std::ranges::any_of(m_delayed, [](const auto& slot) { return static_cast<bool>(slot.second); });
}

void HandMoves::delayRun(base::Millis delayTime, int sequence, std::function<void()> func) {
    // Whatever still waits in the slot is dropped, never made.
    m_delayed.erase(sequence);
    if (delayTime <= base::Millis{0}) {
        func();
        return;
    }
    m_delayed[sequence] = after(delayTime, std::move(func));
}

void HandMoves::addDisCard(Card card) {
    m_pile.setCards(joinCards(m_pile.cards(), {card}));
    changed();
    m_pile.slideIn({card}, kPileEntry);
    common::kEffectPlayer().play(AUDIO::EFFECT_DIS_CARD);
}

void HandMoves::addDisCardByValue(Card cardByte) {
    if (namesACard(cardByte))
        addDisCard(cardByte);
}

// Everybody hears the turn pass, whoever has it; the seat's turn field moves the phase, the lights and the clocks.
void HandMoves::onBroadcastCurrentPlayer(const TurnBegun& turn) {
    m_turnSeat = turn.seatId;
    common::kEffectPlayer().play(AUDIO::EFFECT_CURRENT);
    if (Player* player = m_table.seats.at(turn.seatId))
        player->setCurTurn(turn.alarmTime);
    changed();
}

// Each move of a turn brings the time the server now gives the mover, and the discard that ends the turn stops the
// clock until the next turn begins.
void HandMoves::setTurnTime(Player* mover, int seconds) {
    if (mover)
        mover->setAlarmTime(seconds);
}

void HandMoves::onBcFromNew(const Drew& drew) {
    m_flights.landAll();
    Player* mover = m_table.moverOf(drew.uid, drew.seatId);
    if (isMe(drew.uid)) {
        onInCard({drew.card});
        // Before the first meld, a hand that goes down whole may knock in one shot.
        const bool once =
            !m_table.onlineData.getHasMaked() && isCanKnockOnce(m_hand.cards(), m_melds.getAllPanelGroups());
        m_panel.enter(once ? Section::SECTION_ONCE_KNOCK : Section::SECTION_MAKE_DIS);
    }
    m_table.onlineData.setRemainCount(drew.remainCount);
    common::kEffectPlayer().play(AUDIO::EFFECT_IN_CARD);
    if (mover)
        mover->setInCardAnim(true);
    setCardNumber(mover, drew.cardNumber);
    setTurnTime(mover, drew.alarmTime);
    changed();
}

void HandMoves::onInCard(const CardList& cards) {
    if (Player* me = m_table.seats.getMyPlayer())
        me->setInCards(cards);
}

void HandMoves::onBcFromDis(const PickedUp& picked) {
    m_flights.landAll();
    Player* mover = m_table.moverOf(picked.uid, picked.seatId);
    const bool mine = isMe(picked.uid);
    if (mover) {
        mover->setIsFirst(true);
        mover->setMakeUpCards(picked.makeCards);
        setCardNumber(mover, picked.cardNumber);
        mover->setInCardAnim(true);
        addScore(*mover, picked.makeScore);
        setTurnTime(mover, picked.alarmTime);
    }
    if (mine) {
        onInCard(picked.inCards);
        // A pick-up that reports no cards left moves nothing on: the knock that empties a hand says so itself.
        if (picked.cardNumber > 0)
            m_panel.enter(picked.cardNumber == 1 ? Section::SECTION_KNOCK : Section::SECTION_MAKE_DIS);
        changed();
        return;
    }
    // Another player takes exactly the cards the broadcast names; a byte the pile does not hold takes nothing.
    std::map<std::uint8_t, End> starts;
    for (const Card card : picked.inCards) {
        if (const auto rect = m_pile.rectOf(card))
            starts[card.byte] = CardFlights::endOf(*rect);
    }
    m_pile.setCards(removeCards(removeCards(m_pile.cards(), picked.makeCards), picked.inCards));
    changed();
    if (mover)
        m_flights.toSeat(mover->getSeatId(), picked.inCards, 0, TableFlights::fromStarts(std::move(starts)));
}

void HandMoves::onBroadcastMakeUpCard(const Melded& melded) {
    m_flights.landAll();
    Player* mover = m_table.seats.getUserByUid(melded.uid);
    if (mover) {
        mover->setIsFirst(false);
        mover->setMakeUpCards(melded.cards);
        addScore(*mover, melded.score);
    }
    // The hand laid out again moves the turn on to the knock when one card or none is left.
    meldMoveDone(mover, melded.cardNumber, melded.alarmTime);
}

void HandMoves::onBroadcastDepositCard(const LaidOff& laid) {
    m_flights.landAll();
    Player* mover = m_table.moverOf(laid.uid, laid.seatId);
    const std::optional<End> start =
        isMe(laid.uid) ? m_flights.fromHand()(laid.cardValue) : m_flights.seat(laid.seatId);
    m_melds.depositCard(laid.target, {laid.cardValue, laid.uid, laid.seatId});
    m_melds.await({laid.cardValue});
    if (mover)
        addScore(*mover, laid.score);
    if (isMe(laid.uid))
        takeFromHand({laid.cardValue});
    common::kEffectPlayer().play(AUDIO::EFFECT_MAKEUP);
    meldMoveDone(mover, laid.cardNumber, laid.alarmTime);
    m_flights.intoMelds(laid.target.dstSeatId, {laid.cardValue}, [start](Card) { return start; });
    m_melds.label(laid.target.dstSeatId, static_cast<std::size_t>(laid.target.dstGroupIndex), CardGroupAnim::LayOff);
}

void HandMoves::onBroadcastDiscard(const Discarded& discarded) {
    m_flights.landAll();
    // The user's own discard must be a card of the hand; one that is not there puts nothing on the pile.
    const bool mine = isMe(discarded.uid);
    const bool arrives = !mine || isContainValue(m_hand.cards(), discarded.card);
    const std::optional<End> start =
        isMe(discarded.uid) ? m_flights.fromHand()(discarded.card) : m_flights.seat(discarded.seatId);
    if (arrives) {
        CardList pile = m_pile.cards();
        pile.push_back(discarded.card);
        m_pile.setCards(pile);
        m_pile.await({discarded.card});
    }
    Player* mover = m_table.moverOf(discarded.uid, discarded.seatId);
    setCardNumber(mover, discarded.cardNumber);
    setTurnTime(mover, 0);
    if (mine) {
        takeFromHand({discarded.card});
        // A discard that empties the hand is followed by the knock, which ends the turn.
        if (discarded.cardNumber > 0)
            m_panel.enter(Section::SECTION_OTHER);
    }
    changed();
    if (!arrives)
        return;
    common::kEffectPlayer().play(AUDIO::EFFECT_DIS_CARD);
    m_flights.intoRow(
        m_pile, {discarded.card}, [start](Card) { return start; }, TableFlights::kDiscard);
}

void HandMoves::onBroadcastKnock(const Knocked& knocked) {
    m_flights.landAll();
    // Nobody knocked: the stock has run out. The server ends the hand, and the buttons stay as they were until then.
    if (knocked.stockRanOut()) {
        playNoNewCardAnim();
        return;
    }
    m_panel.enter(Section::SECTION_OTHER);
    if (Player* mover = m_table.moverOf(knocked.uid, knocked.seatId)) {
        // The knock's own points come with it and nowhere else; the cards and their count stay as they are until the
        // hand is over.
        addScore(*mover, knocked.score);
        playKnock(*mover);
    }
    changed();
}

void HandMoves::onBroadcastOnceKnock(const OneShotKnocked& knock) {
    m_flights.landAll();
    // A new replay cancels what is left of the last one.
    m_delayed.clear();
    // The knock itself, its burst and its sound, follows in its own broadcast; until then the panel stands empty.
    m_panel.hideButtons();
    changed();
    Player* mover = m_table.moverOf(knock.uid, knock.seatId);
    if (!mover)
        return;
    const std::size_t steps = knock.makeGroups.size() + knock.depositCards.size();
    // Nothing to lay out: the server settles the hand all the same.
    if (steps == 0)
        return;
    // The melds and then the lay-offs go down one after another, the first at once, all within two seconds.
    const int uid = knock.uid;
    const int seatId = mover->getSeatId();
    auto left = std::make_shared<int>(knock.handCount);
    std::vector<std::function<void()>> knockSteps;
    knockSteps.reserve(knock.makeGroups.size() + knock.depositCards.size());
    for (const auto& group : knock.makeGroups) {
        knockSteps.push_back([this, uid, seatId, left, group] {
            // The count runs down by every card listed so far, whether or not the knocker is still there to show it.
            *left -= static_cast<int>(group.makeUpCards.size());
            Player* owner = m_table.moverOf(uid, seatId);
            if (!owner || group.makeUpCards.empty())
                return;
            // A one-shot knock never picks up, so its melds wear the label of a meld from the hand; the pick-up flag
            // is the player's own and stays as it was.
            const bool pickUp = owner->getIsFirst();
            owner->setIsFirst(false);
            owner->setMakeUpCards(group.makeUpCards);
            owner->setIsFirst(pickUp);
            addScore(*owner, group.makeUpScore);
            setCardNumber(owner, std::max(*left, 0));
            changed();
        });
    }
    for (const auto& deposit : knock.depositCards) {
        knockSteps.push_back([this, uid, seatId, left, deposit] {
            *left -= 1;
            Player* owner = m_table.moverOf(uid, seatId);
            if (!owner)
                return;
            const std::optional<End> start =
                isMe(uid) ? m_flights.fromHand()(deposit.cardValue) : m_flights.seat(seatId);
            m_melds.depositCard(deposit.target, {deposit.cardValue, uid, seatId});
            m_melds.await({deposit.cardValue});
            addScore(*owner, deposit.depositScore);
            if (isMe(uid))
                takeFromHand({deposit.cardValue});
            setCardNumber(owner, std::max(*left, 0));
            common::kEffectPlayer().play(AUDIO::EFFECT_MAKEUP);
            changed();
            m_flights.intoMelds(deposit.target.dstSeatId, {deposit.cardValue}, [start](Card) { return start; });
            m_melds.label(deposit.target.dstSeatId, static_cast<std::size_t>(deposit.target.dstGroupIndex),
                          CardGroupAnim::LayOff);
        });
    }
    const base::Millis stepTime{kKnockReplayMillis / static_cast<int>(steps)};
    for (std::size_t k = 0; k < knockSteps.size(); ++k)
        delayRun(stepTime * static_cast<int>(k), static_cast<int>(k), std::move(knockSteps[k]));
}

// The points are a player's, so a seat without one scores nothing; the burst marks the seat's panel all the same.
void HandMoves::onBroadcastFlowerCard(const TokenScored& token) {
    Player* player = m_table.moverOf(token.uid, token.seatId);
    if (player)
        addScore(*player, token.score);
    const Player* seat = player ? player : m_table.seats.at(token.seatId);
    if (!seat)
        return;
    m_seats.showAll();
    auto& layer = m_table.screen.find("view_anim");
    const int value = valueOf(token.flowerCard);
    TickAnim* burst = nullptr;
    if (kindOf(token.flowerCard) == TokenKind::Bonus) {
        auto& praise = layer.add<PraiseAnim>();
        praise.play(value);
        burst = &praise;
    } else if (kindOf(token.flowerCard) == TokenKind::Penalty) {
        auto& blame = layer.add<DerogativeAnim>();
        blame.play(value);
        burst = &blame;
    } else {
        return;
    }
    burst->setName("anim_token_" + std::to_string(seat->getLocalSeatId()));
    centreOnPanel(*burst, seat->getSeatId());
    burst->setOnAnimEnd({*burst, [burst] { burst->destroy(); }});
}

void HandMoves::playKnock(const Player& knocker) {
    // The user's own knock fills the middle of the table; another player's bursts over their melds.
    const bool mine = knocker.isUser();
    auto& knock = m_table.screen.find("view_anim").add<KnockAnim>();
    knock.setName("anim_knock");
    if (mine) {
        knock.setSize(350, 350);
        knock.align(core::kAlignCenter);
    } else {
        centreOnPanel(knock, knocker.getSeatId());
    }
    knock.setOnAnimEnd({knock, [&knock] { knock.destroy(); }});
    knock.play();
}

// Over the middle of the seat's melds, which the buttons and the hand below leave clear.
void HandMoves::centreOnPanel(core::DrawingBase& burst, int seatId) {
    const core::Rect panel = m_melds.panelView(seatId).getScreenRect();
    const core::Vec2 corner = m_table.screen.find("view_anim")
                                  .convertSurfacePointToView({panel.x + (panel.width - burst.getSize().width) / 2,
                                                              panel.y + (panel.height - burst.getSize().height) / 2});
    burst.setPos(corner);
}

void HandMoves::playNoNewCardAnim() {
    if (!m_noCardTips) {
        m_noCardTips = &m_table.screen.find("view_anim").add<ui::Image>("dummy/room/no_card_tips.png");
        m_noCardTips->setName("img_no_card_tips");
        m_noCardTips->align(core::kAlignCenter);
    }
    m_noCardTips->show();
    m_noCardTips->addPropScale(kToastSlot, {.duration = 500ms, .from = 0, .to = 1, .pivot = core::kCenterDrawing});
    m_noCardTipsClock = after(3500ms, [this] { m_noCardTips->hide(); });
}

void HandMoves::meldMoveDone(Player* mover, int cardNumber, int turnSeconds) {
    setCardNumber(mover, cardNumber);
    setTurnTime(mover, turnSeconds);
    changed();
}

void HandMoves::setCardNumber(Player* player, int count) {
    if (player && count >= 0)
        player->setCardNumber(count);
}

// The cards still lifted stay lifted and the buttons follow what is left of the selection; a discard's end of the
// turn puts the hand down anyway.
void HandMoves::takeFromHand(const CardList& cards) {
    m_hand.setCards(removeCards(m_hand.cards(), cards));
    m_hand.refreshSelection();
}

} // namespace dummy
