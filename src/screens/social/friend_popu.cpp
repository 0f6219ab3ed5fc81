/*
 * Runs the friends popup: three lists (friends, applicants, gifts) and a search by player id, each
 * list asked for when its tab is first opened. Answers come back through routeAnswers, become
 * shared FriendData entries and are drawn as rows a page at a time. Rows observe the fields of
 * their entry, so the handlers change entries and leave the drawing to the observers. An entry
 * that goes away is hidden, not erased, because the row builders find entries by index. Refusing
 * and sending chips change the entry at once and are undone if the server says no.
 */
#include "screens/social/friend_popu.h"

#include "common/toolkit.h"
#include "common/toolkit_nodes.h"
#include "core/runtime.h"
#include "effects/alarm_tip.h"
#include "engine/engine.h"
#include "hall/data/now.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/window_manager.h"
#include "screens/kit/friend_request.h"
#include "screens/kit/portrait.h"
#include "screens/social/gift_history.h"
#include "strings/friends.h"
#include "strings/player_card.h"
#include "ui/button.h"
#include "ui/edit_box.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace screens {

using namespace hall;

namespace {

/// A game id above this is a game's table: the friend can be followed there.
constexpr int kAtATable = 1000;
/// The gifts tab keeps this strip under its list for the count and the collect-all button.
constexpr float kGiftStrip = 96;
/// The name leaves room for the sex sign beside it.
constexpr float kNickRoom = 40;
// Both the length limit of the search field and the number of digits that search() reads.
constexpr int kSearchDigits = 12;
constexpr float kBadgeInset = 2;
constexpr base::Color kHintColour{0xb2, 0xb2, 0xb2};

// The friendship answer's refusals.
constexpr int kMyListFull = -3;
constexpr int kTheirListFull = -4;
constexpr int kAlreadyFriends = -5;
// The codes are negative, so the first of the range is the lower number: -9 to -6 are tested with
// >= first and <= last, and -7 falls inside.
constexpr int kFirstStorageError = -9;
constexpr int kLastStorageError = -6;
/// Of the friend request.
constexpr int kAlreadyAsked = -3;

core::ImageSource popuFrame(const char* name) {
    return core::atlas("pintu/popu")[name];
}

core::ImageSource friendFrame(const char* name) {
    return core::atlas("pintu/friend")[name];
}

// Sets picture, caption and enabled state together, so a row's button cannot keep one of them from
// its former state.
void setButton(core::DrawingBase& row, const char* name, core::ImageSource file, std::string_view caption,
               bool enabled) {
    auto& button = row.find<ui::Button>(name);
    button.setFile(std::move(file));
    button.find<ui::Text>("text_button").setText(caption);
    button.setEnable(enabled);
}

// Hidden entries remain in the lists, so the size of a list is not the number of people shown.
// Both the empty picture and the friend limit go by this count.
int visibleCount(const FriendPopu::Entries& entries) {
    return static_cast<int>(std::ranges::count_if(entries, [](const auto& entry) { return entry->getVisible(); }));
}

FriendPopu::Entries entriesOf(const base::Json& records) {
    FriendPopu::Entries entries;
    for (const base::Json& record : records.items())
        entries.push_back(makeModel<FriendData>(record));
    return entries;
}

} // namespace

// Bankrupt friends come first, then those with a game id above 0, then those who can still be sent
// chips. With equal bankruptcy, a friend with game id 5 stands before one with 0 even if only the
// latter can be sent chips. Two entries equal in all three give false both ways, as a sort needs.
bool FriendPopu::listedBefore(const FriendData& a, const FriendData& b) {
    if (a.getBankrupt() != b.getBankrupt())
        return a.getBankrupt() > b.getBankrupt();
    const bool aPlays = a.getGameid() > 0;
    const bool bPlays = b.getGameid() > 0;
    if (aPlays == bPlays)
        return a.getCanSendMoney() > b.getCanSendMoney();
    return aPlays;
}

std::string FriendPopu::getNameByGameId(int gameid, base::UnixTime time, const std::string& gameName) {
    // Both -1 and 0 stand for a friend who is not playing, and the second line is then the date of
    // the last login. With any other id the game's name is shown above the playing caption, and
    // time is not used.
    if (gameid == -1 || gameid == 0) {
        const std::string date = core::runtime().engine().clock().format("%Y-%m-%d", time);
        return fmt::format("{}\n{}", STR_FRIEND_LAST_LOGIN.text(), date);
    }
    return fmt::format("{}\n{}", gameName, STR_FRIEND_PLAYING.text());
}

void FriendPopu::initView(const FriendArgs& args) {
    m_jumpTo = args.to;
    closeOnClick("btn_close");
    initLists();
    initTabs();
    initGiftTab();
    initAddFriendTab();
    bindBadges();
    routeAnswers();
    auto& invite = find<ui::Button>("btn_invite");
    invite.enableAnim(false);
    invite.setOnClick({invite, [this] { openFbInvite(); }});
}

