/*
 * Wraps an SQLite connection so that failures arrive as Error and rows as plain copied values.
 * Database runs each parameterized statement through a Cursor, which prepares it, binds the
 * parameters and steps through the rows; check() turns bad result codes into exceptions.
 * Transaction builds nesting on savepoints. openOrSetAside() opens a file, lets the caller prepare
 * it and checks its integrity; a damaged file is moved away and the opening is tried once more.
 */
#include "base/sqlite.h"

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>
#include <utility>

namespace base::sql {

namespace {

// Two programs may share one file; each holds its lock for a moment only.
constexpr int kBusyTimeoutMs = 2000;

// ROW and DONE are how a step reports success. Without a handle, as when SQLite could not allocate
// one, only the general text for the code is available.
void check(sqlite3* handle, int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw Error(code, handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code));
}

class Cursor {
public:
    Cursor(sqlite3* handle, Statement statement, Parameters parameters) : m_handle(handle) {
        sqlite3_stmt* prepared = nullptr;
        // SQLite compiles just the first statement of the text and ignores the rest, so several
        // statements have to go through runScript().
        check(handle, sqlite3_prepare_v2(handle, statement.text, -1, &prepared, nullptr));
        m_statement.reset(prepared);
        // SQLite would read a parameter left unbound as null without complaint, so a wrong count
        // is refused. If this throws, m_statement still finalizes what was prepared.
        if (std::cmp_not_equal(sqlite3_bind_parameter_count(prepared), parameters.size()))
            throw Error(SQLITE_RANGE, std::string("wrong number of parameters for ") + statement.text);
        int position = 0;
        // SQLite numbers parameters from 1, hence the increment before use.
        for (const Value& value : parameters)
            check(handle, bind(++position, value));
    }

    // Gives a copy of the next row, or nothing at the end. Do not call it again after that, since
    // another step would start the statement over.
    std::optional<Row> next() {
        const int code = sqlite3_step(m_statement.get());
        check(m_handle, code);
        if (code != SQLITE_ROW)
            return std::nullopt;
        Row row;
        for (int index = 0; index < sqlite3_column_count(m_statement.get()); ++index)
            row.push_back(column(index));
        return row;
    }

private:
    int bind(int position, const Value& value) {
        sqlite3_stmt* const statement = m_statement.get();
        switch (value.kind()) {
        case Value::Kind::Integer:
            return sqlite3_bind_int64(statement, position, value.asInt64());
        case Value::Kind::Real:
            return sqlite3_bind_double(statement, position, value.asDouble());
        case Value::Kind::Text: {
            const std::string text = value.asText();
            // SQLITE_TRANSIENT makes SQLite take its own copy, because `text` is gone when this
            // method returns.
            return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        default:
            return sqlite3_bind_null(statement, position);
        }
    }

    Value column(int index) const {
        sqlite3_stmt* const statement = m_statement.get();
        switch (sqlite3_column_type(statement, index)) {
        case SQLITE_NULL:
            return nullptr;
        case SQLITE_INTEGER:
            return sqlite3_column_int64(statement, index);
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, index);
        default:
            // Covers text and blobs alike. The length comes from SQLite, so zero bytes inside are
            // kept; an empty blob arrives as a null pointer of length 0 and gives an empty text.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
            return std::string_view(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, index)));
        }
    }

    sqlite3* m_handle;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> m_statement{nullptr, sqlite3_finalize};
};

} // namespace

Error Error::corruption(const std::string& message) {
    return {SQLITE_CORRUPT, message};
}

bool Error::damaged() const {
    return m_code == SQLITE_CORRUPT || m_code == SQLITE_NOTADB;
}

std::int64_t Value::asInt64() const {
    // Text that is no number counts as 0. Null needs no case of its own here, as it falls through
    // to m_integer, which is still 0.
    if (m_kind == Kind::Text)
        return parseInteger(m_text).value_or(0);
    return m_kind == Kind::Real ? truncateToInt64(m_real) : m_integer;
}

