/*
 * Puts Mixed Ten on the server: the table registry gets its room rules and a factory for its
 * tables, and the console gets two commands with which a script fixes the next deck or forces a
 * refusal. A stacked deck waits in m_stacked, which the tables made here hold by reference, so the
 * first of them to deal takes it, and this object must outlive them. The command handlers rely on
 * reject() not returning, as the lines after a failed check use the checked value.
 */
#include "sandbox/mixed_ten/mixed_ten_game.h"

#include "base/strings.h"

#include <algorithm>

namespace sandbox::mixed_ten {

namespace {

RoomRules rulesOf(const Json& row) {
    const auto column = [&](std::size_t number) { return row[number - 1].asInt64(); };
    return {.gameId = kGameId, .level = static_cast<int>(column(1)), .ante = column(2), .leastChips = column(3)};
}

} // namespace

MixedTenGame::MixedTenGame(Server& server, Tables& tables) : m_server(server), m_tables(tables) {
    tables.addGame(
        {.id = kGameId,
         .rulesOf = rulesOf,
         .makeTable = [this](const Table::Setup& setup) { return std::make_unique<MixedTenTable>(setup, m_stacked); },
         .botsSeatedAhead = true});
    server.console.add("mixed-ten-deck WILD | [OWN-HAND | [NEXT-HAND | ...]] NEW-PILE...",
                       [this](Arguments& arguments) {
                           stackDeck(arguments);
                           return std::string();
                       });
    server.console.add("mixed-ten-refuse CODE", [this](Arguments& arguments) {
        refuseMove(arguments);
        return std::string();
    });
}

const MixedTenTable* MixedTenGame::tableOf(Uid uid) const {
    return dynamic_cast<const MixedTenTable*>(m_tables.tableOf(uid));
}

const Round* MixedTenGame::roundOf(Uid uid) const {
    const MixedTenTable* table = tableOf(uid);
    return table ? table->round() : nullptr;
}

// Any of the referee's reasons, 160001 to 160007: the player's next move that it can answer is refused with it.
void MixedTenGame::refuseMove(Arguments& arguments) {
    auto* table = dynamic_cast<MixedTenTable*>(&m_tables.playersTable());
    const auto refusal = static_cast<Refusal>(arguments.number());
    if (!table || refusal < Refusal::OutOfTurn || refusal > Refusal::WrongSeat)
        arguments.reject();
    table->refuseNextMove(m_server.player(), refusal);
}

// The first group is the wild card, the last the new pile, and those between are hands in the
// order of play. So "W | A B | C D" gives the wild card W, one hand of A and B and the pile C, D;
// two groups alone name no hand.
void MixedTenGame::stackDeck(Arguments& arguments) {
    std::vector<CardList> groups;
    CardList named;
    for (const std::string& group : base::split(arguments.rest(), "|")) {
        const std::optional<CardList> cards = parseCards(group);
        if (!cards || (groups.empty() && cards->size() > 1)) // the wild card stands alone
            arguments.reject();
        for (const Card card : *cards) {
            // Checked across all groups, since a card named twice would be dealt twice.
            if (std::find(named.begin(), named.end(), card) != named.end())
                arguments.reject();
            named.push_back(card);
        }
        groups.push_back(*cards);
    }
    if (groups.size() < 2)
        arguments.reject();
    StackedDeck stacked;
    if (!groups.front().empty())
        stacked.wild = groups.front().front();
    stacked.newPile = groups.back();
    stacked.hands.assign(groups.begin() + 1, groups.end() - 1);
    if (std::any_of(stacked.hands.begin(), stacked.hands.end(),
                    [](const CardList& hand) { return hand.size() > kHandSize; }))
        arguments.reject();
    // Stored last, so that a rejected command leaves an earlier stack as it was.
    m_stacked = std::move(stacked);
}

} // namespace sandbox::mixed_ten
