#include "core/event_dispatcher.h"
#include "core/image_source.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/shell/messages.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"
#include "screens/economy/act_center_popu.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "ui/text.h"

namespace screens {
namespace {

using namespace std::chrono_literals;

std::vector<int> idsOf(const std::vector<ActRecord>& activities) {
    std::vector<int> ids;
    for (const ActRecord& one : activities)
        ids.push_back(one.id);
    return ids;
}

TEST(ActCenterColumn, ReadyRewardsComeFirstThenTheHigherSortAndTakenOnesGo) {
    const std::vector<ActRecord> answer{{.id = 1, .rewardStatus = 1, .sort = 5},
                                        {.id = 2, .rewardStatus = 2, .sort = 1},
                                        {.id = 3, .rewardStatus = 2, .sort = 7},
                                        {.id = 4, .rewardStatus = 3, .sort = 9}};
    EXPECT_EQ(idsOf(orderForFirstBuild(answer)), (std::vector<int>{3, 2, 1}));
}

class ActCenterTest : public support::HallTest {
protected:
    ActCenterTest() {
        logIn();
        wait(2500ms);
        sandboxServer().web.replace("GameServer.frontStatistics", [this](const sandbox::WebCall& call) {
            statistics.push_back(call.param["reportData"][std::size_t(0)]["id"].asText());
            return sandbox::WebReply::done();
        });
    }

    void serve(const std::string& activities) {
        sandboxServer().web.replace("HallActivity.getActivityList",
                                    [activities](const sandbox::WebCall&) { return base::Json::parse(activities); });
    }

    void pendingSignIn() {
        hall::SignIn signIn;
        signIn.hasSigned = false;
        signIn.prizes.resize(7, {.type = hall::PrizeType::Chips, .money = 100});
        hall::MyUserData().setAttendenceReward(signIn);
    }

    void holdNotices() { hall::MyUserData().setTextUrgentNotice({hall::NoticeRow{.id = 9, .title = "ด่วน"}}); }

    void open(hall::ActCenterTab tab) {
        hall::windowManager().showWindow(hall::WindowTag::ActCenterPopu, {.tab = tab});
        wait(1500ms);
    }

    /// The captions down the column, the selected one in brackets.
    std::vector<std::string> column() {
        const core::ImageSource selected = core::atlas("pintu/popu")["popu.public.tab_1.png"];
        std::vector<std::string> captions;
        for (auto* item : find("scBtnList").getChildren()) {
            const std::string caption = dynamic_cast<ui::Text&>(item->find("btn_text")).getText();
            const bool isSelected = dynamic_cast<ui::Button&>(item->find("btn_bg")).getFile() == selected;
            captions.push_back(isSelected ? "[" + caption + "]" : caption);
        }
        return captions;
    }

    std::vector<std::string> pagesShown() {
        std::vector<std::string> pages;
        for (const char* page : {"view1", "view2", "view3", "view4", "view5", "view6", "view7", "view8", "view9"}) {
            if (hall::windowManager().containsWindowByTag(hall::WindowTag::ActCenterPopu)->find(page).getVisible())
                pages.emplace_back(page);
        }
        return pages;
    }

    void tapTab(const std::string& caption) {
        for (auto* item : find("scBtnList").getChildren()) {
            if (dynamic_cast<ui::Text&>(item->find("btn_text")).getText() == caption) {
                tap(item->find("btn_bg"));
                wait(300ms);
                return;
            }
        }
        FAIL() << caption;
    }

