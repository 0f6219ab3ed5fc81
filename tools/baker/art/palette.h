#pragma once

#include <map>
#include <string>
#include <string_view>

namespace baker {

struct Rgba {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    /// "#rrggbbaa"
    std::string hex() const;
};

/// The three stops of a colour's gradient, and the deep tone of its outlines and shadows.
struct Colour {
    Rgba light;
    Rgba mid;
    Rgba dark;
    Rgba deep;
};

class Palette {
public:
    /// `tones` is four hexadecimal colours, light to deep.
    void add(const std::string& name, std::string_view tones);

    /// Understands `gold`, the flat tone `gold.dark`, `#rgb`, `#rrggbb`, `#rrggbbaa` and `none`.
    Colour find(std::string_view name) const;

private:
    std::map<std::string, Colour, std::less<>> m_colours;
};

} // namespace baker