void FriendPopu::initLists() {
    // The builders below dereference the optional lists, so a row may be built only after the
    // answer for its tab has arrived. selectTab and the answer handlers keep to this: they load
    // rows only when the list is set.
    const auto listIn = [](core::DrawingBase& holder, float shorter) -> ui::ScrollViewEx& {
        const core::Size size = holder.getSize();
        auto& view = holder.add<ui::ScrollViewEx>(core::Rect{0, 0, size.width, size.height - shorter});
        view.setAlign(core::kAlignTopLeft);
        return view;
    };
    m_friendRows.emplace(listIn(find("view_friendList"), 0), kPerLoad,
                         [this](int item) { return makeFriendRow((*m_friends)[item]); });
    m_applyRows.emplace(listIn(find("view_apply"), 0), kPerLoad,
                        [this](int item) { return makeApplyRow((*m_applies)[item]); });
    m_giftRows.emplace(listIn(find("view_gift"), kGiftStrip), kPerLoad,
                       [this](int item) { return makeGiftRow((*m_gifts)[item]); });
    // The empty pictures stay above their lists.
    for (const char* tab : {"view_friend", "view_apply", "view_gift"})
        find(tab).find("img_noData").setLevel(1);
}

void FriendPopu::initTabs() {
    constexpr const char* kHeaders[] = {"view_btnFriend", "view_btnApply", "view_btnGift", "view_btnAddFriend"};
    constexpr const char* kPages[] = {"view_friend", "view_apply", "view_gift", "view_addfriend"};
    for (int tab = kFriends; tab <= kAddFriend; ++tab) {
        auto& header = find(kHeaders[tab - 1]);
        // The arrays are read at tab - 1, so the tab numbers must run from 1 to 4 in the order of
        // the names above. The same number is later passed to m_tabs.select, so the tabs must also
        // be added in this order.
        m_tabs.add({.header = &header, .page = &find(kPages[tab - 1])});
        auto& unselected = header.find<ui::Button>("btn_unselect");
        unselected.setOnClick({unselected, [this, tab] { selectTab(tab); }});
    }
}

void FriendPopu::onShowEnd() {
    Popup::onShowEnd();
    // The tab is chosen here and not in initView, so the first list request goes out when the
    // popup has finished showing. Without a page to jump to, the friends tab opens.
    switch (m_jumpTo.value_or(FriendPage::Friends)) {
    case FriendPage::Gifts:
        selectTab(kGift);
        break;
    case FriendPage::Apply:
        selectTab(kApply);
        break;
    case FriendPage::Search:
        selectTab(kAddFriend);
        break;
    case FriendPage::Friends:
        selectTab(kFriends);
        break;
    }
}

// Asks the server for a list while there is none, and otherwise loads further rows of the one
// already here. Leaving a tab and coming back before its answer therefore asks again. Opening a
// tab also sets its unread counter to 0, which takes the dot off the header through bindBadges.
void FriendPopu::selectTab(int tab) {
    m_tabs.select(tab);
    auto& user = MyUserData();
    const base::Json ask{{"gameid", kFriendsGameId}};
    switch (tab) {
    case kFriends:
        if (m_friends)
            m_friendRows->loadMore();
        else
            execHttpCmd(WebCommand::GET_FRIENDS, ask, {.parentNode = &find("view_friendList")});
        user.setUnreadBankruptHelp(0);
        break;
    case kApply:
        if (m_applies)
            m_applyRows->loadMore();
        else
            execHttpCmd(WebCommand::GET_APPLY, ask, {.parentNode = &find("view_apply")});
        user.setUnreadApply(0);
        break;
    case kGift:
        if (m_gifts)
            m_giftRows->loadMore();
        else
            execHttpCmd(WebCommand::GET_GIFT, ask, {.parentNode = &find("view_gift")});
        user.setUnreadGigt(0);
        break;
    default:
        break;
    }
}

void FriendPopu::bindBadges() {
    auto& user = MyUserData();
    const auto badge = [this](const char* holderName, const core::Property<int>& counter) {
        auto& holder = find(holderName);
        UIEx::bind(holder, counter, [&holder](int now, int) {
            // The old dot goes first, so a counter that rises from 1 to 2 leaves one dot and not
            // two. The dot tells that something is unread but not how much.
            holder.removeAllChildren();
            if (now <= 0)
                return;
            auto& dot = holder.add<ui::Image>(core::ImageSource("common/tips.png"));
            dot.setAlign(core::kAlignTopRight);
            dot.setPos(kBadgeInset, kBadgeInset);
        });
    };
    badge("tab_friend", user.unreadBankruptHelp);
    badge("tab_apply", user.unreadApply);
    badge("tab_gift", user.unreadGigt);
    // The observers above are told of changes, so the counters are refreshed once to draw the dots
    // for what was unread before the popup opened.
    user.unreadBankruptHelp.refresh();
    user.unreadApply.refresh();
    user.unreadGigt.refresh();
}

