/*
 * Lets the player choose Facebook friends on two tabs, one to invite new players and one to recall
 * old ones, and hands the chosen ids to the native side. Both tabs run through the same code,
 * which is given a Tab and tells them apart by its address, so it must be passed the member itself
 * and not a copy. Lists come from a copy kept in the user data or from a request, and rebuild()
 * puts them on screen page by page. Friends already dealt with are remembered in two sets, read
 * from the settings on opening and written back in dtor(). A separate panel shows the reward
 * stages against the number of friends invited.
 */
#include "screens/social/fb_invite_popu.h"

#include "common/image_number.h"
#include "common/toolkit.h"
#include "common/toolkit_nodes.h"
#include "core/event_dispatcher.h"
#include "core/runtime.h"
#include "effects/alarm_tip.h"
#include "engine/engine.h"
#include "hall/bridge/native_event.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/php_manager.h"
#include "phone/native_protocol.h"
#include "screens/kit/portrait.h"
#include "screens/kit/scroll_cue.h"
#include "strings/common.h"
#include "strings/invitations.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <fmt/format.h>

#include <algorithm>

namespace screens {

using namespace hall;
using namespace std::chrono_literals;
using base::Json;

namespace {

// Tabs count from 1, so the arrays of view names are indexed with tab - 1.
enum { kInviteTab = 1, kCallbackTab };

constexpr int kStagesBeforeTheLast = 3; ///< STR_INVITE_SUCCESS_REWARD's index of the open-ended stage, from 1
constexpr int kDefaultTopReward = 3;
constexpr int kNickOnIos = 8;
constexpr int kNickElsewhere = 12;
constexpr float kRecallNickWidth = 90;
constexpr float kCellWidth = 250;
constexpr float kCellHeight = 88;
constexpr float kFrameOverHead = 214.0F / 180; ///< the gold frame around a head, as the hall's portraits wear it
constexpr float kStageGap = 10;
constexpr base::Color kReached{0xD8, 0xD8, 0x00};
constexpr base::Color kNotReached{0xff, 0xff, 0xff};
constexpr auto kFold = 500ms;
// Unfolding and folding share this slot, so removing it clears whichever scale the panel was last
// given.
constexpr int kFoldSlot = 1;
constexpr int kTaskLevel = 10; ///< above the pages and the tabs

core::ImageSource friendFrame(std::string_view name) {
    return core::atlas("pintu/friend")[name];
}

} // namespace

// Reads the comma-terminated form that writeSet produces. A member enters the set when its comma
// is met, so text after the last comma is not taken, and empty members are skipped.
std::set<std::string> FbInvitePopu::readSet(std::string_view text, bool digitsOnly) {
    std::set<std::string> set;
    std::string run;
    for (const char c : text) {
        if (c == ',') {
            if (!run.empty())
                set.insert(run);
            run.clear();
        } else if (!digitsOnly || (c >= '0' && c <= '9')) {
            run.push_back(c);
        } else {
            // With digitsOnly, a foreign character discards what was gathered before it, not the
            // whole member: "12a3," yields "3".
            run.clear();
        }
    }
    return set;
}

// The comma follows the last member too, because readSet needs it to close the run: {"12", "45"}
// becomes "12,45,".
std::string FbInvitePopu::writeSet(const std::set<std::string>& set) {
    std::string text;
    for (const std::string& member : set)
        text += member + ',';
    return text;
}

// Each stage is worded as a range that starts one above the previous threshold. With thresholds 5,
// 10 and 20 the ranges are 1 to 5, 6 to 10, and 11 upwards; the last stage is open-ended, so its
// own threshold of 20 is not used. At 10 invitations the first two are reached, and at 11 the last
// one as well.
std::vector<FbInvitePopu::StageLine> FbInvitePopu::stageLines(const std::vector<Stage>& stages, int inviteNum) {
    const auto texts = STR_INVITE_SUCCESS_REWARD.texts();
    std::vector<StageLine> lines;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const Stage& stage = stages[i];
        const int previous = i == 0 ? 0 : stages[i - 1].threshold;
        const bool last = i + 1 == stages.size();
        const int index = last ? kStagesBeforeTheLast : stage.rewardtype;
        // The index counts from 1 and, except for the last stage, comes from the server, so it is
        // checked against both ends; one out of range gives an empty pattern instead of reading
        // past the texts.
        const std::string_view pattern =
            index >= 1 && std::cmp_less_equal(index, texts.size()) ? std::string_view(texts[index - 1]) : "";
        if (last)
            lines.push_back({common::format(pattern, {previous + 1, stage.rewardNum}), inviteNum > previous});
        else
            lines.push_back({common::format(pattern, {previous + 1, stage.threshold, stage.rewardNum}),
                             stage.threshold <= inviteNum});
    }
    return lines;
}

