#pragma once

#include "base/json.h"

#include <map>
#include <memory>

namespace base::sql {
class Database;
}

namespace engine {

/// Named stores of integers, reals and texts. A store shows its saved values from its first use; what is set stays in
/// memory until save(), so a store that is never saved serves as an exchange area with the native layer.
class Stores {
public:
    /// The stores share one SQLite file in the folder. A damaged one is set aside, and they start empty.
    explicit Stores(const std::string& folder);
    ~Stores();

    // Absent when the key is missing. A number reads as its text, and a text as the number that it spells.
    std::optional<std::int64_t> getInt(std::string_view store, std::string_view key);
    std::optional<double> getDouble(std::string_view store, std::string_view key);
    std::optional<std::string> getString(std::string_view store, std::string_view key);

    void setInt(std::string_view store, std::string_view key, std::int64_t value);
    void setDouble(std::string_view store, std::string_view key, double value);
    void setString(std::string_view store, std::string_view key, std::string_view value);

    /// Every saved key gets its saved value back. False when nothing is saved under this name.
    bool load(std::string_view store);

    /// Writes the keys that were set since the last save, all or none, and leaves the others alone.
    bool save(std::string_view store);

    /// Forgets the store, in memory and on the device.
    bool erase(std::string_view store);

private:
    struct Entry {
        base::Json value;
        bool changed = false;
    };
    using Store = std::map<std::string, Entry, std::less<>>;

    Store& named(std::string_view store);
    const base::Json& get(std::string_view store, std::string_view key);
    void set(std::string_view store, std::string_view key, base::Json value);

    std::unique_ptr<base::sql::Database> m_database;
    std::map<std::string, Store, std::less<>> m_stores;
};

} // namespace engine
