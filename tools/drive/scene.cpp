/*
 * Answers questions about the screen by walking the live tree of drawings from the root node. The
 * visible walk goes in draw order and feeds the searches by path and the text collection, while
 * hit testing decides whether a finger would really get through to a drawing. Nothing is kept
 * between calls, so each answer holds for the moment it was asked, and a returned pointer is good
 * only as long as the tree keeps that drawing.
 */
#include "drive/scene.h"

#include "base/strings.h"
#include "core/hit_test.h"
#include "core/root_node.h"
#include "screens/lobby/lobby_game_button.h"

#include <fmt/core.h>

namespace drive {

namespace {

using core::DrawingBase;

// Goes depth first through all children without asking whether they are visible, so a tile under a
// hidden tab is found too. The first match wins.
DrawingBase* tileUnder(const DrawingBase& under, int gameId) {
    for (DrawingBase* child : under.getChildren()) {
        if (auto* tile = dynamic_cast<screens::LobbyGameButton*>(child); tile && tile->getGameId() == gameId)
            return tile;
        if (DrawingBase* found = tileUnder(*child, gameId))
            return found;
    }
    return nullptr;
}

// The parent itself is neither checked nor visited. A hidden child is skipped with its whole
// subtree, even where descendants are marked visible.
void walk(const DrawingBase& parent, const std::function<void(DrawingBase&)>& visit) {
    for (DrawingBase* child : parent.drawOrder()) {
        if (!child->getVisible())
            continue;
        visit(*child);
        walk(*child, visit);
    }
}

/// A group without a size has no place of its own, so it is in sight whenever it is shown.
bool inSight(const DrawingBase& drawing) {
    return drawing.getSize().empty() || !core::visibleRect(drawing).empty();
}

// The names are a copy because matching uses them up from the back. For "a/b", the drawing must be
// named b; climbing then passes over parents with other names until one named a empties the list.
// Reaching the top with names left means no match.
bool matches(const DrawingBase& drawing, std::vector<std::string> names) {
    if (names.empty() || drawing.getName() != names.back())
        return false;
    for (const DrawingBase* each = &drawing; each && !names.empty(); each = each->getParent())
        if (each->getName() == names.back())
            names.pop_back();
    return names.empty();
}

bool reaches(core::Vec2 point, const DrawingBase& drawing) {
    const core::Hit hit = core::hitTest(point);
    const DrawingBase* taker = hit.touched ? hit.touched : hit.dragged;
    if (!taker)
        return false;
    if (taker->isWithin(drawing))
        return true;
    // A caption or a row counts as tapped when the control around it is; a control of its own does not.
    return drawing.isWithin(*taker) && (!drawing.touchHandlers() || hit.dragged == &drawing);
}

std::string shownText(const DrawingBase& drawing) {
    return std::string(base::trim(drawing.shownText()));
}

// An unlisted drawing still has its children described, at its own indent instead of two deeper,
// so a nameless group leaves no gap in the nesting.
void describe(const DrawingBase& parent, std::size_t indent, std::string& out) {
    for (const DrawingBase* child : parent.drawOrder()) {
        if (!child->getVisible())
            continue;
        // A line break in a text is written as \n, which keeps each drawing on one line.
        const std::string text = base::replaceAll(shownText(*child), "\n", "\\n");
        const bool listed = inSight(*child) && !(child->getName().empty() && text.empty());
        if (listed) {
            const core::Rect rect = child->getScreenRect();
            out += fmt::format("{}{} [{:.0f} {:.0f} {:.0f}x{:.0f}]{}\n", std::string(indent, ' '),
                               child->getName().empty() ? "-" : child->getName(), rect.x, rect.y, rect.width,
                               rect.height, text.empty() ? "" : " \"" + text + '"');
        }
        describe(*child, listed ? indent + 2 : indent, out);
    }
}

} // namespace

void forEachShown(const std::function<void(DrawingBase&)>& visit) {
    walk(core::getRootNode(), visit);
}

std::vector<DrawingBase*> findShown(std::string_view path) {
    const std::vector<std::string> names = base::split(path, "/");
    std::vector<DrawingBase*> found;
    forEachShown([&](DrawingBase& drawing) {
        if (matches(drawing, names) && inSight(drawing))
            found.push_back(&drawing);
    });
    return found;
}

std::optional<core::Vec2> reachablePoint(const DrawingBase& drawing) {
    const core::Rect rect = core::visibleRect(drawing);
    if (rect.empty())
        return std::nullopt;
    // The middle first, then outward: of a card in a fan only a strip can be touched.
    constexpr float kShares[] = {0.5F, 0.3F, 0.7F, 0.1F, 0.9F};
    // Tries up to 25 points, row by row. In a visible part of 100x40 at 0,0 the first is 50,20,
    // then 30,20 and 70,20; the next row is at height 12. A drawing covered at all of them gives
    // nullopt.
    for (const float down : kShares)
        for (const float across : kShares)
            if (const core::Vec2 point{rect.x + rect.width * across, rect.y + rect.height * down};
                reaches(point, drawing))
                return point;
    return std::nullopt;
}

std::vector<std::string> textsOf(const DrawingBase& drawing) {
    std::vector<std::string> texts;
    const auto collect = [&](const DrawingBase& each) {
        if (std::string text = shownText(each); !text.empty() && inSight(each))
            texts.push_back(std::move(text));
    };
    // The walk leaves out the drawing it starts from, so its own text is collected here, ahead of
    // its descendants'.
    collect(drawing);
    walk(drawing, collect);
    return texts;
}

DrawingBase* lobbyTile(int gameId) {
    return tileUnder(core::getRootNode(), gameId);
}

std::string pathOf(const DrawingBase& drawing) {
    return base::join(drawing.getFullName(), "/");
}

std::string describeScene() {
    std::string out;
    describe(core::getRootNode(), 0, out);
    return out;
}

} // namespace drive