void FbInvitePopu::initView(const FbInviteArgs& args) {
    m_isGuest = MyUserData().getUserType() == common::UserType::Visitor;
    const GameSetting& settings = gameSetting();
    // The sets must be read before the tabs are set up, since initInviteView may filter a kept
    // friend list against them at once. Guests and Facebook users have separate sets. Invitations
    // are remembered by picture address and so are read as free text, recalls by numeric id.
    m_hasInviteIds = readSet(m_isGuest ? settings.getInviteIdGuest() : settings.getInviteIdFb(), false);
    m_hasCallbackIds = readSet(m_isGuest ? settings.getCallbackIdGuest() : settings.getCallbackIdFb(), true);
    core::listen<core::Event::Call>(*this, [this](const core::Event::Call& call) { onCall(call); });
    onGoodAnswer(*this, WebCommand::GET_FB_CALLBACK_REWARD_CFG,
                 [this](const Json& data) { onGetFbCallbackReward(data); });
    onGoodAnswer(*this, WebCommand::GET_FB_CALLBACK_LIST, [this](const Json& data) { onGetFbCallbackList(data); });
    onGoodAnswer(*this, WebCommand::GET_INVITE_TASK_PROGRESS,
                 [this](const Json& data) { onGetInviteTaskProgress(data); });
    onGoodAnswer(*this, WebCommand::GET_CASH_TASK_FRIEND, [this](const Json& data) { onGetInviteFriendNum(data); });

    auto& close = find<ui::Button>("btn_close");
    close.setOnClick({close, [this] { dismiss({.style = WindowStyle::POPUP}); }});
    initInviteView();
    initCallbackView();
    initTabs();
    httpModule().execute(WebCommand::GET_FB_CALLBACK_REWARD_CFG);
    // Comes after initTabs, which selects the invite tab and would otherwise override the page
    // asked for.
    if (args.to == FbInvitePage::Recall)
        selectTab(kCallbackTab);
}

void FbInvitePopu::initTabs() {
    constexpr const char* kHeaders[] = {"view_btnInvite", "view_btnCallback"};
    for (int tab = kInviteTab; tab <= kCallbackTab; ++tab) {
        auto& unselected = find(kHeaders[tab - 1]).find<ui::Button>("btn_unselect");
        unselected.setOnClick({unselected, [this, tab] { selectTab(tab); }});
    }
    selectTab(kInviteTab);
}

void FbInvitePopu::selectTab(int tab) {
    constexpr const char* kHeaders[] = {"view_btnInvite", "view_btnCallback"};
    constexpr const char* kPages[] = {"view_invite", "view_callback"};
    for (int each = kInviteTab; each <= kCallbackTab; ++each) {
        auto& header = find(kHeaders[each - 1]);
        header.find("btn_select").setVisible(each == tab);
        header.find("btn_unselect").setVisible(each != tab);
        find(kPages[each - 1]).setVisible(each == tab);
    }
}

// The invite tab.

