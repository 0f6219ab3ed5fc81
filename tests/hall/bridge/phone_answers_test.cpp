#include "app/hall.h"
#include "base/files.h"
#include "engine/io.h"
#include "hall/bridge/native_event.h"
#include "hall/data/user_data.h"
#include "hall/net/net_test.h"

namespace hall {
namespace {

using engine::Platform;

/// The hall and its phone, logged in, on a platform of the test's choice.
class PhoneAnswers : public support::NetTest, public testing::WithParamInterface<Platform> {
protected:
    PhoneAnswers() : NetTest(GetParam()) { logIn(); }

    phone::Phone& phone() { return dynamic_cast<app::Hall&>(program()).phone(); }
};

INSTANTIATE_TEST_SUITE_P(On, PhoneAnswers, testing::Values(Platform::Android, Platform::Ios),
                         [](const auto& platform) { return std::string(engine::nameOf(platform.param)); });

TEST_P(PhoneAnswers, ThePushIdReachesTheServerOnceUntilItChanges) {
    const auto& sent = webCalls["Gcm.updateToken"];
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].param["mid"], Json(MyUserData().getId()));
    EXPECT_TRUE(sent[0].param["token"].asText().starts_with("simpush:"));

    nativeEvent().getClientId();
    wait(1s);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_P(PhoneAnswers, TheRatingButtonOpensTheStorePageOfThisEdition) {
    nativeEvent().score();
    wait(100ms);
    if (GetParam() == Platform::Ios)
        EXPECT_THAT(phone().openedLinks(), testing::ElementsAre("https://apps.apple.com/app/id1000000108"));
    else
        EXPECT_THAT(phone().openedLinks(), testing::IsEmpty());
}

TEST_P(PhoneAnswers, AGameArchiveUnpackedOnItsOwnTellsThePlayerHowItWent) {
    nativeEvent().unzipGame("missing.zip");
    EXPECT_EQ(notice(), "解压失败");
}

TEST_P(PhoneAnswers, ARenamedHeadPictureBecomesThePlayersHead) {
    const std::string user = engine().io().paths.folder(engine::Folder::User);
    ASSERT_TRUE(base::writeFile(user + "headImage/taken.png", "p"));
    const std::string before = MyUserData().getHeadUrl();
    nativeEvent().renameImage("headImage/gone.png", "headImage/1.png", "http://127.0.0.1:9/refused.png");
    wait(100ms);
    EXPECT_EQ(MyUserData().getHeadUrl(), before);
    nativeEvent().renameImage("headImage/taken.png", "headImage/1.png", "http://127.0.0.1:9/head.png");
    wait(100ms);
    EXPECT_EQ(MyUserData().getHeadUrl(), "http://127.0.0.1:9/head.png");
}

} // namespace
} // namespace hall
