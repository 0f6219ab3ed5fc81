#include "table/room_list.h"

#include "common/image_number.h"
#include "common/toolkit.h"
#include "common/toolkit_nodes.h"
#include "effects/alarm_tip.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/web_answer.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/messages.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "screens/kit/empty_note.h"
#include "screens/kit/portrait.h"
#include "screens/lobby/lobby_controller.h"
#include "strings/common.h"
#include "strings/table.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace table {

using namespace hall;

namespace {

constexpr float kTileGap = 20;
constexpr float kRowEdge = 78;   ///< room for a scroll arrow at either end of a row, clear of the tiles' frames
constexpr float kSharedGap = 20; ///< the least between tiles that share the list's width
/// A row that nearly holds one more whole tile draws its tiles that much smaller to hold it.
constexpr float kNearlyFits = 0.85F;
constexpr float kFullBar = 164;   ///< the experience bar's width at a whole level
constexpr float kIconToCount = 5; ///< between the online icon and its count
constexpr int kScaleSlot = 1;
/// The arrows of a list that runs past the screen stand this far inside its ends.
constexpr float kArrowInset = 6;
constexpr base::Millis kArrowWatch{100};

/// The tiles are drawn for six rooms; any later room wears the last one's colours.
constexpr int kTileLooks = 6;

core::Vec2 inOneRow(int place, core::Size tile, core::Size /*list*/) {
    return {kRowEdge + static_cast<float>(place - 1) * (tile.width + kTileGap), 0};
}

// A row whose tiles and end room fit the list moves to its middle; one that runs past it stays, to scroll.
bool centreShortRow(ui::ScrollView& list) {
    const std::vector<core::DrawingBase*> tiles = list.getChildren();
    if (tiles.empty())
        return false;
    const float left = tiles.front()->getPos().x;
    const float right = tiles.back()->getPos().x + tiles.back()->getSize().width;
    const auto frame = static_cast<float>(list.getFrameLength());
    if (right + kRowEdge > frame)
        return false;
    const float shift = (frame - (right - left)) / 2 - left;
    for (core::DrawingBase* tile : tiles)
        tile->setPos({tile->getPos().x + shift, tile->getPos().y});
    return true;
}

ui::ScrollView& roomList(core::DrawingBase& well) {
    return well.find<ui::ScrollView>("sv_roomList");
}

} // namespace

std::optional<GameRoom> firstRoomWithinLimit(const std::vector<GameRoom>& rooms, base::Chips chips) {
    if (rooms.empty())
        return std::nullopt;
    const auto found = std::ranges::find_if(rooms, [chips](const GameRoom& room) { return room.limit >= chips; });
    return found == rooms.end() ? rooms.back() : *found;
}

