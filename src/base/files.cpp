/*
 * Joins and checks paths, and reads, replaces, moves, lists and removes files through a mix of
 * POSIX calls and std::filesystem. Functions that create something at a path first make its parent
 * folder, then work on the path itself. Replacing a file goes through a draft beside it, and the
 * draft's name pattern is shared with the cleanup that later looks for leftovers. Filesystem
 * errors are taken as error codes and turned into false or an absent value; the temporary folder's
 * constructor is the one place that throws.
 */
#include "base/files.h"

#include "base/strings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <filesystem>

namespace base {

namespace {

namespace fs = std::filesystem;

constexpr mode_t kOrdinaryMode = 0644;
constexpr mode_t kOwnerOnlyMode = 0600;

// A write goes to "NAME.draft-XXXXXX" beside its file first; mkostemp fills in the six letters.
constexpr std::string_view kDraftMark = ".draft-";
constexpr std::size_t kDraftLetters = 6;

bool isDraftName(std::string_view name) {
    // At least one character must stand before the mark: "a.draft-x1Y2z3" is a draft,
    // ".draft-x1Y2z3" is not.
    if (name.size() <= kDraftMark.size() + kDraftLetters)
        return false;
    const std::string_view letters = name.substr(name.size() - kDraftLetters);
    return name.substr(name.size() - kDraftLetters - kDraftMark.size(), kDraftMark.size()) == kDraftMark &&
           std::ranges::all_of(letters, [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)); });
}

// Owns an open file number and closes it on destruction. Copying is deleted because two owners
// would close the same number twice. A negative number stands for a failed open and is never
// closed.
class Descriptor {
public:
    explicit Descriptor(int number) : m_number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor() {
        if (isOpen())
            ::close(m_number);
    }

    bool isOpen() const { return m_number >= 0; }
    int number() const { return m_number; }

    // The system may take fewer bytes than offered, so the loop drops what was written and offers
    // the rest. An interrupted call returns -1, which counts as 0 bytes and is tried again. After
    // a failure, part of the bytes may already be in the file.
    bool write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(m_number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
        }
        return true;
    }

private:
    int m_number;
};

bool makeParent(const std::string& path) {
    const std::string parent = parentPath(path);
    // A bare file name has no parent and needs no folder made.
    return parent.empty() || makeFolders(parent);
}

} // namespace

bool isSafeRelativePath(std::string_view path) {
    // The byte is unsigned so that UTF-8 bytes from 0x80 up do not compare as below a space.
    const auto isForbidden = [](unsigned char byte) { return byte < ' ' || byte == '\\'; };
    // ".." is compared with whole segments: "a/../b" is refused, "a..b/c" is accepted.
    return !path.empty() && path.front() != '/' && std::ranges::none_of(path, isForbidden) &&
           std::ranges::count(split(path, "/"), "..") == 0;
}

// Drops or adds a slash as needed: "a/" and "/b" give "a/b", as do "a" and "b". An empty folder
// leaves the name as it is.
std::string joinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (path.ends_with('/') && name.starts_with('/'))
        path.pop_back();
    else if (!path.empty() && !path.ends_with('/') && !name.starts_with('/'))
        path += '/';
    return path.append(name);
}

std::optional<std::string> pathInside(std::string_view folder, std::string_view relative) {
    return isSafeRelativePath(relative) ? std::optional(joinPath(folder, relative)) : std::nullopt;
}

bool isInside(const std::string& folder, const std::string& path) {
    std::error_code error;
    const fs::path relative = fs::relative(path, folder, error);
    // Seen from "/a/b", the path "/a/b/c" is "c", the folder itself is "." and "/a/x" is "../x",
    // so the first segment decides. A path with a zero byte is refused because system calls would
    // read it only up to that byte.
    return !error && !relative.empty() && *relative.begin() != ".." && path.find('\0') == std::string::npos;
}

std::string parentPath(std::string_view path) {
    return fs::path(path).parent_path();
}

std::string fileName(std::string_view path) {
    return fs::path(path).filename();
}

