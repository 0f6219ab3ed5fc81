#pragma once

#include "baker/source.h"

namespace baker {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

/// The mono sound that a chain of sox effects, starting with `synth`, makes from nothing.
Samples synthesise(std::string_view effects);

/// Writes interleaved samples to each file, in the format that its extension names.
void encode(const Samples& samples, int channels, const std::vector<Path>& files);

} // namespace baker