    std::vector<std::string> statistics;
};

TEST_F(ActCenterTest, TheFixedTabsFollowTheNoticesAndTheSignIn) {
    const std::pair<std::pair<bool, bool>, std::vector<std::string>> cases[] = {
        {{true, true}, {"ประกาศ", "เซ็นต์ชื่อ", "ภารกิจ"}},
        {{true, false}, {"ประกาศ", "ภารกิจ"}},
        {{false, true}, {"เซ็นต์ชื่อ", "ภารกิจ"}},
        {{false, false}, {"ภารกิจ"}},
    };
    for (const auto& [shown, captions] : cases)
        EXPECT_EQ(fixedTabs(shown.first, shown.second).captions, captions);
}

TEST_F(ActCenterTest, OnlyTheTaskTabWhenNothingElseIsDue) {
    serve("[]");
    open(hall::ActCenterTab::Any);
    EXPECT_EQ(column(), (std::vector<std::string>{"[ภารกิจ]"}));
    EXPECT_EQ(pagesShown(), (std::vector<std::string>{"view1"}));
}

TEST_F(ActCenterTest, SpecialActivitiesStandAfterTheNoticesAndBeforeTheFixedTabs) {
    serve(R"([{"id": 11, "name": "A", "rewardStatus": 1, "sort": 9, "special": 1},
              {"id": 12, "name": "B", "rewardStatus": 1, "sort": 8, "special": 1},
              {"id": 13, "name": "C", "rewardStatus": 1, "sort": 7},
              {"id": 14, "name": "D", "rewardStatus": 3, "sort": 6}])");
    pendingSignIn();
    open(hall::ActCenterTab::Any);
    EXPECT_EQ(column(), (std::vector<std::string>{"[A]", "B", "เซ็นต์ชื่อ", "ภารกิจ", "C"}));

    hall::windowManager().closeWindowByTag(hall::WindowTag::ActCenterPopu, true);
    wait(500ms);
    holdNotices();
    open(hall::ActCenterTab::SignIn);
    EXPECT_EQ(column(), (std::vector<std::string>{"ประกาศ", "A", "B", "[เซ็นต์ชื่อ]", "ภารกิจ", "C"}));
    EXPECT_EQ(pagesShown(), (std::vector<std::string>{"view2"}));
}

TEST_F(ActCenterTest, ARebuildThatDropsTheSignInTabLeavesOnlyTheSelectedPage) {
    serve(R"([{"id": 11, "name": "A", "rewardStatus": 1, "sort": 1}])");
    pendingSignIn();
    open(hall::ActCenterTab::SignIn);
    ASSERT_EQ(column(), (std::vector<std::string>{"[เซ็นต์ชื่อ]", "ภารกิจ", "A"}));

    hall::MyUserData().attendenceReward.edit()->hasSigned = true; // signed on another screen
    hall::httpModule().execute(hall::WebCommand::GET_HALL_ACTIVITY_LIST);
    wait(1s);
    EXPECT_EQ(column(), (std::vector<std::string>{"[ภารกิจ]", "A"})) << "the same position stays selected";
    EXPECT_EQ(pagesShown(), (std::vector<std::string>{"view1"}));
}

TEST_F(ActCenterTest, TheDaysFirstActivityClickIsCountedOnceAcrossRestarts) {
    serve(
        R"([{"id": 11, "name": "A", "rewardStatus": 1, "sort": 2}, {"id": 12, "name": "B", "rewardStatus": 1, "sort": 1}])");
    open(hall::ActCenterTab::Any);
    tapTab("A");
    tapTab("B");
    tapTab("ภารกิจ");
    wait(1s);
    EXPECT_EQ(statistics, (std::vector<std::string>{"id11_actCenterClickRenCi", "id11_actCenterClickRenShu",
                                                    "id12_actCenterClickRenCi"}));
    statistics.clear();
    core::dispatch(hall::message::Restart{});
    step();
    logIn();
    wait(2500ms);
    engine().clock().setNow(engine().clock().now() + 86'400);
    open(hall::ActCenterTab::Any);
    tapTab("B");
    wait(1s);
    EXPECT_EQ(statistics, (std::vector<std::string>{"id12_actCenterClickRenCi", "id12_actCenterClickRenShu"}));
}

} // namespace
} // namespace screens
