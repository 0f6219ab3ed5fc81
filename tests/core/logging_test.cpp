/*
 * Checks what the logging functions print, write to files and keep as records. Captured lines show
 * the console side, while the files are read back from the log folder of the test's own runtime.
 * The tests cover line formats, the debug switch, the hiding of secrets, records of a run and the
 * upload settings. Expected times are fixed texts, so they rely on the fixture's clock standing
 * still.
 */
#include "core/logging.h"

#include "base/files.h"
#include "core/engine_io.h"
#include "core/jlog.h"
#include "support/runtime_test.h"

#include <gmock/gmock.h>

namespace core {
namespace {

using base::Json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Logging : public support::RuntimeTest {
protected:
    // Set anew for each test, because the switch outlives a fixture and one test turns it off.
    Logging() { DEBUG_MODE = true; }

    std::string logFile(const std::string& name) {
        return base::readFile(engineIo().paths.folder(engine::Folder::Log) + name).value_or("");
    }

    base::log::Capture log;
};

TEST_F(Logging, LinesHaveTheirPrefixesAndOutsideTextIsNoFormat) {
    printInfo("x={}", 5);
    // Outside text goes in as an argument: its own braces and percent signs must come out
    // unchanged.
    printError("{}", "%s {} %n");
    printLog("net", "up");
    // A short tag is centred in 15 columns, here 3 + 9 + 3; a longer one is printed whole.
    overridePrint("SocketMgr").info("{}", "{0}");
    overridePrint("a tag of fifteen or more").error("e");
    // Values are each followed by a space, but a nullptr leaves neither text nor space.
    JLog::d("t", nullptr, "x", 3, false);
    JLog::w("t", Json{{"a", 1}, {"b", Json::array({"c"})}});
    EXPECT_THAT(log.lines(),
                ElementsAre("[INFO] x=5", "ERROR: %s {} %n", "[NET] up", "[INFO] [   SocketMgr   ]:{0}",
                            "ERROR: [a tag of fifteen or more]:e", "DEBUG--t: x 3 false ",
                            "WARN--t: \n{\n    [\"a\"] = 1;\n    [\"b\"] = \n    {\n        [1] = c;\n    }\n}\n "));
}

TEST_F(Logging, OnlyFwLogSpeaksOutsideDebugMode) {
    DEBUG_MODE = false;
    printInfo("a");
    printError("b");
    dump(1);
    JLog::e("c", 1);
    // Even the form that writes to a file must stay silent here, as the empty folder below proves.
    JLog::dWF("c", 1);
    writeTabToLog({{"a", 1}}, "d");
    FwLog("always");
    EXPECT_THAT(log.lines(), ElementsAre("always"));
    EXPECT_THAT(base::listFiles(engineIo().paths.folder(engine::Folder::Log)), ElementsAre());
}

TEST_F(Logging, AnErrorLineThrowsButItsFileFormDoesNot) {
    // The line is logged before the throw, so it is still among the captured lines below.
    EXPECT_THAT([] { JLog::e("t", 1); },
                testing::ThrowsMessage<std::logic_error>("--业务逻辑错误 请及时周知开发--ERROR--t: 1 "));
    JLog::eWF("t", 2);
    // An empty name goes to the file named by the day. The name with path parts makes no file of
    // its own and adds nothing to log_t.log.
    JLog::writeFile("", 3);
    JLog::writeFile("x/../../t", 4);
    EXPECT_THAT(log.lines(), ElementsAre("ERROR--t: 1 "));
    EXPECT_EQ(JLog::readFile("t"), "2024-01-15 12:00:00 : t: 2 \n");
    EXPECT_THAT(base::listFiles(engineIo().paths.folder(engine::Folder::Log)),
                ElementsAre("log_2024_01_15.log", "log_t.log"));
}

TEST_F(Logging, SecretsReachNoLineNoFileAndNoRecord) {
    // Secrets sit at the top, nested, and with a space inside, so hiding must go deep and cover a
    // value to its end.
    const Json login{{"sesskey", "hush1"}, {"card", {{"pin", "hush2"}, {"password", "hush3 hush4"}}}, {"mid", 7}};
    // Registered by value, so it has to be hidden even as bare text with no key beside it.
    engineIo().secrets.set("token", "hush5");
    printInfo("{} {}", login.dump(), "hush5");
    dump(login, "login");
    JLog::iWF("login", "hush5", login);
    JLog::record("login", {login.dump()});
    writeTabToLog(login, "first");
    writeTabToLog("hush5", "second");

    std::vector<std::string> outputs = log.lines();
    outputs.insert(outputs.end(), {JLog::readFile("login"), JLog::getRecordStr(), logFile("tabLog.log")});
    // Asking for "mid" proves that the login did reach each output; an empty one would otherwise
    // pass for having no secret.
    EXPECT_THAT(outputs, testing::Each(AllOf(HasSubstr("mid"), Not(HasSubstr("hush")))));
    EXPECT_THAT(logFile("tabLog.log"), AllOf(HasSubstr("first\n{"), HasSubstr(">>>>>>\n\n\nsecond"), HasSubstr("_1_")));
}

TEST_F(Logging, ARecordNamesTheRun) {
    JLog::setRecordContext([] { return JLog::RecordContext{"9", 4, 120, 1008, 3}; });
    // The values are joined with nothing between them, giving "a1truenull"; a record without
    // values is refused.
    EXPECT_TRUE(JLog::record("deal", {"a", 1, true, nullptr}));
    EXPECT_FALSE(JLog::record("deal", {}));
    JLog::setRecordSwitch(false);
    EXPECT_FALSE(JLog::record("deal", {1}));
    EXPECT_EQ(JLog::getRecordStr(),
              "appid-9-2024-01-15 12:00:00-netType:4G-hall_version:120-gameId:1008-game_version:3-deal--a1truenull\n");
}

TEST_F(Logging, TheUploadConfigurationIsSaved) {
    EXPECT_TRUE(JLog::getIsUploadJLoginJLog());
    // The switch arrives as the text "0" and the game as the text "1008", yet they must act like
    // numbers.
    JLog::setUploadConfig({{"report_srvlog_login", "0"}, {"report_srvlog_games", Json::array({"1008"})}});
    EXPECT_FALSE(JLog::getIsUploadJLoginJLog());
    EXPECT_TRUE(JLog::checkIsNeedUpload(1008));
    EXPECT_FALSE(JLog::checkIsNeedUpload(1009));
    // A second store opened on the same folder sees only what was really written out.
    engine::Stores saved(engineIo().paths.folder(engine::Folder::Dict));
    EXPECT_EQ(saved.getString("LOG_SER_ERROR", "upload_logs"), "[\"1008\"]");

    // With the general switch at 0, a listed game is not uploaded either.
    JLog::setUploadConfig({{"report_srvlog", 0}, {"report_srvlog_games", Json::array({1008})}});
    EXPECT_FALSE(JLog::checkIsNeedUpload(1008));
}

} // namespace
} // namespace core
