/*
 * Keeps tables as plain data and turns them into text and back. A table holds values, a value may
 * hold a boxed table, and both the writer and the reader follow that nesting by recursion. The
 * writer appends to one string that is passed down; the reader moves a single position forward
 * through the text and throws on the first fault, which its entry point turns into a returned
 * message. Reading accepts more layouts than writing produces, and fractions are rounded on
 * writing, so a round trip can change a number.
 */
#include "effects/atom_table.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace effects::atom {

// The table lives on the heap because a Value contains a box and a Table contains Values; held
// directly, the types would contain each other without end.
TableBox::TableBox(Table table) : m_table(std::make_unique<Table>(std::move(table))) {}
// A box that a move has emptied copies as empty.
TableBox::TableBox(const TableBox& other)
    : m_table(other.m_table ? std::make_unique<Table>(*other.m_table) : nullptr) {}
// Defaulted here and not in the header, because the pointer's clean-up needs the complete Table.
// The source is left without a table, and get() must not be called on it until it is assigned
// again.
TableBox::TableBox(TableBox&& other) noexcept = default;
// The copy is finished before the old table is released, so assigning a box to itself, or a box
// from inside its own table, works.
TableBox& TableBox::operator=(const TableBox& other) {
    m_table = other.m_table ? std::make_unique<Table>(*other.m_table) : nullptr;
    return *this;
}
TableBox& TableBox::operator=(TableBox&& other) noexcept = default;
TableBox::~TableBox() = default;

// Two filled boxes compare by content. If either is empty the pointers are compared, which is true
// only when both are empty.
bool TableBox::operator==(const TableBox& other) const {
    return m_table && other.m_table ? *m_table == *other.m_table : m_table == other.m_table;
}

Value::Value(Table table) : content(TableBox(std::move(table))) {}

// Gives null when the value holds something else. The pointer looks into the box, so it ends when
// the value is replaced or destroyed.
const Table* Value::table() const {
    const auto* boxed = std::get_if<TableBox>(&content);
    return boxed ? &boxed->get() : nullptr;
}

Table* Value::table() {
    auto* boxed = std::get_if<TableBox>(&content);
    return boxed ? &boxed->get() : nullptr;
}

// The held types must match as well: true does not equal the number 1, but a value made from the
// int 1 equals one made from 1.0, since both are stored as double.
bool Value::operator==(const Value& other) const {
    return content == other.content;
}

// keys and values run in parallel, and the index found in one is used in the other. The pointer
// returned may dangle after the next set(), which can move the values.
const Value* Table::get(std::string_view key) const {
    for (std::size_t index = 0; index < keys.size(); ++index)
        if (keys[index] == key)
            return &values[index];
    return nullptr;
}

// A known key keeps its place and only its value changes, so the written order is that of first
// setting.
void Table::set(std::string key, Value value) {
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (keys[index] == key) {
            values[index] = std::move(value);
            return;
        }
    }
    // Both lists must grow together, or later lookups would pair keys with the wrong values.
    keys.push_back(std::move(key));
    values.push_back(std::move(value));
}

// A missing key and a value of another type look the same to the caller. Nothing is converted: the
// text "3" is no number.
std::optional<double> Table::number(std::string_view key) const {
    const Value* value = get(key);
    return value && value->number() ? std::optional(*value->number()) : std::nullopt;
}

std::optional<std::string> Table::text(std::string_view key) const {
    const Value* value = get(key);
    return value && value->text() ? std::optional(*value->text()) : std::nullopt;
}

// A stored false comes back as a filled optional, so test whether it has a value before reading
// the flag.
std::optional<bool> Table::boolean(std::string_view key) const {
    const Value* value = get(key);
    return value && value->boolean() ? std::optional(*value->boolean()) : std::nullopt;
}

namespace {

// Writing

std::string quoted(std::string_view text) {
    // Escapes just what the reader could not take back as it stands; other bytes, UTF-8 included,
    // pass unchanged.
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
        case '\\':
        // A line break becomes a backslash followed by a real line break, which escaped() reads
        // back as one; a bare line break would be refused.
        case '\n':
            out += '\\';
            out += c;
            break;
        case '\r':
            out += "\\r";
            break;
        // Three digits, because the reader takes up to three: a zero byte followed by "7" is
        // written \0007 and splits correctly, where \07 would read as code 7.
        case '\0':
            out += "\\000";
            break;
        default:
            out += c;
        }
    }
    return out + '"';
}

