/*
 * Drives the phone layer through the stores and the native entry, as a script would, and checks
 * both what it replies and what it leaves on disk. A request is written to the stores, the native
 * entry is called, and a direct result is read back at once. Later answers come through a second
 * entry, which the fixture records in order in answers; the tests run engine.poll() before they
 * look at them.
 */
#include "phone/phone.h"

#include "base/digest.h"
#include "base/files.h"
#include "base/strings.h"
#include "base/zip.h"
#include "engine/bitmap.h"
#include "engine/io.h"
#include "phone/native_protocol.h"

#include <gmock/gmock.h>

namespace phone {
namespace {

using base::Json;
using testing::ElementsAre;

/// The phone layer, called the way the hall's bridge calls it.
class PhoneTest : public testing::Test {
protected:
    PhoneTest() {
        // The answer entry takes no arguments, so the handler looks the answer up: kLuaCallEvent
        // holds the name of the call being answered, and its status and text lie under that name.
        // A status other than kCallSucceeded is recorded as (failed), without its text.
        engine.io().native.setEntry(engine::Native::kAnswerEntry, [this] {
            const std::string key = *stores.getString(kLuaCallEvent, kLuaCallEvent);
            const bool failed = stores.getInt(key, kCallResult) != kCallSucceeded;
            answers.push_back(key + ' ' + (failed ? "(failed)" : stores.getString(key, resultKey(key)).value_or("")));
        });
    }

    // Parameter and key have to be in the stores before the native call, because the entry is
    // given nothing but its own name. The return value matters for calls that reply at once; tests
    // of later answers ignore it and read answers.
    std::string call(std::string_view key, const Json& parameter = {}) {
        stores.setString(key, parameterKey(key), parameter.dump());
        stores.setString(kLuaCallEvent, kLuaCallEvent, key);
        engine.io().native.call(kNativeEntry);
        return stores.getString(key, resultKey(key)).value_or("");
    }

    void keepArchive(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(base::writeFile(base::joinPath(phone.archiveFolder(), name), bytes));
    }

    // The placeholder tells a file that is not there from an empty one.
    std::string updateFile(const std::string& name) {
        return base::readFile(engine.paths().folder(engine::Folder::Update) + name).value_or("(none)");
    }

