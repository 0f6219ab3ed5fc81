/*
 * Lets tests write slave hands as text and read groups back as text; card() takes the first card,
 * so its text must name one.
 */
#pragma once

#include "games/slave/rules/shapes.h"

#include <string>
#include <string_view>

namespace slave {

inline Cards cards(std::string_view text) {
    return parseCards(text).value();
}

inline Card card(std::string_view text) {
    return cards(text).front();
}

/// Groups written with " | " between them.
inline std::string toString(const CardGroups& groups) {
    std::string text;
    for (const Cards& group : groups)
        text += (text.empty() ? "" : " | ") + toString(group);
    return text;
}

} // namespace slave
