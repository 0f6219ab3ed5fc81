#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Paths are plain texts with "/" between the names. A failure is a result here, never an exception.
namespace base {

/// Whether a path from outside stays below whatever folder it is joined to: it is not empty or absolute, and has no
/// ".." segment, backslash or control character.
bool isSafeRelativePath(std::string_view path);

/// The two with one "/" between them. For a name from outside use pathInside().
std::string joinPath(std::string_view folder, std::string_view name);

/// The joined path; absent unless `relative` is a safe relative path.
std::optional<std::string> pathInside(std::string_view folder, std::string_view relative);

/// Whether the path, with its links and ".." segments followed, is the folder or lies below it.
bool isInside(const std::string& folder, const std::string& path);

std::string parentPath(std::string_view path);
std::string fileName(std::string_view path);

bool fileExists(const std::string& path);
bool folderExists(const std::string& path);
std::optional<std::uint64_t> fileSize(const std::string& path);
std::optional<std::string> readFile(const std::string& path);

enum class FileAccess { Ordinary, OwnerOnly };

/// Replaces the file in one step, so that a crash leaves the old content or the new. It makes missing folders.
/// The new content is written beside the file first, as a draft that a crash may leave behind.
bool writeFile(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::Ordinary);

bool appendToFile(const std::string& path, std::string_view bytes);

/// Removes the drafts that writes cut short by a crash left at any depth below the folder; returns how many.
/// Only for a folder that no other process is writing to.
int removeDrafts(const std::string& folder);
bool makeFolders(const std::string& path);

// These three take a file or a whole folder. Copying and moving make missing folders and replace files.
bool copyPath(const std::string& from, const std::string& to);
bool movePath(const std::string& from, const std::string& to);
bool removePath(const std::string& path);
/// Moves a damaged file or folder out of the way under a name that keeps it and every earlier one: "NAME.damaged",
/// else "NAME.damaged-2" and on. Returns the name it now has, or nothing when it could not be moved.
std::optional<std::string> setAsideDamaged(const std::string& path);

/// The files at any depth below the folder, relative to it and sorted.
std::vector<std::string> listFiles(const std::string& folder);

/// A new, empty, owner-only folder that is removed with this object.
class TempFolder {
public:
    /// Throws when the system has no room for it.
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return m_path; }
    std::string operator/(std::string_view name) const { return joinPath(m_path, name); }

private:
    std::string m_path;
};

} // namespace base