    engine::Engine engine;
    engine::Stores& stores = engine.io().stores;
    Phone phone{engine,
                {.packageName = "com.wongphai.dummy",
                 .device = {.network = "mobile", .location = R"({"latitude": 13.75})", .refused = {"sms"}}}};
    std::vector<std::string> answers;
};

TEST_F(PhoneTest, OpensOnlyWebAddresses) {
    for (const char* url : {"https://example.com/page?a=1", "http://127.0.0.1:8700/fans", "file:///etc/passwd",
                            "javascript:alert(1)", "https://example.com/x; rm -rf ~", "-a https://x.org", ""})
        call(kOpenLink, {{"url", url}});
    EXPECT_THAT(phone.openedLinks(), ElementsAre("https://example.com/page?a=1", "http://127.0.0.1:8700/fans"));
}

TEST_F(PhoneTest, TellsWhatTheSettingsSay) {
    EXPECT_EQ(call("getNetworkType"), std::to_string(kNetMobile));
    EXPECT_EQ(call("getLocation"), R"({"latitude": 13.75})");
    EXPECT_EQ(call("getPermission", {{"permission", "sms"}}), "refused");
    EXPECT_EQ(call("getPermission", {{"permission", "storage"}}), "success");
    EXPECT_EQ(Json::parse(call(kGetInitValue))["packageName"].asText(), "com.wongphai.dummy");
}

TEST_F(PhoneTest, AnUnpackingEndsInOneAnswerAndARefusalChangesNothing) {
    ASSERT_TRUE(base::writeFile(engine.paths().folder(engine::Folder::Update) + "scripts/version", "150"));
    // The bad archives below start with this good entry, so an unpacking that wrote entries as it
    // read them would show up as a version changed from 150 to 152.
    const base::zip::Entry version{"scripts/version", "152"};
    // 600 MiB is 0x25800000; the headers of a small entry are made to claim it.
    const std::string huge = base::replaceAll(base::zip::pack({version, {"b", std::string(5000, 'x')}}),
                                              {"\x88\x13\0\0", 4}, {"\0\0\x80\x25", 4});
    // The 5000 bytes of b are 0x1388, stored low byte first as 88 13 00 00, which is the pattern
    // replaced in huge. The corrupt archive is cut inside its first name: a zip header of 30 bytes
    // and the 15 characters of scripts/version reach to byte 45, past the 40 that are kept.
    const std::pair<const char*, std::string> refused[] = {
        {"escaping name", base::zip::pack({version, {"../x", "x"}})},
        {"absolute name", base::zip::pack({version, {"/tmp/x", "x"}})},
        {"link", base::zip::pack({version, {.name = "x", .bytes = "/etc", .link = true}})},
        {"beyond 512 MiB", huge},
        {"corrupt", base::zip::pack({version}).substr(0, 40)},
    };
    for (const auto& [what, bytes] : refused) {
        SCOPED_TRACE(what);
        answers.clear();
        keepArchive("update_1006_150_152_182.zip", bytes);
        call(kUnzip, {{"file", "update_1006_150_152_182.zip"}, {"type", "update"}, {"path", ""}, {"tag", "t1"}});
        engine.poll();
        // Status 2 comes first and does not end the unpacking; the second answer does, with 0 here
        // and 1 for the good archive below.
        EXPECT_THAT(answers, ElementsAre(R"(Unzip {"status":2,"tag":"t1"})", R"(Unzip {"status":0,"tag":"t1"})"));
        EXPECT_EQ(updateFile("scripts/version"), "150");
        EXPECT_FALSE(base::fileExists(engine.paths().profile() + "/x"));
    }

    // The same version entry unpacks when it is alone and whole, so the refusals came from what
    // was added, altered or cut off.
    answers.clear();
    keepArchive("update_1006_150_152_182.zip", base::zip::pack({version}));
    // The leading /update/ does not keep the file from being found under its plain name in the
    // archive folder.
    call(kUnzip, {{"file", "/update/update_1006_150_152_182.zip"}, {"type", "update"}, {"path", ""}, {"tag", "t2"}});
    engine.poll();
    EXPECT_THAT(answers, ElementsAre(R"(Unzip {"status":2,"tag":"t2"})", R"(Unzip {"status":1,"tag":"t2"})"));
    EXPECT_EQ(updateFile("scripts/version"), "152");
}

TEST_F(PhoneTest, UnpacksAKeptGameArchiveAndNamesItInTheAnswer) {
    ASSERT_TRUE(base::writeFile(engine.paths().folder(engine::Folder::Update) + "scripts/version", "150"));
    keepArchive("good.zip", base::zip::pack({{"scripts/version", "152"}}));
    keepArchive("bad.zip", base::zip::pack({{"../x", "x"}}));
    // The good archive comes last to show that three refusals do not stop the call behind them.
    // Unlike Unzip, this call gives one answer, with no status 2 before it, and repeats the file
    // name as it was given.
    for (const char* file : {"bad.zip", "../dict/stores.db", "missing.zip", "good.zip"})
        call(kUnzipGame, {{"file", file}});
    engine.poll();
    EXPECT_THAT(answers, ElementsAre(R"(UnzipGame {"status":0,"file":"bad.zip"})",
                                     R"(UnzipGame {"status":0,"file":"../dict/stores.db"})",
                                     R"(UnzipGame {"status":0,"file":"missing.zip"})",
                                     R"(UnzipGame {"status":1,"file":"good.zip"})"));
    EXPECT_EQ(updateFile("scripts/version"), "152");
}

TEST_F(PhoneTest, RenamesOnlyPicturesOfThePlayersOwnFolder) {
    const std::string user = engine.paths().folder(engine::Folder::User);
    ASSERT_TRUE(base::writeFile(user + "headImage/new.png", "p"));
    const Json url = "http://127.0.0.1:8700/head/42.png";
    // The first two calls have one name inside the user folder and one outside, in turn, so both
    // names are shown to be checked. The third can succeed because the first left new.png where it
    // was.
    call(kRenameImage, {{"oldName", "headImage/new.png"}, {"newName", "../moved.png"}, {"url", url}});
    call(kRenameImage, {{"oldName", "../dict/stores.db"}, {"newName", "headImage/db.png"}, {"url", url}});
    call(kRenameImage, {{"oldName", "headImage/new.png"}, {"newName", "headImage/42.png"}, {"url", url}});
    engine.poll();
    const std::string refused = R"(RenameImage {"status":0,"url":")" + url.asText() + R"("})";
    EXPECT_THAT(answers, ElementsAre(refused, refused, R"(RenameImage {"status":1,"url":")" + url.asText() + R"("})"));
    EXPECT_EQ(base::readFile(user + "headImage/42.png").value_or(""), "p");
    EXPECT_TRUE(base::fileExists(engine.paths().folder(engine::Folder::Dict) + "stores.db"));
}

TEST_F(PhoneTest, ThePushIdIsTheSameOnEveryAskAndTheSettingsCanNameIt) {
    call(kClientId, Json::object());
    call(kClientId, Json::object());
    engine.poll();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_THAT(answers[0], testing::StartsWith(R"(postClientId {"clientId":"simpush:)"));

    // A second phone on the same engine takes over the calls: the one answer expected below is the
    // new phone's, and the fixture's phone adds none.
    Phone named{engine, {.device = {.pushToken = "token-7"}}};
    answers.clear();
    call(kClientId, Json::object());
    engine.poll();
    EXPECT_THAT(answers, ElementsAre(R"(postClientId {"clientId":"token-7"})"));
}

TEST_F(PhoneTest, KeepsListsChecksAndDeletesArchives) {
    keepArchive("update_1006_100_150_150.zip", "a");
    keepArchive("update_1006_150_152_170.zip", "b");
    EXPECT_EQ(call("getAllUpdateFile"), "update_1006_100_150_150.zip,update_1006_150_152_170.zip,");
    EXPECT_EQ(call("getFileMD5", {{"type", "updateZip"}, {"file", "update_1006_100_150_150.zip"}}), base::md5("a"));
    // A name that leads out of the archive folder gives an empty text instead of a digest, and the
    // deletion below leaves such a file alone.
    EXPECT_EQ(call("getFileMD5", {{"type", "updateZip"}, {"file", "../dict/stores.db"}}), "");

    call("deleteFile", {{"type", "updateZip"}, {"file", "update_1006_100_150_150.zip"}});
    call("deleteFile", {{"type", "updateZip"}, {"file", "../dict/stores.db"}});
    EXPECT_EQ(call("getAllUpdateFile"), "update_1006_150_152_170.zip,");
    EXPECT_TRUE(base::fileExists(engine.paths().folder(engine::Folder::Dict) + "stores.db"));
}

TEST_F(PhoneTest, AFileExistsWhenItWasDownloadedOrCameWithTheApp) {
    const auto exists = [this](const char* path, const char* folder) {
        return call("isFileExist", {{"path", path}, {"folder", folder}});
    };
    ASSERT_TRUE(base::writeFile(engine.paths().folder(engine::Folder::User) + "lobby/1008_s.png", "png"));
    ASSERT_TRUE(base::writeFile(engine.paths().folder(engine::Folder::Update) + "images/lobby/1007_s.png", "png"));
    EXPECT_EQ(exists("1008_s.png", "lobby/"), "1");
    EXPECT_EQ(exists("1007_s.png", "lobby/"), "1");
    EXPECT_EQ(exists("4242_s.png", "lobby/"), "0");
    EXPECT_EQ(exists("../dict/stores.db", ""), "0");
    // The first .. undoes lobby/ and the second leaves the folder searched. Since stores.db
    // exists, as other tests here check, the 0 comes from the path and not from an absent file.
    EXPECT_EQ(exists("../../dict/stores.db", "lobby/"), "0");
}

TEST_F(PhoneTest, RestoresOnlyABackupOfThisRun) {
    const std::string version = engine.paths().folder(engine::Folder::Update) + "scripts/version";
    ASSERT_TRUE(base::writeFile(version, "150"));
    // A result of 0 asks for the backup, but none has been made yet, so the file stays at 150.
    call("updateGameFinish", {{"result", 0}});
    EXPECT_EQ(updateFile("scripts/version"), "150");

    EXPECT_EQ(call("backupScripts"), "1");
    ASSERT_TRUE(base::writeFile(version, "155"));
    call("updateGameFinish", {{"result", 0}});
    EXPECT_EQ(updateFile("scripts/version"), "150");

    // The backup is used up: a second failure report has nothing to go back to.
    ASSERT_TRUE(base::writeFile(version, "160"));
    call("updateGameFinish", {{"result", 0}});
    EXPECT_EQ(updateFile("scripts/version"), "160");
}

TEST_F(PhoneTest, WritesTheErrorReportWithoutSecrets) {
    call("ReportLuaError", {{"faultInfo", "bad index\nsesskey=abc123"}});
    const std::string report = base::readFile(engine.paths().folder(engine::Folder::Log) + "errors.txt").value_or("");
    EXPECT_THAT(report, testing::HasSubstr("bad index"));
    EXPECT_THAT(report, testing::Not(testing::HasSubstr("abc123")));
}

TEST_F(PhoneTest, PacksTextBothWays) {
    // The Thai letters take three bytes each in UTF-8, so the round trip covers more than ASCII.
    const Json packed = Json::parse(call("compressString", {{"content", "สวัสดี hello"}}));
    const Json unpacked = Json::parse(call("unCompressString", {{"content", packed["result"]}}));
    EXPECT_EQ(unpacked["result"].asText(), "สวัสดี hello");
    EXPECT_EQ(Json::parse(call("unCompressString", {{"content", "not packed"}}))["flag"].asInt(), 0);
}

TEST_F(PhoneTest, InvitesRecallsAndSharesAnswerAsTheChosenOutcome) {
    const Json invite{{"inviteToIds", "101,102"}, {"action", "invite"}};
    const Json recall{{"inviteToIds", "103"}, {"action", "recall"}};
    const Json share{{"name", "Wong Phai"}, {"from", "activity"}};
    // On succeed the invited ids appear twice, in brackets as toIds and plain as to, while the
    // recall answers with an empty object.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"succeed",
         {R"(sendInvites {"toIds":"[101,102]","to":"101,102"})", "sendRecalls {}",
          R"(shareResult {"shareData":"1","from":"activity"})"}},
        // A request dialog that is left or fails says nothing; the share sheet always answers.
        {"cancel", {R"(shareResult {"shareData":"0","from":"activity"})"}},
        {"fail", {R"(shareResult {"shareData":"-1","from":"activity"})"}},
    };
    for (const auto& [outcome, expected] : cases) {
        SCOPED_TRACE(outcome);
        answers.clear();
        phone.setOutcome(outcome);
        call(kInviteFbFriend, invite);
        call(kInviteFbFriend, recall);
        call(kShare, share);
        engine.poll();
        EXPECT_EQ(answers, expected);
    }
}

TEST_F(PhoneTest, ATakenPictureIsKeptInTheOwnFolderAndALostOneIsAFailedAnswer) {
    phone.setOutcome("succeed");
    call(kTakePhoto, {{"name", "42"}});
    // Fails although the outcome is succeed, because the name leads out of the photos folder.
    call(kPickPhoto, {{"name", "../../x"}});
    // The outcome is taken when a call is made, not when its answer is delivered: TakePhoto still
    // succeeds though this line runs before the poll.
    phone.setOutcome("cancel");
    call(kPickPhoto, {{"name", "43"}});
    engine.poll();
    const std::string picture = engine.paths().folder(engine::Folder::User) + "photos/42.png";
    EXPECT_THAT(answers,
                ElementsAre(R"(TakePhoto {"name":")" + picture + R"("})", "PickPhoto (failed)", "PickPhoto (failed)"));
    const auto drawn = engine::Bitmap::load(picture);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->size.width, 160);
}

