#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The animation tables of the animation editor, as data: a name, "=", and one table of node entries followed by atom
// entries. They are read and written here and never run. This file needs only the standard library and fmt, so the
// baker compiles it too.
namespace effects::atom {

struct Table;

/// A table inside a value, owned and copied whole.
class TableBox {
public:
    explicit TableBox(Table table);
    TableBox(const TableBox& other);
    TableBox(TableBox&& other) noexcept;
    TableBox& operator=(const TableBox& other);
    TableBox& operator=(TableBox&& other) noexcept;
    ~TableBox();

    const Table& get() const { return *m_table; }
    Table& get() { return *m_table; }
    bool operator==(const TableBox& other) const;

private:
    std::unique_ptr<Table> m_table;
};

/// A value of a table: a boolean, a number, a text or a table.
struct Value {
    std::variant<bool, double, std::string, TableBox> content;

    Value(bool flag) : content(flag) {}
    Value(double number) : content(number) {}
    Value(int number) : content(static_cast<double>(number)) {}
    Value(std::string text) : content(std::move(text)) {}
    Value(const char* text) : content(std::string(text)) {}
    Value(Table table);

    const bool* boolean() const { return std::get_if<bool>(&content); }
    const double* number() const { return std::get_if<double>(&content); }
    const std::string* text() const { return std::get_if<std::string>(&content); }
    const Table* table() const;
    Table* table();

    bool operator==(const Value&) const;
};

/// The array part from position 1 on, then the named entries in the order in which they were set.
struct Table {
    std::vector<Value> array;
    std::vector<std::string> keys;
    std::vector<Value> values;

    const Value* get(std::string_view key) const;
    void set(std::string key, Value value);
    void push(Value value) { array.push_back(std::move(value)); }

    std::optional<double> number(std::string_view key) const;
    std::optional<std::string> text(std::string_view key) const;
    std::optional<bool> boolean(std::string_view key) const;

    bool operator==(const Table&) const = default;
};

/// One table module: `name = { ... }`.
struct Module {
    std::string name;
    Table table;
};

/// The text of a table, as the editor's tools write it: a tab for each level, three decimals for a fraction.
std::string table2String(const Table& table, std::string_view indent = "\t", std::string_view spacing = "");

/// The whole file: the name, " = " and the table, with nothing after the last "}".
std::string moduleText(const Module& module);

/// A name that a table may be given: a letter or "_", then letters, digits and "_".
bool isIdentifier(std::string_view name);

/// Either the module, or why the text is not one, with its line.
using ReadResult = std::variant<Module, std::string>;

/// Reads the text of a module as data; nothing in it is run. Nesting is limited, so hostile text cannot exhaust the
/// stack.
ReadResult readModule(std::string_view text);

} // namespace effects::atom
