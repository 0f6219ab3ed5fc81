/*
 * Shows three figures on a small panel and rewrites them from a repeating timer. The constructor
 * builds the parts and then calls setPos(), which lays them out and starts the timer; from there
 * updateInfo() does the work.
 */
#include "effects/system_info_wnd.h"

#include "core/anim.h"
#include "core/live_count.h"
#include "core/logging.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "ui/image.h"
#include "ui/text.h"

#include <fmt/core.h>

namespace effects {
namespace {

constexpr int kLevel = 199;
constexpr core::Color kFigures{155, 0, 0};

ui::Text& figure(core::DrawingBase& parent, const std::string& text) {
    return parent.add<ui::Text>(text, ui::TextOptions{.fontSize = 22, .color = kFigures});
}

} // namespace

// Until the first refresh the memory is the raw count of bytes.
SystemInfoWnd::SystemInfoWnd()
    : m_background(add<ui::Image>("ui/spinner_bg.png")),
      m_animNum(figure(*this, fmt::format("Ainm:{}", core::LiveCount<core::AnimBase>::count()))),
      m_memory(figure(*this, fmt::format("Mer:{}", core::runtime().engine().stats().textureBytes))),
      m_fps(figure(*this, fmt::format("FPS:{}", core::runtime().engine().stats().framesPerSecond))) {
    setLevel(kLevel);
    setPickable(false);
    setPos();
}

SystemInfoWnd::~SystemInfoWnd() {
    m_animRepeat = core::Timer{};
    core::printInfo("SystemInfoWnd is dtor");
}

void SystemInfoWnd::setPos() {
    // Needs the qualified name, because the setPos() without arguments hides the inherited one.
    DrawingBase::setPos(0, 0);
    m_background.setSize(320, 50);
    m_background.setPos(20, 15);
    m_animNum.setPos(25, 30);
    m_memory.setPos(120, 30);
    m_fps.setPos(270, 30);
    setVisible(true);
    // The new timer takes the place of the old one, so a second call does not stack refreshes but
    // restarts the wait.
    m_animRepeat = every(core::Millis{1000}, [this] { updateInfo(); });
    if (auto* refresh = dynamic_cast<core::AnimBase*>(m_animRepeat.get()))
        refresh->setDebugName("SystemInfoWnd.m_animRepeat");
}

void SystemInfoWnd::updateInfo() {
    // One reading serves both the memory and the frame rate, so the two belong together.
    const engine::FrameStats stats = core::runtime().engine().stats();
    m_animNum.setText(fmt::format("Ainm:{}", core::LiveCount<core::AnimBase>::count()));
    m_memory.setText("Mer:" + memoryText(stats.textureBytes));
    m_fps.setText(fmt::format("FPS:{}", stats.framesPerSecond));
}

// Both divisions round down, and bytes short of a whole K are dropped: 1,100,000 gives "1M50K".
std::string SystemInfoWnd::memoryText(std::size_t bytes) {
    constexpr std::size_t kKilo = 1024;
    return fmt::format("{}M{}K", bytes / (kKilo * kKilo), bytes % (kKilo * kKilo) / kKilo);
}

} // namespace effects
