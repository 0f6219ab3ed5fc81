/*
 * Fills a scrolling list with a table's players and keeps it in step with the table. Opening the
 * popup and reaching the list's end ask for the next page, while a table event asks for the shown
 * range again from the top. Each request queues a flag in `m_asked` and each reply takes the front
 * one, so replies must come in the order of their requests. `m_shown` ties it together: it is the
 * next page's start and the next row's place.
 */
#include "games/hilo/room/players_popup.h"

#include "common/toolkit.h"
#include "common/toolkit_nodes.h"
#include "core/event_dispatcher.h"
#include "games/hilo/protocol/requests.h"
#include "hall/data/user_data.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "strings/hilo/dealer.h"
#include "table/table.h"
#include "ui/button.h"
#include "ui/mask.h"
#include "ui/node.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

namespace hilo {

namespace {

constexpr int kColumns = 3;
constexpr float kLineGap = 20;
constexpr float kCountSize = 22;
/// The row cuts a nick by its own width, with dots: Thai letters differ too much in width for a count to say what fits.
constexpr int kNickLength = 0;

} // namespace

void showListedPlayer(core::DrawingBase& row, int id, const table::Profile& profile, base::Chips chips,
                      int nickLength) {
    row.find<ui::Text>("text_nick")
        .setText(nickLength > 0 ? ToolKit::formatNick(profile.nick, nickLength) : profile.nick);
    row.find<ui::Text>("text_money").setText(ToolKit::formatMoney(chips));
    // The row owns the person, so the data that the portrait's handler refers to lasts as long as
    // the row does.
    auto& person = row.own<hall::PersonData>();
    person.setId(id);
    person.setSex(profile.sex);
    person.setHeadUrl(profile.micon);
    auto& head = row.find("view_phead");
    // A new head name replaces the picture: without the clearing, portraits would pile up in the
    // same place.
    UIEx::follow(head, person.headName, [&head, &person](const std::string&) {
        head.removeAllChildren();
        auto& mask =
            head.add<ui::Mask>(core::ImageSource(person.getHeadName()), core::ImageSource(std::string(kHeadMask)));
        mask.setSize(head.getSize());
    });
    // Comes after the handler is set, so that a head name which changes through it is heard.
    person.checkHeadAndDownload();
    // The profile and the chips are copied into the handler: the references may be to temporaries,
    // as in onGetPlayers, long gone when the row is tapped.
    row.find<ui::Button>("btn_player").setOnClick({row, [id, profile, chips] {
                                                       hall::windowManager().showWindow(
                                                           hall::WindowTag::RoomPlayerInfoPopu,
                                                           {.player = {.id = id,
                                                                       .nick = profile.nick,
                                                                       .chip = chips,
                                                                       .sex = profile.sex,
                                                                       .headUrl = profile.micon,
                                                                       .giftId = profile.giftId},
                                                            .gameId = kDealerGameId,
                                                            .seatId = 1});
                                                   }});
}

void RoomPlayersPopu::initView() {
    closeOnClick("btn_close");
    auto& content = find("view_content");
    const core::Size size = content.getSize();
    auto& list = content.add<ui::ScrollViewEx>(ui::Rect{0, 0, size.width, size.height});
    list.setName("sc_players");
    list.setOnReachBottom({*this, [this] { askForPage(); }});
    core::listen<GetPlayersRsp>(*this, [this](const GetPlayersRsp& reply) { onGetPlayers(reply); });
    core::listen<BroadcastSitDown>(*this, [this](const BroadcastSitDown&) { askAgain(); });
    core::listen<BroadcastStandUp>(*this, [this](const BroadcastStandUp&) { askAgain(); });
    core::listen<DealerGameStarted>(*this, [this](const DealerGameStarted&) { askAgain(); });
    showCount();
    askForPage();
}

// The next page, while the table has more players than the list shows.
void RoomPlayersPopu::askForPage() {
    // One page at a time, or two requests would carry the same start. With 12 of 15 shown it asks
    // from 12, with 15 of 15 it stops; the first request goes out although both counts are still
    // 0.
    if (!m_asked.empty() || (m_shown > 0 && m_shown >= m_total))
        return;
    m_asked.push_back(false);
    table::send(GetPlayersReq{.start = static_cast<wire::Short>(m_shown)});
}

// As many as the list shows, and a page at least.
void RoomPlayersPopu::askAgain() {
    // Unlike askForPage this does not wait for answers on their way; the flag makes onGetPlayers
    // drop the pages that were asked for before it.
    m_asked.push_back(true);
    // With 24 rows shown it asks for 24, so that the refreshed list keeps its length; with 5 it
    // asks for a whole page.
    table::send(
        GetPlayersReq{.start = 0, .count = static_cast<wire::Short>(std::max<int>(m_shown, GetPlayersReq::kPage))});
}

void RoomPlayersPopu::onGetPlayers(const GetPlayersRsp& reply) {
    if (m_asked.empty())
        return;
    const bool fromTheTop = m_asked.front();
    m_asked.pop_front();
    auto& list = find<ui::ScrollView>("sc_players");
    // The old rows go only now that their replacement is here, so the list does not stand empty
    // while the request is out.
    if (fromTheTop) {
        list.removeAllChildren();
        m_shown = 0;
    } else if (std::ranges::find(m_asked, true) != m_asked.end()) {
        return; // a page of a list that is being asked for again
    }
    m_total = std::max(0, reply.total);
    const float width = list.getSize().width;
    for (const ListedPlayer& listed : reply.users) {
        auto row = ui::SceneLoader::load("view/hilo/roomPlayersItem");
        const core::Size cell = row->getSize();
        // The width that the cells leave is shared by the gaps between them and at both edges: 700
        // wide with cells of 200 leaves 100, so four gaps of 25 and columns at 25, 250 and 475.
        const float gap = (width - kColumns * cell.width) / (kColumns + 1);
        const int column = m_shown % kColumns;
        const int line = m_shown / kColumns;
        row->setPos(column * cell.width + (column + 1) * gap, (cell.height + kLineGap) * line + kLineGap / 2);
        row->setName("player_" + std::to_string(m_shown + 1));
        // A player whose info cannot be parsed still gets a row, with an empty profile: skipping
        // him would put `m_shown` behind the server's list, and the next page would start too
        // early.
        showListedPlayer(*row, std::max(0, listed.id), table::Profile::parse(listed.info).value_or(table::Profile{}),
                         std::max<base::Chips>(0, listed.ante), kNickLength);
        list.addChild(std::move(row));
        ++m_shown;
    }
    showCount();
}

// How many sit at the table, the number in a colour of its own between the words.
void RoomPlayersPopu::showCount() {
    auto& line = find("view_count");
    line.removeAllChildren();
    const ToolKit::TextStyle words{kCountSize, base::Color::hex(0xffa8db)};
    const ToolKit::TextStyle count{kCountSize, base::Color::hex(0x366aab)};
    line.addChild(ToolKit::createTexts({{std::string(strings::hilo::PLAY_PLAYERS_COUNT_TIPS1), words},
                                        {ToolKit::skipMoney(m_total), count},
                                        {std::string(strings::hilo::PLAY_PLAYERS_COUNT_TIPS2), words}}))
        .setAlign(core::kAlignCenter);
}

} // namespace hilo
