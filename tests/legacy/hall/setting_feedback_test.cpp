/*
 * Tests a popup with a settings tab and a feedback tab. The settings cases tap the switches and
 * read the volumes back, also after a reload. The feedback cases write a question, pick a game and
 * send it, then compare the notice with the tickets that the sandbox service holds. Faults and
 * replaced web answers play the refusals, and a recorder takes the calls to the phone and gives
 * its replies, which is how the picture upload is followed.
 */
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/shell/window_manager.h"
#include "legacy/hall/setting_feedback/setting_and_feedback_popu.h"
#include "phone/native_protocol.h"
#include "sandbox/modules/feedback.h"
#include "sandbox/server.h"
#include "screens/popups/notice.h"
#include "strings/feedback.h"
#include "support/hall_test.h"
#include "support/native_recorder.h"
#include "ui/button.h"
#include "ui/edit_box.h"

#include <gmock/gmock.h>

namespace legacy {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* kQuestion = "เข้าห้องดัมมี่ไม่ได้ค่ะ ช่วยดูให้หน่อย";

class SettingAndFeedbackTest : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        wait(2500ms);
        native.emplace(*this);
        linkSettingAndFeedBack();
        hall::windowManager().showWindow(kSettingAndFeedBackPopu);
        wait(1s);
    }

    // Sets the text directly, without the keyboard. The cast throws if the control is no edit box.
    void write(const std::string& text) { dynamic_cast<ui::EditTextView&>(find("et_question")).setText(text); }

    /// Writes, confirms, names the "other" game and sends; gives the notice that followed.
    std::string ask(const std::string& text) {
        // Drops older notices, so that the returned text belongs to this question. An empty string
        // means that no notice came.
        screens::takeNotice(*this);
        write(text);
        tap("btn_confirm");
        wait(300ms);
        tap("select_666");
        tap("btn_chooseSend");
        wait(1s);
        return screens::takeNotice(*this);
    }

    std::size_t tickets() {
        // Asks the service itself, so a question that was only shown in the popup does not count.
        return sandboxServer().module<sandbox::Feedback>().ticketsOf(hall::MyUserData().getId()).size();
    }

    SettingAndFeedBackPopu& popup() {
        // Dereferences the lookup, so the popup must be open when this is called.
        return dynamic_cast<SettingAndFeedBackPopu&>(
            *hall::windowManager().containsWindowByTag(kSettingAndFeedBackPopu));
    }

    // Optional, because the recorder is only set up in `SetUp`, after the login.
    std::optional<support::NativeRecorder> native;
};

TEST_F(SettingAndFeedbackTest, TheTabsShowTheirViews) {
    EXPECT_TRUE(shows("view_setting"));
    EXPECT_FALSE(shows("view_feedback"));
    tap("view_tab/btn_feedback");
    EXPECT_TRUE(shows("view_feedback"));
    EXPECT_FALSE(shows("view_setting"));
    EXPECT_EQ(dynamic_cast<ui::Button&>(find("view_tab/btn_feedback")).getFile().file, "notice/notice2.png");
    EXPECT_EQ(dynamic_cast<ui::Button&>(find("view_tab/btn_setting")).getFile().file, "notice/news1.png");
    tap("view_tab/btn_setting");
    EXPECT_TRUE(shows("view_setting"));
}

TEST_F(SettingAndFeedbackTest, ASwitchTurnsTheVolumeOffAndThenFullyOnAndIsSavedOnClosing) {
    hall::gameSetting().setMusicVolume(0.5);
    tap("btn_music");
    EXPECT_EQ(hall::gameSetting().getMusicVolume(), 0.0);
    EXPECT_EQ(dynamic_cast<ui::Button&>(find("btn_music")).getFile().file, "setting/btn_off.png");
    // The switch does not remember the old level: 0.5 goes to 0 and then to 1.0.
    tap("btn_music");
    EXPECT_EQ(hall::gameSetting().getMusicVolume(), 1.0);
    tap("btn_effect");
    EXPECT_EQ(hall::gameSetting().getSoundVolume(), 0.0);
    tap("btn_close");
    wait(1s);
    // Changes only the value in memory. If closing had not saved, `load()` could not bring back
    // 0.0.
    hall::gameSetting().setSoundVolume(0.7);
    hall::gameSetting().load();
    EXPECT_EQ(hall::gameSetting().getSoundVolume(), 0.0);
}

TEST_F(SettingAndFeedbackTest, TheQuestionMustHoldTwentyToAThousandBytes) {
    tap("view_tab/btn_feedback");
    // Each limit is tried from both sides: 19 and 1001 are refused, 20 and 1000 pass. With plain
    // ASCII letters one character is one byte.
    const std::pair<std::string, std::string> cases[]{
        {std::string(19, 'a'), STR_FEEDBACK_MIN_LEN.text()},
        {std::string(20, 'a'), ""},
        {std::string(1000, 'a'), ""},
        {std::string(1001, 'a'), STR_FEEDBACK_MAX_LEN.text()},
    };
    for (const auto& [text, notice] : cases) {
        SCOPED_TRACE(text.size());
        screens::takeNotice(*this);
        write(text);
        tap("btn_confirm");
        wait(300ms);
        EXPECT_EQ(screens::takeNotice(*this), notice);
        // The choice of a game appears only for a text that passed, and it must be closed again
        // before the next round.
        EXPECT_EQ(shows("img_chooseBg"), notice.empty());
        if (shows("img_chooseBg"))
            tap("btn_chooseClose");
    }
}

