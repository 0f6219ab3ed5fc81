#include "games/mixed_ten/room/hand_play.h"

#include "common/sound_names.h"
#include "common/sound_players.h"
#include "hall/data/user_data.h"
#include "hall/shell/base_controller.h"
#include "table/table.h"
#include "table/widgets/digits.h"
#include "ui/button.h"
#include "ui/scene_loader.h"

#include <algorithm>

namespace mixed_ten {

using hall::MyUserData;

namespace {

constexpr base::Millis kDealStep{150};
constexpr base::Millis kClockTick{50};
constexpr int kTicksASecond = 20;
constexpr int kWarningFrom = 5;
constexpr int kLongestTurn = 60;
constexpr core::Vec2 kNewPileOffset{120, 40};
constexpr core::Vec2 kSeatCardOffset{20, 20};
constexpr float kTopDiscardTipX = 30;
constexpr float kTopDiscardTipY = 410;
constexpr int kClockFrames = 4;
constexpr float kClockNumberY = 4;
constexpr float kClockNumberShaken = 6;
constexpr float kClockOnTheRight = -120;
constexpr float kClockOnTheLeft = 131;
// An unusable button's word: grey letters on the grey art, with its rim darkened, as a switched-off button reads.
constexpr core::Color kWordOutOfReach{178, 178, 178};
constexpr float kOutOfReach = 0.82f;

} // namespace

void setActionEnable(ui::Button& button, bool enable) {
    button.setEnable(enable);
    button.setTransparency(enable ? 1.f : kOutOfReach);
    for (core::DrawingBase* word : button.getChildren())
        word->setColor(enable ? core::Color() : kWordOutOfReach);
}

HandPlay::HandPlay(hall::BaseController& screen, Table& table, Hooks hooks)
    : m_screen(screen),
      m_table(table),
      m_hooks(std::move(hooks)),
      m_hand(screen.find("view_mycard").add<HandCardUI>()),
      m_pile(own<DiscardPile>(screen.find("view_discard"), table.onlineData)) {
    m_hand.setVisible(false);
    m_pile.takeTop = {*this, [] { table::send(GetCardReq{.cardWhere = DrawFrom::DiscardPile}); }};
    // The click is the touch's: a hand that the room empties makes no sound.
    m_hand.setOnTouchEnd({*this, [] { common::kEffectPlayer().play(common::Effects::AudioSelectCard); }});
    m_hand.setOnCardPopUp({*this, [this](int count, CardNode* first) {
                               m_popupCard = first ? core::Weak<CardNode>(*first) : core::Weak<CardNode>();
                               m_table.onlineData.setDisBtnEnable(count > 0 && first);
                           }});
    m_hand.setOnCardMoveOut({*this, [this](CardNode& card) { sendDiscard(card.card()); }});

    m_screen.onClick("btn_remainCards", [] { table::send(GetCardReq{.cardWhere = DrawFrom::NewPile}); });
    m_screen.onClick("btn_dis", [this] {
        if (CardNode* raised = m_popupCard.get())
            sendDiscard(raised->card());
    });
    // The broadcast that follows clears the table, so the button stays as it is.
    m_screen.onClick("btn_win", [this] {
        const Player* me = m_table.seats.getMyPlayer();
        table::send(DeclareWinReq{.uid = MyUserData().getId(), .seatId = me ? me->getSeatId() : 0});
    });
    // Both hints bob for as long as the table is open, over the new pile and over the top discard; they show only
    // while the hints do. The second touches the discard's top right corner, where a face has neither index nor
    // picture, so that the card it offers stays readable.
    m_screen.find("img_getcard_tips1").add<GuideAnim>().setPos(35, 40);
    m_screen.find("img_getcard_tips2").add<GuideAnim>().setPos(23, -200);
    setWinEnable(false);
}

bool HandPlay::isMine(int uid) const {
    return uid > 0 && uid == MyUserData().getId();
}

// ---- The deal

void HandPlay::startHand() {
    removeMyCards();
    m_screen.find("btn_remainCards").show();
    showHolders(true);
    m_table.onlineData.setRemaincards(0);
    setWinEnable(false);
}

void HandPlay::onDealBegun(const DealBegun& deal) {
    m_table.onlineData.setRemaincards(std::max(deal.remainCount, 0));
    m_table.wildCard = deal.wildCard;
    m_pile.setWild(m_table.wild());
    playWildCardAnim(deal.wildCard);
}

void HandPlay::onHandDealt(const HandDealt& dealt) {
    m_hand.setVisible(true);
    showHandCard(dealt.cards, false);
}

// The server deals before it names the first player, so the hand stays locked until the user's own draw.
void HandPlay::showHandCard(const CardList& cards, bool isReconnect) {
    m_hand.removeMyCards();
    ++m_handNumber;
    m_hand.setMyCards(RoomCardTools::sortByMixedTen(cards, m_table.wild()));
    if (isReconnect)
        m_hand.reconnectShowMyCard(m_table.wild());
    else
        m_hand.showMyCard(kDealStep, m_table.wild());
    m_hand.setHandCardEnable(false);
}

void HandPlay::removeMyCards() {
    ++m_handNumber;
    m_discardTipsShown = false;
    m_hand.removeMyCards();
}

// ---- The wild card

void HandPlay::showWildCard(Card card, bool visible) {
    auto& holder = m_screen.find("view_wild");
    holder.setVisible(visible);
    if (!m_wildCard) {
        m_wildCard = &holder.add<CardNode>(card);
        m_wildCard->setSize({CardConfig::width, CardConfig::height});
    }
    m_wildCard->createFromOld(card);
    m_wildCard->showWildFlag(true);
}

void HandPlay::playWildCardAnim(Card card) {
    showWildCard(card, false);
    EvertCardAnim& flip = flight(m_evertCardAnim);
    flip.setOnAnimEnd({*this, [this] { m_screen.find("view_wild").show(); }});
    flip.play(card, newPilePoint(), m_screen.find("view_wild").getAbsolutePos());
}

core::Vec2 HandPlay::newPilePoint() const {
    return m_screen.find("btn_remainCards").getAbsolutePos() + kNewPileOffset;
}

template <class Flight>
Flight& HandPlay::flight(Flight*& kept) {
    if (!kept)
        kept = &m_screen.find("view_anim").add<Flight>();
    return *kept;
}

// ---- Turns

void HandPlay::onTurnBegun(const TurnBegun& turn) {
    common::kEffectPlayer().play(common::Effects::AudioCurrentPlayer);
    playClockAnim(turn.alarmTime, turn.seatId);
    m_table.currentSeatId = turn.seatId;
    if (isMine(turn.uid)) {
        showButtons(true);
        m_table.onlineData.setRemainBtnEnable(true);
        // Another player's discard that is still on its way lands now, so that the pile can be taken from.
        if (m_otherDisCardAnim && m_otherDisCardAnim->flying()) {
            m_otherDisCardAnim->stop();
            m_otherDisCardAnim->setVisible(false);
        }
        m_pile.updateDisCardView();
        m_pile.setDiscardsEnable(true);
        setTipsVisible(true);
        return;
    }
    showButtons(false);
    m_hand.setHandCardEnable(false);
    m_table.onlineData.setRemainBtnEnable(false);
    m_pile.setDiscardsEnable(false);
    setTipsVisible(false);
}

// While the server plays for the user, its bar covers the table: the turn's buttons, the draw hints and the discard
// tips are the server's, and come back as the turn stands once the user takes the cards back.
void HandPlay::setCovered(bool covered) {
    m_covered = covered;
    showButtons(m_buttonsShown);
    setTipsVisible(m_tipsShown);
    showDiscardTips(m_discardTipsShown);
}

void HandPlay::showDiscardTips(bool wanted) {
    m_discardTipsShown = wanted;
    m_hand.setOutCardTipsVisible(wanted && !m_covered);
}

void HandPlay::showButtons(bool shown) {
    m_buttonsShown = shown;
    m_screen.find("view_btns").setVisible(shown && !m_covered);
}

void HandPlay::setTipsVisible(bool wanted) {
    m_tipsShown = wanted;
    const bool visible = wanted && !m_covered;
    m_screen.find("img_getcard_tips1").setVisible(visible);
    // How to throw a card is the word for after the draw: while the tags say where to draw, it would only crowd them.
    m_screen.find("view_btns/img_tips_bg").setVisible(!wanted);
    auto& top = m_screen.find("img_getcard_tips2");
    const auto topPos = m_pile.getDisCardPos();
    // Both hints say where a draw may come from; a dead card on top may be taken like any other.
    top.setVisible(visible && topPos.has_value());
    if (topPos) {
        // Under the top card, and never past the pile's panel into the right-hand seats.
        const core::Vec2 at = top.getParent()->convertSurfacePointToView(*topPos);
        const core::DrawingBase& panel = m_screen.find("img_discard_bg");
        const float panelRight = panel.getPos().x + panel.getSize().width;
        top.setPos(std::min(at.x + kTopDiscardTipX, panelRight - top.getSize().width), kTopDiscardTipY);
    }
}

void HandPlay::setWinEnable(bool enable) {
    setActionEnable(m_screen.find<ui::Button>("btn_win"), enable);
}

void HandPlay::onWinTips() {
    setWinEnable(true);
    showDiscardTips(false);
}

// A full turn sounds the warning at five seconds left and at each second after, never at 0. The clock itself stays
// hidden: the ring around the portrait shows the time.
void HandPlay::playClockAnim(int totalSeconds, int seatId) {
    m_clockSeconds = std::clamp(totalSeconds, 0, kLongestTurn);
    m_clockTicks = 0;
    if (!m_clockNode) {
        m_clockNode = &m_screen.addChild(ui::SceneLoader::load("view/mixedTen/roomClock"));
        m_clockNode->setVisible(false);
    }
    const core::Vec2 at = m_clockNode->getParent()->convertSurfacePointToView(getClockPos(seatId));
    m_clockNode->setPos(at.x, at.y);
    for (int frame = 0; frame <= kClockFrames; ++frame)
        m_clockNode->find("img_clock" + std::to_string(frame)).setVisible(frame == 0);
    table::showNumber(m_clockNode->find("view_number"), "mixedTen/room/clocknumber/", m_clockSeconds);
    m_clock = m_screen.every(kClockTick, [this] {
        if (++m_clockTicks % kTicksASecond == 0 && m_clockSeconds > 0) {
            --m_clockSeconds;
            table::showNumber(m_clockNode->find("view_number"), "mixedTen/room/clocknumber/", m_clockSeconds);
            if (m_clockSeconds >= 1 && m_clockSeconds <= kWarningFrom)
                common::kEffectPlayer().play(common::Effects::AudioTimeWarning);
        }
        if (m_clockSeconds <= kWarningFrom)
            tickClockFace();
    });
    if (Player* player = m_table.seats.at(seatId); player && !player->isEmpty()) {
        if (m_clockSeconds > 0) {
            for (Player* other : m_table.seats.all()) {
                if (other != player)
                    other->setTimeAnim(0);
            }
        }
        player->setTimeAnim(m_clockSeconds);
    }
}

// In the last seconds the face shakes through its four frames, one a tick, and the seconds bob with it.
void HandPlay::tickClockFace() {
    const int shown = 1 + m_clockTicks % kClockFrames;
    for (int frame = 0; frame <= kClockFrames; ++frame)
        m_clockNode->find("img_clock" + std::to_string(frame)).setVisible(frame == shown);
    auto& number = m_clockNode->find("view_number");
    number.align(core::kAlignCenter, 0, m_clockTicks % 2 == 0 ? kClockNumberY : kClockNumberShaken);
}

core::Vec2 HandPlay::getClockPos(int seatId) const {
    const Player* player = m_table.seats.at(seatId);
    if (!player)
        return {};
    const core::Vec2 seat = m_hooks.seatPos(seatId);
    const int local = player->getLocalSeatId();
    return {seat.x + (local == 1 || local == 2 ? kClockOnTheRight : kClockOnTheLeft), seat.y};
}

void HandPlay::hideClock() {
    m_clock = {};
    m_clockSeconds = 0;
    if (m_clockNode)
        m_clockNode->setVisible(false);
}

// ---- Draws

void HandPlay::onDrew(const Drew& drew) {
    m_table.onlineData.setRemaincards(std::max(drew.remainCount, 0));
    if (isMine(drew.uid)) {
        if (drew.cardWhere == DrawFrom::DiscardPile)
            m_pile.popDisCard();
        onInCard(drew.card, drew.cardWhere);
        afterOwnDraw();
        return;
    }
    if (drew.cardWhere != DrawFrom::DiscardPile) {
        playOthersGetCardAnim(drew, newPilePoint());
        return;
    }
    m_pile.popDisCard();
    playOthersGetCardAnim(drew, m_pile.getCurrentDisCardPos(newPilePoint()));
}

void HandPlay::afterOwnDraw() {
    m_hand.setHandCardEnable(true);
    showDiscardTips(true);
    setTipsVisible(false);
}

void HandPlay::onInCard(Card card, DrawFrom where) {
    if (CardNode* node = m_hand.InCard(card))
        playInCardAnim(*node, where);
}

// The drawn card waits hidden in its place until its flight lands; a card that has gone by then is left alone.
void HandPlay::playInCardAnim(CardNode& node, DrawFrom where) {
    node.setVisible(false);
    const core::Weak<CardNode> waiting(node);
    const core::Callback<void()> landed{*this, [waiting] {
                                            if (CardNode* card = waiting.get())
                                                card->setVisible(true);
                                        }};
    const core::Vec2 to = node.getAbsolutePos();
    if (where == DrawFrom::NewPile) {
        EvertCardAnim& flip = flight(m_evertCardAnim);
        flip.setOnAnimEnd(landed);
        flip.play(node.card(), newPilePoint(), to);
        return;
    }
    InCardAnim& take = flight(m_inCardAnim);
    take.setOnAnimEnd(landed);
    take.play(node.card(), m_pile.getCurrentDisCardPos(newPilePoint()), to);
}

void HandPlay::playOthersGetCardAnim(const Drew& drew, core::Vec2 from) {
    const core::Vec2 to = m_hooks.seatPos(drew.seatId) + kSeatCardOffset;
    OtherGetCardAnim& take = flight(m_otherGetCardAnim);
    take.play(drew.cardWhere == DrawFrom::DiscardPile ? std::optional<Card>(drew.card) : std::nullopt, from, to);
}

// ---- Discards

void HandPlay::sendDiscard(Card card) {
    m_table.onlineData.setDisBtnEnable(false);
    const Player* me = m_table.seats.getMyPlayer();
    table::send(DisCardReq{.seatId = me ? me->getSeatId() : 0, .card = card});
}

void HandPlay::onDiscarded(const Discarded& discarded) {
    m_table.onlineData.setDisBtnEnable(false);
    hideClock();
    if (Player* player = m_table.seats.at(discarded.seatId); player && !player->isEmpty())
        player->setTimeAnim(0);
    if (isMine(discarded.uid)) {
        showDiscardTips(false);
        playDisCardAnim(m_hand.onOutCard(discarded.card), discarded.card);
        setWinEnable(false);
        m_hand.setHandCardEnable(false);
        m_table.onlineData.setRemainBtnEnable(false);
        return;
    }
    m_pile.addDisCard(discarded.card);
    playOthersDisCardAnim(discarded.card, discarded.seatId);
}

// The user's card itself flies to the pile, and goes once it is there; the pile shows it then.
void HandPlay::playDisCardAnim(CardNode* node, Card card) {
    const core::Vec2 to = m_pile.getNextDisCardPos();
    m_pile.addDisCard(card);
    if (!node) {
        m_pile.updateDisCardView();
        return;
    }
    node->setCardSelected(false);
    auto& throwing = own<DisCardAnim>();
    const core::Weak<CardNode> flying(*node);
    const core::Weak<DisCardAnim> anim(throwing);
    ++m_ownDiscardsFlying;
    throwing.setOnAnimEnd({*this, [this, flying, anim] {
                               --m_ownDiscardsFlying;
                               if (CardNode* card = flying.get())
                                   card->destroy();
                               if (DisCardAnim* done = anim.get())
                                   done->destroy();
                               m_pile.updateDisCardView();
                               m_hand.sortCards();
                           }});
    throwing.play(node, to);
}

void HandPlay::playOthersDisCardAnim(Card card, int seatId) {
    const std::size_t count = m_pile.cards() ? m_pile.cards()->size() : 1;
    OtherDisCardAnim& discard = flight(m_otherDisCardAnim);
    discard.setOnAnimEnd({*this, [this] { m_pile.updateDisCardView(); }});
    const core::Vec2 to = m_screen.find("view_card" + std::to_string(std::min(count, MAX_DIS_CARD))).getAbsolutePos();
    discard.play(card, m_hooks.seatPos(seatId), to);
}

// ---- Between hands

// Between hands the wild card's holder and the discard row would stand empty, under the count to the next hand.
void HandPlay::showHolders(bool shown) {
    m_screen.find("img_wild_bg").setVisible(shown);
    m_screen.find("img_discard_bg").setVisible(shown);
}

void HandPlay::clearGame() {
    // A card of mine still on its way lands, so that a win declared at once shows all six; the flip lands before the
    // wild card is put away. What other players' cards are doing belongs to the hand that has ended.
    for (CardFlight* mine : std::initializer_list<CardFlight*>{m_evertCardAnim, m_inCardAnim}) {
        if (mine && mine->flying())
            mine->land();
    }
    for (CardFlight* others : std::initializer_list<CardFlight*>{m_otherGetCardAnim, m_otherDisCardAnim}) {
        if (others && others->flying()) {
            others->stop();
            others->setVisible(false);
        }
    }
    m_screen.find("view_wild").hide();
    m_pile.cleanDisCard();
    m_screen.find("btn_remainCards").hide();
    showHolders(false);
    m_table.onlineData.setRemainBtnEnable(false);
    showButtons(false);
    hideClock();
    m_table.currentSeatId = 0;
    setTipsVisible(false);
    for (Player* player : m_table.seats.all())
        player->setTimeAnim(0);
    m_table.onlineData.setTrustee(false);
}

void HandPlay::restore(const TableSnapshot& snapshot, const CardList& myCards) {
    m_screen.find("btn_remainCards").show();
    m_table.onlineData.setRemainBtnEnable(false);
    m_hand.setVisible(true);
    m_hand.setHandCardEnable(false);
    removeMyCards();
    showHolders(snapshot.status == TableStatus::Playing);
    if (snapshot.status != TableStatus::Playing)
        return;
    const HandInPlay& hand = snapshot.hand;
    if (hand.wildCard.byte > 0) {
        m_table.wildCard = hand.wildCard;
        m_pile.setWild(m_table.wild());
        showWildCard(hand.wildCard, true);
    }
    if (!myCards.empty())
        showHandCard(myCards, true);
    m_table.onlineData.setRemaincards(std::max(hand.remainCount, 0));
    for (const Card card : hand.disCardTable)
        m_pile.addDisCard(card);
    m_pile.updateDisCardView();
    if (hand.currentSeatId <= 0)
        return;
    onTurnBegun({.uid = hand.currentUid, .seatId = hand.currentSeatId, .alarmTime = hand.alarmTime});
    // Back on the own turn with the drawn card in the hand: the user has drawn already and is to discard, or to
    // declare the win that the server tipped before the connection went. The hand itself says so; the tip is not
    // told again.
    if (isMine(hand.currentUid) && myCards.size() >= static_cast<std::size_t>(kWinningSize)) {
        afterOwnDraw();
        if (isWinningHand(myCards, m_table.wild()))
            onWinTips();
    }
}

bool HandPlay::cardsInFlight() const {
    for (const CardFlight* flying : std::initializer_list<const CardFlight*>{m_evertCardAnim, m_inCardAnim,
                                                                             m_otherGetCardAnim, m_otherDisCardAnim}) {
        if (flying && flying->flying())
            return true;
    }
    return m_ownDiscardsFlying > 0 || m_hand.dealing();
}

} // namespace mixed_ten
