/*
 * Runs the activity centre's window: a column of tabs on one side and, for the selected tab, one
 * page out of a fixed set. Opening it registers the answer handlers and then asks for the activity
 * list; each list answer orders the activities, gives them pages and rebuilds the column. Fixed
 * tabs have negative ids and activities have the server's ids, and this sign decides where a tab's
 * caption and page come from. A tab's `status` is 1 when it is selected, and changing it redraws
 * the tab and switches the visible page through a binding.
 */
#include "screens/economy/act_center_popu.h"

#include "core/runtime.h"
#include "engine/engine.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/web_answer.h"
#include "hall/shell/app.h"
#include "strings/act_center.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace screens {

using namespace hall;

namespace {

// Tabs are laid as if each were 124 high and overlapped the one above by 10, whatever the art's own height.
constexpr float kTabPitch = 124 - 10;
// Must name each page that a tab can open: a page is hidden only through this list, so one left
// out would stay on screen after another tab is chosen.
constexpr const char* kPages[] = {"view1", "view2", "view3", "view4", "view5", "view6", "view7", "view8", "view9"};

// The status is part of the picture's name: 0 gives the frame of an unselected tab, 1 that of the
// selected one.
core::ImageSource tabFrame(int status) {
    return core::atlas("pintu/popu")[fmt::format("popu.public.tab_{}.png", status)];
}

std::string today() {
    return core::runtime().engine().clock().format("%Y_%m_%d");
}

} // namespace

ActRecord ActRecord::read(const base::Json& record) {
    return {.id = record["id"].asInt(),
            .name = record["name"].asText(),
            .content = record["content"].asText(),
            .templateName = record["template"].asText(),
            .rewardStatus = record["rewardStatus"].asInt(),
            .sort = record["sort"].asInt(),
            .special = record["special"].asInt() == 1,
            .classname = record["classname"].asText()};
}

// Drops activities whose reward is taken, then puts ready rewards first and higher `sort` first
// within each group. For example, sorts 5 and 9 not joined and 1 ready come out as 1, 9, 5. Equal
// ones keep the server's order, since the sort is stable.
std::vector<ActRecord> orderForFirstBuild(std::vector<ActRecord> activities) {
    std::erase_if(activities, [](const ActRecord& one) { return one.rewardStatus == ActPopu::kRewardTaken; });
    // Any other status than a reward ready stands with the ones not joined.
    std::stable_sort(activities.begin(), activities.end(), [](const ActRecord& left, const ActRecord& right) {
        const bool leftReady = left.rewardStatus == ActPopu::kRewardReady;
        const bool rightReady = right.rewardStatus == ActPopu::kRewardReady;
        return leftReady != rightReady ? leftReady : left.sort > right.sort;
    });
    return activities;
}

// Captions and pages are parallel lists, so both must grow together. The task tab is always
// present and last; its place shifts from first to third as the other two appear.
FixedTabs fixedTabs(bool notices, bool signIn) {
    FixedTabs tabs;
    if (notices) {
        tabs.captions.emplace_back(STR_ACT_CENTER_NOTICE);
        tabs.pages.emplace_back("view5");
    }
    if (signIn) {
        tabs.captions.emplace_back(STR_ACT_CENTER_SIGN_IN);
        tabs.pages.emplace_back("view2");
    }
    tabs.captions.emplace_back(STR_ACT_CENTER_TASK);
    tabs.pages.emplace_back("view1");
    return tabs;
}

bool ActPopu::isNoticeWillShow() const {
    return !MyUserData().getTextUrgentNotice().empty();
}

// False as well when no sign-in data is held.
bool ActPopu::isSignWillShow() const {
    const auto& signIn = MyUserData().getAttendenceReward();
    return signIn && !signIn->hasSigned;
}

// Gives a position counted from 1, or 0 for no preference. The sign-in tab follows the notice tab
// and the special activities: with a notice and two specials it is 2 + 2 = 4. `m_special` must
// therefore be filled for the current list before this is called.
int ActPopu::getTargetTabIdx() const {
    if (m_tabFlag == ActCenterTab::Notices)
        return 1;
    if (m_tabFlag == ActCenterTab::SignIn && isSignWillShow())
        return int(m_special.size()) + (isNoticeWillShow() ? 2 : 1);
    return 0;
}

