/*
 * Shows one player's card by binding its widgets to a PlayerInfoData record, which comes from a
 * cache that the opener passes in or is made from the list entry while the profile is requested.
 * The answer to that request fills the same record, and the bound chips, portrait, gift and game
 * rows then redraw themselves. The record must exist before the view is set up, because the action
 * button, the rows and the observers all read it. The action button sends its command and closes
 * the card without waiting for the answer.
 */
#include "screens/social/friend_info_popu.h"

#include "common/toolkit_nodes.h"
#include "core/event_dispatcher.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/messages.h"
#include "hall/net/web_answer.h"
#include "hall/shell/app.h"
#include "hall/shell/window_manager.h"
#include "screens/kit/friend_request.h"
#include "screens/kit/game_stats.h"
#include "screens/kit/portrait.h"
#include "screens/lobby/lobby_controller.h"
#include "screens/social/friend_popu.h"
#include "strings/friends.h"
#include "ui/button.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace screens {

using namespace hall;

namespace {

// Gives every known game with a positive id a blank result. addGameRows makes a row only for ids
// found in the results, so without these blanks a new card would have no rows for the answer to
// fill.
PlayerInfoData::ResultsByGame emptyResults() {
    PlayerInfoData::ResultsByGame results;
    for (const int id : app().getGameIds()) {
        if (id > 0)
            results[id] = {};
    }
    return results;
}

} // namespace

void FriendInfoPopu::initView(const FriendInfoArgs& args) {
    m_args = args;
    closeOnClick("btn_close");
    // Everything below dereferences playerInfo, so a card without it closes before a handler or
    // observer is set up.
    if (!m_args.playerInfo) {
        dismiss({.direct = true});
        return;
    }
    // The handlers stand before findOrMakeRecord sends the request that the first of them answers.
    onGoodAnswer(*this, WebCommand::GET_OTHER_FORM_FRIEND, [this](const base::Json& data) { onOtherFromFriend(data); });
    core::listen<message::giftSendBroadcast>(*this, [this](const message::giftSendBroadcast& gift) {
        if (std::ranges::find(gift.receiver, m_record->getId()) == gift.receiver.end())
            return;
        // The gift goes to the record, which this card draws, and to the list entry, which the
        // opener shares with the card. The two are separate objects, and setting one does not
        // change the other.
        m_record->setGiftId(GiftId{gift.giftType, gift.giftId});
        m_args.playerInfo->setGiftId(GiftId{gift.giftType, gift.giftId});
    });
    m_record = findOrMakeRecord();
    // The action follows the list that the card is opened from this time: a friend accepted a moment ago is a friend.
    m_record->setFrom(m_args.from);
    initViewAfterGetData();
    onClick("btn_gift", [this] {
        const int id = m_record->getId();
        windowManager().showWindow(
            WindowTag::GiftStorePopu,
            {.from = GiftStoreFrom::otherInfo, .sendId = {id}, .broadcastId = {MyUserData().getId(), id}});
    });
}

// Looks the player up by id in the cache and sends the request only on a miss. The new record
// starts with what the list entry knows, so the card has a name, chips and level to show before
// the answer comes.
std::shared_ptr<PlayerInfoData> FriendInfoPopu::findOrMakeRecord() {
    const auto cache = m_args.cache.lock();
    const FriendData& entry = *m_args.playerInfo;
    if (cache) {
        const auto found =
            std::ranges::find_if(*cache, [&](const auto& each) { return each->getId() == entry.getId(); });
        if (found != cache->end())
            return *found;
    }
    httpModule().execute(WebCommand::GET_OTHER_FORM_FRIEND,
                         {{"fid", entry.getId()}, {"gameid", FriendPopu::kFriendsGameId}});
    auto record = std::make_shared<PlayerInfoData>();
    record->setId(entry.getId());
    record->setName(entry.getName());
    record->setMoney(entry.getMoney());
    record->setExp(entry.getExp());
    record->setLevel(entry.getLevel());
    record->setSex(entry.getSex());
    record->setHeadUrl(entry.getHeadUrl());
    record->setGiftId(entry.getGiftId());
    record->setWinRate(emptyResults());
    // The cache shares the record with the card, so a later answer fills the object that the card
    // is bound to. When the cache is already gone, the record lives with this card alone and
    // onOtherFromFriend updates it directly.
    if (cache)
        cache->push_back(record);
    return record;
}

