/*
 * Evaluates the small expression language in one recursive descent over the text, without building
 * a tree. Each level of Parser returns a text; operators read numbers from it with toNumber and
 * write the result back with toText, so arithmetic is rounded at each step. Words that are not
 * numbers are looked up in the Scope or go to call, which tries the built-in functions before the
 * scope's own. substitute cuts the braced pieces out of a longer text and passes them to evaluate.
 */
#include "baker/expression.h"

#include "baker/source.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace baker {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Rounding to five decimals hides floating-point noise, so 0.1 + 0.2 gives the same text as 0.3,
// which matters because == compares texts. Adding 0.0 turns a negative zero into a plain one.
// Infinity and NaN, as from a division by zero, are refused.
std::string toText(double number) {
    if (!std::isfinite(number))
        fail("a value is not finite");
    return fmt::format("{}", std::round(number * 1e5) / 1e5 + 0.0);
}

struct Function {
    std::string_view name;
    std::size_t arity;
    double (*apply)(const double*);
};

constexpr Function kFunctions[] = {
    {"min", 2, [](const double* a) { return std::min(a[0], a[1]); }},
    {"max", 2, [](const double* a) { return std::max(a[0], a[1]); }},
    {"clamp", 3, [](const double* a) { return std::min(std::max(a[0], a[1]), a[2]); }},
    {"abs", 1, [](const double* a) { return std::abs(a[0]); }},
    {"floor", 1, [](const double* a) { return std::floor(a[0]); }},
    {"sqrt", 1, [](const double* a) { return std::sqrt(a[0]); }},
    {"pow", 2, [](const double* a) { return std::pow(a[0], a[1]); }},
    {"sin", 1, [](const double* a) { return std::sin(a[0] * kDegree); }},
    {"cos", 1, [](const double* a) { return std::cos(a[0] * kDegree); }},
};

std::string apply(const Function& function, const Scope::Arguments& arguments) {
    // The table's functions index the array without a length check, so the count must be right
    // before they run.
    if (arguments.size() != function.arity)
        fail("{} takes {} arguments", function.name, function.arity);
    std::vector<double> numbers;
    for (const std::string& argument : arguments)
        numbers.push_back(toNumber(argument));
    return toText(function.apply(numbers.data()));
}

// The comma after each seed keeps ("1", "23") apart from ("12", "3"). Six hexadecimal digits over
// 2^24 give a value below 1: "800000" becomes 0.5.
double seededRandom(const Scope::Arguments& seeds) {
    std::string joined;
    for (const std::string& seed : seeds)
        joined += seed + ',';
    return double(std::stoul(digestOf(joined).substr(0, 6), nullptr, 16)) / 0x1000000;
}

std::string call(std::string_view name, const Scope::Arguments& arguments, const Scope& scope) {
    // Both branches have been evaluated by now, so an error in the one not chosen still fails.
    if (name == "if" && arguments.size() == 3)
        return arguments[toNumber(arguments[0]) != 0 ? 1 : 2];
    // The index is truncated and wraps: pick(4, a, b, c) takes 4 % 3 = 1, which is b. The sign is
    // dropped first, since converting a negative double to an unsigned type is undefined.
    if (name == "pick" && arguments.size() > 1)
        return arguments[1 + std::size_t(std::abs(toNumber(arguments[0]))) % (arguments.size() - 1)];
    // Counts bytes, not letters. The first argument exists because Parser::arguments reads at
    // least one.
    if (name == "length")
        return toText(double(arguments[0].size()));
    if (name == "rand")
        return toText(seededRandom(arguments));
    for (const Function& function : kFunctions)
        if (function.name == name)
            return apply(function, arguments);
    // An empty std::function throws when called, hence the test.
    if (const auto value = scope.call ? scope.call(name, arguments) : std::nullopt)
        return *value;
    fail("no function {}", name);
}