void ActPopu::initView(const ActCenterArgs& args) {
    m_tabFlag = args.tab;
    // The notice page reads the first urgent notice, so it may be set up only when there is one.
    if (isNoticeWillShow())
        noticeInitView();
    closeOnClick("btn_close");
    auto& holder = find("Image2");
    const core::Size size = find("view_btn_list").getSize();
    auto& column = holder.add<ui::ScrollViewEx>(core::Rect{{}, size});
    column.setName("scBtnList");
    column.setScrollBarWidth(0);
    m_column = &column;
    for (const char* page : kPages)
        find(page).setVisible(false);
    if (isSignWillShow())
        m_calendar.initHeader();
    find("btn_close").setLevel(1);
    onGoodAnswer(*this, WebCommand::GET_HALL_ACTIVITY_LIST,
                 [this](const base::Json& data) { onGetHallActivityList(data); });
    onGoodAnswer(*this, WebCommand::HALL_ACTIVITY_JOIN, [this](const base::Json& data) { onHallActivityJoin(data); });
    onGoodAnswer(*this, WebCommand::HALL_ACTIVITY_FINISH,
                 [this](const base::Json& data) { onHallActivityFinish(data); });
    // Listens to failed answers too: the flag blocks further reward requests, and unless a failure
    // cleared it the button would stay dead.
    onAnswer(*this, WebCommand::GET_HALL_ACTIVITY_REWARD, [this](const WebAnswer& answer) {
        m_rewardAsked = false;
        if (answer.ok())
            onGetHallActivityReward(answer.data());
    });
    onGoodAnswer(*this, WebCommand::GET_ACT_SHARE_URL, [this](const base::Json& data) { onGetActShareUrl(data); });
    // A good sign-in draws the task tab again, from the list it holds.
    onGoodAnswer(*this, WebCommand::SET_HALL_ATTENDENCE, [this](const base::Json&) {
        if (m_calendar.built())
            m_tasks.initTask();
    });
}

void ActPopu::onShowEnd() {
    // The task tab is drawn when the list has been answered, and again after a sign-in.
    m_tasks.request();
    Popup::onShowEnd();
    // The calendar's rewards are built once, even if this runs again.
    if (isSignWillShow() && !m_calendar.built())
        m_calendar.initRewards();
    // The column has no tabs until this is answered, so the handlers must already be registered by
    // `initView`.
    execHttpCmd(WebCommand::GET_HALL_ACTIVITY_LIST);
}

void ActPopu::dtor() {
    m_tasks.keep();
    Popup::dtor();
}

// The first list is sorted afresh. Later ones, such as the one asked for after an activity is
// finished, keep the selected position and, where possible, the order of the tabs.
void ActPopu::onGetHallActivityList(const base::Json& data) {
    std::vector<ActRecord> activities;
    for (const base::Json& record : data.items())
        activities.push_back(ActRecord::read(record));
    std::optional<int> remembered;
    for (int position = 1; position <= int(m_actBtnData.size()); ++position) {
        if (m_actBtnData[std::size_t(position - 1)]->status.get() == 1)
            remembered = position;
    }
    if (!remembered) {
        activities = orderForFirstBuild(std::move(activities));
    } else {
        std::erase_if(activities, [](const ActRecord& one) { return one.rewardStatus == kRewardTaken; });
        std::vector<int> shownIds;
        for (const auto& tab : m_actBtnData) {
            // Fixed tabs have negative ids and are left out, so the count can be compared with
            // that of the activities.
            if (tab->id > 0)
                shownIds.push_back(tab->id);
        }
        // The same activities keep their places; those that match no tab go last, in the server's order.
        if (shownIds.size() == activities.size()) {
            // An id without a tab gets the list's length, which is past all real places. With tabs
            // 7, 3 and an answer of 9, 3, the places are 2 and 1, so 3 comes before 9.
            const auto place = [&shownIds](const ActRecord& one) {
                return std::distance(shownIds.begin(), std::ranges::find(shownIds, one.id));
            };
            std::stable_sort(activities.begin(), activities.end(),
                             [&](const ActRecord& left, const ActRecord& right) { return place(left) < place(right); });
        }
    }
    buildColumn(activities, remembered);
}

