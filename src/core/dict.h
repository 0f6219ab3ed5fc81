#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

/// A handle on one of the engine's named stores. It holds no values: two of one name see the same ones, and nothing
/// reaches the device before save().
class Dict {
public:
    explicit Dict(std::string name) : m_name(std::move(name)) {}

    bool load();
    bool save();

    /// Deletes the store, also from the device.
    bool erase();

    void setBoolean(std::string_view key, bool flag);
    void setInt(std::string_view key, std::int64_t value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view text);

    bool has(std::string_view key) const;

    /// Only a stored 1 is true.
    bool getBoolean(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key) const;

private:
    std::string m_name;
};

} // namespace core
