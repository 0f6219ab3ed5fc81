/*
 * Checks how the portrait popup calls the phone and how the phone's answers reach the player's
 * data. A recorder stands in for the phone from the moment the login is done: it lists the calls,
 * and the test answers them itself. The fixture leaves the information popup open, from which
 * openPortrait() goes one step further.
 */
#include "hall/data/user_data.h"
#include "hall/shell/window_manager.h"
#include "phone/native_protocol.h"
#include "screens/popups/notice.h"
#include "strings/phone.h"
#include "support/hall_test.h"
#include "support/native_recorder.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using namespace std::chrono_literals;
using testing::Contains;

/// A guest in the information popup, whose phone is the test.
class PortraitTest : public support::HallTest {
protected:
    PortraitTest() {
        logIn();
        wait(2500ms);
        native.emplace(*this);
        tap("btn_head");
        wait(1s);
    }

    void openPortrait() {
        tap("btn_portrait");
        wait(1s);
    }

    bool portraitOpen() { return hall::windowManager().containsWindowByTag(hall::WindowTag::PortraitPopu); }

    // Counts exact matches, arguments included. The list keeps growing, so a second opening must
    // raise the number from 1 to 2.
    long permissionAsks() const { return native->count(R"(getPermission({"permission":"camera"}))"); }

    std::optional<support::NativeRecorder> native;
};

TEST_F(PortraitTest, EveryOpeningAsksForTheCameraAndAPhotoCallClosesIt) {
    openPortrait();
    EXPECT_EQ(permissionAsks(), 1);
    tap("btn_close");
    wait(1s);
    EXPECT_FALSE(portraitOpen());
    openPortrait();
    EXPECT_EQ(permissionAsks(), 2);

    tap("btn_takePhoto");
    wait(1s);
    EXPECT_FALSE(portraitOpen());
    const std::string id = std::to_string(hall::MyUserData().getId());
    // The picture is named after the player's id: for id 42 the call reads
    // TakePhoto({"name":"42"}).
    EXPECT_THAT(native->calls, Contains(R"(TakePhoto({"name":")" + id + R"("}))"));

    openPortrait();
    tap("btn_pickPhoto");
    wait(1s);
    EXPECT_FALSE(portraitOpen());
    EXPECT_THAT(native->calls, Contains(R"(PickPhoto({"name":")" + id + R"("}))"));
}

TEST_F(PortraitTest, TheInformationPopupShowsThePictureThatThePhoneTook) {
    // The portrait popup is not open in this test, so the answer has to be handled without it.
    native->answer(phone::kTakePhoto, R"({"name": "common/portrait_3.png"})");
    EXPECT_EQ(hall::MyUserData().getUploadTemp(), "common/portrait_3.png");
    EXPECT_EQ(takeNotice(*this), "");

    native->answer(phone::kPickPhoto, std::nullopt);
    EXPECT_EQ(takeNotice(*this), STR_SVAE_HEARD_ERROR.text());
    // A failed pick brings a notice but keeps the picture taken before.
    EXPECT_EQ(hall::MyUserData().getUploadTemp(), "common/portrait_3.png");
}

} // namespace
} // namespace screens
