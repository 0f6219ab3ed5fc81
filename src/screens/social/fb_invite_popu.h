#pragma once

#include "base/chips.h"
#include "base/json.h"
#include "core/events.h"
#include "hall/data/friends.h"
#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ui {
class ScrollViewEx;
}

namespace screens {

/// Earns chips by bringing Facebook friends to the game: the invite tab sends app invitations to the friends that
/// Facebook offers, the recall tab calls back the friends who already play here and have been away. At most 50 go out
/// at once. The friends invited and recalled today are remembered in the settings, per login type.
class FbInvitePopu : public hall::Popup<hall::FbInviteArgs> {
public:
    using Entry = std::shared_ptr<hall::FacebookFriend>;

    static constexpr int kPerLoad = 15;
    static constexpr int kMostAtOnce = 50;
    static constexpr int kColumns = 3;
    static constexpr base::Chips kDefaultRecallReward = 1'000;

    using Popup::Popup;

    /// A day's set as the settings keep it: each member followed by a comma. Recalled ids are runs of digits.
    static std::set<std::string> readSet(std::string_view text, bool digitsOnly);
    static std::string writeSet(const std::set<std::string>& set);

    /// The texts of the task panel: one line per stage and whether the count has reached it.
    struct StageLine {
        std::string text;
        bool reached = false;
    };
    struct Stage {
        int threshold = 0;
        int rewardtype = 0;
        base::Chips rewardNum = 0;
    };
    static std::vector<StageLine> stageLines(const std::vector<Stage>& stages, int inviteNum);

private:
    /// What the two tabs share: a grid of friends to tick, a page at a time, and the count of those ticked.
    struct Tab {
        const char* view = nullptr;
        const char* listHolder = nullptr;
        std::vector<Entry> entries;
        bool selectAll = false;
        int built = 0;
        base::Chips reward = 0;
        ui::ScrollViewEx* list = nullptr;
    };

    void initView(const hall::FbInviteArgs& args) override;
    void dtor() override;
    bool onKeyBack() override;

    void initTabs();
    void selectTab(int tab);
    void initInviteView();
    void initCallbackView();
    void initTaskPanel();

    void onCall(const core::Event::Call& call);
    void onGetFbFriendCallback(const std::optional<base::Json>& answer);
    void onSendRecallSuccess();
    void onGetFbCallbackReward(const base::Json& data);
    void onGetFbCallbackList(const base::Json& data);
    void onGetInviteTaskProgress(const base::Json& data);
    void onGetInviteFriendNum(const base::Json& data);

    void rebuild(Tab& tab);
    void loadPage(Tab& tab);
    core::Owned<core::DrawingBase> makeEntry(Tab& tab, const Entry& entry);
    void toggleSelectAll(Tab& tab);
    void showCount(Tab& tab);
    std::vector<Entry> chosen(const Tab& tab) const;
    void send(Tab& tab, std::string_view action);

    void showTaskPanel();
    void hideTaskPanel();
    bool taskPanelShown();

    Tab m_invite{.view = "view_invite", .listHolder = "view_friends"};
    Tab m_callback{.view = "view_callback", .listHolder = "view_callbackList"};
    bool m_isGuest = false;
    bool m_firstInvitePopuShow = false;
    std::set<std::string> m_hasInviteIds;
    std::set<std::string> m_hasCallbackIds;
    std::optional<std::vector<Stage>> m_inviteTaskData;
    int m_inviteNum = 0;
    std::vector<Entry> m_recalled; ///< the friends of the last recall, until it is reported sent
};

} // namespace screens
