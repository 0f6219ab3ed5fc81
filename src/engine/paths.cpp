/*
 * Works out the data and profile folders, makes the profile ready, and then builds a list of
 * search folders for each of four kinds of file. Lookups walk such a list from the front and take
 * the first file that exists, so an update hides the installed file of the same name.
 */
#include "engine/paths.h"

#include "base/files.h"
#include "base/log.h"
#include "base/zip.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {

namespace fs = std::filesystem;

// In the order of `Folder`, whose values index this table; the fifth, "scripts/view/", belongs to
// `Xml`.
constexpr const char* kFolderNames[] = {"scripts/", "images/", "audio/", "fonts/", "scripts/view/",
                                        "update/",  "dict/",   "log/",   "user/",  "temp/"};

constexpr std::size_t indexOf(Folder folder) {
    return static_cast<std::size_t>(folder);
}

std::string absolute(const fs::path& path) {
    return fs::absolute(path).lexically_normal();
}

std::string dataBesideProgram() {
    // Two levels above the program's folder: /opt/game/bin/app gives /opt/data once `absolute` has
    // normalised it.
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "../../data";
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

// The members are set in the order of their declaration, so the temporary folder exists before
// `m_profile` asks for its path.
Paths::Paths(const std::string& profile, const std::string& data)
    : m_temporary(profile.empty() ? std::make_unique<base::TempFolder>() : nullptr),
      m_profile(absolute(m_temporary ? m_temporary->path() : profile)),
      m_data(absolute(data.empty() ? dataBesideProgram() : data)) {
    prepareProfile();
    for (const Folder kind : {Folder::Script, Folder::Image, Folder::Audio, Folder::Font})
        m_searchPaths[indexOf(kind)] = {folder(Folder::Update) + kFolderNames[indexOf(kind)], folder(kind)};
    // Downloaded pictures are asked for by their bare names.
    m_searchPaths[indexOf(Folder::Image)].push_back(folder(Folder::User));
}

Paths::~Paths() = default;

void Paths::prepareProfile() const {
    std::error_code ignored;
    // True only when the folder was made just now, so the permissions of an existing one are left
    // alone.
    if (fs::create_directories(m_profile, ignored))
        fs::permissions(m_profile, fs::perms::owner_all, ignored);
    for (const Folder own : {Folder::Update, Folder::Dict, Folder::Log, Folder::User, Folder::Temp}) {
        // Making a folder that exists proves nothing about writing to it, hence the second check.
        if (!base::makeFolders(folder(own)) || ::access(folder(own).c_str(), W_OK) != 0)
            throw std::runtime_error("cannot write to the profile folder " + m_profile);
    }
    base::zip::recover(folder(Folder::Update));
    // A kill in the middle of a save leaves its draft; nothing reads one, so it would only take room for ever.
    if (const int drafts = base::removeDrafts(m_profile); drafts > 0)
        base::log::info("Removed {} unfinished saves from the profile", drafts);
}

std::string Paths::defaultProfile() {
    const std::string dataHome = environment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored like an unset one, and ~/.local/share is used.
    return base::joinPath(dataHome.starts_with('/') ? dataHome : base::joinPath(environment("HOME"), ".local/share"),
                          "wongphai");
}

std::string Paths::folder(Folder which) const {
    // Relies on every data folder standing before `Update` in the enum, and every profile folder
    // from there on.
    return base::joinPath(which < Folder::Update ? m_data : m_profile, kFolderNames[indexOf(which)]);
}

std::optional<std::string> Paths::readScript(std::string_view name) const {
    const auto path = findScript(name);
    return path ? base::readFile(*path) : std::nullopt;
}

void Paths::pushFrontSearchPath(Folder kind, const std::string& folder) {
    // `at` throws for a kind beyond `Font`, as only the first four have lists.
    std::vector<std::string>& folders = m_searchPaths.at(indexOf(kind));
    // Erased first, so a folder already listed moves to the front instead of standing there twice.
    std::erase(folders, folder);
    folders.insert(folders.begin(), folder);
}

std::optional<std::string> Paths::find(Folder kind, std::string_view name) const {
    const std::vector<std::string>& folders = m_searchPaths[indexOf(kind)];
    if (name.starts_with('/')) {
        const std::string path(name);
        // An absolute name is not searched for: it must lie within one of the permitted roots and
        // exist as it stands.
        const auto holdsIt = [&](const std::string& folder) { return base::isInside(folder, path); };
        const bool allowed = holdsIt(m_profile) || holdsIt(m_data) || std::ranges::any_of(folders, holdsIt);
        return allowed && base::fileExists(path) ? std::optional(path) : std::nullopt;
    }
    for (const std::string& folder : folders) {
        // A name that does not resolve inside this folder is passed over, and the next folder is
        // tried.
        if (auto path = base::pathInside(folder, name); path && base::fileExists(*path))
            return path;
    }
    return std::nullopt;
}

} // namespace engine