std::string anteText(base::Chips amount, AnteForm form) {
    if (form == AnteForm::Whole)
        return ToolKit::formatAnte(amount);
    // The chips' own short form, whose decimals are exact, with the capital letters of a room list.
    std::string text = ToolKit::formatChip(amount);
    if (amount >= 1'000)
        text.back() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
    return text;
}

void dressAnteTile(core::DrawingBase& tile, const hall::GameRoom& room, int place, std::string_view limitCaption,
                   AnteForm form) {
    tile.find<ui::Button>("btn_bg").setFile(
        core::ImageSource("lobbyRoom/card/level_" + std::to_string(std::min(place, kTileLooks)) + ".png"));
    // The captions carry no space of their own: the amount follows them directly.
    tile.find<ui::Text>("text_ante").setText(STR_ANTE.text() + anteText(room.ante, form));
    tile.find<ui::Text>("text_minlimit").setText(std::string(limitCaption) + anteText(room.minchip, form));
}

RoomList::RoomList(BaseState& state, BaseGame* game, RoomListLook look)
    : BaseController(look.screen, state), m_game(*game), m_look(std::move(look)) {
    onClick("btn_back", [this] { onBack(); });
    on<message::Logout>([] { StateChange::changeState(States::Lobby); });
    // The hall has stored the new list in the game before this hears of it.
    onGoodAnswer(*this, WebCommand::GET_ROOM_LIST, [this](const base::Json&) { loadRoomList(); });
    wirePlayerCard();
    onClick("btn_quickStart", [this] { quickStart(); });
    loadRoomList();
    addScrollArrows();
    const int gameId = m_game.getId();
    if (m_look.tables) {
        on<message::GameTablesChanged>([this, gameId](const message::GameTablesChanged& changed) {
            if (changed.gameId == gameId)
                onTablesChanged();
        });
    } else {
        // Every game's online list comes by the one command: only this game's answers count here.
        onAnswer(*this, WebCommand::GET_GAME_LOGIN, [this, gameId](const WebAnswer& answer) {
            if (answer.ok() && answer.request["sid"].asInt() == gameId)
                onGameLogin(answer.data());
        });
    }
    httpModule().setGateway(WebCommand::GET_GAME_LOGIN, gameId);
    httpModule().execute(WebCommand::GET_GAME_LOGIN, {{"sid", gameId}}, Earlier::Keep);
}

void RoomList::addScrollArrows() {
    auto& well = find(m_look.well);
    for (const int towards : {-1, 1}) {
        auto& arrow = well.add<ui::Button>(
            core::ImageSource(towards < 0 ? "lobbyRoom/btn_scroll_left.png" : "lobbyRoom/btn_scroll_right.png"));
        arrow.setName(towards < 0 ? "btn_scroll_left" : "btn_scroll_right");
        arrow.align(towards < 0 ? core::kAlignLeft : core::kAlignRight, kArrowInset, 0);
        arrow.setOnClick({*this, [this, towards] { scrollOn(towards); }});
        arrow.hide();
    }
    // A finger may drag the list as well, so the arrows follow wherever it has come to.
    m_arrowWatch = every(kArrowWatch, [this] { showScrollArrows(); });
    showScrollArrows();
}

void RoomList::showScrollArrows() {
    const auto& list = roomList(find(m_look.well));
    const double hidden = list.getViewLength() - list.getFrameLength();
    const double offset = list.getOffset();
    find(m_look.well).find("btn_scroll_left").setVisible(hidden > 1 && offset < -1);
    find(m_look.well).find("btn_scroll_right").setVisible(hidden > 1 && offset > 1 - hidden);
}

void RoomList::scrollOn(int towards) {
    auto& list = roomList(find(m_look.well));
    const double hidden = std::max(0.0, list.getViewLength() - list.getFrameLength());
    // One tile and its gap further on, or back, never past either end.
    const std::vector<core::DrawingBase*> tiles = list.getChildren();
    const double pitch = m_window > 0    ? m_pitch
                         : tiles.empty() ? list.getFrameLength() / 2
                                         : tiles.front()->getSize().width + kTileGap;
    list.scrollWithDistance(std::clamp(list.getOffset() - towards * pitch, -hidden, 0.0));
    showScrollArrows();
}

// A row longer than the screen shows whole tiles at rest: the list narrows to as many as the well holds between the
// arrows, in its middle, drawn a little smaller where one more nearly fits, and the arrows move it a tile at a time.
void RoomList::showWholeTiles(ui::ScrollView& list) {
    const std::vector<core::DrawingBase*> tiles = list.getChildren();
    const core::Size tile = tiles.front()->getSize();
    const float well = find(m_look.well).getSize().width;
    const float room = well - 2 * kRowEdge;
    const float fits = (room + kTileGap) / (tile.width + kTileGap) + 0.001F;
    int shown = std::max(1, static_cast<int>(fits));
    float scale = 1;
    if (fits - static_cast<float>(shown) >= kNearlyFits) {
        ++shown;
        scale = (room - static_cast<float>(shown - 1) * kTileGap) / (static_cast<float>(shown) * tile.width);
    }
    m_window = shown;
    m_pitch = tile.width * scale + kTileGap;
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        if (scale < 1)
            tiles[index]->addPropScaleSolid(kScaleSlot, scale);
        tiles[index]->setPos({static_cast<float>(index) * m_pitch, tile.height * (1 - scale) / 2});
    }
    const float window = static_cast<float>(shown) * m_pitch - kTileGap;
    list.setFillParent(false, true);
    list.setSize({window, list.getSize().height});
    list.setPos({(well - window) / 2, list.getPos().y});
    list.setViewLength(static_cast<double>(tiles.size()) * m_pitch - kTileGap);
}

