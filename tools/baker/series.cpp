/*
 * Expands one entry into its members. The first word is the name, whose braced lists become the
 * series of a Choice; the rest is the recipe. Choice keeps an index for each series and steps
 * through the combinations like an odometer, and member writes out the name and recipe for the
 * current one.
 */
#include "baker/series.h"

#include "baker/source.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace baker {
namespace {

using List = std::vector<std::string>;

// Both ends are included and the range may run down: 3..1 gives 3, 2, 1. Numbers are padded with
// zeros only if both ends are equally long, so 001..016 starts 001, 002 while 8..12 gives 8, 9,
// 10.
void appendRange(List& list, std::string_view first, std::string_view last) {
    const int from = int(toNumber(first));
    const int to = int(toNumber(last));
    const auto width = first.size() == last.size() ? first.size() : 1;
    for (int offset = 0; offset <= std::abs(to - from); ++offset)
        list.push_back(fmt::format("{:0{}}", from < to ? from + offset : from - offset, width));
}

List parseList(std::string_view text) {
    List list;
    for (const std::string& item : split(text, ',')) {
        const auto dots = item.find("..");
        // An item with dots but no number before them is kept as it stands.
        if (dots != std::string::npos && parseNumber(item.substr(0, dots)))
            appendRange(list, item.substr(0, dots), item.substr(dots + 2));
        else
            list.push_back(item);
    }
    return list;
}

std::string replaceLists(std::string_view text, auto&& choose) {
    std::string result;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == std::string_view::npos)
            fail("a brace is not closed");
        result.append(text.substr(0, open)).append(choose(parseList(text.substr(open + 1, close - open - 1))));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

// Needs at least two keys, or the subtraction of 2 wraps around. For 0~90~0 at progress 0.75 the
// place is 1.5, halfway from key 1 to key 2, which gives 45. The cap on the index lets progress 1
// reach the last key.
double alongRamp(const List& keys, double progress) {
    const double place = progress * double(keys.size() - 1);
    const auto index = std::min(std::size_t(place), keys.size() - 2);
    return std::lerp(toNumber(keys[index]), toNumber(keys[index + 1]), place - double(index));
}

std::string replaceRamps(std::string text, double progress) {
    constexpr auto kRampLetters = "0123456789.-~";
    for (auto tilde = text.find('~'); tilde != std::string::npos; tilde = text.find('~', tilde + 1)) {
        // An odd number of quotes before the tilde means that it stands inside a quoted phrase.
        if (std::count(text.begin(), text.begin() + long(tilde), '"') % 2 == 1)
            continue;
        // For a ramp at the very start, npos + 1 wraps to 0. For one at the end, the oversized
        // length is cut by substr and replace.
        const auto begin = text.find_last_not_of(kRampLetters, tilde) + 1;
        const auto length = text.find_first_not_of(kRampLetters, tilde) - begin;
        text.replace(begin, length, fmt::format("{:.3f}", alongRamp(split(text.substr(begin, length), '~'), progress)));
        // The replacement has another length, so the search goes on from where it begins.
        tilde = begin;
    }
    return text;
}

/// One value of each series of a name.
class Choice {
public:
    // Only the walk over the lists is wanted here; the resulting text is dropped.
    explicit Choice(std::string_view name) {
        replaceLists(name, [this](List list) {
            m_series.push_back({std::move(list)});
            return "";
        });
    }

    // The last series runs fastest: {a,b}{1,2} gives a1, a2, b1, b2. Returns false once all have
    // wrapped, which is at once for a name without series.
    bool advance() {
        for (auto& series : std::views::reverse(m_series)) {
            if (++series.index < series.values.size())
                return true;
            series.index = 0;
        }
        return false;
    }

    // Lists meet their series in the order in which the constructor stored them. In the recipe,
    // ramps come last so that their keys may come from lists or $ marks.
    Member member(std::string_view name, std::string_view recipe) const {
        auto next = m_series.begin();
        return {replaceLists(name, [&](const List&) { return next++->value(); }),
                replaceRamps(replaceValues(replaceLists(recipe, [this](const List& list) { return along(list); })),
                             phase().progress()),
                phase()};
    }

private:
    struct Series {
        List values;
        std::size_t index = 0;

        const std::string& value() const { return values[index]; }
    };

    Phase phase() const {
        return m_series.empty() ? Phase{} : Phase{int(m_series.back().index), int(m_series.back().values.size())};
    }

    // If several series have the list's length, the first one decides.
    std::string along(const List& list) const {
        for (const Series& series : m_series)
            if (series.values.size() == list.size())
                return list[series.index];
        fail("the name has no series as long as the list of {} that starts with \"{}\"", list.size(), list.front());
    }

    std::string replaceValues(std::string text) const {
        for (std::size_t index = 0; index < m_series.size(); ++index) {
            const std::string mark = fmt::format("${}", index + 1);
            const std::string& value = m_series[index].value();
            // Searching on behind the inserted value keeps a value that holds the mark from being
            // replaced forever.
            for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
                text.replace(at, mark.size(), value);
        }
        return text;
    }

    std::vector<Series> m_series;
};

} // namespace

std::vector<Member> expandSeries(std::string_view entry) {
    // takeWord shortens entry, which leaves the recipe in it.
    const std::string name = takeWord(entry);
    std::vector<Member> members;
    Choice choice(name);
    do {
        members.push_back(choice.member(name, entry));
        checkName(members.back().name);
    } while (choice.advance());
    return members;
}

} // namespace baker