// Commands whose refusal must be told to the player or undone go through onAnswer, which hands
// over the whole answer. The others go through onGoodAnswer and need just the data.
void FriendPopu::routeAnswers() {
    onGoodAnswer(*this, WebCommand::GET_FRIENDS, [this](const base::Json& data) { onFriend(data); });
    onGoodAnswer(*this, WebCommand::GET_APPLY, [this](const base::Json& data) { onApply(data); });
    onAnswer(*this, WebCommand::FRIEND_ACCEPT, [this](const WebAnswer& answer) { onAccept(answer); });
    onAnswer(*this, WebCommand::FRIEND_REFUSE, [this](const WebAnswer& answer) { onRefuse(answer); });
    onAnswer(*this, WebCommand::SEND_GIFT, [this](const WebAnswer& answer) { onSendGift(answer); });
    onGoodAnswer(*this, WebCommand::FRIEND_DELETE, [this](const base::Json& data) { onDelete(data); });
    onGoodAnswer(*this, WebCommand::GET_GIFT, [this](const base::Json& data) { onGift(data); });
    onAnswer(*this, WebCommand::FETCH_GIFT, [this](const WebAnswer& answer) { onFetchGift(answer); });
    onAnswer(*this, WebCommand::SEARCH_FRIEND, [this](const WebAnswer& answer) { onSearchFriend(answer); });
    onAnswer(*this, WebCommand::ADD_FRIEND, [this](const WebAnswer& answer) { onAddFriend(answer); });
    onGoodAnswer(*this, WebCommand::GET_ROOM_LIST, [this](const base::Json&) {
        // Clears the waiting friend before anything else, so one tap leads to one follow and a
        // later room list, asked for by someone else, does nothing. The friend is looked up again
        // by id, because the list may have been replaced during the wait.
        const int followed = std::exchange(m_following, 0);
        if (followed == 0 || !m_friends)
            return;
        const auto entry =
            std::ranges::find_if(*m_friends, [followed](const Entry& each) { return each->getId() == followed; });
        if (entry != m_friends->end())
            follow(**entry);
    });
}

// The rows.

void FriendPopu::wirePerson(core::DrawingBase& row, const Entry& entry, ProfileOrigin from) {
    // The entry's own fields hold these observers, so they must not hold the entry.
    auto& head = row.find("view_head");
    FriendData* const person = entry.get();
    UIEx::follow(head, entry->headName, [&head, person](const std::string& file) {
        showPortrait(head, file, {}, friendFrame("friend.head_mask.png"));
        person->checkHeadAndDownload();
    });
    auto& headButton = row.find<ui::Button>("btn_head");
    // This closure belongs to the button and not to a field of the entry, so it may share
    // ownership of the entry without forming a cycle.
    headButton.setOnClick({headButton, [this, entry, from] { openCard(entry, from); }});

    auto& male = row.find("img_male");
    // The observer sets both signs whenever the sex is reported. It is not run here for the first
    // time: each row maker calls sex.refresh() after wirePerson for that.
    UIEx::bind(male, entry->sex, [&row](Sex now, Sex) {
        row.find("img_male").setVisible(now == Sex::Male);
        row.find("img_female").setVisible(now != Sex::Male);
    });
    // The name is cut to the width that remains beside the sign: a holder 240 wide leaves 200 for
    // the text.
    const float room = row.find("view_nick").getSize().width - kNickRoom;
    ToolKit::formatTextLength(entry->getName(), row.find<ui::Text>("text_name"), room);
    auto& chip = row.find<ui::Text>("text_chip");
    // Counted as the lobby counts the player's own chips, so that a friend's ten digits read at a glance.
    UIEx::follow(chip, entry->money, [&chip](base::Chips now) { chip.setText(ToolKit::formatMoney(now)); });
}

void FriendPopu::bindVisible(core::DrawingBase& row, const Entry& entry, PagedList& list,
                             std::optional<Entries>& entries) {
    // The tab is told by the address of the list, so callers must pass the member itself. A copy
    // would match neither comparison and be taken for the gifts list.
    const char* tab = &entries == &m_friends ? "view_friend" : &entries == &m_applies ? "view_apply" : "view_gift";
    // Hiding an entry leaves a gap, so more rows are loaded to fill it, and the empty picture
    // appears when the last visible entry goes. The same observer brings the row back when a
    // refusal is undone.
    UIEx::bind(row, entry->visible, [this, &row, &list, &entries, tab](bool now, bool) {
        row.setVisible(now);
        list.loadMore();
        showEmpty(entries, tab);
    });
}

