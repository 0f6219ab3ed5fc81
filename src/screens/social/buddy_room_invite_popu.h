#pragma once

#include "core/object.h"
#include "hall/data/friends.h"
#include "hall/net/web_answer.h"
#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"

#include <map>
#include <memory>
#include <vector>

namespace screens {

/// Invites the online friends into the private room the player sits in, one at a time, or anyone through Messenger.
/// The server decides how long a friend must wait between two invitations; each row counts that time down.
class BuddyRoomInvitePopu : public hall::Popup<hall::BuddyRoomInviteArgs> {
public:
    using Buddy = std::shared_ptr<hall::BuddyData>;

    using Popup::Popup;

    /// The online friends of a list answer, those who may be invited first, then those in the hall before those at a
    /// game.
    static std::vector<Buddy> readOnline(const base::Json& records);

private:
    void initView(const hall::BuddyRoomInviteArgs& args) override;
    void onShowEnd() override;

    void initInviteList();
    core::Owned<core::DrawingBase> makeRow(const Buddy& buddy);
    void bindInvite(core::DrawingBase& row, const Buddy& buddy);
    void bindCountdown(core::DrawingBase& row, const Buddy& buddy);
    void inviteByMessenger();

    void onGetBuddyOnlineList(const base::Json& data);
    void onSendBuddyRoomInvite(const hall::WebAnswer& answer);

    hall::BuddyRoomInviteArgs m_args;
    std::vector<Buddy> m_buddyList;
    std::map<int, Buddy> m_buddyListById;
    std::map<int, core::Timer> m_countdowns; ///< of the rows whose friend must still wait
};

} // namespace screens
