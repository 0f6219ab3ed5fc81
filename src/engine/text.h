#pragma once

#include "engine/picture.h"

#include <string>
#include <string_view>

namespace engine {

/// A font name is a list of these words, "bold outline", and optionally a family. The empty name is the default font.
inline constexpr std::string_view kFontTextBold = "bold";
inline constexpr std::string_view kFontTextUnderLine = "underline";
inline constexpr std::string_view kFontTextOutline = "outline"; ///< a dark rim, for captions on buttons and art

/// A rim around the letters. It takes no room: like a tall mark, it may stand out of the box.
struct Outline {
    float width = 0; ///< 0 is none, or the dark rim of a font named `kFontTextOutline`
    Color color{0, 0, 0};
    float opacity = 1;
};

struct TextStyle {
    std::string font;
    float fontSize = 24;
    Color color{0, 0, 0};
    Align align = Align::Left; ///< of the lines inside the box
    Size box;                  ///< the least size of the picture; 0 takes what the text needs
    bool multiLines = false;   ///< wrap at the box's width and keep line breaks; else they become blanks
    bool ellipsize = false;    ///< cut a single line at the box's width, where it would else grow
    Outline outline;
};

/// A laid-out text. Its `size()` is the box asked for, grown where the lines need more.
class Text : public Picture {
public:
    /// The part of the picture that the lines take up.
    Rect content() const { return m_content; }
    int lineCount() const { return m_lineCount; }

protected:
    Text(Size size, Rect content, int lineCount) : Picture(size), m_content(content), m_lineCount(lineCount) {}

private:
    Rect m_content;
    int m_lineCount;
};

using TextPtr = std::shared_ptr<const Text>;

/// Shapes and measures text, in design units and the same on every screen. Nothing is rasterised until it is drawn.
class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    /// Invalid UTF-8 shows replacement characters.
    TextPtr layout(std::string_view text, const TextStyle& style);

    /// The distance between lines, which is the height of one.
    static float lineHeight(float fontSize);

    /// Makes the font files of a folder available by their family names.
    void addFontFolder(const std::string& folder);

private:
    class Shaper;
    class ShapedText;

    std::unique_ptr<Shaper> m_shaper;
};

} // namespace engine
