/*
 * Talks to a sandbox server through its web addresses and checks both the answers and what the
 * wallet, bag, database and files hold afterwards. A request gives back a handle whose answer may
 * still be missing, which lets a test look before and after time moves on. The state folder
 * outlives the server, so a test can destroy the server, alter the files and restart over them.
 * Failures are brought about on purpose, by spoilt files, handlers that throw, triggers in the
 * database and orders to the console.
 */
#include "base/digest.h"
#include "base/files.h"
#include "base/log.h"
#include "base/sqlite.h"
#include "base/strings.h"
#include "sandbox/modules/updates.h"
#include "support/sandbox_test.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

using namespace sandbox;

class SandboxWeb : public support::SandboxTest {
protected:
    // Gives back the pending request, not its answer, so that a test can check what has happened
    // before the answer is due. The prop it uses up is the one that hints counts.
    auto useHint(const Player& player) {
        return request(server->web.gatewayUrl(kHallGameId), form(player.sesskey, "Props.useProps", {{"pnid", 1000}}));
    }

    int hints(const Player& player) { return server->bag.count(player.uid, Prop::DummyHint); }
};

TEST_F(SandboxWeb, AnAccountIsMadeOnceAndSurvivesARestart) {
    const Player first = logIn("phone-a");
    EXPECT_EQ(first.login["isCreate"], 1);
    EXPECT_EQ(first.login["aUser"]["money"], 50'000);
    EXPECT_NE(logIn("phone-b").uid, first.uid);
    // Paid under a key before the restart: 50,000 + 7 must still be there after it, and the key
    // must still be known as used.
    ASSERT_TRUE(server->wallet.payOnce(first.uid, 7, "test", "once"));

    restart();
    const Player again = logIn("phone-a");
    EXPECT_EQ(again.uid, first.uid);
    EXPECT_EQ(again.login["isCreate"], 0);
    EXPECT_EQ(again.login["aUser"]["name"], first.login["aUser"]["name"]);
    EXPECT_EQ(call(again, "PerInfo.getMoneyAfterPay")["data"]["money"], 50'007);
    EXPECT_FALSE(server->wallet.payOnce(first.uid, 7, "test", "once"));
    // The identifier the phone logged in with must not be readable in the database file.
    EXPECT_FALSE(base::contains(base::readFile(server->options.stateFolder + "/sandbox.db").value(), "phone-a"));
}

TEST_F(SandboxWeb, ADamagedDatabaseIsSetAsideAndAnUnreadableOneNamed) {
    base::log::Capture log;
    const std::string path = server->options.stateFolder + "/sandbox.db";
    constexpr std::size_t kFirstPage = 4096;
    // The second damaged file is set aside beside the first, which is kept.
    const std::pair<std::size_t, const char*> passes[] = {{0, ".damaged"}, {kFirstPage, ".damaged-2"}};
    for (const auto& [intact, aside] : passes) {
        const Player first = logIn("phone-a");
        // The server has to be gone before the file is read and spoilt, or it could still write to
        // it.
        server.reset();
        std::string bytes = base::readFile(path).value();
        ASSERT_GT(bytes.size(), kFirstPage);
        // Overwrites everything from intact to the end. With 0 the file's header is ruined as
        // well; with kFirstPage the first page stays whole and the damage lies behind it, which is
        // why the file must be longer than that page.
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(intact), bytes.end(), 'x');
        base::writeFile(path, bytes);
        log.clear();

        restart();
        EXPECT_TRUE(log.contains("set aside")) << intact;
        EXPECT_TRUE(base::readFile(path + aside) == bytes) << intact;
        // In the second pass phone-b already had an account from the first, so being created again
        // shows that the new database started empty.
        EXPECT_EQ(logIn("phone-b").login["isCreate"], 1) << intact;
    }

    server.reset();
    base::removePath(path);
    // Making a folder inside the path turns the path itself into a folder, which cannot be opened
    // as a database. The restart must then throw, with the path in its message.
    ASSERT_TRUE(base::makeFolders(path + "/in-the-way"));
    EXPECT_THAT([&] { restart(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(path)));
}

// A file from another program or an older build: every query of the odd table would fail, so the file goes.
TEST_F(SandboxWeb, ADatabaseWithTablesOfAnotherShapeIsSetAsideAndNamed) {
    base::log::Capture log;
    const std::string path = server->options.stateFolder + "/sandbox.db";
    const base::sql::Statement shapes[] = {
        "CREATE TABLE accounts (uid INTEGER PRIMARY KEY, name TEXT)",
        "CREATE TABLE friendships (uid INTEGER, friend INTEGER)",
        "CREATE TABLE ledger (id INTEGER PRIMARY KEY, amount INTEGER)",
    };
    for (const base::sql::Statement& shape : shapes) {
        server.reset();
        base::removePath(path);
        // The file set aside for the shape before goes too, so that the name without a number is
        // free again and the checks below cannot be met by an old file.
        base::removePath(path + ".damaged");
        base::sql::Database(path).runScript(shape);
        log.clear();

        restart();
        EXPECT_TRUE(log.contains(path + ".damaged")) << shape.text;
        EXPECT_TRUE(base::fileExists(path + ".damaged")) << shape.text;
        const Player player = logIn("phone-a");
        EXPECT_EQ(player.login["isCreate"], 1) << shape.text;
        EXPECT_EQ(call(player, "Friends.getFriendsList", {{"gameid", 1002}})["code"], 1) << shape.text;
    }
}

TEST_F(SandboxWeb, AFacebookUserHasAnAccountOfTheirOwn) {
    // The word "same" identifies both this user and the phone that logs in below, yet the two must
    // get different accounts.
    const Json param{{"sig_sitemid", "same"}, {"fbUser", {{"name", "สมชาย"}, {"sitemid", "77"}}}};
    const Json user = post(server->web.loginUrl(), form("", "", param, 1))["data"]["aUser"];
    EXPECT_EQ(user["name"], "สมชาย");
    EXPECT_EQ(user["sitemid"], "77");
    EXPECT_EQ(user["lid"], 1);
    EXPECT_NE(user["mid"], logIn("same").uid);
}

TEST_F(SandboxWeb, RefusesABadSignatureAStaleSessionAndAnUnknownMethod) {
    // The name is changed after the form was made, so the signature no longer fits the content.
    const std::string forged = base::replaceAll(form("", "", {{"sig_sitemid", "alice"}}), "alice", "mallory");
    EXPECT_EQ(post(server->web.loginUrl(), forged)["code"], -101);
    // The body decodes to a single opening brace, which is not valid JSON; it is answered like a
    // bad signature.
    EXPECT_EQ(post(server->web.loginUrl(), "api=%7B")["code"], -101);

    // The second login of the same phone ends the first session, so the older key is answered with
    // -102, as is a player with no key at all.
    const Player stale = logIn("phone");
    const Player live = logIn("phone");
    EXPECT_EQ(call(stale, "Props.getUserAllProps")["code"], -102);
    EXPECT_EQ(call({}, "Props.getUserAllProps")["code"], -102);
    EXPECT_EQ(call(live, "Props.getUserAllProps")["code"], 1);
    EXPECT_EQ(call(live, "No.such")["code"], -103);
}

TEST_F(SandboxWeb, ARefusalUndoesWhatItsHandlerWrote) {
    // Pays a chip and then refuses. The balance must stay at the 50,000 of a new account and not
    // become 50,001, so a refusal has to roll back the handler's writes just as a failure does.
    server->web.on("Test.buy", [this](const WebCall& call) {
        server->wallet.pay(call.uid, 1, "test");
        return WebReply::refusal("หมดแล้ว", 4);
    });
    const Player player = logIn("phone");
    const Json answer = call(player, "Test.buy");
    EXPECT_EQ(answer["code"], 4);
    EXPECT_EQ(answer["codemsg"], "หมดแล้ว");
    EXPECT_EQ(server->wallet.balance(player.uid), 50'000);
}

// A database that cannot be written, as on a full disk, refuses the request with a word for the player and a line
// naming it: nothing of the request is kept, no account among it, and the server goes on to answer the next.
TEST_F(SandboxWeb, AFullDiskRefusesTheRequestNamesTheDatabaseAndKeepsNothing) {
    const Player player = logIn("phone");
    const auto accounts = [this] { return server->db.queryValue("SELECT COUNT(*) FROM accounts").asInt(); };
    const int before = accounts();
    // Throws the error that SQLite gives on a full disk. Test.pay calls it after the payment, so
    // there is already something to undo.
    const auto full = [] { throw base::sql::Error(SQLITE_FULL, "database or disk is full"); };
    server->web.on("Test.pay", [this, full](const WebCall& call) -> WebReply {
        server->wallet.pay(call.uid, 1, "test");
        full();
        return WebReply::done();
    });
    // Throws while an account is being made, so the login of "other" fails partway and the count
    // of accounts must stay as it was.
    server->accounts.created.add([full](const Account&) { full(); });

    base::log::Capture log;
    const auto paid = request(server->web.gatewayUrl(kHallGameId), form(player.sesskey, "Test.pay"));
    const auto made = request(server->web.loginUrl(), form("", "", {{"sig_sitemid", "other"}, {"imei", "other"}}));
    for (const auto& answer : {paid, made}) {
        const Json envelope = Json::parse(answer->value().body);
        EXPECT_NE(envelope["code"], wire::kWebSuccess);
        EXPECT_EQ(envelope["codemsg"], "ระบบบันทึกข้อมูลไม่ได้ในขณะนี้ กรุณาลองใหม่ภายหลังค่ะ");
    }
    EXPECT_TRUE(log.contains(server->options.stateFolder + "/sandbox.db: database or disk is full"))
        << testing::PrintToString(log.lines());
    EXPECT_EQ(server->wallet.balance(player.uid), 50'000);
    EXPECT_EQ(accounts(), before);
    EXPECT_EQ(call(player, "PerInfo.getMoneyAfterPay")["data"]["money"], 50'000);
}

// A payment that a full disk cannot keep, whether a statement fails or the commit, credits nothing and tells the
// player nothing, and the server goes on; reported again once there is room, it is paid once. The provider's report
// goes past the web methods; a card is paid inside its order's request, and a store's purchase in its delivery.
TEST_F(SandboxWeb, APaymentThatAFullDiskCannotKeepFailsAndIsPaidOnceLater) {
    // Each entry makes the next write to the ledger fail at another moment. Both triggers have the
    // same name, so one DROP TRIGGER makes room again in either case, and both are temporary, so
    // they belong to the connection and are not stored in the database file.
    const std::pair<const char*, std::function<void()>> disks[] = {
        {"a statement fails",
         [this] {
             // RAISE(FAIL) ends the insert with an error but keeps what the transaction wrote
             // before it, so undoing the rest is left to the server.
             server->db.runScript("CREATE TEMP TRIGGER full BEFORE INSERT ON ledger BEGIN SELECT RAISE(FAIL, "
                                  "'database or disk is full'); END");
         }},
        {"the commit fails",
         [this] {
             // The foreign key is deferred: the trigger's row names an id that nowhere does not
             // hold, yet the insert passes and the error comes only at the commit. This works only
             // while the connection enforces foreign keys. The tables outlast DROP TRIGGER and
             // this runs three times, hence IF NOT EXISTS.
             server->db.runScript(R"(
                CREATE TEMP TABLE IF NOT EXISTS nowhere (id INTEGER PRIMARY KEY);
                CREATE TEMP TABLE IF NOT EXISTS full_at_commit (id REFERENCES nowhere (id) DEFERRABLE INITIALLY DEFERRED);
                CREATE TEMP TRIGGER full AFTER INSERT ON ledger BEGIN INSERT INTO full_at_commit VALUES (1); END;)");
         }},
    };
    // Every block logs in a phone of its own, six over the two passes, so that none sees the
    // balance or the messages of another.
    int phones = 0;
    for (const auto& [disk, fill] : disks) {
        SCOPED_TRACE(disk);
        {
            const Player player = logIn("phone-" + std::to_string(++phones));
            join(player);
            // The order is made while the disk still has room, so that only the report of its
            // payment fails. Requesting the address it returns is that report.
            const Json order = call(player, "Payment.callPayOrderV3", {{"id", 1}, {"pmode", 12}})["data"];
            const std::string url = order["URL"].asText();
            const Chips before = server->wallet.balance(player.uid);
            fill();

            base::log::Capture log;
            // The reporter must see a failure, not Ok, or it would have no reason to report the
            // payment again.
            EXPECT_EQ(request(url)->value().status, HttpResponse::Failed);
            EXPECT_TRUE(log.contains(server->databaseFile())) << testing::PrintToString(log.lines());
            EXPECT_EQ(server->wallet.balance(player.uid), before);
            // Settles before looking, so that a message still on its way would be found and an
            // empty list means that none was sent.
            settle();
            EXPECT_TRUE(received<wire::BroadcastRsp>(player).empty());

            server->db.runScript("DROP TRIGGER full");
            // The same report comes twice and is accepted both times, but the balance rises by
            // 1,722,600 once and one message goes out.
            for (int report = 0; report < 2; ++report)
                EXPECT_EQ(request(url)->value().status, HttpResponse::Ok);
            EXPECT_EQ(server->wallet.balance(player.uid), before + 1'722'600);
            settle();
            EXPECT_EQ(received<wire::BroadcastRsp>(player).size(), 1u);
        }
        {
            const Player player = logIn("phone-" + std::to_string(++phones));
            join(player);
            const Chips before = server->wallet.balance(player.uid);
            // Ordering and paying are one request here, so the failure comes back as the order's
            // own refusal, and nothing is left over that could be paid later without a new order.
            const auto buyByCard = [&] {
                return call(player, "Payment.callPayOrderV3", {{"id", 1}, {"pmode", 474}, {"pin_no", "98765"}});
            };
            fill();
            EXPECT_EQ(buyByCard()["codemsg"], "ระบบบันทึกข้อมูลไม่ได้ในขณะนี้ กรุณาลองใหม่ภายหลังค่ะ");
            settle();
            EXPECT_EQ(server->wallet.balance(player.uid), before);
            EXPECT_TRUE(received<wire::BroadcastRsp>(player).empty());

            server->db.runScript("DROP TRIGGER full");
            EXPECT_EQ(buyByCard()["data"]["RET"], 0);
            settle();
            EXPECT_EQ(server->wallet.balance(player.uid), before + 1'722'600);
            EXPECT_EQ(received<wire::BroadcastRsp>(player).size(), 1u);
        }
        {
            // The store's purchase, delivered through the phone until the hall has kept it.
            const Player player = logIn("phone-" + std::to_string(++phones));
            join(player);
            const Chips before = server->wallet.balance(player.uid);
            // Ordered before the disk fills, so that the delivery alone meets the failure.
            const std::string order =
                call(player, "Payment.callPayOrderV3", {{"id", 1}, {"pmode", 99}})["data"]["ORDER"].asText();
            // Sends the same deal and the same order each time; the receipt is JSON naming the
            // order, in base64. The hall can therefore tell a repeated delivery from a new
            // purchase, and three deliveries, one failed and two answered, credit the order once.
            const auto deliver = [&] {
                return call(player, "Payment.callClientPaymentV3",
                            {{"pmode", 99},
                             {"pdealno", "deal-1"},
                             {"receipt", base::base64::encode(Json{{"orderId", order}}.dump())}});
            };
            fill();
            EXPECT_EQ(deliver()["codemsg"], "ระบบบันทึกข้อมูลไม่ได้ในขณะนี้ กรุณาลองใหม่ภายหลังค่ะ");
            settle();
            EXPECT_EQ(server->wallet.balance(player.uid), before);
            EXPECT_TRUE(received<wire::BroadcastRsp>(player).empty());

            server->db.runScript("DROP TRIGGER full");
            for (int delivery = 0; delivery < 2; ++delivery)
                EXPECT_EQ(deliver()["data"]["pdealno"], "deal-1") << "a delivery is answered every time";
            settle();
            EXPECT_EQ(server->wallet.balance(player.uid), before + 1'722'600);
            EXPECT_EQ(received<wire::BroadcastRsp>(player).size(), 1u);
        }
    }
}

TEST_F(SandboxWeb, EachFaultStrikesOneAnswer) {
    const Player player = logIn("phone");
    // All four orders wait for the same method. Each request uses up one of them, in the order
    // given here.
    for (const char* order : {"refuse Props.useProps 8 ช้าก่อน นะ", "fail Props.useProps", "garble Props.useProps",
                              "delay Props.useProps 5000"})
        server->console.run(order);

    EXPECT_EQ(Json::parse(useHint(player)->value().body), (Json{{"code", 8}, {"codemsg", "ช้าก่อน นะ"}}));
    EXPECT_EQ(useHint(player)->value().status, 500);
    // The refusal and the failure both strike before a hint is used, so all five are left after
    // two requests.
    EXPECT_EQ(hints(player), 5);

    EXPECT_TRUE(Json::parse(useHint(player)->value().body).isNull());
    const auto late = useHint(player);
    // The garbled and the delayed answer hide work that was done: each used a hint, 5 to 3,
    // although the player cannot read the one and still waits for the other.
    EXPECT_EQ(hints(player), 3);
    // The delay is 5000 ms, so nothing may arrive at 4950 and the answer must be there 50 ms
    // later.
    advance(4950ms);
    EXPECT_FALSE(*late);
    advance(50ms);
    EXPECT_EQ(Json::parse(late->value().body)["data"]["pcnter"], 3);

    // No order is left, so this use goes through as usual and takes the hints from 3 to 2.
    EXPECT_EQ(Json::parse(useHint(player)->value().body)["data"]["pcnter"], 2);
}

TEST_F(SandboxWeb, TheUpdateServerOffersWhatIsNewerAndCanGoSilent) {
    // The sign is the MD5 of the parameter values, joined in a fixed order between two copies of
    // the salt. Another salt gives a sign that does not match, which is answered with 403.
    const auto query = [this](const std::string& version, const std::string& salt = "sandy") {
        return request(server->url() + "/Api/Client/onlineUpdateInfo?apkVersion=0&branchSign=tressik_hall_1008" +
                       "&hallVersion=182&subGameVersion=" + version +
                       "&time=7&sign=" + base::md5(salt + "0tressik_hall_1008182" + version + "7" + salt));
    };
    // The target is 150: a game at 100 is offered the update, while one already at 150 gets 1 in
    // place of 204.
    server->module<Updates>().offer("tressik_hall_1008", {{"errorCode", 204}, {"targetVersion", 150}});
    EXPECT_EQ(Json::parse(query("100")->value().body)["errorCode"], 204);
    EXPECT_EQ(Json::parse(query("150")->value().body)["errorCode"], 1);
    EXPECT_EQ(Json::parse(query("100", "wrong")->value().body)["errorCode"], 403);

    server->console.run("silent update");
    const auto never = query("100");
    // A silent update server never answers, not even with an error, so the handle is still empty
    // after 30 seconds. The login below shows that the rest of the server is not held up.
    advance(30s, 1s);
    EXPECT_FALSE(*never);
    EXPECT_NE(logIn("phone").uid, 0);
}

// A game that is not installed is packed at its first query in every run; the archive from the run before serves as it
// is, and one that cannot be kept leaves only that game without a download until a later query.
TEST_F(SandboxWeb, AGamesArchiveIsWrittenOnceAndOneThatCannotBeKeptIsUnavailable) {
    const auto query = [this] {
        const std::string version = "100"; // no package
        return request(server->url() + "/Api/Client/onlineUpdateInfo?apkVersion=0&branchSign=tressik_hall_1006" +
                       "&hallVersion=182&subGameVersion=" + version +
                       "&time=7&sign=" + base::md5("sandy0tressik_hall_1006182" + version + "7sandy"));
    };
    // Tells whether the archive was replaced by a new file. Its content could not show that, since
    // packing again gives the same MD5, as the last step of this test relies on. A path that
    // cannot be examined gives 0.
    const auto inode = [](const std::string& path) {
        struct stat facts {};
        return ::stat(path.c_str(), &facts) == 0 ? facts.st_ino : 0;
    };
    const Json offer = Json::parse(query()->value().body);
    ASSERT_EQ(offer["errorCode"], 204) << offer.dump();
    const std::string archive = server->options.stateFolder + "/files/updates/update_1006_100_153_0.zip";
    ASSERT_EQ(base::md5(base::readFile(archive).value()), offer["fullMD5"].asText());
    const auto written = inode(archive);

    restart();
    EXPECT_EQ(Json::parse(query()->value().body)["fullMD5"], offer["fullMD5"]);
    EXPECT_EQ(inode(archive), written);

    // A new run, so that the next query has to look for the archive again.
    restart();
    base::removePath(archive);
    // Puts a folder with a file in it where the archive belongs, so the archive can neither be
    // found nor written there. Only the update query fails; once the folder is gone, the next
    // query succeeds without a restart.
    ASSERT_TRUE(base::writeFile(archive + "/in-the-way", "x"));
    EXPECT_EQ(query()->value().status, 500);
    EXPECT_NE(logIn("phone").uid, 0);
    base::removePath(archive);
    EXPECT_EQ(Json::parse(query()->value().body)["fullMD5"], offer["fullMD5"]);
}

TEST_F(SandboxWeb, ServesStoredFilesAndNothingOutsideItsFolders) {
    // The body must come back whole, however many pieces it is sent in.
    const std::string large(3'000'000, 'x');
    ASSERT_TRUE(server->files.store("heads/1.png", large));
    EXPECT_EQ(request(server->files.url("heads/1.png"))->value().body, large);
    EXPECT_EQ(request(server->files.url("scripts/sandbox/games.json"))->value().status, 200);

    EXPECT_FALSE(server->files.store("../sandbox.db", "x"));
    // %2E is a dot and %2F a slash, so the first two paths climb out of the folder once decoded.
    // "heads" is a folder and not a file, and "none" does not exist; all of them get the same 404.
    for (const char* path : {"%2E%2E/sandbox.db", "heads/%2E%2E%2F%2E%2E%2Fsandbox.db", "/etc/passwd", "heads", "none"})
        EXPECT_EQ(request(server->files.url(path))->value().status, 404) << path;
}

TEST_F(SandboxWeb, ABadCommandSaysWhatIsWrong) {
    for (const char* line : {"", "dance", "chips 5", "delay login soon", "silent everything"})
        EXPECT_THROW(server->console.run(line), CommandError) << line;
    // With a player logged in, the lack of one can no longer be the reason for a refusal.
    logIn("phone");
    for (const char* line : {"chips -1", "push 5", "drop"})
        EXPECT_THROW(server->console.run(line), CommandError) << line;
    // Without an amount the command reads the balance, which also shows that "chips -1" changed
    // nothing.
    EXPECT_EQ(server->console.run("chips"), "50000");
}

} // namespace
