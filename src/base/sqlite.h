#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace base::sql {

class Error : public std::runtime_error {
public:
    Error(int code, const std::string& message) : std::runtime_error(message), m_code(code) {}

    /// For damage that a check of the caller's own has found.
    static Error corruption(const std::string& message);

    /// The file is corrupt, or is no database at all.
    bool damaged() const;

    int code() const { return m_code; }

private:
    int m_code;
};

/// A parameter or a column. Reading converts between numbers and text, and null gives 0 or "".
class Value {
public:
    enum class Kind { Null, Integer, Real, Text };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::integral auto number) : m_kind(Kind::Integer), m_integer(static_cast<std::int64_t>(number)) {}
    Value(double number) : m_kind(Kind::Real), m_real(number) {}
    Value(std::string text) : m_kind(Kind::Text), m_text(std::move(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }
    int asInt() const { return static_cast<int>(asInt64()); }
    std::int64_t asInt64() const;
    double asDouble() const;
    std::string asText() const;

private:
    Kind m_kind = Kind::Null;
    std::int64_t m_integer = 0;
    double m_real = 0;
    std::string m_text;
};

using Row = std::vector<Value>;
using Parameters = std::initializer_list<Value>;

/// SQL that is fixed when the program is compiled: whatever varies has to be a "?" parameter.
struct Statement {
    consteval Statement(const char* sql) : text(sql) {}

    const char* text;
};

/// Every failure throws an Error.
///
///     db.run("UPDATE accounts SET money = money + ? WHERE id = ?", {amount, id});
///     for (const Row& row : db.query("SELECT id, nick FROM accounts")) ...
class Database {
public:
    static constexpr const char* kInMemory = ":memory:";

    /// Opens or creates the file, whose folder must exist. On a disk too full for the log's index beside it, the file
    /// is opened for this program alone.
    explicit Database(const std::string& path);
    Database(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Several statements without parameters, such as a schema.
    void runScript(Statement script);

    /// Runs a schema of "CREATE ... IF NOT EXISTS" statements once each table that it names and the file already has
    /// is found to have the columns that it declares. One of another shape, from another program or version, throws
    /// Error::corruption, since every query of it would fail.
    void defineTables(Statement schema);

    /// Gives the number of rows changed.
    int run(Statement statement, Parameters parameters = {});

    std::vector<Row> query(Statement statement, Parameters parameters = {});
    std::optional<Row> queryRow(Statement statement, Parameters parameters = {});

    /// The first column of the first row; null when there is no row.
    Value queryValue(Statement statement, Parameters parameters = {});

    std::int64_t lastInsertId() const;

private:
    void open(const std::string& path, bool alone);

    sqlite3* m_handle = nullptr;
};

/// Opens the file and readies it with `prepare`, which may throw `Error::corruption` for a file that is not ours. A
/// damaged file is set aside as PATH.damaged, its journal goes, and a fresh one is readied; `what` names it in the log.
/// Any other failure throws an Error that names the file.
Database openOrSetAside(const std::string& path, std::string_view what,
                        const std::function<void(Database&)>& prepare = {});

/// Moves a damaged file to PATH.damaged and drops its journal; `what` and `reason` name it in the log.
void setAside(const std::string& path, std::string_view what, std::string_view reason);

/// All or nothing: what is not committed is rolled back. Transactions may nest.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& m_database;
    bool m_open = true;
};

} // namespace base::sql
