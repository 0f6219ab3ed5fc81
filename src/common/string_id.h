#pragma once

#include "common/format.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace common {

/// Names a text of the string tables and stands for it wherever a string is wanted. The build makes one for every
/// entry: see docs/strings.md.
class StringId {
public:
    explicit constexpr StringId(std::string_view name) : m_name(name) {}

    std::string_view name() const { return m_name; }

    /// The text in the chosen language; the name itself when the loaded tables lack it.
    std::string_view view() const;

    std::string text() const { return std::string(view()); }
    operator std::string() const { return text(); }
    operator std::string_view() const { return view(); }

    /// For a caller that learns only at run time which text it fills.
    std::string format(const FormatValues& values) const { return common::format(view(), values); }

    /// Two ids are equal when they name the same entry, whatever the wording.
    bool operator==(const StringId&) const = default;

    friend std::string operator+(std::string_view left, const StringId& right) {
        return std::string(left).append(right.view());
    }

private:
    std::string_view m_name;
};

/// A text with so many placeholders, filled by calling it: `STR_GET_PROP_TIPS(name, count)`.
template <std::size_t Placeholders>
class FormatId : public StringId {
public:
    using StringId::StringId;

    template <class... Values>
    std::string operator()(const Values&... values) const {
        static_assert(sizeof...(values) == Placeholders, "the text takes another number of values");
        return format({FormatValue(values)...});
    }
};

/// Names a list of texts, such as a room's quick phrases.
class StringListId {
public:
    explicit constexpr StringListId(std::string_view name) : m_name(name) {}

    std::vector<std::string> texts() const;

private:
    std::string_view m_name;
};

} // namespace common
