/*
 * Renders a score into samples at a common loudness. Each note is played through every chain of
 * its instrument by Player and added to the buffer. A loop has a fixed stereo buffer, left and
 * right alternating, in which sounds wrap around; an effect has a mono buffer that grows as
 * needed. The level is set only after everything is summed.
 */
#include "baker/sound/mixer.h"

#include "baker/expression.h"

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

// Decibels below full scale of a sound's loudest tenth of a second.
constexpr double kEffectLoudness = -19;
constexpr double kMusicLoudness = -21;
constexpr double kLoudnessWindow = 0.1;
constexpr double kHighestPeak = 0.7;
constexpr float kSilence = 3e-4F;

std::size_t framesIn(double seconds) {
    return std::size_t(std::lround(seconds * kSampleRate));
}

/// Asks sox once for each different sound.
class Player {
public:
    // The key is the chain after substitution, so notes of equal pitch and length share a sound.
    // The returned reference stays valid because a std::map does not move its elements.
    const Samples& play(const std::string& chain, const Note& note) {
        Scope scope;
        scope.set("f", note.frequency);
        scope.set("d", note.length);
        const std::string effects = substitute(chain, scope);
        if (!m_sounds.contains(effects))
            m_sounds[effects] = synthesise(effects);
        return m_sounds[effects];
    }

private:
    std::map<std::string, Samples> m_sounds;
};

// The squares of both sides add up to the squared gain, so panning keeps the power: the centre
// gives each side 0.707 of it. The buffer must hold at least one frame for the modulo.
void addToLoop(Samples& stereo, const Samples& sound, const Note& note) {
    const double left = note.gain * std::sqrt((1 - note.pan) / 2), right = note.gain * std::sqrt((1 + note.pan) / 2);
    std::size_t at = 2 * framesIn(note.start);
    for (const float sample : sound) {
        at %= stereo.size();
        stereo[at++] += float(sample * left);
        stereo[at++] += float(sample * right);
    }
}

void addToEffect(Samples& mono, const Samples& sound, const Note& note) {
    std::size_t at = framesIn(note.start);
    mono.resize(std::max(mono.size(), at + sound.size()));
    for (const float sample : sound)
        mono[at++] += float(sample * note.gain);
}

// Slides a window over the sound, adding the square that enters and subtracting the one that
// leaves. A target of -20 dB is an RMS of 0.1, so a loudest window of 0.2 is halved, unless the
// peak limit asks for less.
void setLoudness(Mix& mix, double decibels) {
    const std::size_t window = framesIn(kLoudnessWindow) * mix.channels;
    double energy = 0, loudest = 0, peak = 0;
    for (std::size_t at = 0; at < mix.samples.size(); ++at) {
        const double entering = mix.samples[at], leaving = at < window ? 0 : mix.samples[at - window];
        energy += entering * entering - leaving * leaving;
        loudest = std::max(loudest, energy);
        peak = std::max(peak, std::abs(entering));
    }
    if (peak == 0)
        fail("the sound is silent");
    const double gain =
        std::min(std::pow(10, decibels / 20) / std::sqrt(loudest / double(window)), kHighestPeak / peak);
    for (float& sample : mix.samples)
        sample = float(sample * gain);
}

} // namespace

Mix mix(const Score& score, const Instruments& instruments) {
    Mix result{Samples(score.loop ? 2 * std::max<std::size_t>(1, framesIn(score.length)) : 0), score.loop ? 2 : 1};
    Player player;
    for (const Note& note : score.notes)
        for (const std::string& chain : split(instruments.at(note.instrument), '|'))
            (score.loop ? addToLoop : addToEffect)(result.samples, player.play(chain, note), note);

    setLoudness(result, (score.loop ? kMusicLoudness : kEffectLoudness) + score.level);
    // Trimming follows the gain, since the threshold applies to final amplitudes. Loops keep their
    // exact length.
    while (!score.loop && result.samples.size() > 1 && std::abs(result.samples.back()) < kSilence)
        result.samples.pop_back();
    return result;
}

} // namespace baker
