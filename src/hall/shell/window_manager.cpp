/*
 * Builds popups from registered rows, stacks them by level and keeps one shade just below the
 * topmost visible one. open() reuses the tag's popup or builds it, shows it, and then brings in
 * the shade and sorts the levels; onHidenEnd() does the reverse. The popups are children of this
 * node, while m_windows holds weak references to them, so an entry can turn null and is tested
 * before use.
 */
#include "hall/shell/window_manager.h"

#include "base/log.h"
#include "common/constants.h"
#include "hall/shell/game_window.h"
#include "ui/image.h"

#include <algorithm>

namespace hall {

namespace {

constexpr int kManagerLevel = 50;
constexpr core::Millis BgFadeTime = 200ms;
// The two fades have slots of their own, so that one can be cancelled without touching the other.
constexpr int kFadeInSlot = 1001;
constexpr int kFadeOutSlot = 1002;

} // namespace

WindowManager::WindowManager() {
    setName("WindowManager");
    setLevel(kManagerLevel);
    setFillParent();
    addToRoot();
}

const WindowConfig& WindowManager::hallRow(AnyTag tag) {
    if (const WindowConfig* config = hallWindowConfig(tag))
        return *config;
    throw std::logic_error(fmt::format("no popup has the tag {}", tag.number));
}

void WindowManager::addRow(core::Object& owner, AnyTag tag, const WindowConfig& config, Factory make) {
    // Rows whose owner has died are dropped here, on the next registration; until then the lookups
    // skip them.
    std::erase_if(m_rows, [](const Row& row) { return !row.owner; });
    m_rows.push_back({owner, tag, config, make});
}

std::vector<AnyTag> WindowManager::linkedTags() const {
    std::vector<AnyTag> tags;
    for (const Row& row : m_rows) {
        if (row.owner && std::ranges::find(tags, row.tag) == tags.end())
            tags.push_back(row.tag);
    }
    return tags;
}

const WindowManager::Row* WindowManager::findRow(AnyTag tag) const {
    // Searched from the back, so the newest row with a living owner wins. Once that owner dies, an
    // older row of the same number counts again.
    const auto found =
        std::find_if(m_rows.rbegin(), m_rows.rend(), [tag](const Row& row) { return row.owner && row.tag == tag; });
    return found == m_rows.rend() ? nullptr : &*found;
}

void WindowManager::open(AnyTag tag, const std::any& args, WindowStyle style, Shade shade) {
    // Held weakly because the popup may be destroyed during its own update, building or showing;
    // hence the repeated tests below.
    core::Weak<GameWindow> window = containsWindowByTag(tag);
    const Row* row = findRow(tag);
    if (!window && !row) {
        base::log::warn("popup {} ({}) is not linked", tag.number, hallRow(tag).layout);
        return;
    }

    // This must come before the popup is shown: fadeShadeIn() and resortLevel() use the shade
    // without testing for null.
    createBgShade(shade);
    if (window)
        window->updateWith(args);
    else
        window = build(*row, args);
    if (!window)
        return;

    window->show(style);
    if (window && window->getVisible())
        fadeShadeIn();
    resortLevel();
}

// The row is a copy, since a popup that registers rows while it is built would move the contents
// of m_rows.
GameWindow& WindowManager::build(Row row, const std::any& args) {
    const std::string_view folder = row.config.folder.empty() ? common::ViewPath : row.config.folder;
    // The path is a temporary that ends with this statement, so a popup that needs it later must
    // keep a copy.
    GameWindow& window = addChild(row.make(fmt::format("{}{}", folder, row.config.layout)));
    window.m_tag = row.tag;
    window.setName(std::to_string(row.tag.number));
    window.setLevel(row.config.zOrder);
    window.setConfigFlag(row.config);
    window.setAlign(core::kAlignCenter);

    // Of two popups of one level the newer lies on top, and so is the first to be closed.
    std::erase_if(m_windows, [](const auto& other) { return !other; });
    const auto levelOf = [](const core::Weak<GameWindow>& other) { return other->getLevel(); };
    // The sort reads through every reference, which is why the dead ones are erased first. With
    // levels 180, 188 and 288 open, a new 188 goes between the old 188 and 288.
    m_windows.emplace(std::ranges::upper_bound(m_windows, window.getLevel(), {}, levelOf), window);
    // The popup is already in the list, so a lookup by tag from within initWith() finds it.
    window.initWith(args);
    return window;
}

void WindowManager::closeWindowByTag(AnyTag tag, bool noAnim) {
    if (GameWindow* window = containsWindowByTag(tag))
        window->dismiss({.direct = noAnim});
}

GameWindow* WindowManager::containsWindowByTag(AnyTag tag) const {
    const auto found =
        std::ranges::find_if(m_windows, [tag](const auto& window) { return window && window->tag() == tag; });
    return found == m_windows.end() ? nullptr : found->get();
}

std::vector<GameWindow*> WindowManager::getVisibleTb() const {
    std::vector<GameWindow*> visible;
    for (const auto& window : m_windows) {
        if (window && window->getVisible())
            visible.push_back(window.get());
    }
    return visible;
}

std::vector<core::Weak<GameWindow>> WindowManager::topmostFirst() const {
    // A copy, because closing or destroying a popup may change m_windows while a caller walks
    // through it.
    return {m_windows.rbegin(), m_windows.rend()};
}

bool WindowManager::onKeyBack() {
    // Stops at the first popup whose onKeyBack() returns true. One that refuses lets the next
    // lower one be asked.
    return std::ranges::any_of(
        topmostFirst(), [](const auto& window) { return window && window->isBackHide() && window->onKeyBack(); });
}

void WindowManager::dealWithStateChange() {
    for (const auto& window : topmostFirst()) {
        if (window && window->isStateRemove())
            onHidenEnd(*window, true);
    }
}

void WindowManager::createBgShade(Shade shade) {
    const bool clear = shade == Shade::Clear;
    // Usual keeps a dark shade but replaces a clear one, Clear keeps a clear one, and Dark gets a
    // new shade each time.
    if (m_shadeBg && shade != Shade::Dark && m_shadeIsClear == clear)
        return;
    m_shadeIsClear = clear;
    m_shadeBg = add<ui::Image>(clear ? "ui/blank.png" : core::ImageSource(kShade));
    m_shadeBg->setName("shade");
    m_shadeBg->setFillParent();
    m_shadeBg->setLevel(1);
    // A new shade starts hidden, since fadeShadeIn() does nothing for one that is visible.
    m_shadeBg->hide();
    m_shadeBg->setEventTouch({*this, [this](const core::TouchEvent& touch) { onShadeBgTouch(touch); }});
    m_shadeBg->setEventDrag({*this, [](const core::TouchEvent&) {}});
}

void WindowManager::onShowEnd() {
    // A fade-out still running would hide the shade at its end, below a popup that is open.
    m_shadeBg->removeProp(kFadeOutSlot);
    m_shadeBg->show();
}

void WindowManager::onHidenEnd(GameWindow& window, bool doClean) {
    if (doClean)
        window.destroy();
    if (!alive())
        return;

    createBgShade();
    m_shadeBg->removeProp(kFadeInSlot);
    if (getVisibleTb().empty())
        fadeShadeOut();
    resortLevel();
}

void WindowManager::onShadeBgTouch(const core::TouchEvent& touch) {
    // Only the press counts, so the release of the same tap cannot close a second popup.
    if (touch.action != core::kFingerDown)
        return;
    for (const auto& window : topmostFirst()) {
        if (window && window->getVisible() && window->isBgTouchHide()) {
            window->dismiss();
            return;
        }
    }
}

void WindowManager::fadeShadeIn() {
    core::DrawingBase& shade = *m_shadeBg;
    // A shade caught while fading out is still visible: it loses that fade and stays, without
    // fading in again.
    shade.removeProp(kFadeOutSlot);
    if (shade.getVisible())
        return;
    shade.show();
    shade.addPropTransparency(kFadeInSlot, {.duration = BgFadeTime, .from = 0, .to = 1}).setEvent({shade, [&shade] {
                                                                                                       shade.removeProp(
                                                                                                           kFadeInSlot);
                                                                                                   }});
}

void WindowManager::fadeShadeOut() {
    core::DrawingBase& shade = *m_shadeBg;
    // A fade-out under way is left to finish instead of starting afresh.
    if (!shade.getVisible() || shade.hasProp(kFadeOutSlot))
        return;
    shade.addPropTransparency(kFadeOutSlot, {.duration = BgFadeTime, .from = 1, .to = 0})
        .setEvent({shade, [&shade] {
                       shade.removeProp(kFadeOutSlot);
                       shade.hide();
                   }});
}

void WindowManager::resortLevel() {
    const auto visible = getVisibleTb();
    // The list runs from the lowest level up, so its last visible entry is the topmost.
    const GameWindow* topmost = visible.empty() ? nullptr : visible.back();
    // Only the topmost popup keeps its title and close button: those of the ones below would show around its edges.
    for (const auto& window : m_windows) {
        if (window)
            window->setCovered(window->getVisible() && window.get() != topmost, topmost);
    }
    // With popups at 180 and 288 visible the shade goes to 287 and so darkens the lower one. With
    // none visible it keeps its level while it fades out.
    if (!visible.empty())
        m_shadeBg->setLevel(visible.back()->getLevel() - 1);
}

} // namespace hall