void ActPopu::buildColumn(std::vector<ActRecord> activities, std::optional<int> remembered) {
    // Comes first because it drops activities for which no page is left, so that no tab is made
    // for them, and because it fills the map in which the tabs look up their pages.
    activities = fillPages(activities);
    m_special.clear();
    for (int position = 1; position <= int(activities.size()); ++position) {
        if (activities[std::size_t(position - 1)].special)
            m_special.push_back(position);
    }
    m_fixed = fixedTabs(isNoticeWillShow(), isSignWillShow());
    m_actBtnData.clear();
    for (int position = 1; position <= int(m_fixed.captions.size()); ++position) {
        auto tab = std::make_shared<ActTab>();
        // Ids run -1, -2, -3, so `-id - 1` gives back the index into `m_fixed`.
        tab->id = -position;
        m_actBtnData.push_back(std::move(tab));
    }
    std::vector<std::shared_ptr<ActTab>> specials;
    for (const ActRecord& activity : activities) {
        auto tab = std::make_shared<ActTab>();
        tab->id = activity.id;
        tab->name = activity.name;
        // `goods` carries the reward status, which decides the tab's flag, and `prop` the class
        // name, which the join and reward answers read back.
        tab->goods = activity.rewardStatus;
        tab->prop = activity.classname;
        (activity.special ? specials : m_actBtnData).push_back(std::move(tab));
    }
    // A special activity stands after the notice tab and before the sign-in and task tabs.
    const auto at = m_actBtnData.begin() + (isNoticeWillShow() ? 1 : 0);
    // With a notice and a sign-in due, the column reads notice, specials, sign-in, task, then the
    // other activities.
    m_actBtnData.insert(at, specials.begin(), specials.end());

    m_column->removeAllChildren();
    for (int position = 1; position <= int(m_actBtnData.size()); ++position)
        addTab(m_actBtnData[std::size_t(position - 1)], position);
    m_column->setViewLength(kTabPitch * float(m_actBtnData.size()));

    // A selection kept from the previous column wins over the tab that the window was opened for.
    // Out of range, a first build falls back to the first tab, while a rebuild selects none.
    int selected = remembered.value_or(getTargetTabIdx());
    if (selected < 1 || selected > int(m_actBtnData.size()))
        selected = remembered ? 0 : 1;
    if (selected >= 1)
        m_actBtnData[std::size_t(selected - 1)]->status = 1;
    // Needed when no tab is selected, as no status change then hides the pages.
    showSelectedPage();
}

// The binding holds a bare pointer to the tab, while the click handler shares its ownership and so
// keeps the tab alive as long as the button holds that handler.
void ActPopu::addTab(const std::shared_ptr<ActTab>& tab, int position) {
    auto& item = m_column->addChild(ui::SceneLoader::load(common::hallLayout("actCenterTabLaybout")));
    item.find("finish_flag").setVisible(tab->goods == kRewardReady);
    ActTab* model = tab.get();
    UIEx::bind(item, tab->status, [this, model, &item](int, int) { redraw(*model, item); });
    item.find<ui::Button>("btn_bg").setOnClick({item, [this, tab] { onTabClick(tab); }});
    // Set after the binding, since the frame and caption are drawn only through it.
    tab->status = 0;
    // Positions count from 1 and offsets from 0, so the third tab stands at 2 * 114 = 228.
    item.setPos(0, kTabPitch * float(position - 1));
}

void ActPopu::redraw(const ActTab& tab, core::DrawingBase& item) {
    auto& button = item.find<ui::Button>("btn_bg");
    button.setFile(tabFrame(tab.status.get()));
    // The size follows the new frame's picture, so it is read after the file is set, and the item
    // then takes the button's size.
    button.setSize(button.getResSize());
    item.setSize(button.getSize());
    const bool fixed = tab.id < 0;
    item.find<ui::Text>("btn_text").setText(fixed ? m_fixed.captions[std::size_t(-tab.id - 1)] : tab.name);
    showSelectedPage();
}

// Null for an activity that has been given no page; the caller then shows nothing.
core::DrawingBase* ActPopu::pageOf(const ActTab& tab) const {
    if (tab.id < 0)
        return &find(m_fixed.pages[std::size_t(-tab.id - 1)]);
    const auto found = m_actView.find(tab.id);
    return found == m_actView.end() ? nullptr : found->second;
}

// Null when no tab has the id. The pointer holds only until the column is rebuilt, so callers
// should copy what they need later.
const ActTab* ActPopu::tabOf(std::int64_t id) const {
    for (const auto& tab : m_actBtnData) {
        if (tab->id == id)
            return tab.get();
    }
    return nullptr;
}

/// Every page but the selected tab's is hidden, whatever the column held before.
void ActPopu::showSelectedPage() {
    for (const char* page : kPages)
        find(page).setVisible(false);
    for (const auto& tab : m_actBtnData) {
        if (tab->status.get() != 1)
            continue;
        if (auto* page = pageOf(*tab))
            page->setVisible(true);
    }
}

void ActPopu::onTabClick(const std::shared_ptr<ActTab>& tab) {
    // The old selection is cleared first, so that two tabs are never selected at once and two
    // pages never show together.
    for (const auto& other : m_actBtnData) {
        if (other->status.get() != 0)
            other->status = 0;
    }
    tab->status = 1;
    // Fixed tabs stop here; only clicks on activities are counted.
    if (tab->id <= 0)
        return;
    app().postFrontStaticstics(fmt::format("id{}_actCenterClickRenCi", tab->id));
    m_dict.load();
    const std::string date = today();
    // One stored date serves all activities: after a click on activity 3, a click on activity 5
    // the same day posts only the first event.
    if (m_dict.getString("actCenterDate") != date) {
        m_dict.setString("actCenterDate", date);
        m_dict.save();
        app().postFrontStaticstics(fmt::format("id{}_actCenterClickRenShu", tab->id));
    }
}

} // namespace screens
