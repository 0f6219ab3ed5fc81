/*
 * Tests the popup that offers a new version of the app or the reward for having updated. Opened
 * with an offer, it starts the download through the phone, and the recorder's replies move its
 * progress bar. Opened without one, it asks the service for the reward, and the player's money
 * shows whether it was paid.
 */
#include "legacy/hall/app_update/update_popu.h"

#include "hall/data/user_data.h"
#include "hall/shell/window_manager.h"
#include "screens/popups/notice.h"
#include "support/hall_test.h"
#include "support/native_recorder.h"
#include "ui/button.h"
#include "ui/image.h"

#include <gmock/gmock.h>

namespace legacy {
namespace {

using hall::windowManager;
using testing::Contains;
using testing::HasSubstr;

class UpdatePopuTest : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        wait(2s);
        linkUpdatePopu();
    }

    // An empty `data` opens the popup for the reward instead of an update.
    void open(std::optional<UpdateData> data) {
        windowManager().showWindow(kUpdatePopu, {std::move(data)});
        wait(1s);
    }

    bool isOpen() const { return windowManager().containsWindowByTag(kUpdatePopu) != nullptr; }
    float barWidth() { return find("img_progress").getSize().width; }

    // Filled only by the test that has to see the calls to the phone.
    std::optional<support::NativeRecorder> native;
};

UpdateData offer(bool force) {
    return {.update = true,
            .force = force,
            .url = "https://apps/wongphai.apk",
            .verstr = "1.3.0",
            .awardstr = "20,000 ชิป",
            .title = "มีอะไรใหม่",
            .desc = "โต๊ะใหม่"};
}

TEST_F(UpdatePopuTest, AnOfferStartsTheDownloadAndShowsItsProgress) {
    // Must stand before `open`, because the popup calls the phone while it opens.
    native.emplace(*this);
    open(offer(false));
    expect("text_newVersion", "最新版本：1.3.0");
    expect("text_get_title", "更新领奖");
    EXPECT_THAT(native->calls, Contains(HasSubstr("CheckPackByLocal")));
    EXPECT_THAT(native->calls, Contains(HasSubstr("UpdateByLocal")));
    EXPECT_EQ(barWidth(), UpdatePopu::kBarEnds);
    // The bar's full width is taken from its picture, as the control itself starts at the narrow
    // width.
    const float full = dynamic_cast<ui::Image&>(find("img_progress")).getResSize().width;
    // A total of zero, a negative size and a size that is no number each leave the bar where it
    // was.
    for (const char* ignored : {R"({"downloadSize": 5, "totalSize": 0})", R"({"downloadSize": -1, "totalSize": 10})",
                                R"({"downloadSize": "x", "totalSize": 10})"}) {
        native->answer("UpdateVersion", ignored);
        EXPECT_EQ(barWidth(), UpdatePopu::kBarEnds) << ignored;
    }
    native->answer("UpdateVersion", R"({"downloadSize": 250, "totalSize": 1000})");
    // 250 of 1000 bytes is a quarter, taken of the width between the narrow and the full bar, not
    // of the full width.
    EXPECT_FLOAT_EQ(barWidth(), UpdatePopu::kBarEnds + (full - UpdatePopu::kBarEnds) / 4);
    expect("text_percent", "25%");
    native->answer("Updating", R"({"msg": "กำลังดาวน์โหลด"})");
    EXPECT_EQ(screens::takeNotice(*this), "กำลังดาวน์โหลด");
}

TEST_F(UpdatePopuTest, AForcedUpdateCannotBeClosed) {
    open(offer(true));
    EXPECT_FALSE(shows("btn_close"));
    // The back key must not get round the missing close button either.
    back();
    wait(1s);
    EXPECT_TRUE(isOpen());
}

TEST_F(UpdatePopuTest, TheRewardIsAskedOfTheServiceAndPaidOnce) {
    // Kept as the base for both checks, since the account may already hold money.
    const base::Chips before = hall::MyUserData().getMoney();
    open(std::nullopt);
    expect("text_get_title", "领取奖励");
    tap("btn_get");
    wait(1s);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(hall::MyUserData().getMoney(), before + 20'000);

    // Once claimed, the service offers nothing more: the button is grey and takes no tap.
    open(std::nullopt);
    EXPECT_FALSE(dynamic_cast<ui::Button&>(find("btn_get")).getEnable());
    // Opening the popup a second time must not pay again.
    EXPECT_EQ(hall::MyUserData().getMoney(), before + 20'000);
}

} // namespace
} // namespace legacy
