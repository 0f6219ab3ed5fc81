#pragma once

#include "base/json.h"
#include "common/base_layer.h"
#include "hall/net/web_answer.h"
#include "hall/shell/window_config.h"

#include <any>
#include <optional>
#include <vector>

namespace effects {
class ToastShade;
}

namespace hall {

struct Dismissal {
    bool direct = false;         ///< at once, also in the middle of an animation
    bool isOtherDismiss = false; ///< only handed on to onHidenEnd()
    std::optional<WindowStyle> style{};
};

struct WebRequestOptions {
    bool continueLast = false; ///< an earlier request of the command goes on too
    bool isShowLoading = true;
    core::DrawingBase* parentNode = nullptr; ///< of the loading indicator; the whole popup when null
};

/// Where a drawing stands on the screen once every motion has ended: an opening popup's scale is no part of it.
core::Rect restingRect(const core::DrawingBase& part);

/// What every popup does; a popup's class derives from Popup<> below. A touch on the layout's "img_bg" closes it, and
/// "img_popuBg" keeps touches from that.
class GameWindow : public common::BaseLayer {
public:
    explicit GameWindow(std::string_view layout);

    AnyTag tag() const { return m_tag; }

    void setConfigFlag(const WindowConfig& config) { m_config = config; }
    bool isBgTouchHide() const { return m_config.bgTouchHide; }
    bool isBackHide() const { return m_config.backHide; }
    bool isAutoRemove() const { return m_config.autoRemove; }
    bool isStateRemove() const { return m_config.stateRemove; }

    /// While it opens or closes.
    bool isPlayAnim() const { return m_animFlag; }

    /// False when it is visible already; the style still decides how it will close.
    virtual bool show(WindowStyle style);

    /// False when it is hidden, or in the middle of an animation.
    virtual bool dismiss(const Dismissal& how = {});

    /// The back key: closes the panel that the popup has laid over itself last, or else the popup, and gives false
    /// where dismiss() would refuse.
    virtual bool onKeyBack() { return dismiss(); }

    /// Sends a web command, and shows a loading indicator until it is answered or the next one is sent.
    void execHttpCmd(WebCommand command, const base::Json& data = {}, const WebRequestOptions& options = {});

protected:
    // The ends of the two animations. An override calls the base's; after onHidenEnd() the popup may be destroyed.
    virtual void onShowEnd();
    virtual void onHidenEnd(bool isOtherDismiss);

    ui::Button& closeOnClick(std::string_view name);

    /// While the popup lays a panel of its own over itself (a keypad, a chooser), its title ribbon and close button
    /// fade as they do under another popup; given the panel, only where it reaches them.
    void coverChrome(bool covered, const core::DrawingBase* panel = nullptr);

private:
    friend class WindowManager;

    struct Loading {
        core::Weak<core::DrawingBase> parent;
        core::Weak<effects::ToastShade> indicator;
        WebCommand command{};
    };

    virtual void initWith(const std::any& args) = 0;
    virtual void updateWith(const std::any& args) = 0;

    /// Under another popup its ribbon title and close button fade out, so that only the topmost shows a title and a
    /// way out; they come back when it is on top again. Under one nearly its size the whole panel fades, for its edges
    /// would only frame the other's twice; a small dialog leaves it to show what the dialog is about.
    void setCovered(bool covered, const GameWindow* by = nullptr);
    /// Whether the drawing, where it rests, reaches the title ribbon or the close button.
    bool meetsChrome(const core::DrawingBase& other) const;
    void showChrome(bool shown);
    void showPanel(bool shown);
    core::DrawingBase* panel() const;
    std::vector<core::DrawingBase*> chrome() const;

    /// While it closes, nothing of it answers a touch, and what lies beneath it gets none either.
    void takeTouches(bool taken);
    void afterAnimation(core::AnimBase& animation, std::function<void()> action);
    Loading& loadingOn(core::DrawingBase& parent);
    void stopLoading(std::optional<WebCommand> command);

    AnyTag m_tag;
    WindowConfig m_config;
    WindowStyle m_style = WindowStyle::NORMAL;
    bool m_animFlag = false;
    bool m_covered = false;       ///< by another popup
    bool m_chromeCovered = false; ///< the other popup lies over the title or the way out
    bool m_ownCover = false;      ///< by a panel of its own
    bool m_chromeHidden = false;
    bool m_panelHidden = false;
    std::vector<Loading> m_loading;
};

/// The base of a popup that is opened with the struct that its tag names. Answers are heard with onAnswer(*this, ...).
///
///     class SharePopu : public hall::Popup<hall::ShareArgs> {
///     public:
///         using Popup::Popup;
///
///     private:
///         void initView(const hall::ShareArgs& args) override {
///             find<ui::Text>("text_content").setText(args.content);
///             closeOnClick("btn_close");
///         }
///     };
template <class Args = void>
class Popup : public GameWindow {
public:
    using Arguments = Args;
    using GameWindow::GameWindow;

protected:
    /// Called once, before the first opening.
    virtual void initView(const Args& args) = 0;

    /// Called when a popup that exists is opened again.
    virtual void updateView(const Args& /*args*/) {}

private:
    static Args unpack(const std::any& args) { return args.has_value() ? std::any_cast<Args>(args) : Args{}; }

    void initWith(const std::any& args) final { initView(unpack(args)); }
    void updateWith(const std::any& args) final { updateView(unpack(args)); }
};

/// The base of a popup that is opened with nothing.
template <>
class Popup<void> : public GameWindow {
public:
    using GameWindow::GameWindow;

protected:
    virtual void initView() = 0;
    virtual void updateView() {}

private:
    void initWith(const std::any& /*args*/) final { initView(); }
    void updateWith(const std::any& /*args*/) final { updateView(); }
};

} // namespace hall
