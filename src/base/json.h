#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base {

/// A JSON value that is safe to read whatever a server sent: a missing member is null, and so is any member of null.
///
///     const Json answer = Json::parse(text);
///     const Chips money = answer["data"]["money"].asInt64();          // 12 and "12" both read as 12
///     if (const auto level = answer["data"]["level"].toInt()) ...     // to...() says "absent" instead
///
///     Json order{{"id", 7}, {"user", {{"nick", nick}}}, {"seats", Json::array({1, 2})}};
///     order.set("pmode", "12");
///
/// An object keeps its members in the order in which they were written.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };

    struct Member;

    struct MemberView {
        const std::string& key;
        const Json& value;
    };

    Json();
    Json(std::nullptr_t);
    Json(double number);
    Json(const char* text);
    Json(std::string text);
    Json(std::string_view text);
    Json(std::initializer_list<Member> members);

    template <std::integral Integer>
    Json(Integer number) : Json(std::same_as<Integer, bool> ? Kind::Bool : Kind::Integer, std::int64_t(number)) {}

    template <class Enum>
    requires std::is_enum_v<Enum> Json(Enum code) : Json(Kind::Integer, std::int64_t(code)) {}

    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    template <class T>
    Json(const std::vector<T>& values) : Json(Kind::Array, 0) {
        for (const T& value : values)
            push(value);
    }

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json object();
    static Json array(std::initializer_list<Json> items = {});

    /// Null unless the text is a JSON object or array; `error` then receives the reason.
    static Json parse(std::string_view text, std::string* error = nullptr);

    /// Compact text; with an indent, one member a line.
    std::string dump(int indent = 0) const;

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }
    bool exists() const { return !isNull(); }
    bool isBool() const { return m_kind == Kind::Bool; }
    bool isNumber() const { return m_kind == Kind::Integer || m_kind == Kind::Real; }
    bool isText() const { return m_kind == Kind::Text; }
    bool isArray() const { return m_kind == Kind::Array; }
    bool isObject() const { return m_kind == Kind::Object; }
    bool isContainer() const { return isArray() || isObject(); }

    /// Anything but null and false: 0 and "" count as given.
    bool truthy() const;

    // A number, or a text that reads as one. The integer forms drop a fraction and saturate.
    std::optional<int> toInt() const;
    std::optional<std::int64_t> toInt64() const;
    std::optional<double> toDouble() const;

    /// A text, or the text of a number (3.0 gives "3").
    std::optional<std::string> toText() const;

    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string asText(std::string_view fallback = {}) const;

    /// The fallback for anything but true and false.
    bool asBool(bool fallback = false) const;

    const Json& operator[](std::string_view key) const&;
    Json operator[](std::string_view key) &&;

    /// Counts from 0.
    const Json& operator[](std::size_t index) const&;
    Json operator[](std::size_t index) &&;

    /// Whether the member is there and not null.
    bool has(std::string_view key) const;

    /// The length of an array; 0 for anything else, objects too.
    std::size_t size() const;

    /// True unless this is an array or an object with something in it.
    bool empty() const { return m_values.empty(); }

    /// The elements of an array; none for anything else.
    const std::vector<Json>& items() const&;
    std::vector<Json> items() &&;

    /// The elements of an array or the values of an object, for lists that a server sends in either form.
    const std::vector<Json>& values() const& { return m_values; }
    std::vector<Json> values() && { return std::move(m_values); }

    /// `for (const auto& [key, value] : json.members())`; none for anything but an object.
    std::vector<MemberView> members() const&;
    std::vector<MemberView> members() && = delete;

    /// Adds or replaces a member, or removes it when the value is null. What is not an object becomes one first.
    Json& set(std::string_view key, Json value);

    /// Sets every member of the other object.
    Json& merge(const Json& other);

    /// A member to change in place; it is added as null when missing.
    Json& at(std::string_view key);

    Json& erase(std::string_view key);

    /// Appends an element. What is not an array becomes one first.
    Json& push(Json value);

    /// Strict: 1 equals 1.0, but not "1". The order of members does not matter.
    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    Json(Kind kind, std::int64_t integer);
    std::optional<std::size_t> indexOf(std::string_view key) const;

    Kind m_kind = Kind::Null;
    std::int64_t m_integer = 0;
    double m_real = 0;
    std::string m_text;
    std::vector<std::string> m_keys;
    std::vector<Json> m_values;
};

/// A member whose value is null (or an empty optional) is left out of the object.
struct Json::Member {
    std::string_view key;
    Json value;
};

/// The member as a number. Without a fallback, a missing member gives 0 and one that is no number gives -1.
std::int64_t GetNumFromJsonTable(const Json& node, std::string_view key, std::optional<std::int64_t> fallback = {});

/// The member as a text; the fallback when it is missing or empty.
std::string GetStrFromJsonTable(const Json& node, std::string_view key, std::string_view fallback = {});

} // namespace base
