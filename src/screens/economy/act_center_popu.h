#pragma once

#include "core/dict.h"
#include "core/property.h"
#include "hall/data/notices.h"
#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"
#include "screens/kit/sign_in_calendar.h"
#include "screens/kit/task_list.h"

#include <map>
#include <memory>
#include <vector>

namespace hall {
class ImgData;
}

namespace ui {
class ScrollViewEx;
}

namespace screens {

/// One tab of the activity centre's column. A fixed tab has the id -1, -2 or -3 for its place among the fixed tabs.
struct ActTab {
    int id = 0;
    std::string name;
    core::Property<int> status{0}; ///< 1 while selected; every write redraws the tab
    int goods = 0;                 ///< an activity's reward status
    std::string prop;              ///< an activity's class name
};

/// An activity as the list answer gives it.
struct ActRecord {
    int id = 0;
    std::string name;
    std::string content;
    std::string templateName;
    int rewardStatus = 0; ///< 1 not joined, 2 reward ready, 3 taken
    int sort = 0;
    bool special = false;
    std::string classname;

    static ActRecord read(const base::Json& record);
};

/// The order of a first build: rewards ready first, then the others, each by `sort` from the highest. Taken ones go.
std::vector<ActRecord> orderForFirstBuild(std::vector<ActRecord> activities);

/// The fixed tabs: the notice tab and the sign-in tab come and go, the task tab stays. Pages by position.
struct FixedTabs {
    std::vector<std::string> captions;
    std::vector<std::string> pages;
};
FixedTabs fixedTabs(bool notices, bool signIn);

/// What an activity's reward gave, as its answer tells: each count is 0 when absent.
struct ActReward {
    base::Chips money = 0;
    std::int64_t props = 0;
    std::int64_t diamond = 0;
};

/// The message of a reward, naming the activity and every amount above 0; a reward of nothing only thanks.
std::string activityRewardText(const ActReward& reward, const std::string& name);

/// The picture of a page named by the activity's class, or none when the name could leave the folder.
std::optional<std::string> activityBackground(const std::string& classname);

/// The activity centre: urgent notices, today's sign-in, the tasks and the server's activities behind one column of
/// tabs. The column is built when the activity list has been answered.
class ActPopu : public hall::Popup<hall::ActCenterArgs> {
public:
    using Popup::Popup;

    static constexpr int kRewardReady = 2;
    static constexpr int kRewardTaken = 3;

    bool isNoticeWillShow() const;
    bool isSignWillShow() const;
    int getTargetTabIdx() const;

private:
    void initView(const hall::ActCenterArgs& args) override;
    void onShowEnd() override;
    void dtor() override;

    void onGetHallActivityList(const base::Json& data);
    void buildColumn(std::vector<ActRecord> activities, std::optional<int> remembered);
    void addTab(const std::shared_ptr<ActTab>& tab, int position);
    void redraw(const ActTab& tab, core::DrawingBase& item);
    void showSelectedPage();
    void onTabClick(const std::shared_ptr<ActTab>& tab);
    core::DrawingBase* pageOf(const ActTab& tab) const;
    const ActTab* tabOf(std::int64_t id) const;

    // The urgent notices, one at a time, each read or rewarded before the next.
    void noticeInitView();
    void initNotice(const hall::NoticeRow& notice);
    void setNotice(const hall::NoticeRow& notice);
    void layOutNoticeBody(const hall::NoticeRow& notice, bool linkRow);
    void setImageNotice(const hall::NoticeRow& notice);
    void initActivityNotice(const hall::NoticeRow& notice);
    void showNoticePicture(const std::string& file);
    void onNoticeDone();

    // The activities' pages and their flow.
    std::vector<ActRecord> fillPages(const std::vector<ActRecord>& activities);
    void fillTemplate0(const ActRecord& activity, core::DrawingBase& page, int slot);
    void fillTemplatePage(const ActRecord& activity, core::DrawingBase& page);
    void onPageButton(const ActRecord& activity);
    void onHallActivityJoin(const base::Json& data);
    void onHallActivityFinish(const base::Json& data);
    void onGetHallActivityReward(const base::Json& data);
    void onGetActShareUrl(const base::Json& data);

    hall::ActCenterTab m_tabFlag = hall::ActCenterTab::Any;
    core::Dict m_dict{"actCenterDict"};
    std::vector<int> m_special;
    std::vector<std::shared_ptr<ActTab>> m_actBtnData;
    FixedTabs m_fixed;
    std::map<int, core::DrawingBase*> m_actView;
    std::string m_rewardContent;
    core::Timer m_finish;
    bool m_rewardAsked = false; ///< a reward request waits for its answer
    core::Scoped<hall::ImgData> m_noticeImage;
    ui::ScrollViewEx* m_column = nullptr;
    SignInCalendar m_calendar{*this, "actCenterSignItemLayout"};
    TaskList m_tasks{*this, {.itemLayout = "actCenterTaskItemLayout", .shadeParent = "view1"}};
};

} // namespace screens
