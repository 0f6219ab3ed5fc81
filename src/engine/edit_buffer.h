#pragma once

#include "engine/input.h"

#include <vector>

namespace engine {

/// The editor's line of text with its caret. Positions count characters.
class EditBuffer {
public:
    /// `maxLength` below 0 is no limit.
    EditBuffer(std::string_view text, int maxLength);

    std::string text() const;
    const std::u32string& characters() const { return m_text; }
    std::size_t caret() const { return m_caret; }
    bool allSelected() const { return m_allSelected; }

    /// Line breaks become blanks, and what does not fit is dropped.
    void insert(std::string_view text);
    void apply(input::Edit edit);

    /// Every position that the caret may take: never between a letter and its marks.
    std::vector<std::size_t> stops() const;
    void moveTo(std::size_t position);

private:
    bool isStop(std::size_t position) const;
    std::size_t previousStop() const;
    std::size_t nextStop() const;
    void erase(std::size_t from, std::size_t to);

    std::u32string m_text;
    std::size_t m_maxLength;
    std::size_t m_caret = 0;
    bool m_allSelected = false;
};

} // namespace engine