void FriendInfoPopu::initViewAfterGetData() {
    setUpAction();
    addGameRows();

    auto& coin = find<ui::Text>("text_coin");
    UIEx::bind(coin, m_record->money, [&coin](base::Chips now, base::Chips) { coin.setText(std::to_string(now)); });
    // The answer replaces the results after the rows are built, so the rows are refilled on each
    // change. The call to refreshGameInfo further down does the first fill.
    UIEx::bind(
        find("sv_game"), m_record->winRate,
        [this](const PlayerInfoData::ResultsByGame&, const PlayerInfoData::ResultsByGame&) { refreshGameInfo(); });
    auto& portrait = find("view_portrait");
    UIEx::follow(portrait, m_record->headName, [&portrait](const std::string& file) { showPortrait(portrait, file); });
    auto& gift = find<ui::Button>("btn_gift");
    UIEx::follow(gift, m_record->giftId, [&gift](const std::optional<GiftId>& worn) {
        // No worn gift and a gift that findGift does not return both end in the default icon.
        const auto item = worn ? MyUserData().findGift(*worn) : nullptr;
        gift.setFile(item ? core::ImageSource(item->getImgName()) : core::ImageSource("gift/icon_gift.png"));
    });
    refreshGameInfo();

    find("img_male").setVisible(m_record->getSex() == Sex::Male);
    find("img_female").setVisible(m_record->getSex() != Sex::Male);
    auto& nick = find<ui::Text>("text_nick");
    ToolKit::formatTextLength(m_record->getName(), nick, nick.getSize().width);
    find<ui::Text>("text_uid").setText(fmt::format("ID: {}", m_record->getId()));
    coin.setText(std::to_string(m_record->getMoney()));
    setUserLevel(m_record->getLevel(), m_record->getExp());
}

// Picks the caption, colour and command by the list that the card was opened from. A player from
// the gifts list is treated as a friend and gets the delete action, and with None the button stays
// as the layout has it. The id is copied into the closures, so they do not depend on a later state
// of the record.
void FriendInfoPopu::setUpAction() {
    auto& button = find<ui::Button>("btn_dosomething");
    auto& caption = button.find<ui::Text>("text_button");
    const int id = m_record->getId();
    const auto green = [&button] { button.setFile(core::atlas("pintu/popu")["popu.public.btn_green.png"]); };
    switch (m_record->getFrom()) {
    case ProfileOrigin::Friend:
    case ProfileOrigin::Gift:
        caption.setText(STR_FRIEND_DELETE);
        button.setOnClick({button, [this, id] {
                               httpModule().execute(WebCommand::FRIEND_DELETE, {{"fid", id}});
                               dismiss();
                           }});
        break;
    case ProfileOrigin::Apply:
        caption.setText(STR_FRIEND_APPLY_ACCEPT);
        green();
        button.setOnClick(
            {button, [this, id] {
                 httpModule().execute(WebCommand::FRIEND_ACCEPT, {{"fid", id}, {"isagree", 1}}, Earlier::Keep);
                 dismiss();
             }});
        break;
    case ProfileOrigin::Search:
        caption.setText(STR_FRIEND_ADD);
        green();
        button.setOnClick({button, [this, id] {
                               httpModule().execute(WebCommand::ADD_FRIEND,
                                                    {{"isroom", 0}, {"fid", id}, {"content", friendRequestContent()}});
                               dismiss();
                           }});
        break;
    case ProfileOrigin::None:
        break;
    }
}

void FriendInfoPopu::addGameRows() {
    auto& list = find<ui::ScrollView>("sv_game");
    list.removeAllChildren();
    const auto& results = m_record->getWinRate();
    for (const int id : app().getGameIds()) {
        // A row needs both a result entry and a game that the app can return. An id with just one
        // of the two is passed over.
        if (!results.contains(id) || !app().getGame(id))
            continue;
        auto& row = addGameStatRow(list, id);
        m_gameRows[id] = &row;
        row.find<ui::Button>("btn_detail").setOnClick({row, [&list, &row] { toggleGameStatRow(list, row); }});
    }
    if (!list.getChildren().empty())
        addClosedGamesNote(list);
}

// Refills the rows in place and never adds one. A row that no longer exists is skipped through its
// weak pointer, and a game missing from the new results keeps the figures it showed before.
void FriendInfoPopu::refreshGameInfo() {
    const auto& results = m_record->getWinRate();
    for (const auto& [id, row] : m_gameRows) {
        const auto found = results.find(id);
        if (row && found != results.end())
            fillGameStats(*row, found->second.winTimes, found->second.loseTimes, found->second.maxWinMoney);
    }
}

void FriendInfoPopu::setUserLevel(int level, std::int64_t exp) {
    find<ui::Text>("level_text").setText(fmt::format("Lv.{}", level));
    const int percent = levelPercent(level, exp);
    find<ui::Text>("level_percent").setText(fmt::format("{}%", percent));
    const core::Size track = find("level_bg").getSize();
    fillLevelBar(find("level_progress"), track.height, track.width, percent);
}

void FriendInfoPopu::onOtherFromFriend(const base::Json& data) {
    // A late answer about somebody else belongs to that player's record, whichever card is open now.
    const int id = data["mid"].asInt();
    if (const auto cache = m_args.cache.lock()) {
        for (const auto& record : *cache) {
            if (record->getId() == id)
                record->init(data);
        }
    } else if (m_record->getId() == id) {
        m_record->init(data);
    }
    // The list entry takes the fetched chips too, which brings the opener's row up to date. The id
    // check keeps an answer about another player from writing this record's chips there.
    if (m_args.playerInfo->getId() == id)
        m_args.playerInfo->setMoney(m_record->getMoney());
}

} // namespace screens
