#pragma once

#include "baker/job.h"
#include "baker/sound/mixer.h"

namespace baker {

/// All recipe files (`*.sound`), read but not played. An instrument of one file serves all of them.
class SoundBook {
public:
    explicit SoundBook(const std::vector<SourceFile>& files);

    std::vector<Job> jobs() const;

private:
    struct Sound {
        std::string name;
        std::string recipe;
        std::string origin;
        std::string package;
    };

    void read(const SourceLine& line, const std::string& package);
    Job jobOf(const Sound& sound) const;

    Instruments m_instruments;
    std::vector<Sound> m_sounds;
};

} // namespace baker
