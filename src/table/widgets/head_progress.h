#pragma once

#include "ui/image.h"
#include "ui/mesh_widgets.h"
#include "ui/node.h"

namespace table {

/// A pie that turns from green through yellow to red as it grows.
class CircleProgress : public ui::CircleProgress {
public:
    using ui::CircleProgress::CircleProgress;

    /// A rate of 0 or less, or above 1, changes nothing.
    void setProgressPecent(double rate);

    /// Green again, from the next rate on.
    void initColor() { m_tint = {}; }

private:
    struct Tint {
        int red = 0;
        int green = 249;
    };

    void warm(double degrees);

    Tint m_tint;
};

/// The turn clock around a portrait: the ring, a spark that runs with its edge, and a pulse at its start and its end.
class HeadProgress : public ui::Node {
public:
    /// The folder has "circle_bg.png", "circle_light.png" and "animPic1.png" to "animPic5.png". It starts hidden.
    HeadProgress(std::string_view folder, core::Size size);

    /// Starts from empty, or with `remainingSeconds` of the total left (a turn that a reconnect finds under way); 0
    /// or the whole total starts empty. `onSecond` is told the whole seconds of the total that have passed. The full
    /// ring stays until stopped. A total of 0 or less only resets the ring to its start, where it stays.
    void playTimerAnim(int totalSeconds, core::Callback<void(int)> onSecond = {}, int remainingSeconds = 0);
    void stopTimerAnim();

    void setProgressPecent(double rate);
    /// The part of the ring drawn, from 0 to 1.
    double rate() const { return m_rate; }
    void playCircleAnim();

private:
    void showElapsed();

    CircleProgress& m_ring;
    ui::Image& m_spark;
    ui::Image& m_light;

    core::Timer m_clock;
    core::Millis m_startedAt{};
    core::Millis m_total{};
    int m_secondsTold = 0;
    double m_rate = 0;
    int m_turn = 0; ///< counts starts and stops, so that a handler can tell its turn has ended
    core::Callback<void(int)> m_onSecond;
};

} // namespace table
