#pragma once

#include "baker/art/canvas.h"
#include "baker/art/palette.h"
#include "baker/art/templates.h"

namespace baker {

/// The SVG that a template has produced so far, with the gradients and filters that it asked for.
class SvgDrawing {
public:
    explicit SvgDrawing(const Palette& palette) : m_palette(palette) {}

    void open(const Element& element, const Scope& scope);
    void close();
    bool isInsideElement() const { return !m_open.empty(); }

    /// The paint functions of a template's expressions. The tones `light mid dark deep(colour)`; `fade(colour, alpha)`;
    /// `linear radial(colour)` through its tones; `down across orb(colour, ...)` through even stops; `blur(deviation)`.
    std::optional<std::string> call(std::string_view name, const Scope::Arguments& arguments);

    /// Draws what has gathered, under the transform of the canvas's pen. What `<defs>` held stays for later.
    void flush(Canvas& canvas);

private:
    std::string& target() { return !m_open.empty() && m_open.front() == "defs" ? m_definitions : m_body; }
    std::string reference(const std::string& tag, const std::string& attributes, const std::string& content);
    std::string gradient(const std::string& tag, const std::string& attributes, const std::vector<Rgba>& stops);

    const Palette& m_palette;
    std::vector<std::string> m_open;
    std::map<std::string, std::string> m_paints;
    std::string m_definitions;
    std::string m_body;
};

} // namespace baker