TEST_F(SettingAndFeedbackTest, AQuestionGoesOnceAndTheNewestStandsFirst) {
    tap("view_tab/btn_feedback");
    EXPECT_EQ(ask("คำถามแรก ยาวพอที่จะส่งได้แล้วค่ะ"), STR_FEEDBACK_SUC.text());
    EXPECT_EQ(ask(kQuestion), STR_FEEDBACK_SUC.text());
    EXPECT_EQ(tickets(), 2U);
    // The second question now stands in the first place.
    EXPECT_THAT(textOf("feedback_1"), HasSubstr(kQuestion));
    // The same text again is stopped with its own notice, and the service still holds two tickets.
    EXPECT_EQ(ask(kQuestion), STR_FEEDBACK_ALREADY.text());
    EXPECT_EQ(tickets(), 2U);
}

TEST_F(SettingAndFeedbackTest, AQuestionThatNeverArrivedOrWasRefusedMayGoAgain) {
    tap("view_tab/btn_feedback");
    sandboxServer().faults.arm("Feedback.sendFeedback", {.kind = sandbox::Fault::Kind::Fail});
    EXPECT_EQ(ask(kQuestion), ""); // a lost answer is not told
    // The last question is what a repeat is compared with. It must stay empty here, or the retry
    // would be taken for a duplicate.
    EXPECT_EQ(popup().lastQuestion(), std::nullopt);

    // An answer without "ret" is treated like a lost one: no notice, and nothing remembered.
    sandboxServer().web.replace("Feedback.sendFeedback", [](const sandbox::WebCall&) {
        return base::Json{{"other", 1}};
    });
    EXPECT_EQ(ask(kQuestion), "");
    EXPECT_EQ(popup().lastQuestion(), std::nullopt);

    // A "fid" of 0 is a refusal that the player is told about, unlike the two cases before.
    sandboxServer().web.replace("Feedback.sendFeedback", [](const sandbox::WebCall&) {
        return base::Json{{"ret", base::Json{{"fid", 0}}}};
    });
    EXPECT_EQ(ask(kQuestion), STR_FEEDBACK_FAILD.text());
    // The refused text may be sent again, so this must not end in the notice for duplicates.
    EXPECT_NE(ask(kQuestion), STR_FEEDBACK_ALREADY.text());
}

TEST_F(SettingAndFeedbackTest, APictureGoesOnlyWithAQuestionThatTheServiceTook) {
    tap("view_tab/btn_feedback");
    tap("btn_upload");
    EXPECT_THAT(native->calls, Contains(R"(PickPhoto({"name":"feedback"}))"));
    // Plays the phone's reply to the picker. The popup then shows the picture, but uploads nothing
    // yet.
    native->answer(phone::kPickPhoto, R"({"name": "common/portrait_3.png"})");
    EXPECT_TRUE(shows("img_uploadPhoto"));
    sandboxServer().web.replace("Feedback.sendFeedback", [](const sandbox::WebCall&) {
        return base::Json{{"ret", base::Json{{"fid", 0}}}};
    });
    ask(kQuestion);
    // With "fid" 0 there is no ticket that the picture could belong to, so no upload is started.
    EXPECT_THAT(native->calls, testing::Not(Contains(HasSubstr("UploadFeedbackImage"))));

    sandboxServer().web.replace("Feedback.sendFeedback", [](const sandbox::WebCall&) {
        return base::Json{{"ret", base::Json{{"fid", 41}}}};
    });
    EXPECT_EQ(ask(kQuestion), STR_FEEDBACK_SUC.text());
    ASSERT_THAT(native->calls, Contains(HasSubstr("UploadFeedbackImage")));
    // The upload names the ticket it belongs to, so it can only follow the service's answer.
    EXPECT_THAT(native->calls.back(), HasSubstr(R"("fid":41)"));
    EXPECT_THAT(native->calls.back(), HasSubstr(R"("pfile":"common/portrait_3.png")"));
    // No reply data means that the upload failed, while an empty object already counts as success.
    // The preview is gone after the success.
    native->answer(phone::kUploadFeedbackImage, std::nullopt);
    EXPECT_EQ(screens::takeNotice(*this), STR_UPLOAD_PIC_FAILD.text());
    native->answer(phone::kUploadFeedbackImage, "{}");
    EXPECT_EQ(screens::takeNotice(*this), STR_UPLOAD_PIC_SUC.text());
    EXPECT_FALSE(shows("img_uploadPhoto"));
}

} // namespace
} // namespace legacy