// A fraction gets three decimals, so 2.5 becomes "2.500" and 0.12345 becomes "0.123". A whole
// number gets none: 3.0 becomes "3".
std::string numberText(double number) {
    if (std::floor(number) < number)
        return fmt::format("{:.3f}", number);
    // Every digit, for a whole number beyond the integers too: the reader takes no exponent.
    return fmt::format("{:.0f}", number + 0.0); // and no sign for a negative zero
}

// Declared ahead because write and writeValue call each other.
void write(std::string& out, const Table& table, std::string_view indent, const std::string& spacing);

void writeValue(std::string& out, const Value& value, std::string_view indent, const std::string& spacing) {
    // These conditions test the pointers, not the values, so false and 0 still take their own
    // branch. What remains in the last branch can only be a table.
    if (const bool* flag = value.boolean())
        out += *flag ? "true" : "false";
    else if (const double* number = value.number())
        out += numberText(*number);
    else if (const std::string* text = value.text())
        out += quoted(*text);
    else
        write(out, *value.table(), indent, spacing);
}

// spacing is the indentation of the closing brace, and the entries go one indent deeper. The
// opening brace gets none, as it follows "= " or an indentation already written.
void write(std::string& out, const Table& table, std::string_view indent, const std::string& spacing) {
    const std::string inner = spacing + std::string(indent);
    out += "{\n";
    for (const Value& value : table.array) {
        out += inner;
        writeValue(out, value, indent, inner);
        // The last entry gets a comma too, which the reader allows. An empty table comes out as
        // the two braces on separate lines.
        out += ",\n";
    }
    for (std::size_t index = 0; index < table.keys.size(); ++index) {
        // Keys are always bracketed and quoted, so a key need not be an identifier.
        out += inner + '[' + quoted(table.keys[index]) + "] = ";
        writeValue(out, table.values[index], indent, inner);
        out += ",\n";
    }
    out += spacing + '}';
}

// Reading

constexpr int kDeepest = 64;

// A recursive-descent reader, good for one text: the position only moves forward, and the first
// character of a value decides its type without going back.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    ReadResult module() {
        // The helpers below report faults by throwing, which spares them checking results at every
        // level. The exception ends here; others, such as running out of memory, pass through.
        try {
            Module result;
            skipSpace();
            result.name = identifier();
            skipSpace();
            expect('=');
            result.table = table(0);
            skipSpace();
            // White space may follow the closing brace, but nothing else.
            if (m_at != m_text.size())
                fail("text after the table");
            return result;
        } catch (const std::runtime_error& fault) {
            return std::string(fault.what());
        }
    }

