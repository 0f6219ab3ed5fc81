/*
 * Draws many particles as quads of a single mesh per emitter and ticks the emitters from one
 * shared node. Slot n owns corners 4n to 4n + 3, so positions, texture coordinates and colours
 * must grow together. On a tick the system calls update() on its emitters; they move the live
 * particles, rewrite their quads and may then bring new ones to life. The system holds emitters
 * weakly, so whoever holds the result of create() decides how long one lives.
 */
#include "effects/particle_system.h"

#include "core/root_node.h"
#include "core/runtime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace effects {

namespace {

/// 65,536 corners are all that 16-bit indices reach.
constexpr int kMaxParticles = 16384;

// Turns a frame in sheet pixels into fractions of the sheet, in the corner order writeQuad() uses.
// A frame 64 wide at x 64 of a sheet 256 wide spans 0.25 to 0.5. An empty sheet gives zeros
// instead of a division by zero.
std::array<core::Vec2, 4> cornersOf(core::Rect frame, core::Size sheet) {
    if (sheet.width <= 0 || sheet.height <= 0)
        return {};
    const float u0 = frame.x / sheet.width, u1 = frame.right() / sheet.width;
    const float v0 = frame.y / sheet.height, v1 = frame.bottom() / sheet.height;
    return {{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}};
}

} // namespace

ParticleNode::ParticleNode(int index, const ParticleTexture& file, ParticleKind particle, core::Vec2 origin, bool color,
                           int parType, float maxNum, ParticleOptions moredata)
    : m_index(index),
      m_kind(particle),
      m_origin(origin),
      m_color(color),
      m_blast(parType == kParticleTypeBlast),
      m_maxNum(maxNum),
      m_options(moredata),
      m_mesh(add<core::DrawingCustom>()) {
    core::Mesh& mesh = m_mesh.mesh();
    mesh.renderData = color ? core::kRenderDataAll : core::kRenderDataTexture;
    // The sheet and the drawn size come from "1.png" alone, so the other frames have to lie on the
    // same sheet and are drawn at the first one's size.
    if (const auto* map = std::get_if<const core::AtlasMap*>(&file)) {
        const core::ImageSource first = (**map)[("1.png")];
        mesh.texture.emplace(core::ImageSource(first.file));
        const core::Size sheet = mesh.texture->getSize();
        m_texSize = first.frame.value_or(core::Rect{}).size();
        for (int frame = 1; frame <= std::max(1, m_options.maxIndex); ++frame)
            m_frameCoords.push_back(
                cornersOf((**map)[std::to_string(frame) + ".png"].frame.value_or(core::Rect{}), sheet));
    } else {
        const core::ImageSource source = std::holds_alternative<std::string>(file)
                                             ? core::ImageSource(std::get<std::string>(file))
                                             : std::get<core::ImageSource>(file);
        mesh.texture.emplace(core::ImageSource(source.file));
        const core::Size sheet = mesh.texture->getSize();
        const core::Rect frame = source.frame.value_or(core::Rect{0, 0, sheet.width, sheet.height});
        m_texSize = frame.size();
        m_frameCoords.push_back(cornersOf(frame, sheet));
    }
    if (m_blast) {
        // generate() does nothing while stopped, which is how an emitter is born, so the flag must
        // fall first. The texture coordinates must be ready by now too, as a new slot copies the
        // first set.
        m_isStoped = false;
        for (int count = 0; count < static_cast<int>(m_maxNum); ++count)
            generate(0);
        m_isPaused = true;
    }
}

int ParticleNode::activeCount() const {
    return static_cast<int>(std::ranges::count_if(m_particles, [](const auto& particle) { return particle->active; }));
}

// Looks for a dead particle before it adds a slot, so the mesh grows only when all are alive. The
// mesh arrays are extended before init() runs, because a kind may colour its slot there.
void ParticleNode::generate(int step) {
    if (m_isStoped)
        return;
    auto free = std::ranges::find_if(m_particles, [](const auto& particle) { return !particle->active; });
    const int slot = static_cast<int>(free - m_particles.begin());
    if (free == m_particles.end()) {
        // The last slot allowed is 16383, whose last corner is 16383 * 4 + 3 = 65535, the highest
        // 16-bit index.
        if (slot >= kMaxParticles)
            return;
        m_particles.push_back(m_kind());
        core::Mesh& mesh = m_mesh.mesh();
        const auto first = static_cast<std::uint16_t>(slot * 4);
        for (int offset : {0, 1, 2, 0, 2, 3})
            mesh.indices.push_back(static_cast<std::uint16_t>(first + offset));
        mesh.texCoords.insert(mesh.texCoords.end(), m_frameCoords.front().begin(), m_frameCoords.front().end());
        mesh.vertices.resize(mesh.vertices.size() + 4);
        if (m_color)
            mesh.colors.resize(mesh.vertices.size(), engine::Tint{1, 1, 1, 1});
    }
    m_particles[static_cast<std::size_t>(slot)]->init(slot, *this, step);
}

