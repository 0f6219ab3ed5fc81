#pragma once

#include "common/base_layer.h"

#include <optional>
#include <string>

namespace ui {
class Text;
}

namespace effects {

struct ToastShadeOptions {
    bool isShowBg = false; ///< the dark band behind the spinner
    std::optional<std::string> loadingText{};
    bool isTextAnim = false; ///< the text says "loading", with dots that count up
};

/// "Please wait": a spinner in the middle of its parent. It takes no touches, and stands still until it is played.
class ToastShade : public ui::Node {
public:
    static constexpr int s_level = 51;

    explicit ToastShade(const ToastShadeOptions& options = {});

    /// Also starts a shade that plays already from its first step.
    void play();

    /// Hides the shade until the next play().
    void stop();

    bool isPlaying() const { return static_cast<bool>(m_spinTimer); }
    void setLoadingText(std::string_view text);

private:
    void stopTimers();
    void startSpinner();
    void startDots();

    common::BaseLayer& m_shadeNode;
    ui::Text& m_text;
    bool m_loadingTextAnim;
    core::Timer m_spinTimer;
    core::Timer m_dotsTimer;
};

} // namespace effects
