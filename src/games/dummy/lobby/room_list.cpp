#include "games/dummy/lobby/room_list.h"

#include "common/toolkit.h"
#include "effects/alarm_tip.h"
#include "games/dummy/protocol/commands.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/web_answer.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/messages.h"
#include "hall/shell/state_change.h"
#include "strings/dummy/lobby.h"
#include "ui/button.h"
#include "ui/text.h"

namespace dummy {

using namespace hall;
using namespace strings::dummy;

namespace {

constexpr int kColumnsOfTiles = 3;
constexpr core::Size kTile{340, 210};
constexpr float kGap = 30;

} // namespace

RoomList::RoomList(BaseState& state, BaseGame* game) : BaseController("view/dummy/roomList", state), m_game(*game) {
    onClick("btn_back", [this] { onBack(); });
    onClick("btn_quick_start", [this] { quickStart(); });
    on<message::Logout>([] { StateChange::changeState(States::Lobby); });
    // The hall stores a new list before this hears of it.
    onGoodAnswer(*this, WebCommand::GET_ROOM_LIST, [this](const base::Json&) { showRooms(); });
    onGoodAnswer(*this, WebCommand::GET_GAME_LOGIN, [this](const base::Json& data) { onGameLogin(data); });
    showRooms();
    httpModule().setGateway(WebCommand::GET_GAME_LOGIN, kGameId);
    httpModule().execute(WebCommand::GET_GAME_LOGIN, {{"sid", kGameId}}, Earlier::Keep);
}

void RoomList::onGameLogin(const base::Json& data) {
    const auto& version = data["configVersion"]["room"];
    app().checkAndDownloadRoomList(kGameId, version.isNull() ? 1 : version.asInt());
    m_online.clear();
    for (const base::Json& entry : data["onlinenumber"].items())
        m_online.push_back(entry[1].asInt());
    showRooms();
}

void RoomList::onBack() {
    StateChange::changeState(States::Lobby);
}

void RoomList::showRooms() {
    auto& rooms = find("view_rooms");
    rooms.removeAllChildren();
    int index = 0;
    for (const GameRoom& room : m_game.getRoomList()) {
        const int column = index % kColumnsOfTiles;
        const int row = index / kColumnsOfTiles;
        ++index;
        auto& tile = rooms.add<ui::Button>("dummy/room/panel_bg.png");
        tile.setName("btn_room_" + std::to_string(room.level));
        tile.setSize(kTile);
        tile.setPos(static_cast<float>(column) * (kTile.width + kGap), static_cast<float>(row) * (kTile.height + kGap));
        tile.setOnClick({*this, [this, room] { enter(room); }});

        auto& ante = tile.add<ui::Text>(STR_ROOM_ANTE(ToolKit::skipMoney(room.ante)),
                                        core::TextOptions{.fontSize = 40, .color = core::Color::hex(0xffd75e)});
        ante.align(core::kAlignCenter, 0, -30);
        const std::string range = room.limit >= 1'000'000'000'000 ? STR_ROOM_MIN(ToolKit::skipMoney(room.minchip))
                                                                  : STR_ROOM_RANGE(ToolKit::skipMoney(room.minchip),
                                                                                   ToolKit::skipMoney(room.limit));
        auto& limits =
            tile.add<ui::Text>(range, core::TextOptions{.fontSize = 26, .color = core::Color::hex(0xffffff)});
        limits.align(core::kAlignCenter, 0, 34);
        const std::size_t slot = static_cast<std::size_t>(index - 1);
        auto& online = tile.add<ui::Text>(STR_ROOM_PLAYERS(slot < m_online.size() ? m_online[slot] : 0),
                                          core::TextOptions{.fontSize = 22, .color = core::Color::hex(0xbfe8c8)});
        online.setName("text_online");
        online.align(core::kAlignBottom, 0, -26);
    }
}

void RoomList::enter(const GameRoom& room) {
    if (MyUserData().getMoney() < room.minchip) {
        effects::AlarmTip::play(STR_NOT_ENOUGH_FOR_ROOM);
        return;
    }
    m_game.enterRoom(States::GameLobby, room);
}

void RoomList::quickStart() {
    if (!m_game.enterRoom(States::GameLobby))
        effects::AlarmTip::play(STR_NO_ROOM_FOR_YOU);
}

} // namespace dummy
