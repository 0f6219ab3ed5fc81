#pragma once

#include "ui/text.h"

#include <functional>

namespace ui {

/// Shows one view at a time in the middle of the screen, for a moment. Its look is in `defaults().toast`.
class Toast : public Object {
public:
    using MakeView = std::function<Owned<DrawingBase>(std::string_view text)>;

    Toast();

    static Toast& getInstance();
    static void releaseInstance();

    void showText(std::string_view str, TextOptions options = {});
    void showTextView(std::string_view str, const TextOptions& options);

    void registerView(std::string kind, MakeView makeView);

    /// A kind that was not registered only hides the present toast.
    void showView(std::string_view kind, std::string_view text = {});

    void hidden();

private:
    void show(Owned<DrawingBase> view);

    Millis m_displayTime;
    std::map<std::string, MakeView, std::less<>> m_kinds;
    Scoped<DrawingBase> m_view;
    Timer m_timer;
};

} // namespace ui