TEST_F(PhoneTest, AnUploadWithNoPictureOrNoAddressIsAnsweredAsFailed) {
    phone.setOutcome("succeed");
    // A real picture is taken first, so the first upload below fails for its file: address alone.
    call(kTakePhoto, {{"name", "42"}});
    const std::string picture = engine.paths().folder(engine::Folder::User) + "photos/42.png";
    engine.poll();
    answers.clear();
    call(kUploadImage, {{"url", "file:///tmp/in"}, {"upload", picture}});
    call(kUploadImage, {{"url", "http://127.0.0.1:9/"}, {"upload", "/etc/hostname"}});
    call(kUploadFeedbackImage, {{"url", "http://127.0.0.1:9/"}, {"uploadImageName", "missing.png"}});
    engine.poll();
    EXPECT_THAT(answers, ElementsAre("UploadImage (failed)", "UploadImage (failed)", "UploadFeedbackImage (failed)"));
}

TEST_F(PhoneTest, PagesAndTheAppUpdateEndAsChosenAndTheAutomaticCheckOnlyLogs) {
    // Two update calls are made in each round, yet at most one update line is expected:
    // UpdateSuccess on succeed, UmengUpdate on fail and none on cancel.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"succeed",
         {"Activity {}", R"(ActivityGoFunction {"target":"room","desc":{"gameid":1008}})", "ruleFinish {}",
          R"(UpdateSuccess {"downloadSize":0,"totalSize":0})"}},
        {"cancel", {"Activity {}", "ActivityClose {}", "ruleClose {}"}},
        {"fail",
         {"Activity {}", "ActivityClose {}", "ruleClose {}",
          R"(UmengUpdate {"msg":"the simulated app update failed"})"}},
    };
    for (const auto& [outcome, expected] : cases) {
        SCOPED_TRACE(outcome);
        answers.clear();
        phone.setOutcome(outcome);
        call(kActivity, {{"secret_key", "k"}});
        call(kOpenWeb, {{"url", "https://example.com/"}});
        call(kOpenRule, {{"url", "https://example.com/terms"}});
        call(kUpdateByUmeng, {{"isActUpdata", 1}});
        call(kUpdateByLocal, {{"url", "https://example.com/app.apk"}});
        engine.poll();
        EXPECT_EQ(answers, expected);
    }
}

} // namespace
} // namespace phone
