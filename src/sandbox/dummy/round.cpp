/*
 * Referees one hand: deals from an ordered deck, checks each move against turn and phase, applies
 * it and collects what is to be announced. Moves enter through play, which hands them to the
 * matching apply; a refusal comes before any state is changed. Nothing here is random or timed, so
 * the same deck and moves give the same hand again. m_pile and m_discarders run in parallel, and
 * melds are known by their index in m_melds, which only grows.
 */
#include "sandbox/dummy/round.h"

#include "games/dummy/rules/hints.h"
#include "games/dummy/rules/knock.h"
#include "games/dummy/rules/scoring.h"

#include <algorithm>

namespace sandbox::dummy {

using namespace CardTools;

namespace {

/// Whether every wanted card is there, none of them named twice.
bool holds(const CardList& cards, const CardList& wanted) {
    // With 5 cards, 2 wanted ones that are there leave 3, and 3 + 2 = 5. One that is missing gives
    // 5 + 1, and one named twice gives 4 + 2, so both fail.
    return removeCards(cards, wanted).size() + wanted.size() == cards.size();
}

bool isOneSuit(const CardList& cards) {
    return std::all_of(cards.begin(), cards.end(), [&](Card card) { return card.suit() == cards.front().suit(); });
}

bool isTaking(const Move& move) {
    return std::holds_alternative<DrawReq>(move) || std::holds_alternative<PickUpReq>(move);
}

} // namespace

// The score shown during the hand, which leaves the cards still held out of account. With 40
// melded, 50 from tokens and 25 in hand, it is 90, while total gives 65.
int Round::Player::runningScore() const {
    return pointsOf(melded) + tokenScore;
}

int Round::Player::total() const {
    return runningScore() - pointsOf(hand);
}

// The stock is kept reversed, so that the next card is at the back. Take cards 1 to 6 for two
// players with 2 each: stored as 6 5 4 3 2 1, the hands are 1 2 and 3 4, the head card is 5 and 6
// remains as stock.
Round::Round(std::vector<Player> players, const CardList& deck, int turnSeconds)
    : m_players(std::move(players)), m_turnSeconds(turnSeconds), m_stock(deck.rbegin(), deck.rend()) {
    const int size = handSize(static_cast<int>(m_players.size()));
    for (Player& player : m_players) {
        player.hand.assign(m_stock.rbegin(), m_stock.rbegin() + size);
        m_stock.resize(m_stock.size() - size);
    }
    m_head = m_stock.back();
    m_stock.pop_back();
    m_pile = {m_head};
    // Nobody discarded the head card, so its entry is empty and no player can be charged for it.
    m_discarders = {std::nullopt};
}

Outcome Round::play(int uid, const Move& move) {
    if (m_over || uid != current().uid)
        return {Refusal::OutOfTurn};
    // A turn takes cards exactly once, and first. Equal values mean either taking again after
    // having taken, or another move before taking.
    if (isTaking(move) == m_hasDrawn)
        return {Refusal::WrongPhase};
    const Refusal refusal = std::visit([this](const auto& request) { return apply(request); }, move);
    // Moves the collected announcements out and leaves m_said empty for the next move.
    return {refusal, std::exchange(m_said, {})};
}

// There is no test for an empty stock, because the discard that finds it empty ends the hand.
Refusal Round::apply(const DrawReq&) {
    const Card card = m_stock.back();
    m_stock.pop_back();
    mover().hand.push_back(card);
    m_hasDrawn = true;
    m_said.emplace_back(Drew{mover().uid, mover().seatId, stockSize(), card, cardsLeft(), m_turnSeconds});
    return Refusal::None;
}

// Takes cards from the pile to form a meld at once with cards from the hand. At least one pile
// card must be named, and the mover must have a card left afterwards.
Refusal Round::apply(const PickUpReq& move) {
    if (move.disCards.empty() || !holds(m_pile, move.disCards) || !holds(mover().hand, move.handCards))
        return Refusal::NotHeld;
    const CardList meld = sortCardsByValue(joinCards(move.handCards, move.disCards));
    if (!isMakeUp(meld))
        return Refusal::NoMeld;
    if (getHandCardAfterMake(mover().hand, m_pile, meld).empty())
        return Refusal::MustKeepACard;

    // Can include pile cards that are not in the meld; those stay in the mover's hand.
    const CardList taken = getTakenCards(m_pile, meld);
    // Looks from the newest pile card back to the first that is in the meld, and uses the same
    // distance in m_discarders. With pile A B C D and B and C melded, C is found at distance 1, so
    // whoever discarded C is the feeder. This must come before both lists are shortened.
    const auto newest = std::find_first_of(m_pile.rbegin(), m_pile.rend(), meld.begin(), meld.end());
    m_feeder = *(m_discarders.rbegin() + (newest - m_pile.rbegin()));
    // Players are not charged for feeding themselves.
    if (m_feeder == m_turn)
        m_feeder.reset();
    m_pile.resize(m_pile.size() - taken.size());
    m_discarders.resize(m_pile.size());
    // The taken cards join the hand first, since layDown removes the melded ones from it.
    mover().hand = joinCards(mover().hand, taken);
    layDown(meld);
    m_hasDrawn = true;

    m_said.emplace_back(PickedUp{mover().uid, mover().seatId, removeCards(taken, meld), meld, pointsOf(meld),
                                 cardsLeft(), m_turnSeconds});
    awardForMelding(meld);
    chargeFeeder(move.disCards);
    return Refusal::None;
}

Refusal Round::apply(const MeldReq& move) {
    if (!mover().hasMelded())
        return Refusal::MustPickUpFirst;
    if (!holds(mover().hand, move.cards))
        return Refusal::NotHeld;
    if (!isMakeUp(move.cards))
        return Refusal::NoMeld;
    // A card must remain, because a turn ends with a discard or a knock.
    if (move.cards.size() == mover().hand.size())
        return Refusal::MustKeepACard;

    const CardList meld = sortCardsByValue(move.cards);
    layDown(meld);
    m_said.emplace_back(Melded{mover().uid, meld, cardsLeft(), pointsOf(meld), m_turnSeconds});
    awardForMelding(meld);
    return Refusal::None;
}

Refusal Round::apply(const LayOffReq& move) {
    if (!mover().hasMelded())
        return Refusal::MustPickUpFirst;
    if (!isContainValue(mover().hand, move.card))
        return Refusal::NotHeld;
    if (cardsLeft() == 1)
        return Refusal::MustKeepACard;
    // The meld may belong to any player. The index found in melds() holds for m_melds too, as both
    // have the same order.
    const std::optional<std::size_t> meld = findDepositTarget(move.card, melds());
    if (!meld)
        return Refusal::NoMeld;

    // The card joins the owner's meld on the table, but its points count for the mover.
    addToMeld(move.card, *meld);
    m_said.emplace_back(LaidOff{mover().uid, mover().seatId, move.card, targetOf(*meld), pointsOf(move.card),
                                cardsLeft(), m_turnSeconds});
    awardForLayOff(move.card, *meld);
    return Refusal::None;
}

Refusal Round::apply(const DiscardReq& move) {
    if (!isContainValue(mover().hand, move.card))
        return Refusal::NotHeld;
    // The last card cannot be discarded; KnockReq is the way to go out with it.
    if (cardsLeft() == 1)
        return Refusal::MustKeepACard;

    std::erase(mover().hand, move.card);
    m_pile.push_back(move.card);
    m_discarders.emplace_back(m_turn);
    m_said.emplace_back(Discarded{mover().uid, mover().seatId, move.card, cardsLeft()});
    // The table is checked for a meld that this discard would have fitted, and the mover gets a
    // token for giving it away.
    if (findDepositTarget(move.card, melds()))
        award(mover(), Token::FedLayOff);

    // The discard after the last stock card ends the hand without a knocker, which uid 0 stands
    // for. The turn still moves on below, but m_over makes play refuse anything more.
    if (m_stock.empty()) {
        m_said.emplace_back(Knocked{.uid = 0, .score = 0});
        finish();
    }
    // With three players, index 2 is followed by (2 + 1) % 3 = 0.
    m_turn = (m_turn + 1) % m_players.size();
    m_hasDrawn = false;
    // A feeder counts only for the turn in which the cards were picked up.
    m_feeder.reset();
    return Refusal::None;
}

Refusal Round::apply(const KnockReq&) {
    if (cardsLeft() > 1)
        return Refusal::CardsLeft;
    goOut(false);
    return Refusal::None;
}

// Goes out in a single move from a hand that has melded nothing yet. All groups are checked on a
// copy, so a refusal halfway leaves the real hand as it was.
Refusal Round::apply(const OneShotKnockReq& move) {
    if (mover().hasMelded())
        return Refusal::WrongPhase;
    CardList rest = mover().hand;
    for (const CardList& group : move.cardsGroups) {
        if (!holds(rest, group))
            return Refusal::NotHeld;
        if (!isMakeUp(group))
            return Refusal::NoMeld;
        // Taking each group out of the copy makes a card that is named in two groups fail the next
        // check.
        rest = removeCards(rest, group);
    }
    // The leftover cards are measured against the melds already on the table, before this move's
    // own groups are laid down.
    if (!isCanKnockByDeposit(rest, melds()))
        return Refusal::CardsLeft;

    // Planned before layDown, yet the indexes stay right afterwards, because new melds are
    // appended behind the old ones.
    const std::vector<LayOff> layOffs = planDeposits(rest, melds());
    OneShotKnocked knock{mover().uid, mover().seatId, cardsLeft()};
    for (const CardList& group : move.cardsGroups) {
        knock.makeGroups.push_back({sortCardsByValue(group), pointsOf(group)});
        layDown(knock.makeGroups.back().makeUpCards);
    }
    for (const auto& [card, meld] : layOffs) {
        knock.depositCards.push_back({targetOf(meld), card, pointsOf(card)});
        addToMeld(card, meld);
    }
    // The knock is queued before any award, so its announcement comes ahead of the tokens that it
    // earns.
    m_said.emplace_back(std::move(knock));
    for (const CardList& group : move.cardsGroups)
        awardForMelding(group);
    for (const auto& [card, meld] : layOffs)
        awardForLayOff(card, meld);
    goOut(true);
    return Refusal::None;
}

void Round::layDown(const CardList& cards) {
    m_melds.push_back({m_turn});
    for (const Card card : cards)
        addToMeld(card, m_melds.size() - 1);
}

// Moves a card from the mover's hand to the table. It is entered twice: in the mover's melded
// cards for the score, and in the meld with the name of who put it there.
void Round::addToMeld(Card card, std::size_t meld) {
    std::erase(mover().hand, card);
    mover().melded.push_back(card);
    m_melds[meld].cards.push_back({card, mover().uid, mover().seatId});
}

// Numbers a meld among its owner's own, from 1. If the owners are 0, 1, 0, the meld at index 2 is
// number 2 of player 0.
MeldTarget Round::targetOf(std::size_t meld) const {
    const std::size_t owner = m_melds[meld].owner;
    const auto number = std::count_if(m_melds.begin(), m_melds.begin() + meld + 1,
                                      [owner](const Meld& earlier) { return earlier.owner == owner; });
    return {m_players[owner].uid, m_players[owner].seatId, static_cast<int>(number)};
}

// One card can earn both tokens, when the head card is itself a speto.
void Round::awardForMelding(const CardList& cards) {
    for (const Card card : cards) {
        if (card == m_head)
            award(mover(), Token::HeadCard);
        if (isSpeto(card))
            award(mover(), Token::Speto);
    }
}

void Round::awardForLayOff(Card card, std::size_t meld) {
    awardForMelding({card});
    // The meld's owner is rewarded as well, but only when somebody else laid the card off.
    if (isSpeto(card) && m_melds[meld].owner != m_turn)
        award(m_players[m_melds[meld].owner], Token::SpetoLaidOffOnMeld);
}

// Judges only the pile cards that the move named for the meld, not the others taken along with
// them. The three tokens are independent, so one pickup can bring the feeder all of them.
void Round::chargeFeeder(const CardList& fromPile) {
    if (!m_feeder)
        return;
    Player& feeder = m_players[*m_feeder];
    if (fromPile.size() >= kLeastMeldSize)
        award(feeder, Token::FedMeld);
    if (isContainValue(fromPile, m_head))
        award(feeder, Token::FedHeadCard);
    if (std::any_of(fromPile.begin(), fromPile.end(), isSpeto))
        award(feeder, Token::FedSpeto);
}

void Round::award(Player& player, Token token) {
    // The points are worked out from the total before this token is added, so the order of awards
    // can matter.
    const int points = pointsOf(token, player.total());
    player.tokens.push_back(token);
    player.tokenScore += points;
    // The knock's own packet carries its points, so the table must not be told of the token as well.
    if (token == Token::Knock)
        m_said.emplace_back(Knocked{player.uid, player.seatId, points});
    else
        m_said.emplace_back(TokenScored{player.uid, player.seatId, token, points});
}

// Ends the hand for a knocker with the cards still held. The knock itself is awarded while those
// cards count against the total; the exchange then empties the hand, so later awards and the
// result no longer deduct them.
void Round::goOut(bool inOneShot) {
    Player& knocker = mover();
    award(knocker, Token::Knock);
    for (const Card last : std::exchange(knocker.hand, {})) {
        if (isSpeto(last))
            award(knocker, Token::KnockWithSpeto);
        if (findDepositTarget(last, melds()))
            award(knocker, Token::KnockWithLayOff);
    }
    // Looks at everything the knocker melded or laid off. The last card was never added there and
    // has no say in the suit.
    if (isOneSuit(knocker.melded))
        award(knocker, inOneShot ? Token::OneShotSameSuitKnock : Token::SameSuitKnock);
    else if (inOneShot)
        award(knocker, Token::OneShotKnock);
    // Set only if the knocker picked up from another player's discard in this same turn.
    if (m_feeder)
        award(m_players[*m_feeder], Token::FedKnock);
    finish();
}

void Round::finish() {
    m_over = true;
    for (Player& player : m_players) {
        if (!player.hasMelded())
            award(player, Token::NeverMelded);
    }
}

const Round::Player* Round::find(int uid) const {
    const auto found =
        std::find_if(m_players.begin(), m_players.end(), [uid](const Player& player) { return player.uid == uid; });
    // Null means that this player was not dealt in, for example after sitting down during the
    // hand.
    return found == m_players.end() ? nullptr : &*found;
}

MeldList Round::melds() const {
    MeldList list;
    for (const Meld& meld : m_melds) {
        CardList& cards = list.emplace_back();
        for (const MeldedCard& entry : meld.cards)
            cards.push_back(entry.cardByte);
    }
    return list;
}

TableRecord Round::recordOf(int uid, int seatId) const {
    const Player* player = find(uid);
    // Somebody seated but not dealt in is shown with no cards, no points and no melds.
    if (!player)
        return {uid, seatId, 0, 0};
    TableRecord record{uid, seatId, static_cast<int>(player->hand.size()), player->runningScore()};
    for (const Meld& meld : m_melds) {
        // Groups go by the meld's owner, so they can hold cards whose points another player has.
        if (m_players[meld.owner].uid == uid)
            record.groups.push_back(meld.cards);
    }
    return record;
}

// Gives one record per player in order of play. The three partial scores add up to the total: 40
// melded, -25 in hand and 50 from tokens make 65. The winnings stay 0 here and are filled in by
// the table when it settles.
std::vector<ResultRecord> Round::results() const {
    std::vector<ResultRecord> records;
    records.reserve(m_players.size());
    for (const Player& player : m_players) {
        records.push_back({.uid = player.uid,
                           .seatId = player.seatId,
                           .totalScore = player.total(),
                           .winMoney = 0,
                           .makeUpCards = player.melded,
                           .makeUpScore = pointsOf(player.melded),
                           .handCards = sortCardsByValue(player.hand),
                           .handScore = -pointsOf(player.hand),
                           .specialCards = player.tokens,
                           .specialScore = player.tokenScore});
    }
    return records;
}

} // namespace sandbox::dummy
