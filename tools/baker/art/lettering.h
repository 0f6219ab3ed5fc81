#pragma once

#include "baker/art/canvas.h"
#include "baker/art/layer.h"
#include "baker/art/palette.h"

namespace baker {

/// A layer that is drawn by code rather than a template: from a font (`text`, `icon`, `emoji`), or a QR code (`qr`).
struct Lettering {
    std::vector<Parameter> parameters;
    /// Draws into the box of `w` by `h` at the pen's origin.
    void (*draw)(cairo_t* pen, const Scope& arguments, const Palette& palette);
};

std::optional<Lettering> findLettering(std::string_view name);

} // namespace baker