void FbInvitePopu::initInviteView() {
    m_invite.reward = MyUserData().getInvitemoney();
    auto& page = find(m_invite.view);
    page.find<ui::Text>("btn_selectAll/text_select").setText(STR_SELECT_ALL);
    page.find("invite_tip1").setVisible(false);
    page.find("invite_tip2").setVisible(false);
    page.find<ui::Text>("text_tip1").setText(STR_INVITE_TIP1);
    page.find<ui::Text>("text_tip2").setText(STR_INVITE_TIP2(ToolKit::skipMoney(kDefaultTopReward)));
    page.find<ui::Text>("text_tip").setText(STR_NO_INVITE_FRIEND);
    auto& selectAll = page.find<ui::Button>("btn_selectAll");
    selectAll.setOnClick({selectAll, [this] { toggleSelectAll(m_invite); }});
    auto& invite = page.find<ui::Button>("btn_invite");
    invite.setOnClick({invite, [this] { send(m_invite, "invite"); }});
    initTaskPanel();

    // A kept list takes the same path as a fresh one, through the handler of the native answer, so
    // filtering and preselection are alike for both.
    if (const auto& kept = MyUserData().getInviteFriend(); kept)
        onGetFbFriendCallback(friendsJson(*kept));
    else
        nativeEvent().getFbFriend();
    httpModule().execute(WebCommand::GET_INVITE_TASK_PROGRESS, {}, Earlier::Keep);
}

void FbInvitePopu::onCall(const core::Event::Call& call) {
    if (call.key == phone::kGetFbFriend)
        onGetFbFriendCallback(call.data);
    else if (call.key == "sendFBRecallSuccess")
        onSendRecallSuccess();
}

void FbInvitePopu::onGetFbFriendCallback(const std::optional<Json>& answer) {
    // A missing status reads as 0, which lets a plain list through; an answer that carries an
    // error status or is not an array is refused.
    if (!answer || (*answer)["status"].asInt(0) != 0 || !answer->isArray()) {
        effects::AlarmTip::play(STR_GET_INVITED_FRIEND_ERR);
        // The page says that nobody is listed and its buttons rest, as for an empty list.
        rebuild(m_invite);
        return;
    }
    m_invite.entries.clear();
    // Counts the friends not flagged as invited, including those hidden further down because of
    // the remembered set. It limits the preselection to the first kMostAtOnce of them.
    int unmarked = 0;
    for (const Json& record : answer->items()) {
        const std::string picture = record["picture"]["data"]["url"].asText();
        // A friend without a picture is no member of the set: else inviting one would hide all the others.
        if (record["invited"].asBool()) {
            if (!picture.empty())
                m_hasInviteIds.insert(picture);
            continue;
        }
        ++unmarked;
        auto entry = std::make_shared<FacebookFriend>();
        entry->setId(record["id"].asText());
        const std::string first = record["first_name"].asText();
        entry->setNickname(first.empty() ? record["name"].asText() : first);
        entry->setMoney(m_invite.reward);
        entry->setSex(Sex::Female);
        entry->setHeadUrl(picture);
        entry->setCheck(unmarked <= kMostAtOnce && m_invite.selectAll);
        // Neither readSet nor the branch above puts an empty picture into the set, so a friend
        // without one stays listed.
        if (!m_hasInviteIds.contains(picture))
            m_invite.entries.push_back(std::move(entry));
    }
    // The first list of an opening comes with its friends chosen.
    if (!std::exchange(m_firstInvitePopuShow, true))
        toggleSelectAll(m_invite);
    // The flag is false until the first list has arrived, whatever its content. Later lists skip
    // the toggle, which would turn the player's choice round, and take their ticks from selectAll
    // in the loop above.
    rebuild(m_invite);
}

// The recall tab.

