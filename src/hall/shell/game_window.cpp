/*
 * Runs a popup's life from hidden through opening and closing, and fades its parts while something
 * lies over it. show() and dismiss() raise m_animFlag and play a motion in one shared slot; its
 * end goes through afterAnimation() to onShowEnd() or onHidenEnd(), which lower the flag. The
 * title and close button can be covered by another popup or by a panel of the popup's own, and
 * they come back once neither covers them. execHttpCmd() ties a loading indicator to a web
 * command, and the WebAnswer listener stops it.
 */
#include "hall/shell/game_window.h"

#include "core/display.h"
#include "core/event_dispatcher.h"
#include "effects/toast_shade.h"
#include "hall/net/http_module.h"
#include "hall/shell/window_manager.h"
#include "ui/button.h"
#include "ui/node.h"

#include <algorithm>
#include <array>

namespace hall {

namespace {

constexpr int kAnimationSlot = 1001;
constexpr core::Millis kOpenTime = 600ms;
constexpr core::Millis kShrinkTime = 300ms;
constexpr core::Millis kSlideOutTime = 500ms;
constexpr double kClosedScale = 0.5;
constexpr double kIndicatorScale = 0.8;
constexpr int kCoveredSlot = 1003;
constexpr core::Millis kChromeFadeTime = 200ms; // as the shade's
constexpr int kCoveredPanelSlot = 1004;
constexpr double kMostOfAPanel = 0.5; // of its area: a popup that covers this much hides the one beneath
constexpr std::string_view kClosingGuard = "closing_guard";

// The close buttons of the hall's and the games' panels, and the names that their title ribbons go by.
constexpr std::array<std::string_view, 3> kCloseButtons{"btn_close", "btn_back", "close_btn"};
constexpr std::array<std::string_view, 4> kTitles{"img_title", "img_titleBg", "img_title_bg", "img_flower"};
constexpr std::string_view kRibbonMap = "pintu/popu";
constexpr std::array<std::string_view, 2> kRibbons{"popu.public.popu_bg_title.png",
                                                   "popu.public.popu_bg_title_small.png"};

using Ribbons = std::vector<core::ImageSource>;

// A button is judged by its name in kCloseButtons alone, so a button called img_title is not
// chrome. Anything else counts by a title name or, if it is an image, by showing one of the ribbon
// pictures.
bool isChrome(const core::DrawingBase& part, const Ribbons& ribbons) {
    const std::string_view name = part.getName();
    if (dynamic_cast<const ui::Button*>(&part))
        return std::ranges::find(kCloseButtons, name) != kCloseButtons.end();
    if (std::ranges::find(kTitles, name) != kTitles.end())
        return true;
    const auto* image = dynamic_cast<const ui::Image*>(&part);
    return image && std::ranges::find(ribbons, image->getFile()) != ribbons.end();
}

/// A part of a covered popup fades out, and back in to stand as it was, with nothing left in its slot.
void fadeCovered(core::DrawingBase& part, int slot, bool shown) {
    // Clears a fade still in the slot, so that turning round halfway does not leave two at odds.
    // The prop of a fade-out then stays until the part is shown again.
    part.removeProp(slot);
    if (!shown) {
        part.addPropTransparency(slot, {.duration = kChromeFadeTime, .from = 1, .to = 0});
        return;
    }
    part.addPropTransparency(slot, {.duration = kChromeFadeTime, .from = 0, .to = 1}).setEvent({part, [&part, slot] {
                                                                                                    part.removeProp(
                                                                                                        slot);
                                                                                                }});
}

/// Where a sliding popup waits: one screen away, on the side that it moves from.
core::Vec2 offScreen(WindowStyle style) {
    // On a 1280 by 720 screen TRANSLATE_LEFT gives {1280, 0} and TRANSLATE_RIGHT {-1280, 0}; a
    // style without a case of its own gets {0, -720}.
    const core::Size screen = core::display().size();
    switch (style) {
    case WindowStyle::TRANSLATE_UP:
        return {0, screen.height};
    case WindowStyle::TRANSLATE_LEFT:
        return {screen.width, 0};
    case WindowStyle::TRANSLATE_RIGHT:
        return {-screen.width, 0};
    default:
        return {0, -screen.height};
    }
}

core::AnimBase& playOpening(core::DrawingBase& popup, WindowStyle style) {
    constexpr auto ease = core::Ease::BackOut;
    if (style != WindowStyle::POPUP)
        return popup.addPropTranslate(kAnimationSlot, {.duration = kOpenTime, .from = offScreen(style), .ease = ease});
    return popup.addPropScale(kAnimationSlot,
                              {.duration = kOpenTime, .from = 0, .pivot = core::kCenterDrawing, .ease = ease});
}

// Shares its slot with playOpening(), so one removeProp() clears either motion. POPUP shrinks to
// half its size, and onHidenEnd() then hides it.
core::AnimBase& playClosing(core::DrawingBase& popup, WindowStyle style) {
    constexpr auto ease = core::Ease::BackIn;
    if (style != WindowStyle::POPUP)
        return popup.addPropTranslate(kAnimationSlot,
                                      {.duration = kSlideOutTime, .to = offScreen(style), .ease = ease});
    return popup.addPropScale(
        kAnimationSlot, {.duration = kShrinkTime, .to = kClosedScale, .pivot = core::kCenterDrawing, .ease = ease});
}

} // namespace

core::Rect restingRect(const core::DrawingBase& part) {
    // Adds up the positions of the part and its ancestors: a part at (20, 10) in a panel at (100,
    // 50), in a popup at (0, 0), has its corner at (120, 60).
    core::Vec2 corner = part.getUnalignPos();
    for (const core::DrawingBase* parent = part.getParent(); parent; parent = parent->getParent())
        corner = corner + parent->getUnalignPos();
    return {corner, part.getSize()};
}

GameWindow::GameWindow(std::string_view layout) : BaseLayer(layout) {
    hide();
    setFillParent();
    root().setFillParent();

    if (core::DrawingBase* backdrop = root().findChildByName("img_bg")) {
        backdrop->swallowTouches();
        backdrop->setEventTouch({*this, [this](const core::TouchEvent&) { dismiss(); }});
    }
    if (core::DrawingBase* panel = root().findChildByName("img_popuBg"))
        panel->swallowTouches();

    core::listen<WebAnswer>(*this, [this](const WebAnswer& answer) { stopLoading(answer.command); });
}

bool GameWindow::show(WindowStyle style) {
    m_style = style;
    if (m_animFlag || getVisible())
        return false;

    setVisible(true);
    takeTouches(true);
    // Raised before either branch, as onShowEnd() is what lowers it; with NORMAL that happens
    // before show() returns.
    m_animFlag = true;
    if (style == WindowStyle::NORMAL)
        onShowEnd();
    else
        afterAnimation(playOpening(*this, style), [this] { onShowEnd(); });
    return true;
}

bool GameWindow::dismiss(const Dismissal& how) {
    if (!alive() || !getVisible() || (m_animFlag && !how.direct))
        return false;

    m_style = how.style.value_or(m_style);
    m_animFlag = true;
    // A popup on its way out answers no more touches: a second tap would act on what the player has left.
    takeTouches(false);
    // A direct dismissal can cut into a running motion, whose prop would otherwise stay on the
    // popup.
    removeProp(kAnimationSlot);
    // onHidenEnd() may lead to the popup's destruction, so no member is touched after it.
    if (how.direct || m_style == WindowStyle::NORMAL)
        onHidenEnd(how.isOtherDismiss);
    else
        afterAnimation(playClosing(*this, m_style), [this, how] { onHidenEnd(how.isOtherDismiss); });
    return true;
}

// Keeps at most one guard, found again by its name. Hiding the popup does not remove it; the next
// show() does, by passing true.
void GameWindow::takeTouches(bool taken) {
    core::DrawingBase* guard = getChildByName(kClosingGuard);
    if (taken) {
        if (guard)
            removeChild(*guard);
        return;
    }
    if (guard)
        return;
    // Over the whole screen, above the popup's own parts, for as long as the closing lasts.
    auto& cover = add<ui::Node>();
    cover.setName(std::string(kClosingGuard));
    cover.setFillParent();
    cover.swallowTouches();
}

void GameWindow::afterAnimation(core::AnimBase& animation, std::function<void()> action) {
    animation.setEvent({*this, [this, action = std::move(action)] {
                            // The slot is emptied before the action, because the closing's action
                            // may destroy the popup that removeProp() works on.
                            removeProp(kAnimationSlot);
                            action();
                        }});
}

void GameWindow::onShowEnd() {
    m_animFlag = false;
    if (alive())
        windowManager().onShowEnd();
}

void GameWindow::onHidenEnd(bool /*isOtherDismiss*/) {
    // The popup is at rest and hidden before the manager hears of it, and that call comes last
    // since the popup may not survive it.
    m_animFlag = false;
    hide();
    windowManager().onHidenEnd(*this, isAutoRemove());
}

ui::Button& GameWindow::closeOnClick(std::string_view name) {
    return onClick(name, [this] { dismiss(); });
}

void GameWindow::execHttpCmd(WebCommand command, const base::Json& data, const WebRequestOptions& options) {
    // Stops every indicator, even when the new command is to show none of its own.
    stopLoading(std::nullopt);
    // A refused command is never answered, so nothing would stop its indicator.
    const bool sent = httpModule().execute(command, data, options.continueLast ? Earlier::Keep : Earlier::Drop);
    if (!sent || !options.isShowLoading || !alive())
        return;

    Loading& loading = loadingOn(options.parentNode ? *options.parentNode : root());
    loading.command = command;
    loading.indicator->play();
}

// Keeps one indicator for each parent, and drops entries whose parent or indicator is gone. The
// returned reference points into m_loading, so use it before the next call, which may erase or
// append.
GameWindow::Loading& GameWindow::loadingOn(core::DrawingBase& parent) {
    std::erase_if(m_loading, [](const Loading& loading) { return !loading.indicator || !loading.parent; });
    for (Loading& loading : m_loading) {
        if (loading.parent.get() == &parent)
            return loading;
    }
    auto& indicator = parent.add<effects::ToastShade>();
    indicator.find("view_loading").addPropScaleSolid(1, kIndicatorScale, core::kCenterDrawing);
    return m_loading.emplace_back(Loading{parent, indicator, {}});
}

core::DrawingBase* GameWindow::panel() const {
    core::DrawingBase* panel = root().findChildByName("img_popuBg");
    return panel ? panel : root().findChildByName("img_bg");
}

// Looks through the panel's children anew on each call, so it holds no pointers that could go
// stale. A ribbon that the atlas lacks is skipped.
std::vector<core::DrawingBase*> GameWindow::chrome() const {
    core::DrawingBase* panel = this->panel();
    if (!panel)
        return {};
    Ribbons ribbons;
    for (const std::string_view name : kRibbons) {
        if (const std::optional<core::ImageSource> ribbon = core::atlas(kRibbonMap).find(name))
            ribbons.push_back(*ribbon);
    }
    std::vector<core::DrawingBase*> parts = panel->getChildren();
    std::erase_if(parts, [&ribbons](const core::DrawingBase* part) { return !isChrome(*part, ribbons); });
    return parts;
}

void GameWindow::setCovered(bool covered, const GameWindow* by) {
    m_covered = covered;
    const core::DrawingBase* own = panel();
    const core::DrawingBase* over = covered && by ? by->panel() : nullptr;
    // A dialog that leaves the title and the way out clear lets them stand, dimmed by its shade, so that the popup
    // beneath never shows a bare frame; one that reaches them, with its panel or its own ribbon, takes them away.
    const auto reaches = [this](const core::DrawingBase* part) { return meetsChrome(*part); };
    // With no panel known to lie over it, a covered popup's chrome counts as reached. That test
    // must come first: `by` may be null, and by->chrome() is evaluated only when `over` is set.
    m_chromeCovered = covered && (!over || meetsChrome(*over) || std::ranges::any_of(by->chrome(), reaches));
    showChrome(!m_chromeCovered && !m_ownCover);
    const auto area = [](const core::DrawingBase& part) { return part.getSize().width * part.getSize().height; };
    // For a panel of 800 by 600 the limit is 240000: one of 500 by 400 over it leaves it standing,
    // one of 600 by 400 hides it. It is also shown when the popup is uncovered or either panel is
    // missing.
    showPanel(!own || !over || area(*over) < kMostOfAPanel * area(*own));
}

bool GameWindow::meetsChrome(const core::DrawingBase& other) const {
    const core::Rect rect = restingRect(other);
    return std::ranges::any_of(
        chrome(), [&rect](const core::DrawingBase* part) { return !restingRect(*part).intersection(rect).empty(); });
}

void GameWindow::coverChrome(bool covered, const core::DrawingBase* panel) {
    // Kept apart from m_chromeCovered, so that closing a keypad does not bring the chrome back
    // while another popup still covers it.
    m_ownCover = covered && (!panel || meetsChrome(*panel));
    showChrome(!m_chromeCovered && !m_ownCover);
}

void GameWindow::showChrome(bool shown) {
    // The member has the opposite sense, so a difference means that the wanted state is already
    // set and no fade need start again.
    if (shown != m_chromeHidden)
        return;
    m_chromeHidden = !shown;
    for (core::DrawingBase* part : chrome())
        fadeCovered(*part, kCoveredSlot, shown);
}

void GameWindow::showPanel(bool shown) {
    core::DrawingBase* found = panel();
    if (shown != m_panelHidden || !found)
        return;
    m_panelHidden = !shown;
    fadeCovered(*found, kCoveredPanelSlot, shown);
}

/// Without a command it stops every indicator.
void GameWindow::stopLoading(std::optional<WebCommand> command) {
    // Stopped entries stay in the list, for loadingOn() to use again.
    for (const Loading& loading : m_loading) {
        if (loading.indicator && (!command || loading.command == *command))
            loading.indicator->stop();
    }
}

} // namespace hall
