#pragma once

#include "baker/sound/score.h"
#include "baker/sound/sox.h"

#include <map>

namespace baker {

/// Name to sox effect chains, separated by `|` and summed. `{f}` is the note's frequency and `{d}` its seconds.
using Instruments = std::map<std::string, std::string>;

struct Mix {
    Samples samples;
    int channels = 1;
};

/// Plays a score at the common loudness. What rings past the end of a loop sounds at its start, so the loop joins.
Mix mix(const Score& score, const Instruments& instruments);

} // namespace baker
