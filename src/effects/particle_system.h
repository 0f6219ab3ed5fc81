#pragma once

#include "core/drawing_custom.h"
#include "core/image_source.h"
#include "ui/node.h"

#include <map>
#include <memory>
#include <variant>

namespace effects {

/// The emitter keeps spawning.
inline constexpr int kParticleTypeForever = 1;
/// The emitter is born full and paused; once resumed it spawns its batch once more and stops.
inline constexpr int kParticleTypeBlast = 2;

/// The options of a kind. Measures are design units from the emitter's top left corner.
struct ParticleOptions {
    float h = 0;
    float w = 0;
    std::optional<float> rotation{}; ///< degrees a tick, or a starting turn
    std::optional<float> scale{};
    int maxIndex = 0; ///< frames "1.png" to this of a map
    std::optional<float> liveTime{};
    float r = 0;            ///< how far rays travel
    bool scaleFlag = false; ///< bubbles shrink as they rise
};

class ParticleNode;

/// One particle: how it is born and moves is its kind's. The emitter reads the fields below.
class ParticleBase {
public:
    virtual ~ParticleBase() = default;

    /// `slot` is the particle's place in the mesh, from 0; `step` the manager's tick count.
    virtual void init(int slot, ParticleNode& emitter, int step) = 0;
    virtual void update() = 0;

    bool active = false;
    float x = 0;
    float y = 0;
    float scale = 0; ///< 0 draws nothing
    std::optional<float> rotation{};
    int frame = 1; ///< of a map's numbered frames
};

using ParticleKind = std::unique_ptr<ParticleBase> (*)();

template <class Kind>
std::unique_ptr<ParticleBase> makeParticle() {
    return std::make_unique<Kind>();
}

/// A plain image, one atlas frame, or a map whose frames are "1.png", "2.png", ...
using ParticleTexture = std::variant<std::string, core::ImageSource, const core::AtlasMap*>;

/// An emitter: all its particles are quads of one mesh, whose slots are reused and never shrink.
class ParticleNode : public ui::Node {
public:
    ParticleNode(int index, const ParticleTexture& file, ParticleKind particle, core::Vec2 origin, bool color,
                 int parType, float maxNum, ParticleOptions moredata);

    void stop() { m_isStoped = true; }
    void start() { m_isStoped = false; }
    void pause() { m_isPaused = true; }
    void resume() { m_isPaused = false; }
    bool isStopped() const { return m_isStoped; }
    bool isPaused() const { return m_isPaused; }

    /// Brings a particle to life in the first free slot, or in a new one.
    void generate(int step);

    /// Moves the live particles and writes their quads; spawns on a spawning tick.
    void update(int step, bool spawning);

    int index() const { return m_index; }
    const ParticleOptions& options() const { return m_options; }
    core::Vec2 origin() const { return m_origin; }
    float maxNum() const { return m_maxNum; }
    core::Size texSize() const { return m_texSize; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    int activeCount() const;
    const core::DrawingCustom& drawing() const { return m_mesh; }

    /// Only with colours.
    void setSlotColor(int slot, engine::Tint tint);

protected:
    void dtor() override;

private:
    void writeQuad(int slot, const ParticleBase& particle);

    int m_index;
    ParticleKind m_kind;
    core::Vec2 m_origin;
    bool m_color;
    bool m_blast;
    float m_maxNum;
    ParticleOptions m_options;
    std::vector<std::unique_ptr<ParticleBase>> m_particles;
    std::vector<std::array<core::Vec2, 4>> m_frameCoords; ///< the first is that of every new slot
    core::Size m_texSize;
    bool m_isStoped = true;
    bool m_isPaused = false;
    core::DrawingCustom& m_mesh;
};

/// Runs one tick a frame for every emitter. There is one for each run of the kernel, made on first use.
class ParticleSystem : public ui::Node {
public:
    static constexpr std::string_view kName = "ParticleSystem";

    static ParticleSystem& getInstance();

    ParticleSystem();

    /// Nothing without a texture or a kind. The caller attaches the emitter to a parent.
    core::Owned<ParticleNode> create(const ParticleTexture& file, ParticleKind particle, core::Vec2 origin = {},
                                     bool color = false, int parType = kParticleTypeForever, float maxNum = 40,
                                     ParticleOptions moredata = {});

    void stopAll() { m_isStoped = true; }
    void startAll() { m_isStoped = false; }
    void pauseAll() { m_isPaused = true; }
    void resumeAll() { m_isPaused = false; }

    void remove(int index) { m_pars.erase(index); }
    int emitterCount() const { return static_cast<int>(m_pars.size()); }

protected:
    void dtor() override;

private:
    void update();

    std::map<int, core::Weak<ParticleNode>> m_pars;
    int m_tick = 0;
    int m_step = 0;
    bool m_isStoped = false;
    bool m_isPaused = false;
    core::Timer m_anim;
};

} // namespace effects
