/*
 * Holds one line of text as UTF-32 with a caret and a flag for having all of it selected. `insert`
 * and `apply` change it through `erase` and `moveTo`, which clear the flag, and caret steps skip
 * zero-width marks so that a letter and its marks stay together.
 */
#include "engine/edit_buffer.h"

#include "base/utf8.h"

#include <glib.h>

#include <algorithm>

namespace engine {

namespace {

/// What "no limit" comes to, so that pasting a book does not stall the game.
constexpr std::size_t kLongestText = 2000;

} // namespace

// The first text goes through `insert` too, so it is cleaned and cut alike, and the caret ends
// behind it.
EditBuffer::EditBuffer(std::string_view text, int maxLength) : m_maxLength(maxLength < 0 ? kLongestText : maxLength) {
    insert(text);
}

std::string EditBuffer::text() const {
    return base::utf8::encode(m_text);
}

void EditBuffer::insert(std::string_view text) {
    if (m_allSelected)
        erase(0, m_text.size());
    std::u32string added = base::utf8::decode(text);
    // Dropped before the blanks are put in, so that a "\r\n" becomes one blank and not two.
    std::erase(added, U'\r');
    std::replace_if(
        added.begin(), added.end(), [](char32_t character) { return character < U' '; }, U' ');
    // The text never exceeds the limit, so the subtraction cannot wrap. With 8 of 10 characters
    // used, 2 of 5 pasted ones stay.
    added.resize(std::min(added.size(), m_maxLength - m_text.size()));
    m_text.insert(m_caret, added);
    m_caret += added.size();
}

void EditBuffer::apply(input::Edit edit) {
    using enum input::Edit;
    if (m_allSelected && (edit == Backspace || edit == Delete))
        return erase(0, m_text.size());
    switch (edit) {
    case Left:
        return moveTo(m_allSelected ? 0 : previousStop());
    case Right:
        return moveTo(nextStop());
    case Home:
        return moveTo(0);
    case End:
        return moveTo(m_text.size());
    // Thai typists take back a tone mark without losing the letter under it.
    case Backspace:
        return erase(m_caret - std::min<std::size_t>(m_caret, 1), m_caret);
    case Delete:
        return erase(m_caret, nextStop());
    case SelectAll:
        moveTo(m_text.size());
        // Set after `moveTo`, which clears it. An empty text never counts as selected.
        m_allSelected = !m_text.empty();
        return;
    case Confirm:
        return;
    }
}

std::vector<std::size_t> EditBuffer::stops() const {
    std::vector<std::size_t> found;
    for (std::size_t position = 0; position <= m_text.size(); ++position)
        if (isStop(position))
            found.push_back(position);
    return found;
}

void EditBuffer::moveTo(std::size_t position) {
    m_caret = std::min(position, m_text.size());
    m_allSelected = false;
}

bool EditBuffer::isStop(std::size_t position) const {
    // The bounds come first because the end has no character to look at. In "กิน" the stops are 0,
    // 2 and 3.
    return position == 0 || position >= m_text.size() || !g_unichar_iszerowidth(m_text[position]);
}

std::size_t EditBuffer::previousStop() const {
    std::size_t position = m_caret;
    while (position > 0 && !isStop(--position)) {
    }
    return position;
}

std::size_t EditBuffer::nextStop() const {
    std::size_t position = m_caret;
    while (position < m_text.size() && !isStop(++position)) {
    }
    return position;
}

void EditBuffer::erase(std::size_t from, std::size_t to) {
    m_text.erase(from, to - from);
    moveTo(from);
}

} // namespace engine
