#include "games/dummy/rules/knock.h"

namespace dummy::CardTools {

namespace {

// The second pass catches a card that fits only behind another. Three in sequence would have been melded instead.
constexpr int kDepositPasses = 2;

// No deal gives a hand like this; a faulty server's must not start a search that never ends.
constexpr std::size_t kMostCardsToSearch = 24;

std::optional<MeldList> findKnock(const CardList& hand, const MeldList& table) {
    if (hand.size() > kMostCardsToSearch)
        return std::nullopt;
    const MeldList melds = getAllMakeUpCards(hand);
    if (melds.empty() && isCanKnockByDeposit(hand, table))
        return MeldList();
    for (const CardList& meld : melds) {
        if (std::optional<MeldList> rest = findKnock(removeCards(hand, meld), table)) {
            rest->push_back(meld);
            return rest;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> findDepositTarget(Card card, const MeldList& table) {
    std::optional<std::size_t> set;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!isDeposit(card, table[i]))
            continue;
        if (!isSet(table[i]))
            return i;
        set = i;
    }
    return set;
}

std::vector<LayOff> planDeposits(const CardList& hand, MeldList table) {
    std::vector<LayOff> plan;
    CardList left = hand;
    const auto layOffWhere = [&](bool setsToo) {
        for (const Card card : CardList(left)) {
            const std::optional<std::size_t> target = findDepositTarget(card, table);
            if (!target || (isSet(table[*target]) && !setsToo))
                continue;
            table[*target].push_back(card);
            plan.push_back({card, *target});
            std::erase(left, card);
        }
    };
    // A card that fits a set waits until the runs have grown, in case one of them needs it.
    for (int pass = 1; pass <= kDepositPasses; ++pass)
        layOffWhere(pass == kDepositPasses);
    return plan;
}

// Each hand card is tried on every copy of the table's melds, in both passes, and stays on each copy that takes it, so
// that the cards after it are tried against every extension. What is left is the discard.
bool isCanKnockByDeposit(const CardList& hand, const MeldList& table) {
    MeldList copies = table;
    CardList laidOff;
    for (int pass = 1; pass <= kDepositPasses; ++pass) {
        for (const Card card : hand) {
            for (CardList& meld : copies) {
                if (!isDeposit(card, meld))
                    continue;
                meld.push_back(card);
                laidOff.push_back(card);
            }
        }
    }
    return removeCards(hand, laidOff).size() <= 1;
}

bool isCanKnockOnce(const CardList& hand, const MeldList& table) {
    return findKnock(hand, table).has_value();
}

MeldList getKnockOnceTable(const CardList& hand, const MeldList& table) {
    return findKnock(hand, table).value_or(MeldList());
}

} // namespace dummy::CardTools