private:
    [[noreturn]] void fail(std::string_view reason) const {
        int line = 1;
        for (std::size_t at = 0; at < m_at && at < m_text.size(); ++at)
            line += m_text[at] == '\n';
        throw std::runtime_error(fmt::format("line {}: {}", line, reason));
    }

    bool atEnd() const { return m_at >= m_text.size(); }
    // The end reads as a zero byte, which matches none of the characters looked for, so loops stop
    // by themselves. A real zero byte looks the same, hence the separate atEnd() tests.
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }

    // Only blanks, tabs and line ends are passed over; comments are not recognised.
    void skipSpace() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_at;
    }

    void expect(char c) {
        skipSpace();
        if (peek() != c)
            fail(fmt::format("'{}' expected", c));
        ++m_at;
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Takes the longest run of name characters and expects white space to have been skipped
    // already. It also reads the words true and false.
    std::string identifier() {
        const std::size_t start = m_at;
        if (!isLetter(peek()))
            fail("a name expected");
        while (isLetter(peek()) || isDigit(peek()))
            ++m_at;
        return std::string(m_text.substr(start, m_at - start));
    }

    Table table(int depth) {
        // The outermost table has depth 0, so 64 levels are read and the 65th fails.
        if (depth >= kDeepest)
            fail("tables nested too deep");
        expect('{');
        Table result;
        for (;;) {
            skipSpace();
            // Tested before any entry, which covers both an empty table and a comma before the
            // brace.
            if (peek() == '}') {
                ++m_at;
                return result;
            }
            // A bracket starts a named entry, whose key must be quoted; anything else is taken as
            // an array value. So [1] = 2 and x = 2 are both refused.
            if (peek() == '[') {
                ++m_at;
                skipSpace();
                std::string key = string();
                expect(']');
                expect('=');
                // set() would overwrite the earlier value without a word, so the check has to come
                // first.
                if (result.get(key))
                    fail(fmt::format("\"{}\" is given twice", key));
                result.set(std::move(key), value(depth));
            } else {
                result.push(value(depth));
            }
            skipSpace();
            // The brace is only looked at here and consumed at the top of the loop.
            if (peek() == ',')
                ++m_at;
            else if (peek() != '}')
                fail("',' or '}' expected");
        }
    }

    Value value(int depth) {
        skipSpace();
        const char c = peek();
        if (c == '{')
            return table(depth + 1);
        if (c == '"')
            return string();
        if (c == '-' || isDigit(c))
            return number();
        if (isLetter(c)) {
            const std::string word = identifier();
            if (word == "true" || word == "false")
                return word == "true";
            fail(fmt::format("{} is not a value", word));
        }
        fail(atEnd() ? "the text ends inside a table" : "a value expected");
    }

    // Digits must come before the point, but none need follow it: "5." is read, ".5" is not. In
    // "1e5" the number ends after the 1 and the table then complains about the "e".
    double number() {
        const std::size_t start = m_at;
        if (peek() == '-')
            ++m_at;
        if (!isDigit(peek()))
            fail("a number expected");
        while (isDigit(peek()))
            ++m_at;
        if (peek() == '.') {
            ++m_at;
            while (isDigit(peek()))
                ++m_at;
        }
        // strtod needs a terminating zero, which a view does not promise.
        const std::string written(m_text.substr(start, m_at - start));
        const double number = std::strtod(written.c_str(), nullptr);
        // A long enough run of digits overflows to infinity, which is refused.
        if (!std::isfinite(number))
            fail("a number out of range");
        return number;
    }

    std::string string() {
        if (peek() != '"')
            fail("a quoted text expected");
        ++m_at;
        std::string out;
        for (;;) {
            if (atEnd())
                fail("a text is not closed");
            const char c = m_text[m_at++];
            if (c == '"')
                return out;
            // Reached only for a bare line break; one after a backslash is consumed by escaped().
            if (c == '\n')
                fail("a line break inside a text");
            if (c != '\\') {
                out += c;
                continue;
            }
            out += escaped();
        }
    }

    // Called with the backslash already consumed.
    char escaped() {
        if (atEnd())
            fail("a text is not closed");
        const char c = m_text[m_at++];
        switch (c) {
        case '"':
        case '\\':
        case '\n':
            return c;
        case 'r':
            return '\r';
        case 'n':
            return '\n';
        case 't':
            return '\t';
        default:
            break;
        }
        if (!isDigit(c))
            fail(fmt::format("\\{} is not an escape", c));
        int code = c - '0';
        // Up to three decimal digits form the code: \65 gives 6 * 10 + 5 = 65, the letter A, and
        // \1234 gives code 123 followed by a plain "4".
        for (int more = 0; more < 2 && isDigit(peek()); ++more)
            code = code * 10 + (m_text[m_at++] - '0');
        if (code > 255)
            fail("a character code above 255");
        return static_cast<char>(code);
    }

    // Not owned: the text must outlive the reader.
    std::string_view m_text;
    std::size_t m_at = 0;
};

} // namespace

// The given spacing indents the closing brace and the entries, but not the first line.
std::string table2String(const Table& table, std::string_view indent, std::string_view spacing) {
    std::string out;
    write(out, table, indent, std::string(spacing));
    return out;
}

std::string moduleText(const Module& module) {
    return module.name + " = " + table2String(module.table);
}

// The same rule as Reader::identifier, but for the whole text: "fx2" passes, "2fx" and an empty
// name do not.
bool isIdentifier(std::string_view name) {
    if (name.empty())
        return false;
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    for (std::size_t at = 0; at < name.size(); ++at)
        if (!letter(name[at]) && !(at > 0 && name[at] >= '0' && name[at] <= '9'))
            return false;
    return true;
}

// The result holds copies, so the text may go once this returns.
ReadResult readModule(std::string_view text) {
    return Reader(text).module();
}

} // namespace effects::atom