core::Vec2 RoomList::sharedPlace(core::DrawingBase& tile, int place, core::Size list) const {
    const core::Size size = tile.getSize();
    const auto count = static_cast<float>(m_sharing);
    const float scale = std::min(1.f, (list.width - (count + 1) * kSharedGap) / (count * size.width));
    const float gap = (list.width - count * size.width * scale) / (count + 1);
    if (scale < 1)
        tile.addPropScaleSolid(kScaleSlot, scale);
    return {gap + static_cast<float>(place - 1) * (size.width * scale + gap), size.height * (1 - scale) / 2};
}

std::string RoomList::tileName(int place, int row) {
    const std::string name = "room_" + std::to_string(place);
    return row == 0 ? name : "row" + std::to_string(row + 1) + "_" + name;
}

void RoomList::onBack() {
    StateChange::changeState(States::Lobby, m_game.getId());
}

void RoomList::wirePlayerCard() {
    auto& card = find("img_player");
    card.find<ui::Button>("btn_headbg").setOnClick({*this, [] { windowManager().showWindow(WindowTag::UserPopu); }});
    card.find<ui::Button>("btn_add").setOnClick({*this, [] {
                                                     windowManager().showWindow(WindowTag::ShopPopu);
                                                     app().postFrontStaticstics("clickShoppingMall");
                                                 }});
    auto& user = MyUserData();
    UIEx::follow(*this, user.headName, [this](const std::string& file) {
        showHead(file);
        MyUserData().checkHeadAndDownload();
    });
    UIEx::follow(*this, user.nick, [this](const std::string& nick) {
        auto& holder = find("img_player").find("view_nick");
        ToolKit::formatTextLength(nick, holder.find<ui::Text>("text_nick"), holder.getSize().width);
    });
    UIEx::follow(*this, user.money, [this](base::Chips chips) { showChips(chips); });
    initLevel();
}

void RoomList::showHead(const std::string& file) {
    auto& holder = find("img_player").find("btn_headbg").find("view_head");
    screens::showPortrait(holder, file, holder.getSize());
}

void RoomList::showChips(base::Chips chips) {
    auto& holder = find("img_player").find("view_chipnumber");
    holder.removeAllChildren();
    auto& digits = holder.add<common::ImageNumber>(common::digitsOf("pintu/chipNumber"));
    digits.setNumber(ToolKit::formatMoney(chips));
    // A sum wider than its plate shrinks rather than run into the shop button.
    const core::Size room = holder.getSize();
    const core::Size size = digits.getLayout().size;
    const float scale = size.width > room.width ? room.width / size.width : 1.0F;
    digits.addPropScaleSolid(kScaleSlot, scale);
    digits.align(core::kAlignTopLeft, 0, (room.height - size.height * scale) / 2);
}

void RoomList::initLevel() {
    auto& card = find("img_player");
    auto& bar = card.find("img_progress");
    const float empty = bar.getSize().width;
    const auto& user = MyUserData();
    screens::fillLevelBar(bar, empty, kFullBar, screens::levelPercent(user.getLevel(), user.getExp()));
    // A card that writes the level beside its bar, as the hall's does.
    if (auto* level = dynamic_cast<ui::Text*>(card.findChildByName("text_level")))
        level->setText(fmt::format("Lv.{}", user.getLevel()));
}