double Value::asDouble() const {
    if (m_kind == Kind::Text)
        return parseNumber(m_text).value_or(0);
    return m_kind == Kind::Real ? m_real : static_cast<double>(m_integer);
}

std::string Value::asText() const {
    if (m_kind == Kind::Integer)
        return std::to_string(m_integer);
    return m_kind == Kind::Real ? numberText(m_real) : m_text;
}

Database::Database(const std::string& path) {
    try {
        open(path, false);
    } catch (const Error& error) {
        // The low byte of an SQLite code is its primary code: a failed write, 778, becomes 10,
        // which is SQLITE_IOERR.
        const int kind = error.code() & 0xff;
        if (kind != SQLITE_FULL && kind != SQLITE_IOERR)
            throw;
        // The index of the write-ahead log lies beside the file, and a full disk, or one that fails to write, has no
        // room for it. One program alone can keep it in memory, and so read what is saved, and go on while its writes
        // fail.
        const std::string_view why = kind == SQLITE_FULL ? "no room beside the file" : "cannot write beside the file";
        log::warn("{}: {} ({}); it is opened for this program alone", path, why, error.what());
        open(path, true);
    }
}

// Opens the connection and sets it up. Both `synchronous` and `foreign_keys` belong to the
// connection, not to the file, so they are set at each opening.
void Database::open(const std::string& path, bool alone) {
    try {
        const int code = sqlite3_open(path.c_str(), &m_handle);
        check(m_handle, code);
        sqlite3_busy_timeout(m_handle, kBusyTimeoutMs);
        // Must come before the write-ahead log is first used; only then does SQLite keep the log's
        // index in its own memory instead of a shared file.
        if (alone)
            runScript("PRAGMA locking_mode = EXCLUSIVE");
        // With a write-ahead log a commit is atomic without waiting for the disk, which would stall a frame.
        runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    } catch (const Error&) {
        // A failed sqlite3_open can still leave a handle to close, and the destructor does not run
        // for a constructor that throws. Resetting the member lets the constructor call open() a
        // second time. The error has already copied its message from the handle.
        sqlite3_close(std::exchange(m_handle, nullptr));
        throw;
    }
}

Database::Database(Database&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}

Database::~Database() {
    // After a move the handle is null, which sqlite3_close accepts and ignores.
    sqlite3_close(m_handle);
}

void Database::runScript(Statement script) {
    check(m_handle, sqlite3_exec(m_handle, script.text, nullptr, nullptr, nullptr));
}

int Database::run(Statement statement, Parameters parameters) {
    query(statement, parameters);
    // SQLite counts the latest INSERT, UPDATE or DELETE. After any other statement this is still
    // the count of an earlier one.
    return sqlite3_changes(m_handle);
}

std::vector<Row> Database::query(Statement statement, Parameters parameters) {
    Cursor cursor(m_handle, statement, parameters);
    std::vector<Row> rows;
    // Stepping to the end before returning finishes the statement, so the caller can run others
    // while it goes through the rows.
    while (auto row = cursor.next())
        rows.push_back(std::move(*row));
    return rows;
}

std::optional<Row> Database::queryRow(Statement statement, Parameters parameters) {
    // Takes a single step; the temporary Cursor then finalizes the statement, leaving further rows
    // unread.
    return Cursor(m_handle, statement, parameters).next();
}

