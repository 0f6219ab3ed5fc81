#pragma once

#include "base/time.h"

#include <optional>
#include <string_view>

namespace legacy {

/// A numbered emoticon of the older Slave table: frames named by the prefix, an underscore, the frame number from 1
/// and ".png", in the atlas map of `packFile`, shown one every `deltaTime` and run through `repeatTime` times.
struct EmoticonRow {
    std::string_view imgName;
    std::string_view packFile;
    base::Millis deltaTime;
    int repeatTime;
    int frames;

    base::Millis length() const { return deltaTime * frames * repeatTime; }
};

/// Emoticons 1 to 8; none for another number.
std::optional<EmoticonRow> emoticon(int number);

} // namespace legacy
