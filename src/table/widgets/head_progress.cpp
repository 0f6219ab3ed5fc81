#include "table/widgets/head_progress.h"

#include "core/system.h"

#include <algorithm>
#include <cmath>

namespace table {

namespace {

constexpr int kFullChannel = 255;
constexpr double kWarmFrom = 135;
constexpr double kHotFrom = 260;

/// The spark and the light are drawn for a ring of this size.
constexpr float kDrawnSize = 129;
constexpr int kSparkFrames = 5;
constexpr core::Millis kStep = 50ms;
constexpr double kSliver = 0.00001;

constexpr int kGrowSlot = 1;
constexpr int kFadeSlot = 2;
constexpr int kTurnSlot = 11;

} // namespace

void CircleProgress::setProgressPecent(double rate) {
    if (!(rate > 0 && rate <= 1))
        return;
    warm(360 * rate);
    setColor(std::clamp(m_tint.red, 0, kFullChannel), std::clamp(m_tint.green, 0, kFullChannel), 0);
    ui::CircleProgress::setProgressPecent(rate);
}

// Red comes up first, and only then does green go down. A sector of exactly the hot angle keeps the tint it had.
void CircleProgress::warm(double degrees) {
    const auto share = [degrees](int ofAnEighth) {
        return static_cast<int>(std::floor((degrees - kWarmFrom) / 45 * ofAnEighth));
    };
    if (degrees > kHotFrom)
        m_tint = {kFullChannel, 172 - share(120)};
    else if (degrees <= kWarmFrom || degrees == kHotFrom)
        return;
    else if (m_tint.red < kFullChannel)
        m_tint.red = share(kFullChannel);
    else
        m_tint = {kFullChannel, Tint{}.green - share(79)};
}

HeadProgress::HeadProgress(std::string_view folder, core::Size size)
    : m_ring(add<CircleProgress>(std::string(folder) + "circle_bg.png")),
      m_spark(add<ui::Image>(std::string(folder) + "animPic1.png")),
      m_light(add<ui::Image>(std::string(folder) + "circle_light.png")) {
    setSize(size).hide();
    m_ring.setSize(size).align(core::kAlignCenter);
    for (ui::Image* picture : {&m_spark, &m_light}) {
        const core::Size drawn = picture->getSize();
        picture->setSize(drawn.width * size.width / kDrawnSize, drawn.height * size.height / kDrawnSize);
        picture->setAlign(core::kAlignCenter);
    }
    m_light.hide();

    core::FrameAnimation flicker{.frames = {}, .inteval = 100ms, .repeatCount = 0};
    for (int frame = 1; frame <= kSparkFrames; ++frame)
        flicker.frames.emplace_back(std::string(folder) + "animPic" + std::to_string(frame) + ".png");
    m_spark.playAnimation(std::move(flicker));
}

void HeadProgress::playTimerAnim(int totalSeconds, core::Callback<void(int)> onSecond, int remainingSeconds) {
    m_total = std::chrono::seconds(std::max(totalSeconds, 1));
    const int gone = remainingSeconds > 0 && remainingSeconds < totalSeconds ? totalSeconds - remainingSeconds : 0;
    m_startedAt = core::System::getTickTime() - std::chrono::seconds(gone);
    m_secondsTold = gone;
    ++m_turn;
    m_onSecond = std::move(onSecond);

    m_ring.initColor();
    show();
    setProgressPecent(kSliver);
    playCircleAnim();
    // A turn of no time has nothing to count: the ring stays at its start.
    m_clock.reset();
    if (totalSeconds <= 0)
        return;
    m_clock = every(kStep, [this] { showElapsed(); });
}

void HeadProgress::stopTimerAnim() {
    ++m_turn;
    hide();
    m_clock.reset();
}

// By the clock rather than by counting steps, so that slow frames do not show more time than the server allows.
void HeadProgress::showElapsed() {
    const core::Millis elapsed = std::min((core::System::getTickTime() - m_startedAt) / kStep * kStep, m_total);
    setProgressPecent(static_cast<double>(elapsed.count()) / static_cast<double>(m_total.count()));
    if (elapsed == m_total) {
        playCircleAnim();
        m_clock.reset();
    }
    // After a long frame every second that went by is told, so that no warning of the last seconds is lost.
    // The owner may stop or restart the clock from its handler: then the rest belongs to no turn.
    const auto seconds = static_cast<int>(elapsed / 1s);
    for (const int turn = m_turn; m_secondsTold < seconds && turn == m_turn && alive();)
        m_onSecond(++m_secondsTold);
}

void HeadProgress::setProgressPecent(double rate) {
    m_rate = rate;
    m_ring.setProgressPecent(rate);
    m_spark.removeProp(kTurnSlot);
    m_spark.addPropRotateSolid(kTurnSlot, 360 * rate, core::kCenterDrawing);
}

void HeadProgress::playCircleAnim() {
    m_light.show();
    m_light.addPropScale(kGrowSlot, {.duration = 600ms, .to = 1.2, .pivot = core::kCenterDrawing});
    m_light.addPropTransparency(kFadeSlot, {.duration = 300ms, .delay = 600ms, .from = 1, .to = 0});
}

} // namespace table
