#pragma once

#include <span>
#include <string>
#include <string_view>

namespace common {

enum class Language { Thai, Chinese };

inline constexpr Language kChosenLanguage = Language::Thai;

/// One area's file of texts.
struct StringTable {
    std::string_view package; ///< Empty for the hall.
    std::string_view area;

    /// Below the scripts folder.
    std::string path() const;
};

/// The name under which `GameString` has an item, from 0, of a list of texts.
std::string listItemName(std::string_view list, std::size_t index);

/// The tables of the hall and of every game.
std::span<const StringTable> stringTables();

/// Puts the texts of every table that is on the device into `GameString`. Call it again once a package was unpacked.
void loadStringTables(Language language = kChosenLanguage);

} // namespace common
