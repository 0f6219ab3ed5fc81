#pragma once

#include <pango/pango.h>

namespace engine {

/// Forbids line breaks inside the words that the Thai dictionary splits although a reader sees one word, such as
/// "โพดำ", which it would break into "โพ" and "ดำ". Call it after the layout's text and attributes are set.
void keepWordsWhole(PangoLayout* layout);

} // namespace engine