void RoomList::loadRoomList() {
    auto& list = roomList(find(m_look.well));
    list.removeAllChildren();
    // A window narrowed for the last list opens to the whole well again.
    if (m_window > 0) {
        list.setPos({0, list.getPos().y});
        list.setFillParent();
        m_window = 0;
    }
    if (m_look.tables) {
        loadTables(list);
        return;
    }
    const auto& rooms = m_game.getRoomList();
    m_online.resize(rooms.size());
    for (auto& online : m_online)
        if (!online)
            online = std::make_unique<core::Property<int>>(0);
    const auto suggested = m_game.getRoomFromMoney(MyUserData().getMoney());
    core::DrawingBase* suggestedTile = nullptr;
    const int count = static_cast<int>(rooms.size());
    m_sharing = m_look.onOnePage > 0 && count <= m_look.onOnePage ? count : 0;
    for (std::size_t index = 0; index < rooms.size(); ++index) {
        const int place = static_cast<int>(index) + 1;
        auto& tile = addTile(list, {.room = rooms[index], .place = place}, *m_online[index]);
        if (suggested && !suggestedTile && suggested->level == rooms[index].level)
            suggestedTile = &tile;
    }
    // Rooms that share the width leave nothing to scroll to, nor does a row shorter than a wide screen, which stands
    // in its middle.
    if (m_sharing > 0)
        list.setViewLength(list.getFrameLength());
    else if (!m_look.placeOf && centreShortRow(list))
        list.setViewLength(list.getFrameLength());
    else if (!m_look.placeOf && list.getViewLength() + kTileGap > list.getFrameLength())
        showWholeTiles(list);
    // A row longer than the screen ends as it begins, with room for the arrow beside its last tile.
    else if (list.getViewLength() + kTileGap > list.getFrameLength())
        list.setViewLength(list.getViewLength() + kRowEdge);
    if (m_sharing == 0 && suggestedTile && m_window > 0) {
        // One step of the arrows at a time, so that the suggested room's tile ends the window whole.
        const auto tiles = list.getChildren();
        const auto place = static_cast<double>(std::ranges::find(tiles, suggestedTile) - tiles.begin());
        const double hidden = list.getViewLength() - list.getFrameLength();
        list.scrollWithDistance(-std::clamp((place + 1 - m_window) * m_pitch, 0.0, hidden));
    } else if (m_sharing == 0 && suggestedTile) {
        list.scrollItemToView(*suggestedTile);
    }
    // Until the hall has rooms, the well says so and quick start is greyed; a tap still answers with its notice.
    screens::showEmptyNote(find(m_look.well), rooms.empty(), STR_ROOM_LIST_EMPTY.text());
    find<ui::Button>("btn_quickStart").setIsGray(rooms.empty(), true);
}

void RoomList::loadTables(ui::ScrollView& list) {
    const auto tables = m_look.tables();
    m_shownTables.clear();
    for (const ListedTable& table : tables) {
        auto& online = tableOnline(table.room.tableId);
        online.set(table.online);
        addTile(list, table, online);
        m_shownTables.emplace_back(table.row, table.place, table.room.tableId);
    }
    screens::showEmptyNote(find(m_look.well), tables.empty(), STR_ROOM_LIST_EMPTY.text());
}

// The same tables with new counts only change their figures; a table more or less lays the rows out again.
void RoomList::onTablesChanged() {
    const auto tables = m_look.tables();
    std::vector<std::tuple<int, int, int>> shown;
    for (const ListedTable& table : tables)
        shown.emplace_back(table.row, table.place, table.room.tableId);
    if (shown != m_shownTables) {
        loadRoomList();
        return;
    }
    for (const ListedTable& table : tables)
        tableOnline(table.room.tableId).set(table.online);
}

