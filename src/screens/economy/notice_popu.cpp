/*
 * Fills the message box from two lists, the player's news and the system notices, and finds the
 * links and pictures that belong to them. Stored rows are drawn once the popup is up; then
 * selecting a page asks the server for its list, once per opening, and the answer replaces both
 * the rows and their drawing. Row handlers address a message by its index, so a deleted row is
 * only flagged and hidden, not erased. When the popup goes, the remaining rows return to the user
 * data and the totals to the settings.
 */
#include "screens/economy/notice_popu.h"

#include "core/runtime.h"
#include "engine/engine.h"
#include "hall/bridge/native_event.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/web_answer.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "screens/kit/expandable_rows.h"
#include "strings/common.h"
#include "strings/friends.h"
#include "strings/notices.h"
#include "strings/tasks.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <algorithm>
#include <string_view>

namespace screens {

using namespace hall;

namespace {

constexpr base::Color kTitleColour{0xfb, 0xfb, 0xff};
constexpr base::Color kRewardColour{0xf2, 0xe5, 0x47};
constexpr float kDeleteBesideAward = 220;

// Works on single bytes and knows only ASCII, so a space, a comma, a quote, a bracket or a byte of
// a non-ASCII letter ends a link.
bool isLinkCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("_.~!*:@&+$/?%#=-").find(c) != std::string_view::npos;
}

std::string dayOf(base::UnixTime time) {
    return core::runtime().engine().clock().format("%m/%d", time);
}

// The sort is stable, so messages of the same time keep the order they came in: times 5, 9, 5
// become 9 and then the two fives as they stood.
void sortNewestFirst(std::vector<NoticeRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const NoticeRow& a, const NoticeRow& b) { return a.time > b.time; });
}

// Page 1 is Page::News; another number means the notices.
const char* listOf(int page) {
    return page == 1 ? "sc_news" : "sc_notice";
}

} // namespace

std::optional<std::pair<std::size_t, std::size_t>> getUrlLinkIndex(std::string_view text) {
    for (std::size_t at = text.find("http"); at != std::string_view::npos; at = text.find("http", at + 1)) {
        std::size_t after = at + 4;
        if (after < text.size() && text[after] == 's')
            ++after;
        // The four matched bytes keep the offset within the text, so substr does not throw; near
        // the end it gives a shorter string, which fails the comparison.
        if (text.substr(after, 3) != "://")
            continue;
        std::size_t end = after + 3;
        while (end < text.size() && isLinkCharacter(text[end]))
            ++end;
        if (end == after + 3)
            continue;
        // A dot, a colon, an exclamation or a question mark may stand inside a link, so the scan
        // takes them in, and one at the very end is taken off here.
        if (std::string_view(".,!?):\"'").find(text[end - 1]) != std::string_view::npos)
            --end;
        return std::pair{at + 1, end};
    }
    return std::nullopt;
}

std::string linkIn(std::string_view text) {
    const auto link = getUrlLinkIndex(text);
    // Turns the inclusive pair counted from 1 into an offset and a length: 5 and 14 give offset 4
    // and length 10.
    return link ? std::string(text.substr(link->first - 1, link->second - link->first + 1)) : std::string();
}

std::optional<std::string> noticePictureName(std::string_view link) {
    const std::string name(link.substr(link.find_last_of('/') + 1));
    if (name.empty() || name == "." || name == "..")
        return std::nullopt;
    return name;
}

// Both texts get the title first, because the natural width can be measured only once it is set. A
// title exactly as wide as the strip still counts as fitting.
void showNoticeTitle(ui::Text& boxed, ui::Text& natural, const std::string& title) {
    boxed.setText(title);
    natural.setText(title);
    const bool tooLong = natural.getSize().width > boxed.getSize().width;
    boxed.setVisible(tooLong);
    natural.setVisible(!tooLong);
}

void loadNoticePicture(core::Object& owner, core::Scoped<hall::ImgData>& download, const std::string& link,
                       const std::function<void(const std::string& file)>& show) {
    if (link.empty())
        return;
    // The last segment names a kept copy only when it is a plain file name; the download is kept under its digest.
    constexpr std::string_view kNoticePictures = "noticeImage/";
    if (const auto name = noticePictureName(link); name && hall::nativeEvent().isFileExist(*name, kNoticePictures)) {
        show(std::string(kNoticePictures) + *name);
        return;
    }
    auto& image = owner.own<hall::ImgData>();
    download = core::Scoped<hall::ImgData>(image);
    // The binding is made before the address is set, so the file name has an observer by the time
    // the download starts. An empty name, or a picture that checkImg rejects, shows nothing.
    UIEx::bind(image, image.imgName, [show, &image](const std::string& file, const std::string&) {
        if (!file.empty() && image.checkImg())
            show(image.getImgName());
    });
    image.setImgUrl(link);
}