void FbInvitePopu::initCallbackView() {
    m_callback.reward = kDefaultRecallReward;
    auto& page = find(m_callback.view);
    page.find<ui::Text>("btn_selectAll/text_select").setText(STR_SELECT_ALL);
    page.find("invite_tip1").setVisible(false);
    page.find("invite_tip2").setVisible(false);
    // A guest has nobody to recall: the page asks for a Facebook login, both buttons turn gray
    // without getting a click handler, and no list is requested.
    if (m_isGuest) {
        page.find<ui::TextView>("text_tip").setText(STR_FB_CALLBACK_LOGIN_FB);
        page.find("text_tip").setVisible(true);
        page.find("img_noFriend").setVisible(true);
        page.find<ui::Button>("btn_selectAll").setIsGray(true);
        page.find<ui::Button>("btn_callback").setIsGray(true);
        return;
    }
    auto& selectAll = page.find<ui::Button>("btn_selectAll");
    selectAll.setOnClick({selectAll, [this] { toggleSelectAll(m_callback); }});
    auto& recall = page.find<ui::Button>("btn_callback");
    recall.setOnClick({recall, [this] { send(m_callback, "recall"); }});
    if (const auto kept = MyUserData().getCallbackFriend()) {
        m_callback.entries = kept->getData();
        // These are the very objects kept in the user data, so they can still carry ticks from an
        // earlier opening. They are cleared before rebuild() makes its own selection.
        for (const Entry& entry : m_callback.entries)
            entry->setCheck(false);
        rebuild(m_callback);
    } else {
        httpModule().execute(WebCommand::GET_FB_CALLBACK_LIST);
    }
}

void FbInvitePopu::onGetFbCallbackList(const Json& data) {
    auto kept = std::make_shared<FacebookFriendData>();
    for (const Json& record : data.items()) {
        auto entry = std::make_shared<FacebookFriend>();
        // Two ids are kept for each friend. This one goes to the native side and into the
        // remembered set; userId, set below, is the one sent to claim the reward.
        entry->setId(record["sitemid"].asText());
        if (m_hasCallbackIds.contains(entry->getId()))
            continue;
        entry->setNickname(record["name"].asText());
        entry->setMoney(m_callback.reward);
        entry->setSex(Sex::Female);
        entry->setHeadUrl(record["micon"].asText());
        entry->userId = record["mid"].asInt();
        kept->add(std::move(entry));
    }
    m_callback.entries = kept->getData();
    // Kept without the friends recalled already, so the next opening can show the list without a
    // request.
    MyUserData().setCallbackFriend(kept);
    rebuild(m_callback);
}

void FbInvitePopu::onGetFbCallbackReward(const Json& data) {
    m_callback.reward = data["perReward"].asInt64(kDefaultRecallReward);
    find(m_callback.view).find<ui::Text>("text_tip2").setText(data["msg"].asText());
    // The reward can arrive before or after the list. Entries already there are corrected here,
    // and entries made later take the new value from m_callback.reward.
    for (const Entry& entry : m_callback.entries)
        entry->setMoney(m_callback.reward);
    showCount(m_callback);
}

void FbInvitePopu::onSendRecallSuccess() {
    // Only now has the recall gone out: the friends it reached join today's set and are paid for, no others.
    Json fids = Json::array();
    auto kept = std::make_shared<FacebookFriendData>();
    // Taking the list out leaves m_recalled empty, so a repeated success event finds no friend to
    // pay for again.
    const std::vector<Entry> sent = std::exchange(m_recalled, {});
    for (const Entry& entry : m_callback.entries) {
        // Entries are compared by pointer. This works because send() stores the same shared
        // objects that the tab's list holds.
        if (std::ranges::find(sent, entry) != sent.end()) {
            fids.push(entry->userId);
            m_hasCallbackIds.insert(entry->getId());
        } else {
            kept->add(entry);
        }
    }
    httpModule().execute(WebCommand::GET_FB_CALLBACK_REWARD, {{"fids", fids}});
    m_callback.entries = kept->getData();
    // The kept copy is replaced along with the list, or the friends just recalled would be back at
    // the next opening.
    MyUserData().setCallbackFriend(kept);
    rebuild(m_callback);
}

