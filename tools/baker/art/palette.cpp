/*
 * Reads colours from hex text and finds them by name, as four tones that belong together. A name
 * alone gives the tones it was added with. A hex value or a name with a tone gives one tone
 * throughout, with a darker deep one, so callers can ask for mid or paint a gradient without
 * telling the cases apart.
 */
#include "baker/art/palette.h"

#include "baker/source.h"

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

constexpr double kDeepShare = 0.3;

constexpr std::pair<std::string_view, Rgba Colour::*> kTones[] = {
    {"light", &Colour::light}, {"mid", &Colour::mid}, {"dark", &Colour::dark}, {"deep", &Colour::deep}};

Rgba parseHex(std::string_view text) {
    // The first character is dropped unseen, and an empty text fails at the length check. Short
    // forms are filled up in two steps: "#fd8" becomes ffdd88 and then ffdd88ff, which is opaque.
    std::string digits(text.substr(std::min<std::size_t>(1, text.size())));
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6)
        digits += "ff";
    if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        fail("\"{}\" is not a colour", text);
    const auto channel = [&](int index) { return std::stoi(digits.substr(2 * index, 2), nullptr, 16) / 255.0; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Colour flat(Rgba tone) {
    return {tone, tone, tone, {tone.red * kDeepShare, tone.green * kDeepShare, tone.blue * kDeepShare, tone.alpha}};
}

} // namespace

std::string Rgba::hex() const {
    const auto byte = [](double share) { return std::lround(std::clamp(share, 0.0, 1.0) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(red), byte(green), byte(blue), byte(alpha));
}

void Palette::add(const std::string& name, std::string_view tones) {
    Colour colour;
    // The tones are read in the order of the table: light, mid, dark, deep. Adding a name again
    // replaces its colour.
    for (const auto& [toneName, tone] : kTones)
        colour.*tone = parseHex(takeWord(tones));
    m_colours[name] = colour;
}

Colour Palette::find(std::string_view name) const {
    if (name == "none")
        return {};
    if (name.starts_with('#'))
        return flat(parseHex(name));

    const auto parts = split(name, '.');
    if (const auto found = m_colours.find(parts.front()); found != m_colours.end()) {
        if (parts.size() == 1)
            return found->second;
        for (const auto& [toneName, tone] : kTones)
            if (toneName == parts.back())
                return flat(found->second.*tone);
    }
    // A known colour with an unknown tone ends here too.
    fail("no colour \"{}\"", name);
}

} // namespace baker
