/*
 * Ties the banker tables to the hall: the room list's rows and the server's online answers go into
 * one DealerTables, which the lobby, quick start and table entry read. The constructor listens for
 * online answers before it runs initRoom, which builds the tables once the room list is ready.
 * getGameLogin sends the request whose answer returns through onGameLogin, and GameTablesChanged
 * tells the screens. enterRoom either checks a named table or drops the old online list and asks
 * for a fresh one.
 */
#include "games/hilo/lobby/dealer_game.h"

#include "base/json.h"
#include "core/event_dispatcher.h"
#include "effects/alarm_tip.h"
#include "games/hilo/lobby/dealer_list.h"
#include "games/hilo/protocol/commands.h"
#include "games/hilo/room/dealer_controller.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/web_answer.h"
#include "hall/shell/app.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "strings/common.h"
#include "strings/game_names.h"
#include "strings/hilo/room.h"
#include "table/room_list.h"

namespace hilo::dealer {

using namespace hall;

namespace {

// A banker table's row has the 22 columns of the nine-seat room's: the ante 3rd, the least chips to carry in 8th, the
// most chips that quick start sends to the table 15th.
constexpr BaseGame::Columns kColumns{.ante = 3, .minchip = 8, .limit = 15};

} // namespace

Game::Game()
    : BaseGame({.id = kDealerGameId, .name = STR_APP_HILO_100, .iconFile = "hilo/hilo_icon.png", .columns = kColumns}),
      m_tableScreen([](const RoomEntry& entry) { StateChange::setScreen<DealerController>(States::GameRoom, entry); }) {
    // The answers of every game's online list come by the one command: only the banker room's are its own.
    onAnswer(*this, WebCommand::GET_GAME_LOGIN, [this](const WebAnswer& answer) {
        if (answer.ok() && answer.request["sid"].asInt() == kDealerGameId)
            onGameLogin(answer.data());
    });
    initRoom();
}

void Game::initRoom() {
    BaseGame::initRoom();
    if (!isRoomListReady())
        return;
    // Read before setTemplates, which sets the flag: only the list that builds the tables is
    // announced, since later lists leave standing tables as they are.
    const bool wasBuilt = m_tables.built();
    m_tables.setTemplates(getRoomList());
    if (!wasBuilt)
        core::dispatch(message::GameTablesChanged{kDealerGameId});
}

std::optional<GameRoom> Game::getRoomFromLevel(int level) const {
    return m_tables.roomFromLevel(level);
}

std::optional<GameRoom> Game::getRoomFromMoney(base::Chips money) const {
    bool shortOfMinimum = false;
    auto table = m_tables.roomFromMoney(money, &shortOfMinimum);
    // The flag alone does not decide, as a table passed over for its minimum may be followed by
    // one that suits. With 500 chips, a table of minimum 1000 and limit 5000 sets it, but the shop
    // is offered only when no later table takes 500. Chips above every limit give no table and no
    // dialog.
    if (!table && shortOfMinimum)
        alertNotEnoughMoney();
    return table;
}

bool Game::enterRoom(States from, std::optional<GameRoom> table, std::optional<int> friendId, std::string friendNick) {
    if (!table) {
        // No table is named: the table screen chooses one once the fresh list has come, and meanwhile knows the
        // row that the user's chips suit, the normal tables' when none does.
        table = m_tables.roomFromMoney(MyUserData().getMoney());
        if (!table)
            table = getRoomFromLevel(DealerTables::kNormalLevel).value_or(GameRoom{});
        // Forgotten before asking, so that quickChoice reports NoOnlineList until the next
        // accepted answer and no choice rests on old head counts.
        m_tables.forgetOnline();
        getGameLogin();
        table->tableId = 0;
    } else {
        // full() needs the head count, which DealerTable keeps beside the row, so the table is
        // looked up by id and level. One that is not found is not refused as full.
        const auto known = std::ranges::find_if(m_tables.tables(), [&table](const DealerTable& each) {
            return each.room.tableId == table->tableId && each.room.level == table->level;
        });
        if (known != m_tables.tables().end() && known->full()) {
            effects::AlarmTip::play(strings::hilo::STR_DEALER_TABLE_OVERLOAD);
            return false;
        }
        if (table->minchip > MyUserData().getMoney()) {
            alertNotEnoughMoney();
            return false;
        }
    }
    // An empty std::function would throw when called, so entry stops before any screen is set.
    if (!m_tableScreen)
        return false;
    setLobbyScreen();
    setRoomScreen({from, std::move(*table), friendId, std::move(friendNick)});
    StateChange::changeState(States::GameRoom, from);
    return true;
}

void Game::getGameLogin() {
    httpModule().setGateway(WebCommand::GET_GAME_LOGIN, kDealerGameId);
    httpModule().execute(WebCommand::GET_GAME_LOGIN, {{"sid", kDealerGameId}}, Earlier::Keep);
}

QuickChoice Game::getManualFitTableData(const DealerTable** table) const {
    return m_tables.quickChoice(MyUserData().getMoney(), table);
}

void Game::alertNotEnoughMoney() {
    if (windowManager().containsWindowByTag(WindowTag::LobbyExitPopu))
        return;
    ConfirmArgs question{.title = strings::hilo::TIPS,
                         .content = strings::hilo::NO_MONEY_TO_PLAY,
                         .confirm = STR_EXIT_GAME_CONFIRM,
                         .cancel = std::string(STR_EXIT_GAME_CANCEL)};
    question.confirmFunc = {app(), [] { windowManager().showWindow(WindowTag::ShopPopu); }};
    windowManager().showWindow(WindowTag::LobbyExitPopu, std::move(question));
}

void Game::setLobbyScreen() {
    StateChange::setScreen<table::RoomList>(States::GameLobby, static_cast<BaseGame*>(this), listLook(*this));
}

void Game::setRoomScreen(const RoomEntry& entry) {
    m_tableScreen(entry);
}

// A rejected answer, such as one with five records, changes nothing and is not announced. For an
// accepted one a null room version counts as 1, and the message goes out after the tables have
// taken the answer.
void Game::onGameLogin(const base::Json& data) {
    if (!m_tables.acceptOnline(data))
        return;
    const auto& version = data["configVersion"]["room"];
    app().checkAndDownloadRoomList(kDealerGameId, version.isNull() ? 1 : version.asInt());
    core::dispatch(message::GameTablesChanged{kDealerGameId});
}

} // namespace hilo::dealer
