/*
 * Packs archives in memory, unpacks them over a small installed folder and checks that an update
 * arrives whole or not at all, even if the process is killed halfway. The fixture installs version
 * 1 and most archives carry version 2, so a partly applied one shows in the version file. After a
 * kill, recover decides which state stays. A last test checks the size limit of the zlib helpers.
 */
#include "base/zip.h"

#include "base/files.h"
#include "base/strings.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>

namespace base::zip {
namespace {

using testing::ElementsAre;

class Unpacking : public testing::Test {
protected:
    Unpacking() { writeFile(home / "update/scripts/version", "1"); }

    // The limit of 1000 bytes holds only when no options are passed; a caller that sets just
    // progress gets the default of UnpackOptions.
    UnpackResult unpackBytes(const std::string& archive, const UnpackOptions& options = {.maxBytes = 1000}) {
        writeFile(home / "patch.zip", archive);
        return unpack(home / "patch.zip", home / "update/", options);
    }

    // The exact listing also catches leftover working folders. It includes patch.zip, so call this
    // only after unpackBytes.
    void expectUntouched() {
        EXPECT_THAT(listFiles(home.path()), ElementsAre("patch.zip", "update/scripts/version"));
        EXPECT_EQ(readFile(home / "update/scripts/version"), "1");
    }

    TempFolder home;
    const Entry newVersion{"scripts/version", "2"};
};

TEST_F(Unpacking, LaysTheArchiveOverTheFolder) {
    writeFile(home / "update/kept", "k");
    std::vector<double> shares;
    // The comma expression records the share and then returns true as the callback's answer.
    const auto note = [&](double share) { return shares.push_back(share), true; };
    const auto result = unpackBytes(pack({newVersion, {"images/ว่าง.png", ""}}), {.progress = note});

    ASSERT_TRUE(result) << result.error;
    EXPECT_THAT(listFiles(home / "update"), ElementsAre("images/ว่าง.png", "kept", "scripts/version"));
    EXPECT_EQ(readFile(home / "update/scripts/version"), "2");
    // The archive has two entries, so the share moves by half for each, the empty file included.
    EXPECT_THAT(shares, ElementsAre(0.5, 1));
    EXPECT_TRUE(unpackBytes(pack({})));
}

TEST_F(Unpacking, ARefusedArchiveChangesNothing) {
    // The changed byte case replaces plain inside the packed bytes, which works only while the
    // packer stores so short a text uncompressed. The replacement has the same length, so the
    // sizes still agree and only the checksum can tell.
    const std::string good = pack({newVersion, {"b", "plain"}});
    // 5000 is 0x1388; the headers are made to claim 16 bytes.
    const std::string liar =
        replaceAll(pack({newVersion, {"b", std::string(5000, 'x')}}), {"\x88\x13\0\0", 4}, {"\x10\0\0\0", 4});
    // Most cases put the valid version file first, so unpacking straight into place would already
    // have changed it. The two entries of 600 bytes fit the limit of 1000 singly but not together.
    // The cut removes the end of the archive, where a zip keeps its directory.
    const std::pair<const char*, std::string> cases[] = {
        {"escaping name", pack({newVersion, {"../x", "x"}})},
        {"absolute name", pack({newVersion, {home / "x", "x"}})},
        {"link", pack({newVersion, {.name = "x", .bytes = "/etc", .link = true}})},
        {"too large together", pack({newVersion, {"a", std::string(600, 'x')}, {"b", std::string(600, 'x')}})},
        {"larger than it says", liar},
        {"cut", good.substr(0, good.size() - 30)},
        {"changed byte", replaceAll(good, "plain", "plane")},
        {"file in place of a folder", pack({{"a", "a"}, {"scripts", "x"}})},
        {"no archive", "<html>"},
    };
    for (const auto& [what, archive] : cases) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(unpackBytes(archive));
        expectUntouched();
    }
}

TEST_F(Unpacking, DoesNotWriteThroughALinkInTheFolder) {
    // The link leads out of update to its parent, so out/x would land beside the folder although
    // its name looks harmless.
    ASSERT_EQ(::symlink("..", (home / "update/out").c_str()), 0);
    EXPECT_FALSE(unpackBytes(pack({newVersion, {"out/x", "x"}})));
    expectUntouched();
}

TEST_F(Unpacking, AKillLeavesTheOldFilesOrAllTheNewOnes) {
    // The signal ends the process before raise returns; the comparison only gives the callback its
    // bool.
    const auto die = [](double) { return std::raise(SIGKILL) == 0; };
    // The unpacking runs and dies in a child process, but its files stay on disk for recover to
    // deal with here.
    EXPECT_EXIT(unpackBytes(pack({newVersion, {"b", "b"}}), {.progress = die}), testing::KilledBySignal(SIGKILL), "");
    recover(home / "update");
    expectUntouched();

    // A folder with this name beside update stands for an archive that was unpacked completely but
    // not yet laid over it. Recovery has to finish that step and remove the folder.
    writeFile(home / "update.unpacked/scripts/version", "2");
    recover(home / "update");
    EXPECT_EQ(readFile(home / "update/scripts/version"), "2");
    EXPECT_FALSE(folderExists(home / "update.unpacked"));
}

TEST(Zlib, ExpandsUpToTheLimitOnly) {
    const std::string text(100'000, 'x');
    const std::string stream = zlib::compress(text);
    EXPECT_EQ(zlib::expand(stream, text.size()).bytes, text);
    // The limit is inclusive: a text of exactly that size passes, and one byte less of room is
    // reported as too large, not as damage.
    EXPECT_EQ(zlib::expand(stream, text.size() - 1).fault, zlib::Fault::TooLarge);
    // A stream that stops early is damaged, even though part of the text could be expanded.
    EXPECT_EQ(zlib::expand(stream.substr(0, 40), text.size()).fault, zlib::Fault::Damaged);
    EXPECT_EQ(zlib::expand("", 10).fault, zlib::Fault::Damaged);
}

} // namespace
} // namespace base::zip
