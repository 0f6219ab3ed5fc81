#pragma once

#include "core/drawing_base.h"

#include <string>
#include <vector>

namespace hilo {

/// The names of the board's areas with their chips' spots, their figures (stake pills and multiples among them), and of
/// the latest throw's button and its dice, that lie under the given place on the screen, shown or not: a player bets on
/// whatever the betting clock would hide. The glows are left out: they light at the open, once the clock has gone.
inline std::vector<std::string> boardPartsUnder(const core::DrawingBase& screen, const core::Rect& over) {
    std::vector<std::string> under;
    const auto walk = [&](const core::DrawingBase& node, const auto& self) -> void {
        for (const core::DrawingBase* child : node.getChildren()) {
            if (node.getName() == "view_board" && child->getName().starts_with("view_"))
                continue;
            if (!child->getScreenRect().intersection(over).empty())
                under.push_back(node.getName() + "/" + child->getName());
            self(*child, self);
        }
    };
    for (const char* part : {"view_board", "view_figures", "view_historyPanel"})
        walk(screen.find(part), walk);
    return under;
}

} // namespace hilo
