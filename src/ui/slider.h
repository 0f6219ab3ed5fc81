#pragma once

#include "ui/image.h"
#include "ui/node.h"
#include "ui/ui_config.h"

namespace ui {

struct SliderOptions {
    Size size{}; ///< a side below 1 is the track image's
    SliderImages images{};
    std::optional<Insets> grid9{}; ///< of the track and its filled part
    bool isVertical = false;       ///< stands upright, with 0 at the bottom
};

/// A value from 0 to 1 that a finger drags along a track. It starts at 1.
class Slider : public Node {
public:
    explicit Slider(const SliderOptions& options = {});

    void setImages(const SliderImages& images);

    /// Calls no callback.
    void setProgress(double progress);
    double getProgress() const { return m_progress; }

    /// Of the thumb only: the track keeps answering.
    void setEnable(bool enable) { m_button.setPickable(enable); }
    void setButtonVisible(bool visible) { m_button.setVisible(visible); }

    void setOnChange(Callback<void(double progress)> callback) { m_changeCallback = std::move(callback); }

    /// Called when the finger lifts.
    void setBtnOnClick(Callback<void(double progress)> callback) { m_btnCallback = std::move(callback); }

private:
    void onResized() override { setProgress(m_progress); }
    void onTrackTouch(const TouchEvent& touch);
    void onThumbTouch(const TouchEvent& touch);
    void dragTo(double share);

    /// Where a point of the screen lies along the track: 0 at its start and 1 at its end.
    double shareAt(Vec2 point) const;

    Image& m_bg;
    Image& m_fg;
    Image& m_button;
    double m_progress = 1;
    double m_draggedShare = 0;
    Callback<void(double)> m_changeCallback;
    Callback<void(double)> m_btnCallback;
};

} // namespace ui
