#pragma once

#include "effects/atom_table.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// From the animation editor's XML to an animation table. Needs only the standard library, fmt and pugixml, so the
// baker converts the animations of the assets with it during the build.
namespace effects::atom {

/// Where a table lies below the scripts folder: "atomAnimTable", the folders, the name.
struct TablePlace {
    std::vector<std::string> folders;
    std::string name;

    /// "atomAnimTable/fx/coin": how the runtime names it.
    std::string modulePath() const;

    /// The file below the scripts folder: "atomAnimTable/fx/coin.table".
    std::string file() const;
};

/// The extension of a table file.
inline constexpr std::string_view kTableExtension = ".table";

/// The table of an editor file: the name is the file name up to its first dot, the folders those after the first
/// "animation" segment, once "." and ".." have been resolved. A name that is no identifier is refused.
std::variant<TablePlace, std::string> placeOf(std::string_view xmlPath);

/// The table that an editor document describes, or why it cannot be made.
std::variant<Table, std::string> convertXml(std::string_view xml);

/// The module path of a table file below a scripts folder: the part after the first "scripts" segment, with the file
/// name cut at its first dot. None for an empty path.
std::optional<std::string> genRelativePath(std::string_view path);

/// The last "/" segment.
std::string getClassName(std::string_view path);

/// The resource root of a scripts folder: the path up to the end of the first segment that holds "Resource".
std::optional<std::string> resourceRoot(std::string_view scriptsPath);

/// Converts one editor file into a table file below `scriptsFolder`, written whole or not at all. Returns the file
/// written, or why nothing was.
std::variant<std::filesystem::path, std::string> convertFile(const std::filesystem::path& xmlFile,
                                                             const std::filesystem::path& scriptsFolder);

} // namespace effects::atom