void NoticePopu::initView() {
    closeOnClick("btn_close");
    for (const auto& [tab, page] : {std::pair{"view_userBtn", Page::News}, std::pair{"view_sysBtn", Page::Notices}})
        find(tab).find<ui::Button>("btn_unselect").setOnClick({*this, [this, page] { select(page); }});
    auto& dot = find("view_mailNotice");
    // The old dot is cleared first on each change, so a repeated true leaves a single dot and
    // false leaves none.
    UIEx::follow(dot, MyUserData().hasNewNotice, [&dot](bool fresh) {
        dot.removeAllChildren();
        if (fresh)
            dot.add<ui::Image>(core::ImageSource("common/tips.png")).setAlign(core::kAlignCenter);
    });
    MyUserData().setHasUnckeckMsg(false);
    onGoodAnswer(*this, WebCommand::GET_HALL_USER_NEWS, [this](const base::Json& data) { onHallUserNews(data); });
    onGoodAnswer(*this, WebCommand::GET_HALL_USER_NOTICES, [this](const base::Json& data) { onHallUserNotice(data); });
    // Failed answers matter here too, since they undo what takeReward has shown. The handler takes
    // no id from the answer but pairs it with the oldest one waiting: with 7 and 9 asked for, the
    // first answer settles 7 and the second 9.
    onAnswer(*this, WebCommand::GET_HALL_USER_NOTICES_AWARD, [this](const WebAnswer& answer) {
        if (m_awarding.empty())
            return;
        const std::int64_t id = m_awarding.front();
        m_awarding.pop_front();
        if (!answer.ok())
            restoreReward(id);
    });
}

// The stored lists are drawn before select runs, because select asks for the loading sign only
// when the page has no list yet. A list that was not stored stays absent, which is not the same as
// an empty one.
void NoticePopu::onShowEnd() {
    Popup::onShowEnd();
    const auto toRows = [](const UserData::NoticeRows& stored) {
        std::vector<Row> rows;
        for (const NoticeRow& row : stored)
            rows.push_back({row});
        return rows;
    };
    if (const auto& news = MyUserData().getNewsList()) {
        m_news = toRows(*news);
        initNews();
    }
    if (const auto& notices = MyUserData().getNoticeList()) {
        m_notices = toRows(*notices);
        initNotice();
    }
    select(Page::News);
}

void NoticePopu::dtor() {
    keep(Page::News);
    keep(Page::Notices);
    Popup::dtor();
}

// Writes a page's rows back for the next opening. A page whose list is still absent is skipped, so
// that nothing stored is overwritten with an empty list.
void NoticePopu::keep(Page page) {
    const auto& rows = page == Page::News ? m_news : m_notices;
    if (!rows)
        return;
    UserData::NoticeRows kept;
    for (const Row& row : *rows) {
        if (!row.deleted)
            kept.push_back(row.data);
    }
    (page == Page::News ? MyUserData().newsList : MyUserData().noticeList) = kept;
    const bool guest = MyUserData().getUserType() == common::UserType::Visitor;
    GameSetting& setting = gameSetting();
    // The total includes rows deleted during this opening: of 5 rows with 2 deleted, 3 are kept
    // and the total is 5. Guests and other players have separate totals.
    const int total = int(rows->size());
    if (page == Page::News)
        (guest ? setting.totalNewsNumGuest : setting.totalNewsNumFb) = total;
    else
        (guest ? setting.totalNoticeNumGuest : setting.totalNoticeNumFb) = total;
    setting.save();
}

// Besides switching the tabs and bodies, this clears the page's flag for new messages; for the
// notices the dot bound in initView goes with it.
void NoticePopu::select(Page page) {
    const bool news = page == Page::News;
    for (const auto& [tab, mine] : {std::pair{"view_userBtn", true}, std::pair{"view_sysBtn", false}}) {
        find(tab).find("btn_select").setVisible(mine == news);
        find(tab).find("btn_unselect").setVisible(mine != news);
    }
    find("view_news").setVisible(news);
    find("view_notice").setVisible(!news);
    // One request per page and opening, however often the tabs are switched. The page's own
    // number, 1 or 2, is the index, which is why the array has three slots.
    if (!m_asked[int(page)]) {
        m_asked[int(page)] = true;
        const bool empty = news ? !m_news : !m_notices;
        execHttpCmd(
            news ? WebCommand::GET_HALL_USER_NEWS : WebCommand::GET_HALL_USER_NOTICES, {},
            {.continueLast = true, .isShowLoading = empty, .parentNode = &find(news ? "view_news" : "view_notice")});
    }
    (news ? MyUserData().hasNewNews : MyUserData().hasNewNotice) = false;
}

