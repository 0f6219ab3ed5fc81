/*
 * Works out which melds a pick-up could make, which hand cards can be laid off and which discards
 * carry a danger. Hand and pile are joined and searched with the meld functions, and the result is
 * then split again by where the cards came from. getDangerMarks brings the four getLost lists
 * together; these may repeat a card or name one that is not in the hand, which does not matter
 * there because it only looks cards up.
 */
#include "games/dummy/rules/hints.h"

#include <algorithm>
#include <cstdlib>

namespace dummy::CardTools {

namespace {

/// Whether some meld could hold both cards.
bool canShareMeld(Card card, Card other) {
    // Three cards in sequence span a distance of two at most. The queen of spades can thus share a
    // smallest run with the 10, jack, king and ace of spades, and a set with the other queens.
    const int distance = std::abs(card.height() - other.height());
    return distance == 0 || (card.suit() == other.suit() && distance < static_cast<int>(kLeastMeldSize));
}

CardList partnersOf(Card speto) {
    CardList partners = fullDeck();
    // The speto card is at distance 0 from itself, so it has to be taken out by name.
    std::erase_if(partners, [&](Card card) { return card == speto || !canShareMeld(card, speto); });
    return partners;
}

} // namespace

MeldList getInCardTipsCards(const CardList& hand, const CardList& pile) {
    MeldList hints = getAllMakeUpCards(joinCards(pile, hand));
    // A hint needs cards from both sides and must leave a card in the hand. With 5h 6h in hand and
    // 7h alone on the pile, the meld would use up everything, so it is dropped.
    std::erase_if(hints, [&](const CardList& meld) {
        return !isFromHandAndDis(meld, pile) || getHandCardAfterMake(hand, pile, meld).empty();
    });
    const auto deepest = std::max_element(hints.begin(), hints.end(), [&](const CardList& left, const CardList& right) {
        return getTakenCards(pile, left).size() < getTakenCards(pile, right).size();
    });
    // Only the deepest meld changes places with the front one. Without hints max_element gives the
    // end, which must not be swapped.
    if (deepest != hints.end())
        std::iter_swap(hints.begin(), deepest);
    return hints;
}

bool isFromHandAndDis(const CardList& meld, const CardList& pile) {
    const std::size_t fromPile = commonCards(meld, pile).size();
    return fromPile > 0 && fromPile < meld.size();
}

CardList getTakenCards(const CardList& pile, const CardList& meld) {
    // The search runs from the oldest card, so it stops at the meld's deepest one. From a pile of
    // 9c 5h Kd 6h, the meld 5h 6h 7h takes 5h Kd 6h. If they share no card, nothing is taken.
    return {std::find_first_of(pile.begin(), pile.end(), meld.begin(), meld.end()), pile.end()};
}

CardList getHandCardAfterMake(const CardList& hand, const CardList& pile, const CardList& meld) {
    return removeCards(joinCards(hand, getTakenCards(pile, meld)), meld);
}

MeldList getAllDepositCards2(const CardList& hand, const MeldList& table) {
    MeldList hints;
    for (const Card card : getLostDummyCardsValue(hand, table))
        hints.push_back({card});
    return hints;
}

CardList getLostScoreCardsValue(const CardList& hand, const CardList& pile) {
    CardList feeding;
    for (const CardList& meld : getAllMakeUpCards(joinCards(hand, pile))) {
        const CardList pilePart = commonCards(meld, pile);
        for (const Card card : commonCards(meld, hand)) {
            // The card must make a meld with the pile cards alone. With 5h 6h on the pile and 7h
            // 8h in hand, 7h counts, but 8h does not, as it needs the 7h.
            if (isMakeUpWithCard(card, pilePart))
                feeding.push_back(card);
        }
    }
    return feeding;
}

CardList getLostDummyCardsValue(const CardList& hand, const MeldList& table) {
    CardList fitting;
    for (const Card card : hand) {
        for (const CardList& meld : table) {
            // There is no break after a match: a card that fits two melds is listed twice and so
            // gives two lay-off hints.
            if (isDeposit(card, meld))
                fitting.push_back(card);
        }
    }
    return fitting;
}

CardList getLostSpecialCardsValue(const CardList& hand, const CardList& pile) {
    CardList dangerous;
    for (const Card speto : {kSpetoQueen, kSpetoTwo}) {
        const CardList partners = partnersOf(speto);
        // With the speto card on the pile, its partners are the danger. If it is still in the
        // hand, it is itself the danger once a partner lies on the pile.
        if (isContainValue(pile, speto))
            dangerous = joinCards(dangerous, partners);
        else if (isContainValue(hand, speto) && !commonCards(partners, pile).empty())
            dangerous.push_back(speto);
    }
    return dangerous;
}

CardList getLostFirstCardsValue(const CardList& hand, const CardList& pile, Card head) {
    if (!isContainValue(pile, head))
        return {};
    CardList dangerous;
    // The whole rank is listed without a look at the hand, while the neighbours in suit come from
    // the hand. For a head of 9h these are 7h, 8h, 10h and Jh.
    for (const Suit suit : kSuits)
        dangerous.emplace_back(suit, head.rank());
    for (const Card card : hand) {
        if (card.suit() == head.suit() && canShareMeld(card, head))
            dangerous.push_back(card);
    }
    return dangerous;
}

std::vector<Danger> getDangerMarks(const CardList& hand, const CardList& pile, const MeldList& table, Card head) {
    const CardList feeding = joinCards(getLostScoreCardsValue(hand, pile), getLostDummyCardsValue(hand, table));
    const CardList prized = joinCards(getLostSpecialCardsValue(hand, pile), getLostFirstCardsValue(hand, pile, head));
    std::vector<Danger> marks;
    // The marks follow the order of the hand, so mark and card share an index.
    for (const Card card : hand) {
        if (isContainValue(feeding, card))
            marks.push_back(Danger::Feeds);
        else
            marks.push_back(isContainValue(prized, card) ? Danger::SpetoOrHead : Danger::None);
    }
    return marks;
}

} // namespace dummy::CardTools
