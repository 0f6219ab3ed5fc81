#pragma once

#include "ui/node.h"

#include <functional>
#include <initializer_list>

namespace ui {
class Button;
}

namespace common {

/// A node that carries a screen, a popup or a part of one, built from a layout.
///
/// The layout is there before a derived class's fields are made, so controls can be fields:
///
///     ui::Text& m_title = find<ui::Text>("text_title");
class BaseLayer : public ui::Node {
public:
    /// `layout` is a path such as `hallLayout("loadLayout")` or "view/dummy/roomLayout".
    explicit BaseLayer(std::string_view layout);

    /// The layout's top node.
    core::DrawingBase& root() const { return m_root; }

    /// For names that occur twice: walks from the root, one direct child a name. Null when the way ends early.
    template <class T = core::DrawingBase>
    T* getControl(std::initializer_list<std::string_view> path) const {
        return dynamic_cast<T*>(walk(path));
    }

    /// Gives the button of that name its click handler.
    ui::Button& onClick(std::string_view name, std::function<void()> handler);

private:
    core::DrawingBase* walk(std::initializer_list<std::string_view> path) const;

    core::DrawingBase& m_root;
};

/// The path of one of the hall's own layouts.
std::string hallLayout(std::string_view name);

} // namespace common