core::Property<int>& RoomList::tableOnline(int tableId) {
    auto& online = m_tableOnline[tableId];
    if (!online)
        online = std::make_unique<core::Property<int>>(0);
    return *online;
}

core::DrawingBase& RoomList::addTile(ui::ScrollView& list, const ListedTable& table, core::Property<int>& heads) {
    const GameRoom& room = table.room;
    const int place = table.place;
    auto tile = ui::SceneLoader::load(m_look.tile);
    tile->setName(tileName(place, table.row));
    const core::Vec2 pos = m_sharing > 0
                               ? sharedPlace(*tile, place, list.getSize())
                               : (m_look.placeOf ? m_look.placeOf : inOneRow)(place, tile->getSize(), list.getSize());
    tile->setPos({pos.x, pos.y + static_cast<float>(table.row) * m_look.rowPitch});
    auto& button = tile->find<ui::Button>("btn_bg");
    button.setOnClick({*tile, [this, room] { onTileTap(room); }});

    auto& online = tile->find("view_online");
    auto& row = online.add<ui::Node>();
    auto& icon = row.add<ui::Image>("lobbyRoom/player_icon.png");
    // A holder lower than the icon takes it scaled to its height, so that it keeps within the card's strip.
    if (const float room = online.getSize().height; room > 0 && icon.getSize().height > room)
        icon.setSize(icon.getSize() * (room / icon.getSize().height));
    auto& count = row.add<ui::Text>("", core::TextOptions{.fontSize = 24, .color = core::Color::hex(0xffffff)});
    UIEx::follow(count, heads, [&row, &icon, &count](int players) {
        count.setText(std::to_string(players));
        const core::Size iconSize = icon.getSize();
        const core::Size countSize = count.getSize();
        row.setSize(iconSize.width + kIconToCount + countSize.width, std::max(iconSize.height, countSize.height));
        icon.align(core::kAlignLeft);
        count.align(core::kAlignLeft, iconSize.width + kIconToCount, 0);
        row.align(core::kAlignCenter);
    });

    if (m_look.dress)
        m_look.dress(*tile, room, place);
    return list.addChild(std::move(tile));
}

void RoomList::onGameLogin(const base::Json& data) {
    const auto& version = data["configVersion"]["room"];
    app().checkAndDownloadRoomList(m_game.getId(), version.isNull() ? 1 : version.asInt());
    const auto& counts = data["onlinenumber"].items();
    for (std::size_t index = 0; index < m_online.size(); ++index)
        m_online[index]->set(index < counts.size() ? counts[index][1].asInt() : 0);
}

void RoomList::onTileTap(const GameRoom& room) {
    const base::Chips chips = MyUserData().getMoney();
    const bool tooMany = room.maxchip > 0 && chips > room.maxchip;
    if (chips >= room.minchip && !tooMany) {
        m_game.enterRoom(States::GameLobby, room);
        return;
    }
    ConfirmArgs question{.content = tooMany ? STR_MONEY_GREATER_THAN_ANTE(ToolKit::skipMoney(room.maxchip))
                                            : STR_MONEY_LESS_THAN_ANTE(ToolKit::skipMoney(room.minchip)),
                         .confirm = m_look.quickChoice};
    question.confirmFunc = {*this, [this] { enterSuitableRoom(STR_MONEY_NOT_ENOUGH); }};
    windowManager().showWindow(WindowTag::LobbyExitPopu, std::move(question));
}

void RoomList::enterSuitableRoom(const std::string& otherwise) {
    const auto room = m_game.getRoomFromMoney(MyUserData().getMoney());
    if (room)
        m_game.enterRoom(States::GameLobby, *room);
    else
        effects::AlarmTip::play(otherwise);
}

void RoomList::quickStart() {
    if (m_look.quickStart)
        m_look.quickStart();
    else
        enterSuitableRoom(STR_MONEY_LESS_THAN_MIN);
}

} // namespace table
