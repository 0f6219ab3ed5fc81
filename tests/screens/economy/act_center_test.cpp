/*
 * Checks the activity centre: which tabs stand in its column and in what order, which page is
 * shown, and what joining, finishing and collecting send to the server. Plain rules, such as the
 * sorting and the reward texts, are called directly. The other tests run a hall against a sandbox
 * server, prepare the user data or the server's answers first, then open the window and tap
 * through it. The waits belong to what is tested, since answers and delayed requests arrive only
 * as time passes. Money is compared in the hall's user data and in the server's wallet, so that
 * the two cannot drift apart unnoticed.
 */
#include "app/hall.h"
#include "core/event_dispatcher.h"
#include "core/image_source.h"
#include "hall/bridge/native_event.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/shell/messages.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "sandbox/modules/activities.h"
#include "sandbox/modules/cash_points.h"
#include "sandbox/server.h"
#include "screens/economy/act_center_popu.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using namespace std::chrono_literals;

std::vector<int> idsOf(const std::vector<ActRecord>& activities) {
    std::vector<int> ids;
    ids.reserve(activities.size());
    for (const ActRecord& one : activities)
        ids.push_back(one.id);
    return ids;
}

TEST(ActCenterColumn, ReadyRewardsComeFirstThenTheHigherSortAndTakenOnesGo) {
    const std::vector<ActRecord> answer{{.id = 1, .rewardStatus = 1, .sort = 5},
                                        {.id = 2, .rewardStatus = 2, .sort = 1},
                                        {.id = 3, .rewardStatus = 2, .sort = 7},
                                        {.id = 4, .rewardStatus = 3, .sort = 9}};
    // Status 2 goes first, by falling sort: 3 with 7, then 2 with 1. Activity 1 follows although
    // its sort of 5 is higher than that of 2, and 4, with status 3, is dropped in spite of the
    // highest sort.
    EXPECT_EQ(idsOf(orderForFirstBuild(answer)), (std::vector<int>{3, 2, 1}));
}

TEST(ActCenterPages, AClassNameThatLeavesThePictureFolderLoadsNoBackground) {
    EXPECT_EQ(activityBackground("actFiveStar"), "actCenter/act_id_actFiveStar.png");
    // The name becomes part of a file path, so separators of either kind and double dots give no
    // picture. "x..y" is refused as well, though it would not leave the folder.
    for (const char* name : {"../../../../etc/passwd", "a/b", "a\\b", "..", "x..y"})
        EXPECT_EQ(activityBackground(name), std::nullopt) << name;
}

class ActCenterTest : public support::HallTest {
protected:
    ActCenterTest() {
        logIn();
        wait(2500ms);
        // Notes the id of the first entry in each report, in the order the reports arrive, and
        // answers that all is well. Further entries of one report would not be noted.
        sandboxServer().web.replace("GameServer.frontStatistics", [this](const sandbox::WebCall& call) {
            statistics.push_back(call.param["reportData"][std::size_t(0)]["id"].asText());
            return sandbox::WebReply::done();
        });
    }

    void serve(const std::string& activities) {
        // Answers every later request for the list, so it has to be set before the window opens.
        // The text is copied into the handler because the argument is gone by the time a request
        // comes.
        sandboxServer().web.replace("HallActivity.getActivityList",
                                    [activities](const sandbox::WebCall&) { return base::Json::parse(activities); });
    }

    // Makes the sign-in due, which brings its tab into the column: not signed yet, with seven
    // prizes. Like holdNotices, it must run before the column is built.
    void pendingSignIn() {
        hall::SignIn signIn;
        signIn.hasSigned = false;
        signIn.prizes.resize(7, {.type = hall::PrizeType::Chips, .money = 100});
        hall::MyUserData().setAttendenceReward(signIn);
    }

