#include "legacy/games/slave_emoticons/emoticons.h"

#include <array>

namespace legacy {

using namespace std::chrono_literals;

std::optional<EmoticonRow> emoticon(int number) {
    static constexpr std::array<EmoticonRow, 8> kRows{{
        {"angry", "zarn.anim.expression.angry", 80ms, 2, 12},
        {"badCard", "zarn.anim.expression.badCard", 70ms, 2, 15},
        {"comeOn", "zarn.anim.expression.comeOn", 100ms, 5, 3},
        {"complacent", "zarn.anim.expression.complacent", 100ms, 5, 3},
        {"happy", "zarn.anim.expression.happy", 100ms, 6, 2},
        {"rich", "zarn.anim.expression.rich", 100ms, 4, 4},
        {"thunder", "zarn.anim.expression.thunder", 60ms, 1, 40},
        {"wrong", "zarn.anim.expression.wrong", 100ms, 4, 4},
    }};
    if (number < 1 || number > static_cast<int>(kRows.size())) {
        return std::nullopt;
    }
    return kRows[static_cast<std::size_t>(number - 1)];
}

} // namespace legacy
