/*
 * Checks what a profile folder keeps from one start to the next, and how it recovers when files
 * there are damaged, lost or cannot be written. Most tests follow one path: fill the folder
 * through one object, spoil or reopen it, then construct another object on the same folder, so
 * that what is read back comes from disk. Damage is done from outside, by overwriting files, by a
 * second database connection, or in a forked child whose file sizes are limited. The last test
 * uses no folder: it checks the order in which queued answers are delivered.
 */
#include "base/crypto.h"
#include "base/files.h"
#include "base/log.h"
#include "base/sqlite.h"
#include "engine/native.h"
#include "engine/paths.h"
#include "engine/secrets.h"
#include "engine/stores.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>

namespace engine {
namespace {

class Profile : public testing::Test {
protected:
    // GoogleTest constructs the fixture anew for each test, so no test sees files that another
    // left.
    base::TempFolder home;
    base::log::Capture log;
};

// Two objects are open on one file, each with its own values in memory. A save writes the keys
// changed through that object, not everything it holds.
TEST_F(Profile, ASaveKeepsTheKeysThatItDidNotTouch) {
    Stores first(home.path());
    // This is 2^53 + 1, the first whole number that a double cannot hold: passed through one, it
    // would come back ending in 992.
    first.setInt("game", "money", 9'007'199'254'740'993);
    first.setDouble("game", "volume", 0.25);
    // Text that looks like a number must stay text, or the zeros would be lost.
    first.setString("game", "code", "007");
    EXPECT_TRUE(first.save("game"));

    Stores second(home.path());
    second.setDouble("game", "volume", 0.75);
    second.setInt("unsaved", "n", 1);
    EXPECT_TRUE(second.save("game"));
    // This object still holds a volume of 0.25. If its second save wrote that again, the 0.75
    // saved in between would be lost.
    first.setString("game", "nick", "ไพ่");
    EXPECT_TRUE(first.save("game"));

    Stores third(home.path());
    EXPECT_EQ(third.getInt("game", "money"), 9'007'199'254'740'993);
    EXPECT_EQ(third.getDouble("game", "volume"), 0.75);
    EXPECT_EQ(third.getString("game", "code"), "007");
    EXPECT_EQ(third.getString("game", "nick"), "ไพ่");
    EXPECT_FALSE(third.getInt("unsaved", "n"));

    // Loading drops a change that was not saved and goes back to what the file holds.
    third.setString("game", "code", "changed");
    EXPECT_TRUE(third.load("game"));
    EXPECT_EQ(third.getString("game", "code"), "007");
    EXPECT_TRUE(third.erase("game"));
    EXPECT_FALSE(third.getString("game", "code"));
}

TEST_F(Profile, AFailedSaveWritesNothingAndCanBeRepeated) {
    Stores stores(home.path());
    // Opened after the store, because the trigger needs the entries table to exist already.
    base::sql::Database saboteur(home / "stores.db");
    saboteur.runScript("CREATE TRIGGER full BEFORE INSERT ON entries WHEN new.key = 'b' "
                       "BEGIN SELECT raise(ABORT, 'disk full'); END");
    stores.setInt("game", "a", 1);
    stores.setInt("game", "b", 2);
    EXPECT_FALSE(stores.save("game"));
    // A new object reads the file, not the pending values. The trigger refuses "b" alone, so
    // finding no "a" shows that a save is kept as a whole or not at all.
    EXPECT_FALSE(Stores(home.path()).getInt("game", "a"));

    saboteur.runScript("DROP TRIGGER full");
    // Neither value is set again: a failed save must leave its changes pending.
    EXPECT_TRUE(stores.save("game"));
    EXPECT_EQ(Stores(home.path()).getInt("game", "a"), 1);
}

TEST_F(Profile, DamagedStoresAreSetAside) {
    // With 0 the whole file is overwritten, SQLite's header included. With 4096 the header
    // survives, so the file still looks like a database at its start and the damage lies further
    // in.
    constexpr std::size_t kFirstPage = 4096;
    // The second damaged file is set aside beside the first, which is kept.
    const std::pair<std::size_t, const char*> passes[] = {{0, "stores.db.damaged"},
                                                          {kFirstPage, "stores.db.damaged-2"}};
    for (const auto& [intact, aside] : passes) {
        {
            // The inner scope closes the database before its file is read and overwritten.
            Stores stores(home.path());
            stores.setInt("game", "n", 1);
            ASSERT_TRUE(stores.save("game"));
        }
        std::string bytes = base::readFile(home / "stores.db").value();
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(intact), bytes.end(), 'x');
        base::writeFile(home / "stores.db", bytes);
        log.clear();

        EXPECT_FALSE(Stores(home.path()).getInt("game", "n"));
        EXPECT_TRUE(log.contains("set aside"));
        // Compared with == inside EXPECT_TRUE, so that a failure prints the file's name and not
        // its bytes.
        EXPECT_TRUE(base::readFile(home / aside) == bytes) << aside;
    }
    EXPECT_TRUE(base::fileExists(home / "stores.db.damaged"));
}

TEST_F(Profile, StoresOfAnotherShapeAreSetAsideAndANewOneKeepsWhatIsSaved) {
    // Each is a sound database with a table of the expected name, so the columns themselves must
    // be checked: the first lacks them, the second has no primary key, and the third differs just
    // in the type of one column.
    const base::sql::Statement schemas[] = {
        "CREATE TABLE entries (id INTEGER PRIMARY KEY, name TEXT)",
        "CREATE TABLE entries (store TEXT, key TEXT, value)",
        "CREATE TABLE entries (store INTEGER, key TEXT, value, PRIMARY KEY (store, key))"};
    for (const base::sql::Statement& statement : schemas) {
        const std::string schema = statement.text;
        // A copy left by the previous schema would satisfy the check below by itself, and would
        // push the new copy on to the next free name.
        base::removePath(home / "stores.db.damaged");
        base::removePath(home / "stores.db");
        base::sql::Database(home / "stores.db").runScript(statement);
        log.clear();
        {
            Stores stores(home.path());
            stores.setInt("game", "n", 7);
            EXPECT_TRUE(stores.save("game")) << schema;
        }
        EXPECT_TRUE(log.contains("set aside")) << schema;
        EXPECT_TRUE(base::fileExists(home / "stores.db.damaged")) << schema;
        EXPECT_EQ(Stores(home.path()).getInt("game", "n"), 7) << schema;
    }
}

// A full disk has no room for the log's index that a store keeps beside its file: the saved values are read all the
// same, and a save fails, as it would after a write that found no room.
TEST_F(Profile, StoresOnAFullDiskAreReadAndTheirSavesFail) {
    {
        Stores stores(home.path());
        stores.setInt("game", "n", 7);
        ASSERT_TRUE(stores.save("game"));
    }
    // The index must be gone, or the child would find it ready and the case would not be tested.
    ASSERT_FALSE(base::fileExists(home / "stores.db-shm"));
    const auto size = static_cast<rlim_t>(base::fileSize(home / "stores.db").value());
    // The limit is set in a child because it holds for the whole process, and a lowered hard limit
    // cannot be raised again without privilege.
    const pid_t child = ::fork();
    if (child == 0) {
        // No file may grow: the disk is full.
        const rlimit full{.rlim_cur = size, .rlim_max = size};
        // By default this signal kills the process. Ignored, it lets the write fail with an error
        // that the store can report.
        std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &full);
        // Expectations that failed in the child would not reach the parent, so the exit status
        // carries the result: 0 when all is well, 1 or 2 for wrong answers, 100 for an exception.
        int failures = 0;
        try {
            Stores stores(home.path());
            failures += stores.getInt("game", "n") != 7;
            stores.setString("game", "nick", std::string(100'000, 'x'));
            // Here a save that succeeds is the failure.
            failures += stores.save("game");
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            failures = 100;
        }
        ::_exit(failures);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Stores(home.path()).getInt("game", "n"), 7);
}

// Each call goes through a new object, so every value has made the trip to disk and back.
TEST_F(Profile, SecretsLastButAreNeverInTheClear) {
    EXPECT_TRUE(Secrets(home.path()).set("sesskey", "fb-0451"));
    const std::string deviceId = Secrets(home.path()).deviceId();
    EXPECT_EQ(deviceId.size(), 32u);
    EXPECT_EQ(Secrets(home.path()).deviceId(), deviceId);
    EXPECT_NE(Secrets(home / "other").deviceId(), deviceId);
    EXPECT_EQ(Secrets(home.path()).get("sesskey"), "fb-0451");
    // Both values were made known to the log by setting or reading them, so each is masked
    // wherever it stands in a line.
    EXPECT_EQ(base::log::redact("fb-0451 " + deviceId), "*** ***");

    // The listing goes into subfolders, so the files made under "other" are checked as well.
    for (const std::string& name : base::listFiles(home.path())) {
        struct stat facts {};
        ::stat((home / name).c_str(), &facts);
        EXPECT_EQ(facts.st_mode & 0777, 0600u) << name;
        EXPECT_THAT(base::readFile(home / name).value(), testing::Not(testing::HasSubstr("fb-0451")));
    }
}

// Without its key the store cannot be read. It counts as damaged and reads as empty, and a new
// pair takes its place.
TEST_F(Profile, SecretsWithoutTheirKeyAreSetAside) {
    Secrets(home.path()).set("sesskey", "first");
    base::removePath(home / "secrets.key");
    Secrets secrets(home.path());
    EXPECT_EQ(secrets.get("sesskey"), "");
    EXPECT_TRUE(base::fileExists(home / "secrets.damaged"));
    EXPECT_TRUE(secrets.set("sesskey", "second"));
    EXPECT_EQ(Secrets(home.path()).get("sesskey"), "second");
}

// Each way that a file of the pair can be lost: the guest keeps his account through the copy of the device id, and
// only the loss of the store itself is told.
TEST_F(Profile, ADamagedProtectedFileIsSetAsideAndTheDeviceIdComesBack) {
    const auto randomBytes = [](const std::string& path) { base::writeFile(path, base::secureRandomBytes(48)); };
    const auto cutShort = [](const std::string& path) {
        const std::string bytes = base::readFile(path).value();
        base::writeFile(path, bytes.substr(0, bytes.size() / 2));
    };
    // Writing a file creates the folders above it, so this leaves a folder where the file was.
    const auto folderInstead = [](const std::string& path) {
        base::removePath(path);
        base::writeFile(path + "/inside", "x");
    };
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> damages{
        {"random bytes", randomBytes}, {"cut short", cutShort}, {"a folder", folderInstead}};
    for (const char* file : {"secrets", "secrets.key", "device", "device.key"}) {
        for (const auto& [damage, apply] : damages) {
            // A new folder for each of the twelve cases, so that the copy set aside has the plain
            // ".damaged" name.
            base::TempFolder profile;
            std::string deviceId;
            {
                Secrets first(profile.path());
                ASSERT_TRUE(first.set("sesskey", "fb-0451"));
                deviceId = first.deviceId();
                EXPECT_FALSE(first.takeSetAside());
            }
            apply(profile / file);
            // True for "secrets" and "secrets.key". Losing either loses the session key, while
            // losing one of the device files costs nothing that the store does not still hold.
            const bool ofTheStore = std::string_view(file).starts_with("secrets");

            Secrets again(profile.path());
            EXPECT_EQ(again.deviceId(), deviceId) << file << ", " << damage;
            EXPECT_EQ(again.get("sesskey"), ofTheStore ? "" : "fb-0451") << file << ", " << damage;
            EXPECT_EQ(again.takeSetAside(), ofTheStore) << file << ", " << damage;
            // Taking the notice clears it, so the loss is told once.
            EXPECT_FALSE(again.takeSetAside());
            EXPECT_TRUE(base::fileExists(profile / (std::string(file) + ".damaged")) ||
                        base::folderExists(profile / (std::string(file) + ".damaged")))
                << file << ", " << damage;
            // Opened a third time, to show that the repair itself was written to disk.
            EXPECT_EQ(Secrets(profile.path()).deviceId(), deviceId) << file << ", " << damage;
        }
    }
}

// A store damaged again, and again as a folder, is set aside beside the earlier copies rather than over them or not
// at all: the start goes on and a new login can be kept.
TEST_F(Profile, EachDamagedStoreIsKeptBesideTheEarlierOnes) {
    ASSERT_TRUE(Secrets(home.path()).set("sesskey", "first"));
    base::writeFile(home / "secrets", "damaged once");
    EXPECT_TRUE(Secrets(home.path()).takeSetAside());
    // The start above may have put a new file here, and a folder cannot be made in its place until
    // it is gone.
    base::removePath(home / "secrets");
    base::writeFile(home / "secrets/inside", "damaged as a folder");
    Secrets again(home.path());
    EXPECT_TRUE(again.takeSetAside());
    EXPECT_EQ(base::readFile(home / "secrets.damaged"), "damaged once");
    EXPECT_EQ(base::readFile(home / "secrets.damaged-2/inside"), "damaged as a folder");
    EXPECT_TRUE(again.set("sesskey", "second"));
    EXPECT_EQ(Secrets(home.path()).get("sesskey"), "second");
}

// A file stands where a parent folder is needed, so nothing can be created below it. The
// constructor throws, and the message names the path.
TEST_F(Profile, AProtectedStoreThatCannotBeWrittenStopsTheStart) {
    base::writeFile(home / "plain", "a file where the folder should be");
    try {
        Secrets secrets(home / "plain/dict");
        ADD_FAILURE() << "started with " << secrets.deviceId();
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(home / "plain/dict/secrets"));
    }

    // With both files gone the guest is a new one, and is told.
    std::string deviceId;
    {
        Secrets first(home / "lost");
        deviceId = first.deviceId();
    }
    for (const char* file : {"secrets", "device"})
        base::writeFile(base::joinPath(home / "lost", file), "damaged");
    Secrets fresh(home / "lost");
    EXPECT_NE(fresh.deviceId(), deviceId);
    EXPECT_EQ(fresh.deviceId().size(), 32u);
    EXPECT_TRUE(fresh.takeSetAside());
}

// Each file contains its own relative path, so the text that is read tells which folder it was
// found in. "b" exists in both, and the update folder wins.
TEST_F(Profile, TheUpdateFolderIsSearchedFirstAndNoNameLeadsOut) {
    for (const char* file : {"data/scripts/a", "data/scripts/b", "me/update/scripts/b", "me/user/face.png", "private"})
        base::writeFile(home / file, file);
    const Paths paths(home / "me", home / "data");
    EXPECT_EQ(paths.readScript("a"), "data/scripts/a");
    EXPECT_EQ(paths.readScript("b"), "me/update/scripts/b");
    EXPECT_EQ(paths.findImage("face.png"), home / "me/user/face.png");
    EXPECT_TRUE(paths.findImage(home / "me/user/face.png"));
    // The last name begins with an allowed folder and still leads out of it, so comparing the
    // start of the text would not be enough.
    for (const std::string& name : {std::string("../../private"), home / "private", home / "me/../private"})
        EXPECT_FALSE(paths.findScript(name)) << name;
    // "private" is a file, so no profile folder can be made under it.
    EXPECT_THROW(Paths(home / "private/me"), std::runtime_error);
}

TEST_F(Profile, TheNextStartRemovesTheDraftOfASaveThatWasKilled) {
    const std::string secrets = home / "dict/secrets";
    ASSERT_TRUE(base::writeFile(secrets, "older"));
    // The child dies of SIGXFSZ in the middle of its write, as from a kill: the draft is left with what got written.
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit small{.rlim_cur = 8, .rlim_max = 8};
        // This signal also dumps core by default; a limit of zero keeps the child from leaving a
        // core file.
        const rlimit noCore{};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &small);
        base::writeFile(secrets, std::string(64, 'n'));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Had the child ended normally, no write would have been interrupted and the rest would prove
    // nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    ASSERT_EQ(base::listFiles(home.path()).size(), 2U) << "the file and its draft";

    // Constructing the paths is what clears the draft away.
    const Paths next(home.path());
    EXPECT_THAT(base::listFiles(home / "dict"), testing::ElementsAre("secrets"));
    EXPECT_EQ(base::readFile(secrets), "older");
}

// An answer is queued with the step that fills the slot, and polling runs that step just before
// its entry. Two calls thus read 1, then 2; filling both first would read 2 twice.
TEST(Native, EachAnswerIsReadBeforeTheNextIsWritten) {
    Native native;
    int slot = 0;
    std::vector<int> read;
    native.setMethod("ask", [&] { native.answer("entry", [&] { ++slot; }); });
    native.setEntry("entry", [&] {
        read.push_back(slot);
        // Asks again from inside the entry. Those answers wait for a later poll, or this one would
        // go on without end.
        native.call("ask");
    });
    EXPECT_FALSE(native.call("unknown"));
    native.call("ask");
    native.call("ask");
    EXPECT_TRUE(read.empty());
    native.poll();
    EXPECT_THAT(read, testing::ElementsAre(1, 2));
}

} // namespace
} // namespace engine
