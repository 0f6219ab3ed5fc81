#pragma once

#include "baker/art/canvas.h"
#include "baker/art/layer.h"
#include "baker/art/palette.h"

#include <vector>

namespace baker {

/// The dark modules of a QR code of `text`, row by row, with the strongest error correction, so that a picture laid
/// over its middle still scans. Its side is the square root of the size.
std::vector<bool> qrModules(const std::string& text);

/// The layer `qr text colour`: the code's modules in the largest square of `w` by `h`, centred, on nothing; the
/// quiet zone around them is the layer's padding.
void drawQrCode(cairo_t* pen, const Scope& arguments, const Palette& palette);

} // namespace baker
