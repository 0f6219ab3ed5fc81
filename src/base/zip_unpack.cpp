#include "base/files.h"
#include "base/zip.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

// An archive is first written out whole beside the folder. One rename then marks it complete, and only a complete
// one is moved in; so whenever the process dies, recover() can either drop the files or finish moving them.
namespace base::zip {

namespace {

namespace fs = std::filesystem;

struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string besideFolder(std::string folder, std::string_view suffix) {
    while (folder.ends_with('/'))
        folder.pop_back();
    return folder.append(suffix);
}

std::string stagingOf(const std::string& folder) {
    return besideFolder(folder, ".unpacking");
}

std::string completeOf(const std::string& folder) {
    return besideFolder(folder, ".unpacked");
}

class Archive {
public:
    Archive(const std::string& path, std::uint64_t maxBytes)
        : m_zip(zip_open(path.c_str(), ZIP_RDONLY, nullptr), zip_discard), m_bytesLeft(maxBytes) {
        if (!m_zip)
            throw Refusal("not a readable archive");
    }

    std::uint64_t count() const { return static_cast<std::uint64_t>(zip_get_num_entries(m_zip.get(), 0)); }

    /// Refuses what the table of contents gives away, before anything is written.
    void check() const {
        std::uint64_t bytesLeft = m_bytesLeft;
        for (std::uint64_t index = 0; index < count(); ++index) {
            const zip_stat_t facts = factsOf(index);
            if (!isSafeRelativePath(facts.name))
                throw Refusal(std::string("unsafe name ") + facts.name);
            if (isLink(index))
                throw Refusal(std::string("link ") + facts.name);
            spend(bytesLeft, facts.size);
        }
    }

    void extract(std::uint64_t index, const std::string& folder) {
        const std::string name = factsOf(index).name;
        if (name.ends_with('/'))
            return;
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_zip.get(), index, 0),
                                                                      zip_fclose);
        const std::string path = joinPath(folder, name);
        if (fileExists(path))
            removePath(path);
        zip_int64_t size = 0;
        do {
            size = file ? zip_fread(file.get(), m_block.data(), m_block.size()) : -1;
            if (size < 0)
                throw Refusal("damaged entry " + name);
            // The table of contents may lie about the sizes.
            spend(m_bytesLeft, static_cast<std::uint64_t>(size));
            if (!appendToFile(path, {m_block.data(), static_cast<std::size_t>(size)}))
                throw Refusal("cannot write " + name);
        } while (size > 0);
    }

private:
    static void spend(std::uint64_t& bytesLeft, std::uint64_t size) {
        if (size > bytesLeft)
            throw Refusal("expands beyond the size limit");
        bytesLeft -= size;
    }

    zip_stat_t factsOf(std::uint64_t index) const {
        zip_stat_t facts;
        if (zip_stat_index(m_zip.get(), index, 0, &facts) != 0 || !facts.name)
            throw Refusal("damaged table of contents");
        return facts;
    }

    bool isLink(std::uint64_t index) const {
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(m_zip.get(), index, 0, nullptr, &attributes);
        return S_ISLNK(attributes >> 16);
    }

    std::unique_ptr<zip_t, decltype(&zip_discard)> m_zip;
    std::uint64_t m_bytesLeft;
    std::string m_block = std::string(1 << 18, '\0');
};

void stage(const std::string& archivePath, const std::string& staging, const UnpackOptions& options) {
    Archive archive(archivePath, options.maxBytes);
    archive.check();
    if (!makeFolders(staging))
        throw Refusal("cannot write beside the folder");
    for (std::uint64_t index = 0; index < archive.count(); ++index) {
        archive.extract(index, staging);
        if (options.progress &&
            !options.progress(static_cast<double>(index + 1) / static_cast<double>(archive.count())))
            throw Refusal("given up");
    }
}

/// A file cannot take the place of a folder, nor go below a file or through a link.
void checkRoomFor(const std::string& folder, const std::string& name) {
    std::error_code ignored;
    fs::file_type wanted = fs::file_type::regular;
    for (fs::path path = name; !path.empty(); path = path.parent_path(), wanted = fs::file_type::directory) {
        const fs::file_type found = fs::symlink_status(folder / path, ignored).type();
        if (found != wanted && found != fs::file_type::not_found)
            throw Refusal("no room for " + name);
    }
}

bool moveIn(const std::string& folder) {
    const std::string complete = completeOf(folder);
    for (const std::string& name : listFiles(complete)) {
        if (!movePath(joinPath(complete, name), joinPath(folder, name)))
            return false;
    }
    return removePath(complete);
}

} // namespace

UnpackResult unpack(const std::string& archivePath, const std::string& folder, const UnpackOptions& options) {
    recover(folder);
    const std::string staging = stagingOf(folder);
    try {
        stage(archivePath, staging, options);
        std::vector<std::string> files = listFiles(staging);
        for (const std::string& name : files)
            checkRoomFor(folder, name);
        if (!makeFolders(folder) || !movePath(staging, completeOf(folder)) || !moveIn(folder))
            throw Refusal("cannot move the files into the folder");
        return {.files = std::move(files)};
    } catch (const Refusal& refusal) {
        removePath(staging);
        return {.error = refusal.what()};
    }
}

void recover(const std::string& folder) {
    removePath(stagingOf(folder));
    moveIn(folder);
}

} // namespace base::zip
