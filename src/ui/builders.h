#pragma once

#include "ui/scene_loader.h"

namespace ui {

using LoadFuncMap = std::map<std::string, SceneLoader::Builder, std::less<>>;

/// The kinds that every layout may use.
LoadFuncMap builtInKinds();

/// An alignment, written as "kAlignTopLeft" or as "topLeft".
std::optional<Align> alignIn(const LayoutNode& record, std::string_view key);

} // namespace ui
