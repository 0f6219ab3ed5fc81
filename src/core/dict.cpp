#include "core/dict.h"

#include "core/engine_io.h"

#include <utility>

namespace core {

namespace {

constexpr int kFalse = 0;
constexpr int kTrue = 1;

engine::Stores& stores() {
    return engineIo().stores;
}

} // namespace

bool Dict::load() {
    return stores().load(m_name);
}

bool Dict::save() {
    return stores().save(m_name);
}

bool Dict::erase() {
    return stores().erase(m_name);
}

void Dict::setBoolean(std::string_view key, bool flag) {
    setInt(key, flag ? kTrue : kFalse);
}

void Dict::setInt(std::string_view key, std::int64_t value) {
    stores().setInt(m_name, key, value);
}

void Dict::setDouble(std::string_view key, double value) {
    stores().setDouble(m_name, key, value);
}

void Dict::setString(std::string_view key, std::string_view text) {
    stores().setString(m_name, key, text);
}

bool Dict::has(std::string_view key) const {
    return stores().getString(m_name, key).has_value();
}

bool Dict::getBoolean(std::string_view key, bool fallback) const {
    return getInt64(key, fallback ? kTrue : kFalse) == kTrue;
}

int Dict::getInt(std::string_view key, int fallback) const {
    const std::int64_t value = getInt64(key, fallback);
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Dict::getInt64(std::string_view key, std::int64_t fallback) const {
    return stores().getInt(m_name, key).value_or(fallback);
}

double Dict::getDouble(std::string_view key, double fallback) const {
    return stores().getDouble(m_name, key).value_or(fallback);
}

std::string Dict::getString(std::string_view key) const {
    return stores().getString(m_name, key).value_or("");
}

} // namespace core
