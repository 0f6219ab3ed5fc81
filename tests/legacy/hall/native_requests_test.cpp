/*
 * Runs the dump upload and image download requests against the Android side of the engine and the
 * sandbox server. A request takes its id from NativeRequests when it is made, execute() hands it
 * over, and the answer comes later through the event. Each request has a dictionary in the
 * engine's stores under a key built from its id, and the tests read it to see what was passed and
 * when it is removed. Time must pass between execute() and the checks, hence the waits.
 */
#include "legacy/hall/native_requests/native_requests.h"

#include "base/files.h"
#include "core/engine_io.h"
#include "core/system.h"
#include "phone/native_protocol.h"
#include "sandbox/modules/older_hall.h"
#include "support/hall_test.h"

namespace legacy {
namespace {

class NativeRequestsTest : public support::HallTest {
protected:
    NativeRequestsTest() : HallTest({.engine = {.platform = engine::Platform::Android}}) {}

    void SetUp() override {
        reachLobby();
        m_requests = core::make<NativeRequests>();
    }

    // The requests in the tests are locals built on this object. They are destroyed when the test
    // body returns, before TearDown drops it.
    void TearDown() override { m_requests.reset(); }

    void writeDump() {
        // A failed ASSERT in a helper leaves only the helper, and the test itself goes on.
        ASSERT_TRUE(base::writeFile(base::joinPath(core::System::getStorageLogPath(), "crash.dmp"), "MDMP crashed"));
    }

    engine::Stores& stores() { return core::engineIo().stores; }
    const std::vector<std::string>& dumpsKept() { return sandboxServer().module<sandbox::OlderHall>().dumps(); }

    NativeRequests& requests() { return *m_requests; }