    // One waiting notice is enough to bring the notices tab.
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
            // Which tab is selected is read from the picture its button wears, as a player would
            // see it.
            const bool isSelected = dynamic_cast<ui::Button&>(item->find("btn_bg")).getFile() == selected;
            captions.push_back(isSelected ? "[" + caption + "]" : caption);
        }
        return captions;
    }

    // Lists every visible page, so that a page left showing under the right one fails a test too.
    // The window must be open when this is called.
    std::vector<std::string> pagesShown() {
        std::vector<std::string> pages;
        for (const char* page : {"view1", "view2", "view3", "view4", "view5", "view6", "view7", "view8", "view9"}) {
            if (hall::windowManager().containsWindowByTag(hall::WindowTag::ActCenterPopu)->find(page).getVisible())
                pages.emplace_back(page);
        }
        return pages;
    }

    // Looks the tab up by its caption, since its position changes with the list, and fails the
    // test if no tab has it.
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

    hall::GameWindow& popup() { return *hall::windowManager().containsWindowByTag(hall::WindowTag::ActCenterPopu); }
    phone::Phone& phone() { return dynamic_cast<app::Hall&>(program()).phone(); }

    /// Counts the requests of one web method from now on.
    int& counted(const std::string& method) {
        // The listener keeps a reference to this counter. It stays valid when other methods are
        // counted later, because a map does not move its elements. Call this once for each method:
        // a second listener would add to the same counter.
        auto& count = m_counts[method];
        sandboxServer().web.called.add(
            [&count, method](const std::string& called, const sandbox::WebCall&) { count += called == method; });
        return count;
    }

    std::vector<std::string> statistics;

private:
    std::map<std::string, int> m_counts;
};

TEST_F(ActCenterTest, ARewardsMessageNamesEveryAmountAboveZero) {
    // The amounts are chips, props and cash points. When there are several, the last one stands on
    // a line of its own after the word for "and": 5000, 3, 2 puts chips and props on the first
    // line and cash points on the second, while 5000, 3, 0 moves the props down. With nothing
    // above zero a general sentence is used.
    const std::pair<ActReward, std::string> cases[] = {
        {{5000, 3, 2}, "คุณได้รับ 5,000 ชิป ไอเทมโต้ตอบ 3 ชิ้น\nและแต้มเงินสด 2 แต้ม\nจากกิจกรรม「A」"},
        {{5000, 3, 0}, "คุณได้รับ 5,000 ชิป\nและไอเทมโต้ตอบ 3 ชิ้น\nจากกิจกรรม「A」"},
        {{5000, 0, 2}, "คุณได้รับ 5,000 ชิป\nและแต้มเงินสด 2 แต้ม\nจากกิจกรรม「A」"},
        {{0, 3, 2}, "คุณได้รับไอเทมโต้ตอบ 3 ชิ้น\nและแต้มเงินสด 2 แต้ม\nจากกิจกรรม「A」"},
        {{5000, 0, 0}, "คุณได้รับ 5,000 ชิป\nจากกิจกรรม「A」"},
        {{0, 3, 0}, "คุณได้รับไอเทมโต้ตอบ 3 ชิ้น\nจากกิจกรรม「A」"},
        {{0, 0, 2}, "คุณได้รับแต้มเงินสด 2 แต้ม\nจากกิจกรรม「A」"},
        {{0, 0, 0}, "ได้รับรางวัลจากกิจกรรม「A」แล้วค่ะ"},
    };
    for (const auto& [reward, text] : cases)
        EXPECT_EQ(activityRewardText(reward, "A"), text);
}

