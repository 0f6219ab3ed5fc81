#pragma once

#include "hall/shell/window_tags.h"

#include <string_view>

namespace hall {

/// How the window manager treats the popup of one tag.
struct WindowConfig {
    std::string_view layout;
    int zOrder = 0;
    bool bgTouchHide = false;  ///< a touch on the shade closes it
    bool backHide = true;      ///< the back key closes it
    bool autoRemove = true;    ///< destroyed once hidden, instead of kept for the next opening
    bool stateRemove = true;   ///< destroyed when the screen changes
    std::string_view folder{}; ///< of the layout, such as "view/dummy/"; the hall's when empty
};

/// Null for a tag that is not the hall's.
const WindowConfig* hallWindowConfig(AnyTag tag);

} // namespace hall
