/*
 * Takes a portrait with the simulated camera or album, uploads it through nativeEvent() and checks
 * both ends: the head in MyUserData() and the icon in the sandbox's account record. A picture has
 * to exist before it can be uploaded, and a tap on the simulation panel is what ends the taking.
 * The outcome of an upload comes back as an AlarmTip notice or a changed head URL, so the tests
 * poll for those. Derived fixtures pass their own platform and share the login. On the desktop no
 * upload is made: pictures are fetched from the sandbox's file URLs.
 */
#include "base/files.h"
#include "engine/io.h"
#include "hall/bridge/native_event.h"
#include "hall/data/images.h"
#include "hall/data/user_data.h"
#include "hall/settings.h"
#include "strings/phone.h"
#include "support/hall_test.h"

#include <gmock/gmock.h>

namespace hall {
namespace {

using testing::HasSubstr;

/// A portrait taken with the simulated camera and uploaded for real to the sandbox's head-upload service.
class PictureUpload : public support::HallTest {
protected:
    explicit PictureUpload(engine::Platform platform = engine::Platform::Android)
        : HallTest({.engine = {.platform = platform}}) {}

    // Each test starts logged in, because the user's id names the picture that takePicture() asks
    // for and then looks up.
    void SetUp() override { logIn(); }

    /// Where the camera keeps the picture of the Android call.
    std::string takePicture() {
        nativeEvent().takePhoto({.name = std::to_string(MyUserData().getId())});
        step();
        tap("btn_simSucceed");
        step();
        std::string picture =
            engine().paths().folder(engine::Folder::User) + "photos/" + std::to_string(MyUserData().getId()) + ".png";
        // A missing file reads as an empty string and fails here like a wrong format. The hex
        // escape ends before the P, which is no hex digit, so the four bytes compared are 0x89 and
        // PNG.
        EXPECT_THAT(base::readFile(picture).value_or(""), testing::StartsWith("\x89PNG"));
        return picture;
    }

    // Joins the texts of the AlarmTip bars on show without a separator. Empty means that no notice
    // is up, which is the state uploadAndWait() polls against.
    static std::string notice() {
        std::string text;
        for (const core::DrawingBase* bar : drive::findShown("AlarmTip")) {
            for (const std::string& piece : drive::textsOf(*bar))
                text += piece;
        }
        return text;
    }

