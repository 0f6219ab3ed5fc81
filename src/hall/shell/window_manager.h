#pragma once

#include "core/service.h"
#include "hall/shell/window_config.h"
#include "ui/node.h"

#include <any>
#include <string_view>
#include <vector>

namespace hall {

class GameWindow;

enum class Shade {
    Usual, ///< dark; one that is dark already is kept
    Dark,  ///< a fresh dark one
    Clear,
};

/// Owns every popup, above all screens, with one shade under the topmost.
///
///     windowManager().showWindow(WindowTag::SharePopu, {.content = STR_SHARE_MILLIONAIRE});
class WindowManager : public ui::Node {
public:
    /// What a popup that darkens the screen lies on.
    static constexpr std::string_view kShade = "ui/shade.png";

    WindowManager();

    /// Gives one of the hall's tags its class.
    template <class Window, class Args>
    void link(Tag<Args> tag) {
        addRow(*this, tag, hallRow(tag), factoryOf<Window, Args>());
    }

    /// Adds a game's tag for as long as the owner lives. Of two rows of one number the newer counts.
    template <class Window, class Args>
    void addWindow(core::Object& owner, Tag<Args> tag, const WindowConfig& config) {
        addRow(owner, tag, config, factoryOf<Window, Args>());
    }

    /// Builds and shows the tag's popup. One that exists gets updateView(), and is shown again if it was hidden.
    template <class Args>
    void showWindow(Tag<Args> tag, std::type_identity_t<Args> args, WindowStyle style = WindowStyle::POPUP,
                    Shade shade = Shade::Usual) {
        open(tag, std::move(args), style, shade);
    }

    /// With the default of the tag's arguments, if it has any.
    void showWindow(AnyTag tag, WindowStyle style = WindowStyle::POPUP, Shade shade = Shade::Usual) {
        open(tag, {}, style, shade);
    }

    void closeWindowByTag(AnyTag tag, bool noAnim = false);

    /// Whether the tag has a class to build, so that a control leading to it has something to open.
    bool isLinked(AnyTag tag) const { return findRow(tag) != nullptr; }
    /// Every tag that has a class to build, the hall's and those of the games' rooms that live, each once.
    std::vector<AnyTag> linkedTags() const;

    /// The tag's popup, open or hidden, or null.
    GameWindow* containsWindowByTag(AnyTag tag) const;

    template <class Window>
    Window* findWindow(AnyTag tag) const {
        return dynamic_cast<Window*>(containsWindowByTag(tag));
    }

    /// The visible popups, lowest first.
    std::vector<GameWindow*> getVisibleTb() const;

    /// Closes the topmost popup that lets the back key close it; false when none did.
    bool onKeyBack();

    /// Destroys, without animation, the popups that do not outlast a screen.
    void dealWithStateChange();

    void createBgShade(Shade shade = Shade::Usual);

private:
    friend class GameWindow;

    using Factory = core::Owned<GameWindow> (*)(std::string_view layout);

    struct Row {
        core::Weak<core::Object> owner;
        AnyTag tag;
        WindowConfig config;
        Factory make = nullptr;
    };

    template <class Window, class Args>
    static Factory factoryOf() {
        if constexpr (requires { typename Window::Arguments; })
            static_assert(std::same_as<typename Window::Arguments, Args>, "the popup and its tag differ in arguments");
        return [](std::string_view layout) -> core::Owned<GameWindow> { return core::make<Window>(layout); };
    }

    static const WindowConfig& hallRow(AnyTag tag);
    void addRow(core::Object& owner, AnyTag tag, const WindowConfig& config, Factory make);
    const Row* findRow(AnyTag tag) const;

    void open(AnyTag tag, const std::any& args, WindowStyle style, Shade shade);
    GameWindow& build(Row row, const std::any& args);
    std::vector<core::Weak<GameWindow>> topmostFirst() const;

    void onShowEnd();
    void onHidenEnd(GameWindow& window, bool doClean);
    void onShadeBgTouch(const core::TouchEvent& touch);
    void fadeShadeIn();
    void fadeShadeOut();
    void resortLevel();

    std::vector<Row> m_rows;
    std::vector<core::Weak<GameWindow>> m_windows; // lowest level first
    core::Scoped<core::DrawingBase> m_shadeBg;
    bool m_shadeIsClear = false;
};

inline WindowManager& windowManager() {
    return core::service<WindowManager>();
}

} // namespace hall
