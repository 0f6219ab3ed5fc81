/*
 * Divides a page into shelves and each shelf into gaps from which slots are cut. A request first
 * tries shelves of a similar height, then splits an empty one. Returned slots merge with
 * neighbouring gaps, and adjacent empty shelves merge again, so the space can serve other heights.
 */
#include "engine/gl/shelf_packer.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kHeightStep = 8;

} // namespace

std::optional<ShelfPacker::Slot> ShelfPacker::Shelf::take(int width) {
    const auto gap = std::find_if(gaps.begin(), gaps.end(), [width](const Gap& each) { return each.width >= width; });
    if (gap == gaps.end())
        return std::nullopt;
    const Slot slot{gap->x, y, width};
    *gap = {gap->x + width, gap->width - width};
    if (gap->width == 0)
        gaps.erase(gap);
    return slot;
}

std::optional<ShelfPacker::Slot> ShelfPacker::take(PixelSize size) {
    // A height of 30 rounds up to 32, and shelves from 32 to 42 high are then accepted.
    const int height = (size.height + kHeightStep - 1) / kHeightStep * kHeightStep;
    for (Shelf& shelf : m_shelves)
        if (shelf.height >= height && shelf.height <= height + height / 3)
            if (const auto slot = shelf.take(size.width))
                return slot;
    return takeFromEmptyShelf(size.width, height);
}

std::optional<ShelfPacker::Slot> ShelfPacker::takeFromEmptyShelf(int width, int height) {
    // Strictly higher, so that the part left below the split has some height.
    const auto shelf = std::find_if(m_shelves.begin(), m_shelves.end(),
                                    [&](const Shelf& each) { return isEmpty(each) && each.height > height; });
    if (shelf == m_shelves.end() || width > m_page.width)
        return std::nullopt;
    Shelf top{shelf->y, height, shelf->gaps};
    shelf->y += height;
    shelf->height -= height;
    return m_shelves.insert(shelf, std::move(top))->take(width);
}

void ShelfPacker::giveBack(const Slot& slot) {
    // Shelves are split or joined only while empty, so the `y` of one with a slot out still
    // identifies it.
    auto& gaps = std::find_if(m_shelves.begin(), m_shelves.end(), [&](auto& each) { return each.y == slot.y; })->gaps;
    auto gap = std::find_if(gaps.begin(), gaps.end(), [&](const Gap& each) { return each.x > slot.x; });
    gap = gaps.insert(gap, {slot.x, slot.width});
    if (gap != gaps.begin() && gap[-1].x + gap[-1].width == gap->x)
        --gap;
    // Giving back 10 to 30 between gaps 0 to 10 and 30 to 100 leaves one gap, 0 to 100.
    while (gap + 1 != gaps.end() && gap->x + gap->width == gap[1].x) {
        gap->width += gap[1].width;
        gaps.erase(gap + 1);
    }
    joinEmptyShelves();
}

void ShelfPacker::joinEmptyShelves() {
    for (auto shelf = m_shelves.begin(); shelf + 1 != m_shelves.end();) {
        if (isEmpty(*shelf) && isEmpty(shelf[1])) {
            shelf->height += shelf[1].height;
            m_shelves.erase(shelf + 1);
        } else {
            ++shelf;
        }
    }
}

} // namespace engine
