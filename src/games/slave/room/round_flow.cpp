#include "games/slave/room/round_flow.h"

#include "common/sound_players.h"
#include "core/logging.h"
#include "games/slave/room/hand_state.h"
#include "games/slave/room/hand_view.h"
#include "games/slave/room/king_swap.h"
#include "games/slave/room/played_pile.h"
#include "games/slave/room/popups.h"
#include "games/slave/room/rank_badges.h"
#include "games/slave/room/seat_looks.h"
#include "games/slave/room/sounds.h"
#include "games/slave/room/tribute_panel.h"
#include "games/slave/rules/tribute.h"
#include "hall/data/user_data.h"
#include "hall/shell/window_manager.h"
#include "table/seat_views.h"
#include "table/widgets/countdown.h"
#include "table/widgets/head_progress.h"
#include "ui/image.h"
#include "ui/node.h"

namespace slave {

namespace {

constexpr int kWarningSeconds = 3;
constexpr int kReceivedPulses = 3;
constexpr float kPileScale = 0.65F; ///< of a card as it stands at a seat in the exchange
constexpr int kStartRiseSlot = 1;
constexpr int kStartSwellSlot = 11;
constexpr int kStartFadeSlot = 12;
constexpr core::Millis kStartSwell{800};
constexpr core::Millis kStartFade{1200};
constexpr float kLeftScale = 0.5F;
constexpr float kLeftOverlap = 25;
constexpr float kLeftFromTheSeat = 136;
constexpr float kLeftBeforeTheSeat = 26;
constexpr float kLeftBelowTheRank = 88;

core::Vec2 centreOf(const std::optional<core::Rect>& rect) {
    if (!rect)
        return {};
    return {rect->x + rect->width / 2, rect->y + rect->height / 2};
}

} // namespace

RoundFlow::RoundFlow(Parts parts) : m_parts(std::move(parts)), m_table(m_parts.table) {
    m_swap = &own<KingSwap>(m_parts.scenes);
    m_table.on(*this, &RoundFlow::onTributeRoles);
    m_table.on(*this, &RoundFlow::onLargessResult);
    m_table.on(*this, &RoundFlow::onPlayBegun);
    m_table.on(*this, &RoundFlow::onCardsPlayed);
    m_table.on(*this, &RoundFlow::onOutCardError);
    m_table.on(*this, &RoundFlow::onUserPassed);
    m_table.on(*this, &RoundFlow::onAutoPlay);
    m_table.on(*this, &RoundFlow::onHandsLeft);
    m_table.on(*this, &RoundFlow::onGameOver);
}

Player* RoundFlow::seatOf(int uid) const {
    if (uid <= 0)
        return nullptr;
    for (Player* player : m_table.seats.all()) {
        if (player->getId() == uid)
            return player;
    }
    return nullptr;
}

// A match begins with every seat's points at nothing and the stake once; a later round keeps both.
void RoundFlow::onGameStarted(const GameStarted& started) {
    clearTable();
    // A result left open from the last match goes.
    hall::windowManager().closeWindowByTag(WindowTag::GameResultPopu, true);
    m_returnSent = false;
    if (started.round == 1) {
        countDown();
        m_table.state.setTimes(1);
        for (Player* player : m_table.seats.all())
            player->setScores(RoundList(3, 0)).setStatus(RoundList(3, 0)).setTotalScore(0);
    }
}

// The first round of a match opens with a count of 3, 2, 1 and the start, which a deal that comes early cuts short.
void RoundFlow::countDown() {
    auto& stage = m_parts.start;
    stage.removeAllChildren();
    stage.setVisible(true);
    std::vector<std::string> count;
    for (const char* second : {"1", "2", "3"})
        count.push_back(std::string("zarn/room/anim/start/") + second + ".png");
    stage
        .add<table::Countdown>(std::move(count),
                               core::Callback<void(int)>{*this,
                                                         [this](int left) {
                                                             common::kEffectPlayer().play(AUDIO::GAME_START_TIMER);
                                                             if (left == 0)
                                                                 showStart();
                                                         }})
        .align(core::kAlignCenter);
}

// The start swells in with a bounce, then rises and fades away, two seconds in all.
void RoundFlow::showStart() {
    auto& stage = m_parts.start;
    stage.removeAllChildren();
    auto& start = stage.add<ui::Image>("zarn/room/anim/start/start.png");
    start.setName("img_start");
    start.align(core::kAlignCenter);
    start.addPropScale(
        kStartSwellSlot,
        {.duration = kStartSwell, .from = 0.7, .to = 1, .pivot = core::kCenterDrawing, .ease = core::Ease::BounceOut});
    start.addPropTransparency(kStartFadeSlot, {.duration = kStartFade, .delay = kStartSwell, .from = 1, .to = 0});
    start.addPropTranslate(kStartRiseSlot, {.duration = kStartFade, .delay = kStartSwell, .to = {0, -60}})
        .setEvent({*this, [this] { stopCountDown(); }});
}

void RoundFlow::stopCountDown() {
    m_parts.start.removeAllChildren();
    m_parts.start.setVisible(false);
}

void RoundFlow::onHandDealt() {
    if (!m_parts.start.findChildByName("img_start"))
        stopCountDown();
    m_parts.show();
}

// A giver named while his cards fanned out, or before they came, has his highest raised and fixed once they are down.
void RoundFlow::onHandLanded() {
    if (const Player* me = m_table.seats.getMyPlayer(); me && me->getTribute() < 0)
        m_parts.hand.lockHighest(-me->getTribute());
}

void RoundFlow::clearTable() {
    m_swap->stop();
    m_heldRanks.clear();
    m_lastOutCards.clear();
    m_parts.tribute.hide();
    m_parts.pile.clear();
    m_parts.leftCards.removeAllChildren();
    for (Player* player : m_table.seats.all())
        endTurn(*player);
}

// ---- The exchange

void RoundFlow::onTributeRoles(const TributeRoles& roles) {
    m_table.state.setTributeTime(roles.largessTimer);
    const std::array<std::pair<int, int>, 4> parts{
        {{roles.kingUid, 2}, {roles.queenUid, 1}, {roles.peopleUid, -1}, {roles.slaveUid, -2}}};
    for (const auto& [uid, tribute] : parts) {
        if (Player* player = seatOf(uid))
            player->setTribute(tribute);
    }
    m_returnSent = false;
    if (const Player* me = m_table.seats.getMyPlayer()) {
        // The givers' highest cards are raised and fixed for them, at once when the dealt hand is down; the end of
        // its fan does it otherwise.
        if (me->getTribute() < 0 && !m_parts.hand.empty() && !m_parts.handView.dealing())
            m_parts.hand.lockHighest(-me->getTribute());
        m_parts.tribute.show(me->getTribute(), m_table.state.getTributeTime());
    }
    m_parts.show();
}

void RoundFlow::onLargessResult(const LargessResult& result) {
    const Cards slaveToKing{result.slaveToKingCard1, result.slaveToKingCard2};
    const Cards kingToSlave{result.kingToSlaveCard1, result.kingToSlaveCard2};
    const Cards peopleToQueen{result.peolpleToQueenCard};
    const Cards queenToPeople{result.queenToPeopleCard};
    const auto give = [this](int uid, const Cards& received, const Cards& given, int partner) {
        if (Player* player = seatOf(uid))
            player->setLargess(Largess{received, given, partner});
    };
    give(result.kingUid, slaveToKing, kingToSlave, result.slaveUid);
    give(result.queueUid, peopleToQueen, queenToPeople, result.peopleUid);
    give(result.peopleUid, queenToPeople, peopleToQueen, result.queueUid);
    give(result.slaveUid, kingToSlave, slaveToKing, result.kingUid);

    if (Player* me = m_table.seats.getMyPlayer(); me && me->getLargess()) {
        const Largess& mine = *me->getLargess();
        common::kEffectPlayer().play(me->getTribute() > 0 ? AUDIO::LARGESS : AUDIO::TRIBUTE);
        // What he gives goes to his partner's seat, and what he receives comes from there into its place.
        const Player* partner = seatOf(mine.partner);
        const core::Vec2 at = partner ? centreOf(m_parts.seats.rectOf(partner->getSeatId())) -
                                            core::Vec2{cardSize().width, cardSize().height} * (kPileScale / 2)
                                      : core::Vec2{};
        const Cards received = mine.received;
        const auto pulse = [this, received] { m_parts.handView.pulse(received, kReceivedPulses); };
        if (partner)
            m_parts.handView.playExchange(mine.given, received, at, m_parts.scenes, pulse);
        m_parts.hand.exchange(mine.given, mine.received);
        // What was raised for the exchange comes down, and the whole hand is the user's again.
        m_parts.hand.enableAll(true);
        m_parts.hand.unselectAll();
        if (!partner)
            pulse();
    }
    for (Player* player : m_table.seats.all())
        player->setTribute(0).setStatus(player->getStatus());
    m_parts.tribute.hide();
    m_parts.show();
}

// ---- The play

void RoundFlow::onPlayBegun(const PlayBegun& begun) {
    m_table.state.setPlayCardTime(begun.outCardTimer > 0 ? begun.outCardTimer : m_table.state.getPlayCardTime());
    newTrick();
    for (Player* player : m_table.seats.all()) {
        const bool leads = player->getId() == begun.uid && !player->isEmpty();
        player->setNewTurn(leads).setEnableCards({}).setPlayCard(false);
        if (leads)
            handTurnTo(*player, true);
        else
            endTurn(*player);
    }
    enableHand();
    turnPath(begun.path);
    m_parts.show();
}

void RoundFlow::onCardsPlayed(const CardsPlayed& played) {
    const int round = m_table.state.getRound();
    if (Player* player = seatOf(played.curBigUser)) {
        const bool opensTrick = m_table.state.getNewTurn();
        const bool byUser = player->isUser();
        core::Vec2 from = centreOf(m_parts.seats.rectOf(player->getSeatId()));
        if (byUser && !played.cards.empty()) {
            if (const auto at = m_parts.handView.cardPos(played.cards.front()))
                from = *at;
            m_parts.hand.remove(played.cards);
        }
        m_parts.pile.land(played.cards, from, opensTrick, byUser);
        m_lastOutCards = played.cards;
        player->setOutCard(played.cards);
        player->setEnableCards({}).setNewTurn(false);
        m_table.state.setNewTurn(false);
        endTurn(*player);
        player->setCardNumber(std::max(0, player->getCardNumber() - static_cast<int>(played.cards.size())));
        // Out of cards, nobody plays for him any more.
        if (player->getCardNumber() == 0 && player->getAi()) {
            player->setAi(false);
            if (player->isUser())
                m_parts.hand.lock(HandState::Lock::AutoPlay, false);
        }
        // The first king of the match who sees another crowned in the last round falls to slave at once.
        Player* formerKing = nullptr;
        if (round == m_table.state.getTotalRound() && played.userRank == static_cast<Byte>(Rank::King)) {
            for (Player* other : m_table.seats.all()) {
                const RoundList& ranks = other->getStatus();
                if (other != player && ranks.size() > 1 && ranks[1] == static_cast<int>(Rank::King))
                    formerKing = other;
            }
        }
        if (formerKing && player->isUser() && m_table.state.getStart()) {
            dethrone(*player, *formerKing, round);
        } else {
            setRank(*player, round, std::max<int>(played.userRank, 0));
            if (formerKing) {
                setRank(*formerKing, round, static_cast<int>(Rank::Slave));
                if (formerKing->isUser()) {
                    formerKing->setKingToSlave(true);
                    m_parts.hand.dethrone();
                }
            }
        }
    }
    if (Player* next = seatOf(played.nextOutUser))
        handTurnTo(*next, played.newTrick());
    if (played.times > 0) {
        const int before = m_table.state.getTimes();
        m_table.state.setTimes(played.times);
        if (played.times > std::max(before, 1) && m_parts.timesRose)
            m_parts.timesRose(before, played.times);
    }
    turnPath(played.path);
    enableHand();
    common::kEffectPlayer().play(AUDIO::OUT_CARD);
    m_parts.show();
}

// The server keeps the turn where it was; the user may try again.
void RoundFlow::onOutCardError(const OutCardError& error) {
    ++m_refusals;
    core::printLog("slave", "play refused, error {}", static_cast<int>(error.error));
}

void RoundFlow::onUserPassed(const UserPassed& passed) {
    if (Player* player = seatOf(passed.uid)) {
        player->setNewTurn(false);
        m_table.state.setNewTurn(false);
        endTurn(*player);
        player->setPass(true).setEnableCards({});
    }
    if (Player* next = seatOf(passed.nextOutUid))
        handTurnTo(*next, passed.newTrick());
    turnPath(passed.path);
    enableHand();
    m_parts.show();
}

// The direction of play as a play or a pass tells it; a change spins the arrow in.
void RoundFlow::turnPath(Direction path) {
    if (path == Direction::Missing || static_cast<int>(path) == m_table.state.getPath())
        return;
    m_table.state.setPath(static_cast<int>(path));
    if (m_parts.pathTurned)
        m_parts.pathTurned();
}

void RoundFlow::handTurnTo(Player& player, bool opensTrick) {
    player.setNewTurn(opensTrick);
    m_table.state.setNewTurn(opensTrick);
    if (opensTrick) {
        newTrick();
        // A new trick clears every seat's pass.
        for (Player* seat : m_table.seats.all())
            seat->setPass(false);
    }
    player.setEnableCards(m_lastOutCards).setPlayCard(true);
    startRing(player);
}

void RoundFlow::endTurn(Player& player) {
    player.setPlayCard(false);
    if (player.getLocalSeatId() >= 1 && player.getLocalSeatId() <= SEAT_COUNT)
        m_parts.seats.ring(player.getLocalSeatId()).stopTimerAnim();
}

// A turn that a reconnect finds under way starts part-way round; every later one starts whole.
void RoundFlow::startRing(const Player& player) {
    if (player.getLocalSeatId() < 1 || player.getLocalSeatId() > SEAT_COUNT)
        return;
    common::kEffectPlayer().play(AUDIO::TURN);
    const int total = m_table.state.getPlayCardTime();
    m_parts.seats.ring(player.getLocalSeatId())
        .playTimerAnim(total,
                       {*this,
                        [total](int elapsed) {
                            if (total - elapsed <= kWarningSeconds)
                                common::kEffectPlayer().play(AUDIO::TIME_WARNING);
                        }},
                       m_table.state.getRemainPlayCardTime());
    m_table.state.setRemainPlayCardTime(0);
}

// The cards of the last trick stay, dimmed, until the next play sweeps them.
void RoundFlow::newTrick() {
    m_table.state.setNewTurn(true);
    m_lastOutCards.clear();
    m_parts.pile.dim();
}

// What the user may play: on his turn only what beats the table; otherwise every card, for him to choose ahead.
void RoundFlow::enableHand() {
    const Player* me = m_table.seats.getMyPlayer();
    if (!me)
        return;
    const bool firstRound = m_table.state.getRound() == 1;
    m_parts.hand.enableFor(me->getPlayCard() ? m_lastOutCards : Cards{}, firstRound && me->getPlayCard());
}

// The user who takes the crown sees it change heads: both ranks are kept from their seats until their pieces land
// there, each with its stamp.
void RoundFlow::dethrone(Player& newKing, Player& formerKing, int round) {
    auto* kingSeat = m_parts.seats.viewOf(newKing.getSeatId());
    auto* slaveSeat = m_parts.seats.viewOf(formerKing.getSeatId());
    const int firstRound = newKing.getStatus().size() > 1 ? newKing.getStatus()[1] : 0;
    if (!kingSeat || !slaveSeat) {
        setRank(newKing, round, static_cast<int>(Rank::King));
        setRank(formerKing, round, static_cast<int>(Rank::Slave));
        return;
    }
    const int kingId = newKing.getSeatId();
    const int slaveId = formerKing.getSeatId();
    m_heldRanks = {kingId, slaveId};
    setRank(newKing, round, static_cast<int>(Rank::King), false);
    setRank(formerKing, round, static_cast<int>(Rank::Slave), false);
    m_swap->play(*kingSeat, *slaveSeat, firstRound, [this, kingId, slaveId](core::DrawingBase& seat, bool king) {
        m_heldRanks.erase(king ? kingId : slaveId);
        m_parts.show();
        stampRank(seat, king ? static_cast<int>(Rank::King) : static_cast<int>(Rank::Slave), !king);
    });
}

// A rank earned while the round is played is stamped on the seat; one that only comes back is drawn.
void RoundFlow::setRank(Player& player, int round, int rank, bool stamp) {
    RoundList ranks = player.getStatus();
    if (round < 1)
        return;
    if (static_cast<int>(ranks.size()) <= round)
        ranks.resize(static_cast<std::size_t>(round) + 1, 0);
    const bool earned = ranks[static_cast<std::size_t>(round)] != rank && m_table.state.getStart();
    ranks[static_cast<std::size_t>(round)] = rank;
    player.setStatus(ranks);
    if (auto* seat = m_parts.seats.viewOf(player.getSeatId()); seat && earned && stamp) {
        const bool dethroned = round == m_table.state.getTotalRound() && rank == static_cast<int>(Rank::Slave) &&
                               ranks.size() > 1 && ranks[1] == static_cast<int>(Rank::King);
        m_parts.show();
        stampRank(*seat, rank, dethroned);
    }
}

void RoundFlow::onAutoPlay(const AutoPlayChanged& changed) {
    Player* player = seatOf(changed.uid);
    if (!player)
        return;
    player->setAi(changed.on());
    if (player->isUser())
        m_parts.hand.lock(HandState::Lock::AutoPlay, changed.on());
    m_parts.show();
}

// ---- The end of a round

void RoundFlow::onHandsLeft(const HandsLeft& left) {
    for (const HandLeft& hand : left.users) {
        if (Player* player = seatOf(hand.uid))
            player->setLeftCards(sortedByRank(hand.cards));
    }
    showLeftCards();
}

// The other seats show what they still held, face up beside them; the user's own hand is already on show.
void RoundFlow::showLeftCards() {
    m_parts.leftCards.removeAllChildren();
    const core::Size card{cardSize().width * kLeftScale, cardSize().height * kLeftScale};
    for (const Player* player : m_table.seats.all()) {
        const Cards& cards = player->getLeftCards();
        const auto rect = m_parts.seats.rectOf(player->getSeatId());
        if (cards.empty() || player->isUser() || !rect)
            continue;
        const int local = player->getLocalSeatId();
        const float width = card.width + kLeftOverlap * static_cast<float>(cards.size() - 1);
        auto& row = m_parts.leftCards.add<ui::Node>();
        row.setName("left_" + std::to_string(local));
        row.setSize({width, card.height});
        // Toward the middle, below the count and the rank of the round and clear of the seat's plate.
        const bool left = local == 1 || local == MY_LOCAL_SEAT_ID;
        const float x = left ? rect->x + kLeftFromTheSeat : rect->x - kLeftBeforeTheSeat - width;
        row.setPos(m_parts.leftCards.convertSurfacePointToView({x, rect->y + kLeftBelowTheRank}));
        for (std::size_t i = 0; i < cards.size(); ++i) {
            auto& face = row.add<ui::Image>(cardFile(cards[i]));
            face.setSize(card);
            face.setPos({kLeftOverlap * static_cast<float>(i), 0});
        }
    }
}

void RoundFlow::onGameOver(const GameOver& over) {
    // A dethroning still on show gives way to the end: its ranks stand on their seats at once, and nothing lands
    // on seats the end has cleared.
    m_swap->stop();
    m_heldRanks.clear();
    // Between matches the end can only be the last match's, told again to one who was cut off when it came.
    const int round = m_table.state.getRound() > 0 ? m_table.state.getRound() : m_table.state.getTotalRound();
    const bool lastRound = round >= m_table.state.getTotalRound();
    for (const RoundResult& result : over.user) {
        Player* player = seatOf(result.uid);
        if (!player)
            continue;
        // The match's end clears the seats at once: a rank that only it settles goes to the result unstamped.
        setRank(*player, round, result.status, !lastRound);
        RoundList scores = player->getScores();
        if (round >= 1) {
            if (static_cast<int>(scores.size()) <= round)
                scores.resize(static_cast<std::size_t>(round) + 1, 0);
            scores[static_cast<std::size_t>(round)] = result.turnPoints;
        }
        player->setScores(scores).setTotalScore(result.points).setWinMoney(result.winMoney).setFee(result.fee);
        if (result.money >= 0)
            player->setChip(result.money);
        if (player->isUser() && result.money >= 0)
            hall::MyUserData().setMoney(result.money);
    }
    if (lastRound) {
        m_lastResult.clear();
        for (const Player* player : m_table.seats.all())
            m_lastResult.push_back(player->copy());
        if (m_parts.matchOver)
            m_parts.matchOver(over, m_lastResult);
    }
    m_table.state.setStart(false);
    m_lastOutCards.clear();
    m_parts.pile.clear();
    for (Player* player : m_table.seats.all()) {
        endTurn(*player);
        player->setPass(false);
    }
    m_parts.hand.clear();
    if (lastRound) {
        for (Player* player : m_table.seats.all()) {
            if (player->isEmpty())
                continue;
            player->clearRoundData();
            player->setReadyTime(m_table.state.getReadyTime()).setReady(player->isUser()).setBeReady(false);
            m_parts.seats.countDownToReady(player->getSeatId(), player->getReadyTime());
            player->setScores(RoundList(3, 0));
        }
        // The next match's first play tells its way round again.
        m_table.state.setTimes(0).setRound(0).setPath(-1);
    } else {
        for (Player* player : m_table.seats.all())
            player->setCards({}).setEnableCards({}).setCardNumber(Player::kNoCardCount);
    }
    m_table.inThisGame = false;
    m_parts.show();
}

namespace {

// The tribute that the first round's rank owes in the second.
int tributeFor(int firstRank) {
    return firstRank >= 1 && firstRank <= kSeats ? tributeOf(static_cast<Rank>(firstRank)) : 0;
}

} // namespace

// The table as the server keeps it, without the animations that brought it there: the ranks so far, the passes,
// the play to beat and whose turn it is with the time he has left, or the exchange under way.
void RoundFlow::restore(const ReconnectSnapshot& snapshot) {
    clearTable();
    // The start of this match may have gone by during the cut: the last one's result is over.
    hall::windowManager().closeWindowByTag(WindowTag::GameResultPopu, true);
    TableState& state = m_table.state;
    state.setPlayCardTime(snapshot.timeOutCard > 0 ? snapshot.timeOutCard : state.getPlayCardTime());
    state.setTimes(snapshot.clearTime > 0 ? snapshot.clearTime : state.getTimes());
    if (snapshot.maxTimes > 0)
        state.setMaxTimes(snapshot.maxTimes);
    if (snapshot.baseChips > 0)
        state.setAnte(snapshot.baseChips);
    if (snapshot.outPath != Direction::Missing)
        state.setPath(static_cast<int>(snapshot.outPath));
    for (const RankedUser& ranked : snapshot.rankUsers) {
        Player* player = seatOf(ranked.uid);
        if (!player)
            continue;
        // A match may be longer than two rounds: the lists hold a place for each that the server names.
        const std::size_t places = std::max(
            {player->getStatus().size(), static_cast<std::size_t>(state.getTotalRound()) + 1, ranked.ranks.size() + 1});
        RoundList ranks = player->getStatus();
        RoundList scores = player->getScores();
        ranks.resize(places, 0);
        scores.resize(places, 0);
        for (std::size_t i = 0; i < ranked.ranks.size(); ++i) {
            ranks[i + 1] = std::max<int>(ranked.ranks[i].rank, 0);
            scores[i + 1] = ranked.ranks[i].turnScore;
        }
        player->setStatus(ranks).setScores(scores);
    }
    for (const int uid : snapshot.passUid) {
        if (Player* player = seatOf(uid))
            player->setPass(true);
    }
    state.setNewTurn(true);
    if (Player* owner = seatOf(snapshot.curBigUser);
        owner && snapshot.curBigUser != snapshot.nextOutUserId && !snapshot.currOutCards.empty()) {
        m_lastOutCards = snapshot.currOutCards;
        m_parts.pile.land(snapshot.currOutCards, std::nullopt, true, owner->isUser());
        owner->setOutCard(snapshot.currOutCards).setEnableCards({}).setNewTurn(false).setPlayCard(false);
        state.setNewTurn(false);
    }
    Player* next = seatOf(snapshot.nextOutUserId);
    const bool inTurn = next && (next->getState() == PlayerState::Playing || next->getState() == PlayerState::AutoPlay);
    if (snapshot.largessRemainTime < 0 && inTurn) {
        if (snapshot.newTrick())
            newTrick();
        state.setNewTurn(snapshot.newTrick());
        state.setRemainPlayCardTime(snapshot.outRemainTime);
        next->setNewTurn(snapshot.newTrick()).setEnableCards(m_lastOutCards).setPlayCard(true);
        startRing(*next);
    }
    Player* me = m_table.seats.getMyPlayer();
    if (me && snapshot.largessRemainTime >= 0)
        restoreExchange(snapshot, *me);
    // A first round's king whom the last round has made slave keeps his hand greyed.
    const int round = state.getRound();
    const auto rankOf = [&](int of) {
        const RoundList& ranks = me->getStatus();
        return of >= 0 && static_cast<std::size_t>(of) < ranks.size() ? ranks[static_cast<std::size_t>(of)] : 0;
    };
    if (me && round == state.getTotalRound() && round >= 2 && rankOf(1) == static_cast<int>(Rank::King) &&
        rankOf(round) == static_cast<int>(Rank::Slave)) {
        me->setKingToSlave(true);
        m_parts.hand.dethrone();
    }
    if (me && me->getAi())
        m_parts.hand.lock(HandState::Lock::AutoPlay, true);
    if (snapshot.largessRemainTime < 0)
        enableHand();
    state.setRemainPlayCardTime(0);
}

// The givers' highest cards are fixed for them; a return already chosen stays raised, fixed, and is not asked again.
void RoundFlow::restoreExchange(const ReconnectSnapshot& snapshot, Player& me) {
    m_table.state.setTributeTime(snapshot.largessRemainTime);
    const int tribute = tributeFor(me.getStatus()[1]);
    me.setTribute(tribute);
    if (tribute < 0)
        m_parts.hand.lockHighest(-tribute);
    const auto chosen = std::ranges::find(snapshot.largess, me.getId(), &ChosenReturn::uid);
    if (tribute > 0 && chosen != snapshot.largess.end() && holdsAll(m_parts.hand.cards(), chosen->cards)) {
        for (const Card card : chosen->cards) {
            m_parts.hand.setSelected(card, true);
            m_parts.hand.setEnabled(card, false);
        }
        m_returnSent = true;
    }
    m_parts.tribute.show(tribute, snapshot.largessRemainTime);
}

} // namespace slave
