/*
 * Keeps named key-value stores in memory over one SQLite table, reading a store in at its first
 * use and writing it back only on save(). Getters and setters all go through named(), which loads
 * a store that is not in memory yet. An entry's changed flag ties the two sides together: set()
 * raises it, save() writes the flagged entries and lowers it, and load() puts unflagged entries in
 * place. A database error after construction is logged and becomes false.
 */
#include "engine/stores.h"

#include "base/files.h"
#include "base/log.h"
#include "base/sqlite.h"

#include <tuple>

namespace engine {

namespace {

namespace sql = base::sql;

/// A table of another shape fails every load and save, so it is as good as damaged.
void prepare(sql::Database& database) {
    // IF NOT EXISTS keeps a table that is already there, whatever its columns, hence the check
    // below. `value` has no declared type, so SQLite keeps integers, reals and texts as they come:
    // the text "5" does not turn into the integer 5.
    database.runScript("CREATE TABLE IF NOT EXISTS entries (store TEXT, key TEXT, value, PRIMARY KEY (store, key))");
    // Each column's name, declared type and place in the primary key.
    const std::vector<std::tuple<std::string, std::string, std::int64_t>> ours{
        {"store", "TEXT", 1}, {"key", "TEXT", 2}, {"value", "", 0}};
    std::vector<std::tuple<std::string, std::string, std::int64_t>> found;
    for (const sql::Row& column : database.query("PRAGMA table_info(entries)"))
        found.emplace_back(column[1].asText(), column[2].asText(), column[5].asInt64());
    if (found != ours)
        throw sql::Error::corruption("its table of entries has another shape");
}

std::unique_ptr<sql::Database> open(const std::string& path) {
    try {
        return std::make_unique<sql::Database>(sql::openOrSetAside(path, "The stores", prepare));
    } catch (const sql::Error& error) {
        throw std::runtime_error(error.what());
    }
}

/// A full disk must not end the game: the values stay in memory.
template <class Work>
bool attempt(std::string_view verb, std::string_view store, Work work) {
    try {
        work();
        return true;
    } catch (const sql::Error& error) {
        base::log::error("Cannot {} the store {}: {}", verb, store, error.what());
        return false;
    }
}

base::Json fromColumn(const sql::Value& column) {
    switch (column.kind()) {
    case sql::Value::Kind::Integer:
        return column.asInt64();
    case sql::Value::Kind::Real:
        return column.asDouble();
    case sql::Value::Kind::Text:
        return column.asText();
    default:
        return {};
    }
}

// Only set() flags an entry, and with an integer, a real or a text, so a null from fromColumn()
// never gets here.
sql::Value toColumn(const base::Json& value) {
    if (value.isText())
        return value.asText();
    return value.kind() == base::Json::Kind::Real ? sql::Value(value.asDouble()) : sql::Value(value.asInt64());
}

} // namespace

Stores::Stores(const std::string& folder) : m_database(open(base::joinPath(folder, "stores.db"))) {}

Stores::~Stores() = default;

std::optional<std::int64_t> Stores::getInt(std::string_view store, std::string_view key) {
    return get(store, key).toInt64();
}

std::optional<double> Stores::getDouble(std::string_view store, std::string_view key) {
    return get(store, key).toDouble();
}

std::optional<std::string> Stores::getString(std::string_view store, std::string_view key) {
    return get(store, key).toText();
}

void Stores::setInt(std::string_view store, std::string_view key, std::int64_t value) {
    set(store, key, value);
}

void Stores::setDouble(std::string_view store, std::string_view key, double value) {
    set(store, key, value);
}

void Stores::setString(std::string_view store, std::string_view key, std::string_view value) {
    set(store, key, value);
}

// Keys that were set but never saved stay as they are; an unsaved change to a saved key is lost.
bool Stores::load(std::string_view store) {
    // This enters the name even when the query fails or finds nothing, so named() does not query
    // again and its find() always succeeds.
    Store& entries = m_stores[std::string(store)];
    std::vector<sql::Row> rows;
    attempt("load", store,
            [&] { rows = m_database->query("SELECT key, value FROM entries WHERE store = ?", {store}); });
    for (const sql::Row& row : rows)
        entries[row[0].asText()] = {fromColumn(row[1])};
    return !rows.empty();
}

bool Stores::save(std::string_view store) {
    Store& entries = named(store);
    return attempt("save", store, [&] {
        sql::Transaction transaction(*m_database);
        for (const auto& [key, entry] : entries) {
            if (entry.changed)
                m_database->run("INSERT OR REPLACE INTO entries VALUES (?, ?, ?)", {store, key, toColumn(entry.value)});
        }
        transaction.commit();
        // Flags fall only after the commit. If the second of two inserts throws, neither value is
        // stored, both stay flagged and the next save() tries them again.
        for (auto& [key, entry] : entries)
            entry.changed = false;
    });
}

bool Stores::erase(std::string_view store) {
    // Memory goes first, so if the deletion fails, the next use loads the saved values again.
    m_stores.erase(std::string(store));
    return attempt("delete", store, [&] { m_database->run("DELETE FROM entries WHERE store = ?", {store}); });
}

Stores::Store& Stores::named(std::string_view store) {
    if (!m_stores.contains(store))
        load(store);
    return m_stores.find(store)->second;
}

const base::Json& Stores::get(std::string_view store, std::string_view key) {
    // A missing key gets a null, unflagged entry here, which save() skips.
    return named(store)[std::string(key)].value;
}

void Stores::set(std::string_view store, std::string_view key, base::Json value) {
    named(store)[std::string(key)] = {std::move(value), true};
}

} // namespace engine
