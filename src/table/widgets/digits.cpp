/*
 * Draws figures from pictures, by mapping each character to a file or an atlas frame and handing
 * the text to an ImageNumber.
 */
#include "table/widgets/digits.h"

#include "common/toolkit.h"
#include "core/image_source.h"

namespace table {

common::CharacterMap digitsIn(std::string_view folder, std::string_view characters) {
    common::CharacterMap pictures;
    for (const char character : characters) {
        const char name = character == '.' ? 'p' : character == ',' ? 'c' : character;
        // Joined without a separator, so the folder has to end in a slash.
        pictures[character] = std::string(folder) + name + ".png";
    }
    return pictures;
}

namespace {

common::ImageNumber& show(core::DrawingBase& holder, common::CharacterMap pictures, std::string_view text,
                          core::Align align) {
    // Clears the holder first, so that a new figure does not lie over the old one.
    holder.removeAllChildren();
    auto& shown = holder.add<common::ImageNumber>(std::move(pictures));
    shown.setNumber(text);
    shown.setAlign(align);
    return shown;
}

} // namespace

common::ImageNumber& showNumber(core::DrawingBase& holder, std::string_view folder, std::int64_t number,
                                core::Align align) {
    return show(holder, digitsIn(folder), std::to_string(number), align);
}

common::ImageNumber& showMoney(core::DrawingBase& holder, std::string_view folder, std::int64_t number,
                               core::Align align) {
    // The map covers the digits, the three unit letters and the point: "123.45k" draws its last
    // two signs from "5.png" and "k.png".
    return show(holder, digitsIn(folder, "0123456789kmb."), ToolKit::formatMoney(number), align);
}

common::ImageNumber& addExperience(core::DrawingBase& holder, int gain) {
    // The atlas's "p.png" stands for the point in figures, so the word "exp" is a picture of its own, which the
    // figure's last character stands for.
    constexpr char kExpWord = '~';
    common::CharacterMap digits = common::digitsOf("pintu/expNumber");
    // The word gets an entry only if the atlas has its picture.
    if (const auto word = core::atlas("pintu/expNumber").find("exp.png"))
        digits[kExpWord] = *word;
    auto& figure = holder.add<common::ImageNumber>(std::move(digits));
    // A gain of 25 becomes "+25~", whose last character draws the word.
    figure.setNumber("+" + std::to_string(gain) + kExpWord);
    return figure;
}

} // namespace table
