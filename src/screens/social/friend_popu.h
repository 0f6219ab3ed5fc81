#pragma once

#include "hall/data/friends.h"
#include "hall/net/web_answer.h"
#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"
#include "screens/kit/paged_list.h"
#include "screens/kit/tab_strip.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class ScrollViewEx;
}

namespace screens {

/// The friend centre: friends, their applications, the chips they sent and the search for new ones. Each list is
/// asked for once an opening, the first time its tab is chosen, and drawn ten rows at a time.
///
/// A row changes as soon as it is tapped; a refused chips gift or refusal puts it back. Answers of the same command
/// never replace each other here, so two quick taps in two rows are both seen through.
class FriendPopu : public hall::Popup<hall::FriendArgs> {
public:
    using Entry = std::shared_ptr<hall::FriendData>;
    using Entries = std::vector<Entry>;

    static constexpr int kPerLoad = 10;
    static constexpr int kMostFriends = 200;
    /// The server keeps its friends apart from any one game's.
    static constexpr int kFriendsGameId = 1002;

    using Popup::Popup;

    /// Who comes first: a friend who asked for help, then one at a table, then one who may be sent chips.
    static bool listedBefore(const hall::FriendData& a, const hall::FriendData& b);

    /// The second line of a row: the last login, or the game being played.
    static std::string getNameByGameId(int gameid, base::UnixTime time, const std::string& gameName);

private:
    enum Tab { kFriends = 1, kApply, kGift, kAddFriend };

    struct GotData {
        core::Property<int> got{0};
        core::Property<int> max{0};
    };

    /// A row changed before its request was answered, and how to put it back.
    struct Pending {
        std::weak_ptr<hall::FriendData> entry;
        int canSendMoney = 0;
        int bankrupt = 0;
        bool gift = false;
    };

    void initView(const hall::FriendArgs& args) override;
    void onShowEnd() override;
    void dtor() override;

    void initTabs();
    void initLists();
    void initGiftTab();
    void initAddFriendTab();
    void bindBadges();
    void selectTab(int tab);
    void routeAnswers();

    core::Owned<core::DrawingBase> makeFriendRow(const Entry& entry);
    core::Owned<core::DrawingBase> makeApplyRow(const Entry& entry);
    core::Owned<core::DrawingBase> makeGiftRow(const Entry& entry);
    core::Owned<core::DrawingBase> makeSearchRow(const Entry& entry);
    void wirePerson(core::DrawingBase& row, const Entry& entry, hall::ProfileOrigin from);
    void bindVisible(core::DrawingBase& row, const Entry& entry, PagedList& list, std::optional<Entries>& entries);

    void follow(const hall::FriendData& entry);
    void sendChips(const Entry& entry);
    void sendBack(const Entry& entry);
    void fetchGifts(const base::Json& gifts);
    void addFriend();
    void search();
    void openCard(const Entry& entry, hall::ProfileOrigin from);
    void openFbInvite();

    void onFriend(const base::Json& data);
    void onApply(const base::Json& data);
    void onAccept(const hall::WebAnswer& answer);
    void onRefuse(const hall::WebAnswer& answer);
    void onSendGift(const hall::WebAnswer& answer);
    void onDelete(const base::Json& data);
    void onGift(const base::Json& data);
    void onFetchGift(const hall::WebAnswer& answer);
    void onSearchFriend(const hall::WebAnswer& answer);
    void onAddFriend(const hall::WebAnswer& answer);

    void showEmpty(const std::optional<Entries>& entries, const char* tabView);
    void showGotData();
    /// The oldest unanswered change of this command for this player, taken out of the waiting ones.
    std::optional<Pending> takePending(hall::WebCommand command, const hall::WebAnswer& answer);

    std::optional<hall::FriendPage> m_jumpTo;
    TabStrip m_tabs;
    std::optional<Entries> m_friends, m_applies, m_gifts;
    std::optional<PagedList> m_friendRows, m_applyRows, m_giftRows;
    Entry m_found;
    GotData m_gotData;
    std::shared_ptr<hall::PlayerInfoCache> m_cache = std::make_shared<hall::PlayerInfoCache>();
    std::multimap<std::pair<hall::WebCommand, int>, Pending> m_pending;
    int m_following = 0;                          ///< the friend to follow once the rooms of the game have come
    std::multimap<std::string, int> m_fetchOrder; ///< the unanswered collects, by their gifts, and when each was sent
    int m_fetchesSent = 0;
    int m_newestTotal = 0; ///< the collect whose chip total is shown
};

} // namespace screens