void NoticePopu::onHallUserNews(const base::Json& data) {
    std::vector<NoticeRow> rows;
    for (const base::Json& record : data.items())
        rows.push_back(NoticeRow::read(record));
    sortNewestFirst(rows);
    m_news.emplace();
    for (NoticeRow& row : rows)
        m_news->push_back({std::move(row)});
    initNews();
}

void NoticePopu::onHallUserNotice(const base::Json& data) {
    std::vector<NoticeRow> rows;
    for (const base::Json& record : data.items()) {
        NoticeRow row = NoticeRow::read(record);
        // Picture notices drop out before the rows are numbered, so the indexes and the saved
        // total count only the notices listed here.
        if (row.getway != NoticeKind::Picture)
            rows.push_back(std::move(row));
    }
    sortNewestFirst(rows);
    m_notices.emplace();
    for (NoticeRow& row : rows)
        m_notices->push_back({std::move(row)});
    initNotice();
}

void NoticePopu::initNews() {
    auto& list = find<ui::ScrollViewEx>("sc_news");
    // The old rows must go before new ones are built, since their handlers hold indexes into the
    // earlier list.
    list.removeAllChildren();
    for (std::size_t index = 0; index < m_news->size(); ++index) {
        const NoticeRow& message = (*m_news)[index].data;
        auto& row = list.addChild(ui::SceneLoader::load(common::hallLayout("newsItemLayout")));
        row.find<ui::Text>("text_time").setText(dayOf(message.time));
        row.find<ui::TextView>("text_msg").setText(message.content);
        row.find<ui::Button>("btn_delete").setOnClick({row, [this, index, &row] {
                                                           deleteRow(Page::News, index, row);
                                                       }});
    }
    restack(list);
    showNoData(Page::News);
}

void NoticePopu::initNotice() {
    auto& list = find<ui::ScrollViewEx>("sc_notice");
    list.removeAllChildren();
    // Each notice gets one child, in the same order; restoreReward relies on this to find the row
    // for an index.
    for (std::size_t index = 0; index < m_notices->size(); ++index)
        addNotice(index);
    restack(list);
    showNoData(Page::Notices);
}

void NoticePopu::addNotice(std::size_t index) {
    auto& list = find<ui::ScrollViewEx>("sc_notice");
    auto& row = list.addChild(ui::SceneLoader::load(common::hallLayout("noticeItemLayout")));
    const NoticeRow& notice = (*m_notices)[index].data;
    row.find<ui::Text>("text_time").setText(dayOf(notice.time));
    auto& title = row.find<ui::Text>("text_title");
    title.setText(notice.title);
    title.setTextColor(untaken(notice) ? kRewardColour : kTitleColour);
    row.find<ui::TextView>("text_content").setText(notice.content);
    row.find<ui::Text>("text_delete").setText(STR_BUTTON_DELETE);
    auto& award = row.find<ui::Button>("btn_getaward");
    // Only a reward still to be taken brings up its button, and the delete button then moves aside
    // to make room.
    if (untaken(notice)) {
        award.setVisible(true);
        row.find<ui::Text>("text_isReward").setText(STR_FRIEND_GETTABLE);
        row.find("btn_delete").setX(kDeleteBesideAward);
    }
    award.setOnClick({row, [this, index, &row] { takeReward(index, row); }});
    row.find<ui::Button>("btn_fulltext")
        .setOnClick({row, [this, index, &row, &list] {
                         if (toggleRow(row)) {
                             // The notice is read again at each unfolding, because its reward may
                             // have been taken or given back since the row was built.
                             const NoticeRow& shown = (*m_notices)[index].data;
                             auto& button = row.find<ui::Button>("btn_getaward");
                             button.setEnable(untaken(shown));
                             button.setIsGray(!untaken(shown), true);
                             const std::string link = linkIn(shown.content);
                             auto& url = row.find<ui::Button>("btn_contentUrl");
                             url.setVisible(!link.empty());
                             if (!link.empty())
                                 url.setOnClick({row, [link] { nativeEvent().openLink(link); }});
                         }
                         restack(list);
                     }});
    row.find<ui::Button>("btn_delete").setOnClick({row, [this, index, &row] {
                                                       if (!untaken((*m_notices)[index].data)) {
                                                           deleteRow(Page::Notices, index, row);
                                                           return;
                                                       }
                                                       // A notice with an untaken reward is deleted only
                                                       // after a confirmation. A new answer can rebuild the
                                                       // list while that window is open, so the row is held
                                                       // weakly: once it is gone nothing is deleted, as the
                                                       // index could by then mean another notice.
                                                       core::Weak<core::DrawingBase> target = &row;
                                                       windowManager().showWindow(
                                                           WindowTag::LobbyConfirmPopu,
                                                           {.content = std::string(STR_DELETE_NOTICE_CONFIRM),
                                                            .confirm = std::string(STR_EXIT_GAME_CONFIRM),
                                                            .cancel = std::string(STR_EXIT_GAME_CANCEL),
                                                            .confirmFunc = {*this, [this, index, target] {
                                                                                if (auto* shown = target.get())
                                                                                    deleteRow(Page::Notices, index,
                                                                                              *shown);
                                                                            }}});
                                                   }});
}