void Database::defineTables(Statement schema) {
    // The schema is run in an empty database in memory first, so that SQLite itself works out the
    // columns it declares.
    Database declared(kInMemory);
    declared.runScript(schema);
    // Each column's name, declared type, whether it may be null and its place in the primary key.
    constexpr Statement kColumns = "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?) ORDER BY cid";
    // Describes each column as a line such as "id INTEGER 0 1" for a nullable primary key. The
    // lines are in column order, so a different order also counts as another shape.
    const auto columns = [&kColumns](Database& database, const Value& table) {
        std::vector<std::string> found;
        for (const Row& column : database.query(kColumns, {table}))
            found.push_back(fmt::format("{} {} {} {}", column[0].asText(), column[1].asText(), column[2].asInt(),
                                        column[3].asInt()));
        return found;
    };
    for (const Row& table : declared.query("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        const std::vector<std::string> ours = columns(*this, table[0]);
        // No columns means that the file does not have the table yet, and the schema will create
        // it.
        if (!ours.empty() && ours != columns(declared, table[0]))
            throw Error::corruption(fmt::format("its table {} has another shape", table[0].asText()));
    }
    // Runs after every table has passed, so a refused file gets no new tables from the schema.
    runScript(schema);
}

Value Database::queryValue(Statement statement, Parameters parameters) {
    const auto row = queryRow(statement, parameters);
    return row ? row->front() : Value();
}

std::int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(m_handle);
}

Transaction::Transaction(Database& database) : m_database(database) {
    // Nested transactions can share the name, since SQLite picks the newest savepoint that bears
    // it. They must therefore end in the reverse order of their start. The outermost one starts a
    // real transaction, and releasing it commits.
    m_database.runScript("SAVEPOINT work");
}

Transaction::~Transaction() {
    if (!m_open)
        return;
    try {
        // ROLLBACK TO undoes the work but leaves the savepoint in place, so it has to be released
        // as well.
        m_database.runScript("ROLLBACK TO work; RELEASE work");
    } catch (const Error&) {
        // After a full disk or a like failure SQLite has rolled back by itself.
    }
}

void Transaction::commit() {
    // If this throws, m_open stays true and the destructor rolls back. Call it once: a second
    // RELEASE would end an enclosing transaction of the same name.
    m_database.runScript("RELEASE work");
    m_open = false;
}

namespace {

Database openChecked(const std::string& path, const std::function<void(Database&)>& prepare) {
    Database database(path);
    // Runs before the integrity check, so a file that `prepare` rejects is never scanned. The
    // argument 1 below stops the scan at the first problem.
    if (prepare)
        prepare(database);
    if (database.queryValue("PRAGMA integrity_check(1)").asText() != "ok")
        throw Error::corruption("the file fails its integrity check");
    return database;
}

Database openSettingAside(const std::string& path, std::string_view what,
                          const std::function<void(Database&)>& prepare) {
    try {
        return openChecked(path, prepare);
    } catch (const Error& error) {
        // Only damage justifies starting afresh; a lock or a full disk must not cost the user the
        // file.
        if (!error.damaged())
            throw;
        // openChecked() has already destroyed its Database by now, so this connection no longer
        // holds the file when it is moved.
        setAside(path, what, error.what());
    }
    // The second attempt is outside the try block, so a file that is still damaged, perhaps
    // because it could not be moved, raises its error instead of looping.
    return openChecked(path, prepare);
}

} // namespace

void setAside(const std::string& path, std::string_view what, std::string_view reason) {
    if (const std::optional<std::string> aside = setAsideDamaged(path))
        log::warn("{}: the file is damaged ({}); it is set aside as {}", what, reason, *aside);
    else
        log::error("{}: the file {} is damaged ({}) and cannot be moved aside", what, path, reason);
    // The companions belong to the old file, and a new database at the same path must not find its
    // log.
    for (const char* companion : {"-wal", "-shm"})
        removePath(path + companion);
}

Database openOrSetAside(const std::string& path, std::string_view what, const std::function<void(Database&)>& prepare) {
    try {
        return openSettingAside(path, what, prepare);
    } catch (const Error& error) {
        // Keeps the code, so damaged() still answers correctly for the caller. Exceptions of other
        // types from `prepare` pass through unchanged.
        throw Error(error.code(), fmt::format("cannot open {}: {}", path, error.what()));
    }
}

} // namespace base::sql
