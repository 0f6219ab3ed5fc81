#pragma once

#include "ui/image.h"
#include "ui/node.h"
#include "ui/ui_config.h"

namespace ui {

struct SwitchOptions {
    Size size{}; ///< to be covered, in the proportions of the on image
    SwitchImages images{};
    std::vector<ImageSource> pendingAnimationImages{};
    ImageSource staticPendingAnimationImage{};
};

/// On or off, toggled by a press. It starts on, and keeps the size that it was made with.
///
/// For a change that must wait, say for a server, a press can make it pending instead, until restore().
class Switch : public Node {
public:
    explicit Switch(const SwitchOptions& options = {});

    /// Calls no callback, and is ignored while pending.
    void setChecked(bool checked);
    bool isChecked() const { return m_state; }

    void setOnChange(Callback<void(bool checked)> callback) { m_onChange = std::move(callback); }

    /// Slides the button, and animates the pending picture.
    void setNeedAnimation(bool animate) { m_needAnimation = animate; }
    bool isNeedAnimation() const { return m_needAnimation; }
    void setAnimationLength(Millis length) { m_animationLength = length; }
    Millis getAnimationLength() const { return m_animationLength; }
    void setPendingAnimationImagesInterval(Millis interval) { m_pendingInterval = interval; }

    /// Lays the pending picture over the switch, and not in its place.
    void setPendingOverlay(bool overlay) { m_pendingOverlay = overlay; }
    bool isPendingOverlay() const { return m_pendingOverlay; }

    /// Asked at each press whether to go pending.
    void setPendingCallback(Callback<bool(bool wanted)> callback) { m_pendingCallback = std::move(callback); }
    bool isPending() const { return m_pendingState; }

    /// Ends the pending state with the state that holds.
    void restore(bool checked);

private:
    void onResized() override { setSize(m_onImage.getSize()); }
    void scaleTo(Size asked);
    void onPress();
    void goPending();
    void slideTo(bool checked);
    void showState(bool checked);
    void change(bool checked);
    float travel() const { return getSize().width - m_buttonImage.getSize().width; }

    Image& m_onImage;
    Image& m_offImage;
    Image& m_buttonImage;
    Image& m_staticPendingImage;
    Images& m_pendingImages;
    Millis m_animationLength;
    Millis m_pendingInterval;
    Timer m_pendingAnim;
    bool m_state = true;
    bool m_needAnimation = false;
    bool m_pendingState = false;
    bool m_pendingOverlay = false;
    Callback<void(bool)> m_onChange;
    Callback<bool(bool)> m_pendingCallback;
};

} // namespace ui
