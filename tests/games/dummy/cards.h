/*
 * Turns card text into card lists and meld lists for the tests, and melds back into text; card
 * text that does not parse throws from value().
 */
#pragma once

#include "games/dummy/rules/melds.h"

#include <string>

namespace dummy {

inline CardList cards(std::string_view text) {
    return parseCards(text).value();
}

/// Melds written with " | " between them.
inline MeldList melds(std::string_view text) {
    MeldList list;
    for (std::size_t start = 0; start < text.size();) {
        // After the last bar find gives npos, which min cuts to the text's end.
        const std::size_t end = std::min(text.find('|', start), text.size());
        list.push_back(cards(text.substr(start, end - start)));
        start = end + 1;
    }
    return list;
}

inline std::string toString(const MeldList& list) {
    std::string text;
    for (const CardList& meld : list)
        text += (text.empty() ? "" : " | ") + toString(meld);
    return text;
}

} // namespace dummy
