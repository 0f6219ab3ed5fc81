#pragma once

#include "baker/source.h"

namespace baker {

struct Note {
    std::string instrument;
    double start = 0; ///< seconds
    double length = 0;
    double frequency = 0;
    double gain = 1;
    double pan = 0; ///< -1 left to 1 right; only music is in stereo
};

struct Score {
    std::vector<Note> notes;
    double length = 0; ///< of the longest track
    double level = 0;  ///< decibels above the common loudness
    bool loop = false;
};

/// Reads a recipe: `[loop] [level=dB] [step=ms] track | track ...`. A track is an instrument, its steps and the options
/// `gain=dB at=ms pan= times= shift=semitones step=ms`. A step is `C5`, `C4+E4`, a hit `x`, a rest `.`, a hold `-`, or
/// a "quoted phrase", which becomes a little tune of its own with a note for each syllable.
Score parseScore(std::string_view recipe);

} // namespace baker
