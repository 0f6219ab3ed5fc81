#pragma once

#include "core/dict.h"
#include "core/property.h"
#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"
#include "screens/kit/sign_in_calendar.h"
#include "screens/kit/task_list.h"

#include <map>
#include <memory>
#include <vector>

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
    void buildColumn(const std::vector<ActRecord>& activities, std::optional<int> remembered);
    void addTab(const std::shared_ptr<ActTab>& tab, int position);
    void redraw(const ActTab& tab, core::DrawingBase& item);
    void showSelectedPage();
    void onTabClick(const std::shared_ptr<ActTab>& tab);
    core::DrawingBase* pageOf(const ActTab& tab) const;

    hall::ActCenterTab m_tabFlag = hall::ActCenterTab::Any;
    core::Dict m_dict{"actCenterDict"};
    std::vector<int> m_special;
    std::vector<std::shared_ptr<ActTab>> m_actBtnData;
    FixedTabs m_fixed;
    std::map<int, core::DrawingBase*> m_actView;
    ui::ScrollViewEx* m_column = nullptr;
    SignInCalendar m_calendar{*this, "actCenterSignItemLayout"};
    TaskList m_tasks{*this, {.itemLayout = "actCenterTaskItemLayout", .shadeParent = "view1"}};
};

} // namespace screens
