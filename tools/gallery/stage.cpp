#include "gallery/stage.h"

#include "common/string_tables.h"
#include "core/display.h"
#include "core/runtime.h"
#include "engine/renderer.h"
#include "ui/button.h"
#include "ui/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace gallery {

namespace {

using core::DrawingBase;
using core::Rect;

constexpr core::Color kBackdrop = core::Color::hex(0x2a1148);

/// Side bearings and rounding may take a text so far over an edge unseen.
constexpr float kSlack = 1;

class Kernel : public app::Program, private core::Runtime {
public:
    explicit Kernel(engine::Engine& engine) : Runtime(engine) { common::loadStringTables(); }

private:
    void onPaint(engine::Renderer& renderer) override {
        renderer.fill(engine().screen().rect(), {.tint = engine::Tint::of(kBackdrop)});
        Runtime::onPaint(renderer);
    }
};

bool sticksOut(const Rect& inner, const Rect& outer) {
    return inner.x < outer.x - kSlack || inner.right() > outer.right() + kSlack || inner.y < outer.y - kSlack ||
           inner.bottom() > outer.bottom() + kSlack;
}

/// Where a text's letters are on the screen, less what clips take: a list's rows may well lie beyond the screen.
Rect lettersOf(const DrawingBase& drawing, const core::ResText& text) {
    // The empty room above and below the letters is no part of them.
    Rect letters = text.getContent();
    const float leading = (engine::Typesetter::lineHeight(text.getStyle().fontSize) - text.getStyle().fontSize) / 2;
    letters = {letters.x, letters.y + leading, letters.width, letters.height - 2 * leading};

    letters = drawing.toScreen().bounds(letters);
    for (const DrawingBase* each = &drawing; each; each = each->getParent())
        if (const auto clip = each->clipInParent(each->getPose()))
            letters = letters.intersection(each->getParent() ? each->getParent()->toScreen().bounds(*clip) : *clip);
    return letters;
}

/// A stretched button is its caption's box, whether or not the caption has one of its own.
bool runsOutOfButton(const DrawingBase& caption, const Rect& letters) {
    const auto* button = dynamic_cast<const ui::Button*>(caption.getParent());
    return button && button->getGrid9() && button->getScreenRect().contains(letters.center()) &&
           sticksOut(letters, button->getScreenRect());
}

/// Null when it fits.
const char* overflowOf(const DrawingBase& drawing) {
    const auto* image = dynamic_cast<const core::DrawingImage*>(&drawing);
    const auto* text = image ? dynamic_cast<const core::ResText*>(image->shownRes()) : nullptr;
    const Rect letters = text ? lettersOf(drawing, *text) : Rect{};
    if (letters.empty())
        return nullptr;
    const auto* line = dynamic_cast<const ui::Text*>(&drawing);
    if ((line && line->runsOutOfBox()) || runsOutOfButton(drawing, letters))
        return "runs out of its box";
    if (sticksOut(letters, {0, 0, core::display().width, core::display().height}))
        return "runs off the screen";
    return nullptr;
}

} // namespace

std::vector<std::string> Stage::textFaults() const {
    std::vector<std::string> faults;
    drive::forEachShown([&](const DrawingBase& drawing) {
        const std::string text = drawing.shownText();
        if (text.find_first_not_of(' ') == std::string::npos)
            return;
        // A string that the tables lack shows as its name.
        const bool missing = text.find("STR_") != std::string::npos;
        if (const char* fault = missing ? "is a missing string" : mayOverflow(drawing) ? nullptr : overflowOf(drawing))
            faults.push_back(fmt::format("\"{}\" in \"{}\" {}", text, drive::pathOf(drawing), fault));
    });
    return faults;
}

bool Stage::mayOverflow(const DrawingBase& drawing) const {
    return std::any_of(m_mayOverflow.begin(), m_mayOverflow.end(),
                       [&](const auto& allowed) { return allowed && drawing.isWithin(*allowed); });
}

std::unique_ptr<app::Program> startKernel(engine::Engine& engine, const std::string& /*config*/) {
    return std::make_unique<Kernel>(engine);
}

} // namespace gallery
