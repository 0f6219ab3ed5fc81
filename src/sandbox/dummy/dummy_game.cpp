/*
 * Registers the Dummy game with the sandbox's tables and adds a console command that fixes the
 * next deal. The command fills one optional deck that each table made here holds by reference, so
 * the first of them to deal uses it up and leaves it empty.
 */
#include "sandbox/dummy/dummy_game.h"

#include "base/strings.h"

namespace sandbox::dummy {

namespace {

RoomRules rulesOf(const Json& row) {
    // Columns are counted from 1 here, while the row is indexed from 0.
    const auto column = [&](std::size_t number) { return row[number - 1].asInt64(); };
    return {.gameId = kGameId, .level = static_cast<int>(column(1)), .ante = column(2), .leastChips = column(3)};
}

} // namespace

DummyGame::DummyGame(Server& server, Tables& tables) : m_tables(tables) {
    tables.addGame({kGameId, rulesOf,
                    [this](const Table::Setup& setup) { return std::make_unique<DummyTable>(setup, m_stacked); }});
    server.console.add("deck [OWN-HAND | [NEXT-HAND | ...]] HEAD-CARD STOCK...", [this](Arguments& arguments) {
        stackDeck(arguments);
        return std::string();
    });
}

const Round* DummyGame::roundOf(Uid uid) const {
    const auto* table = dynamic_cast<const DummyTable*>(m_tables.tableOf(uid));
    return table ? table->round() : nullptr;
}

void DummyGame::stackDeck(Arguments& arguments) {
    const std::string text = arguments.rest();
    StackedDeck stacked;
    CardList unused = fullDeck();
    for (const auto& group : base::split(text, "|")) {
        const std::optional<CardList> cards = parseCards(group);
        // Fewer cards in common than were named means that an earlier group has already used one
        // of them.
        if (!cards || CardTools::commonCards(unused, *cards).size() != cards->size())
            arguments.reject();
        unused = CardTools::removeCards(unused, *cards);
        stacked.hands.push_back(*cards);
    }
    if (stacked.hands.empty())
        arguments.reject();
    // The last group is the head card and stock: three groups give two hands, one group gives
    // none.
    stacked.headAndStock = std::move(stacked.hands.back());
    stacked.hands.pop_back();
    m_stacked = std::move(stacked);
}

} // namespace sandbox::dummy