// What both tabs share.

void FbInvitePopu::rebuild(Tab& tab) {
    // Throws the old list away and builds a new one, so it has to run after each change to
    // tab.entries. The Tab is captured by reference in the handlers below and must live as long as
    // the popup.
    auto& page = find(tab.view);
    // Each rebuild of the recall tab flips its selection. A list built while selectAll is clear
    // opens with its first friends ticked; one rebuilt after a recall made with selectAll set
    // comes back with none ticked.
    if (&tab == &m_callback)
        toggleSelectAll(tab);
    auto& tip = page.find("text_tip");
    const bool none = tab.entries.empty();
    tip.setVisible(none);
    page.find("img_noFriend").setVisible(none);
    // With nobody listed, choosing and sending have nothing to act on.
    page.find<ui::Button>("btn_selectAll").setIsGray(none);
    page.find<ui::Button>(&tab == &m_callback ? "btn_callback" : "btn_invite").setIsGray(none);
    if (&tab == &m_callback && tab.entries.empty())
        page.find<ui::TextView>("text_tip").setText(STR_FB_CALLBACK_NO_FRIEND);
    auto& holder = page.find(tab.listHolder);
    holder.removeAllChildren();
    auto& list = holder.add<ui::ScrollViewEx>(core::Rect{{0, 0}, holder.getSize()});
    list.setAlign(core::kAlignTopLeft);
    list.setName("sv_list");
    // Cells are made only as the player scrolls. Once built has caught up with the number of
    // entries, reaching the bottom does nothing more.
    list.setOnReachBottom({list, [this, &tab] {
                               if (tab.built < static_cast<int>(tab.entries.size()))
                                   loadPage(tab);
                           }});
    tab.list = &list;
    // The new list view holds no cells yet, so the count restarts before loadPage, which continues
    // from it.
    tab.built = 0;
    loadPage(tab);
    // The grid's frame ends on a whole row of friends, and a chevron says that more lie below.
    addScrollCue(list);
    showCount(tab);
}

void FbInvitePopu::loadPage(Tab& tab) {
    const int last = std::min(tab.built + kPerLoad, static_cast<int>(tab.entries.size()));
    for (int k = tab.built + 1; k <= last; ++k) {
        auto cell = makeEntry(tab, tab.entries[k - 1]);
        cell->setAlign(core::kAlignTopLeft);
        // k counts from 1 and the grid from 0. If kColumns were 3, friend 5 would stand in row 1,
        // column 1, at x = 250 and y = 88.
        const int row = (k - 1) / kColumns;
        cell->setPos(static_cast<float>((k - 1) % kColumns) * kCellWidth, static_cast<float>(row) * kCellHeight);
        cell->setName(fmt::format("friend_{}", k));
        tab.list->addChild(std::move(cell));
    }
    tab.built = last;
    // The content has just grown, so the chevron's answer to whether more lies below may have
    // changed.
    refreshScrollCue(*tab.list);
}