    core::Owned<NativeRequests> m_requests;
    core::Owned<core::Object> m_owner = core::make<core::Object>();
};

TEST_F(NativeRequestsTest, ADumpGoesToTheCrashServiceAndTheAnswerCodeReachesTheCallback) {
    writeDump();
    std::vector<int> codes;
    auto upload = core::make<UploadDumpFile>(requests(), UploadDumpFile::Options{.appId = std::int64_t{4114}});
    EXPECT_EQ(upload->getRequestId(), 1);
    upload->setEvent({*m_owner, [&codes](UploadDumpFile& request) { codes.push_back(*request.getResponseCode()); }});
    // Raised before the upload so that its return to 0 afterwards can be seen.
    stores().setInt("system", "delete_dump", 1);
    upload->execute(true);
    wait(1s);
    EXPECT_EQ(codes, std::vector<int>{phone::kDumpUploaded});
    EXPECT_EQ(dumpsKept(), std::vector<std::string>{"4114"});
    EXPECT_EQ(stores().getInt("system", "delete_dump"), 0);
    // The code stays in the request's dictionary until the request goes.
    EXPECT_EQ(stores().getInt(phone::dumpRequestKey(1), "code"), phone::kDumpUploaded);
    upload.reset();
    EXPECT_EQ(stores().getInt(phone::dumpRequestKey(1), "code"), std::nullopt);
}

TEST_F(NativeRequestsTest, AnUploadWithoutAnAppIdOrADumpOrOffWifiNeverReachesTheNativeLayer) {
    writeDump();
    // None of the three requests below is sent, but each takes an id when it is made: 1, 2 and 3.
    // That is why the next one is number 4.
    auto bare = core::make<UploadDumpFile>(requests());
    bare->execute(true);
    auto offWifi = core::make<UploadDumpFile>(requests(), UploadDumpFile::Options{.appId = std::int64_t{7}});
    offWifi->execute(false);
    auto noDump =
        core::make<UploadDumpFile>(requests(), UploadDumpFile::Options{.appId = std::int64_t{7}, .filePath = ""});
    noDump->execute(true);
    wait(1s);
    EXPECT_TRUE(dumpsKept().empty());
    // The dictionary was not filled either, so the request stopped before anything was written for
    // the native side.
    EXPECT_EQ(stores().getString(phone::dumpRequestKey(bare->getRequestId()), "url"), std::nullopt);

    // An id given as text goes as it stands, even "0".
    auto text = core::make<UploadDumpFile>(requests(), UploadDumpFile::Options{.appId = std::string("0")});
    EXPECT_EQ(text->getRequestId(), 4);
    text->execute(true);
    wait(1s);
    EXPECT_EQ(dumpsKept(), std::vector<std::string>{"0"});
}

TEST_F(NativeRequestsTest, ADumpLeavesOnlyFromTheAppsOwnFolders) {
    writeDump();
    auto upload = core::make<UploadDumpFile>(requests(), UploadDumpFile::Options{.appId = std::int64_t{4114}});
    // No path was given, so the request found the written dump by itself. The path is replaced
    // only after that.
    EXPECT_FALSE(upload->getFilePath().empty());
    upload->setFilePath("/etc/passwd"); // the phone sends nothing from outside the app's folders
    std::optional<int> code;
    upload->setEvent({*m_owner, [&code](UploadDumpFile& request) { code = request.getResponseCode(); }});
    upload->execute(true);
    wait(1s);
    // A refusal comes back through the same event as a success and differs only in its code.
    EXPECT_EQ(code, phone::kDumpBadParameters);
    EXPECT_TRUE(dumpsKept().empty());
}

TEST_F(NativeRequestsTest, ADestroyedRequestHearsNothingOfALateAnswer) {
    writeDump();
    int calls = 0;
    auto upload = core::make<UploadDumpFile>(requests(), UploadDumpFile::Options{.appId = std::int64_t{4114}});
    upload->setEvent({*m_owner, [&calls](UploadDumpFile&) { ++calls; }});
    upload->execute(true);
    upload.reset();
    // Destroying a request also takes it out of the uploads that NativeRequests keeps.
    EXPECT_EQ(requests().uploads.size(), 0U);
    // Set once the request is gone: its return to 0 shows that the flag is cleared without a
    // living request.
    stores().setInt("system", "delete_dump", 1);
    wait(1s);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(stores().getInt("system", "delete_dump"), 0);

    int images = 0;
    // Images are numbered apart from uploads. This one is image 1 although upload 1 was made
    // before it, so the next image gets 2.
    auto image = core::make<DownloadImageFile>(requests(), sandboxServer().files.url("images/sandbox/gifts/rose.png"),
                                               "legacy/", "rose.png");
    image->setEvent([&images](int, const std::string&, const std::string&) { ++images; });
    image->execute();
    image.reset();
    wait(1s);
    EXPECT_EQ(images, 0);
    // A new request never takes a used id.
    EXPECT_EQ(core::make<DownloadImageFile>(requests(), "", "", "")->getRequestId(), 2);
}

TEST_F(NativeRequestsTest, AnImageIsSavedUnderItsNameAndItsDictionaryGoesWithTheAnswer) {
    struct Answer {
        int error;
        std::string folder;
        std::string name;
    };
    // Filled in the order of arrival, not of execute(): the request for "../" is started second
    // and stands first. Declared before the requests, the list also outlives them.
    std::vector<Answer> answers;
    const auto remember = [&answers](int error, const std::string& folder, const std::string& name) {
        answers.push_back({error, folder, name});
    };
    auto image = core::make<DownloadImageFile>(requests(), sandboxServer().files.url("images/sandbox/gifts/rose.png"),
                                               "legacy/", "rose.png", 3000);
    EXPECT_EQ(image->getTimeout(), 3000);
    image->setEvent(remember);
    image->execute();
    auto outside = core::make<DownloadImageFile>(requests(), sandboxServer().files.url("images/sandbox/gifts/rose.png"),
                                                 "../", "rose.png");
    EXPECT_EQ(outside->getTimeout(), 0);
    outside->setEvent(remember);
    outside->execute();
    auto silent = core::make<DownloadImageFile>(requests(), "http://127.0.0.1:1/none.png", "legacy/", "none.png");
    // It has no event, so its failure adds nothing to the answers: three requests, two entries.
    silent->execute();
    wait(2s);
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[0].error, phone::kImageFailed); // the one that would leave the folder answers first
    EXPECT_EQ(answers[0].folder, "../");
    EXPECT_EQ(answers[1].error, phone::kImageSaved);
    EXPECT_EQ(answers[1].name, "rose.png");
    EXPECT_TRUE(base::fileExists(base::joinPath(core::System::getStorageUserPath(), "legacy/rose.png")));
    // All three requests still exist here, yet their dictionaries are gone. An upload's
    // dictionary, in contrast, stays until the request is destroyed.
    for (const int id : {1, 2, 3})
        EXPECT_EQ(stores().getString(phone::imageRequestKey(id), "url"), std::nullopt) << id;
}

} // namespace
} // namespace legacy
