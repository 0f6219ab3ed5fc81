/*
 * Gives each particle kind its birth and its motion. The emitter calls init() when a slot comes to
 * life; the kind starts its life through begin() and then sets its place and motion. From then on
 * update() moves it and spends its life once a tick, and the emitter draws from the position,
 * scale, rotation and frame it leaves. Particle objects are used again after death, so init() must
 * set anew whatever the last life changed.
 */
#include "effects/particle_kinds.h"

#include "base/random.h"
#include "core/display.h"
#include "core/runtime.h"
#include "engine/engine.h"

#include <cmath>
#include <numbers>

namespace effects {

// Measures are design units, as the options are. The drifters' speeds, the coins' gravity and a few fixed offsets are
// screen pixels, and pixels() turns them into design units.

namespace {

base::Random& random() {
    return core::runtime().engine().random();
}

float rand01() {
    return static_cast<float>(random().real());
}

/// A whole number from 1 to n.
float R(float n) {
    // The bound loses its fraction and is raised to at least 1, so an option left at 0 gives 1 and
    // not an upside-down range: R(7.8) draws from 1 to 7, R(0) from 1 to 1.
    return static_cast<float>(random().between(1, std::max(1, static_cast<int>(n))));
}

float randomSign(float value) {
    return random().chance(0.5) ? value : -value;
}

/// Design units of so many screen pixels.
float pixels(float count) {
    return count / core::display().layoutScale;
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

} // namespace

// Call it first in init(): it clears the rotation and frame of the last life, so values set
// earlier would be lost. The options are copied, so turning the rotation round touches this
// particle alone. The nominal count is at least 1, which keeps the kinds' divisions by it finite.
void ParticleLife::begin(ParticleNode& emitter, float life, float fade, bool ownCopy) {
    m_options = emitter.options();
    if (ownCopy && m_options.rotation && random().chance(0.5))
        m_options.rotation = -*m_options.rotation;
    m_life = life;
    m_fade = fade;
    m_tick = 0;
    m_nominal = std::max(1, static_cast<int>(std::ceil(life / fade)));
    active = true;
    rotation.reset();
    frame = 1;
}

bool ParticleLife::age() {
    m_tick = std::min(m_tick + 1, m_nominal);
    m_life -= m_fade;
    // A life of exactly 0 still counts as alive. With life 4 and fade 0.125 the nominal count is
    // 32; tick 32 leaves 0, and tick 33 kills. The cap on the tick counter holds share() at 1
    // meanwhile.
    if (m_life < 0) {
        die();
        return false;
    }
    return true;
}

// The emitter writes the quad once more after the update that ends here, and then skips the slot.
// Scale 0 folds that last quad to a point; otherwise the picture would stay in the mesh.
void ParticleLife::die() {
    active = false;
    scale = 0;
}

void ParticleBubble::init(int, ParticleNode& emitter, int) {
    begin(emitter, emitter.options().liveTime.value_or(8), 0.05f + 0.1f * rand01());
    x = R(m_options.w);
    y = 3 * m_options.h / 4 + R(m_options.h / 4);
    // Spreads a climb of half the area's height over the nominal ticks: with h 400 and 80 ticks it
    // is 2.5 a tick, 200 in all.
    m_rise = m_options.h / (2 * static_cast<float>(m_nominal));
    m_startScale = 0.5f + rand01() / 2;
    scale = m_options.scaleFlag ? m_startScale : m_options.scale.value_or(1);
}

void ParticleBubble::update() {
    y -= m_rise;
    // Setting the scale after death would undo the 0 from die().
    if (!age())
        return;
    scale = m_options.scaleFlag ? m_startScale * (1 - share()) : m_options.scale.value_or(1);
}

void ParticleFireWork::init(int, ParticleNode& emitter, int) {
    begin(emitter, emitter.options().liveTime.value_or(4), 0.05f + 0.1f * rand01());
    x = emitter.origin().x;
    y = emitter.origin().y;
    const auto nominal = static_cast<float>(m_nominal);
    m_velocity = {randomSign(R(m_options.w) / nominal), randomSign(R(m_options.h) / nominal)};
    scale = 0;
}

void ParticleFireWork::update() {
    x += m_velocity.x;
    y += m_velocity.y;
    if (age())
        scale = share();
}

void ParticleFlower::init(int slot, ParticleNode& emitter, int) {
    begin(emitter, emitter.options().liveTime.value_or(4), 0.05f + 0.1f * rand01());
    // The slot's share of the emitter's number picks the edge: left, top, right, then bottom. With
    // 40 particles slot 5 gives 0.125, halfway down the left edge, and slot 25 gives 0.625,
    // halfway down the right.
    float p = static_cast<float>(slot) / emitter.maxNum();
    if (p > 1)
        p -= 1;
    const float w = m_options.w, h = m_options.h;
    if (p < 0.25f)
        x = 0, y = 4 * p * h;
    else if (p < 0.5f)
        x = 4 * (p - 0.25f) * w, y = 0;
    else if (p < 0.75f)
        x = w, y = 4 * (p - 0.5f) * h;
    else
        x = 4 * (p - 0.75f) * w, y = h;
    scale = std::max(0.2f, rand01());
    rotation = 0;
}

void ParticleFlower::update() {
    if (age())
        rotation = rotation.value_or(0) + m_options.rotation.value_or(0);
}

void ParticleDrift::update() {
    x += pixels(m_velocity.x);
    y += pixels(m_velocity.y);
    m_velocity += m_acceleration;
    // Past the limit the speed is not cut; the acceleration is set to pull back and stays so until
    // the other limit is passed. With limit 5 and turn 0.3, a speed of 5.1 falls to 4.8 on the
    // next tick.
    if (m_velocity.x > m_limit)
        m_acceleration.x = -m_turn;
    else if (m_velocity.x < -m_limit)
        m_acceleration.x = m_turn;
    if (m_slowestFall)
        m_velocity.y = std::max(m_velocity.y, *m_slowestFall);
    if (age())
        rotation = rotation.value_or(0) + m_options.rotation.value_or(0);
}

void ParticleLeaf::init(int, ParticleNode& emitter, int) {
    begin(emitter, emitter.options().liveTime.value_or(8), 0.05f + rand01() / 100, true);
    x = R(m_options.w);
    y = -R(m_options.h);
    m_velocity = {randomSign(rand01()), 4.5f};
    m_acceleration = {randomSign(0.2f * rand01()), -0.05f * rand01()};
    scale = m_options.scale.value_or(1);
    // Read from the emitter, not from the own copy, whose sign begin() may have turned: the
    // starting angle is the same for all leaves, only the turning differs.
    rotation = emitter.options().rotation.value_or(0);
}

void ParticleMoney::init(int, ParticleNode& emitter, int) {
    begin(emitter, emitter.options().liveTime.value_or(8), 0.05f + rand01() / 100, true);
    m_vy = R(17) + 21;
    m_gravity = pixels(0.2f);
    m_bottom = core::display().height;
    x = R(m_options.w);
    y = -R(1.5f * m_options.h);
    scale = m_options.scale ? *m_options.scale : (R(70) + 30) / 50;
    m_canBounce = true;
    rotation = R(3);
    if (m_options.maxIndex > 0) {
        frame = 1 + random().between(1, 1000023) % m_options.maxIndex;
        m_frameCounter = static_cast<float>(frame);
    }
}

void ParticleMoney::update() {
    m_tick = std::min(m_tick + 1, m_nominal);
    y += m_vy;
    m_vy += m_gravity;
    if (y >= m_bottom && m_canBounce) {
        m_vy = -m_vy / 2;
        m_gravity = pixels(0.8f);
        m_canBounce = false;
    }
    if (const int frames = m_options.maxIndex; frames > 0) {
        // A frame lasts about five ticks. The counter runs on past the last frame number so that
        // this frame gets its full time: with 8 frames it wraps on reaching 9.
        m_frameCounter += 0.2f;
        if (m_frameCounter >= static_cast<float>(frames + 1))
            m_frameCounter = 1;
        frame = static_cast<int>(m_frameCounter);
    }
    rotation = rotation.value_or(0) + m_options.rotation.value_or(0);
    m_life -= m_fade;
    if (m_life < 0 || (!m_canBounce && y >= m_bottom + pixels(30)))
        die();
}

void ParticleRadialLine::init(int slot, ParticleNode& emitter, int) {
    begin(emitter, 5, 0.2f);
    // 24 slots make a full circle. Rays between the multiples of 45 degrees move 5 degrees towards
    // the nearest one: 15 becomes 10, 30 becomes 35, 60 becomes 55.
    int angle = (15 * slot) % 360;
    if (angle % 45 == 15)
        angle -= 5;
    else if (angle % 45 == 30)
        angle += 5;
    const float theta = radians(static_cast<float>(angle));
    const bool diagonal = angle % 45 == 0;
    x = emitter.origin().x + (diagonal ? pixels(18) * std::cos(theta) : 0);
    y = emitter.origin().y + (diagonal ? pixels(18) * std::sin(theta) : 0);
    m_velocity = core::Vec2{std::cos(theta), std::sin(theta)} * (m_options.r / static_cast<float>(m_nominal));
    scale = 1;
    rotation = static_cast<float>(angle);
    emitter.setSlotColor(slot, engine::Tint{1, 1, 1, 0});
}

void ParticleRadialLine::update() {
    x += m_velocity.x;
    y += m_velocity.y;
    age();
}

void ParticleRain::init(int slot, ParticleNode& emitter, int) {
    static constexpr engine::Tint kColours[] = {{1.0f, 0.435f, 0.482f, 1}, {1.0f, 0.243f, 0.0f, 1},
                                                {1.0f, 0.702f, 0.0f, 1},   {0.5f, 0.596f, 1.0f, 1},
                                                {0.322f, 1.0f, 0.0f, 1},   {1.0f, 0.267f, 0.851f, 1}};
    begin(emitter, emitter.options().liveTime.value_or(6), 0.05f + rand01() / 50, true);
    x = R(m_options.w);
    y = R(m_options.h / 3) - pixels(30);
    m_velocity = {randomSign(0.2f * rand01()), 3.5f};
    m_acceleration = {randomSign(0.1f * rand01()), -0.02f * rand01()};
    scale = m_options.scale.value_or(1);
    rotation = 0;
    emitter.setSlotColor(slot, kColours[random().index(std::size(kColours))]);
}

void ParticleSnow::init(int, ParticleNode& emitter, int) {
    begin(emitter, 15 + 5 * rand01(), 0.05f + rand01() / 100, true);
    x = R(m_options.w);
    y = -R(m_options.h);
    m_velocity = {0, 0.2f};
    m_acceleration = {randomSign(0.005f * rand01()), 0};
    scale = (R(70) + 30) / 100;
    rotation = R(3);
}

} // namespace effects
