/*
 * Feeds arbitrary bytes to the unpacker as an update archive, and checks its effect on disk by
 * comparing snapshots of a temporary folder. Each input gets a fresh folder, so no input sees what
 * another left. A failed unpacking must leave the snapshot unchanged; a successful one may alter
 * or add files only below unpacked/, and must have produced the files it reports.
 */
#include "base/files.h"
#include "base/zip.h"
#include "fuzz/targets.h"

#include <filesystem>
#include <map>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

/// Every file below the folder with its bytes, by relative path.
std::map<std::string, std::string> contentsOf(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        // Folders are skipped, so an empty folder that is left behind does not count as a change.
        if (!entry.is_directory())
            files[fs::relative(entry.path(), folder).string()] = base::readFile(entry.path().string()).value_or("");
    }
    return files;
}

class UnzipTarget : public Target {
public:
    std::vector<std::string> seeds() override {
        using base::zip::pack;
        return {
            pack({{"version", "152"}, {"scripts/mixedTen/data.txt", "new"}}),
            pack({{"a/b/c/deep.txt", std::string(5000, 'z')}, {"empty", ""}, {"a/sibling", "s"}}),
            pack({{"link", "../outside", true}}),
            pack({{"../escape.txt", "x"}}),
            pack({{"images/card.png", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(200, '\x01')}}),
        };
    }

    void feed(std::string_view input) override {
        const base::TempFolder place;
        const std::string archive = place / "update.zip";
        const std::string folder = place / "unpacked/";
        require(base::writeFile(archive, input), "cannot write the archive");
        require(base::makeFolders(folder) && base::writeFile(folder + "version", "150"), "cannot set up the folder");
        // Taken after the archive and the version file are written, so both belong to the state
        // that must be kept.
        const auto before = contentsOf(place.path());

        const auto result = base::zip::unpack(archive, folder, {.maxBytes = kMaxBytes});
        // Recovery comes before the second snapshot, so a failed unpacking is judged by what
        // remains once it has run.
        base::zip::recover(folder);
        const auto after = contentsOf(place.path());
        if (!result) {
            require(after == before, "a failed unpacking changed the folder");
            return;
        }
        // Only the folder has changed, and only by the files that were reported.
        for (const auto& [path, bytes] : after) {
            if (!path.starts_with("unpacked/"))
                require(before.contains(path) && before.at(path) == bytes, "an unpacking wrote outside its folder");
        }
        for (const std::string& file : result.files)
            require(after.contains("unpacked/" + file), "an unpacked file is missing");
    }

private:
    // 1 << 20 is 1,048,576 bytes.
    static constexpr std::uint64_t kMaxBytes = 1 << 20;
};

} // namespace

std::unique_ptr<Target> makeUnzipTarget() {
    return std::make_unique<UnzipTarget>();
}

} // namespace fuzz
