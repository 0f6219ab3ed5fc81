#pragma once

#include "hall/data/friends.h"
#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"

#include <map>
#include <memory>

namespace screens {

/// The card of a player from one of the friends popup's lists: profile, level, worn gift and results per game, with
/// one action that suits the list it was opened from. A player's profile is fetched once while the friends popup
/// lives; the answers to the action go to that popup.
class FriendInfoPopu : public hall::Popup<hall::FriendInfoArgs> {
public:
    using Popup::Popup;

private:
    void initView(const hall::FriendInfoArgs& args) override;

    std::shared_ptr<hall::PlayerInfoData> findOrMakeRecord();
    void initViewAfterGetData();
    void setUpAction();
    void addGameRows();
    void refreshGameInfo();
    void setUserLevel(int level, std::int64_t exp);
    void onOtherFromFriend(const base::Json& data);

    hall::FriendInfoArgs m_args;
    std::shared_ptr<hall::PlayerInfoData> m_record;
    std::map<int, core::Weak<core::DrawingBase>> m_gameRows;
};

} // namespace screens