core::Owned<core::DrawingBase> FriendPopu::makeFriendRow(const Entry& entry) {
    auto row = ui::SceneLoader::load(common::hallLayout("lobbyFriendItem"));
    row->setName(fmt::format("friend_{}", entry->getId()));
    core::DrawingBase& item = *row;
    wirePerson(item, entry, ProfileOrigin::Friend);
    bindVisible(item, entry, *m_friendRows, m_friends);
    // Rows are built page by page, so an entry may have been hidden before its row exists.
    // bindVisible reacts to later changes, and the starting state has to be set here.
    item.setVisible(entry->getVisible());
    entry->sex.refresh();
    item.find<ui::TextView>("text_game")
        .setText(getNameByGameId(entry->getGameid(), entry->getMltime(), entry->getGameName()));

    // The friend's place decides the button: follow at a table, else send chips while the server allows it.
    FriendData* const person = entry.get();
    // The place is tested before the chips: a friend with game id 1005 gets the follow button even
    // when chips could be sent. With id 5 the button sends chips while canSendMoney is above 0,
    // and is grey and disabled at 0. The closure holds a plain pointer because the entry's own
    // fields keep it.
    const auto drawButton = [&item, entry = person] {
        if (entry->getGameid() > kAtATable)
            setButton(item, "btn_sendcoin", friendFrame("friend.btn_follow.png"), STR_FRIEND_FOLLOW_GAME, true);
        else if (entry->getCanSendMoney() > 0)
            setButton(item, "btn_sendcoin", popuFrame("popu.public.btn_blue.png"), STR_FRIEND_GIFT_SEND, true);
        else
            setButton(item, "btn_sendcoin", popuFrame("popu.public.btn_gray.png"), STR_FRIEND_SENT_GIFT, false);
    };
    // The sign asks for help that can still be given, so it needs both a bankrupt friend and chips
    // left to send. It therefore depends on two fields and is redrawn when either changes.
    const auto drawHelp = [&item, entry = person] {
        item.find("img_bankrupt").setVisible(entry->getCanSendMoney() != 0 && entry->getBankrupt() != 0);
    };
    auto& button = item.find<ui::Button>("btn_sendcoin");
    UIEx::follow(button, entry->canSendMoney, [drawButton, drawHelp](int) {
        drawButton();
        drawHelp();
    });
    UIEx::bind(button, entry->gameid, [drawButton](int, int) { drawButton(); });
    UIEx::follow(item.find("img_bankrupt"), entry->bankrupt, [drawHelp](int) { drawHelp(); });
    // The click tests the game id again instead of relying on what was last drawn, with the same
    // limit as drawButton so that caption and action agree.
    button.setOnClick({button, [this, entry] {
                           if (entry->getGameid() > kAtATable)
                               follow(*entry);
                           else
                               sendChips(entry);
                       }});
    return row;
}

core::Owned<core::DrawingBase> FriendPopu::makeApplyRow(const Entry& entry) {
    auto row = ui::SceneLoader::load(common::hallLayout("lobbyApplyItem"));
    row->setName(fmt::format("apply_{}", entry->getId()));
    core::DrawingBase& item = *row;
    wirePerson(item, entry, ProfileOrigin::Apply);
    bindVisible(item, entry, *m_applyRows, m_applies);
    item.setVisible(entry->getVisible());
    entry->sex.refresh();

    auto& accept = item.find<ui::Button>("btn_accept");
    // The row stays until the server agrees: onAccept hides it, since accepting can fail when
    // either friend list is full.
    accept.setOnClick({accept, [this, entry] {
                           execHttpCmd(WebCommand::FRIEND_ACCEPT, {{"fid", entry->getId()}, {"isagree", 1}},
                                       {.continueLast = true, .parentNode = &find("view_apply")});
                       }});
    auto& refuse = item.find<ui::Button>("btn_refuse");
    // Unlike accepting, refusing hides the row at once. The entry is noted in m_pending so that
    // onRefuse can show it again, and when the request cannot be sent nothing is noted or hidden.
    refuse.setOnClick({refuse, [this, entry] {
                           if (!httpModule().execute(WebCommand::FRIEND_REFUSE,
                                                     {{"fid", entry->getId()}, {"isagree", 0}}, Earlier::Keep))
                               return;
                           m_pending.emplace(std::pair(WebCommand::FRIEND_REFUSE, entry->getId()), Pending{entry});
                           entry->setVisible(false);
                       }});
    return row;
}

