#pragma once

#include "ui/types.h"

#include <optional>

namespace ui {

/// How a scroller feels. Lengths of time are ticks, one to a frame.
struct ScrollerTuning {
    double flippingFrames = 20;        ///< below 1 there is no fling
    double flippingSpeedFactor = 0.01; ///< from the drag's units a second to the fling's first step
    double flippingOverFactor = 0.3;   ///< how far content may pass an end, as a share of the frame
    double reboundFrames = 20;         ///< below 1 there is no rebound
    double unitTurningFactor = 0.35;   ///< the share of a unit to pass before snapping on to the next edge
};

struct ScrollReport {
    ScrollerStatus status = kScrollerStatusStop;
    double diff = 0;
    double offset = 0;
    bool isMarginRebounding = false;
    std::optional<FingerAction> fingerAction; ///< of the touch that caused the report
};

/// The physics of scrolling along one axis: follows a finger, flings, rebounds and snaps to whole units.
///
/// Offset 0 puts the content's start at the frame's start; scrolling towards the end makes it negative.
class Scroller : public core::Object {
public:
    struct Range {
        double min = 0;
        double max = 0;

        bool contains(double offset) const { return offset >= min && offset <= max; }
        double clip(double offset) const;
    };

    explicit Scroller(Direction direction = kVertical, double frameLength = 1, double viewLength = 1,
                      double unitLength = 1);

    void setScrollCallback(Callback<void(const ScrollReport&)> callback) { m_scrollCallback = std::move(callback); }

    /// Starts as a copy of the defaults.
    ScrollerTuning& tuning() { return m_tuning; }
    void setReboundMargin(double forwardMargin, double backwardMargin);

    // Nothing moves when a length changes, until stopMarginRebounding().
    void setFrameLength(double length) { m_frameLength = length; }
    void setViewLength(double length) { m_viewLength = length; }
    void setUnitLength(double length) { m_unitLength = length; }

    void onEventTouch(const TouchEvent& touch);

    double getOffset() const { return m_offset; }

    /// Jumps, without clipping and without stopping a fling.
    void setOffset(double offset);
    void scrollToTop() { setOffset(getRegularOffsetRange().max); }
    void scrollToBottom() { setOffset(getRegularOffsetRange().min); }

    /// Ends a fling or a rebound where it stands, without a report.
    void stop();

    /// Settles the offset after the lengths have changed.
    void stopMarginRebounding();

    Range getRegularOffsetRange() const;
    Range getMarginOffsetRange() const;
    Range getFlippingOffsetRange() const;

    bool isFlipping() const { return static_cast<bool>(m_fling.timer); }
    bool isRebounding() const { return static_cast<bool>(m_rebound.timer); }
    bool isFlippingEnable() const { return m_tuning.flippingFrames >= 1; }
    bool isReboundEnable() const { return m_tuning.reboundFrames >= 1; }

private:
    enum class Margins { Heed, Ignore };

    struct Drag {
        core::Millis startTime{};
        double startPos = 0;
        double lastPos = 0;
        core::Millis frameTime{};
        double frameDiff = 0;
        double lastFrameDiff = 0;
    };

    struct Release {
        double distance;
        core::Millis duration;
        double lastDiff;
        double diff;
    };

    /// A motion that slows down evenly: a fling or a rebound.
    struct Glide {
        core::Timer timer;
        double target = 0;
        double step = 0;
        double acceleration = 0;
        double ticksLeft = 0;
    };

    void beginDrag(double position, core::Millis time);
    void continueDrag(double position, const TouchEvent& touch);
    void release(const Release& release, FingerAction action);
    bool mayFling(const Release& release) const;
    double flingTarget(const Release& release) const;

    Range reachableRange() const;
    double restingOffset(double motion, Margins margins = Margins::Heed);
    double clipOffsetToUnitEdge(double offset, double motion) const;

    void addFlipping(double target);
    void addRebound(double target);
    void onFlippingTimer();
    void onReboundTimer();
    void start(Glide& glide, double target, double frames, void (Scroller::*tick)());
    /// False when that step was the last.
    bool advance(Glide& glide);
    void finish(Glide& glide);

    void report(ScrollerStatus status, double diff, std::optional<FingerAction> action = {});

    Direction m_direction;
    double m_frameLength;
    double m_viewLength;
    double m_unitLength;
    ScrollerTuning m_tuning;
    double m_reboundForwardMargin = 0;
    double m_reboundBackwardMargin = 0;
    double m_offset = 0;
    ScrollerStatus m_status = kScrollerStatusStop;
    bool m_isMarginRebounding = false;
    std::optional<Drag> m_drag;
    Glide m_fling;
    Glide m_rebound;
    Callback<void(const ScrollReport&)> m_scrollCallback;
};

} // namespace ui
