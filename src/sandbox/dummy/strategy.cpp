/*
 * Picks one move for the player to act by scoring the options in points and taking the best, with
 * the earlier option winning a tie. viewOf() copies what that player may see out of the round, and
 * chooseMove() turns this view into a single move, so a whole turn takes several calls with a
 * fresh view for each. Before the draw, the pile is weighed against the stock; afterwards the
 * choice runs through knocking, melding, laying off and discarding. Nothing is remembered between
 * calls.
 */
#include "sandbox/dummy/strategy.h"

#include "games/dummy/rules/hints.h"
#include "games/dummy/rules/knock.h"
#include "games/dummy/rules/scoring.h"

#include <algorithm>
#include <cstdlib>

namespace sandbox::dummy {

using namespace CardTools;

namespace {

// The worth of things that have no figure of their own, in points.
constexpr int kFirstMeldWorth = 40;
constexpr int kPairWorth = 14;
constexpr int kNeighbourWorth = 14;
constexpr int kGapNeighbourWorth = 7;
constexpr int kFeedingCost = 45;
constexpr int kPrizeRiskCost = 20;

// A card that is both a speto and the head card earns both bonuses on top of its points.
int worthOf(const CardList& meld, Card head) {
    int worth = pointsOf(meld);
    for (const Card card : meld)
        worth += (isSpeto(card) ? pointsOf(Token::Speto, 0) : 0) + (card == head ? pointsOf(Token::HeadCard, 0) : 0);
    return worth;
}

/// The points that stay in the hand after every meld and lay-off that it has.
int deadwoodOf(CardList hand, const MeldList& table) {
    // The melds are looked up again after each removal, since another one on the list may have
    // needed a card that is now gone.
    for (MeldList melds = getAllMakeUpCards(hand); !melds.empty(); melds = getAllMakeUpCards(hand))
        hand = removeCards(hand, melds.front());
    for (const LayOff& layOff : planDeposits(hand, table))
        std::erase(hand, layOff.card);
    return pointsOf(hand);
}

Move chooseTake(const PlayerView& view) {
    // Drawing from the stock is the fallback at gain 0, so a pick-up has to be strictly better
    // than nothing.
    Move best = DrawReq{};
    int bestGain = 0;
    for (const CardList& meld : getInCardTipsCards(view.hand, view.pile)) {
        const CardList after = getHandCardAfterMake(view.hand, view.pile, meld);
        const int burden = deadwoodOf(after, view.table) - deadwoodOf(view.hand, view.table);
        // The burden is how much the unmatched points grow. A 15-point meld without bonuses and
        // with a burden of 20 gains 15 + 40 - 20 = 35 as the first meld and is taken; after the
        // first meld it gains -5 and is left.
        const int gain = worthOf(meld, view.head) + (view.hasMelded ? 0 : kFirstMeldWorth) - burden;
        if (gain > bestGain) {
            bestGain = gain;
            best = PickUpReq{commonCards(meld, view.hand), commonCards(meld, view.pile)};
        }
    }
    return best;
}

std::optional<Move> chooseMeld(const PlayerView& view) {
    std::optional<Move> best;
    int bestWorth = 0;
    for (CardList meld : getAllMakeUpCards(view.hand)) {
        // One card has to stay to knock with.
        if (meld.size() == view.hand.size())
            meld.erase(meld.begin());
        // The trimmed meld is tested again, as losing a card can leave too few for a meld.
        if (isMakeUp(meld) && worthOf(meld, view.head) > bestWorth) {
            bestWorth = worthOf(meld, view.head);
            best = MeldReq{meld};
        }
    }
    return best;
}

/// How much a card promises together with the rest of the hand.
int promiseOf(Card card, const CardList& hand) {
    int promise = isSpeto(card) ? kPairWorth : 0;
    // The card itself is taken out first, or it would count as its own pair at distance 0. Among
    // suited heights 5, 6 and 7 with no speto, the 6 scores 14 + 14 = 28 and the 5 scores 14 + 7 =
    // 21.
    for (const Card other : removeCards(hand, {card})) {
        const int distance = std::abs(card.height() - other.height());
        if (distance == 0)
            promise += kPairWorth;
        else if (card.suit() == other.suit() && distance <= 2)
            promise += distance == 1 ? kNeighbourWorth : kGapNeighbourWorth;
    }
    return promise;
}

int costOf(Danger danger) {
    if (danger == Danger::None)
        return 0;
    return danger == Danger::Feeds ? kFeedingCost : kPrizeRiskCost;
}

Move chooseDiscard(const PlayerView& view) {
    const std::vector<Danger> dangers = getDangerMarks(view.hand, view.pile, view.table, view.head);
    std::vector<int> reasonsToKeep;
    // The lowest score is discarded, and points count against keeping. A lone 10-point card scores
    // -10 and goes before a lone 5-point card at -5, but if it feeds an opponent it scores -10 +
    // 45 = 35 and stays.
    for (std::size_t i = 0; i < view.hand.size(); ++i)
        reasonsToKeep.push_back(promiseOf(view.hand[i], view.hand) + costOf(dangers[i]) - pointsOf(view.hand[i]));
    // Needs a hand that is not empty; chooseMove() comes here with at least two cards.
    return DiscardReq{view.hand[std::min_element(reasonsToKeep.begin(), reasonsToKeep.end()) - reasonsToKeep.begin()]};
}

} // namespace

PlayerView viewOf(const Round& round) {
    const Round::Player& player = round.current();
    // The values follow the order of the fields in PlayerView, where the two flags could be
    // swapped without a compile error.
    return {player.hand, round.pile(), round.melds(), round.headCard(), round.hasDrawn(), player.hasMelded()};
}

Move chooseMove(const PlayerView& view) {
    if (!view.hasDrawn)
        return chooseTake(view);
    if (view.hand.size() <= 1)
        return KnockReq{};
    // Without a meld on the table, the hand is either knocked with at once or kept together;
    // separate melds and lay-offs wait until the player has melded.
    if (!view.hasMelded) {
        if (isCanKnockOnce(view.hand, view.table))
            return OneShotKnockReq{getKnockOnceTable(view.hand, view.table)};
        return chooseDiscard(view);
    }
    if (std::optional<Move> meld = chooseMeld(view))
        return *meld;
    if (const std::vector<LayOff> layOffs = planDeposits(view.hand, view.table); !layOffs.empty())
        return LayOffReq{layOffs.front().card};
    return chooseDiscard(view);
}

} // namespace sandbox::dummy