core::Owned<core::DrawingBase> FriendPopu::makeGiftRow(const Entry& entry) {
    auto row = ui::SceneLoader::load(common::hallLayout("lobbyFriendGiftItem"));
    // Named by the gift and not by the giver, so two gifts from one friend get different names.
    row->setName(fmt::format("gift_{}", entry->getGiftid()));
    core::DrawingBase& item = *row;
    wirePerson(item, entry, ProfileOrigin::Gift);
    bindVisible(item, entry, *m_giftRows, m_gifts);
    item.setVisible(entry->getVisible());
    item.find<ui::TextView>("text_game")
        .setText(getNameByGameId(entry->getGameid(), entry->getMltime(), entry->getGameName()));

    // A waiting gift goes first. Once it is collected, the same button offers to send chips back
    // while canSendMoney is above 0, and after that it is grey and disabled. Both fields are
    // observed below, since either can change the state.
    const auto drawButton = [&item, entry = entry.get()] {
        if (entry->getGift())
            setButton(item, "btn_getgift", popuFrame("popu.public.btn_green.png"), STR_FRIEND_GIFT_ACCEPT, true);
        else if (entry->getCanSendMoney() > 0)
            setButton(item, "btn_getgift", popuFrame("popu.public.btn_blue.png"), STR_FRIEND_GIFT_SEND, true);
        else
            setButton(item, "btn_getgift", popuFrame("popu.public.btn_gray.png"), STR_FRIEND_GIFT_ACCEPT, false);
    };
    auto& button = item.find<ui::Button>("btn_getgift");
    UIEx::follow(button, entry->gift, [drawButton](bool) { drawButton(); });
    UIEx::bind(button, entry->canSendMoney, [drawButton](int, int) { drawButton(); });
    button.setOnClick({button, [this, entry] {
                           if (!entry->getGift()) {
                               sendBack(entry);
                           } else if (m_gotData.got.get() < m_gotData.max.get()) {
                               // The request maps gift id to giver id, so gift 71 from player 8
                               // goes out as {"71": 8}. The collect-all button builds the same
                               // shape with more members.
                               fetchGifts(base::Json{{std::to_string(entry->getGiftid()), entry->getId()}});
                           } else {
                               effects::AlarmTip::play(STR_FRIEND_GET_GIFT_LIMIT);
                           }
                       }});
    entry->sex.refresh();
    return row;
}

// The search row has no bindVisible, because it belongs to none of the paged lists. Its button
// acts on m_found, which onSearchFriend replaces together with the row.
core::Owned<core::DrawingBase> FriendPopu::makeSearchRow(const Entry& entry) {
    auto row = ui::SceneLoader::load(common::hallLayout("lobbySearchItem"));
    wirePerson(*row, entry, ProfileOrigin::Search);
    entry->sex.refresh();
    auto& add = row->find<ui::Button>("btn_addfriend");
    add.setOnClick({add, [this] { addFriend(); }});
    return row;
}

// The picture needs a list that has arrived and has nobody visible. While the answer is awaited
// the optional is empty and the picture stays hidden, so a slow answer does not look like an empty
// list.
void FriendPopu::showEmpty(const std::optional<Entries>& entries, const char* tabView) {
    find(tabView).find("img_noData").setVisible(entries && visibleCount(*entries) == 0);
}

// The gifts tab and the search.

void FriendPopu::initGiftTab() {
    auto& line = find<ui::Text>("text_lefttip");
    UIEx::bind(line, m_gotData.got, [this](int, int) { showGotData(); });
    // Only got is observed, so max has to be set first: the redraw started by got reads both
    // numbers. onGift keeps the same order.
    m_gotData.max.set(0);
    m_gotData.got.set(0);
    onClick("btn_getall", [this] {
        base::Json gifts = base::Json::object();
        for (const Entry& entry : m_gifts ? *m_gifts : Entries{}) {
            if (entry->getVisible() && entry->getGift())
                gifts.set(std::to_string(entry->getGiftid()), entry->getId());
        }
        fetchGifts(gifts);
    });
}

// Collecting all needs room under the day's limit and at least one waiting gift. With 3 of 20
// taken and a gift waiting the button is lit; at 20 of 20, or with nothing waiting, it is dimmed
// and disabled.
void FriendPopu::showGotData() {
    const int got = m_gotData.got.get();
    const int max = m_gotData.max.get();
    find<ui::Text>("text_lefttip").setText(fmt::format("{} {}/{}", STR_FRIEND_GETTABLE.text(), got, max));
    const bool waiting = m_gifts && std::ranges::any_of(*m_gifts, [](const Entry& each) { return each->getGift(); });
    const bool can = got < max && waiting;
    auto& button = find<ui::Button>("btn_getall");
    button.setFile(friendFrame(can ? "friend.btn_getall.png" : "friend.btn_getall1.png"));
    button.setEnable(can);
    button.find("text_button").setVisible(false);
}

