#pragma once

#include "engine/geometry.h"

#include <optional>
#include <vector>

namespace engine {

/// Hands out rectangles of an atlas page, in rows of similar height, and takes them back.
class ShelfPacker {
public:
    struct Slot {
        int x = 0;
        int y = 0;
        int width = 0;
    };

    explicit ShelfPacker(PixelSize page) : m_page(page) {}

    std::optional<Slot> take(PixelSize size);
    void giveBack(const Slot& slot);

private:
    struct Gap {
        int x;
        int width;
    };

    struct Shelf {
        int y;
        int height;
        std::vector<Gap> gaps; ///< from left to right, never touching

        std::optional<Slot> take(int width);
    };

    bool isEmpty(const Shelf& shelf) const { return !shelf.gaps.empty() && shelf.gaps.front().width == m_page.width; }
    std::optional<Slot> takeFromEmptyShelf(int width, int height);
    void joinEmptyShelves();

    PixelSize m_page;
    std::vector<Shelf> m_shelves{{0, m_page.height, {{0, m_page.width}}}}; ///< top down; they cover the page
};

} // namespace engine
