/*
 * Checks the windows that show notices: the urgent ones that the player pages through, the system
 * notice and the activity page. NoticePopusTest logs in, links the windows and records each web
 * call whose method begins with "Notice.", so a test can compare what was shown with what was
 * reported to the server. Where a picture or a web page is involved, a NativeRecorder answers for
 * the phone and keeps the calls made to it.
 */
#include "legacy/hall/notices/notice_popus.h"

#include "base/strings.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/shell/window_manager.h"
#include "phone/native_protocol.h"
#include "screens/economy/notice_popu.h"
#include "strings/act_center.h"
#include "support/hall_test.h"
#include "support/native_recorder.h"
#include "ui/image.h"

namespace legacy {
namespace {

using hall::NoticeKind;
using hall::NoticeRow;
using hall::windowManager;

class NoticePopusTest : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        wait(2s);
        linkNoticePopus();
        // The listener holds its own share of the list and does not depend on the fixture. It is
        // added after the login wait, so notice calls made before that are not in the list.
        sandboxServer().web.called.add([calls = m_calls](const std::string& method, const sandbox::WebCall& call) {
            // An entry is the method directly followed by its parameters as JSON, for example
            // Notice.updateUserNotice{"id":8}.
            if (method.starts_with("Notice."))
                calls->push_back(method + call.param.dump());
        });
    }

    void openUrgent(std::vector<NoticeRow> notices) {
        windowManager().showWindow(hall::WindowTag::UrgentNoticePopu, {std::move(notices)});
        wait(1s);
    }

    bool isOpen(hall::AnyTag tag) const { return windowManager().containsWindowByTag(tag) != nullptr; }

    /// The notice methods that reached the server, with their parameters.
    std::vector<std::string>& calls() { return *m_calls; }

private:
    std::shared_ptr<std::vector<std::string>> m_calls = std::make_shared<std::vector<std::string>>();
};

TEST(NoticePictureNameTest, OnlyAPlainLastSegmentNamesAFile) {
    EXPECT_EQ(screens::noticePictureName("http://pics/a/b.png"), "b.png");
    for (const char* link : {"http://pics/a/", "http://pics/.", "http://pics/a/..", ""})
        EXPECT_EQ(screens::noticePictureName(link), std::nullopt) << link;
}

TEST_F(NoticePopusTest, ThePlayerPagesThroughTheNoticesMarkingEachAndTheActivityOfferStaysWithItsOwn) {
    // The first text contains a link and brings up btn_notice, and the second has none and hides
    // it. btn_jump belongs to the Activity notice alone, so it must appear on the second page and
    // go again on the third.
    openUrgent({{.id = 7, .title = "แจกฟรี", .content = "รับชิปฟรีที่ https://pages/free. วันนี้", .reward = true},
                {.id = 8, .title = "กิจกรรม", .content = "มาร่วมสนุก", .getway = NoticeKind::Activity},
                {.id = 9, .title = "ปิดปรับปรุง", .content = "คืนนี้"}});
    EXPECT_EQ(textOf("text_btnReaded"), std::string(STR_URGENT_NOTICE_GETREWARD));
    EXPECT_TRUE(shows("btn_notice"));
    EXPECT_FALSE(shows("btn_jump"));

    tap("btn_readed");
    EXPECT_TRUE(shows("btn_jump"));
    EXPECT_EQ(textOf("btn_jump"), std::string(STR_NOTICE_PARTICIPATE));
    EXPECT_FALSE(shows("btn_notice"));
    tap("btn_readed");
    EXPECT_FALSE(shows("btn_jump"));
    EXPECT_EQ(textOf("text_btnReaded"), std::string(STR_URGENT_NOTICE_READED));
    tap("btn_readed");
    wait(1s);
    EXPECT_FALSE(isOpen(hall::WindowTag::UrgentNoticePopu));
    // A notice with a reward is reported by receiveUserNotice with "nid", the others by
    // updateUserNotice with "id". The order is that of the pages.
    EXPECT_EQ(calls(),
              (std::vector<std::string>{R"(Notice.receiveUserNotice{"nid":7})", R"(Notice.updateUserNotice{"id":8})",
                                        R"(Notice.updateUserNotice{"id":9})"}));
}

