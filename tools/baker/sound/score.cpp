/*
 * Turns a recipe into notes timed in seconds. parseScore first sorts the words into score
 * settings, track options, instruments and steps. Only when all are read does addTrack lay out
 * each track, so an option written after the steps still applies to the whole track.
 */
#include "baker/sound/score.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace baker {
namespace {

constexpr int kConcertPitch = 69; // A4, as a MIDI key
constexpr int kSpeakingPitch = 60;
constexpr double kDefaultStepMillis = 100;

using Chord = std::vector<double>;

struct Step {
    Chord keys; ///< none for a rest
    int beats = 1;
};

struct Track {
    std::string instrument;
    std::vector<Step> steps;
    // These defaults are also the list of known options: setOption refuses a key that is missing
    // here.
    std::map<std::string, double> options{{"gain", 0},  {"at", 0},    {"pan", 0},
                                          {"times", 1}, {"shift", 0}, {"step", kDefaultStepMillis}};
};

double keyOf(const std::string& note) {
    if (note == "x")
        return kConcertPitch;
    // A letter's position is its distance from C in semitones, with blanks for the black keys. A4
    // is 12 * (4 + 1) + 9 = 69, and C#5 is 12 * 6 + 0 + 1 = 73.
    constexpr std::string_view kScale = "C D EF G A B";
    const auto letter = note.size() < 2 ? std::string_view::npos : kScale.find(note[0]);
    if (letter == std::string_view::npos)
        fail("\"{}\" is not a note", note);
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    return 12 * (toNumber(note.substr(accidental == 0 ? 1 : 2)) + 1) + double(letter) + accidental;
}

/// About three letters make a syllable. The same words always give the same tune, and it ends on a held note.
std::vector<Step> tuneOf(const std::string& phrase) {
    constexpr int kPentatonic[] = {-3, 0, 2, 4, 7};
    const std::string digest = digestOf(phrase);
    // Counts characters rather than bytes. The upper bound of 8 means that at most 16 digits of
    // the digest are used.
    const long syllables = std::clamp(g_utf8_strlen(phrase.c_str(), -1) / 3, 2L, 8L);
    std::vector<Step> steps;
    for (long index = 0; index < syllables; ++index) {
        // Two hexadecimal digits decide a note: "08" is 8, so 8 % 5 picks the offset 4, for key
        // 64, and 8 % 4 = 0 makes it two beats long.
        const int choice = std::stoi(digest.substr(2 * index, 2), nullptr, 16);
        const bool isLong = index == syllables - 1 || choice % 4 == 0;
        steps.push_back({{double(kSpeakingPitch + kPentatonic[choice % std::size(kPentatonic)])}, isLong ? 2 : 1});
    }
    return steps;
}

void addSteps(std::vector<Step>& steps, const Word& word) {
    if (word.quoted) {
        // A hold lengthens whatever came before, even a rest. Without a step before it, it is read
        // as a note and keyOf refuses it.
        std::ranges::copy(tuneOf(word.value), std::back_inserter(steps));
    } else if (word.is("-") && !steps.empty()) {
        ++steps.back().beats;
    } else {
        steps.emplace_back();
        if (!word.is("."))
            for (const std::string& note : split(word.value, '+'))
                steps.back().keys.push_back(keyOf(note));
    }
}

void setOption(Track& track, const Word& word) {
    if (!track.options.contains(word.key))
        fail("no option {}", word.key);
    track.options[word.key] = toNumber(word.value);
}

void addTrack(Score& score, const Track& track) {
    if (track.steps.empty())
        fail("a track needs an instrument and at least one step");
    const auto& options = track.options;
    double time = options.at("at") / 1000;
    for (int round = 0; round < options.at("times"); ++round) {
        for (const Step& step : track.steps) {
            // Steps last whole beats of the step option, given in milliseconds: two beats at 100
            // take 0.2 seconds.
            const double length = step.beats * options.at("step") / 1000;
            // All keys of a chord start together. Twelve keys double the frequency, so key 81
            // sounds at 880 Hz.
            for (const double key : step.keys)
                score.notes.push_back({track.instrument, time, length,
                                       440 * std::exp2((key + options.at("shift") - kConcertPitch) / 12),
                                       std::pow(10, options.at("gain") / 20), options.at("pan")});
            time += length;
        }
    }
    // In a loop, a late start shifts the track without making the loop longer: 2 seconds of steps
    // with at=500 still count as 2, and the mixer wraps the overhang.
    score.length = std::max(score.length, time - (score.loop ? options.at("at") / 1000 : 0));
}

} // namespace

Score parseScore(std::string_view recipe) {
    Score score;
    Track common; // options before the first instrument hold for every track
    std::vector<Track> tracks;
    // True at first and after each bar, so the next plain word names an instrument. Any step
    // therefore finds a track to join.
    bool wantsInstrument = true;
    for (const Word& word : splitWords(recipe)) {
        if (word.is("loop"))
            score.loop = true;
        else if (word.key == "level")
            score.level = toNumber(word.value);
        else if (!word.key.empty())
            setOption(tracks.empty() ? common : tracks.back(), word);
        else if (word.is("|"))
            wantsInstrument = true;
        else if (std::exchange(wantsInstrument, false))
            tracks.push_back({word.value, {}, common.options});
        else
            addSteps(tracks.back().steps, word);
    }
    for (const Track& track : tracks)
        addTrack(score, track);
    // Rests alone make a valid track but leave nothing to play.
    if (score.notes.empty())
        fail("the recipe has no note");
    return score;
}

} // namespace baker
