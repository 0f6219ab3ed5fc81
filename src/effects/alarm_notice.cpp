/*
 * Shows a single message box under the root node, found again by its name instead of through a
 * stored pointer. play() removes the box on show and adds a new one, which fades in, may count
 * dots and closes itself when its time is up. The other functions act on whichever box the name
 * lookup finds.
 */
#include "effects/alarm_notice.h"

#include "core/display.h"
#include "core/root_node.h"
#include "core/tween.h"
#include "ui/image.h"
#include "ui/node.h"
#include "ui/text.h"

#include <array>

namespace effects::AlarmNotice {

namespace {

constexpr int kLevel = 51;
constexpr int kFadeSlot = 0;
constexpr float kTopLift = 180;
constexpr float kFontSize = 36;
/// Red on cream reads at a glance only in strong strokes.
constexpr std::string_view kFont = ui::kFontTextBold;
constexpr core::Color kTextColor{198, 12, 0};
constexpr core::Millis kDotsPeriod = 200ms;
constexpr core::Millis kFadeIn = 300ms;
constexpr std::array<std::string_view, 7> kDots{"", ".", "..", "...", "....", ".....", "......"};
constexpr float kDotsGap = 5; ///< between the words and their dots

/// The box on show, with the options it was played with.
class NoticeBox : public ui::Node {
public:
    static constexpr std::string_view kName = "AlarmNotice";

    NoticeBox(std::string_view str, Options options) : m_options(std::move(options)), m_str(str) {
        setName(std::string(kName));
        setPickable(false);
        auto& background = add<ui::Image>("animation/awardTipBg.png");
        setSize(background.getSize());
        background.align(core::kAlignCenter);
        const core::TextOptions look{.fontName = std::string(kFont), .fontSize = kFontSize, .color = kTextColor};
        auto& text = add<ui::Text>(str, look);
        text.align(core::kAlignCenter);
        setAlign(core::kAlignCenter);
        setPos(0, m_options.isTop ? -kTopLift : 0);
        if (m_options.loading) {
            auto& dots = add<ui::Text>("", core::TextOptions{.size = {160, 0},
                                                             .align = core::kAlignLeft,
                                                             .fontName = std::string(kFont),
                                                             .fontSize = kFontSize,
                                                             .color = kTextColor});
            // The words and the longest row of dots stand in the middle together, so the words move aside by half
            // of what the dots take.
            const float shift = (ui::Text(kDots.back(), look).getSize().width + kDotsGap) / 2;
            text.align(core::kAlignCenter, -shift, 0);
            // With words 200 wide and a longest row of 55, shift is 30 and the words span -130 to
            // 70. The 160 wide dots box is then centred at 100 - 30 + 5 + 80 = 155, so its left
            // edge is at 75 and six dots end at 130.
            dots.align(core::kAlignCenter, text.getSize().width / 2 - shift + kDotsGap + dots.getSize().width / 2, 0);
            // The counter starts at 0 and wraps at the number of entries: tick 6 shows six dots,
            // tick 7 none.
            m_dots = every(kDotsPeriod, [&dots, tick = 0]() mutable { dots.setText(kDots[tick++ % kDots.size()]); });
        }
        addPropTransparency(kFadeSlot, {.duration = kFadeIn, .from = 0, .to = 1});
        m_close = after(m_options.time, [this] {
            // A copy on the stack is called, so the callback does not depend on m_options if it
            // replaces this box while it runs. This timer is the one place that calls it, so
            // stop() and a replacement end the box silently.
            const core::Callback<void()> callBack = m_options.callBack;
            callBack();
            destroy();
        });
    }

    const Options& options() const { return m_options; }
    const std::string& str() const { return m_str; }

private:
    Options m_options;
    std::string m_str;
    core::Timer m_dots;
    core::Timer m_close;
};

NoticeBox* onShow() {
    // Null when no child has the name, or when the child found is not a NoticeBox.
    return dynamic_cast<NoticeBox*>(core::getRootNode().getChildByName(NoticeBox::kName));
}

} // namespace

void play(std::string_view str, Options params) {
    if (str.empty())
        return;
    // Must come before add(), or the lookup by name could find the new box and destroy that one.
    stop();
    core::getRootNode().add<NoticeBox>(str, std::move(params)).setLevel(kLevel);
}

void stop() {
    if (NoticeBox* box = onShow())
        box->destroy();
}

void stopShowing(std::string_view str) {
    if (NoticeBox* box = onShow(); box && box->str() == str)
        box->destroy();
}

bool updateTip(std::string_view tip) {
    NoticeBox* box = onShow();
    if (!box || tip.empty())
        return false;
    // options() refers into the box that play() is about to destroy. Options is a by-value
    // parameter, so the copy exists before stop() runs. The new box starts its full time again.
    play(tip, box->options());
    return true;
}

} // namespace effects::AlarmNotice