core::Owned<core::DrawingBase> FbInvitePopu::makeEntry(Tab& tab, const Entry& entry) {
    auto cell = ui::SceneLoader::load(common::hallLayout("lobbyFbInviteItem"));
    core::DrawingBase& item = *cell;
    // The observers and the click handler use a plain pointer; the entry itself is held by
    // tab.entries.
    FacebookFriend* const person = entry.get();
    // The head is cut round on a gold frame as everywhere else; the square picture itself stays unseen.
    auto& avatar = item.find<ui::Image>("img_avatar");
    avatar.setForceHide(true);
    auto& frame = avatar.add<ui::Image>("common/head_frame.png");
    // The frame is larger than the head it surrounds: a head 90 wide gets a frame 107 wide.
    frame.setSize(avatar.getSize().width * kFrameOverHead, avatar.getSize().height * kFrameOverHead);
    frame.setAlign(core::kAlignCenter);
    UIEx::follow(avatar, entry->headName, [&avatar, person](const std::string& file) {
        if (!file.empty()) {
            avatar.setFile(core::ImageSource(file));
            showPortrait(avatar, file);
        }
        person->checkHeadAndDownload();
    });
    auto& nick = item.find<ui::Text>("text_nick");
    const bool recall = &tab == &m_callback;
    UIEx::follow(nick, entry->nickname, [&nick, recall](const std::string& name) {
        // The recall tab shortens a name by its width on screen, the invite tab by a length that
        // is smaller on iOS.
        if (recall) {
            ToolKit::formatTextLength(name, nick, kRecallNickWidth);
            return;
        }
        const bool ios = core::runtime().engine().platform() == engine::Platform::Ios;
        nick.setText(ToolKit::formatNick(name, ios ? kNickOnIos : kNickElsewhere));
    });
    auto& money = item.find<ui::Text>("text_money");
    UIEx::follow(money, entry->money, [&money](base::Chips reward) { money.setText(fmt::format("+{}", reward)); });
    auto& background = item.find<ui::Image>("img_check");
    UIEx::follow(background, entry->check, [this, &tab, &background](bool checked) {
        background.setFile(
            friendFrame(checked ? "friend.invite_user_bg_selected.png" : "friend.invite_user_bg_unselected.png"));
        showCount(tab);
    });
    auto& check = item.find<ui::Button>("btn_check");
    // The click changes only the model. The observer above then redraws the background and
    // recounts, so a tick set by toggleSelectAll shows in the same way.
    check.setOnClick({check, [person] { person->setCheck(!person->getCheck()); }});
    return cell;
}

void FbInvitePopu::toggleSelectAll(Tab& tab) {
    // An empty list has nobody to choose: its box stays clear rather than claim all are chosen.
    tab.selectAll = !tab.selectAll && !tab.entries.empty();
    const bool few = tab.entries.size() <= kMostAtOnce;
    // Every entry is written, not just those being ticked: when the list is 10 longer than
    // kMostAtOnce, the last 10 are cleared even if the player had ticked them by hand.
    for (std::size_t i = 0; i < tab.entries.size(); ++i)
        tab.entries[i]->setCheck(tab.selectAll && (few || i < kMostAtOnce));
    auto& button = find(tab.view).find("btn_selectAll");
    button.find<ui::Text>("text_select").setText(tab.selectAll ? STR_SELECT_NONE : STR_SELECT_ALL);
    button.find<ui::Image>("img_check")
        .setFile(friendFrame(tab.selectAll ? "friend.selectall_checked.png" : "friend.selectall_uncheck.png"));
    showCount(tab);
}

// Recounts from the entries each time instead of keeping a running number, so it can be called
// after any change. Four ticked friends at a reward of 500 give a sum of 2000; with none ticked
// both labels are hidden.
void FbInvitePopu::showCount(Tab& tab) {
    const auto checked =
        static_cast<int>(std::ranges::count_if(tab.entries, [](const Entry& each) { return each->getCheck(); }));
    auto& page = find(tab.view);
    auto& count = page.find<ui::Text>("invite_tip1");
    auto& sum = page.find<ui::Text>("invite_tip2");
    count.setVisible(checked > 0);
    sum.setVisible(checked > 0);
    count.setText(STR_INVITE_NUM1(checked));
    sum.setText(STR_INVITE_NUM2(ToolKit::skipMoney(checked * tab.reward)));
}

std::vector<FbInvitePopu::Entry> FbInvitePopu::chosen(const Tab& tab) const {
    std::vector<Entry> picked;
    for (const Entry& entry : tab.entries) {
        // The limit is applied here as well because friends can be ticked one by one past what
        // toggleSelectAll allows. The first ones in list order are taken.
        if (entry->getCheck() && picked.size() < kMostAtOnce)
            picked.push_back(entry);
    }
    return picked;
}