void FriendPopu::initAddFriendTab() {
    find<ui::Text>("text_search").setText(fmt::format("{}:", STR_FRIEND_INPUT_TITLE.text()));
    find<ui::Text>("text_facebooktip").setText(fmt::format("{}:", STR_FRIEND_INVITE_WAY.text()));
    auto& field = find<ui::EditText>("et_search");
    field.setHintText(STR_FRIEND_HINT.text(), kHintColour);
    field.setMaxLength(kSearchDigits);
    field.setInputModeEx(ui::InputModeEx::Number);
    onClick("btn_search", [this] { search(); });
    onClick("btn_facebook", [this] { openFbInvite(); });
}

void FriendPopu::search() {
    // An empty field asks for player 0, whom the server does not know.
    std::string digits;
    // Keeps the digits and drops the rest, so "12a 34" becomes 1234. At most 12 digits are taken,
    // which always fits a 64-bit number, so stoll cannot overflow.
    for (const char c : find<ui::EditText>("et_search").getText()) {
        if (c >= '0' && c <= '9' && digits.size() < kSearchDigits)
            digits.push_back(c);
    }
    const std::int64_t userid = digits.empty() ? 0 : std::stoll(digits);
    execHttpCmd(WebCommand::SEARCH_FRIEND, {{"userid", userid}, {"gameid", kFriendsGameId}},
                {.parentNode = &find("view_searchResult")});
}

void FriendPopu::onSearchFriend(const WebAnswer& answer) {
    // A failed search returns before m_found and the shown row are touched, so an earlier result
    // stays and its add button still refers to the player on view.
    if (!answer.ok()) {
        effects::AlarmTip::play(STR_FRIEND_SEARCH_FAILD);
        return;
    }
    m_found = makeModel<FriendData>(answer.data());
    auto& area = find("view_searchResult");
    area.removeAllChildren();
    auto& row = area.addChild(makeSearchRow(m_found));
    row.setAlign(core::kAlignTopLeft);
    // A record without chips shows none rather than a made-up 0.
    if (!answer.data().has("money"))
        row.find<ui::Text>("text_chip").setText("");
}

void FriendPopu::addFriend() {
    if (!m_found)
        return;
    // Only the friends still listed count: a friend deleted in this opening has made room.
    if (m_friends && visibleCount(*m_friends) >= kMostFriends) {
        effects::AlarmTip::play(STR_MY_FRIEND_COUNT_LIMIT);
        return;
    }
    execHttpCmd(WebCommand::ADD_FRIEND, {{"isroom", 0}, {"fid", m_found->getId()}, {"content", friendRequestContent()}},
                {.parentNode = &find("view_searchResult")});
}

// Here -3 means that this player has already been asked, while in onAccept the same number means
// that the own list is full. Refusal codes must be read per command. An answer without a code gets
// the general failure tip.
void FriendPopu::onAddFriend(const WebAnswer& answer) {
    if (answer.ok())
        effects::AlarmTip::play(STR_FRIEND_SEND_APPLY_SUC);
    else if (answer.code() == kAlreadyAsked)
        effects::AlarmTip::play(STR_FRIEND_SEND_APPLY_ALREADY);
    else
        effects::AlarmTip::play(STR_FRIEND_SEND_APPLY_FAILD);
}

// Actions.

void FriendPopu::follow(const FriendData& entry) {
    // The game must be present before its rooms can be asked about, and without it the player is
    // told so. The private room level comes next, because it opens its own popup and needs no room
    // list.
    BaseGame* game = app().getGame(entry.getGameid());
    if (!game) {
        effects::AlarmTip::play(STR_NOT_DOWNLOAD_RRIEND_GAME);
        return;
    }
    if (entry.getLv() == kPrivateRoomLevel) {
        dismiss({.direct = true});
        windowManager().showWindow(WindowTag::PrivateRoomPopu, PrivateRoomArgs{});
        return;
    }
    // The hall fetches a game's rooms when its lobby is first shown; a friend may be followed before that.
    if (!game->isRoomListReady()) {
        // A second tap on the same friend finds his id already waiting and sends nothing. Tapping
        // friend 9 while friend 7 is awaited replaces the target and asks for the list of friend
        // 9's game. The answer to GET_ROOM_LIST then calls follow again.
        if (std::exchange(m_following, entry.getId()) != entry.getId())
            app().checkAndDownloadRoomList(entry.getGameid(), 1);
        return;
    }
    std::optional<GameRoom> room = game->getRoomFromLevel(entry.getLv());
    if (!room)
        return;
    // The room found by level says nothing of the friend's table, so the table is filled in on
    // this local value before entering.
    room->tableId = entry.getRoomid();
    game->enterRoom(States::Lobby, room, entry.getId(), entry.getName());
}

