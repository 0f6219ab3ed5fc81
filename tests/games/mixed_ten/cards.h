/*
 * Reads card text for tests; unreadable text throws at value().
 */
#pragma once

#include "games/mixed_ten/rules/card.h"

#include <string_view>

namespace mixed_ten {

inline CardList cards(std::string_view text) {
    return parseCards(text).value();
}

} // namespace mixed_ten
