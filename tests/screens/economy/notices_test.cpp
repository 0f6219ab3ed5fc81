/*
 * Checks the message popup: finding links in a text, taking a notice's reward once, the mark for a
 * list cut at its foot, and the picture for an empty list. The fixture logs in, and the tests open
 * the popup at its messages or go on to the notices tab. A replaced answer has to be in place
 * before the popup is opened, so tests that need a second answer close it, replace the answer and
 * open it again. Rewards are checked against both the sandbox's wallet and the client's money.
 */
#include "hall/data/user_data.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"
#include "screens/economy/notice_popu.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "ui/text.h"

namespace screens {
namespace {

using namespace std::chrono_literals;
using base::Chips;

TEST(NoticeLink, IsTheFirstLinkWithoutTheSentencesLastMark) {
    const std::pair<const char*, const char*> cases[] = {
        {"ดูที่ https://a.example/x. แล้วพบกัน", "https://a.example/x"},
        {"http://a.example/ก", "http://a.example/"},
        {"(http://a.example/y) นะ", "http://a.example/y"},
        {"one http://a.example/1 two https://b.example/2", "http://a.example/1"},
        {"http://", ""},
        {"ftp://a.example", ""},
        {"ไม่มีลิงก์", ""},
        {"http://a.example/q?x=1&y=2#top,", "http://a.example/q?x=1&y=2#top"},
    };
    for (const auto& [text, link] : cases)
        EXPECT_EQ(linkIn(text), link) << text;
    // Positions count from 1 and include both ends: the link starts at the 4th character and its
    // 10 characters end at the 13th.
    EXPECT_EQ(getUrlLinkIndex("ab http://c.d"), (std::pair<std::size_t, std::size_t>{4, 13}));
}

class NoticeTest : public support::HallTest {
protected:
    NoticeTest() {
        logIn();
        wait(2500ms);
    }

    void open() {
        tap("btn_message");
        wait(1500ms);
    }

    // The popup opens on the messages, so the notices need a second tap and a wait of their own.
    void openNotices() {
        open();
        tap("view_sysBtn/btn_unselect");
        wait(1500ms);
    }

    void close() {
        hall::windowManager().closeWindowByTag(hall::WindowTag::NoticePopu, true);
        wait(500ms);
    }

    // Looks the row up at each call, so no reference is kept across a reopening. at() throws for
    // an index past the last row.
    core::DrawingBase& row(int index) { return *find("sc_notice").getChildren().at(std::size_t(index)); }
    ui::Button& award(int index) { return dynamic_cast<ui::Button&>(row(index).find("btn_getaward")); }
    Chips sandboxChips() { return sandboxServer().wallet.balance(hall::MyUserData().getId()); }
};

TEST_F(NoticeTest, ANoticesRewardIsTakenOnceAndStaysTaken) {
    openNotices();
    ASSERT_TRUE(award(0).getVisible()) << "the newest notice carries chips";
    tap(row(0).find("btn_fulltext"));
    wait(300ms);
    const Chips before = sandboxChips();
    tap(award(0));
    wait(2s);
    EXPECT_EQ(sandboxChips(), before + 5000);
    EXPECT_EQ(hall::MyUserData().getMoney(), sandboxChips());
    // Within the same opening the taken award stays in place, disabled and grey. After a reopening
    // the server's list decides, and the award is gone altogether.
    EXPECT_FALSE(award(0).getEnable());
    EXPECT_TRUE(award(0).isGray()) << "taken, and drawn so";
    close();
    openNotices();
    EXPECT_FALSE(award(0).getVisible()) << "taken, as the server says";
}

TEST_F(NoticeTest, AFailedRewardIsOfferedAgain) {
    openNotices();
    tap(row(0).find("btn_fulltext"));
    wait(300ms);
    // Only the next request fails: the second tap below goes through with nothing reset in
    // between.
    server("fail Notice.receiveUserNotice");
    tap(award(0));
    wait(2s);
    EXPECT_TRUE(award(0).getEnable());
    EXPECT_FALSE(award(0).isGray());
    EXPECT_EQ(hall::MyUserData().getMoney(), sandboxChips());
    // Read after the failed try, so the 5000 belong to the second tap alone.
    const Chips before = sandboxChips();
    tap(award(0));
    wait(2s);
    EXPECT_EQ(sandboxChips(), before + 5000);
    close();
    EXPECT_TRUE(hall::MyUserData().getNoticeList()->front().isreward) << "cached as taken only now";
}

TEST_F(NoticeTest, ARewardWithoutItsTakenFlagIsUntakenEverywhere) {
    // The notice has a reward but no field saying whether it was taken. Both the award button and
    // the delete button have to read that as not taken, so deleting asks first instead of dropping
    // the reward.
    sandboxServer().web.replace("Notice.getShowUserNotice", [](const sandbox::WebCall&) {
        return base::Json::parse(R"([{"id": 7, "title": "t", "content": "c", "reward": "1", "time": 1}])");
    });
    openNotices();
    tap(row(0).find("btn_fulltext"));
    wait(300ms);
    EXPECT_TRUE(award(0).getEnable()) << "expanding keeps the award";
    tap(row(0).find("btn_delete"));
    wait(1s);
    EXPECT_TRUE(shows("lobbyConfirmPopuLayout")) << "deleting asks first";
}

// More messages than the page shows: the row cut at its foot is marked, until the last is in sight; one row marks
// nothing.
TEST_F(NoticeTest, ARowCutAtTheListsFootIsMarkedUntilTheEndIsInSight) {
    sandboxServer().web.replace("Message.getUserMessage", [](const sandbox::WebCall&) {
        base::Json rows = base::Json::array();
        for (int id = 1; id <= 12; ++id)
            rows.push(base::Json{{"id", id}, {"content", "สวัสดี"}, {"time", 5}});
        return rows;
    });
    open();
    ASSERT_TRUE(shows("view_news/btn_scrollCue"));
    // Each tap scrolls further down. The limit of 10 ends the loop if the mark never goes away,
    // and the check after it then fails instead of the test hanging.
    for (int taps = 0; taps < 10 && shows("view_news/btn_scrollCue"); ++taps) {
        tap("view_news/btn_scrollCue");
        wait(1s);
    }
    EXPECT_FALSE(shows("view_news/btn_scrollCue"));
    close();
    sandboxServer().web.replace("Message.getUserMessage", [](const sandbox::WebCall&) {
        return base::Json::parse(R"([{"id": 1, "content": "สวัสดี", "time": 5}])");
    });
    open();
    EXPECT_FALSE(shows("view_news/btn_scrollCue"));
}

TEST_F(NoticeTest, TheNoDataPictureShowsExactlyWhileNoRowIsLeft) {
    sandboxServer().web.replace("Message.getUserMessage", [](const sandbox::WebCall&) { return base::Json::array(); });
    open();
    EXPECT_TRUE(shows("view_news/img_noData"));
    close();
    sandboxServer().web.replace("Message.getUserMessage", [](const sandbox::WebCall&) {
        return base::Json::parse(R"([{"id": 1, "content": "สวัสดี", "time": 5}])");
    });
    open();
    EXPECT_FALSE(shows("view_news/img_noData")) << "a later answer with rows";
    // Removing the only row has to bring the picture back in the open popup, without a new answer
    // from the server.
    tap("sc_news/btn_delete");
    wait(500ms);
    EXPECT_TRUE(shows("view_news/img_noData"));
}

} // namespace
} // namespace screens
