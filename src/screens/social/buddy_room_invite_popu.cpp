/*
 * Shows the online friends as rows that watch their models, and turns a click on a row into an
 * invitation request. The list is requested once the popup has finished opening; its answer fills
 * a vector for the row order and a map for lookup by id, both sharing the same friend objects. A
 * click sends the request and disables its button, no more. The answer finds the friend through
 * the map and changes the model, and the row's observers do the rest: they swap the button for a
 * countdown and bring the button back when the time is up.
 */
#include "screens/social/buddy_room_invite_popu.h"

#include "common/image_number.h"
#include "common/toolkit_nodes.h"
#include "hall/bridge/native_event.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/shell/app.h"
#include "hall/shell/window_manager.h"
#include "screens/kit/portrait.h"
#include "screens/kit/scroll_cue.h"
#include "strings/invitations.h"
#include "ui/button.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace screens {

using namespace hall;
using namespace std::chrono_literals;

namespace {

/// The answer that says the invitation went out.
constexpr int kInvitationSent = 2;

} // namespace

std::vector<BuddyRoomInvitePopu::Buddy> BuddyRoomInvitePopu::readOnline(const base::Json& records) {
    std::vector<Buddy> buddies;
    for (const base::Json& record : records.items()) {
        // Only a JSON number equal to 1 counts as online: a record whose flag is missing, is the
        // text "1" or is the number 2 is left out.
        const base::Json& online = record["isOnline"];
        if (online.isNumber() && online.asInt() == 1)
            buddies.push_back(makeModel<BuddyData>(record));
    }
    // Higher invite values come first, then lower game ids. Friends with (invite, game) of (1, 5),
    // (0, 0), (1, 0) end up as (1, 0), (1, 5), (0, 0). The sort is stable, so friends equal in
    // both keep the server's order.
    std::ranges::stable_sort(buddies, [](const Buddy& a, const Buddy& b) {
        if (a->getInvite() != b->getInvite())
            return a->getInvite() > b->getInvite();
        return a->getGameId() < b->getGameId();
    });
    return buddies;
}

void BuddyRoomInvitePopu::initView(const BuddyRoomInviteArgs& args) {
    m_args = args;
    closeOnClick("btn_close");
    find<ui::Text>("btn_inviteFB/text_button").setText(STR_BUDDY_INVITE_FB);
    onClick("btn_inviteFB", [this] { inviteByMessenger(); });
    onGoodAnswer(*this, WebCommand::GET_BUDDY_ONLINE_LIST,
                 [this](const base::Json& data) { onGetBuddyOnlineList(data); });
    // Unlike the list handler, this one is also handed failed answers and has to test ok() itself.
    onAnswer(*this, WebCommand::SEND_BUDDY_ROOM_INVITE,
             [this](const WebAnswer& answer) { onSendBuddyRoomInvite(answer); });
}

void BuddyRoomInvitePopu::onShowEnd() {
    execHttpCmd(WebCommand::GET_BUDDY_ONLINE_LIST);
    Popup::onShowEnd();
}

void BuddyRoomInvitePopu::onGetBuddyOnlineList(const base::Json& data) {
    m_buddyList = readOnline(data);
    // Ids of an earlier answer must go, or an invitation answer could still find a friend who no
    // longer has a row.
    m_buddyListById.clear();
    for (const Buddy& buddy : m_buddyList)
        m_buddyListById[buddy->getId()] = buddy;
    initInviteList();
}

void BuddyRoomInvitePopu::initInviteList() {
    auto& list = find<ui::ScrollViewEx>("sv_buddyList");
    list.removeAllChildren();
    // The timers go together with the rows they tick for. An entry left behind would make
    // bindCountdown believe that the friend's new row is already counting, and its number would
    // stand still.
    m_countdowns.clear();
    auto& empty = find("view_text");
    empty.setVisible(m_buddyList.empty());
    if (m_buddyList.empty()) {
        find<ui::Text>("text_noData").setText(STR_BUDDY_NO_FRIEND_ONLINE);
        return;
    }
    // Rows are stacked by their own heights: three rows of 80 stand at 0, 80 and 160, and the view
    // length becomes 240.
    float y = 0;
    for (const Buddy& buddy : m_buddyList) {
        auto row = makeRow(buddy);
        row->setAlign(core::kAlignTopLeft);
        row->setPos(0, y);
        y += row->getSize().height;
        list.addChild(std::move(row));
    }
    list.setViewLength(y);
    // The frame ends on a whole row, and a chevron says that more friends lie below.
    addScrollCue(list);
}

