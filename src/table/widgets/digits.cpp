#include "table/widgets/digits.h"

namespace table {

common::CharacterMap digitsIn(std::string_view folder) {
    common::CharacterMap digits;
    for (char digit = '0'; digit <= '9'; ++digit)
        digits[digit] = std::string(folder) + digit + ".png";
    return digits;
}

common::ImageNumber& showNumber(core::DrawingBase& holder, std::string_view folder, std::int64_t number,
                                core::Align align) {
    holder.removeAllChildren();
    auto& shown = holder.add<common::ImageNumber>(digitsIn(folder));
    shown.setNumber(std::to_string(number));
    shown.setAlign(align);
    return shown;
}

} // namespace table
