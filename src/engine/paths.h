#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class TempFolder;
}

namespace engine {

enum class Folder {
    // Of the installed data tree, which is only read.
    Script,
    Image,
    Audio,
    Font,
    Xml,
    // Of the player's profile.
    Update,
    Dict,
    Log,
    User,
    Temp,
};

/// Where files lie: the installed data tree, the profile folder, and the update folder that is searched first.
class Paths {
public:
    /// An empty `profile` is a temporary one; an empty `data` is the tree beside the program. Throws
    /// std::runtime_error, with a line for the player, when the profile folder cannot be made or written to.
    explicit Paths(const std::string& profile = {}, const std::string& data = {});
    ~Paths();

    /// "wongphai" in the user's XDG data folder.
    static std::string defaultProfile();

    const std::string& profile() const { return m_profile; }
    const std::string& data() const { return m_data; }

    /// It ends in "/".
    std::string folder(Folder which) const;

    // A name such as "ui/shade.png" is looked for along the search paths, and must not lead out of them. An absolute
    // path is found only inside the profile, the data tree or a search path.
    std::optional<std::string> findScript(std::string_view name) const { return find(Folder::Script, name); }
    std::optional<std::string> findImage(std::string_view name) const { return find(Folder::Image, name); }
    std::optional<std::string> findAudio(std::string_view name) const { return find(Folder::Audio, name); }
    std::optional<std::string> findFont(std::string_view name) const { return find(Folder::Font, name); }

    /// The content of a file below the scripts folder: a layout, a string table, a version.
    std::optional<std::string> readScript(std::string_view name) const;

    /// `kind` is Script, Image, Audio or Font.
    void pushFrontSearchPath(Folder kind, const std::string& folder);

private:
    std::optional<std::string> find(Folder kind, std::string_view name) const;
    void prepareProfile() const;

    std::unique_ptr<base::TempFolder> m_temporary;
    std::string m_profile;
    std::string m_data;
    std::array<std::vector<std::string>, 4> m_searchPaths;
};

} // namespace engine
