/*
 * Loads a layout as a child node when constructed, then finds controls in it by name or by a path
 * of names.
 */
#include "common/base_layer.h"

#include "common/constants.h"
#include "ui/button.h"
#include "ui/scene_loader.h"

namespace common {

BaseLayer::BaseLayer(std::string_view layout) : m_root(addChild(ui::SceneLoader::load(layout))) {}

ui::Button& BaseLayer::onClick(std::string_view name, std::function<void()> handler) {
    auto& button = find<ui::Button>(name);
    button.setOnClick({*this, std::move(handler)});
    return button;
}

core::DrawingBase* BaseLayer::walk(std::initializer_list<std::string_view> path) const {
    // An empty path gives null, not the root; once a name is not found, the control stays null to
    // the end.
    core::DrawingBase* control = path.size() == 0 ? nullptr : &m_root;
    for (const std::string_view name : path)
        control = control ? control->getChildByName(name) : nullptr;
    return control;
}

std::string hallLayout(std::string_view name) {
    return std::string(ViewPath).append(name);
}

} // namespace common
