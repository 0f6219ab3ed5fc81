/*
 * Takes a question through the feedback popup: text, length check, game chooser, sending, and the
 * ticket on the sandbox server with its later reply. The fixture logs in, puts a recorder in the
 * phone's place and opens the popup, so each test begins at an empty form. Most tests go through
 * ask(), which walks the whole path and returns the notice, while the others stop at the chooser
 * or replace the server's answer. Pictures take a second path, in which the test itself answers
 * the calls recorded in native.
 */
#include "sandbox/modules/feedback.h"

#include "hall/data/user_data.h"
#include "hall/shell/app.h"
#include "hall/shell/window_manager.h"
#include "phone/native_protocol.h"
#include "sandbox/server.h"
#include "screens/popups/feedback_popu.h"
#include "screens/popups/notice.h"
#include "strings/feedback.h"
#include "support/hall_test.h"
#include "support/native_recorder.h"
#include "ui/edit_box.h"
#include "ui/image.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;

constexpr const char* kQuestion = "เข้าห้องดัมมี่ไม่ได้ค่ะ ช่วยดูให้หน่อย";

/// A guest at the feedback popup, whose phone is the test.
class FeedbackTest : public support::HallTest {
protected:
    FeedbackTest() {
        logIn();
        wait(2500ms);
        // The recorder exists only from here on, so its calls hold nothing from the login.
        native.emplace(*this);
        open();
    }

    void open() {
        tap("btn_feedback");
        wait(1s);
    }

    void write(const std::string& text) { dynamic_cast<ui::EditTextView&>(find("et_question")).setText(text); }

    /// Writes, confirms, names the "other" game and sends; gives the notice that followed.
    std::string ask(const std::string& text) {
        // Clears a notice left by an earlier step, so that the one returned at the end belongs to
        // this question.
        takeNotice(*this);
        write(text);
        tap("btn_confirm");
        wait(300ms);
        // A choice is required: without one, btn_chooseSend only brings the notice
        // STR_FEEDBACK_CHOOSE_FIRST. The text must also pass the length check, or the chooser does
        // not open at all.
        tap("select_666");
        tap("btn_chooseSend");
        wait(1s);
        return takeNotice(*this);
    }

    // The list is a snapshot of pointers that it does not own, so the tests fetch it anew after
    // each send.
    std::vector<const sandbox::Feedback::Ticket*> tickets() {
        return sandboxServer().module<sandbox::Feedback>().ticketsOf(hall::MyUserData().getId());
    }

    std::optional<support::NativeRecorder> native;
};

TEST_F(FeedbackTest, TheLengthIsCountedInBytesBetweenTwentyAndAThousand) {
    // A Thai letter takes three bytes in UTF-8: six letters make 18 bytes and are too short, seven
    // make 21 and pass. The plain letters test the limits themselves: 19 and 1001 are refused, 20
    // and 1000 accepted.
    const std::pair<std::string, std::string> cases[]{
        {std::string(19, 'a'), STR_FEEDBACK_MIN_LEN.text()},
        {"กขคฆงจ", STR_FEEDBACK_MIN_LEN.text()},
        {std::string(1001, 'a'), STR_FEEDBACK_MAX_LEN.text()},
        {std::string(20, 'a'), ""},
        {"กขคฆงจฉ", ""},
        {std::string(1000, 'a'), ""},
    };
    for (const auto& [text, notice] : cases) {
        SCOPED_TRACE(text.size());
        takeNotice(*this);
        write(text);
        tap("btn_confirm");
        wait(300ms);
        EXPECT_EQ(takeNotice(*this), notice);
        // An accepted text shows no notice but opens the chooser, which is closed again so that
        // the next round starts from the form.
        EXPECT_EQ(shows("img_chooseBg"), notice.empty());
        if (shows("img_chooseBg"))
            tap("btn_chooseClose");
    }
}

TEST_F(FeedbackTest, AQuestionGoesOutOnceWithItsGameAndItsReplyComesLater) {
    EXPECT_EQ(textOf("img_list/empty_note/text_empty"), STR_FEEDBACK_NO_QUESTION.text()) << "before the first question";
    EXPECT_EQ(ask(kQuestion), STR_FEEDBACK_SUC.text());
    EXPECT_FALSE(shows("img_list/empty_note"));
    ASSERT_EQ(tickets().size(), 1U);
    EXPECT_EQ(tickets()[0]->question, kQuestion);
    EXPECT_EQ(tickets()[0]->title, STR_OTHER.text());
    EXPECT_THAT(textOf("feedback_1"), HasSubstr(kQuestion));
    // The same text again is refused, and the ticket count below shows that no second one reached
    // the server.
    EXPECT_EQ(ask(kQuestion), STR_FEEDBACK_ALREADY.text());
    EXPECT_EQ(tickets().size(), 1U);

    tap("btn_close");
    // The reply is looked for only after its delay has passed and the popup has been opened anew.
    wait(sandbox::Feedback::kReplySeconds * 1s);
    open();
    EXPECT_THAT(textOf("feedback_1"), HasSubstr("ขอบคุณที่แจ้งเข้ามาค่ะ"));

    // The reply's plate leaves its badge on the list beside it and the scroll bar's lane free.
    const core::Rect list = find("sc_feedback").getScreenRect();
    const core::Rect plate = find("feedback_1/img_reply").getScreenRect();
    // With a list from x 100 to 900, the plate has to start at 132 or further right and end at 888
    // or before.
    EXPECT_GE(plate.x - list.x, 28 + 4) << "the badge sits on the plate";
    EXPECT_GE(list.right() - plate.right(), 8 + 4) << "the plate runs under the scroll bar";
}

