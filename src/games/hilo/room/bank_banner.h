#pragma once

#include "core/object.h"

#include <functional>
#include <string>
#include <string_view>

namespace core {
class DrawingBase;
}

namespace hilo {

/// A change of the bank told across the banker table. A new banker's banner pops in with streamers on its left,
/// confetti on its right and the elephant over its band; as the confetti ends the round goes on, and three seconds
/// after it came the banner shrinks away. The user who loses the bank for too few chips gets the leaves' banner, and
/// his result waits for it to go.
class BankBanner : public core::Object {
public:
    enum class Kind { NewBanker, BankLost };

    /// The banners are built on first use, over everything else of `screen`.
    explicit BankBanner(core::DrawingBase& screen) : m_screen(screen) {}

    /// `then` runs as the new banker's confetti ends, and as the lost bank's banner goes. A banner hidden before
    /// then takes it along.
    void show(Kind kind, std::string_view nick, std::function<void()> then = {});
    /// Gone at once, with whatever of it was still to come.
    void hide();
    /// Out of sight but still running, so that whatever follows it still comes: the honour shows alone.
    void hush();
    /// While this holds, a banner runs unseen.
    std::function<bool()> hushed;
    /// The banner on screen, if any.
    core::DrawingBase* shown() const;

private:
    core::DrawingBase& build(Kind kind);

    core::DrawingBase& m_screen;
    core::DrawingBase* m_newBanker = nullptr;
    core::DrawingBase* m_bankLost = nullptr;
    core::DrawingBase* m_showing = nullptr;
    core::Timer m_gone;
};

} // namespace hilo
