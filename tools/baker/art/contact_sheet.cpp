/*
 * Paints a set of pictures with their labels and lays them out on one image. Painting runs in
 * parallel and fills one cell per picture. Layout follows once the cells are painted, because a
 * cell's place depends on the sizes of those before it. The canvas comes after that, since the
 * layout yields its height.
 */
#include "baker/art/contact_sheet.h"

#include "baker/art/effects.h"

#include <cairo.h>

#include <algorithm>

namespace baker {
namespace {

constexpr int kSheetWidth = 1320;
constexpr int kGap = 10;
constexpr int kLabelHeight = 16;
constexpr int kNarrowestLabel = 44;
constexpr Rgba kGround{0.16, 0.10, 0.26, 1};
constexpr Rgba kPlate{0.21, 0.14, 0.33, 1};

struct Cell {
    Canvas picture;
    Canvas label;
    int x = 0;
    int y = 0;

    int width() const { return std::max({picture.width(), label.width(), kNarrowestLabel}); }
};

Cell paintCell(const Picture& picture) {
    const std::string label =
        fmt::format("*x{} text \"{}\" #c9bde0 11 face=plain", kLabelHeight, Path(picture.name).stem().string());
    return {picture.paint().halved(), paintRecipe(label, *picture.library).halved()};
}

/// Gives the cells their places and returns the height of the sheet.
int arrange(std::vector<Cell>& cells) {
    int x = kGap, y = kGap, bottom = 0;
    for (Cell& cell : cells) {
        // With cells 600 wide, x is 10, then 620, then 1230, so the third starts a new row.
        // Without the first test an overwide first cell would move to y 0 and lose its top gap, as
        // bottom is still 0.
        if (x > kGap && x + cell.width() > kSheetWidth) {
            x = kGap;
            y = bottom;
        }
        cell.x = x;
        cell.y = y;
        x += cell.width() + kGap;
        bottom = std::max(bottom, y + cell.picture.height() + kLabelHeight + kGap);
    }
    return bottom;
}

void draw(cairo_t* pen, const Cell& cell) {
    setSource(pen, kPlate);
    cairo_rectangle(pen, cell.x, cell.y, cell.picture.width(), cell.picture.height());
    cairo_fill(pen);
    cairo_set_source_surface(pen, cell.picture.surface(), cell.x, cell.y);
    cairo_paint(pen);
    cairo_set_source_surface(pen, cell.label.surface(), cell.x, cell.y + cell.picture.height());
    cairo_paint(pen);
}

} // namespace

Canvas drawContactSheet(const std::vector<const Picture*>& pictures) {
    std::vector<Cell> cells(pictures.size());
    // The vector has its full size before the work starts and a call writes just its own index, so
    // the calls need no lock.
    const auto paint = [&](std::size_t index) { cells[index] = paintCell(*pictures[index]); };
    for (const std::string& error : runInParallel(cells.size(), paint))
        if (!error.empty())
            throw BakeError(error);

    Canvas sheet(kSheetWidth, arrange(cells));
    setSource(sheet.pen(), kGround);
    cairo_paint(sheet.pen());
    for (const Cell& cell : cells)
        draw(sheet.pen(), cell);
    return sheet;
}

} // namespace baker