void FriendPopu::sendChips(const Entry& entry) {
    if (!httpModule().execute(WebCommand::SEND_GIFT, {{"fid", entry->getId()}, {"content", friendRequestContent()}},
                              Earlier::Keep))
        return;
    // The old values are noted before the two setters below zero them, since onSendGift restores
    // them from here if the server refuses. Zeroing canSendMoney also disables the row's button at
    // once, which stops a second tap from sending again.
    m_pending.emplace(std::pair(WebCommand::SEND_GIFT, entry->getId()),
                      Pending{entry, entry->getCanSendMoney(), entry->getBankrupt(), entry->getGift()});
    entry->setCanSendMoney(0);
    entry->setBankrupt(0);
}

void FriendPopu::sendBack(const Entry& entry) {
    sendChips(entry);
    entry->setGift(false);
}

void FriendPopu::fetchGifts(const base::Json& gifts) {
    // Each collect gets a rising number, filed under the text of its gifts. onFetchGift finds it
    // by dumping the gifts of the echoed request, so both sides must write the same JSON.
    m_fetchOrder.emplace(gifts.dump(), ++m_fetchesSent);
    execHttpCmd(WebCommand::FETCH_GIFT, {{"gift", gifts}}, {.continueLast = true, .parentNode = &find("view_gift")});
}

void FriendPopu::openCard(const Entry& entry, ProfileOrigin from) {
    // The card receives the entry itself and not a copy, so chips or a gift set there reach the
    // observers of this row.
    windowManager().showWindow(WindowTag::FriendInfoPopu, {.from = from, .playerInfo = entry, .cache = m_cache});
}

void FriendPopu::openFbInvite() {
    dismiss({.direct = true});
    windowManager().showWindow(AnyTag(WindowTag::FbInvitePopu), WindowStyle::NORMAL);
}

// Finds the note by command and by the player id in the echoed request, and removes it, so a
// change is undone at most once. The result is empty when no note was made for that pair.
std::optional<FriendPopu::Pending> FriendPopu::takePending(WebCommand command, const WebAnswer& answer) {
    const auto found = m_pending.find({command, answer.request["fid"].asInt()});
    if (found == m_pending.end())
        return std::nullopt;
    Pending pending = found->second;
    m_pending.erase(found);
    return pending;
}

// Answers.

void FriendPopu::onFriend(const base::Json& data) {
    m_friends = entriesOf(data["friendsList"]);
    // The order must be final before restart, because rows are built by index. The sort is stable,
    // so friends that listedBefore does not tell apart keep the server's order.
    std::ranges::stable_sort(*m_friends, [](const Entry& a, const Entry& b) { return listedBefore(*a, *b); });
    m_friendRows->restart(static_cast<int>(m_friends->size()));
    showEmpty(m_friends, "view_friend");
}

void FriendPopu::onApply(const base::Json& data) {
    m_applies = entriesOf(data);
    m_applyRows->restart(static_cast<int>(m_applies->size()));
    showEmpty(m_applies, "view_apply");
}

void FriendPopu::onAccept(const WebAnswer& answer) {
    if (!answer.ok()) {
        // A missing code reads as 0 and gets the unknown error tip. The named refusals have tips
        // of their own, and -9 to -6 share the server error tip.
        const int code = answer.code().value_or(0);
        if (code == kMyListFull)
            effects::AlarmTip::play(STR_MY_FRIEND_COUNT_LIMIT);
        else if (code == kTheirListFull)
            effects::AlarmTip::play(STR_YOUR_FRIEND_COUNT_LIMIT);
        else if (code == kAlreadyFriends)
            effects::AlarmTip::play(STR_BE_FRIEND_ALREADY);
        else if (code >= kFirstStorageError && code <= kLastStorageError)
            effects::AlarmTip::play(STR_SERVER_ERROR);
        else if (code == 0)
            effects::AlarmTip::play(STR_UNKNOWN_ERROR);
        return;
    }
    if (!m_applies)
        return;
    Entry added = makeModel<FriendData>(answer.data());
    // The answer makes a new entry for the friends list, while the applicant's own entry is found
    // by id and hidden. An id that is not among the applicants changes neither list.
    const auto applicant =
        std::ranges::find_if(*m_applies, [&added](const Entry& each) { return each->getId() == added->getId(); });
    if (applicant == m_applies->end())
        return;
    (*applicant)->setVisible(false);
    if (!m_friends)
        return;
    // The new friend goes to the end and is not sorted in, because rows already built stand for
    // the earlier indexes. When the friends list has not been loaded there is nothing to add to,
    // and opening that tab will ask for it.
    m_friends->push_back(std::move(added));
    m_friendRows->setCount(static_cast<int>(m_friends->size()));
    m_friendRows->loadMore();
    showEmpty(m_friends, "view_friend");
}

