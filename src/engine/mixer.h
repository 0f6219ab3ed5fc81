#pragma once

#include <array>
#include <memory>
#include <string>

namespace engine {

/// The sound card. Files are full paths; one that cannot be decoded is logged and stays silent.
class Mixer {
public:
    /// Null when there is no device.
    static std::unique_ptr<Mixer> open();

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    void loadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loop);
    void stopMusic(bool unload);
    void setMusicPaused(bool paused);
    bool musicEnded() const;
    void setVolumes(float music, float effects);

    void loadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    void playEffect(const std::string& file, bool loop, int id);
    void stopEffect(int id);
    void stopAllEffects();

private:
    static constexpr int kChannels = 32;

    struct Sounds;

    Mixer();

    std::unique_ptr<Sounds> m_sounds;
    std::array<int, kChannels> m_effectOnChannel{};
};

} // namespace engine
