#pragma once

#include "core/drawing_base.h"

/// What is on the screen, as the tools ask about it. Points and rectangles are design units.
namespace drive {

/// Visits the visible drawings, each before its children and from the bottom up.
void forEachShown(const std::function<void(core::DrawingBase& drawing)>& visit);

/// The drawings in sight that a path names. "a/b" is a drawing named b anywhere below one named a.
std::vector<core::DrawingBase*> findShown(std::string_view path);

/// A point where a finger would reach the drawing, one of its parts, or the control that it is a part of.
std::optional<core::Vec2> reachablePoint(const core::DrawingBase& drawing);

/// The texts in sight of the drawing and its descendants, without the blanks around them.
std::vector<std::string> textsOf(const core::DrawingBase& drawing);

/// The lobby's tile of a game, wherever its tab has put it, shown or not; null when the lobby has none.
core::DrawingBase* lobbyTile(int gameId);

/// "popup/panel/close"
std::string pathOf(const core::DrawingBase& drawing);

/// The drawings in sight that have a name or a text, one a line, with their rectangles.
std::string describeScene();

} // namespace drive
