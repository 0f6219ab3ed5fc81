/*
 * Maps characters to atlas frames and draws a text as a row of those pictures, rebuilt from
 * nothing for each new text.
 */
#include "common/image_number.h"

#include "ui/image.h"

#include <fmt/core.h>

namespace common {

CharacterMap digitsOf(std::string_view atlasName, std::string_view prefix) {
    const core::AtlasMap& frames = core::atlas(atlasName);
    CharacterMap map;
    for (const char character : std::string_view("0123456789,.+-kmbex")) {
        const char name = character == ',' ? 'c' : character == '.' ? 'p' : character;
        // A frame that the atlas lacks is left out of the map, and that character is later
        // skipped.
        if (const auto frame = frames.find(fmt::format("{}{}.png", prefix, name)))
            map[character] = *frame;
    }
    return map;
}

void ImageNumber::setNumber(std::string_view formatNumber, float offdw, core::Align align) {
    removeAllChildren();
    m_shown.clear();
    float x = 0;
    for (const char character : formatNumber) {
        const auto picture = m_uiPath.find(character);
        if (picture == m_uiPath.end())
            continue;
        const core::Size size = add<ui::Image>(picture->second).align(align, x, 0).getSize();
        // The spacing after the last picture counts too: two pictures 20 wide with `offdw` 2 give
        // a width of 44.
        x += size.width + offdw;
        setSize(x, size.height);
        m_shown += character;
    }
}

} // namespace common