void FbInvitePopu::send(Tab& tab, std::string_view action) {
    const std::vector<Entry> picked = chosen(tab);
    if (picked.empty()) {
        if (&tab == &m_invite) {
            find(tab.view).find("invite_tip1").setVisible(false);
            find(tab.view).find("invite_tip2").setVisible(false);
        }
        return;
    }
    std::string ids;
    // The comma goes before each id but the first, so ids 7, 8 and 9 become "7,8,9" with nothing
    // trailing.
    for (const Entry& entry : picked)
        ids += (ids.empty() ? "" : ",") + entry->getId();
    const auto& sites = MyUserData().getGameList();
    const auto site = sites.find(phpManager().getGame());
    const bool recall = &tab == &m_callback;
    nativeEvent().inviteFbFriend(
        {{"title", "facebook"},
         {"content", recall ? STR_FB_CALLBACK_SHARE_TIP.text() : STR_SHARE_FIREND(phpManager().getGameName())},
         {"url", site == sites.end() ? "" : site->second.gateway},
         {"inviteToIds", ids},
         {"expandData", MyUserData().getId()},
         {"action", action}});
    // Sending is not yet success: the recalled friends are only noted, and onSendRecallSuccess
    // settles them when the native side reports back. A new recall replaces the earlier note.
    if (recall)
        m_recalled = picked;
    else
        showCount(tab);
}

// The invitation task panel.

void FbInvitePopu::initTaskPanel() {
    auto& link = find<ui::Button>("btn_inviteTask");
    auto& caption = link.find<ui::Text>("text_link");
    caption.setText(STR_INVITE_TASK_PROGRESS);
    link.setSize(caption.getSize());
    link.setOnClick({link, [&link] {
                         // Stays disabled while the panel is requested and shown; the end of
                         // hideTaskPanel enables it again.
                         link.setEnable(false);
                         httpModule().execute(WebCommand::GET_CASH_TASK_FRIEND, {}, Earlier::Keep);
                     }});
    auto& panel = find("img_taskBg");
    panel.setVisible(false);
    // A tap on the panel must not reach the shade beneath it, which would close the panel.
    panel.swallowTouches();
    // While the panel is up the popup beneath it is dimmed as another popup's shade would dim it, title ribbon and
    // close button too, and a tap on it puts the panel away.
    auto& popup = find("img_popuBg");
    auto& dim = popup.add<ui::Image>(core::ImageSource("ui/shade2.png"));
    dim.setName("img_taskShade");
    dim.setVisible(false);
    dim.setEventTouch({dim, [this](const core::TouchEvent& touch) {
                           // hideTaskPanel disables the close button first, so a tap during the
                           // folding does not start it a second time.
                           if (touch.isTap() && find<ui::Button>("btn_taskClose").getEnable())
                               hideTaskPanel();
                       }});
    dim.setLevel(kTaskLevel - 1);
    panel.setLevel(kTaskLevel);
    panel.find<ui::Text>("text_title").setText(STR_INVITE_SUCCESS_COUNT);
    auto& close = panel.find<ui::Button>("btn_taskClose");
    close.setOnClick({close, [this] { hideTaskPanel(); }});
}

void FbInvitePopu::onGetInviteTaskProgress(const Json& data) {
    std::vector<Stage> stages;
    for (const Json& stage : data.items())
        stages.push_back({stage["threshold"].asInt(), stage["rewardtype"].asInt(), stage["rewardNum"].asInt64()});
    find(m_invite.view)
        .find<ui::Text>("text_tip2")
        .setText(STR_INVITE_TIP2(
            ToolKit::skipMoney(stages.empty() ? base::Chips(kDefaultTopReward) : stages.back().rewardNum)));
    // Set even when the answer holds no stages: onGetInviteFriendNum asks only whether the answer
    // has arrived.
    m_inviteTaskData = std::move(stages);
}