bool fileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool folderExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::optional<std::uint64_t> fileSize(const std::string& path) {
    std::error_code error;
    const std::uint64_t size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional(size);
}

std::optional<std::string> readFile(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen())
        return std::nullopt;
    std::string bytes;
    std::array<char, 1 << 16> block;
    // Zero ends the loop at the end of the file. An error is -1, which enters the body, where an
    // interrupted read is repeated and other errors discard what was read.
    while (const ssize_t size = ::read(file.number(), block.data(), block.size())) {
        if (size > 0)
            bytes.append(block.data(), static_cast<std::size_t>(size));
        else if (errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

bool writeFile(const std::string& path, std::string_view bytes, FileAccess access) {
    if (!makeParent(path))
        return false;
    // The draft lies in the target's own folder because rename() cannot cross file systems.
    std::string draft = path + std::string(kDraftMark) + std::string(kDraftLetters, 'X');
    const Descriptor file(::mkostemp(draft.data(), O_CLOEXEC));
    if (!file.isOpen())
        return false;
    const mode_t mode = access == FileAccess::OwnerOnly ? kOwnerOnlyMode : kOrdinaryMode;
    // The order matters: the mode is set before content arrives, and the data reaches the disk
    // before the rename gives it the final name. If a step fails, the target keeps its old content
    // and the draft is deleted.
    if (::fchmod(file.number(), mode) == 0 && file.write(bytes) && ::fdatasync(file.number()) == 0 &&
        ::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(draft.c_str());
    return false;
}

bool appendToFile(const std::string& path, std::string_view bytes) {
    if (!makeParent(path))
        return false;
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kOrdinaryMode));
    return file.isOpen() && file.write(bytes);
}

bool makeFolders(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    // Judged by the outcome, since create_directories() also returns false for a folder that
    // already exists.
    return folderExists(path);
}

bool copyPath(const std::string& from, const std::string& to) {
    if (!makeParent(to))
        return false;
    std::error_code error;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    return !error;
}

bool movePath(const std::string& from, const std::string& to) {
    if (!makeParent(to))
        return false;
    // A rename fails between file systems, so a copy follows, and the source is removed only once
    // that copy has succeeded. If the removal fails, the result is false although the copy is in
    // place.
    return ::rename(from.c_str(), to.c_str()) == 0 || (copyPath(from, to) && removePath(from));
}

std::optional<std::string> setAsideDamaged(const std::string& path) {
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::string name = path + ".damaged" + (attempt == 1 ? std::string() : "-" + std::to_string(attempt));
        std::error_code error;
        // The status of the link itself is asked for, so that a dangling link also counts as a
        // taken name.
        if (fs::exists(fs::symlink_status(name, error)))
            continue;
        return movePath(path, name) ? std::optional(name) : std::nullopt;
    }
    return std::nullopt;
}

// A path that does not exist counts as removed, and a link is removed without touching its target.
bool removePath(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

// Folders themselves are not listed, and linked folders are not entered. An error ends the walk,
// and what was found so far is returned.
std::vector<std::string> listFiles(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (fileExists(entry->path()))
            files.push_back(entry->path().lexically_relative(folder));
    }
    std::ranges::sort(files);
    return files;
}

int removeDrafts(const std::string& folder) {
    // Names are gathered first and unlinked afterwards, so that the walk does not run over a
    // folder while it changes.
    std::vector<fs::path> drafts;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (std::error_code ignored; entry->is_regular_file(ignored) && isDraftName(entry->path().filename().native()))
            drafts.push_back(entry->path());
    }
    return static_cast<int>(
        std::ranges::count_if(drafts, [](const fs::path& draft) { return ::unlink(draft.c_str()) == 0; }));
}

TempFolder::TempFolder() : m_path(fs::temp_directory_path() / "wongphai-XXXXXX") {
    // mkdtemp() writes the chosen letters over the X's in place, so m_path then holds the real
    // name.
    if (!::mkdtemp(m_path.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    removePath(m_path);
}

} // namespace base