TEST_F(NoticePopusTest, APictureWithoutARewardIsReadAtOnceAndOnlyClosesSoTheNextIsNotShown) {
    support::NativeRecorder native(*this);
    // The phone claims to have the file, so the window takes the picture from noticeImage/ under
    // the link's last segment.
    native.result("isFileExist", "1");
    allowMissingIn("noticeImage/"); // the phone says it has the picture; this desktop has none
    openUrgent({{.id = 3, .content = "http://pics/n/p3.png", .getway = NoticeKind::Picture},
                {.id = 4, .title = "ต่อไป", .content = "ข้อความ"}});
    EXPECT_FALSE(shows("btn_readed"));
    EXPECT_EQ(dynamic_cast<ui::Image&>(find("img_notice")).getFile().file, "noticeImage/p3.png");
    tap("view_imageNotice/btn_close");
    wait(1s);
    EXPECT_FALSE(isOpen(hall::WindowTag::UrgentNoticePopu));
    // Only notice 3 is reported. Notice 4 was waiting behind it and is neither shown nor marked.
    EXPECT_EQ(calls(), std::vector<std::string>{R"(Notice.updateUserNotice{"id":3})"});
}

TEST_F(NoticePopusTest, APictureLinkWithoutAPlainNameIsNeverLookedUpInTheFolder) {
    support::NativeRecorder native(*this);
    // Every file is said to exist, so a name wrongly accepted from a link would show up as a
    // lookup in noticeImage.
    native.result("isFileExist", "1");
    allowMissingIn("icon_images/"); // the downloads that stand in for the cache
    for (const char* link : {"http://pics/n/..", "http://pics/n/.", "http://pics/n/"}) {
        openUrgent({{.id = 5, .content = link, .getway = NoticeKind::Picture, .reward = true}});
        // The window has to be closed before the next round, which opens the same tag again.
        tap("view_imageNotice/btn_close");
        wait(1s);
    }
    // The model's own cache, named after the link's digest, is looked at instead.
    EXPECT_EQ(std::ranges::count_if(native.calls,
                                    [](const std::string& call) { return base::contains(call, "noticeImage"); }),
              0)
        << testing::PrintToString(native.calls);
    // Proves that lookups were made and recorded, without which the zero above would mean nothing.
    EXPECT_GT(native.count("isFileExist"), 0);
}

TEST_F(NoticePopusTest, ClosingOpensTheRewardThatWaitedOnceAndAtOnce) {
    // The reward is parked in the user data. Closing the notice opens its window within one step
    // and empties the slot, so it cannot open a second time.
    hall::MyUserData().setDailyReward(hall::RegisterReward{});
    openUrgent({{.id = 1, .title = "t", .content = "c"}});
    tap("btn_readed");
    step();
    EXPECT_FALSE(isOpen(hall::WindowTag::UrgentNoticePopu));
    EXPECT_TRUE(isOpen(hall::WindowTag::RegisterRewardPopu));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(hall::MyUserData().getDailyReward()));
}

TEST_F(NoticePopusTest, TheSystemNoticeShowsTheLastOneThatPopsUp) {
    // Only rows marked "1" pop up, which leaves the first and the third, and the later of the two
    // is shown.
    windowManager().showWindow(kNoticeSysPopu, {.notices = std::vector<SysNotice>{
                                                    {"1", "แรก"}, {"0", "ไม่แสดง"}, {"1", "หลัง"}, {"2", "ไม่ใช่"}}});
    wait(1s);
    EXPECT_EQ(textOf("textview_content"), "หลัง");
}

TEST_F(NoticePopusTest, TheActivityPageCountsAsASecondPageWhileItIsOpen) {
    support::NativeRecorder native(*this);
    windowManager().showWindow(kActivityPopu);
    wait(1s);
    // The flag follows the window: set while the page is open and cleared once the back key has
    // closed it.
    EXPECT_TRUE(hall::gameSetting().getIsSecondScene());
    EXPECT_EQ(native.count(std::string(phone::kOpenWeb)), 1) << testing::PrintToString(native.calls);
    back();
    wait(1s);
    EXPECT_FALSE(hall::gameSetting().getIsSecondScene());
    EXPECT_FALSE(isOpen(kActivityPopu));
}

} // namespace
} // namespace legacy