TEST_F(ActCenterTest, TheFixedTabsFollowTheNoticesAndTheSignIn) {
    // Each pair says whether there are notices and whether the sign-in is due, in that order. The
    // task tab is there in all four cases.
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
    // With no activities, no notice and no sign-in due, a window opened without a wish for a tab
    // falls back on the tasks.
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
    // A and B are special and come before the fixed tabs, C is not and comes after them, and D is
    // left out because its reward was taken. No tab was asked for, so the first is selected.
    EXPECT_EQ(column(), (std::vector<std::string>{"[A]", "B", "เซ็นต์ชื่อ", "ภารกิจ", "C"}));
    std::vector<float> offsets;
    for (const auto* item : find("scBtnList").getChildren())
        offsets.push_back(item->getPos().y);
    // The tabs stand 114 apart with no gap where D was left out, so the fifth is at 4 × 114 = 456.
    EXPECT_THAT(offsets, testing::ElementsAre(0, 114, 228, 342, 456));

    // Closed and opened again so that the column is built anew, now with a notice waiting.
    hall::windowManager().closeWindowByTag(hall::WindowTag::ActCenterPopu, true);
    wait(500ms);
    holdNotices();
    // The tab is asked for by its kind and not by its position: the notice moves the sign-in from
    // third to fourth, and it must still be the one selected.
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
    // Changing the data does not by itself rebuild the column; the answer to this request does.
    // The first position stays selected, but it now holds the tasks, so the page has to change
    // from view2 to view1.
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
    // Every activity tab sends RenCi, but RenShu goes out only with the first one of the day: A
    // sends both, B only RenCi, and the task tab nothing, as it is no activity.
    EXPECT_EQ(statistics, (std::vector<std::string>{"id11_actCenterClickRenCi", "id11_actCenterClickRenShu",
                                                    "id12_actCenterClickRenCi"}));
    statistics.clear();
    core::dispatch(hall::message::Restart{});
    step();
    logIn();
    wait(2500ms);
    // Moves the clock on by a day of 86,400 seconds after the restart, so that the next click on
    // an activity is again the first of its day and B now sends both.
    engine().clock().setNow(engine().clock().now() + 86'400);
    open(hall::ActCenterTab::Any);
    tapTab("B");
    wait(1s);
    EXPECT_EQ(statistics, (std::vector<std::string>{"id12_actCenterClickRenCi", "id12_actCenterClickRenShu"}));
}

TEST_F(ActCenterTest, AFiveStarActivityIsJoinedFinishedCollectedAndShared) {
    const base::Chips before = hall::MyUserData().getMoney();
    int& finishes = counted("HallActivity.finishActivity");
    open(hall::ActCenterTab::Any);
    tapTab("ให้ 5 ดาว");
    EXPECT_EQ(pagesShown(), (std::vector<std::string>{"view3"}));
    expect("view3/act_text1", "เข้าร่วม");
    tap("view3/act_btn1");
    wait(1s);
    EXPECT_THAT(phone().openedLinks(), testing::ElementsAre("https://wongphai.example/rate"));
    wait(4s);
    tap("view3/act_btn1"); // joined again: the wait starts again from this answer
    // Five seconds passed between the two taps. Had the first wait run on, its finish would have
    // gone out by now, 14 seconds after the first tap; none may be sent, because the second answer
    // started the wait again.
    wait(9s);
    EXPECT_EQ(finishes, 0);
    // Eleven seconds after the second tap the finish has gone out, once; the ten seconds that
    // follow would show a second one left over from the first tap.
    wait(2s);
    EXPECT_EQ(finishes, 1);
    wait(10s);
    EXPECT_EQ(finishes, 1);
    EXPECT_THAT(statistics, testing::Contains("id1_actCenterFinishRenShu"));
    ASSERT_EQ(column()[1], "[ให้ 5 ดาว]") << "the rebuild keeps the selected position";
    expect("view3/act_text1", "รับรางวัล");
    EXPECT_TRUE(shows("scBtnList/finish_flag"));

    tap("view3/act_btn1");
    wait(1500ms);
    const auto uid = hall::MyUserData().getId();
    EXPECT_EQ(hall::MyUserData().getMoney(), before + 5000);
    // The reward must be in the server's wallet too, and not just added to the figure that the
    // hall shows.
    EXPECT_EQ(sandboxServer().wallet.balance(uid), hall::MyUserData().getMoney());
    EXPECT_EQ(sandboxServer().module<sandbox::CashPoints>().balance(uid), 2);
    // Collecting closes the window, and the message about the reward takes its place.
    EXPECT_FALSE(hall::windowManager().containsWindowByTag(hall::WindowTag::ActCenterPopu));
    expect("text_content", "คุณได้รับ 5,000 ชิป\nและแต้มเงินสด 2 แต้ม\nจากกิจกรรม「ให้ 5 ดาว」");
    tap("btn_confirm");
    wait(500ms);
    // Confirming the message starts the share, and its text names the chips that were won.
    const base::Json& shared = hall::nativeEvent().shareWin();
    EXPECT_EQ(shared["shareFrom"].asText(), "gameShare");
    EXPECT_EQ(shared["name"].asText(), "ฉันให้ 5 ดาวกับวงไพ่ และได้รับ 5,000 ชิป");
    EXPECT_FALSE(shared["link"].asText().empty());
}

// A task row's button stands as far in from the row's right end as its picture from the left one.
TEST_F(ActCenterTest, ATaskRowKeepsItsButtonInsideItsEnds) {
    server("task 102");
    open(hall::ActCenterTab::Any);
    const auto rows = drive::findShown("sc_task/img_itemBg");
    // Without a row the loop below would check nothing and still pass.
    ASSERT_FALSE(rows.empty());
    for (const core::DrawingBase* background : rows) {
        const core::DrawingBase& row = *background->getParent();
        const base::Rect plate = background->getScreenRect();
        // The picture's distance from the left end of the plate is the measure; the button may
        // stand further in from the right end, but not closer to it.
        const float left = row.find("img_icon").getScreenRect().x - plate.x;
        EXPECT_GE(plate.right() - row.find("btn_task").getScreenRect().right(), left);
    }
}

TEST_F(ActCenterTest, ClosingBeforeTheFinishIsDueSendsNone) {
    int& finishes = counted("HallActivity.finishActivity");
    open(hall::ActCenterTab::Any);
    tapTab("ให้ 5 ดาว");
    tap("view3/act_btn1");
    wait(3s);
    // Closed three seconds after joining, while the finish is due only after about ten. The 15
    // seconds that follow are long enough for one to show itself if the wait outlived the window.
    hall::windowManager().closeWindowByTag(hall::WindowTag::ActCenterPopu, true);
    wait(15s);
    EXPECT_EQ(finishes, 0);
}

TEST_F(ActCenterTest, TheLikeActivityTellsAGuestItNeedsFacebook) {
    int& joins = counted("HallActivity.joinActivity");
    open(hall::ActCenterTab::Any);
    tapTab("กดไลก์แฟนเพจ");
    EXPECT_EQ(pagesShown(), (std::vector<std::string>{"view4"}));
    // The caption is set in a box of the button's size, undistorted, a little right of and below its middle.
    auto& caption = dynamic_cast<ui::Text&>(find("view4/act_text2"));
    EXPECT_EQ(caption.getSize(), caption.getResSize());
    const auto button = find("view4/act_btn2").getScreenRect().center();
    const auto words = caption.getScreenRect().center();
    EXPECT_NEAR(words.x, button.x + 5, 1);
    EXPECT_NEAR(words.y, button.y + 5, 1); // offsets from the page foot point up
    tap("view4/act_btn2");
    wait(1s);
    expect("text_content", "กิจกรรมนี้สำหรับผู้เล่นที่เข้าสู่ระบบด้วย Facebook ค่ะ");
    // The hall turns the guest away by itself, so no join request may reach the server.
    EXPECT_EQ(joins, 0);
}

// A notice of a line or two stands beside its picture, the two centred in the well together; a long one has the well.
TEST_F(ActCenterTest, AShortNoticeStandsBesideItsPictureAndALongOneFillsTheWell) {
    // Eight lines, each long enough to fill the width, make a notice that cannot stand beside the
    // picture.
    std::string many;
    for (int line = 0; line < 8; ++line)
        many += "บรรทัดที่ยาวพอจะเต็มความกว้างของกล่องข้อความในหน้าประกาศนี้\n";
    hall::MyUserData().setTextUrgentNotice({hall::NoticeRow{.id = 1, .title = "ด่วน", .content = "รับชิปฟรีวันนี้"},
                                            hall::NoticeRow{.id = 2, .title = "ยาว", .content = many}});
    open(hall::ActCenterTab::Notices);
    const core::Rect well = hall::restingRect(find("view5/img_noticeBodyBg"));
    const core::Rect art = hall::restingRect(find("view5/img_noticeArt"));
    const core::Rect words = hall::restingRect(find("view5/text_urgentNotice"));
    ASSERT_TRUE(shows("view5/img_noticeArt"));
    EXPECT_GE(words.x, art.right()) << "the words run over the picture";
    EXPECT_NEAR(art.center().y, words.center().y, 1);
    EXPECT_NEAR(art.center().y, well.center().y, 1) << "a short notice hangs off centre in its well";
    EXPECT_GE(art.x, well.x);
    EXPECT_LE(words.right(), well.right());

    // Reading the short notice brings up the long one on the same page, which must then hide the
    // picture and widen the text again.
    tap("view5/btn_readed");
    wait(1500ms);
    // A Thai letter takes three bytes in UTF-8, so 12 bytes are four whole letters, enough to tell
    // this notice from the first.
    ASSERT_EQ(textOf("view5/text_urgentNotice").substr(0, 12), many.substr(0, 12));
    EXPECT_FALSE(shows("view5/img_noticeArt")) << "a long notice keeps the well's whole width";
    const core::Rect wide = hall::restingRect(find("view5/text_urgentNotice"));
    // Up to 60 of the well's width may go to margins.
    EXPECT_GE(wide.width, well.width - 60);
    EXPECT_GE(wide.y, well.y);
    EXPECT_LE(wide.bottom(), well.bottom());
}

TEST_F(ActCenterTest, ATemplatePageShowsTheServersTextAndItsRewardOnce) {
    const auto uid = hall::MyUserData().getId();
    open(hall::ActCenterTab::Any);
    tapTab("สงกรานต์สาดความสุข");
    EXPECT_EQ(pagesShown(), (std::vector<std::string>{"view6"}));
    expect("view6/act_view_title", "สงกรานต์สาดความสุข");
    EXPECT_EQ(dynamic_cast<ui::Image&>(find("view6/act_bg")).getFile(), core::ImageSource("actCenter/t1.png"));
    tap("view6/act_btn");
    wait(1s);
    expect("view6/act_btn_text", "เข้าร่วม"); // nothing changes before the next list

    // Makes the reward of this activity ready on the server. The open window does not learn of it,
    // so it is closed and opened to fetch the list again.
    server("activity 3");
    hall::windowManager().closeWindowByTag(hall::WindowTag::ActCenterPopu, true);
    open(hall::ActCenterTab::Any);
    tapTab("สงกรานต์สาดความสุข");
    expect("view6/act_btn_text", "รับรางวัล");
    // The fault strikes one answer only, so the first tap fails and the second one collects.
    server("fail HallActivity.getActivityReward");
    tap("view6/act_btn");
    wait(1s);
    EXPECT_TRUE(shows("view6/act_btn")) << "a failed answer leaves the page as it was";
    // The failed request must not use up the reward: the server still holds it as ready, or the
    // second tap would have nothing to collect.
    EXPECT_EQ(sandboxServer().module<sandbox::Activities>().status(uid, 3), sandbox::Activities::kRewardReady);
    tap("view6/act_btn");
    wait(1500ms);
    EXPECT_EQ(sandboxServer().module<sandbox::Activities>().status(uid, 3), sandbox::Activities::kRewardTaken);
    EXPECT_EQ(hall::MyUserData().getMoney(), sandboxServer().wallet.balance(uid));
}

/// The notices that pop up after the login, walked through on the activity centre's first tab.
class UrgentNoticeTest : public support::HallTest {
protected:
    UrgentNoticeTest() {
        // Has to be ordered before the login, since the notices come up after it.
        server("urgent-notices on");
        logIn();
        wait(3s);
    }

    bool centreOpen() { return hall::windowManager().containsWindowByTag(hall::WindowTag::ActCenterPopu) != nullptr; }
};

TEST_F(UrgentNoticeTest, EachNoticeIsTakenOrReadInTurnAndTheLastClosesTheCentre) {
    ASSERT_TRUE(centreOpen());
    EXPECT_TRUE(shows("view5/view_textNotice"));
    const base::Chips before = hall::MyUserData().getMoney();
    expect("view5/text_btnReaded", "รับรางวัล");
    EXPECT_FALSE(shows("view5/btn_jump"));
    tap("view5/btn_readed");
    wait(1500ms);
    // The first notice carries a reward, so its button collects the 2000 chips and moves on to the
    // next notice.
    EXPECT_EQ(hall::MyUserData().getMoney(), before + 2000);

    expect("view5/text_btnReaded", "อ่านแล้ว");
    EXPECT_TRUE(shows("view5/btn_jump")) << "an activity notice offers to take part";
    // The jump is tapped before the notice is read, so the checks that follow also cover what it
    // may leave behind on the page.
    tap("view5/btn_jump");
    tap("view5/btn_readed");
    wait(1500ms);

    EXPECT_TRUE(shows("view5/view_imageNotice"));
    EXPECT_FALSE(shows("view5/btn_jump")) << "a later notice of another kind";
    EXPECT_FALSE(shows("view5/btn_readed")) << "a picture without a reward is read by being shown";
    const auto& picture = dynamic_cast<ui::Image&>(find("view5/img_notice"));
    EXPECT_THAT(picture.getFile().file, testing::HasSubstr("icon_images/"));
    EXPECT_EQ(picture.getSize(), (core::Size{640, 340}));
    // The two notices before are gone from the list; the picture is still in it while it is on
    // show.
    EXPECT_EQ(hall::MyUserData().getTextUrgentNotice().size(), 1u);

    // The restart and the new login give the notices another chance to come up. That the centre
    // stays shut shows that reading and taking them outlasted the run, the picture included.
    core::dispatch(hall::message::Restart{});
    step();
    logIn();
    wait(3s);
    EXPECT_FALSE(centreOpen()) << "every notice was read or taken";
    EXPECT_EQ(hall::MyUserData().getMoney(), sandboxServer().wallet.balance(hall::MyUserData().getId()));
}

} // namespace
} // namespace screens
