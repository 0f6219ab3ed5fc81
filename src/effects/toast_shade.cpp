/*
 * Runs a loading spinner by setting two marks to fixed angles in turn, with an optional second
 * timer for the dots after the text. play() clears both timers before it starts them, so it can be
 * called again at any time, and the spin timer doubles as the record of whether the shade is
 * playing.
 */
#include "effects/toast_shade.h"

#include "strings/common.h"
#include "ui/text.h"

#include <array>

namespace effects {

namespace {

constexpr int kAngleSlot = 199;
constexpr core::Millis kSpinStep = 120ms;
constexpr core::Millis kDotStep = 200ms;
constexpr std::size_t kSpinSteps = 6;
constexpr std::size_t kMaxDots = 6;

/// A white mark that circles the spade.
struct Mark {
    std::string_view name;
    core::Vec2 pivot;
    std::array<int, kSpinSteps> angles;
};

constexpr Mark kMarks[] = {
    {"loading_white1", {16, 64}, {0, 60, 117, 175, 237, 300}},
    {"loading_white2", {31, 52}, {0, 60, 120, 180, 240, 300}},
};

} // namespace

ToastShade::ToastShade(const ToastShadeOptions& options)
    : m_shadeNode(add<common::BaseLayer>(common::hallLayout("loadingLayout"))),
      m_text(find<ui::Text>("text_loading")),
      m_loadingTextAnim(options.isTextAnim) {
    setLevel(s_level);
    setAlign(core::kAlignCenter);
    find("shade_bg").setVisible(options.isShowBg);
    m_text.setVisible(options.loadingText.has_value());
    if (options.loadingText)
        setLoadingText(*options.loadingText);
}

void ToastShade::play() {
    stopTimers();
    m_shadeNode.show();
    find("view_loading").show();
    startSpinner();
    if (m_loadingTextAnim)
        startDots();
}

void ToastShade::stop() {
    stopTimers();
    m_shadeNode.hide();
}

void ToastShade::setLoadingText(std::string_view text) {
    m_text.setText(text);
}

// Taking the rotation off as well puts the marks back at rest, so a later play() does not begin
// from a half-turned spinner.
void ToastShade::stopTimers() {
    m_spinTimer.reset();
    m_dotsTimer.reset();
    for (const Mark& mark : kMarks)
        find(mark.name).removeProp(kAngleSlot);
}

void ToastShade::startSpinner() {
    m_spinTimer = every(kSpinStep, [this, step = std::size_t{0}]() mutable {
        for (const Mark& mark : kMarks) {
            core::DrawingBase& node = find(mark.name);
            // The old angle leaves the slot before the next goes in. Six steps of 120 ms make a
            // round of 720 ms.
            node.removeProp(kAngleSlot);
            node.addPropRotateSolid(kAngleSlot, mark.angles[step], mark.pivot);
        }
        step = (step + 1) % kSpinSteps;
    });
}

void ToastShade::startDots() {
    setLoadingText(STR_LOAING);
    m_dotsTimer = every(kDotStep, [this, dots = std::size_t{0}]() mutable {
        // Runs from 0 to 6 dots and back to 0, seven texts in 1.4 seconds. Any text set by hand is
        // overwritten at the next step.
        dots = (dots + 1) % (kMaxDots + 1);
        setLoadingText(std::string(STR_LOAING).append(dots, '.'));
    });
}

} // namespace effects
