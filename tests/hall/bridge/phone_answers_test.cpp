/*
 * Drives the hall's calls to the phone and checks what comes of them: web requests, opened links,
 * the player's head address, returned JSON and the texts left in the stores. Each test runs once
 * per platform, on a fixture that has logged in before the test body starts. Calls go out through
 * nativeEvent(), and most tests then wait before looking, since the effects may come later than
 * the call.
 */
#include "app/hall.h"
#include "base/files.h"
#include "engine/io.h"
#include "hall/bridge/native_event.h"
#include "hall/data/user_data.h"
#include "hall/net/net_test.h"
#include "phone/native_protocol.h"

namespace hall {
namespace {

using engine::Platform;

/// The hall and its phone, logged in, on a platform of the test's choice.
class PhoneAnswers : public support::NetTest, public testing::WithParamInterface<Platform> {
protected:
    // GetParam() is static, so it can be read here although the WithParamInterface base is
    // constructed after NetTest.
    PhoneAnswers() : NetTest(GetParam()) { logIn(); }

    // The cast to a reference throws std::bad_cast if the running program is not the hall.
    phone::Phone& phone() { return dynamic_cast<app::Hall&>(program()).phone(); }
};

// The platform's name becomes the test's suffix, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(On, PhoneAnswers, testing::Values(Platform::Android, Platform::Ios),
                         [](const auto& platform) { return std::string(engine::nameOf(platform.param)); });

TEST_P(PhoneAnswers, ThePushIdReachesTheServerOnceUntilItChanges) {
    // Held by reference, so the last size check also counts a request sent during the wait.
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
    // No gone.png was written, so this rename has no source and the head address must stay as it
    // was.
    nativeEvent().renameImage("headImage/gone.png", "headImage/1.png", "http://127.0.0.1:9/refused.png");
    wait(100ms);
    EXPECT_EQ(MyUserData().getHeadUrl(), before);
    nativeEvent().renameImage("headImage/taken.png", "headImage/1.png", "http://127.0.0.1:9/head.png");
    wait(100ms);
    EXPECT_EQ(MyUserData().getHeadUrl(), "http://127.0.0.1:9/head.png");
}

TEST_P(PhoneAnswers, TheHallsTextIsPackedAndUnpackedByThePhone) {
    // An absent answer is parsed as an empty object, so it fails at the flag check, before its
    // result is passed on for unpacking.
    const auto packed = base::Json::parse(nativeEvent().compressString(R"({"content":"ห้อง 42"})").value_or("{}"));
    ASSERT_EQ(packed["flag"], base::Json(1));
    const auto unpacked = base::Json::parse(
        nativeEvent().unCompressString(base::Json{{"content", packed["result"]}}.dump()).value_or("{}"));
    EXPECT_EQ(unpacked["result"], base::Json("ห้อง 42"));
    EXPECT_EQ(NativeEvent::encodeStr("a b&c"), "a b&c");
}

TEST_P(PhoneAnswers, CallsThatNoScreenMakesStillReachThePhoneWithTheirText) {
    const base::Json param{{"to", "0812345678"}};
    nativeEvent().inviteSmsFriend(param);
    nativeEvent().payConfig(param);
    nativeEvent().startPay(param);
    nativeEvent().StartUnitePay(param);
    nativeEvent().collectByUmeng("event=1");
    nativeEvent().startRecord();
    nativeEvent().stopRecord();
    nativeEvent().playBack();
    nativeEvent().stopPlayBack();
    // The two objects travel as one text: the first goes under bgMusic, the second under soundRes,
    // as the last row below spells out.
    nativeEvent().PreloadAllSound(base::Json{{"bg", "a.ogg"}}, base::Json{{"tap", "b.ogg"}});
    wait(100ms);
    auto& stores = engine().io().stores;
    // Read only after all the calls, so each text must have its own key and outlive the calls
    // after it.
    for (const auto& [key, text] : std::vector<std::pair<std::string_view, std::string>>{
             {phone::kInviteSmsFriend, param.dump()},
             {phone::kPayConfig, param.dump()},
             {phone::kStartPay, param.dump()},
             {phone::kUnitePay, param.dump()},
             {phone::kCollectByUmeng, "event=1"},
             {phone::kStartRecord, ""},
             {phone::kPlayBack, ""},
             {phone::kLoadSoundRes, R"({"bgMusic":{"bg":"a.ogg"},"soundRes":{"tap":"b.ogg"}})"}})
        EXPECT_EQ(stores.getString(key, phone::parameterKey(key)), text) << key;
}

} // namespace
} // namespace hall