TEST_F(FeedbackTest, TheChooserStartsEmptyAndAsksForAChoice) {
    write(kQuestion);
    tap("btn_confirm");
    wait(300ms);
    tap("select_666");
    // Closing must forget the choice of 666. If it survived, the send below would create a ticket
    // instead of asking for a choice.
    tap("btn_chooseClose");
    tap("btn_confirm");
    wait(300ms);
    takeNotice(*this);
    tap("btn_chooseSend");
    EXPECT_EQ(takeNotice(*this), STR_FEEDBACK_CHOOSE_FIRST.text());
    EXPECT_TRUE(tickets().empty());
}

// The two Hi-Lo rooms come from one package; the player tells them apart by their lobby tiles.
TEST_F(FeedbackTest, EveryChoiceOfTheChooserShowsAPictureOfItsOwn) {
    write(kQuestion);
    tap("btn_confirm");
    wait(300ms);
    std::vector<std::pair<int, core::ImageSource>> pictures;
    for (const int id : hall::app().getGameIds()) {
        const std::string item = "select_" + std::to_string(id) + "/img_item";
        if (id > 0 && shows(item))
            pictures.emplace_back(id, dynamic_cast<ui::Image&>(find(item)).getFile());
    }
    // Without this check the loops would pass even if one of these two pictures were never
    // collected.
    ASSERT_TRUE(shows("select_1007") && shows("select_1009"));
    // The inner loop starts after i, so a picture is never compared with itself and each pair is
    // met once: four pictures give six comparisons.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_FALSE(pictures[i].second == pictures[j].second)
                << pictures[i].first << " and " << pictures[j].first << " look alike";
}

TEST_F(FeedbackTest, AfterARefusalOrALostAnswerTheSameQuestionMayBeSentAgain) {
    sandboxServer().faults.arm("Feedback.sendFeedback", {.kind = sandbox::Fault::Kind::Fail});
    EXPECT_EQ(ask(kQuestion), STR_FEEDBACK_FAILD.text());
    // An answer that arrives but carries fid 0 counts as a failure too, so the question must not
    // be remembered as sent.
    sandboxServer().web.replace("Feedback.sendFeedback", [](const sandbox::WebCall&) {
        return base::Json{{"ret", base::Json{{"fid", 0}}}};
    });
    EXPECT_EQ(ask(kQuestion), STR_FEEDBACK_FAILD.text());
    // The replaced method still answers with fid 0, so success cannot be expected here; what
    // matters is that the text is not taken for a repeated one.
    EXPECT_NE(ask(kQuestion), STR_FEEDBACK_ALREADY.text());
}

TEST_F(FeedbackTest, APictureIsUploadedWithTheQuestionAndItsPreviewShowsOnlyWhileAttached) {
    tap("btn_upload");
    EXPECT_THAT(native->calls, Contains(R"(PickPhoto({"name":"feedback"}))"));
    native->answer(phone::kPickPhoto, R"({"name": "common/portrait_3.png"})");
    EXPECT_TRUE(shows("img_uploadPhoto"));

    // Asking for another picture drops the first, also when the pick then fails.
    tap("btn_upload");
    EXPECT_FALSE(shows("img_uploadPhoto"));
    // An answer of nullopt plays a pick that failed on the phone.
    native->answer(phone::kPickPhoto, std::nullopt);
    EXPECT_EQ(takeNotice(*this), STR_SAVE_PIC_FAILD.text());
    // This question goes out without a picture and takes the first ticket, which is why the upload
    // further down carries fid 2.
    ask(kQuestion);
    EXPECT_THAT(native->calls, testing::Not(Contains(HasSubstr("UploadFeedbackImage"))));

    tap("btn_upload");
    native->answer(phone::kPickPhoto, R"({"name": "common/portrait_3.png"})");
    // The text differs from kQuestion, which has just been sent and would be refused as a
    // repetition.
    EXPECT_EQ(ask("ข้อความที่สอง ยาวพอให้ส่งได้"), STR_FEEDBACK_SUC.text());
    ASSERT_THAT(native->calls, Contains(HasSubstr("UploadFeedbackImage")));
    // The upload has to be the last call the phone received. The assertion before it also ensures
    // that calls is not empty when back() is used.
    EXPECT_THAT(native->calls.back(), HasSubstr(R"("pfile":"common/portrait_3.png")"));
    EXPECT_THAT(native->calls.back(), HasSubstr(R"("fid":2)"));
    EXPECT_THAT(native->calls.back(), HasSubstr("Feedback.mSendFeedBackPicture"));

    // The phone's answer completes the upload: it brings the success notice and takes the preview
    // away.
    native->answer(phone::kUploadFeedbackImage, "{}");
    EXPECT_EQ(takeNotice(*this), STR_UPLOAD_PIC_SUC.text());
    EXPECT_FALSE(shows("img_uploadPhoto"));
}

} // namespace
} // namespace screens
