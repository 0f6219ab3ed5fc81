/*
 * Puts a single view in the middle of the screen and takes it away when a timer runs out. Texts,
 * text views and registered kinds are all built first and then go through show(), which replaces
 * whatever is there. The shared instance is made on first use and kept in the run's state.
 */
#include "ui/toast.h"

#include "ui/context.h"
#include "ui/image.h"
#include "ui/text_view.h"
#include "ui/ui_config.h"

#include <algorithm>

namespace ui {
namespace {

constexpr Insets kShadeGrid{25, 25, 0, 0};
constexpr Size kMargin{20, 10};

Owned<DrawingBase> onShade(Owned<DrawingBase> content) {
    auto shade = make<Image>(defaults().toast.image, ImageOptions{kShadeGrid});
    // The size is read while `content` is still owned here; it is moved into the shade below.
    const Size inner = content->getSize();
    // Never smaller than the image itself. Content of 100 by 20 asks for 140 by 40.
    shade->setSize(std::max(inner.width + 2 * kMargin.width, shade->getSize().width),
                   std::max(inner.height + 2 * kMargin.height, shade->getSize().height));
    shade->addChild(std::move(content)).setAlign(kAlignCenter);
    return shade;
}

} // namespace

// Read once, so a later change of the default does not reach a toast object that already exists.
Toast::Toast() : m_displayTime(defaults().toast.displayTime) {}

Toast& Toast::getInstance() {
    auto& instance = runState<Scoped<Toast>>();
    if (!instance)
        instance = runtime().owner().own<Toast>();
    return *instance;
}

// The registered kinds go with the instance and must be registered again on the next one.
void Toast::releaseInstance() {
    runState<Scoped<Toast>>().reset();
}

// The caller's options win, and the toast defaults fill only the gaps. showTextView() does not
// consult those defaults for its text.
void Toast::showText(std::string_view str, TextOptions options) {
    const ToastDefaults& usual = defaults().toast;
    options.align = options.align.value_or(kAlignLeft);
    options.fontName = options.fontName ? options.fontName : usual.fontName;
    options.fontSize = options.fontSize ? options.fontSize : usual.fontSize;
    options.color = options.color ? options.color : usual.color;
    show(onShade(make<Text>(str, options)));
}

void Toast::showTextView(std::string_view str, const TextOptions& options) {
    show(onShade(make<TextView>(str, options)));
}

// An empty function is ignored and leaves an earlier one in place; otherwise the same kind is
// replaced.
void Toast::registerView(std::string kind, MakeView makeView) {
    if (makeView)
        m_kinds[std::move(kind)] = std::move(makeView);
}

void Toast::showView(std::string_view kind, std::string_view text) {
    const auto found = m_kinds.find(kind);
    show(found != m_kinds.end() ? found->second(text) : nullptr);
}

void Toast::hidden() {
    m_timer.reset();
    m_view.reset();
}

// Clearing first also drops the old timer, which would otherwise hide the new view too early. A
// null view stops after that.
void Toast::show(Owned<DrawingBase> view) {
    hidden();
    if (!view)
        return;
    m_view = own(std::move(view));
    m_view->addToRoot().setAlign(kAlignCenter);
    m_timer = after(m_displayTime, [this] { hidden(); });
}

} // namespace ui