void FriendPopu::onRefuse(const WebAnswer& answer) {
    // The note is taken on success as well, so it does not stay behind for a later refusal of the
    // same player. It holds the entry weakly, and if the list has been replaced meanwhile there
    // may be nothing left to show again.
    const auto pending = takePending(WebCommand::FRIEND_REFUSE, answer);
    if (answer.ok() || !pending)
        return;
    if (const Entry entry = pending->entry.lock())
        entry->setVisible(true);
}

// On failure puts back the values that sendChips noted, and the observers then bring back the
// button and the bankrupt sign. On success the zeroed values stand.
void FriendPopu::onSendGift(const WebAnswer& answer) {
    const auto pending = takePending(WebCommand::SEND_GIFT, answer);
    if (answer.ok() || !pending)
        return;
    if (const Entry entry = pending->entry.lock()) {
        entry->setBankrupt(pending->bankrupt);
        entry->setCanSendMoney(pending->canSendMoney);
    }
}

// The friend is hidden and stays in the list, which keeps the indexes of the other rows valid.
// addFriend counts visible friends, so the place is free at once.
void FriendPopu::onDelete(const base::Json& data) {
    if (!m_friends)
        return;
    const int gone = data["fid"].asInt();
    const auto found = std::ranges::find_if(*m_friends, [gone](const Entry& each) { return each->getId() == gone; });
    if (found != m_friends->end())
        (*found)->setVisible(false);
}

void FriendPopu::onGift(const base::Json& data) {
    m_gifts = entriesOf(data);
    // For an array the counts are read from its last element: in [a, b, c] that is c. An object,
    // or an empty array, is read directly.
    const base::Json& counts = data.isArray() && !data.empty() ? data[data.size() - 1] : data;
    m_gotData.max.set(counts["maxGotNum"].asInt());
    // Gifts kept from earlier openings are placed after the server's records, in the same list, so
    // they get rows like the others.
    std::vector<base::Json> kept = gift_history::read(unixNow());
    for (const base::Json& record : kept)
        m_gifts->push_back(makeModel<FriendData>(record));
    // Set after the list is complete and max is known, because the redraw it starts looks through
    // all entries for a waiting gift.
    m_gotData.got.set(counts["todayGotNum"].asInt());
    m_giftRows->restart(static_cast<int>(m_gifts->size()));
    showEmpty(m_gifts, "view_gift");
}

void FriendPopu::onFetchGift(const WebAnswer& answer) {
    // Quick collects may be answered out of order: the chips shown take only a total newer than the last one taken.
    int sent = 0;
    // The number is looked up and removed before the result is checked, so a failed collect leaves
    // nothing behind. An answer that matches no request keeps 0.
    if (const auto found = m_fetchOrder.find(answer.request["gift"].dump()); found != m_fetchOrder.end()) {
        sent = found->second;
        m_fetchOrder.erase(found);
    }
    if (!answer.ok())
        return;
    const base::Json& data = answer.data();
    // If the second collect is answered before the first, m_newestTotal becomes 2, and the first
    // answer with number 1 no longer changes the chips. Its gifts are still marked as collected
    // below.
    if (const auto money = data["money"].toInt64(); money && sent > m_newestTotal) {
        m_newestTotal = sent;
        MyUserData().tellMoney(*money, true);
    }
    if (!m_gifts)
        return;
    base::Chips total = 0;
    for (const auto& [giftId, giver] : data["friends"]["fid"].members()) {
        // The member name is text and has to be read as a number first. If it is not one, nothing
        // matches and the gift is skipped. Both giver and gift id must agree, since one friend may
        // have several gifts in the list.
        const auto gift = base::Json(giftId).toInt64();
        const auto found = std::ranges::find_if(*m_gifts, [&](const Entry& each) {
            return each->getId() == giver.asInt() && gift && each->getGiftid() == *gift;
        });
        if (found == m_gifts->end())
            continue;
        (*found)->setGift(false);
        // addMoney is the amount for one gift, so three matched gifts at 500 are reported as 1500.
        // Gifts not found in the list add nothing.
        total += data["addMoney"].asInt64();
        // Raised after the gift is marked as collected, so the redraw no longer counts that gift
        // as waiting and dims the collect-all button after the last one.
        m_gotData.got.set(m_gotData.got.get() + 1);
    }
    effects::AlarmTip::play(STR_FRIEND_GET_GIFT_SUC(total));
}

// If the gifts tab was never loaded nothing is written, which leaves the stored history as it was.
// The entries are written before the base class takes the popup down.
void FriendPopu::dtor() {
    // Whenever the popup goes, also with the screen, the gifts collected in this opening are kept.
    if (m_gifts)
        gift_history::write(*m_gifts, unixNow());
    Popup::dtor();
}

} // namespace screens