// Flags and hides the row instead of erasing it, so the indexes held by the handlers of the other
// rows stay right. A second call for the same row stops at the flag and sends no second request.
void NoticePopu::deleteRow(Page page, std::size_t index, core::DrawingBase& row) {
    auto& rows = page == Page::News ? *m_news : *m_notices;
    if (rows[index].deleted)
        return;
    rows[index].deleted = true;
    row.setVisible(false);
    restack(find<ui::ScrollViewEx>(listOf(int(page))));
    httpModule().execute(page == Page::News ? WebCommand::GET_HALL_USER_NEWS_DEL
                                            : WebCommand::GET_HALL_USER_NOTICES_DEL,
                         {{"id", rows[index].data.id}}, Earlier::Keep);
    showNoData(page);
}

// Shows the reward as taken before the server has answered. Setting isreward makes a further tap
// do nothing, and also lets the notice be deleted without a confirmation.
void NoticePopu::takeReward(std::size_t index, core::DrawingBase& row) {
    NoticeRow& notice = (*m_notices)[index].data;
    if (!untaken(notice))
        return;
    auto& award = row.find<ui::Button>("btn_getaward");
    row.find<ui::Text>("text_isReward").setText(STR_GOT_TASK_AWARD);
    award.setEnable(false);
    award.setIsGray(true, true);
    row.find<ui::Text>("text_title").setTextColor(kTitleColour);
    notice.isreward = true;
    // Queued before the request goes out, so that the answer finds its id waiting. The order of
    // this queue has to match the order of the requests.
    m_awarding.push_back(notice.id);
    execHttpCmd(WebCommand::GET_HALL_USER_NOTICES_AWARD, {{"nid", notice.id}},
                {.continueLast = true, .parentNode = &find("view_notice")});
}

/// A failed request has taken nothing: the reward is offered again, as it was.
void NoticePopu::restoreReward(std::int64_t id) {
    if (!m_notices)
        return;
    auto& list = find<ui::ScrollViewEx>("sc_notice");
    const auto rows = list.getChildren();
    // Children and notices run side by side, hidden rows included, and the second bound keeps the
    // index within the children the list really has.
    for (std::size_t index = 0; index < m_notices->size() && index < rows.size(); ++index) {
        NoticeRow& notice = (*m_notices)[index].data;
        // The search goes by id, not by a remembered index, because the list may have been
        // replaced since the request. An id that is no longer listed changes nothing.
        if (notice.id != id || !notice.reward)
            continue;
        notice.isreward = false;
        core::DrawingBase& row = *rows[index];
        row.find<ui::Text>("text_title").setTextColor(kRewardColour);
        row.find<ui::Text>("text_isReward").setText(STR_FRIEND_GETTABLE);
        auto& award = row.find<ui::Button>("btn_getaward");
        award.setEnable(true);
        award.setIsGray(false);
    }
}

/// The picture shows exactly while no row is left.
void NoticePopu::showNoData(Page page) {
    const auto& rows = page == Page::News ? m_news : m_notices;
    auto& view = find(page == Page::News ? "view_news" : "view_notice");
    auto& picture = view.find("img_noData");
    picture.find<ui::Text>("text_noDataTip").setText(STR_NO_MESSAGE);
    // An absent list does not count as empty, so the picture stays hidden until stored rows or an
    // answer have come. A list that came without rows does count, as none_of is true for an empty
    // range.
    const bool none = rows && std::none_of(rows->begin(), rows->end(), [](const Row& row) { return !row.deleted; });
    picture.setVisible(none);
}

} // namespace screens