// Each level calls the next tighter one: comparison, sum, product, operand. The text and the scope
// are only referred to and must outlive the parser.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope) : m_rest(text), m_scope(scope) {}

    std::string whole() {
        std::string value = comparison();
        // The empty token always matches; accept is called here to skip trailing blanks, so that
        // only real leftovers fail.
        if (accept("") && !m_rest.empty())
            fail("unexpected \"{}\"", m_rest);
        return value;
    }

private:
    // Takes one comparison at most: in 1 < 2 < 3 the second sign is left over and whole refuses
    // it. Equality is between texts, so '1.50' differs from the number 1.5.
    std::string comparison() {
        std::string left = sum();
        if (accept("=="))
            return toText(left == sum());
        if (accept("!="))
            return toText(left != sum());
        if (accept("<"))
            return toText(toNumber(left) < toNumber(sum()));
        if (accept(">"))
            return toText(toNumber(left) > toNumber(sum()));
        return left;
    }

    // Folds from the left, so 10 - 4 - 3 is 3. A lone operand passes through unread, which lets
    // texts travel up unchanged.
    std::string sum() {
        for (std::string value = product();;) {
            if (accept("+"))
                value = toText(toNumber(value) + toNumber(product()));
            else if (accept("-"))
                value = toText(toNumber(value) - toNumber(product()));
            else
                return value;
        }
    }

    std::string product() {
        for (std::string value = operand();;) {
            if (accept("*"))
                value = toText(toNumber(value) * toNumber(operand()));
            else if (accept("/"))
                value = toText(toNumber(value) / toNumber(operand()));
            else if (accept("%"))
                value = toText(std::fmod(toNumber(value), toNumber(operand())));
            else
                return value;
        }
    }

    std::string operand() {
        if (accept("-"))
            return toText(-toNumber(operand()));
        if (accept("("))
            return closedBy(")", comparison());
        // Blanks inside the quotes are kept. There is no escape, so a text cannot hold a quote.
        if (accept("'"))
            return closedBy("'", takeWhile([](unsigned char letter) { return letter != '\''; }));

        // Digits and dots belong to a word, so 0.5 is read whole and tried as a number before it
        // counts as a name.
        const std::string word = takeWhile([](unsigned char letter) { return std::isalnum(letter) || letter == '.'; });
        if (const auto number = parseNumber(word))
            return toText(*number);
        return accept("(") ? call(word, arguments(), m_scope) : m_scope.text(word);
    }

    Scope::Arguments arguments() {
        Scope::Arguments values{comparison()};
        while (accept(","))
            values.push_back(comparison());
        return closedBy(")", values);
    }

    template <class Value>
    Value closedBy(std::string_view token, Value value) {
        if (!accept(token))
            fail("{} is missing", token);
        return value;
    }

    // Skips blanks even when the token does not follow.
    bool accept(std::string_view token) {
        takeWhile([](unsigned char letter) { return std::isspace(letter) != 0; });
        const bool found = m_rest.starts_with(token);
        m_rest.remove_prefix(found ? token.size() : 0);
        return found;
    }

    // The test takes an unsigned char because the cctype functions are undefined for negative
    // values.
    std::string takeWhile(bool (*test)(unsigned char)) {
        std::string taken(m_rest.begin(), std::ranges::find_if_not(m_rest, test));
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view m_rest;
    const Scope& m_scope;
};

} // namespace

void Scope::set(std::string name, double number) {
    values[std::move(name)] = toText(number);
}

const std::string& Scope::text(std::string_view name) const {
    const auto found = values.find(name);
    if (found == values.end())
        fail("no value \"{}\"", name);
    return found->second;
}

double Scope::number(std::string_view name) const {
    return toNumber(text(name));
}

std::string evaluate(std::string_view expression, const Scope& scope) {
    return within(expression, [&] { return Parser(expression, scope).whole(); });
}

// Inserted values are not scanned again, so braces in them stay. The first closing brace ends an
// expression, even within quotes.
std::string substitute(std::string_view text, const Scope& scope) {
    std::string result;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == std::string_view::npos)
            fail("a brace is not closed");
        result.append(text.substr(0, open)).append(evaluate(text.substr(open + 1, close - open - 1), scope));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

} // namespace baker