core::Owned<core::DrawingBase> BuddyRoomInvitePopu::makeRow(const Buddy& buddy) {
    auto row = ui::SceneLoader::load(common::hallLayout("buddyInviteItem"));
    row->setName(fmt::format("buddy_{}", buddy->getId()));
    core::DrawingBase& item = *row;
    // The model's fields hold these observers, so they keep no share of the model.
    BuddyData* const person = buddy.get();
    auto& head = item.find("view_head");
    UIEx::follow(head, buddy->headName, [&head, person](const std::string& file) {
        showPortrait(head, file, {}, core::atlas("pintu/popu")["popu.public.head_mask.png"]);
        person->checkHeadAndDownload();
    });
    item.find("img_male").setVisible(buddy->getSex() == Sex::Male);
    item.find("img_female").setVisible(buddy->getSex() != Sex::Male);
    ToolKit::formatTextLength(buddy->getName(), item.find<ui::Text>("text_name"),
                              item.find<ui::Text>("text_name").getSize().width);
    item.find<ui::Text>("text_money").setText(std::to_string(buddy->getMoney()));
    auto& roomInfo = item.find<ui::Text>("text_roomInfo");
    // Game id 0 means that the friend is in the hall, so there is no game to name.
    roomInfo.setVisible(buddy->getGameId() != 0);
    roomInfo.setText(buddy->getGameName());
    // The game stands on a plate of its own, as a state of the row rather than a loose word; a game that the list
    // leaves unnamed gets no empty plate.
    item.find("img_roomInfo").setVisible(roomInfo.getVisible() && !buddy->getGameName().empty());
    bindInvite(item, buddy);
    bindCountdown(item, buddy);

    auto& button = item.find<ui::Button>("btn_invite");
    button.setOnClick({button, [this, person, &button] {
                           httpModule().execute(WebCommand::SEND_BUDDY_ROOM_INVITE,
                                                {{"fid", person->getId()},
                                                 {"expand", {{"gameId", m_args.gameId}, {"code", m_args.showTid}}}},
                                                Earlier::Keep);
                           // Stops a second click from sending the same invitation while the
                           // answer is on its way. The observer in bindInvite enables the button
                           // again when the invite value is next reported.
                           button.setEnable(false);
                       }});
    return row;
}

void BuddyRoomInvitePopu::bindInvite(core::DrawingBase& row, const Buddy& buddy) {
    // Game and room must both match, since the room number alone is not compared across games. The
    // result is fixed when the row is built; a friend already in this room gets a note for good
    // instead of a button.
    const bool here = buddy->getGameId() == m_args.gameId && buddy->getRoomId() == m_args.showTid;
    auto& button = row.find<ui::Button>("btn_invite");
    auto& tips = row.find<ui::Text>("text_tips");
    UIEx::follow(button, buddy->invite, [&button, &tips, here](int invite) {
        if (here) {
            tips.setText(STR_BUDDY_SAME_ROOM);
            tips.setVisible(true);
            button.setVisible(false);
            return;
        }
        // Undoes the disabling done by the click. After a successful invitation the button is
        // hidden at this point, and it must be usable when the countdown makes it visible again.
        button.setEnable(true);
        button.setVisible(invite == BuddyData::kInvitable);
    });
}

void BuddyRoomInvitePopu::bindCountdown(core::DrawingBase& row, const Buddy& buddy) {
    BuddyData* const person = buddy.get();
    auto& timer = row.find("view_timer");
    UIEx::follow(timer, buddy->leftTime, [this, &row, &timer, person](int left) {
        const int id = person->getId();
        row.find("view_noTimer").setVisible(left <= 0);
        timer.setVisible(left > 0);
        if (left <= 0) {
            m_countdowns.erase(id);
            // The end of the wait is written to the model rather than to the button, so the
            // observer in bindInvite is what shows the button again.
            person->setInvite(BuddyData::kInvitable);
            return;
        }
        timer.removeAllChildren();
        auto& digits = timer.add<common::ImageNumber>(common::digitsOf("pintu/expNumber"));
        digits.setNumber(std::to_string(left));
        digits.setAlign(core::kAlignCenter);
        // This observer runs again after each tick, as the timer itself changes leftTime. Without
        // the check every second would start another timer. A wait of 3 is shown as 3, 2, 1, and
        // at 0 the branch above drops the timer.
        if (!m_countdowns.contains(id))
            m_countdowns[id] = row.every(1s, [person] { person->setLeftTime(std::max(0, person->getLeftTime() - 1)); });
    });
}

void BuddyRoomInvitePopu::onSendBuddyRoomInvite(const WebAnswer& answer) {
    if (!answer.ok() || answer.data()["status"].asInt() != kInvitationSent)
        return;
    const auto found = m_buddyListById.find(answer.data()["fid"].asInt());
    if (found == m_buddyListById.end())
        return;
    // The invite value goes first: a wait of zero or less makes the countdown observer write
    // kInvitable, and setting 0 afterwards would overwrite that.
    found->second->setInvite(0);
    found->second->setLeftTime(answer.data()["canInviteTime"].asInt());
}

void BuddyRoomInvitePopu::inviteByMessenger() {
    // Copied because the popup is dismissed before the values are used; nothing after dismiss()
    // reads a member.
    const BuddyRoomInviteArgs args = m_args;
    dismiss({.direct = true});
    if (nativeEvent().isMessengerExist() == 1) {
        app().postFrontStaticstics("openMessenger");
        nativeEvent().shareToMessenger(MyUserData().getNick(), args.gameId, args.showTid);
    } else {
        windowManager().showWindow(WindowTag::FbInvitePopu, FbInviteArgs{});
    }
}

} // namespace screens
