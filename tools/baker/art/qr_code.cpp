/*
 * Encodes a text as a square grid of modules and paints the dark ones with cairo in a single
 * colour. The grid travels as a flat list of rows, and drawing recovers its side from the length.
 */
#include "baker/art/qr_code.h"

#include <cairo.h>
#include <qrencode.h>

#include <cmath>
#include <memory>

namespace baker {

std::vector<bool> qrModules(const std::string& text) {
    // Version 0 lets the library pick the smallest code that holds the text; it returns null when
    // none does.
    const std::unique_ptr<QRcode, void (*)(QRcode*)> code(QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_H),
                                                          QRcode_free);
    if (!code)
        fail("no QR code holds \"{}\"", text);
    const int side = code->width;
    std::vector<bool> dark(static_cast<std::size_t>(side) * side);
    // The library marks a dark module in the lowest bit of each byte.
    for (std::size_t module = 0; module < dark.size(); ++module)
        dark[module] = (code->data[module] & 1) != 0;
    return dark;
}

void drawQrCode(cairo_t* pen, const Scope& arguments, const Palette& palette) {
    const std::vector<bool> dark = qrModules(arguments.text("text"));
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(dark.size()))));
    const double width = arguments.number("w"), height = arguments.number("h");
    // The shorter side decides: 21 modules in 210 by 300 are 10 wide, and the translation below
    // leaves 45 free above and beneath.
    const double module = std::min(width, height) / side;
    const Rgba ink = palette.find(arguments.text("colour")).mid;

    cairo_save(pen);
    cairo_translate(pen, (width - module * side) / 2, (height - module * side) / 2);
    // Hard edges: a scanner reads the modules' borders.
    cairo_set_antialias(pen, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgba(pen, ink.red, ink.green, ink.blue, ink.alpha);
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            if (dark[static_cast<std::size_t>(row) * side + column])
                cairo_rectangle(pen, column * module, row * module, module, module);
    // All the modules form one path, filled at once.
    cairo_fill(pen);
    cairo_restore(pen);
}

} // namespace baker
