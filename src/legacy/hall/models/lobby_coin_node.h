#pragma once

#include "ui/node.h"

#include <map>
#include <string>

namespace legacy {

using GlyphMap = std::map<char, std::string>;

/// A lobby coin counter: a formatted amount as a row of digit pictures that overlap by two units.
class LobbyCoinNode : public ui::Node {
public:
    /// "0" to "9", ",", ".", "w" and "y" from "lobby/number/".
    static GlyphMap defaultGlyphs();

    explicit LobbyCoinNode(GlyphMap uiPath = defaultGlyphs()) : mUiPath(std::move(uiPath)) {}

    /// A character without a picture is left out. An empty text leaves no glyph and the size as it was.
    void setNumber(std::string_view formatNumber);

    std::string shownText() const override { return m_shown; }

private:
    GlyphMap mUiPath;
    std::string m_shown;
};

} // namespace legacy
