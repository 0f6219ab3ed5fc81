#include "sandbox/hilo/hilo_game.h"

namespace sandbox::hilo {

HiloRoom readRoom(const Json& row, int gameId) {
    const auto column = [&](std::size_t number) { return row[number - 1].asInt64(); };
    HiloRoom room{{.gameId = gameId, .level = static_cast<int>(column(1)), .ante = column(3), .leastChips = column(8)}};
    for (std::size_t chip = 0; chip < room.chips.size(); ++chip)
        room.chips[chip] = column(10 + chip);
    room.dealerFee = column(22);
    return room;
}

HiloGame::HiloGame(Server& server, Tables& tables) : m_tables(tables) {
    const Json rows = server.catalogue("rooms/1007")["room"];
    for (const Json& row : rows.items())
        m_rooms.push_back(readRoom(row, kGameId));
    tables.addGame({.id = kGameId,
                    .rulesOf = [](const Json& row) { return readRoom(row, kGameId).rules; },
                    .makeTable =
                        [this](const Table::Setup& setup) {
                            return std::make_unique<HiloTable>(setup, roomAt(setup.room.level), m_rigging);
                        },
                    .unlistedRooms = [rows] { return rows; }});
    addDealerGame(server, tables);
    server.console.add("dice FACE FACE FACE", [this](Arguments& arguments) {
        Dice dice{};
        for (int& face : dice) {
            face = static_cast<int>(arguments.number());
            if (!isDie(face))
                arguments.reject();
        }
        m_rigging.dice = dice;
        return std::string();
    });
    // A result that the server is slow to tell: the betting time ends as usual, and the bowl waits on the table.
    server.console.add("late-result MS", [this](Arguments& arguments) {
        m_rigging.lateResult = Millis(arguments.number());
        return std::string();
    });
    server.console.add("plain-bets on|off", [this](Arguments& arguments) {
        const std::string word = arguments.word();
        if (word != "on" && word != "off")
            arguments.reject();
        m_rigging.plainBets = word == "on";
        return std::string();
    });
    server.console.add("refuse-bet CODE", [this](Arguments& arguments) {
        m_rigging.refusal = BetCode(arguments.number());
        return std::string();
    });
    // A request for the bank refused as the server would refuse it: short of the fee (301), asked already (302), short
    // of one and a half times the banker (303), a full queue (304), unexplained (307), or the bank held too often (313,
    // 314), which this table's own judgement never gives.
    server.console.add("refuse-bank CODE", [this](Arguments& arguments) {
        const auto code = static_cast<BeDealerCode>(arguments.number());
        if (code != BeDealerCode::TooPoor && code != BeDealerCode::AlreadyQueued && code != BeDealerCode::BelowBanker &&
            code != BeDealerCode::QueueFull && code != BeDealerCode::Unexplained && code != BeDealerCode::TwoMustCome &&
            code != BeDealerCode::OneMustCome)
            arguments.reject();
        m_rigging.bankRefusal = code;
        return std::string();
    });
    server.web.on("Room.givingTips", [&server, this](const WebCall& call) { return tip(server, call); });
    addBadges(server);
}

// A banker who has won three rounds in a row wears the honour's badge from then on: he puts it on himself, and
// anybody may ask what a banker wears.
void HiloGame::addBadges(Server& server) {
    server.web.on("GiftSystem.wearBadge", [&server, this](const WebCall& call) -> WebReply {
        const DealerTable* table = dealerTableOf(call.uid);
        if (call.param["dealerId"].asInt64() != call.uid || !table || table->banker() != call.uid)
            return WebReply::refusal("ใส่เหรียญไม่ได้ค่ะ");
        wearBadge(server, call.uid);
        return Json::object();
    });
    server.web.on("GiftSystem.getBadge", [&server, this](const WebCall& call) -> WebReply {
        const Uid banker = static_cast<Uid>(call.param["dealerId"].asInt64());
        Json answer{{"dealerId", banker}};
        if (const auto badge = m_badges.find(banker); badge != m_badges.end())
            answer.set("badge", Json{{"icon", server.files.url(badge->second)}});
        return answer;
    });
    server.console.add("badge", [&server, this](Arguments&) {
        const auto* table = dynamic_cast<const DealerTable*>(&m_tables.playersTable());
        if (!table || table->banker() == kSystemDealer)
            throw CommandError("no player holds the bank at the player's table");
        wearBadge(server, table->banker());
        return std::string();
    });
}

void HiloGame::wearBadge(Server& server, Uid banker) {
    const std::string& picture = m_badges[banker] = "sandbox/badges/honour.png";
    m_tables.showThrow(wire::ThrowType::Badge, banker, 0,
                       {{"url", server.files.url(picture)}, {"mid", static_cast<std::int64_t>(banker)}});
}

// The nine-seat room's croupier takes a tip from a seated player, and the table sees the chip fly to her.
WebReply HiloGame::tip(Server& server, const WebCall& call) {
    constexpr Uid kCroupier = 0;
    const Chips amount = call.param["money"].asInt64();
    const HiloTable* table = tableOf(call.uid);
    if (amount <= 0 || !table)
        return WebReply::refusal("ให้ทิปไม่ได้ค่ะ");
    if (server.wallet.balance(call.uid) - table->chipsInPlay(call.uid) < amount ||
        !server.wallet.settle({{call.uid, -amount}}, "a tip for the croupier"))
        return WebReply::refusal("ชิปของคุณไม่พอค่ะ");
    m_tables.showThrow(wire::ThrowType::Chips, call.uid, kCroupier, {{"addMoney", amount}});
    return Json{{"sendMoney", amount}, {"money", server.money(call.uid)}};
}

// The banker room's list is two rows, each the pattern of a level's tables, which stand open for the table list.
void HiloGame::addDealerGame(Server& server, Tables& tables) {
    const Json rows = server.catalogue("rooms/1009")["room"];
    for (const Json& row : rows.items())
        m_rooms.push_back(readRoom(row, kDealerGameId));
    tables.addGame({.id = kDealerGameId,
                    .rulesOf = [](const Json& row) { return readRoom(row, kDealerGameId).rules; },
                    .makeTable = [this](const Table::Setup& setup) -> std::unique_ptr<Table> {
                        auto table = std::make_unique<DealerTable>(setup, roomAt(setup.room.level), m_rigging);
                        m_dealerTables.insert(setup.id);
                        return table;
                    },
                    .standing = true,
                    .countHeads = [this](Json& online) { countDealerHeads(online); },
                    .unlistedRooms = [rows] { return rows; }});
    for (const HiloRoom& room : m_rooms) {
        if (room.rules.gameId != kDealerGameId)
            continue;
        for (int table = 0; table < kStandingDealerTables; ++table)
            tables.open(room.rules);
    }
    server.console.add("take-bank", [this](Arguments&) {
        auto* table = dynamic_cast<DealerTable*>(&m_tables.playersTable());
        if (!table || !table->letABotTakeTheBank())
            throw CommandError("no bot at the player's banker table");
        return std::string();
    });
}

// Everybody at the table counts once: the people, seated or watching, the seated bots and a bot at the bank.
void HiloGame::countDealerHeads(Json& online) const {
    for (const DealerTable* table : dealerTables()) {
        online.push({{"tid", table->id()},
                     {"level", table->room().level},
                     {"onlineNumber", static_cast<int>(table->members().size())}});
    }
}

std::vector<const DealerTable*> HiloGame::dealerTables() const {
    std::vector<const DealerTable*> tables;
    for (const int id : m_dealerTables) {
        // One that a restart could not bring back was never opened.
        if (const auto* table = dynamic_cast<const DealerTable*>(m_tables.byId(id)))
            tables.push_back(table);
    }
    return tables;
}

const DealerTable* HiloGame::dealerTableOf(Uid uid) const {
    return dynamic_cast<const DealerTable*>(m_tables.tableOf(uid));
}

HiloRoom HiloGame::roomAt(int level) const {
    for (const HiloRoom& room : m_rooms) {
        if (room.rules.level == level)
            return room;
    }
    return {};
}

const HiloTable* HiloGame::tableOf(Uid uid) const {
    return dynamic_cast<const HiloTable*>(m_tables.tableOf(uid));
}

} // namespace sandbox::hilo