    // Returns after any notice, whether the upload succeeded or not; the caller judges the text. A
    // notice left from an earlier upload would end the wait at once.
    void uploadAndWait(const std::string& url, const std::string& picture) {
        nativeEvent().uploadImage(url, picture, 1);
        until([] { return !notice().empty(); }, "the upload's notice");
        wait(1s);
    }
};

TEST_F(PictureUpload, BecomesTheHeadThatTheServerKeeps) {
    const std::string picture = takePicture();
    ASSERT_FALSE(MyUserData().getUrls().updateicon.empty());
    uploadAndWait(MyUserData().getUrls().updateicon, picture);
    EXPECT_THAT(MyUserData().getHeadUrl(), HasSubstr("/icons/"));
    // The client holds a full URL with /icons/ inside it, while the account keeps a relative path
    // that starts with icons/, hence the two different matchers.
    const auto account = sandboxServer().accounts.get(MyUserData().getId());
    EXPECT_THAT(account.icon, testing::StartsWith("icons/"));
}

TEST_F(PictureUpload, ARefusedOrFailedUploadChangesNoHead) {
    const std::string picture = takePicture();
    // Head and icon are noted before the first attempt, so the comparison at the end covers all
    // three uploads.
    const std::string head = MyUserData().getHeadUrl();
    const std::string icon = sandboxServer().accounts.get(MyUserData().getId()).icon;

    // Signed with another suffix: the service does not take it from this client.
    settings().uploadSuffix = "not-the-shared-suffix";
    uploadAndWait(MyUserData().getUrls().updateicon, picture);
    EXPECT_THAT(notice(), HasSubstr(STR_UPLOAD_HEADER_ERROR));

    // Gives the previous notice time to go, or uploadAndWait() would be satisfied by the old text.
    wait(10s);
    // Unlike the refusal above, this upload fails for want of a service at that port, and the
    // notice differs accordingly.
    uploadAndWait("http://127.0.0.1:9/upload", picture);
    EXPECT_THAT(notice(), HasSubstr(STR_SVAE_HEARD_ERROR));

    wait(10s);
    // Only the player's own pictures go out, whatever name the call carries.
    uploadAndWait(MyUserData().getUrls().updateicon, engine().paths().folder(engine::Folder::Dict) + "stores.db");
    EXPECT_THAT(notice(), HasSubstr(STR_SVAE_HEARD_ERROR));
    EXPECT_EQ(MyUserData().getHeadUrl(), head);
    EXPECT_EQ(sandboxServer().accounts.get(MyUserData().getId()).icon, icon);
}

TEST_F(PictureUpload, AHeadThatArrivesCutShortIsNotKeptAndTheDefaultShows) {
    const std::string picture = takePicture();
    server("garble files");
    uploadAndWait(MyUserData().getUrls().updateicon, picture);
    wait(2s);
    // The upload itself went through and the URL is already the new one; it is the picture fetched
    // back from it that is unusable.
    ASSERT_THAT(MyUserData().getHeadUrl(), HasSubstr("/icons/"));
    EXPECT_FALSE(MyUserData().checkHeadImage()) << "nothing usable is in the cache";
    EXPECT_THAT(MyUserData().getHeadName(), testing::StartsWith("common/"));

    // No command lifts the garbling before this second fetch, which still has to bring the whole
    // picture.
    MyUserData().refreshHead();
    until([] { return MyUserData().checkHeadImage(); }, "the whole head");
    EXPECT_THAT(MyUserData().getHeadName(), testing::StartsWith("head_images/"));
}

class IosPictureUpload : public PictureUpload {
protected:
    IosPictureUpload() : PictureUpload(engine::Platform::Ios) {}
};

TEST_F(IosPictureUpload, IsPickedFromTheAlbumAndUploadedByItsFolder) {
    nativeEvent().pickPhoto(
        {.name = "7", .folder = "headImage/", .basePath = "/user/images/", .imgName = "", .tag = "headImage"});
    step();
    tap("btn_simSucceed");
    step();
    EXPECT_TRUE(base::fileExists(engine().paths().folder(engine::Folder::User) + "user/images/headImage/7.png"));
    // The name carries its extension here, while the pick above was given a bare 7. Base path and
    // folder repeat those of the pick, so both calls mean user/images/headImage/7.png.
    nativeEvent().uploadHeadImage(MyUserData().getUrls().updateicon, "7.png", 1, "/user/images/", "headImage/");
    until([] { return MyUserData().getHeadUrl().find("/icons/") != std::string::npos; }, "the new head");
}

/// The desktop has no phone to download or look for files: it does both itself, so faces and gifts show there too.
class DesktopPictures : public PictureUpload {
protected:
    DesktopPictures() : PictureUpload(engine::Platform::Desktop) {}
};

TEST_F(DesktopPictures, AreDownloadedIntoTheUserFolderAndShown) {
    const std::string user = engine().paths().folder(engine::Folder::User);
    HeadData head;
    head.setHeadUrl(sandboxServer().files.url("images/common/portrait_12.png")).checkHeadAndDownload();
    // Checked before any frame is stepped, while the download is still under way.
    EXPECT_THAT(head.getHeadName(), testing::StartsWith("common/")) << "the stand-in, until the picture is here";
    until([&] { return head.checkHeadImage(); }, "the downloaded head");
    EXPECT_THAT(head.headName.get(), testing::StartsWith("head_images/"));
    EXPECT_TRUE(base::fileExists(user + head.headName.get()));

    ImgData gift;
    gift.setImgUrl(sandboxServer().files.url("images/sandbox/gifts/rose.png"));
    until([&] { return gift.checkImg(); }, "the gift's picture");
    EXPECT_TRUE(base::fileExists(user + gift.imgName.get()));

    // What is not on the server is not claimed to be here: the stand-in stays.
    HeadData lost;
    lost.setHeadUrl(sandboxServer().files.url("images/common/no_such_face.png")).checkHeadAndDownload();
    // A download that fails gives no condition to poll for, so the test allows a fixed time before
    // it looks.
    wait(2s);
    EXPECT_FALSE(lost.checkHeadImage());
    EXPECT_THAT(lost.headName.get(), testing::StartsWith("common/"));
}

} // namespace
} // namespace hall
