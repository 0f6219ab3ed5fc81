/*
 * Stores a JSON value as a kind plus one field for each sort of content, and gives lenient reading
 * and in-place editing. Readers convert to an optional first, and the as...() forms add a fallback
 * to that. A lookup that finds nothing yields one shared null, so lookups can be chained without
 * checks. Objects keep keys and values in two parallel vectors, which must grow and shrink
 * together; arrays use the values alone.
 */
#include "base/json.h"

#include "base/strings.h"

#include <algorithm>
#include <limits>

namespace base {

namespace {

// Missing members and elements are returned as references to this value, so it has to outlive the
// calls and stay null.
const Json kNull;

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(double number) : m_kind(Kind::Real), m_real(number) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string text) : m_kind(Kind::Text), m_text(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(Kind kind, std::int64_t integer) : m_kind(kind), m_integer(integer) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Goes through set(), so a null value is left out and a repeated key keeps its first place with
// its last value.
Json::Json(std::initializer_list<Member> members) : m_kind(Kind::Object) {
    for (const Member& member : members)
        set(member.key, member.value);
}

// By value, so that `json = json["data"]` copies the member before the whole is overwritten.
Json& Json::operator=(Json other) noexcept {
    m_kind = other.m_kind;
    m_integer = other.m_integer;
    m_real = other.m_real;
    m_text = std::move(other.m_text);
    m_keys = std::move(other.m_keys);
    m_values = std::move(other.m_values);
    return *this;
}

Json Json::object() {
    return Json(Kind::Object, 0);
}

Json Json::array(std::initializer_list<Json> items) {
    Json result(Kind::Array, 0);
    result.m_values.assign(items.begin(), items.end());
    return result;
}

bool Json::truthy() const {
    // The fallback does the work: null gives false, a number or text gives true, and a Bool gives
    // its own value.
    return asBool(exists());
}

std::optional<int> Json::toInt() const {
    using Limits = std::numeric_limits<int>;
    if (const auto number = toInt64())
        return static_cast<int>(std::clamp<std::int64_t>(*number, Limits::min(), Limits::max()));
    return std::nullopt;
}

std::optional<std::int64_t> Json::toInt64() const {
    switch (m_kind) {
    case Kind::Integer:
        return m_integer;
    case Kind::Real:
        return truncateToInt64(m_real);
    case Kind::Text:
        return parseInteger(m_text);
    default:
        return std::nullopt;
    }
}

std::optional<double> Json::toDouble() const {
    switch (m_kind) {
    case Kind::Integer:
        return static_cast<double>(m_integer);
    case Kind::Real:
        return m_real;
    case Kind::Text:
        return parseNumber(m_text);
    default:
        return std::nullopt;
    }
}

std::optional<std::string> Json::toText() const {
    switch (m_kind) {
    case Kind::Integer:
        return std::to_string(m_integer);
    case Kind::Real:
        return numberText(m_real);
    case Kind::Text:
        return m_text;
    default:
        return std::nullopt;
    }
}

int Json::asInt(int fallback) const {
    return toInt().value_or(fallback);
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
    return toInt64().value_or(fallback);
}

double Json::asDouble(double fallback) const {
    return toDouble().value_or(fallback);
}

std::string Json::asText(std::string_view fallback) const {
    return toText().value_or(std::string(fallback));
}

bool Json::asBool(bool fallback) const {
    return isBool() ? m_integer != 0 : fallback;
}

// A linear search, whose result indexes both m_keys and m_values. For anything but an object there
// are no keys, so nothing is found.
std::optional<std::size_t> Json::indexOf(std::string_view key) const {
    const auto found = std::find(m_keys.begin(), m_keys.end(), key);
    if (found == m_keys.end())
        return std::nullopt;
    return found - m_keys.begin();
}

// The reference points into this value, so adding or erasing members can invalidate it.
const Json& Json::operator[](std::string_view key) const& {
    const auto index = indexOf(key);
    return index ? m_values[*index] : kNull;
}

Json Json::operator[](std::string_view key) && {
    // as_const picks the overload for lasting values, and its result is copied out, because a
    // reference into a temporary would dangle.
    return std::as_const(*this)[key];
}

const Json& Json::operator[](std::size_t index) const& {
    return index < size() ? m_values[index] : kNull;
}

Json Json::operator[](std::size_t index) && {
    return std::as_const(*this)[index];
}

bool Json::has(std::string_view key) const {
    return (*this)[key].exists();
}

std::size_t Json::size() const {
    return items().size();
}

const std::vector<Json>& Json::items() const& {
    // A non-array lends the shared null's empty vector, so there is something valid to refer to.
    return isArray() ? m_values : kNull.m_values;
}

std::vector<Json> Json::items() && {
    return std::as_const(*this).items();
}

// The views refer to keys and values stored here and hold until the object is changed.
std::vector<Json::MemberView> Json::members() const& {
    std::vector<MemberView> result;
    result.reserve(m_keys.size());
    for (std::size_t i = 0; i < m_keys.size(); ++i)
        result.push_back({m_keys[i], m_values[i]});
    return result;
}

// The member is added or overwritten first and erased again if it turned out null. Setting null on
// a non-object therefore still leaves an empty object.
Json& Json::set(std::string_view key, Json value) {
    Json& member = at(key);
    member = std::move(value);
    return member.isNull() ? erase(key) : *this;
}

// A null member of the other object, which at() can leave there, removes the member of that name
// here.
Json& Json::merge(const Json& other) {
    for (const auto& [key, value] : other.members())
        set(key, value);
    return *this;
}

Json& Json::at(std::string_view key) {
    if (!isObject())
        *this = object();
    if (const auto index = indexOf(key))
        return m_values[*index];
    // Both vectors grow here, which may move their elements: a reference from an earlier at() must
    // not be used after another member is added.
    m_keys.emplace_back(key);
    return m_values.emplace_back();
}

Json& Json::erase(std::string_view key) {
    if (const auto index = indexOf(key)) {
        const auto offset = static_cast<std::ptrdiff_t>(*index);
        m_keys.erase(m_keys.begin() + offset);
        m_values.erase(m_values.begin() + offset);
    }
    return *this;
}

// The element is taken by value, so a copy of this array's own element survives the vector's
// growth.
Json& Json::push(Json value) {
    if (!isArray())
        *this = array();
    m_values.push_back(std::move(value));
    return *this;
}

bool Json::operator==(const Json& other) const {
    // Different kinds can match only as Integer against Real, compared as doubles.
    if (m_kind != other.m_kind)
        return isNumber() && other.isNumber() && asDouble() == other.asDouble();
    if (!isObject())
        return m_integer == other.m_integer && m_real == other.m_real && m_text == other.m_text &&
               m_values == other.m_values;
    const auto agreesOn = [&](const std::string& key) { return (*this)[key] == other[key]; };
    // Each side's keys are checked, and a null member equals a missing one: {"a": null} equals {}.
    return std::ranges::all_of(m_keys, agreesOn) &&
           std::ranges::all_of(other.m_keys, [&](const std::string& key) { return has(key) || !other.has(key); });
}

std::int64_t GetNumFromJsonTable(const Json& node, std::string_view key, std::optional<std::int64_t> fallback) {
    const Json& member = node[key];
    const bool hasValue = member.exists() && !member.isContainer();
    // Without a fallback, "abc" or true gives -1, while a missing member, an array or an object
    // gives 0. A given fallback replaces both.
    return member.asInt64(fallback.value_or(hasValue ? -1 : 0));
}

std::string GetStrFromJsonTable(const Json& node, std::string_view key, std::string_view fallback) {
    // Booleans, arrays and objects read as empty and so give the fallback too; the number 7 gives
    // "7".
    std::string text = node[key].asText();
    return text.empty() ? std::string(fallback) : text;
}

} // namespace base
