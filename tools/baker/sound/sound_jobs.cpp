/*
 * Turns recipe files into jobs. The constructor reads every file before jobs looks up an
 * instrument, so one may be defined after its use or in another file. jobOf then computes the
 * digest and packs the score and its instruments into a function that does the playing later.
 */
#include "baker/sound/sound_jobs.h"

#include "baker/series.h"

namespace baker {
namespace {

// Raise this when a change to the score or the mixer alters sounds whose recipes stay the same.
constexpr int kMixerRevision = 1;

} // namespace

SoundBook::SoundBook(const std::vector<SourceFile>& files) {
    for (const SourceFile& file : files) {
        if (file.path.extension() != ".sound")
            fail("{} is not a recipe file (.sound)", file.path.string());
        for (const SourceLine& line : readLines(file.path))
            within(line.origin, [&] { read(line, file.package); });
    }
}

std::vector<Job> SoundBook::jobs() const {
    std::vector<Job> jobs;
    jobs.reserve(m_sounds.size());
    for (const Sound& sound : m_sounds)
        jobs.push_back(within(sound.origin, [&] { return jobOf(sound); }));
    return jobs;
}

void SoundBook::read(const SourceLine& line, const std::string& package) {
    std::string_view rest = line.text;
    // takeWord shortens rest only, so line.text still holds the whole entry for expandSeries.
    if (takeWord(rest) != "instrument") {
        for (const Member& member : expandSeries(line.text))
            m_sounds.push_back({member.name, member.recipe, line.origin, package});
        return;
    }
    const std::string name = takeWord(rest);
    // emplace keeps an existing entry and reports false, which catches duplicates across files
    // too.
    if (!m_instruments.emplace(name, rest).second)
        fail("the instrument {} is defined twice", name);
}

Job SoundBook::jobOf(const Sound& sound) const {
    const Score score = parseScore(sound.recipe);
    Instruments used;
    std::string sources = fmt::format("{} {}", kMixerRevision, sound.recipe);
    for (const Note& note : score.notes) {
        const auto instrument = m_instruments.find(note.instrument);
        if (instrument == m_instruments.end())
            fail("no instrument \"{}\"", note.instrument);
        // Only instruments that the score uses enter the digest, each once, so editing another one
        // leaves this sound current.
        if (used.insert(*instrument).second)
            sources += instrument->second;
    }

    const std::vector outputs{fmt::format("audio/ogg/{}.ogg", sound.name), fmt::format("audio/mp3/{}.mp3", sound.name)};
    // Everything is captured by copy, so the job does not depend on the book or the sound. Errors
    // while playing need the origin again, as the wrapping in jobs has ended by then.
    return {sound.origin, sound.package, digestOf(sources), outputs, [=, origin = sound.origin](const Path& data) {
                within(origin, [&] {
                    const Mix played = mix(score, used);
                    encode(played.samples, played.channels, {data / outputs[0], data / outputs[1]});
                });
            }};
}

} // namespace baker
