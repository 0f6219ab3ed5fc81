/*
 * Lays out a formatted amount as a row of glyph pictures, rebuilt from nothing by each
 * setNumber(), with the glyph map deciding which characters appear.
 */
#include "legacy/hall/models/lobby_coin_node.h"

#include "ui/image.h"

namespace legacy {

GlyphMap LobbyCoinNode::defaultGlyphs() {
    GlyphMap glyphs;
    for (char c = '0'; c <= '9'; ++c)
        glyphs[c] = std::string("lobby/number/") + c + ".png";
    glyphs[','] = "lobby/number/d.png";
    glyphs['.'] = "lobby/number/p.png";
    glyphs['w'] = "lobby/number/w.png";
    glyphs['y'] = "lobby/number/y.png";
    return glyphs;
}

void LobbyCoinNode::setNumber(std::string_view formatNumber) {
    removeAllChildren();
    m_shown.clear();
    float x = 0;
    for (const char c : formatNumber) {
        const auto glyph = mUiPath.find(c);
        if (glyph == mUiPath.end())
            continue;
        auto& image = add<ui::Image>(glyph->second);
        const core::Size size = image.getSize();
        // With digits 20 wide and a comma 10 wide, "1,2" puts its pictures at 0, 17 and 24 and
        // leaves the node 42 wide.
        float advance = size.width - 2; // the glyphs overlap
        if (c == ',') {
            advance = size.width - 3;
            x -= 1;
        } else if (c == 'c') {
            // The default map has no 'c', so this needs a map given to the constructor.
            advance = size.width;
            x += 2;
        }
        image.setPos(x, 0);
        x += advance;
        setSize(x, size.height);
        m_shown += c;
    }
}

} // namespace legacy
