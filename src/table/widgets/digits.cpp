#include "table/widgets/digits.h"

#include "common/toolkit.h"

namespace table {

common::CharacterMap digitsIn(std::string_view folder) {
    common::CharacterMap digits;
    for (char digit = '0'; digit <= '9'; ++digit)
        digits[digit] = std::string(folder) + digit + ".png";
    return digits;
}

namespace {

common::ImageNumber& show(core::DrawingBase& holder, common::CharacterMap pictures, std::string_view text,
                          core::Align align) {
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
    common::CharacterMap pictures = digitsIn(folder);
    for (const char letter : {'k', 'm', 'b'})
        pictures[letter] = std::string(folder) + letter + ".png";
    pictures['.'] = std::string(folder) + "p.png";
    return show(holder, std::move(pictures), ToolKit::formatMoney(number), align);
}

} // namespace table
