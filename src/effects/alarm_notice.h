#pragma once

#include "core/callback.h"

#include <string_view>

/// One short message in a box in the middle of the screen. It belongs to no screen, and keeps no queue.
namespace effects::AlarmNotice {

struct Options {
    bool isTop = false; ///< higher up, clear of the middle of a table
    core::Millis time{2500};
    bool loading = false;              ///< dots count after the message
    core::Callback<void()> callBack{}; ///< only when the notice closes because its time is up
};

/// Replaces the notice on show. An empty text does nothing.
void play(std::string_view str, Options params = {});

void stop();

/// stop(), only while this very text is on show.
void stopShowing(std::string_view str);

/// Plays another text with the options of the notice on show. False, and nothing happens, without both.
bool updateTip(std::string_view tip);

} // namespace effects::AlarmNotice
