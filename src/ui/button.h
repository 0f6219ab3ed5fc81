#pragma once

#include "ui/image.h"

namespace ui {

/// Where the finger must lift for a button to respond.
enum class ButtonResponse { kButtonUpInside, kButtonUpOutside, kButtonUpAnywhere };
using enum ButtonResponse;

/// A picture that is tapped. Pressed or disabled, it shows its second picture if it has one, and is dimmed otherwise.
///
///     find<ui::Button>("btn_close").setOnClick({*this, [this] { close(); }});
class Button : public Images {
public:
    explicit Button(ImageSource normalFile, const ImageOptions& options = {});

    /// An empty `disableFile` is none.
    Button(ImageSource normalFile, ImageSource disableFile, const ImageOptions& options);

    void setOnClick(Callback<void()> callback, ButtonResponse responseType = kButtonUpInside);

    /// For a handler that wants to know where the finger lifted.
    void setOnClick(TouchCallback callback, ButtonResponse responseType = kButtonUpInside);

    /// Runs the handler as a tap would, without look or sound, and also while the button is disabled.
    void performClick(const TouchEvent& touch = {.action = kFingerUp});

    void setEnable(bool enable);
    bool getEnable() const { return m_enable; }

    /// False ends every change of look for good, also that of setEnable().
    void enableShow(bool show) { m_changesLook = m_changesLook && show; }
    void enableAnim(bool animate) { m_animates = animate; }
    void enableSound(bool sound) { m_sounds = sound; }

    /// The touch handler. Another widget may hand its touches to it.
    virtual void onClick(const TouchEvent& touch);

protected:
    virtual void showEnableWithoutDisableImage(bool enabled, bool animate);
    virtual void showEnableWithDisableImage(bool enabled);

private:
    struct Press {
        Vec2 startPos;
        bool moved = false;
        bool valid = true;
    };

    void showEnable(bool enabled, bool animate);
    void onFingerMove(const TouchEvent& touch);
    void onFingerUp(const TouchEvent& touch);
    bool isClickValid() const;

    Callback<void()> m_onClick;
    TouchCallback m_onClickAt;
    ButtonResponse m_responseType = kButtonUpInside;
    std::optional<Press> m_press;
    bool m_enable = true;
    bool m_changesLook = true;
    bool m_animates = true;
    bool m_sounds = true;
};

} // namespace ui
