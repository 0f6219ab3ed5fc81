#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Paths;
class Mixer;

/// One music track and any number of effects, by file name under the audio search paths. Without a sound card
/// everything answers as usual, in silence.
class Audio {
public:
    /// Names a playing effect. 0 names none.
    using EffectId = int;

    static constexpr float kMaxVolume = 1;

    enum class Output {
        Device,
        Recorded, ///< no device is opened, and `played` is kept
    };

    Audio(const Paths& paths, Output output);
    ~Audio();

    void preloadMusic(std::string_view file);
    void playMusic(std::string_view file, bool loop = false);
    void stopMusic(bool unload = false);
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;
    float getMusicVolume() const { return m_musicVolume; }
    void setMusicVolume(float volume);

    void preloadEffect(std::string_view file);
    void unloadEffect(std::string_view file);
    EffectId playEffect(std::string_view file, bool loop = false);
    void stopEffect(EffectId id);
    void stopAllEffects();
    float getEffectVolume() const { return m_effectVolume; }
    void setEffectVolume(float volume);

    /// The track that is playing or paused; empty when there is none.
    const std::string& music() const { return m_music; }

    /// With `Output::Recorded`: the latest files asked to play, music and effects, oldest first.
    const std::vector<std::string>& played() const { return m_played; }
    void forgetPlayed() { m_played.clear(); }

    /// Every file that was asked for and not found.
    const std::set<std::string>& missing() const { return m_missing; }

private:
    std::string locate(std::string_view file);
    void record(std::string_view file);
    Mixer* mixer();

    const Paths& m_paths;
    Output m_output;
    std::unique_ptr<Mixer> m_mixer;
    bool m_deviceTried = false;
    std::string m_music;
    bool m_musicPaused = false;
    float m_musicVolume = kMaxVolume;
    float m_effectVolume = kMaxVolume;
    EffectId m_lastEffect = 0;
    std::vector<std::string> m_played;
    std::set<std::string> m_missing;
};

} // namespace engine
