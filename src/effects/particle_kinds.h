#pragma once

#include "effects/particle_system.h"

namespace effects {

/// What every kind shares: a life that falls by `fade` a tick, and a tick counter up to the nominal count.
class ParticleLife : public ParticleBase {
protected:
    /// Starts the life; a kind that has its own copy of the options turns half of its particles the other way.
    void begin(ParticleNode& emitter, float life, float fade, bool ownCopy = false);
    /// Counts a tick and spends the life; false once the particle has died.
    bool age();
    void die();

    float share() const { return m_nominal > 0 ? static_cast<float>(m_tick) / static_cast<float>(m_nominal) : 1; }

    ParticleOptions m_options;
    float m_life = 0;
    float m_fade = 1;
    int m_tick = 0;
    int m_nominal = 1;
};

/// Rising bubbles that may shrink to nothing.
class ParticleBubble : public ParticleLife {
public:
    void init(int slot, ParticleNode& emitter, int step) override;
    void update() override;

private:
    float m_rise = 0;
    float m_startScale = 1;
};

/// A burst from the origin that grows as it flies.
class ParticleFireWork : public ParticleLife {
public:
    void init(int slot, ParticleNode& emitter, int step) override;
    void update() override;

private:
    core::Vec2 m_velocity{};
};

/// A ring along the border of the area, each particle in its place, turning.
class ParticleFlower : public ParticleLife {
public:
    void init(int slot, ParticleNode& emitter, int step) override;
    void update() override;
};

/// A particle that falls and sways, its sideways speed kept within ±`limit` by turning its acceleration round. Its
/// speeds are screen pixels a tick: on a sharper screen it drifts fewer design units.
class ParticleDrift : public ParticleLife {
public:
    void update() override;

protected:
    ParticleDrift(float limit, float turn, std::optional<float> slowestFall)
        : m_limit(limit), m_turn(turn), m_slowestFall(slowestFall) {}

    core::Vec2 m_velocity{};
    core::Vec2 m_acceleration{};

private:
    float m_limit;
    float m_turn;
    std::optional<float> m_slowestFall;
};

/// Leaves that sway as they fall.
class ParticleLeaf : public ParticleDrift {
public:
    ParticleLeaf() : ParticleDrift(5, 0.3f, 2.2f) {}

    void init(int slot, ParticleNode& emitter, int step) override;
};

/// A coin that falls from above the screen, bounces once on the bottom edge and drops away.
class ParticleMoney : public ParticleLife {
public:
    void init(int slot, ParticleNode& emitter, int step) override;
    void update() override;

    float fallingSpeed() const { return m_vy; }

private:
    float m_vy = 0;
    float m_gravity = 0;
    float m_bottom = 0;
    bool m_canBounce = true;
    float m_frameCounter = 1;
};

/// Rays that leave the origin at fixed angles.
class ParticleRadialLine : public ParticleLife {
public:
    void init(int slot, ParticleNode& emitter, int step) override;
    void update() override;

private:
    core::Vec2 m_velocity{};
};

/// Coloured drops that drift as they fall.
class ParticleRain : public ParticleDrift {
public:
    ParticleRain() : ParticleDrift(2, 0.1f, std::nullopt) {}

    void init(int slot, ParticleNode& emitter, int step) override;
};

/// Flakes that fall slowly and sway.
class ParticleSnow : public ParticleDrift {
public:
    ParticleSnow() : ParticleDrift(5, 0.3f, 2.2f) {}

    void init(int slot, ParticleNode& emitter, int step) override;
};

} // namespace effects