void ParticleNode::update(int step, bool spawning) {
    if (m_isPaused)
        return;
    int active = 0;
    for (std::size_t slot = 0; slot < m_particles.size(); ++slot) {
        ParticleBase& particle = *m_particles[slot];
        if (!particle.active)
            continue;
        // Counted before the move, so a particle that dies in this tick still fills its place, and
        // a replacement waits for a later spawning tick.
        ++active;
        particle.update();
        writeQuad(static_cast<int>(slot), particle);
    }
    if (!spawning || m_isStoped)
        return;
    // The whole batch comes at once, however many of the first one still live; those keep their
    // slots and the mesh grows as needed.
    if (m_blast) {
        for (int count = 0; count < static_cast<int>(m_maxNum); ++count)
            generate(step);
        m_isStoped = true;
    } else if (static_cast<float>(active) < m_maxNum) {
        generate(step);
    }
}

// Scales the corners about the centre, turns them and moves them to the particle's place. For a 20
// by 10 picture turned 90 degrees, the offset (-10, -5) becomes (5, -10).
void ParticleNode::writeQuad(int slot, const ParticleBase& particle) {
    core::Mesh& mesh = m_mesh.mesh();
    const float a = m_texSize.width / 2 * particle.scale, b = m_texSize.height / 2 * particle.scale;
    const float turn = particle.rotation.value_or(0) * std::numbers::pi_v<float> / 180;
    const float c = std::cos(turn), n = std::sin(turn);
    const core::Vec2 offsets[] = {{-a, -b}, {a, -b}, {a, b}, {-a, b}};
    core::Vec2* corner = &mesh.vertices[static_cast<std::size_t>(slot) * 4];
    for (const core::Vec2 offset : offsets)
        *corner++ = {particle.x + c * offset.x - n * offset.y, particle.y + n * offset.x + c * offset.y};
    // With a single frame the coordinates copied by generate() stay right. A frame number outside
    // the list leaves the slot's last ones in place.
    if (m_frameCoords.size() > 1 && particle.frame >= 1 && particle.frame <= std::ssize(m_frameCoords))
        std::ranges::copy(m_frameCoords[static_cast<std::size_t>(particle.frame - 1)],
                          mesh.texCoords.begin() + static_cast<std::ptrdiff_t>(slot) * 4);
}

void ParticleNode::setSlotColor(int slot, engine::Tint tint) {
    core::Mesh& mesh = m_mesh.mesh();
    const auto first = static_cast<std::size_t>(slot) * 4;
    if (m_color && first + 4 <= mesh.colors.size())
        std::fill_n(mesh.colors.begin() + static_cast<std::ptrdiff_t>(first), 4, tint);
}

void ParticleNode::dtor() {
    m_isStoped = true;
    m_isPaused = true;
    // Looked up by name, since getInstance() would build a new system if the old one were already
    // gone.
    if (auto* system = dynamic_cast<ParticleSystem*>(core::getRootNode().getChildByName(ParticleSystem::kName)))
        system->remove(m_index);
    ui::Node::dtor();
}

ParticleSystem& ParticleSystem::getInstance() {
    if (auto* built = dynamic_cast<ParticleSystem*>(core::getRootNode().getChildByName(kName)))
        return *built;
    return core::getRootNode().add<ParticleSystem>();
}

ParticleSystem::ParticleSystem() {
    setName(std::string(kName));
    hide();
    m_anim = every(1ms, [this] { update(); });
}

core::Owned<ParticleNode> ParticleSystem::create(const ParticleTexture& file, ParticleKind particle, core::Vec2 origin,
                                                 bool color, int parType, float maxNum, ParticleOptions moredata) {
    const bool noFile = std::visit(
        [](const auto& texture) {
            if constexpr (std::is_pointer_v<std::decay_t<decltype(texture)>>)
                return texture == nullptr || !texture->find("1.png");
            else
                return texture.empty();
        },
        file);
    if (noFile || !particle)
        return {};
    // One above the highest key still held: with 1, 2 and 4 held the next is 5. An index can come
    // back once the highest entry is removed.
    const int index = m_pars.empty() ? 1 : m_pars.rbegin()->first + 1;
    auto emitter = core::make<ParticleNode>(index, file, particle, origin, color, parType, maxNum, moredata);
    m_pars[index] = *emitter;
    return emitter;
}

void ParticleSystem::update() {
    // Counts on through a pause, while m_tick stands still. m_tick alternates between 1 and 0, so
    // births fall on every second running tick.
    ++m_step;
    if (m_isPaused)
        return;
    m_tick = (m_tick + 1) % 2;
    const bool spawning = m_tick == 1 && !m_isStoped;
    for (auto place = m_pars.begin(); place != m_pars.end();) {
        // The tick may not destroy an emitter, but one may have gone with its parent since the last.
        if (ParticleNode* emitter = place->second.get()) {
            emitter->update(m_step, spawning);
            ++place;
        } else {
            place = m_pars.erase(place);
        }
    }
}

void ParticleSystem::dtor() {
    m_anim.reset();
    // Destroying an emitter can lead to remove(), which erases its entry; walking a copy keeps the
    // loop's iterator valid.
    for (auto& [index, emitter] : std::map(m_pars))
        if (emitter)
            emitter->destroy();
    m_pars.clear();
    ui::Node::dtor();
}

} // namespace effects