void FbInvitePopu::onGetInviteFriendNum(const Json& data) {
    m_inviteNum = data["invCount"].asInt();
    if (m_inviteTaskData)
        showTaskPanel();
}

void FbInvitePopu::showTaskPanel() {
    auto& panel = find("img_taskBg");
    auto& close = panel.find<ui::Button>("btn_taskClose");
    close.setEnable(true);
    auto& lines = panel.find<ui::ScrollView>("sv_task");
    lines.removeAllChildren();
    float y = 0;
    for (const StageLine& line : stageLines(*m_inviteTaskData, m_inviteNum)) {
        auto text = core::make<ui::Text>(
            line.text, core::TextOptions{.fontSize = 20, .color = line.reached ? kReached : kNotReached});
        text->setAlign(core::kAlignTop);
        text->setPos(0, y);
        y += text->getSize().height + kStageGap;
        lines.addChild(std::move(text));
    }
    auto& progress = panel.find("view_textProgress");
    progress.removeAllChildren();
    auto& digits = progress.add<common::ImageNumber>(common::digitsOf("pintu/lobby", "lobby.lobby_moneynumber."));
    digits.setNumber(std::to_string(m_inviteNum));
    digits.setAlign(core::kAlignCenter);
    digits.addPropScaleSolid(0, 1.5, core::kCenterDrawing);
    panel.setVisible(true);
    panel.addPropScaleYWithEasing(kFoldSlot, {.duration = kFold, .ease = core::Ease::ExpOut, .start = 0, .change = 1});
    // The shade spans the screen from the popup's corner, wherever the popup stands on it.
    auto& dim = find("img_taskShade");
    const core::Rect popup = hall::restingRect(find("img_popuBg"));
    // The shade is a child of the popup, so its position counts from the popup's corner. With the
    // popup at (100, 60) it is put at (-100, -60), which is the corner of the screen.
    dim.align(core::kAlignTopLeft, -popup.x, -popup.y);
    dim.setSize(root().getSize());
    dim.setVisible(true);
    coverChrome(true, &panel);
}

bool FbInvitePopu::taskPanelShown() {
    return find("img_taskBg").getVisible();
}

// The back key closes the task panel first and the popup only when no panel is up.
bool FbInvitePopu::onKeyBack() {
    if (!getVisible() || isPlayAnim() || !taskPanelShown())
        return dismiss();
    if (find<ui::Button>("btn_taskClose").getEnable())
        hideTaskPanel();
    // The panel remains visible until its folding ends, so a key pressed meanwhile is used up here
    // and does not dismiss the popup.
    return true;
}

void FbInvitePopu::hideTaskPanel() {
    auto& panel = find("img_taskBg");
    panel.find<ui::Button>("btn_taskClose").setEnable(false);
    find("img_taskShade").setVisible(false);
    coverChrome(false);
    panel.addPropScaleYWithEasing(kFoldSlot, {.duration = kFold, .ease = core::Ease::ExpIn, .start = 1, .change = -1})
        .setEvent({panel, [this, &panel] {
                       // Hidden before the scale is removed, or the panel could appear at full
                       // height again after folding away.
                       panel.setVisible(false);
                       panel.removeProp(kFoldSlot);
                       find<ui::Button>("btn_inviteTask").setEnable(true);
                   }});
}

void FbInvitePopu::dtor() {
    GameSetting& settings = gameSetting();
    // m_isGuest is the value taken in initView, not a fresh look at the user type, so each set
    // returns to the setting it was read from.
    if (m_isGuest)
        settings.setInviteIdGuest(writeSet(m_hasInviteIds)).setCallbackIdGuest(writeSet(m_hasCallbackIds));
    else
        settings.setInviteIdFb(writeSet(m_hasInviteIds)).setCallbackIdFb(writeSet(m_hasCallbackIds));
    settings.save();
    Popup::dtor();
}

} // namespace screens
